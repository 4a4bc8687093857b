#include "app/RecentFiles.h"

void RecentFiles::Add(const std::string& fileName, int tag)
{
    added_.push_back({fileName, tag});
    Entry carried{fileName, tag};
    for (auto& slot : slots_) {
        const bool wasThisFile = slot.caption == fileName;
        std::swap(carried, slot);
        if (wasThisFile)
            return;
    }
}

RecentFiles RecentFiles::MergedOver(const RecentFiles& stored) const
{
    RecentFiles merged;
    merged.slots_ = stored.slots_;
    for (const Entry& entry : added_)
        merged.Add(entry.caption, entry.tag);
    return merged;
}
