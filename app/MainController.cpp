#include "app/MainController.h"

#include "app/FileNames.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* SaveQuestion = "Do you want to save the edited changes to the data?";
constexpr const char* EditorFailureInput =
    "An error occurred in starting the Word Processor. \r\rThe path to the Word Processor may not be valid. "
    "You may check the path string under Options Menu - Control Options";
constexpr const char* EditorFailureOutput =
    "An error occurred in starting the Word Processor.\r\rThe path to the Word Processor may not be valid. "
    "You may check the path string under Options Menu - Control Options";
constexpr const char* EditorFailureRunNotes = "An error occurred when starting the word processor.";
constexpr const char* UpdateQueryText = "KALNO;2018.10.04;03/26/18";

bool FileExists(const std::string& fileName)
{
    std::error_code error;
    return !fileName.empty() && fs::is_regular_file(fileName, error);
}

// A name with a folder is kept absolute, so that it stays valid when its folder becomes the current one;
// a bare name is used unchanged.
std::string NameForOpening(const std::string& fileName)
{
    fs::path path(fileName);
    if (!path.has_parent_path())
        return fileName;
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    return error ? fileName : absolute.lexically_normal().string();
}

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
    if (base.back() != '/')
        base += '/';
    return base + "checkupdates/check/check.php?" + PercentEncoded(UpdateQueryText);
}

MainController::MainController(Services services, std::string programFolder)
    : s_(services), programFolder_(std::move(programFolder))
{
}

void MainController::Start(const std::vector<std::string>& arguments)
{
    settings_ = LoadUserSettings(s_.settings);
    if (!settings_.userKnown) {
        s_.window.AskUserInformation(settings_.userName, settings_.userCompany);
        settings_.userKnown = true;
    }
    defaultNewFileName_ = ::DefaultNewFileName(settings_.engrUnits);

    bool opened = false;
    if (!arguments.empty() && !arguments.front().empty()) {
        const std::string name = CommandLineFileName(arguments.front());
        if (FileExists(name))
            opened = OpenRoad(name, FileNameToVersion(name));
    }
    if (!opened)
        ReplaceDocument(s_.documents.CreateNew(defaultNewFileName_));

    if (settings_.showUpdateQuery) {
        bool showQuery = settings_.showUpdateQuery;
        updateRequested_ = s_.window.AskUpdateQuestion(showQuery);
        settings_.showUpdateQuery = showQuery;
    }
    if (updateRequested_)
        DownloadUpdate();
}

void MainController::EnsureUnitsApplied()
{
    TProgramData& data = Data();
    if (data.UnitsApplied)
        return;
    document_->SetUnits(settings_.engrUnits);
    data.UnitsApplied = true;
    if (data.Units() == USCSUnits) {
        data.ConvergenceTolerance = 1.0e-5L;
        data.MaximumDeflectionLimit = 100.0L;
        defaultNewFileName_ = ::DefaultNewFileName(USCSUnits);
    } else if (data.Units() == SIUnits) {
        data.ConvergenceTolerance = 2.54e-7L;
        data.MaximumDeflectionLimit = 2.54L;
        defaultNewFileName_ = ::DefaultNewFileName(SIUnits);
    }
}

void MainController::ReplaceDocument(std::unique_ptr<DataDocument> document)
{
    s_.window.HideAll();
    document_ = std::move(document);
    fChanged_ = false;
    document_->ClearTablesChanged();
    showOutput_ = false;
    s_.window.DataObjectCreated(*document_);
}

bool MainController::OpenRoad(const std::string& fileName, TKalnoVersion version)
{
    const std::string name = NameForOpening(fileName);
    std::unique_ptr<DataDocument> read;
    try {
        read = s_.documents.Read(name, version);
    } catch (const std::exception& e) {
        Error(e.what());
        return false;
    }
    const fs::path folder = fs::path(name).parent_path();
    if (!folder.empty()) {
        std::error_code error;
        fs::current_path(folder, error);
    }
    ReplaceDocument(std::move(read));
    TProgramData& data = Data();
    data.FileName = name;
    if (data.FileName != defaultNewFileName_)
        settings_.recentFiles.Add(data.FileName, VersionToInt(version));

    const std::string titles = ChangeFileExt(data.FileName, ".kn10t");
    data.b_CaptionValid = FileExists(titles) && s_.window.ReadCapData(titles);
    const std::string plot = ChangeFileExt(data.FileName, ".kn10p");
    showOutput_ = FileExists(plot) && s_.window.ReadPlotData(plot);
    return true;
}

