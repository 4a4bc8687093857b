/*
 * Connects the load test table with its data files through the application's dialog and message
 * services. Reading asks for a file, parses it completely and only then stores the levels; saving
 * turns the table into text and writes it. Both return false without a message when no file was
 * chosen, and false after an error box when an exception was caught.
 */
#include "app/LoadTestDataCommands.h"

#include "app/LoadTestDataFile.h"
#include "components/files/TextFile.h"
#include "model/ProgramData.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"

#include <exception>

namespace {

// Shared by both commands, so that opening and saving offer the same filter and extension.
FileDialogOptions LoadTestFileOptions(const char* caption)
{
    FileDialogOptions options;
    options.caption = caption;
    options.fileName = "*.LTData";
    options.filters = {{"Load Test Data", "*.LTData"}};
    options.defaultExtension = "LTData";
    return options;
}

} // namespace

bool LoadTestDataCommands::Read(TGridTable& table, TProgramData& data)
{
    const auto choice = Services::FileDialogs().OpenFile(LoadTestFileOptions("Open Load Test Data File"));
    if (!choice || choice->fileName.empty())
        return false;
    try {
        // Parsing finishes before the table is touched, so a fault in the file cannot leave it
        // half filled.
        const std::vector<LoadTestLevel> levels = ParseLoadTestDataFile(ReadTextFile(choice->fileName), data.i_EngrUnits());
        StoreLoadTestLevels(levels, table, data);
    } catch (const std::exception& e) {
        Services::Messages().Error(std::string(e.what()) + "\r\r" + choice->fileName.string());
        return false;
    }
    return true;
}

bool LoadTestDataCommands::Save(const TGridTable& table, const TProgramData& data)
{
    const auto choice = Services::FileDialogs().SaveFileAs(LoadTestFileOptions("Save Load Test Data File"));
    if (!choice || choice->fileName.empty())
        return false;
    try {
        // The text is complete before writing starts.
        WriteTextFile(choice->fileName, LoadTestDataFileText(LoadTestLevelsOf(table), data.i_EngrUnits()));
    } catch (const std::exception& e) {
        Services::Messages().Error(e.what());
        return false;
    }
    return true;
}
