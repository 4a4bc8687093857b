#include "components/files/TextFile.h"
#include "engine/EngineRun.h"
#include "engine/NamesFile.h"
#include "engine/input/Validation.h"
#include "tests/support/PlantedFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

using namespace kalno::engine;
namespace fs = std::filesystem;

namespace {

RunFiles FilesIn(const TempFolder& folder)
{
    RunFiles files;
    files.input = (folder / "pile.kn10d").string();
    files.report = (folder / "pile.kn10o").string();
    files.plot = (folder / "pile.kn10p").string();
    files.notes = (folder / "pile.kn10r").string();
    files.userName = "Jo Engineer";
    files.company = "Pile Works";
    return files;
}

void WriteNamesFile(const TempFolder& folder, const RunFiles& files, const std::string& padding = {})
{
    folder.WriteBytes("NAMES.DAT", files.input + "\r\n" + files.report + "\r\n" + files.plot + "\r\n" + files.notes +
                                       "\r\n" + files.userName + "\r\n" + files.company + "\r\n" + padding);
}

// The file list that is a pipe, an endless device or a folder is a corrupted list, found at once; so is one
// far larger than six lines of names can be.
TEST(EngineSpecialFiles, TheFileListMustBeAPlainFileOfSixLines)
{
    ForEachSpecialFile([](const SpecialFile& special, const TempFolder& folder) {
        special.plant(folder / "NAMES.DAT");
        RunFiles files;
        EXPECT_EQ(ReadNamesFile((folder / "NAMES.DAT").string(), files), EngineCode::NamesFileCorrupt);
    });
    TempFolder folder;
    const RunFiles expected = FilesIn(folder);
    WriteNamesFile(folder, expected);
    RunFiles files;
    ASSERT_EQ(ReadNamesFile((folder / "NAMES.DAT").string(), files), 0);
    EXPECT_EQ(files.notes, expected.notes);
    WriteNamesFile(folder, expected, std::string(64 * 1024, ' '));
    EXPECT_EQ(ReadNamesFile((folder / "NAMES.DAT").string(), files), EngineCode::NamesFileCorrupt);
}

// An input that is not a plain file ends the run at once with the input-file code, and the run notes and the
// report name it.
TEST(EngineSpecialFiles, AnInputThatIsNotAPlainFileIsRefusedByName)
{
    ForEachSpecialFile([](const SpecialFile& special, const TempFolder& folder) {
        const RunFiles files = FilesIn(folder);
        special.plant(files.input);
        EXPECT_EQ(kalno::engine::Run(files), EngineCode::InputFileName);
        for (const std::string& output : {files.notes, files.report}) {
            const std::string text = ReadTextFile(output);
            EXPECT_NE(text.find("\"" + files.input + "\": it is not a plain file"), std::string::npos) << text;
        }
        EXPECT_FALSE(fs::exists(files.plot));
    });
}

} // namespace
