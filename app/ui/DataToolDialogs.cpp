/*
 * Connects the data tool commands to their dialogs and to the custom bar size functions. A command
 * fetches the current document and its input tables at the moment it runs, hands them to its
 * dialog with a callback that marks the data changed, and then shows the dialog without blocking.
 * The dialogs therefore hold on to document data between commands, and AbandonAll must be called
 * before that data is replaced. The bar commands share the custom rebar table and the
 * application-wide bar list, from which the size names of the bar layout are rebuilt.
 */
#include "app/ui/DataToolDialogs.h"

#include "app/CustomBarCommands.h"
#include "app/MainController.h"
#include "app/ui/Batter2Dlg.h"
#include "app/ui/LoadTestDataDlg.h"
#include "app/ui/PileBatterLoadingCalculatorForm.h"
#include "app/ui/Shift_Pile_Elevation_Dlg.h"
#include "components/grid/GridColumn.h"
#include "components/grid/GridEnumColumn.h"
#include "components/ui/TableWindows.h"
#include "model/InputTableRows.h"
#include "model/InputTables.h"
#include "model/RebarTables.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "section/BarSizeLists.h"

#include <QWidget>

namespace {

// The user's data folder comes first and the program folder second; the order has to match the
// fields of CustomBarFolders. It is asked for on each call, so a changed setting takes effect at
// the next command.
CustomBarFolders Folders(const std::string& programFolder)
{
    return {Services::Settings().UserDataFolder(), programFolder};
}

} // namespace

DataToolDialogs::DataToolDialogs(QWidget* window, MainController& controller, std::string programFolder)
    : controller_(controller),
      programFolder_(std::move(programFolder)),
      batter_(new TBatter2Dlg(window)),
      calculator_(new TPileBatterLoadingCalculatorForm(window)),
      shift_(new TShift_Pile_Elevation_Dlg(window)),
      loadTest_(new TLoadTestDataDlg(window))
{
}

// The strings are the keys under which the caller finds the commands, so renaming one here alone
// would break its link. The callbacks capture this, so they must not be called after this object
// is gone.
void DataToolDialogs::RegisterAll(const std::function<void(const std::string&, std::function<void()>)>& add)
{
    add("DataPileBatter", [this] { DataPileBatterClick(); });
    add("ToolsMenuBatteredPileLoadCalculator1", [this] { ToolsMenuBatteredPileLoadCalculator1Click(); });
    add("ShiftPileElevation1", [this] { ShiftPileElevation1Click(); });
    add("DatafromLateralLoadTest1", [this] { DatafromLateralLoadTest1Click(); });
    add("ToolsMenuEditCustomRebarSizes1", [this] { ToolsMenuEditCustomRebarSizes1Click(); });
    add("ToolsMenuLoadCustomBarsSizesintoMemory1", [this] { ToolsMenuLoadCustomBarsSizesintoMemory1Click(); });
    add("ToolsMenuSaveCustomBarSizeDataFile1", [this] { ToolsMenuSaveCustomBarSizeDataFile1Click(); });
}

void DataToolDialogs::ReadCustomBarsOnActivation()
{
    // Activation happens many times in a session; this flag keeps later ones from reading the file
    // again over the table.
    if (controller_.CustomBarsFileRead())
        return;
    InputTables* tables = controller_.Document().Tables();
    if (!tables)
        return;
    if (ReadCustomBarsAtStartup(Folders(programFolder_), tables->Custom_Rebar_GridTableChart,
                                controller_.Document().Data().Units(), ApplicationRebars())) {
        // Set only after a successful read, so a missing document table or a failed read is tried
        // again at the next activation.
        controller_.SetCustomBarsFileRead();
        RefreshLayoutBarSizes();
    }
}

