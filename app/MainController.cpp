/*
 * Carries out the main window's start-up, file, save and view commands on one current document,
 * and reaches boxes, dialogs, settings and the shell through Services. Opened and newly created
 * data both pass through ReplaceDocument, which resets the state kept per document: known file,
 * changed flag, shown results and their origin. Saves pass through SaveUnder, which asks
 * MayWriteOver first and keeps the new name only when the write succeeds. The interactive commands
 * that replace the data send the changing event and then need QuerySaveChanges to agree. Start
 * must come before any handler that touches the data, since document_ is null until then.
 */
#include "app/MainController.h"

#include "app/AnalysedInputs.h"
#include "app/FileNames.h"
#include "app/LrfdSummaryReport.h"
#include "app/ProgramFiles.h"
#include "components/files/PrivateTemporaryFile.h"
#include "components/files/TextFile.h"
#include "model/EngineInterface.h"
#include "model/InputCodes.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "results/PlotFileReader.h"
#include "results/ResultInputs.h"
#include "platform/Settings.h"
#include "platform/Shell.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// An event the window has not set is an empty std::function, and calling one throws
// std::bad_function_call, so the check lets the controller run with nobody following.
void Tell(const std::function<void()>& event)
{
    if (event)
        event();
}

constexpr const char* SaveQuestion = "Do you want to save the edited changes to the data?";
constexpr const char* EditorFailureInput =
    "An error occurred in starting the Word Processor. \r\rThe path to the Word Processor may not be valid. "
    "You may check the path string under Options Menu - Control Options";
constexpr const char* EditorFailureRunNotes = "An error occurred when starting the word processor.";
constexpr const char* UsersManualName = "Kalno 2018 User Manual.pdf";
constexpr const char* TechnicalManualName = "Kalno2018Technical.pdf";
constexpr const char* UpdateQueryText = "KALNO;2018.10.04;03/26/18";

// The error_code overload turns a failed lookup into false instead of an exception. Only regular
// files count, so a folder of that name answers false, and so does an empty name.
bool FileExists(const std::string& fileName)
{
    std::error_code error;
    return !fileName.empty() && fs::is_regular_file(fileName, error);
}

// What `input` holds against what the run that wrote `plot` read: by the program's record of the run, and where
// it has none, by the files' times (a run saves its input before the engine writes the plot file, so an input
// file written later may hold other data).
InputBesideResults InputBeside(const std::string& input, const std::string& plot)
{
    if (const std::optional<bool> analysed = HoldsAnalysedInput(Services::Settings(), input, plot))
        return *analysed ? InputBesideResults::Analysed : InputBesideResults::Changed;
    std::error_code inputError, plotError;
    const auto inputTime = fs::last_write_time(input, inputError);
    const auto plotTime = fs::last_write_time(plot, plotError);
    // Only an input strictly newer than the plot file counts as saved later: input 10:05 against
    // plot 10:00 gives SavedLater, 10:00 against 10:00 gives Analysed. If either time cannot be
    // read, the results are taken as belonging to the input.
    return !inputError && !plotError && inputTime > plotTime ? InputBesideResults::SavedLater
                                                             : InputBesideResults::Analysed;
}

// A name with a folder is kept absolute, so that it stays valid when its folder becomes the current one;
// a bare name is used unchanged.
std::string NameForOpening(const std::string& fileName)
{
    // With "/w" as the current folder, "x/../a.kn10d" becomes "/w/a.kn10d", while "a.kn10d" comes
    // back as it is. The normalising works on the text alone and follows no links. When the
    // absolute path cannot be formed, the name is returned as given.
    fs::path path(fileName);
    if (!path.has_parent_path())
        return fileName;
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    return error ? fileName : absolute.lexically_normal().string();
}

// The recent list names every file in full, whether it was opened by its full name or a bare one, so that
// an entry opens whatever folder is current then.
std::string RecentName(const std::string& fileName)
{
    std::error_code error;
    const fs::path full = fs::absolute(fs::path(fileName), error);
    return error ? fileName : full.lexically_normal().string();
}