void MainController::FileNewClick()
{
    s_.window.CheckWindows();
    if (!QuerySaveChanges())
        return;
    ReplaceDocument(s_.documents.CreateNew(defaultNewFileName_));
}

bool MainController::FileOpenClick()
{
    s_.window.CheckWindows();
    if (!QuerySaveChanges())
        return false;
    OpenFileRequest request{"Open Kalno Data File", {}, "*.kn10d"};
    for (const OpenFilter& filter : OpenFilters())
        request.filters.emplace_back(filter.text);
    auto answer = s_.fileDialogs.OpenFile(request);
    if (!answer)
        return false;
    return OpenRoad(answer->fileName, IntToVersion(answer->filterIndex));
}

bool MainController::FileMRUClick(int slot)
{
    if (slot < 0 || slot >= RecentFiles::Count())
        return false;
    const RecentFiles::Entry entry = settings_.recentFiles.Slot(slot);
    if (entry.caption.empty())
        return false;
    s_.window.CheckWindows();
    if (!QuerySaveChanges())
        return false;
    // The stored tag is the format the file was opened with; a file opened through an explicit filter is
    // read the same way again.
    const bool tagged = entry.tag >= 1 && entry.tag <= FormatIndexCount;
    const TKalnoVersion version = tagged ? IntToVersion(entry.tag) : FileNameToVersion(entry.caption);
    return OpenRoad(entry.caption, version);
}

bool MainController::OpenDroppedFiles(const std::vector<std::string>& fileNames)
{
    if (fileNames.empty())
        return false;
    s_.window.CheckWindows();
    if (!QuerySaveChanges())
        return false;
    return OpenRoad(fileNames.front(), FileNameToVersion(fileNames.front()));
}

bool MainController::HasOwnFile() const { return Data().FileName != defaultNewFileName_; }

bool MainController::SaveUnder(const std::string& fileName)
{
    TProgramData& data = Data();
    const std::string oldName = data.FileName;
    const TKalnoVersion oldVersion = data.FileVersion;
    data.FileName = fileName;
    try {
        document_->Save();
    } catch (const std::exception& e) {
        data.FileName = oldName;
        data.FileVersion = oldVersion;
        Error(e.what());
        return false;
    }
    data.FileVersion = CurrentFileVersion;
    SetDataChanged(false);
    return true;
}

bool MainController::FileSaveClick()
{
    TProgramData& data = Data();
    if (!HasOwnFile())
        return FileSaveAsClick();
    if (data.FileVersion == CurrentFileVersion) {
        if (!SaveUnder(data.FileName))
            return false;
        settings_.recentFiles.Add(data.FileName, VersionToInt(CurrentFileVersion));
        return true;
    }
    const std::string question = "Saving " + data.FileName +
                                 " in Kalno Version 10 data file format.\r\rPress OK to save in Kalno Version 10 "
                                 "data file format.";
    if (s_.messages.Show(MessageKind::Confirmation, question, MessageButtons::OkCancel) != MessageAnswer::Ok)
        return FileSaveAsClick();

    const std::string newName = ChangeFileExt(data.FileName, ".kn10d");
    std::error_code error;
    if (FileExists(newName) && !fs::equivalent(newName, data.FileName, error)) {
        const std::string replace = "The file " + newName + " already exists.\r\rDo you want to replace it?";
        if (s_.messages.Show(MessageKind::Confirmation, replace, MessageButtons::YesNo) != MessageAnswer::Yes)
            return FileSaveAsClick();
    }
    if (!SaveUnder(newName))
        return false;
    settings_.recentFiles.Add(newName, VersionToInt(CurrentFileVersion));
    s_.messages.Show(MessageKind::Information, "The input data file was saved.", MessageButtons::Ok);
    return true;
}

