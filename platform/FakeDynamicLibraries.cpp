#include "platform/FakeDynamicLibraries.h"

#include <stdexcept>

void FakeDynamicLibraries::AddLibrary(const std::filesystem::path& path, std::map<std::string, void*> symbols)
{
    libraries_[path] = Library{path, std::move(symbols)};
}

LibraryHandle FakeDynamicLibraries::Load(const std::filesystem::path& absolutePath)
{
    calls_.push_back("load " + absolutePath.string());
    if (!absolutePath.is_absolute())
        return nullptr;
    auto found = libraries_.find(absolutePath);
    if (found == libraries_.end())
        return nullptr;
    ++openCount_;
    return &found->second;
}

void* FakeDynamicLibraries::Find(LibraryHandle library, const std::string& name)
{
    calls_.push_back("find " + name);
    if (library == nullptr)
        return nullptr;
    auto& symbols = static_cast<Library*>(library)->symbols;
    auto found = symbols.find(name);
    return found == symbols.end() ? nullptr : found->second;
}

void FakeDynamicLibraries::Free(LibraryHandle library)
{
    if (library == nullptr)
        return;
    calls_.push_back("free " + static_cast<Library*>(library)->path.string());
    if (openCount_ == 0)
        throw std::logic_error("a library was freed more often than it was loaded");
    --openCount_;
}
