#include "platform/Services.h"

#include "platform/DynamicLibrary.h"

namespace {
SystemDynamicLibraries systemLibraries;
DynamicLibraryService* dynamicLibraries = nullptr;
}

DynamicLibraryService& Services::DynamicLibraries()
{
    return dynamicLibraries != nullptr ? *dynamicLibraries : systemLibraries;
}

DynamicLibraryService* Services::SetDynamicLibraries(DynamicLibraryService* service)
{
    DynamicLibraryService* previous = dynamicLibraries;
    dynamicLibraries = service;
    return previous;
}
