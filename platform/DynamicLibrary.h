#pragma once

#include <filesystem>
#include <string>

// Loading of shared libraries. A library is loaded only by an absolute path: a bare or relative name
// would let the loader search folders (the current one among them) and run whatever it finds there.
using LibraryHandle = void*;

class DynamicLibraryService {
public:
    virtual ~DynamicLibraryService() = default;
    // The loaded library, or nullptr when it cannot be loaded or the path is not absolute.
    virtual LibraryHandle Load(const std::filesystem::path& absolutePath) = 0;
    // The address of an exported symbol, or nullptr when the library has none of that name.
    virtual void* Find(LibraryHandle library, const std::string& name) = 0;
    virtual void Free(LibraryHandle library) = 0;
};

// The operating system's loader (dlopen, dlsym, dlclose).
class SystemDynamicLibraries : public DynamicLibraryService {
public:
    LibraryHandle Load(const std::filesystem::path& absolutePath) override;
    void* Find(LibraryHandle library, const std::string& name) override;
    void Free(LibraryHandle library) override;
};
