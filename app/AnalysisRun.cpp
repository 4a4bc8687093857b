#include "app/AnalysisRun.h"

#include "app/BatchRun.h"

#include "app/EngineLibrary.h"
#include "app/EngineMessages.h"
#include "app/FileNames.h"
#include "app/LrfdCheckSummary.h"
#include "components/Exceptions.h"
#include "components/files/FolderTurn.h"
#include "components/files/LibraryLoader.h"
#include "components/numbers/NumberText.h"
#include "components/files/TextEncoding.h"
#include "components/files/TextFile.h"
#include "model/InputCodes.h"
#include "model/ProgramData.h"
#include "platform/Clock.h"
#include "platform/DecimalSeparator.h"
#include "platform/Messages.h"
#include "platform/Services.h"

#include <chrono>
#include <optional>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr const char* WritePrivilegesMessage =
    "An Access Violation has occurred when trying to run an analysis.\r\r"
    "This error can be caused by trying to write output files to a file location for which the user does not "
    "write privileges, such as a network drive or a CD-ROM.\r\r"
    "Please check the destination folder for the output files and try again.";

constexpr const char* LineBreakInNameMessage =
    "The input file name, the user name or the organization contains a line break, which the computation engine "
    "cannot read from its file list.\r\rPlease remove the line break and run the analysis again.";

constexpr const char* NoLoadingMessage = "No loading data has been defined.";

std::string FolderBusyMessage(const fs::path& folder)
{
    return "Another analysis is running in the folder " + folder.string() +
           ".\r\rRuns in one folder take turns: please run this analysis again when the other one has ended.";
}

constexpr const char* PlotFileMessage =
    "An error occured when opening the plot output file after the completion of an analysis. \r\r"
    "This problem may be caused by an execution error in the last analysis that has resulted in a plot output file "
    "that is incomplete and is missing some plot output data. \r\r"
    "Please check the output report file to see the progress of the analysis. It may be possible to determine if "
    "the incomplete analysis is due to overloading of the pile or due to too restrictive criteria for convergence "
    "or too low a limit on iterations. ";

constexpr const char* VersionMismatchMessage =
    "Version Mis-match Error\r\r"
    "The version numbers of the main program and the computation DLL do not match.\r\r"
    "Please re-install the program.";

std::string UnrecognizedCodeMessage(int code)
{
    return "Unrecognized execution errors were encountered.\r\rValue of returned error code = " +
           std::to_string(code) + "\r\rSee the output report for more details.";
}

// Messages of the run: boxes in an interactive run. A batch run must not stop for the user, so there
// every message becomes a line of the batch log and a question counts as answered No.
class RunReporter {
public:
    explicit RunReporter(AnalysisRunContext& context) : c_(context) {}

    bool Batch() const { return c_.batch.BatchRunActive; }
    std::string FilePrefix() const { return "File " + std::to_string(c_.batch.BatchFileNumber); }
    void Log(std::string line) { c_.batch.RunMessagesMemo.push_back(std::move(line)); }

    // Only the engine's outcomes become log lines instead of boxes: every other box of a run appears in a
    // batch too and waits for the user, and the log keeps a line of it.
    void Report(MessageKind kind, const std::string& text)
    {
        if (Batch())
            Log(FilePrefix() + ": " + LogLineText(text));
        c_.messages.Show(kind, text, MessageButtons::Ok, {});
    }
    void Error(const std::string& text) { Report(MessageKind::Error, text); }

    bool AskYesNo(const std::string& question)
    {
        const bool yes =
            c_.messages.Show(MessageKind::Warning, question, MessageButtons::YesNo, {}) == MessageAnswer::Yes;
        if (Batch())
            Log(FilePrefix() + ": " + LogLineText(question) + (yes ? "" : " The file was not run."));
        return yes;
    }

private:
    AnalysisRunContext& c_;
};

// The input file's folder made current for the engine, and the file list in it. Leaving the scope,
// however it is left, deletes the file list and makes the folder found at the start current again.
class RunFolderScope {
public:
    ~RunFolderScope()
    {
        RemoveNamesFile();
        if (entered_) {
            std::error_code ignored;
            fs::current_path(previous_, ignored);
        }
    }

    bool Enter(const fs::path& folder)
    {
        std::error_code error;
        previous_ = fs::current_path(error);
        if (error)
            return false;
        fs::current_path(folder, error);
        if (error)
            return false;
        entered_ = true;
        namesFile_ = folder / NamesFileName;
        return true;
    }

    // False when the file list cannot be written.
    bool WriteNamesFile(const std::string& text)
    {
        try {
            WriteWholeFile(namesFile_, MarkedTextBytes(text));
        } catch (const EInOutError&) {
            return false;
        }
        written_ = true;
        return true;
    }

