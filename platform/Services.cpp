#include "platform/Services.h"

#include "platform/Clock.h"
#include "platform/DynamicLibrary.h"

#include <stdexcept>
#include <string>

namespace {

SystemDynamicLibraries systemLibraries;
SystemClock systemClock;

MessageService* messages = nullptr;
FileDialogService* fileDialogs = nullptr;
SettingsService* settings = nullptr;
ShellService* shell = nullptr;
DynamicLibraryService* dynamicLibraries = nullptr;
ClockService* clockService = nullptr;

template <typename T>
T& Installed(T* service, const char* name)
{
    if (service == nullptr)
        throw std::logic_error(std::string("No ") + name + " service is installed");
    return *service;
}

template <typename T>
T* Replace(T*& slot, T* service)
{
    T* previous = slot;
    slot = service;
    return previous;
}

} // namespace

MessageService& Services::Messages() { return Installed(messages, "message"); }
FileDialogService& Services::FileDialogs() { return Installed(fileDialogs, "file dialog"); }
SettingsService& Services::Settings() { return Installed(settings, "settings"); }
ShellService& Services::Shell() { return Installed(shell, "shell"); }
DynamicLibraryService& Services::DynamicLibraries()
{
    return dynamicLibraries != nullptr ? *dynamicLibraries : systemLibraries;
}
ClockService& Services::Clock() { return clockService != nullptr ? *clockService : systemClock; }

MessageService* Services::SetMessages(MessageService* service) { return Replace(messages, service); }
FileDialogService* Services::SetFileDialogs(FileDialogService* service) { return Replace(fileDialogs, service); }
SettingsService* Services::SetSettings(SettingsService* service) { return Replace(settings, service); }
ShellService* Services::SetShell(ShellService* service) { return Replace(shell, service); }
DynamicLibraryService* Services::SetDynamicLibraries(DynamicLibraryService* service)
{
    return Replace(dynamicLibraries, service);
}
ClockService* Services::SetClock(ClockService* service) { return Replace(clockService, service); }
