#include "app/ProgramFiles.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

TEST(ProgramFiles, ShippedFilesBesideTheProgramOrInItsInstalledDataFolder)
{
    TempFolder prefix;
    const fs::path program = prefix.Path() / KALNO_INSTALL_PROGRAMDIR;
    const fs::path data = prefix.Path() / KALNO_INSTALL_DATADIR;
    fs::create_directories(program);
    fs::create_directories(data);
    // The folder the build records is the one the installation puts the data in.
    EXPECT_EQ(InstalledDataFolder(program), data.lexically_normal());

    // Missing everywhere: the name beside the program, for the message.
    EXPECT_EQ(ProgramDataFile(program, "shapes.csb"), program / "shapes.csb");

    std::ofstream(data / "shapes.csb") << "installed";
    EXPECT_EQ(ProgramDataFile(program, "shapes.csb"), (data / "shapes.csb").lexically_normal());

    // A build folder keeps its files beside the program, and those win.
    std::ofstream(program / "shapes.csb") << "beside";
    EXPECT_EQ(ProgramDataFile(program, "shapes.csb"), program / "shapes.csb");
}

} // namespace
