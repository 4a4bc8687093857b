#pragma once

#include "platform/DynamicLibrary.h"

#include <map>
#include <string>
#include <vector>

// Test loader: libraries are registered by path with their symbols; every call is recorded, so a test
// can check that a library was freed after use. Handles are the addresses of the registered entries.
class FakeDynamicLibraries : public DynamicLibraryService {
public:
    void AddLibrary(const std::filesystem::path& path, std::map<std::string, void*> symbols);

    LibraryHandle Load(const std::filesystem::path& absolutePath) override;
    void* Find(LibraryHandle library, const std::string& name) override;
    void Free(LibraryHandle library) override;

    // Every call in order: "load <path>", "find <name>", "free <path>".
    const std::vector<std::string>& Calls() const { return calls_; }
    // Libraries loaded and not yet freed.
    int OpenCount() const { return openCount_; }

private:
    struct Library {
        std::filesystem::path path;
        std::map<std::string, void*> symbols;
    };
    std::map<std::filesystem::path, Library> libraries_;
    std::vector<std::string> calls_;
    int openCount_ = 0;
};
