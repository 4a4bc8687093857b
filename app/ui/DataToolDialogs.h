#pragma once

#include <functional>
#include <string>

class MainController;
class QWidget;
class TBatter2Dlg;
class TLoadTestDataDlg;
class TPileBatterLoadingCalculatorForm;
class TShift_Pile_Elevation_Dlg;

// The main window's batter, shift and load test dialogs, the battered-pile load calculator and the custom
// bar sizes commands: created once with the window, shown without blocking it, each bound to the current
// document when its command runs. Every change they store marks the data changed.
class DataToolDialogs {
public:
    DataToolDialogs(QWidget* window, MainController& controller, std::string programFolder);

    // Routes the commands of these windows.
    void RegisterAll(const std::function<void(const std::string&, std::function<void()>)>& add);
    // Activation of the main window: reads the custom bar sizes file once, when there is one.
    void ReadCustomBarsOnActivation();
    // The size column of the manual bar layout names the custom bars loaded into memory.
    void RefreshLayoutBarSizes();
    // The data is about to be replaced: every window lets go of it without storing.
    void AbandonAll();

    void DataPileBatterClick();
    void ToolsMenuBatteredPileLoadCalculator1Click();
    void ShiftPileElevation1Click();
    void DatafromLateralLoadTest1Click();
    void ToolsMenuEditCustomRebarSizes1Click();
    void ToolsMenuLoadCustomBarsSizesintoMemory1Click();
    void ToolsMenuSaveCustomBarSizeDataFile1Click();

    TBatter2Dlg& Batter() { return *batter_; }
    TPileBatterLoadingCalculatorForm& Calculator() { return *calculator_; }
    TShift_Pile_Elevation_Dlg& Shift() { return *shift_; }
    TLoadTestDataDlg& LoadTest() { return *loadTest_; }

private:
    void Show(QWidget& dialog);
    void MarkChanged();

    MainController& controller_;
    std::string programFolder_;
    TBatter2Dlg* batter_;
    TPileBatterLoadingCalculatorForm* calculator_;
    TShift_Pile_Elevation_Dlg* shift_;
    TLoadTestDataDlg* loadTest_;
};
