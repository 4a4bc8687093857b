#include "platform/FileWriteFaults.h"

#include <utility>

namespace {

FileWriteFaultHook& Hook()
{
    static FileWriteFaultHook hook;
    return hook;
}

} // namespace

FileWriteFaultHook SetFileWriteFaultHook(FileWriteFaultHook hook)
{
    return std::exchange(Hook(), std::move(hook));
}

int FileWriteFault()
{
    const FileWriteFaultHook& hook = Hook();
    return hook ? hook() : 0;
}