// Works byte by byte: letters, digits and "-._~" pass, and any other byte becomes "%" and two hex
// digits. For ";" (0x3B) the high half is 3 and the low half 11, which gives "%3B". The bytes are
// taken as unsigned char because a negative value would be invalid for std::isalnum and would
// index outside `hex`.
std::string PercentEncoded(std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

} // namespace

// Blanks and tabs around the address are dropped first. An address without "://" is taken as a
// bare host and gets the https scheme, while one with another scheme is refused rather than
// rewritten.
std::optional<std::string> UpdateCheckUrl(const std::string& address)
{
    const auto first = address.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::nullopt;
    std::string base = address.substr(first, address.find_last_not_of(" \t") - first + 1);
    if (base.rfind("https://", 0) != 0) {
        if (base.find("://") != std::string::npos)
            return std::nullopt;
        base = "https://" + base;
    }
    // `base` cannot be empty here, since a character other than blank or tab was found above, so
    // back() is valid. An address that already ends in "/" gets no second one.
    if (base.back() != '/')
        base += '/';
    return base + "checkupdates/check/check.php?" + PercentEncoded(UpdateQueryText);
}

// Documents, window and results are kept as references and must outlive the controller. No
// document is created here.
MainController::MainController(DataDocumentFactory& documents, MainWindowHooks& window, ResultFiles& results,
                               std::string programFolder)
    : documents_(documents), window_(window), results_(results), programFolder_(std::move(programFolder))
{
}

void MainController::Start(const std::vector<std::string>& arguments)
{
    // The settings are loaded first because the default file name depends on their units, and the
    // update question and its address come from them too.
    settings_ = LoadUserSettings(Services::Settings());
    if (!settings_.userKnown) {
        window_.AskUserInformation(settings_.userName, settings_.userCompany);
        settings_.userKnown = true;
        SaveUserNames(Services::Settings(), settings_);
    }
    // Must be set before any document is opened or created: OpenRoad compares names with it, and
    // CreateNew is given it.
    defaultNewFileName_ = ::DefaultNewFileName(settings_.engrUnits);

    // Asked to end while the user's names were asked for, the program looks for no file and asks nothing more.
    bool opened = false;
    if (!endRequested_ && !arguments.empty() && !arguments.front().empty()) {
        const std::string name = CommandLineFileName(arguments.front());
        std::error_code error;
        if (FileExists(name))
            opened = OpenRoad(name, FileNameToVersion(name));
        else if (fs::is_directory(name, error))
            Error(name + " is a folder, not an input file. New data are started.");
        else
            Error("The file " + name + " was not found. New data are started.");
    }
    // Runs also after a failed open or a request to end, so that Start leaves a document in place
    // in every case; Data() dereferences it without a check.
    if (!opened)
        ReplaceDocument(documents_.CreateNew(defaultNewFileName_));

    if (settings_.showUpdateQuery && !endRequested_) {
        bool showQuery = settings_.showUpdateQuery;
        updateRequested_ = window_.AskUpdateQuestion(showQuery);
        settings_.showUpdateQuery = showQuery;
    }
    // updateRequested_ keeps its initial false when the question above was skipped, so no page is
    // opened then.
    if (updateRequested_)
        DownloadUpdate();
}

void MainController::SetUserNames(const std::string& name, const std::string& company)
{
    settings_.userName = name;
    settings_.userCompany = company;
    SaveUserNames(Services::Settings(), settings_);
}

