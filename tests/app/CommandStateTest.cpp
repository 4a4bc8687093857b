/*
 * Checks which menu items and toolbar buttons are enabled for a given state of the program, and
 * that the tables of those items and buttons agree with each other. A table of cases drives the
 * first part: each case alters a default AppState, ComputeEnabledStates turns it into a map from
 * names to flags, and the names listed in the case are looked up there. The remaining tests hold
 * the map's names against the menu and toolbar tables and pin the counts, order and shortcuts in
 * them.
 */
#include "app/CommandState.h"
#include "app/CommandTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// One state with the commands it must turn on and off. A command in neither list is not checked,
// so a case lists only those its state is about.
struct StateCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    // Receives a default AppState and changes only what the case needs; a case about results
    // replaces it with WithResults() first.
    std::function<void(AppState&)> setUp;
    std::vector<const char*> enabled;
    std::vector<const char*> disabled;
};

// The state after a run with output: a plot file, two result cases and four plots that have lines.
// Cases start from it and take one thing away, so that a disabled button can be traced to that one
// change.
AppState WithResults()
{
    AppState s;
    s.showOutput = true;
    s.plotFileExists = true;
    s.numResultCases = 2;
    // Plots are known by these names, not by their buttons' names. Those left out have no lines,
    // which is why the moment plot's button is off in the case "Results".
    s.plotsWithLines = {"pltPY", "pltDef", "plt_Load_Deflection", "pltLM"};
    return s;
}

