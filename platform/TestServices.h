#pragma once

#include "platform/Clock.h"
#include "platform/FakeDynamicLibraries.h"
#include "platform/RecordingShell.h"
#include "platform/ScriptedFileDialogs.h"
#include "platform/ScriptedMessages.h"
#include "platform/Settings.h"

// Installs the scripted test services for its lifetime and puts back what was installed before.
// The dynamic-library loader stays the system's (tests load a library built for them) unless
// UseFakeLibraries() is called.
class TestServices {
public:
    TestServices();
    ~TestServices();
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    void UseFakeLibraries();

    ScriptedMessages messages;
    ScriptedFileDialogs fileDialogs;
    MemorySettings settings;
    RecordingShell shell;
    FixedClock clock;
    FakeDynamicLibraries libraries;

private:
    MessageService* previousMessages_;
    FileDialogService* previousFileDialogs_;
    SettingsService* previousSettings_;
    ShellService* previousShell_;
    ClockService* previousClock_;
    DynamicLibraryService* previousLibraries_ = nullptr;
    bool fakeLibraries_ = false;
};