void MainController::EnsureUnitsApplied()
{
    TProgramData& data = Data();
    // Later activations stop here, so a tolerance or deflection limit changed since the first one
    // is not set back to its default.
    if (data.UnitsApplied)
        return;
    document_->SetUnits(settings_.engrUnits);
    data.UnitsApplied = true;
    // The SI values are the USCS ones times 0.0254, the metres in an inch: 1.0e-5 gives 2.54e-7
    // and 100 gives 2.54. A change to one pair needs the matching change to the other.
    if (data.Units() == USCSUnits) {
        data.ConvergenceTolerance = 1.0e-5L;
        data.MaximumDeflectionLimit = 100.0L;
    } else if (data.Units() == SIUnits) {
        data.ConvergenceTolerance = 2.54e-7L;
        data.MaximumDeflectionLimit = 2.54L;
    }
    NameNewDataFor(data.Units());
}

void MainController::ConvertUnits(int units)
{
    document_->SetUnits(units);
    NameNewDataFor(Data().Units());
}

void MainController::NameNewDataFor(int units)
{
    if (units != USCSUnits && units != SIUnits)
        return;
    // Has to be read before defaultNewFileName_ changes, because HasOwnFile compares against it.
    // Asked afterwards, new data still carrying the old default name would seem to have a file of
    // their own and would keep that name.
    const bool ownFile = HasOwnFile();
    defaultNewFileName_ = ::DefaultNewFileName(units);
    if (!ownFile)
        Data().FileName = defaultNewFileName_;
}

void MainController::ReplaceDocument(std::unique_ptr<DataDocument> document)
{
    // Sent before the assignment below destroys the old document, so followers can let go of it
    // while it still exists.
    Tell(events_.closing);
    document_ = std::move(document);
    // Callers set the known file after this call, never before it, or it would be lost here. Until
    // they do, MayWriteOver has no earlier state of a file to compare with.
    knownFile_.clear();
    fChanged_ = false;
    document_->ClearTablesChanged();
    showOutput_ = false;
    resultsOrigin_.Clear();
}

// The file is read into a separate document, which takes the current one's place only once the
// read has succeeded. A failed read therefore leaves the current data, their name and the current
// folder as they were and only marks the file as unreadable. Trouble with old results does not
// count as failure: the input is open and the answer is true.
bool MainController::OpenRoad(const std::string& fileName, TKalnoVersion version, bool addToRecent)
{
    const std::string name = NameForOpening(fileName);
    // Taken before the read: a file changed while it is read counts as changed since it was opened.
    const FileIdentity opened = IdentifyFile(name);
    std::unique_ptr<DataDocument> read;
    try {
        read = documents_.Read(name, version);
    } catch (const std::exception& e) {
        unreadableFiles_.insert(name);
        Error(e.what());
        return false;
    }
    unreadableFiles_.erase(name);
    // Completed before the file's folder becomes the current one.
    const std::string recentName = RecentName(name);
    // The save dialogs start in the current folder, so moving to the input's folder makes them
    // open beside it. A failed change is ignored, because `name` is already absolute whenever it
    // has a folder.
    const fs::path folder = fs::path(name).parent_path();
    if (!folder.empty()) {
        std::error_code error;
        fs::current_path(folder, error);
    }
    ReplaceDocument(std::move(read));
    TProgramData& data = Data();
    data.FileName = name;
    knownFile_ = name;
    knownIdentity_ = opened;
    if (addToRecent && data.FileName != defaultNewFileName_)
        settings_.recentFiles.Add(recentName, VersionToInt(version));

    const std::string titles = ChangeFileExt(data.FileName, ".kn10t");
    data.b_CaptionValid = FileExists(titles) && results_.ReadCapData(titles);
    const std::string plot = ChangeFileExt(data.FileName, PlotFileEnding);
    std::string failure;
    // `failure` stays empty when there is no plot file, so an input that was never run opens
    // without a message.
    showOutput_ = FileExists(plot) && ReadPlotData(plot, failure, InputBeside(name, plot));
    // Old results that cannot be read are no reason to refuse the input, but the user learns why none show.
    if (!failure.empty())
        Error("The results of the last analysis in " + plot + " could not be read.\r\r" + failure);
    return true;
}

