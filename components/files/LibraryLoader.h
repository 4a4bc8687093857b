#pragma once

#include "platform/DynamicLibrary.h"

#include <filesystem>
#include <string>

// Library loading that raises instead of returning null, over the installed dynamic-library service.

// Loads the library at an absolute path. A failure, or a path that is not absolute, raises
// EDLLLoadLibError "Failure to load library <file name without folder>".
LibraryHandle LoadLibraryChecked(const std::filesystem::path& fileName);

// The address of an exported function; a missing one raises EDLLFindFuncErrror
// "Failure to find function <name> in library".
void* GetProcAddressChecked(LibraryHandle library, const std::string& functionName);

// Frees a loaded library when it goes out of scope, whatever way the scope is left, through the service
// that loaded it.
class ScopedLibrary {
public:
    explicit ScopedLibrary(const std::filesystem::path& fileName);
    ~ScopedLibrary();
    ScopedLibrary(const ScopedLibrary&) = delete;
    ScopedLibrary& operator=(const ScopedLibrary&) = delete;

    void* Function(const std::string& name) const { return GetProcAddressChecked(handle_, name); }

private:
    DynamicLibraryService* service_;
    LibraryHandle handle_;
};