const std::vector<StateCase> cases = {
    {"NewLateralData", [](AppState&) {},
     {"FileNew", "CompRun", "DataSoilLayer", "DataBoundCond", "SpeedButtonSoilLayer", "SpeedButtonBCLoads",
      "PileBatterSpeedButton", "SpeedButtonViewSide", "SpeedButtonPileProps", "ToolsMenuSimpleCalculator1"},
     {"DataAxLoads", "AxialLoadsSpeedButton", "UnfactoredLoadsforLRFD1", "SpeedButtonViewOutput",
      "ViewAllResultsSpeedButton", "PlotPYCurvesSpeedButton", "PresentationGraphSpeedButton", "CompOutput",
      "Comp_View_Input_File", "Distributed_Load_Chart_SpeedButton", "GraphicsMenuDistributedLateralLoadsvsDepth",
      "SaveLRFDCombos1", "UsersManual1", "TechnicalManual"}},
    {"OneManualInstalled", [](AppState& s) { s.technicalManualExists = true; }, {"TechnicalManual"}, {"UsersManual1"}},
    {"BothManualsInstalled", [](AppState& s) { s.usersManualExists = s.technicalManualExists = true; },
     {"UsersManual1", "TechnicalManual"}, {}},
    {"LRFD", [](AppState& s) { s.useLRFD = true; s.computeUsingOneSoilMovement = true; },
     {"UnfactoredLoadsforLRFD1", "LoadandResistanceCases1", "ViewLRFDSummary1", "LoadTypeSpeedButton",
      "LoadFactorsSpeedButton", "LRFDSummarySpeedButton", "Distributed_Load_Chart_SpeedButton",
      "GraphicsMenuDistributedLateralLoadsvsDepth"},
     {"DataBoundCond", "DataSoilMoveLayers", "SpeedButtonBCLoads", "Distributed_Lateral_Loads_SpeedButton"}},
    {"LRFDWithCombinations", [](AppState& s) { s.useLRFD = true; s.loadCombosRows = 2; }, {"SaveLRFDCombos1"}, {}},
    {"SectionEIOnly",
     [](AppState& s) {
         // This analysis type turns off the soil and loading commands. Their options are switched
         // on below on purpose: without them the commands would be off anyway and the case would
         // prove nothing.
         s.analysisType = 2;
         s.usePYMod = s.useTipShearResistance = s.computeUsingOneDistributedLoad = true;
     },
     {"DataAxLoads", "AxialLoadsSpeedButton", "SpeedButtonPileProps", "pyMultSpeedButton"},
     {"DataSoilLayer", "DataPYMod", "DataTipRes", "DataDistributedLoading", "SpeedButtonSoilLayer",
      "SpeedButtonViewSide", "SpeedButtonViewSoilProperties", "Shift_Pile_Elevation_SpeedButton",
      "p_and_y_ModifiersSpeedButton", "Distributed_Lateral_Loads_SpeedButton", "pandyModifiersvsDepth1",
      "GraphicsMenuDistributedLateralLoadsvsDepth"}},
    {"UnknownAnalysisType", [](AppState& s) { s.analysisType = 1; }, {}, {"SpeedButtonPileProps", "SpeedButtonSoilLayer"}},
    {"DistributedLoads", [](AppState& s) { s.computeUsingMultipleDistributedLoads = true; },
     {"DataDistributedLoading", "Distributed_Lateral_Loads_SpeedButton", "Distributed_Load_Chart_SpeedButton",
      "GraphicsMenuDistributedLateralLoadsvsDepth"},
     {}},
    {"LRFDDistributedLoadsOnEIOnly", [](AppState& s) { s.analysisType = 2; s.usingLRFDDistributedLoads = true; },
     {"Distributed_Load_Chart_SpeedButton", "GraphicsMenuDistributedLateralLoadsvsDepth"}, {"DataDistributedLoading"}},
    {"OptionFlags",
     [](AppState& s) {
         // Each option brings its own commands, often a menu item and a button together. No
         // command is expected off, because all the options tested here are on.
         s.usePYMod = s.useTipShearResistance = s.printPYCurvesForVerification = true;
         s.computeFoundationStiffness = s.computePushoverAnalysis = s.computePileBucklingAnalysis = true;
         s.inputLoadTestData = true;
     },
     {"DataPYMod", "pyMultSpeedButton", "p_and_y_ModifiersSpeedButton", "pandyModifiersvsDepth1", "DataTipRes",
      "SpeedButtonTipShear", "OptionskPYOp", "SpeedButtonPYDepths", "KmatrixDataSpeedButton",
      "ControlsforComputationofPileheadStiffnessMatrix1", "PushoverDataSpeedButton",
      "ControlsforComputationofPushoverAnalysis1", "PileBucklingDataSpeedButton",
      "ControlsforComputationofPileBucklingAnalysis1", "LoadTestDataSpeedButton", "DatafromLateralLoadTest1"},
     {}},
    {"PlotFileWithoutShowOutput",
     [](AppState& s) {
         // The full results with only the display of output switched off: the button for viewing
         // the output stays on, while the plot buttons and the export go off.
         s = WithResults();
         s.showOutput = false;
     },
     {"SpeedButtonViewOutput"},
     {"ViewAllResultsSpeedButton", "PlotPYCurvesSpeedButton", "PlotDeflectionSpeedButton",
      "PlotLoadvsDeflectionSpeedButton", "PresentationGraphSpeedButton", "ExportGraphstoExcel1"}},
    {"Results", [](AppState& s) { s = WithResults(); },
     {"SpeedButtonViewOutput", "ViewAllResultsSpeedButton", "PlotPYCurvesSpeedButton", "PlotDeflectionSpeedButton",
      "PlotLoadvsDeflectionSpeedButton", "TopMoment_vs_Shear_SpeedButton", "PresentationGraphSpeedButton",
      "ExportGraphstoExcel1"},
     {"PlotMomentSpeedButton", "KvsDeltasGraphSpeedButton", "InteractionDiagramSpeedButton"}},
    {"ResultsWithoutPlotFile", [](AppState& s) { s = WithResults(); s.plotFileExists = false; }, {},
     {"ViewAllResultsSpeedButton", "PlotPYCurvesSpeedButton", "SpeedButtonViewOutput"}},
    {"ReportOfARunThatEndedWithAnError", [](AppState& s) { s.reportFileExists = true; },
     {"SpeedButtonViewOutput", "CompOutput"}, {"ViewAllResultsSpeedButton"}},
    {"EmptyRangeOnLoadDeflection",
     [](AppState& s) {
         // The plot still has lines, but its range is empty, and that alone turns its button off.
         // The button for top moment against shear, which draws on another plot, stays on.
         s = WithResults();
         s.plotsWithEmptyRange = {"plt_Load_Deflection"};
     },
     {"TopMoment_vs_Shear_SpeedButton"}, {"PlotLoadvsDeflectionSpeedButton"}},
    {"NoResultCases", [](AppState& s) { s = WithResults(); s.numResultCases = 0; }, {"PlotPYCurvesSpeedButton"},
     {"PlotLoadvsDeflectionSpeedButton", "TopMoment_vs_Shear_SpeedButton"}},
    {"InteractionNeedsSectionCheck",
     [](AppState& s) {
         // Lines for the interaction plot are not enough while no section has its diagram flag
         // set. As it is the only plot with lines, the presentation graph goes off with it.
         s = WithResults();
         s.plotsWithLines = {"pltInter_All"};
     },
     {}, {"InteractionDiagramSpeedButton", "PresentationGraphSpeedButton"}},
    {"InteractionWithSectionCheck",
     [](AppState& s) {
         s = WithResults();
         s.plotsWithLines = {"pltInter_All"};
         // The one difference from the case before: a single section's flag turns on both the
         // diagram and the presentation graph.
         s.interactionDiagramSection1 = true;
     },
     {"InteractionDiagramSpeedButton", "PresentationGraphSpeedButton"}, {}},
    {"StiffnessResults", [](AppState& s) { s = WithResults(); s.plotsWithLines.clear(); s.stiffVsDisplacementAvailable = true; },
     {"KvsDeltasGraphSpeedButton", "PresentationGraphSpeedButton"}, {"KvsForcesGraphSpeedButton"}},
    {"UserInputCurvesBeforeRun", [](AppState& s) { s.soilLayerHasUserCurves = true; },
     {"Plot_Input_py_Curves_SpeedButton", "UserInputpyCurves1"}, {"PresentationGraphSpeedButton"}},
    {"SoilMovementOneProfile",
     [](AppState& s) {
         // Entering soil movement needs only the option, but plotting it against the deflection
         // needs at least two rows: with one row here the plot is off, with two in the next case
         // it is on.
         s = WithResults();
         s.computeUsingOneSoilMovement = true;
         s.soilMovementRows = 1;
     },
     {"SpeedButtonSoilMvt", "DataSoilMoveLayers"}, {"Soil_Movement_and_Pile_Deflection_SpeedButton"}},
    {"SoilMovementTwoRows",
     [](AppState& s) {
         s = WithResults();
         s.computeUsingOneSoilMovement = true;
         s.soilMovementRows = 2;
     },
     {"Soil_Movement_and_Pile_Deflection_SpeedButton"}, {}},
    {"TextFiles", [](AppState& s) { s.inputFileExists = s.reportFileExists = s.runNotesFileExists = true; },
     {"Comp_View_Input_File", "CompOutput", "ViewRunMessageFile", "ViewRunMessageFileSpeedButton"}, {}},
};