// The plot file's units are found first because both the result inputs and the origin are given
// them. The origin also takes the input text as it stands now, against which later edits are
// noticed. showOutput_ is left alone here: OpenRoad and ReadRunResults set it from the answer.
bool MainController::ReadPlotData(const std::string& plotFile, std::string& failure, InputBesideResults beside)
{
    const int runUnits = PlotFileUnits(plotFile);
    ResultInputs inputs;
    Document().FillResultInputs(inputs, runUnits);
    resultsOrigin_.Read(plotFile, runUnits, document_->InputText(), beside);
    return results_.ReadPlotData(plotFile, inputs, &failure);
}

// The flag goes down before the engine runs, so if the run leaves no readable plot file, the
// results of an earlier run do not still count as shown.
void MainController::ClearRunResults()
{
    showOutput_ = false;
    results_.InitPlotData();
}

bool MainController::ReadRunResults(const std::string& plotFile)
{
    // The input file is still the one the engine read: the run saved it just before.
    RecordAnalysedInput(Services::Settings(), Data().FileName, plotFile);
    std::string failure;
    showOutput_ = ReadPlotData(plotFile, failure);
    return showOutput_;
}

void MainController::TellIfResultsAreOfOtherData()
{
    if (!showOutput_)
        return;
    if (const auto notice = resultsOrigin_.NoticeOnce(document_->InputText(), Data().Units()))
        Services::Messages().Information(*notice);
}

void MainController::FileNewClick()
{
    // Goes out before the save question, so it is sent even when the user then cancels. Followers
    // must not take it to mean that the data are gone; ReplaceDocument sends the closing event for
    // that.
    Tell(events_.changing);
    if (!QuerySaveChanges())
        return;
    ReplaceDocument(documents_.CreateNew(defaultNewFileName_));
}

bool MainController::FileOpenClick()
{
    Tell(events_.changing);
    if (!QuerySaveChanges())
        return false;
    FileDialogOptions options;
    options.caption = "Open Kalno Data File";
    options.fileName = "*.kn10d";
    options.defaultExtension = "kn10d";
    for (const OpenFilter& filter : OpenFilters())
        options.filters.push_back({std::string(filter.text), std::string(filter.pattern)});
    auto answer = Services::FileDialogs().OpenFile(options);
    if (!answer)
        return false;
    // The filter the user picked goes into the choice of version along with the name, so a file
    // can be read as another format than its ending suggests.
    return OpenRoad(answer->fileName.string(), OpenedFileVersion(answer->fileName.string(), answer->filterIndex));
}

bool MainController::FileMRUClick(int slot)
{
    if (slot < 0 || slot >= RecentFiles::Count())
        return false;
    // Taken as a copy: a save made through QuerySaveChanges adds to the recent list, which may put
    // another file in this slot before the name is used.
    const RecentFiles::Entry entry = settings_.recentFiles.Slot(slot);
    if (entry.caption.empty())
        return false;
    Tell(events_.changing);
    if (!QuerySaveChanges())
        return false;
    // The stored tag is the filter the file was opened with; a file opened through an explicit filter is
    // read the same way again.
    const bool tagged = entry.tag >= 1 && entry.tag <= FormatIndexCount;
    const TKalnoVersion version =
        tagged ? OpenedFileVersion(entry.caption, entry.tag) : FileNameToVersion(entry.caption);
    return OpenRoad(entry.caption, version);
}

bool MainController::OpenForBatch(const std::string& fileName)
{
    if (!OpenRoad(fileName, FileNameToVersion(fileName), false))
        return false;
    TProgramData& data = Data();
    if (data.FileVersion == CurrentFileVersion)
        return true;
    const std::string copy = ChangeFileExt(data.FileName, InputFileEnding);
    // Refused because running the data saves them under this name, which would overwrite a file
    // already there. The earlier-format file stays the open document even though the answer is
    // false.
    if (FileExists(copy)) {
        Error(data.FileName + " is of an earlier format, and " + copy + " is there already: the file was not run.");
        return false;
    }
    Services::Messages().Information(data.FileName + " is of an earlier format: it is run from " + copy + ".");
    // Only the name and version in memory change here; nothing is written yet. As the name now
    // differs from knownFile_, the coming save asks no question about a change on disk.
    data.FileName = copy;
    data.FileVersion = CurrentFileVersion;
    return true;
}