    void RemoveNamesFile()
    {
        if (!written_)
            return;
        std::error_code ignored;
        fs::remove(namesFile_, ignored);
        written_ = false;
    }

private:
    fs::path previous_;
    fs::path namesFile_;
    bool entered_ = false;
    bool written_ = false;
};

class WaitScope {
public:
    explicit WaitScope(RunWindow& window, bool forTurn = false) : window_(window)
    {
        if (forTurn)
            window_.BeginWaitForTurn();
        else
            window_.BeginWait();
    }
    ~WaitScope() { window_.EndWait(); }
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

private:
    RunWindow& window_;
};

struct EngineResult {
    int code = 0;
    Real seconds = 0;
};

// Loads the engine, deletes the old plot file, calls the entry point under the wait panel and frees the
// library. Raises EDLLError when the library or its entry point is missing; the old plot file is then
// deleted only when the library was loaded. Nothing when the old plot file cannot be deleted: the engine
// is not called then, since the results read afterwards would be the old ones.
std::optional<EngineResult> CallEngine(const fs::path& library, const std::string& plotFile,
                                       std::int32_t separatorCode, RunWindow& window)
{
    ScopedLibrary engine(library);
    std::error_code error;
    fs::remove(plotFile, error);
    if (error)
        return std::nullopt;
    WaitScope wait(window);
    ClockService& clock = Services::Clock();
    const auto start = clock.Now();
    const auto kgo = reinterpret_cast<KgoFunction>(engine.Function(EngineEntryPoint));
    EngineResult result;
    result.code = kgo(EngineInterfaceVersion, separatorCode);
    result.seconds = std::chrono::duration<Real>(clock.Now() - start).count();
    return result;
}

void ShowResults(AnalysisRunContext& c)
{
    if (!c.batch.BatchRunActive)
        c.window.ShowResultsWindow(c.document.Data().b_ComputeFoundationStiffness);
}

// The box after an LRFD run names the checks the report shows as made, and whether every case passed them.
void ShowLrfdCompleted(AnalysisRunContext& c)
{
    std::string reportText;
    try {
        reportText = ReadMarkedTextFile(ChangeFileExt(c.document.Data().FileName, ReportFileEnding));
    } catch (const std::exception&) {
        reportText.clear();
    }
    const LrfdCheckSummary checks = ReadLrfdChecks(reportText);
    if (checks.AllMadePass())
        c.messages.Information(LrfdCompletedText(checks));
    else
        c.messages.Warning(LrfdCompletedText(checks));
}

void ShowOutcome(AnalysisRunContext& c, RunReporter& report, const EngineResult& result)
{
    const TProgramData& data = c.document.Data();
    const int code = result.code;
    const std::string seconds = FormatFixed(result.seconds, 3, DecimalSeparator());
    switch (ClassifyReturnCode(code)) {
    case EngineOutcome::Success:
        if (report.Batch()) {
            report.Log(report.FilePrefix() + " was processed without errors in " + seconds + " seconds.");
            return;
        }
        if (data.b_UseLRFD)
            ShowLrfdCompleted(c);
        ShowResults(c);
        return;
    case EngineOutcome::Warning:
        if (report.Batch()) {
            // Load cases without a solution and a failed LRFD moment check stand in the warning band but
            // are errors: the log does not call such a run free of them.
            const EngineMessageBox box = WarningMessage(code);
            if (box.kind == MessageKind::Error)
                report.Log(report.FilePrefix() + " was processed in " + seconds + " seconds and ended with an error: " +
                           std::string(box.text.substr(0, box.text.find('\r'))) + " (Warning Message No. " +
                           std::to_string(-code) + ")");
            else
                report.Log(report.FilePrefix() + " was processed without errors in " + seconds +
                           " seconds and generated Warning Message No. " + std::to_string(-code));
            return;
        }
        ShowWarningMessage(code, c.messages);
        if (data.b_UseLRFD && code != EngineCode::LrfdMomentFailed)
            ShowLrfdCompleted(c);
        ShowResults(c);
        return;
    case EngineOutcome::InputError:
        if (report.Batch())
            report.Log(report.FilePrefix() + " generated Input Error Message No. " +
                       std::to_string(EngineMessageNumber(EngineCatalogue::InputError, code)));
        else
            ShowInputErrorMessage(code, c.messages);
        return;
    case EngineOutcome::RuntimeError:
        if (report.Batch())
            report.Log(report.FilePrefix() + " generated Runtime Error Message No. " +
                       std::to_string(EngineMessageNumber(EngineCatalogue::RuntimeError, code)) + ". " +
                       report.FilePrefix() + " is " + data.FileName);
        else
            ShowRuntimeErrorMessage(code, data, c.messages);
        return;
    case EngineOutcome::VersionMismatch:
        report.Error(VersionMismatchMessage);
        return;
    case EngineOutcome::Unrecognized:
        report.Error(UnrecognizedCodeMessage(code));
        return;
    }
}