bool MainController::FileSaveAsClick()
{
    const TProgramData& data = Data();
    SaveFileRequest request;
    request.title = "Save " + FileNameForCaption(data.FileName) + " As";
    request.filter = "Kalno 2018-10 (*.kn10d)";
    std::error_code error;
    request.initialFolder = fs::current_path(error).string();
    request.initialName = fs::path(data.FileName).stem().string();
    request.defaultSuffix = "kn10d";
    auto name = s_.fileDialogs.SaveFile(request);
    if (!name || name->empty())
        return false;

    s_.window.CheckWindows();
    if (!SaveUnder(*name))
        return false;
    if (*name != defaultNewFileName_)
        settings_.recentFiles.Add(*name, VersionToInt(CurrentFileVersion));
    // Results shown so far belong to the old name.
    s_.window.HideAll();
    showOutput_ = false;
    return true;
}

bool MainController::QuerySaveChanges()
{
    customBarsFileRead_ = true;
    if (!DataChanged())
        return true;
    switch (s_.messages.Show(MessageKind::Confirmation, SaveQuestion, MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
        return FileSaveClick() && HasOwnFile();
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

bool MainController::CloseQuery()
{
    s_.window.DeactivateActiveMDIChild();
    return QuerySaveChanges();
}

void MainController::Close() { SaveUserSettings(s_.settings, settings_, Data().Units()); }

bool MainController::DataChanged() const { return fChanged_ || document_->TablesChanged(); }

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
    const bool started = settings_.wordProcessor.empty() ? s_.shell.OpenDocument(fileName)
                                                         : s_.shell.StartDetached(settings_.wordProcessor, {fileName});
    if (!started)
        Error(editorFailure);
}

void MainController::ViewInputFile()
{
    constexpr const char* missing = "No input file exists for viewing.";
    if (document_->UseInternalViewer())
        s_.window.ShowTextViewer(Data().FileName, missing);
    else
        ViewText(Data().FileName, missing, EditorFailureInput);
}

void MainController::ViewOutputFile()
{
    constexpr const char* missing = "No output file exists for viewing.";
    const std::string report = ChangeFileExt(Data().FileName, ".kn10o");
    if (document_->UseInternalViewer())
        s_.window.ShowTextViewer(report, missing);
    else
        ViewText(report, missing, EditorFailureOutput);
}

void MainController::ViewRunNotes()
{
    ViewText(ChangeFileExt(Data().FileName, ".kn10r"), "No processor-run notes file exists for viewing.",
             EditorFailureRunNotes);
}

void MainController::ShowReportInViewer()
{
    s_.window.ShowTextViewer(ChangeFileExt(Data().FileName, ".kn10o"), "No output file exists for viewing.");
}

void MainController::OpenManual(const std::string& name)
{
    const std::string path = (fs::path(programFolder_) / name).string();
    if (!FileExists(path)) {
        Error("The file " + path + " does not exist.");
        return;
    }
    s_.shell.OpenDocument(path);
}

void MainController::OpenUsersManual() { OpenManual("Kalno 2018 User Manual.pdf"); }
void MainController::OpenTechnicalManual() { OpenManual("Kalno2018Technical.pdf"); }

void MainController::DownloadUpdate()
{
    if (auto url = UpdateCheckUrl(settings_.updateCheckAddress)) {
        s_.shell.OpenUrl(*url);
        return;
    }
    const bool empty = settings_.updateCheckAddress.find_first_not_of(" \t") == std::string::npos;
    s_.messages.Show(MessageKind::Information,
                     empty ? "No address is set for the update check." : "The update check needs an https address.",
                     MessageButtons::Ok);
}

std::string MainController::Caption() const { return MainCaption(Data().FileName); }

std::string MainController::UnitsStatusText() const
{
    return Data().Units() == SIUnits ? "SI Units" : "USCS Units";
}

std::string MainController::LoadingStatusText() const
{
    const TProgramData& data = Data();
    if (!data.b_UseCyclicLoading)
        return "Static Loading";
    return "Cyclic Loading (Number of Cycles = " + std::to_string(data.i_NumCyclesOfLoading) + ")";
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
    document_->FillTableState(st);
    s_.window.FillResultState(st);
    st.showOutput = showOutput_;
    st.inputFileExists = FileExists(d.FileName);
    st.plotFileExists = FileExists(ChangeFileExt(d.FileName, ".kn10p"));
    st.reportFileExists = FileExists(ChangeFileExt(d.FileName, ".kn10o"));
    st.runNotesFileExists = FileExists(ChangeFileExt(d.FileName, ".kn10r"));
    return st;
}

void MainController::Error(const std::string& text)
{
    s_.messages.Show(MessageKind::Error, text, MessageButtons::Ok);
}
