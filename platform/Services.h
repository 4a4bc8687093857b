#pragma once

class ClockService;
class DynamicLibraryService;
class FileDialogService;
class MessageService;
class SettingsService;
class ShellService;

// The registry of operating-system services. The application installs the production implementations
// at start-up; tests install scripted ones (TestServices). The dynamic-library loader and the clock
// need no display and default to the system's; the others raise std::logic_error when used before one
// is installed, so a test can never reach a real dialog by accident.
//
// Each setter installs a service and returns the one it replaces; nullptr uninstalls. The registry does
// not own the services: whoever installs one keeps it alive while it is installed.
class Services {
public:
    static MessageService& Messages();
    static FileDialogService& FileDialogs();
    static SettingsService& Settings();
    static ShellService& Shell();
    static DynamicLibraryService& DynamicLibraries();
    static ClockService& Clock();

    static MessageService* SetMessages(MessageService* service);
    static FileDialogService* SetFileDialogs(FileDialogService* service);
    static SettingsService* SetSettings(SettingsService* service);
    static ShellService* SetShell(ShellService* service);
    static DynamicLibraryService* SetDynamicLibraries(DynamicLibraryService* service);
    static ClockService* SetClock(ClockService* service);
};