bool MainController::OpenDroppedFiles(const std::vector<std::string>& fileNames)
{
    if (fileNames.empty())
        return false;
    Tell(events_.changing);
    if (!QuerySaveChanges())
        return false;
    return OpenRoad(fileNames.front(), FileNameToVersion(fileNames.front()));
}

// Judged by name alone, without a look at the disk: data count as never saved for as long as they
// carry the default name.
bool MainController::HasOwnFile() const { return Data().FileName != defaultNewFileName_; }

bool MainController::MayWriteOver(const std::string& fileName, bool chosen, LinkHandling& links)
{
    const FileIdentity now = IdentifyFile(fileName);
    // A name just chosen in Save As, or one other than the data's file (the current format's twin of an earlier
    // one), is taken as it stands, link or not.
    links = LinkHandling::WriteThrough;
    if (!chosen && fileName == knownFile_) {
        // A file deleted since it was opened raises no question, since there is nothing left to
        // overwrite. The box appears only when the file exists and no longer matches the identity
        // taken at the last read or save.
        if (now.exists && !SameFile(knownIdentity_, now) &&
            Services::Messages().Confirm(fileName + " has changed on disk since it was opened. Overwrite it?",
                                         MessageButtons::YesCancel) != MessageAnswer::Yes)
            return false;
        // Written through only the link that stood at the name when the file was opened.
        if (!SameLink(knownIdentity_, now))
            links = LinkHandling::ReplaceLink;
    }
    // This question also applies to a name chosen in Save As, and it can follow the one about a
    // change on disk in the same save.
    return !IsReadOnly(now) || Services::Messages().Confirm(fileName + " is read-only. Replace it?",
                                                            MessageButtons::YesCancel) == MessageAnswer::Yes;
}

bool MainController::SaveUnder(const std::string& fileName, bool chosen)
{
    LinkHandling links = LinkHandling::WriteThrough;
    if (!MayWriteOver(fileName, chosen, links))
        return false;
    TProgramData& data = Data();
    const std::string oldName = data.FileName;
    const TKalnoVersion oldVersion = data.FileVersion;
    // Save is given no name, so the data must carry the new one before the call. On failure the
    // name and version are put back, and the data stay marked as changed.
    data.FileName = fileName;
    try {
        document_->Save(links);
    } catch (const std::exception& e) {
        data.FileName = oldName;
        data.FileVersion = oldVersion;
        Error(e.what());
        return false;
    }
    knownFile_ = fileName;
    // Taken again after the write; with the old identity, the next save would take this program's
    // own write for a change by someone else.
    knownIdentity_ = IdentifyFile(fileName);
    data.FileVersion = CurrentFileVersion;
    SetDataChanged(false);
    return true;
}

