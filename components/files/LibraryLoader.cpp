/*
 * Turns the null results of the dynamic-library service into exceptions, and ties a loaded library
 * to a scope.
 */
#include "components/files/LibraryLoader.h"

#include "components/Exceptions.h"
#include "platform/Services.h"

LibraryHandle LoadLibraryChecked(const std::filesystem::path& fileName)
{
    LibraryHandle handle = nullptr;
    // A relative path never reaches the service; the handle stays null and raises the same error
    // as a failed load.
    if (fileName.is_absolute())
        handle = Services::DynamicLibraries().Load(fileName);
    if (handle == nullptr)
        throw EDLLLoadLibError("Failure to load library " + fileName.filename().string());
    return handle;
}

void* GetProcAddressChecked(LibraryHandle library, const std::string& functionName)
{
    void* address = Services::DynamicLibraries().Find(library, functionName);
    if (address == nullptr)
        throw EDLLFindFuncErrror("Failure to find function " + functionName + " in library");
    return address;
}

// If the load throws, the destructor does not run, so Free never gets a null handle.
ScopedLibrary::ScopedLibrary(const std::filesystem::path& fileName)
    : service_(&Services::DynamicLibraries()), handle_(LoadLibraryChecked(fileName))
{
}

ScopedLibrary::~ScopedLibrary() { service_->Free(handle_); }
