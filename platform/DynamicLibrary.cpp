#include "platform/DynamicLibrary.h"

#include <dlfcn.h>

LibraryHandle SystemDynamicLibraries::Load(const std::filesystem::path& absolutePath)
{
    if (!absolutePath.is_absolute())
        return nullptr;
    return dlopen(absolutePath.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* SystemDynamicLibraries::Find(LibraryHandle library, const std::string& name)
{
    if (library == nullptr)
        return nullptr;
    return dlsym(library, name.c_str());
}

void SystemDynamicLibraries::Free(LibraryHandle library)
{
    if (library != nullptr)
        dlclose(library);
}
