#pragma once

#include "app/AnalysisRun.h"

#include <filesystem>

class MainForm;
class QLabel;

// The main window's side of the Run Analysis command: the wait panel and the busy cursor during the
// engine call, the toolbar and the results window after the run. The engine is the library beside the
// program; the results are read through the main window's controller.
class AnalysisRunWindow : private RunWindow {
public:
    AnalysisRunWindow(MainForm& form, const std::filesystem::path& programFolder);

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

    MainForm& form_;
    std::filesystem::path engineLibrary_;
    BatchRunState batch_;
    QLabel* pleaseWait_;
};