bool MainController::FileSaveClick()
{
    if (!window_.DeactivateActiveMDIChild())
        return false;
    TProgramData& data = Data();
    // New data have no file to write to, and a file that could not be read is not overwritten
    // without the user naming it, so both cases go to Save As.
    if (!HasOwnFile() || unreadableFiles_.count(data.FileName))
        return FileSaveAsClick();
    // A file of another format's name, even one read as the current format through the open dialog's
    // filter, is not written over in the current format: it goes the earlier formats' way to ".kn10d".
    if (data.FileVersion == CurrentFileVersion && FileNameToVersion(data.FileName) == CurrentFileVersion) {
        if (!SaveUnder(data.FileName))
            return false;
        settings_.recentFiles.Add(RecentName(data.FileName), VersionToInt(CurrentFileVersion));
        return true;
    }
    // The question names the file that is written; the file of the earlier format stays as it is.
    const std::string newName = ChangeFileExt(data.FileName, InputFileEnding);
    const std::string question = "Saving " + newName +
                                 " in Kalno Version 10 data file format.\r\rPress OK to save in Kalno Version 10 "
                                 "data file format.";
    // Anything but OK leads to Save As rather than ending the command, so the user can still pick
    // another name. Declining the replacement below does the same.
    if (Services::Messages().Confirm(question, MessageButtons::OkCancel) != MessageAnswer::Ok)
        return FileSaveAsClick();

    std::error_code error;
    // No question is asked when both names lead to the same file, for instance through a link. If
    // the comparison fails, fs::equivalent gives false and the question is asked.
    if (FileExists(newName) && !fs::equivalent(newName, data.FileName, error)) {
        const std::string replace = "The file " + newName + " already exists.\r\rDo you want to replace it?";
        if (Services::Messages().Confirm(replace, MessageButtons::YesNo) != MessageAnswer::Yes)
            return FileSaveAsClick();
    }
    if (!SaveUnder(newName))
        return false;
    settings_.recentFiles.Add(newName, VersionToInt(CurrentFileVersion));
    Services::Messages().Information("The input data file was saved.");
    return true;
}

bool MainController::FileSaveAsClick()
{
    if (!window_.DeactivateActiveMDIChild())
        return false;
    const TProgramData& data = Data();
    FileDialogOptions options;
    options.caption = "Save " + FileNameForCaption(data.FileName) + " As";
    options.filters = {{"Kalno 2018-10", "*.kn10d"}};
    std::error_code error;
    options.folder = fs::current_path(error);
    options.fileName = fs::path(data.FileName).stem().string();
    options.defaultExtension = "kn10d";
    auto choice = Services::FileDialogs().SaveFileAs(options);
    if (!choice || choice->fileName.empty())
        return false;
    const auto name = std::make_optional(choice->fileName.string());
    // Checked before anything is written or any event is sent, so a refused name leaves the data
    // and the shown results untouched.
    if (const auto problem = DerivedNamesProblem(*name)) {
        Error(*problem);
        return false;
    }

    Tell(events_.changing);
    if (!SaveUnder(*name, true))
        return false;
    // The file now holds data this program has just written, so a plain Save may use the name
    // again.
    unreadableFiles_.erase(*name);
    if (*name != defaultNewFileName_)
        settings_.recentFiles.Add(*name, VersionToInt(CurrentFileVersion));
    // Results shown so far belong to the old name.
    Tell(events_.closing);
    showOutput_ = false;
    resultsOrigin_.Clear();
    return true;
}

void MainController::SaveLRFDCombos1Click()
{
    FileDialogOptions options;
    options.caption = "Save LRFD Load Combination File";
    options.filters = {{"LRFD file", "*.LRFD"}};
    options.defaultExtension = "LRFD";
    std::error_code error;
    options.folder = fs::current_path(error);
    auto choice = Services::FileDialogs().SaveFileAs(options);
    if (!choice || choice->fileName.empty())
        return;
    const std::string fileName = choice->fileName.string();
    try {
        // Writes the combinations alone: the data keep their file name and stay marked as changed
        // if they were.
        document_->SaveLRFDCombinations(fileName);
    } catch (const std::exception& e) {
        Error(e.what());
        return;
    }
    Services::Messages().Information("Saved LRFD Load Combination file for \r\r" + fileName);
}

