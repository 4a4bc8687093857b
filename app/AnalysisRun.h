#pragma once

#include "app/AnalysisRunChecks.h"
#include "app/BatchRunState.h"
#include "model/EngineInterface.h"

#include <chrono>
#include <filesystem>
#include <string>

class MessageService;
class TProgramData;

// What the run asks of the current problem and the main window's file commands.
class RunDocument {
public:
    virtual ~RunDocument() = default;
    virtual TProgramData& Data() = 0;
    virtual RunTableValues TableValues() const = 0;
    // The main window's Save command (Save As for new data). True when the data was written.
    virtual bool FileSaveClick() = 0;
    // The file name of new, never-saved data.
    virtual std::string DefaultNewFileName() const = 0;
    virtual std::string UserName() const = 0;
    virtual std::string UserCompany() const = 0;
    // Marks the data as changed, so that closing asks to save it.
    virtual void SetDataChanged() = 0;
};

// The result side: the result plots and the result store, and whether the results count as shown.
class RunResults {
public:
    virtual ~RunResults() = default;
    // Empties every result plot; the results count as not shown.
    virtual void InitPlotData() = 0;
    // Reads the plot file into the store and the plots without error boxes; true when read without
    // error, and the results then count as shown.
    virtual bool ReadPlotData(const std::string& plotFile) = 0;
};

// What the run does to the main window while it works.
class RunWindow {
public:
    virtual ~RunWindow() = default;
    // Closes child windows and hides the result windows before the checks.
    virtual void HideAll() = 0;
    // Lets the child windows commit their pending edits before the run reads the data; false when one
    // refuses its text, and the user is back in it.
    virtual bool DeactivateActiveMDIChild() = 0;
    // The wait panel and the busy cursor, shown and painted before the engine call; they stay until
    // EndWait, which the run calls on every path that called BeginWait or BeginWaitForTurn.
    virtual void BeginWait() = 0;
    // The same while the run waits for another run in its folder to end, the panel saying so; while it
    // waits, the run calls KeepPainted now and then, so that the window is drawn again where it was covered
    // (user input stays unanswered until the run goes on).
    virtual void BeginWaitForTurn() = 0;
    virtual void KeepPainted() = 0;
    virtual void EndWait() = 0;
    // The engine was called or could not be loaded: the toolbar and the result commands are brought up
    // to date.
    virtual void RunEnded() = 0;
    // After a successful interactive run: the stiffness window when the data computes the pile-head
    // stiffness, else the summary window.
    virtual void ShowResultsWindow(bool stiffness) = 0;
};

struct AnalysisRunContext {
    RunDocument& document;
    RunResults& results;
    RunWindow& window;
    MessageService& messages;
    BatchRunState& batch;
    // Absolute path of the engine library (EngineLibraryPath).
    std::filesystem::path engineLibrary;
    // How long a run waits for another run in its folder to end before it gives up.
    std::chrono::milliseconds turnWait = std::chrono::minutes(5);
};


// The six lines of the engine's file list: the input file, its report, plot file and run notes, the
// user's name and organization. The run writes them as MarkedTextBytes gives them (TextEncoding.h): in
// Windows-1252 wherever that holds every line exactly; otherwise, so that no name reaches the engine as
// another, the UTF-8 byte-order mark EF BB BF and the lines' own bytes (UTF-8, or whatever bytes a file name
// holds). The engine reads the list by the same mark (engine/NamesFile.h).
std::string NamesFileText(const std::string& inputFile, const std::string& userName, const std::string& userCompany);

// The Run Analysis command: the input checks, then RunAnalysis. A failed check shows its message (a
// log line in a batch run) and nothing is saved.
void CompRunClick(AnalysisRunContext& context);

// The run itself: save, file list, thrust levels and the nonlinear-section question, the engine call,
// the plot file and the message of the return code. Whatever way it ends, the file list is gone, the
// current folder is the one it found and the library is freed.
//
// The engine runs inside this process: a crash in it ends the program, and no handler can turn it into
// a message. The file list has a fixed name, so runs in one folder take turns (FolderTurn.h): a run holds
// its folder's turn from writing the list to reading the results, and one that finds the turn held waits
// for it under the wait panel, for turnWait at most, and is then refused with a message, nothing written.
// A file list found at the start of a turn is one an ended run left, and is replaced.
void RunAnalysis(AnalysisRunContext& context);

// How the run treats an engine return code.
enum class EngineOutcome { Success, Warning, InputError, RuntimeError, VersionMismatch, Unrecognized };
EngineOutcome ClassifyReturnCode(int code);
// The plot file is read after every code of 0 or below.
inline bool ReadsPlotFile(int code) { return code <= 0; }
