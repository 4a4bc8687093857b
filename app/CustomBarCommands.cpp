#include "app/CustomBarCommands.h"

#include "app/CustomRebarFile.h"
#include "components/grid/GridTable.h"
#include "components/files/TextFile.h"
#include "platform/Messages.h"
#include "platform/Services.h"

#include <exception>

namespace fs = std::filesystem;

namespace {

// Reads and fills; false (after the error box) when the file could not be read.
bool ReadIntoTable(const fs::path& file, TGridTable& table, int units)
{
    CustomRebarFile parsed;
    try {
        parsed = ParseCustomRebarFile(ReadTextFile(file));
    } catch (const std::exception& e) {
        Services::Messages().Error(std::string(e.what()) + "\r\r" + file.string());
        return false;
    }
    FillCustomRebarTable(table, parsed, units);
    if (!parsed.notice.empty())
        Services::Messages().Warning(parsed.notice);
    return true;
}

bool Exists(const fs::path& file)
{
    std::error_code error;
    return !file.empty() && fs::is_regular_file(file, error);
}

} // namespace

fs::path CustomBarFolders::FileToWrite() const
{
    return (userData.empty() ? program : userData) / CustomRebarFileName;
}

std::optional<fs::path> CustomBarFolders::FileToRead() const
{
    for (const fs::path& folder : {userData, program})
        if (!folder.empty() && Exists(folder / CustomRebarFileName))
            return folder / CustomRebarFileName;
    return std::nullopt;
}

bool ReadCustomBarsAtStartup(const CustomBarFolders& folders, TGridTable& table, int units, RebarCatalogue& catalogue)
{
    const auto file = folders.FileToRead();
    if (!file)
        return false;
    if (ReadIntoTable(*file, table, units))
        LoadCustomBarsFromTable(table, units, catalogue);
    return true;
}

void ReadCustomRebarSizesToEdit(const CustomBarFolders& folders, TGridTable& table, int units)
{
    if (const auto file = folders.FileToRead())
        ReadIntoTable(*file, table, units);
}

void LoadCustomBarsIntoMemory(const CustomBarFolders& folders, const TGridTable& table, int units,
                              RebarCatalogue& catalogue)
{
    LoadCustomBarsFromTable(table, units, catalogue);
    Services::Messages().Information(
        "User-defined reinforcing bar sizes were added to the standard bar sizes.\r\r"
        "User-defined reinforcing bar sizes may be edited, loaded into memory, and saved using the commands "
        "under the Tools Menu.\r\r"
        "Note that if the user wishes to exchange data files with another user of Kalno, the file of "
        "user-defined bar sizes, named Custom_Rebar.dat, should be exchanged along with the Kalno data file.\r\r"
        "The file Custom_Rebar.dat is saved in the Kalno data folder " +
        folders.FileToWrite().parent_path().string());
}

bool SaveCustomBarSizesFile(const CustomBarFolders& folders, const TGridTable& table, int units)
{
    const fs::path file = folders.FileToWrite();
    try {
        std::error_code ignored;
        fs::create_directories(file.parent_path(), ignored);
        WriteTextFile(file, CustomRebarFileText(table, units));
    } catch (const std::exception& e) {
        Services::Messages().Error(e.what());
        return false;
    }
    return true;
}
