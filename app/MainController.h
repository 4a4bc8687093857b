#pragma once

#include "app/CommandState.h"
#include "app/DataDocument.h"
#include "app/DataFileEvents.h"
#include "app/MainWindowHooks.h"
#include "app/ResultFiles.h"
#include "app/ResultsOrigin.h"
#include "app/UserSettings.h"
#include "components/files/FileIdentity.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The main window's life and its file and text commands, without the window: start-up, the open road,
// New, Open, Save, Save As, the recent files, the save question, closing, the unit system of new data,
// viewing text files and the Help commands that go through the shell. The window calls these handlers and
// then shows the caption, the recent files and the command states that the controller gives. Boxes,
// dialogs, settings and the shell are the installed platform services.
class MainController {
public:
    // `results` takes the results beside an input as it is opened; `programFolder` holds the manuals.
    MainController(DataDocumentFactory& documents, MainWindowHooks& window, ResultFiles& results,
                   std::string programFolder);

    // The window's ways of following the data file's events; none are followed until they are set.
    void SetDataFileEvents(DataFileEvents events) { events_ = std::move(events); }

    // Show event: reads the settings, asks for the user's names when none are stored, opens the file named
    // by the first argument (".kn10d" added when it has no "." at all) or creates new data, and asks the
    // update question when the user wants it.
    void Start(const std::vector<std::string>& arguments);
    // A request to end the program that comes while Start is asking a question: the question open is
    // answered, then Start opens no file and asks nothing more, and the window closes once Start is done.
    void RequestEndAtStart() { endRequested_ = true; }
    bool EndRequested() const { return endRequested_; }
    // Activation: gives data without a unit system the user's default one with its tolerances; does
    // nothing once the data has its units.
    void EnsureUnitsApplied();
    // Converts the data to another unit system; data without a file of their own take the new data's
    // name of that system, which the window title shows.
    void ConvertUnits(int units);

    void FileNewClick();
    bool FileOpenClick();
    bool FileMRUClick(int slot);
    bool FileSaveClick();
    bool FileSaveAsClick();
    // Reads a plot file of the data's results with the data's input beside it, silently: true when read
    // without error, else the reason in `failure`.
    // The input is taken in the units of the plot file, so that a run in one system is drawn with its input in
    // that system whatever the data's units are now. `beside`: what the input file holds against what the
    // run read.
    bool ReadPlotData(const std::string& plotFile, std::string& failure,
                      InputBesideResults beside = InputBesideResults::Analysed);
    // The results of an analysis run: emptied before the engine is called, and then read from the plot file
    // it wrote, silently, which tells whether they count as shown. The run tells the user of a plot file it
    // cannot read in its own words.
    void ClearRunResults();
    bool ReadRunResults(const std::string& plotFile);
    // Tells the user, once for the results read, when they no longer belong to the data: units or data
    // changed since the analysis. Called before a result window opens.
    void TellIfResultsAreOfOtherData();
    void SaveLRFDCombos1Click();
    // The open road of a batch run: no save question and no recent-file entry. A file of an earlier format
    // is run from the current format's file of the same name beside it, unless such a file is there.
    bool OpenForBatch(const std::string& fileName);
    // A drop of files on the window opens the first of them.
    bool OpenDroppedFiles(const std::vector<std::string>& fileNames);
    // False when the command that asks must stop.
    bool QuerySaveChanges();
    // Close query, then close: the settings are written when the close is allowed.
    bool CloseQuery();
    void Close();

    bool DataChanged() const;
    void SetDataChanged(bool changed);

    void ViewInputFile();
    void ViewOutputFile();
    void ViewRunNotes();
    void ShowReportInViewer();
    // Writes the LRFD load summary of the input tables beside the input file and shows it in the viewer.
    void ViewLRFDSummary();
    void OpenUsersManual();
    void OpenTechnicalManual();
    void DownloadUpdate();

    std::string Caption() const;
    std::string UnitsStatusText() const;
    std::string LoadingStatusText() const;
    std::string ModeStatusText() const;
    AppState State() const;

    DataDocument& Document() { return *document_; }
    const DataDocument& Document() const { return *document_; }
    const UserSettings& Settings() const { return settings_; }
    UserSettings& Settings() { return settings_; }
    // The user's names as the About box gives them back, stored at once.
    void SetUserNames(const std::string& name, const std::string& company);
    const std::string& DefaultNewFileName() const { return defaultNewFileName_; }
    // Whether the results of the data's plot file were read without error and are shown.
    bool ShowOutput() const { return showOutput_; }
    bool CustomBarsFileRead() const { return customBarsFileRead_; }
    void SetCustomBarsFileRead() { customBarsFileRead_ = true; }

private:
    bool OpenRoad(const std::string& fileName, TKalnoVersion version, bool addToRecent = true);
    TProgramData& Data() { return document_->Data(); }
    const TProgramData& Data() const { return document_->Data(); }
    void ReplaceDocument(std::unique_ptr<DataDocument> document);
    bool HasOwnFile() const;
    void NameNewDataFor(int units);
    // `chosen`: the user has just chosen the name in Save As.
    bool SaveUnder(const std::string& fileName, bool chosen = false);
    // The questions before a save over what stands at `fileName`; false when the user cancels. Sets how a link
    // of the name is treated.
    bool MayWriteOver(const std::string& fileName, bool chosen, LinkHandling& links);
    void ViewText(const std::string& fileName, const std::string& missingMessage, const std::string& editorFailure);
    void OpenManual(const std::string& name);
    void Error(const std::string& text);

    DataDocumentFactory& documents_;
    MainWindowHooks& window_;
    DataFileEvents events_;
    ResultFiles& results_;
    std::string programFolder_;
    std::unique_ptr<DataDocument> document_;
    UserSettings settings_;
    std::string defaultNewFileName_;
    bool fChanged_ = false;
    bool showOutput_ = false;
    ResultsOrigin resultsOrigin_;
    bool customBarsFileRead_ = false;
    bool updateRequested_ = false;
    bool endRequested_ = false;
    // Files this session could not read. Data that carries such a name (it was open before the file went
    // bad) is saved there only when the user chooses the name in Save As.
    std::set<std::string> unreadableFiles_;
    // The file the data were last read from or saved to, as it stood at its path then.
    std::string knownFile_;
    FileIdentity knownIdentity_;
};

// The update-check page at `address` (a host or an https address); nothing for an empty address or one
// that is not https.
std::optional<std::string> UpdateCheckUrl(const std::string& address);
