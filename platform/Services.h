#pragma once

class DynamicLibraryService;

// The registry of operating-system services. The application installs the production implementations
// at start-up; tests install their scripted ones (see ScopedServiceOverride). Services that need no
// display default to their production implementation; the others must be installed before use.
class Services {
public:
    static DynamicLibraryService& DynamicLibraries();
    // Installs a service and returns the one it replaces; nullptr restores the default. The registry
    // does not own the service: the installer keeps it alive while it is installed.
    static DynamicLibraryService* SetDynamicLibraries(DynamicLibraryService* service);
};