// Waits for the turn of the folder under the wait panel, turnWait at most; true when it is held.
bool TakeTurn(FolderTurn& turn, AnalysisRunContext& c)
{
    if (turn.TryTake())
        return true;
    WaitScope wait(c.window, true);
    const auto until = std::chrono::steady_clock::now() + c.turnWait;
    while (std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        c.window.KeepPainted();
        if (turn.TryTake())
            return true;
    }
    return false;
}

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// Steps of the run between the save and the end notice. True when the engine was called or could not
// be loaded, so that the window must bring its result commands up to date.
bool RunInInputFolder(AnalysisRunContext& c, RunReporter& report)
{
    RunDocument& document = c.document;
    TProgramData& data = document.Data();
    const std::int32_t separatorCode = SeparatorCode();

    const fs::path input = fs::absolute(fs::path(data.FileName));
    // Held until the folder scope below has deleted the file list and the results have been read.
    FolderTurn turn(input.parent_path());
    if (!TakeTurn(turn, c)) {
        report.Error(FolderBusyMessage(input.parent_path()));
        return false;
    }
    RunFolderScope folder;
    if (!folder.Enter(input.parent_path()) ||
        !folder.WriteNamesFile(NamesFileText(data.FileName, document.UserName(), document.UserCompany()))) {
        report.Error(WritePrivilegesMessage);
        return false;
    }

    if (data.i_AnalysisType == AnalysisType::OlderLateral)
        data.i_AnalysisType = AnalysisType::Lateral;
    const std::vector<Real> thrusts = SortUniqueThrusts(RunThrusts(data, document.TableValues()));
    if (thrusts.empty()) {
        report.Error(NoLoadingMessage);
        return false;
    }
    if (thrusts.size() > 1) {
        const std::vector<int> sections = SectionsWithOneThrustLevel(data);
        if (!sections.empty()) {
            for (int section : sections)
                if (!report.AskYesNo(ThrustLevelQuestion(section)))
                    return false;
            for (int section : sections)
                CompleteThrustLevels(data, section);
            document.SetDataChanged();
            return false;
        }
    }

    const std::string plotFile = ChangeFileExt(data.FileName, PlotFileEnding);
    std::optional<EngineResult> result;
    try {
        result = CallEngine(c.engineLibrary, plotFile, separatorCode, c.window);
    } catch (const EDLLError& error) {
        folder.RemoveNamesFile();
        report.Error(error.what());
        return true;
    }
    folder.RemoveNamesFile();
    if (!result) {
        report.Error(WritePrivilegesMessage);
        return true;
    }

    c.results.InitPlotData();
    if (ReadsPlotFile(result->code) && !c.results.ReadPlotData(plotFile))
        report.Error(PlotFileMessage);
    ShowOutcome(c, report, *result);
    return true;
}

} // namespace

std::string NamesFileText(const std::string& inputFile, const std::string& userName, const std::string& userCompany)
{
    TextFileWriter writer;
    writer.WriteLine(inputFile);
    writer.WriteLine(ChangeFileExt(inputFile, ReportFileEnding));
    writer.WriteLine(ChangeFileExt(inputFile, PlotFileEnding));
    writer.WriteLine(ChangeFileExt(inputFile, RunNotesFileEnding));
    writer.WriteLine(userName);
    writer.WriteLine(userCompany);
    return writer.Text();
}

EngineOutcome ClassifyReturnCode(int code)
{
    if (code == EngineCode::Success)
        return EngineOutcome::Success;
    if (IsWarningCode(code))
        return EngineOutcome::Warning;
    if (IsInputErrorCode(code))
        return EngineOutcome::InputError;
    if (IsRuntimeErrorCode(code))
        return EngineOutcome::RuntimeError;
    if (code == EngineCode::VersionMismatch)
        return EngineOutcome::VersionMismatch;
    return EngineOutcome::Unrecognized;
}

void CompRunClick(AnalysisRunContext& context)
{
    context.window.HideAll();
    // A refused entry stops the run: the data would not be what the window shows.
    if (!context.window.DeactivateActiveMDIChild())
        return;
    if (auto message = RunInputCheckMessage(context.document.Data(), context.document.TableValues())) {
        RunReporter(context).Error(*message);
        return;
    }
    RunAnalysis(context);
}

void RunAnalysis(AnalysisRunContext& context)
{
    RunDocument& document = context.document;
    if (!document.FileSaveClick() || document.Data().FileName == document.DefaultNewFileName())
        return;
    RunReporter report(context);
    if (HasLineBreak(document.Data().FileName) || HasLineBreak(document.UserName()) ||
        HasLineBreak(document.UserCompany())) {
        report.Error(LineBreakInNameMessage);
        return;
    }
    if (RunInInputFolder(context, report))
        context.window.RunEnded();
}