void DataToolDialogs::RefreshLayoutBarSizes()
{
    InputTables* tables = controller_.Document().Tables();
    if (!tables)
        return;
    // The list draws on both the bars in memory and the rows of the custom bar table, so it has to
    // be rebuilt after either changes.
    const BarSizeList list =
        BuildBarSizeList(ApplicationRebars().CustomBarsInMemory(), CustomBarListRowsOf(tables->Custom_Rebar_GridTableChart));
    SetLayoutCustomBarNames(tables->RebarLayout.Column<TEnumColumn>(BarLayoutColumn::Size), list);
}

void DataToolDialogs::AbandonAll()
{
    batter_->Abandon();
    calculator_->Abandon();
    shift_->Abandon();
    loadTest_->Abandon();
}

void DataToolDialogs::DataPileBatterClick()
{
    InputTables* tables = controller_.Document().Tables();
    // Falls back to 0 when there are no tables or no soil layers, since row 0 can only be read if
    // it exists. This command therefore opens even without input tables, unlike the other dialogs
    // here.
    const Real topOfFirstLayer = tables && tables->SoilLayer.RowCount() > 0 ? tables->SoilLayer.GetFloatValue(SoilLayerColumn::Top, 0) : 0;
    batter_->FormActivate(controller_.Document().Data(), topOfFirstLayer, [this] { MarkChanged(); });
    Show(*batter_);
}

void DataToolDialogs::ToolsMenuBatteredPileLoadCalculator1Click()
{
    InputTables* tables = controller_.Document().Tables();
    if (!tables)
        return;
    // Bound again on every call, because the document may have been replaced since the dialog was
    // last shown.
    calculator_->FormActivate(controller_.Document().Data(), tables->PileHeadLoadsGridTable, [this] { MarkChanged(); });
    Show(*calculator_);
}

void DataToolDialogs::ShiftPileElevation1Click()
{
    InputTables* tables = controller_.Document().Tables();
    if (!tables)
        return;
    // Takes the soil layers and the p-y multipliers along with the data, so one shift can work on
    // both tables.
    shift_->FormActivate(controller_.Document().Data(), tables->SoilLayer, tables->PYMultipliers,
                         [this] { MarkChanged(); });
    Show(*shift_);
}

void DataToolDialogs::DatafromLateralLoadTest1Click()
{
    InputTables* tables = controller_.Document().Tables();
    if (!tables)
        return;
    loadTest_->Bind(controller_.Document().Data(), tables->LoadTestPileheadShearVsDeflectionGridTableChart,
                    [this] { MarkChanged(); });
    Show(*loadTest_);
}

void DataToolDialogs::ToolsMenuEditCustomRebarSizes1Click()
{
    if (InputTables* tables = controller_.Document().Tables()) {
        // Read before the table window opens, so that the user starts from the stored sizes in the
        // document's units.
        ReadCustomRebarSizesToEdit(Folders(programFolder_), tables->Custom_Rebar_GridTableChart,
                                   controller_.Document().Data().Units());
        ShowTableWindow(tables->Custom_Rebar_GridTableChart);
    }
}

void DataToolDialogs::ToolsMenuLoadCustomBarsSizesintoMemory1Click()
{
    if (InputTables* tables = controller_.Document().Tables()) {
        LoadCustomBarsIntoMemory(Folders(programFolder_), tables->Custom_Rebar_GridTableChart,
                                 controller_.Document().Data().Units(), ApplicationRebars());
        // Must follow the load: run earlier, it would build the layout's size names from the bars
        // previously in memory.
        RefreshLayoutBarSizes();
    }
}

void DataToolDialogs::ToolsMenuSaveCustomBarSizeDataFile1Click()
{
    if (InputTables* tables = controller_.Document().Tables())
        SaveCustomBarSizesFile(Folders(programFolder_), tables->Custom_Rebar_GridTableChart,
                               controller_.Document().Data().Units());
}

void DataToolDialogs::Show(QWidget& dialog)
{
    // show does nothing for a dialog that is already visible, so raise and activateWindow are what
    // bring it forward when a command is repeated.
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void DataToolDialogs::MarkChanged() { controller_.SetDataChanged(true); }
