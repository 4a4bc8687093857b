#include "platform/TestServices.h"

#include "platform/Services.h"

TestServices::TestServices()
    : previousMessages_(Services::SetMessages(&messages)),
      previousFileDialogs_(Services::SetFileDialogs(&fileDialogs)),
      previousSettings_(Services::SetSettings(&settings)),
      previousShell_(Services::SetShell(&shell)),
      previousClock_(Services::SetClock(&clock))
{
}

TestServices::~TestServices()
{
    Services::SetMessages(previousMessages_);
    Services::SetFileDialogs(previousFileDialogs_);
    Services::SetSettings(previousSettings_);
    Services::SetShell(previousShell_);
    Services::SetClock(previousClock_);
    if (fakeLibraries_)
        Services::SetDynamicLibraries(previousLibraries_);
}

void TestServices::UseFakeLibraries()
{
    if (!fakeLibraries_)
        previousLibraries_ = Services::SetDynamicLibraries(&libraries);
    fakeLibraries_ = true;
}