bool MainController::QuerySaveChanges()
{
    // Text typed into a table is part of the data the question is about; a refused entry stops here.
    if (!window_.DeactivateActiveMDIChild())
        return false;
    customBarsFileRead_ = true;
    if (!DataChanged())
        return true;
    switch (Services::Messages().Confirm(SaveQuestion, MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
        // The save must succeed and also leave the data under a name other than the default one.
        // Otherwise the asking command stops, just as it does on Cancel.
        return FileSaveClick() && HasOwnFile();
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

bool MainController::CloseQuery() { return QuerySaveChanges(); }

// Asks nothing itself, so CloseQuery has to have agreed first. The units passed on are those of
// the open data, which may differ from the ones loaded at start-up.
void MainController::Close() { SaveUserSettings(Services::Settings(), settings_, Data().Units()); }

// Changes are tracked in two places: the flag set through SetDataChanged, and the document's own
// record of its tables. Either one is enough to raise the save question.
bool MainController::DataChanged() const { return fChanged_ || document_->TablesChanged(); }

// Setting true touches only the flag, while false must clear the tables' record as well, or
// DataChanged would still answer true after a save.
void MainController::SetDataChanged(bool changed)
{
    fChanged_ = changed;
    if (!changed)
        document_->ClearTablesChanged();
}

void MainController::ViewText(const std::string& fileName, const std::string& missingMessage,
                              const std::string& editorFailure)
{
    if (!FileExists(fileName)) {
        Error(missingMessage);
        return;
    }
    // Without a chosen editor the program's own viewer shows the file: the desktop's program for it may be
    // this program itself (input files) or none at all (run notes), and then nothing would show.
    if (settings_.wordProcessor.empty()) {
        window_.ShowTextViewer(fileName, missingMessage);
        return;
    }
    if (!Services::Shell().StartProgram(settings_.wordProcessor, {fileName}))
        Error(editorFailure);
}

void MainController::ViewInputFile()
{
    constexpr const char* missing = "No input file exists for viewing.";
    if (document_->UseInternalViewer())
        window_.ShowTextViewer(Data().FileName, missing);
    else
        ViewText(Data().FileName, missing, EditorFailureInput);
}

// The report opens in the editor the user chose; without one, or when it cannot be started, in the
// program's own viewer, so that the report can always be read.
void MainController::ViewOutputFile()
{
    constexpr const char* missing = "No output file exists for viewing.";
    const std::string report = ChangeFileExt(Data().FileName, ReportFileEnding);
    // The tests run from left to right, so the editor is started only for an existing report with
    // an editor chosen. A missing report goes to the viewer too, which is handed the message for
    // that case.
    if (document_->UseInternalViewer() || settings_.wordProcessor.empty() || !FileExists(report) ||
        !Services::Shell().StartProgram(settings_.wordProcessor, {report}))
        window_.ShowTextViewer(report, missing);
}

void MainController::ViewRunNotes()
{
    ViewText(ChangeFileExt(Data().FileName, RunNotesFileEnding), "No processor-run notes file exists for viewing.",
             EditorFailureRunNotes);
}

void MainController::ShowReportInViewer()
{
    window_.ShowTextViewer(ChangeFileExt(Data().FileName, ReportFileEnding), "No output file exists for viewing.");
}

void MainController::ViewLRFDSummary()
{
    constexpr const char* missing = "No LRFD summary report exists for viewing.";
    TProgramData& data = Data();
    // Taken from the tables in memory, so the report shows edits that have not been saved to the
    // input file.
    const RunTableValues tables = document_->RunTables();
    const std::string text = LrfdSummaryReportText(tables.lrfdLoads, tables.lrfdCombos, data.Batter);
    const std::string name = LrfdSummaryReportName(data.FileName);
    if (HasOwnFile()) {
        data.LRFDreportName = name;
        WriteTextFile(name, text);
        window_.ShowTextViewer(name, missing);
        return;
    }
    // Data that were never saved have no folder the user chose: the report is shown from a private file of
    // its name, which goes when the viewer, modal, has shown it.
    data.LRFDreportName.clear();
    const PrivateTemporaryFile report(fs::path(name).filename().string());
    report.Write(text);
    window_.ShowTextViewer(report.Path().string(), missing);
}

void MainController::OpenManual(const std::string& name)
{
    const std::string path = ProgramDataFile(programFolder_, name).string();
    if (!FileExists(path)) {
        Error("The file " + path + " does not exist.");
        return;
    }
    Services::Shell().OpenDocument(path);
}

void MainController::OpenUsersManual() { OpenManual(UsersManualName); }
void MainController::OpenTechnicalManual() { OpenManual(TechnicalManualName); }

// Fetches nothing itself: it hands the address of the check page to the shell.
void MainController::DownloadUpdate()
{
    if (auto url = UpdateCheckUrl(settings_.updateCheckAddress)) {
        Services::Shell().OpenAddress(*url);
        return;
    }
    // UpdateCheckUrl gives nothing both for a blank address and for one with another scheme. The
    // same test for blanks and tabs is repeated here to tell the two apart for the message.
    const bool empty = settings_.updateCheckAddress.find_first_not_of(" \t") == std::string::npos;
    Services::Messages().Information(empty ? "No address is set for the update check."
                                           : "The update check needs an https address.");
}

std::string MainController::Caption() const { return MainCaption(Data().FileName); }

std::string MainController::UnitsStatusText() const
{
    // Every value other than SIUnits reads as USCS, including that of data whose units have not
    // been applied yet.
    return Data().Units() == SIUnits ? "SI Units" : "USCS Units";
}

std::string MainController::LoadingStatusText() const
{
    const TProgramData& data = Data();
    if (!data.b_UseCyclicLoading)
        return "Static Loading";
    return "Cyclic Loading (Number of Cycles = " + std::to_string(data.i_NumCyclesOfLoading) + ")";
}

std::string MainController::ModeStatusText() const
{
    const TProgramData& data = Data();
    // LRFD is tested first, so with b_UseLRFD set the text names that mode whatever the analysis
    // type is.
    if (data.b_UseLRFD)
        return "LRFD Analysis Mode";
    return data.i_AnalysisType == AnalysisType::SectionEIOnly ? "Compute Section EI Only Mode" : "Conventional Analysis Mode";
}

AppState MainController::State() const
{
    const TProgramData& d = Data();
    AppState st;
    st.analysisType = d.i_AnalysisType;
    st.useLRFD = d.b_UseLRFD;
    st.computeUsingOneDistributedLoad = d.b_ComputeUsingOneDistributedLoad;
    st.computeUsingMultipleDistributedLoads = d.b_ComputeUsingMultipleDistributedLoads;
    st.usingLRFDDistributedLoads = d.b_Using_LRFD_Distributed_Loads;
    st.computeUsingOneSoilMovement = d.b_ComputeUsingOneSoilMovement;
    st.computeUsingMultipleSoilMovements = d.b_ComputeUsingMultipleSoilMovements;
    st.usePYMod = d.b_UsePYMod;
    st.useTipShearResistance = d.b_UseTipShearResistance;
    st.printPYCurvesForVerification = d.b_PrintPYCurvesForVerification;
    st.computeFoundationStiffness = d.b_ComputeFoundationStiffness;
    st.computePushoverAnalysis = d.b_ComputePushoverAnalysis;
    st.computePileBucklingAnalysis = d.b_ComputePileBucklingAnalysis;
    st.inputLoadTestData = d.b_InputLoadTestData;
    // The document and the window fill their parts before the flags below are assigned, so for
    // showOutput and the file flags the values set here are the last word.
    document_->FillTableState(st);
    window_.FillResultState(st);
    st.showOutput = showOutput_;
    // The disk is asked on each call and nothing is cached, so a file that appears or goes between
    // two calls shows in the next state.
    st.inputFileExists = FileExists(d.FileName);
    st.plotFileExists = FileExists(ChangeFileExt(d.FileName, PlotFileEnding));
    st.reportFileExists = FileExists(ChangeFileExt(d.FileName, ReportFileEnding));
    st.runNotesFileExists = FileExists(ChangeFileExt(d.FileName, RunNotesFileEnding));
    // Uses the same path lookup as OpenManual, so the state agrees with what that command will
    // find.
    st.usersManualExists = FileExists(ProgramDataFile(programFolder_, UsersManualName).string());
    st.technicalManualExists = FileExists(ProgramDataFile(programFolder_, TechnicalManualName).string());
    return st;
}

void MainController::Error(const std::string& text)
{
    Services::Messages().Error(text);
}