// Holds nothing of its own; it only carries the StateCase to the test below.
class CommandStateTable : public ::testing::TestWithParam<StateCase> {};

TEST_P(CommandStateTable, EnabledCommandsFollowTheState)
{
    // A fresh state for each case, so nothing carries over from one to the next.
    AppState state;
    GetParam().setUp(state);
    const auto on = ComputeEnabledStates(state);
    for (const char* n : GetParam().enabled) {
        // A name missing from the map is reported as such and ends the case, before at() could
        // throw for it. A wrong flag is only noted, so one run shows all the wrong flags of a
        // case.
        ASSERT_TRUE(on.count(n)) << n;
        EXPECT_TRUE(on.at(n)) << n;
    }
    for (const char* n : GetParam().disabled) {
        ASSERT_TRUE(on.count(n)) << n;
        EXPECT_FALSE(on.at(n)) << n;
    }
}

// Without this function the cases would be numbered; with it a failure shows the name of the
// state.
INSTANTIATE_TEST_SUITE_P(States, CommandStateTable, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Catches a state computed under a name that no menu item or button has, which would otherwise
// never reach the screen.
TEST(CommandState, EveryStateNamesAnItemOrAButton)
{
    AppState state = WithResults();
    for (const auto& [name, enabled] : ComputeEnabledStates(state))
        EXPECT_TRUE(FindMenuItem(name) || FindToolButton(name)) << name;
}

TEST(CommandTable, ToolbarHasItsRowsAndEveryButtonRunsAKnownCommand)
{
    // A button in any row but the first counts towards the second, so a wrong row number shows up
    // in the totals below.
    int row1 = 0, row2 = 0, large = 0;
    std::set<std::string_view> names;
    for (const auto& b : ToolButtons()) {
        (b.row == 1 ? row1 : row2)++;
        large += b.large;
        // insert() reports false for a name already in the set, so a duplicate fails here.
        EXPECT_TRUE(names.insert(b.name).second) << b.name;
        // A button runs either a menu item's command or a command of its own, which then bears the
        // button's name.
        EXPECT_TRUE(FindMenuItem(b.command) || b.command == b.name) << b.name;
    }
    EXPECT_EQ(row1, 30);
    EXPECT_EQ(row2, 24);
    EXPECT_EQ(large, 8);
    // The set still holds the buttons' names, so an item must differ from every button as well as
    // from the other items. States are kept by name alone, and a shared name would mix two of them
    // up.
    for (const auto& i : MenuItems())
        EXPECT_TRUE(names.insert(i.name).second) << i.name;
}

TEST(CommandTable, FileShortcutsAndDataMenuOrder)
{
    EXPECT_EQ(FindMenuItem("FileNew")->shortcut, "Ctrl+N");
    EXPECT_EQ(FindMenuItem("FileOpen")->shortcut, "Ctrl+O");
    EXPECT_EQ(FindMenuItem("FileSave")->shortcut, "Ctrl+S");
    // Collects the Data menu in the order of the table, so the positions checked below follow from
    // the order of its entries.
    std::vector<std::string_view> data;
    for (const auto& i : MenuItems())
        if (i.menu == MainMenu::Data)
            data.push_back(i.name);
    // Stops the test on a wrong count, so that the positions read below exist.
    ASSERT_EQ(data.size(), 20u);
    EXPECT_EQ(data.front(), "DataTitle");
    EXPECT_EQ(data[4], "DataSoilLayer");
    EXPECT_EQ(data.back(), "DatafromLateralLoadTest1");
    EXPECT_EQ(FindMenuItem("OptionskPYOp")->helpTopic, 512);
}

} // namespace
