/*
 * Checks library loading twice over: against a real test library on disk, then against a fake
 * service that logs its calls. Failures are compared by exception class and message text. Two
 * tests change process-wide state, the current folder and the installed service, and put it back
 * at the end.
 */
#include "components/Exceptions.h"
#include "components/files/LibraryLoader.h"
#include "platform/FakeDynamicLibraries.h"
#include "platform/Services.h"
#include "tests/support/ExceptionMessage.h"

#include <gtest/gtest.h>

#include <filesystem>


TEST(LibraryLoader, LoadsByAbsolutePathAndCallsAFunction)
{
    ScopedLibrary library(KALNO_TEST_LIBRARY);
    auto add = reinterpret_cast<int (*)(int, int)>(library.Function("KalnoTestAdd"));
    EXPECT_EQ(add(2, 3), 5);
}

TEST(LibraryLoader, MissingLibraryAndFunctionGiveTheirMessages)
{
    // The message carries just the file name, without its folder.
    EXPECT_EQ(MessageOf<EDLLLoadLibError>([] { LoadLibraryChecked("/no/such/folder/Kalno10CE.so"); }),
              "Failure to load library Kalno10CE.so");
    // A plain handle has no owner, so it is freed by hand below, unlike with ScopedLibrary.
    LibraryHandle handle = LoadLibraryChecked(KALNO_TEST_LIBRARY);
    EXPECT_EQ(MessageOf<EDLLFindFuncErrror>([&] { GetProcAddressChecked(handle, "KGO"); }),
              "Failure to find function KGO in library");
    Services::DynamicLibraries().Free(handle);
    // Both are library errors that a run catches as one class.
    EXPECT_THROW(LoadLibraryChecked("/none.so"), EDLLError);
}

TEST(LibraryLoader, RelativeNamesAreNeverSearched)
{
    // A library beside the current folder must not be picked up by name.
    std::filesystem::path library(KALNO_TEST_LIBRARY);
    auto previous = std::filesystem::current_path();
    std::filesystem::current_path(library.parent_path());
    EXPECT_EQ(MessageOf<EDLLLoadLibError>([&] { LoadLibraryChecked(library.filename()); }),
              "Failure to load library " + library.filename().string());
    // A folder part is not enough: "./name" is still relative and is refused too.
    EXPECT_THROW(LoadLibraryChecked(std::filesystem::path(".") / library.filename()), EDLLLoadLibError);
    std::filesystem::current_path(previous);
}

TEST(LibraryLoader, GoesThroughTheInstalledService)
{
    FakeDynamicLibraries fake;
    // Its address stands in for a function and is compared, not called.
    static int marker = 0;
    fake.AddLibrary("/opt/kalno/libKalno10CE.so", {{"KGO", &marker}});
    DynamicLibraryService* previous = Services::SetDynamicLibraries(&fake);
    {
        ScopedLibrary library("/opt/kalno/libKalno10CE.so");
        EXPECT_EQ(library.Function("KGO"), &marker);
        EXPECT_EQ(fake.OpenCount(), 1);
    }
    // Leaving the inner block destroyed the ScopedLibrary, which took the count from 1 to 0.
    EXPECT_EQ(fake.OpenCount(), 0);
    EXPECT_THROW(ScopedLibrary("/opt/kalno/other.so"), EDLLLoadLibError);
    Services::SetDynamicLibraries(previous);
    // The failed load is logged as well, but no free follows it.
    EXPECT_EQ(fake.Calls(), (std::vector<std::string>{"load /opt/kalno/libKalno10CE.so", "find KGO",
                                                      "free /opt/kalno/libKalno10CE.so", "load /opt/kalno/other.so"}));
}
