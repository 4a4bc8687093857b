#pragma once

#include "app/AnalysisRun.h"
#include "app/ui/MainWindowRequests.h"

#include <filesystem>
#include <functional>

class MainController;
class QLabel;
class QWidget;
class ResultSession;

// The main window's side of the Run Analysis command: the wait panel and the busy cursor during the
// engine call, the toolbar and the results window after the run. The engine is the library beside the
// program; the results are read through the main window's controller.
class AnalysisRunWindow : private RunWindow {
public:
    // window is the main window, whose middle the wait panel covers; showResultsWindow opens the results
    // window of a run, the stiffness window when asked.
    AnalysisRunWindow(QWidget& window, MainController& controller, const ResultSession& results,
                      MainWindowRequests requests, std::function<void(bool stiffness)> showResultsWindow,
                      const std::filesystem::path& programFolder);

    // The Run Analysis command and its toolbar button.
    void CompRunClick();

    BatchRunState& Batch() { return batch_; }
    QLabel* PleaseWaitPanel() const { return pleaseWait_; }

private:
    void HideAll() override;
    bool DeactivateActiveMDIChild() override;
    void BeginWait() override;
    void BeginWaitForTurn() override;
    void KeepPainted() override;
    void EndWait() override;
    void ShowWaitPanel(const char* text);
    void RunEnded() override;
    void ShowResultsWindow(bool stiffness) override;

    QWidget& window_;
    MainController& controller_;
    const ResultSession& results_;
    MainWindowRequests requests_;
    std::function<void(bool stiffness)> showResultsWindow_;
    std::filesystem::path engineLibrary_;
    BatchRunState batch_;
    QLabel* pleaseWait_;
};
