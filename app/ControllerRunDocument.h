#pragma once

#include "app/AnalysisRun.h"

class MainController;

// The analysis run's view of the main window's current problem: its data and tables, the Save command,
// the user's names, the data-changed state and the results of the problem, all through the main window's
// controller.
class ControllerRunDocument : public RunDocument, public RunResults {
public:
    explicit ControllerRunDocument(MainController& controller) : controller_(controller) {}

    TProgramData& Data() override;
    RunTableValues TableValues() const override;
    bool FileSaveClick() override;
    std::string DefaultNewFileName() const override;
    std::string UserName() const override;
    std::string UserCompany() const override;
    void SetDataChanged() override;

    void InitPlotData() override;
    bool ReadPlotData(const std::string& plotFile) override;

private:
    MainController& controller_;
};
