#include "app/RecentFiles.h"

void RecentFiles::Add(const std::string& fileName, int tag)
{
    Entry carried{fileName, tag};
    for (auto& slot : slots_) {
        const bool wasThisFile = slot.caption == fileName;
        std::swap(carried, slot);
        if (wasThisFile)
            return;
    }
}
