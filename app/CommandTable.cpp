/*
 * Holds the main window's menus, menu items and toolbar buttons as three constant tables and hands
 * them out as spans or by name. An item names its menu through the MainMenu value, and a button
 * names the command it runs, which for all buttons but one is the name of a menu item. The same
 * names are the keys of CommandRoutes and of the map from ComputeEnabledStates, so a renamed row
 * has to be renamed there as well. The tables are constant expressions, ready before any other
 * code runs and unchanged afterwards.
 */
#include "app/CommandTable.h"

#include <algorithm>
#include <array>

namespace {

using M = MainMenu;

// The array's length and element type follow from the rows, so no count has to be kept in step
// when a menu is added. An ampersand marks the letter that opens the menu with Alt: "Tool&s" gives
// S. The letters F, D, C, G, S, W and H are all different, which a new menu has to keep, or two
// menus would answer to the same key. The items below are listed in the same order of menus.
constexpr std::array menus{
    MenuInfo{M::File, "FileMenu", "&File", 0},
    MenuInfo{M::Data, "DataMenu", "&Data", 1},
    MenuInfo{M::Computation, "ComputationMenu", "&Computation", 3001},
    MenuInfo{M::Graphics, "GraphicsMenu", "&Graphics", 2501},
    MenuInfo{M::Tools, "ToolMenu", "Tool&s", 0},
    MenuInfo{M::Window, "ArrangeMenu", "&Window", 0},
    MenuInfo{M::Help, "HelpMenu", "&Help", 0},
};

// Carried by the four rows CompPtKyy, CompPtK12, CompMtK21 and CompMtK22, where ungrouped rows
// have an empty text. One constant for the four keeps the text equal, so that grouping rows by it
// cannot split them. Within the group the marked characters 2, 3, M and H differ.
constexpr std::string_view kForceMoment = "K's vs. Force and Moment";
// Shared by the four rows that set a stiffness against a pile-head deflection or rotation. K is
// the marked letter, and no ungrouped item of the Graphics menu marks K, so the key is unambiguous
// there. Inside the group 2, 3, D and R are marked; the 2 and 3 occur in the kForceMoment group
// too, so joining the two groups would make those keys ambiguous.
constexpr std::string_view kDeflectionRotation = "&K's vs. Deflection and Rotation";
// Groups the rows UsersManual1 and TechnicalManual of the Help menu. Their states are computed one
// by one from the presence of each manual, so one can be on while the other is off. K is not
// marked by another Help item, and U and T tell the two rows apart.
constexpr std::string_view kManuals = "&Kalno Manuals";

// The recent-file items stand between "Save LRFD Combos..." and "Exit"; the window inserts them there.
constexpr std::array items{
    MenuItemInfo{"FileNew", "&New", "Ctrl+N", 0, M::File, "", false},
    MenuItemInfo{"FileOpen", "&Open...", "Ctrl+O", 0, M::File, "", false},
    MenuItemInfo{"FileSave", "&Save", "Ctrl+S", 0, M::File, "", false},
    MenuItemInfo{"FileSaveAs", "Save &As...", "", 0, M::File, "", false},
    MenuItemInfo{"SaveLRFDCombos1", "Save &LRFD Combos...", "", 0, M::File, "", true},
    MenuItemInfo{"FileExit", "E&xit", "", 0, M::File, "", true},

    MenuItemInfo{"DataTitle", "&Project Information", "", 2, M::Data, "", false},
    MenuItemInfo{"DataAnalysisandOutputOptions1", "Program &Options and Settings", "", 0, M::Data, "", false},
    MenuItemInfo{"DataXsectionDialog1", "&Structural Dimensions and Pile Material Properties", "", 0, M::Data, "", true},
    MenuItemInfo{"DataPileBatter", "Pile &Batter and Ground Slope Angles", "", 0, M::Data, "", false},
    MenuItemInfo{"DataSoilLayer", "Soil &Layering and Soil Property Data", "", 8, M::Data, "", true},
    MenuItemInfo{"DataPYMod", "&Modification Factors for p-y Curves", "", 17, M::Data, "", false},
    MenuItemInfo{"DataTipRes", "Shear-Resistance Curve at Pile &Tip", "", 18, M::Data, "", false},
    MenuItemInfo{"ShiftPileElevation1", "Shift Pile &Elevation in Soil Profile", "", 0, M::Data, "", false},
    MenuItemInfo{"DataBoundCond", "Pile &Head Loading and Options", "", 7, M::Data, "", true},
    MenuItemInfo{"DataDistributedLoading", "&Distributed Lateral Loading", "", 5, M::Data, "", false},
    MenuItemInfo{"DataSoilMoveLayers", "Lateral Soil Mo&vements", "", 40, M::Data, "", false},
    MenuItemInfo{"UnfactoredLoadsforLRFD1", "&Unfactored Loads for LRFD Analysis", "", 0, M::Data, "", true},
    MenuItemInfo{"LoadandResistanceCases1", "Load and &Resistance Cases", "", 0, M::Data, "", false},
    MenuItemInfo{"ViewLRFDSummary1", "Vie&w LRFD Summary", "", 0, M::Data, "", false},
    MenuItemInfo{"DataAxLoads", "&Axial Thrust Loads for Interaction Diagram", "", 25, M::Data, "", true},
    MenuItemInfo{"OptionskPYOp", "Output Depths of p-&y Curves", "", 512, M::Data, "", false},
    MenuItemInfo{"ControlsforComputationofPileheadStiffnessMatrix1",
                 "Controls for Computation of Pile-head Stiffness Matri&x", "", 0, M::Data, "", true},
    MenuItemInfo{"ControlsforComputationofPushoverAnalysis1", "&Controls for Computation of Pushover Analysis", "", 0,
                 M::Data, "", false},
    MenuItemInfo{"ControlsforComputationofPileBucklingAnalysis1",
                 "Controls for Computation of Pile Buc&kling Analysis", "", 0, M::Data, "", false},
    MenuItemInfo{"DatafromLateralLoadTest1", "Data &from Lateral Load Test", "", 0, M::Data, "", true},

    MenuItemInfo{"CompRun", "&Run Analysis", "", 3002, M::Computation, "", false},
    MenuItemInfo{"Comp_View_Input_File", "View I&nput Text File", "", 3003, M::Computation, "", true},
    MenuItemInfo{"ViewRunMessageFile", "View &Processor-Run Notes", "", 3004, M::Computation, "", false},
    MenuItemInfo{"CompOutput", "View &Output Text File", "", 3005, M::Computation, "", false},
    MenuItemInfo{"TextViewer1", "&Text Viewer", "", 0, M::Computation, "", true},

    MenuItemInfo{"CompLayers", "Pile-Soil &Geometry", "", 0, M::Graphics, "", false},
    MenuItemInfo{"SummaryChartsofSoilProperties1", "Summary Charts &of Soil Properties", "", 0, M::Graphics, "", false},
    MenuItemInfo{"GraphicsMenuDistributedLateralLoadsvsDepth", "Distributed Lateral Loads vs. Depth", "", 0,
                 M::Graphics, "", false},
    MenuItemInfo{"pandyModifiersvsDepth1", "p a&nd y Modifiers vs. Depth", "", 0, M::Graphics, "", false},
    MenuItemInfo{"GraphicsPYCurves", "p-&y Curves", "", 0, M::Graphics, "", true},
    MenuItemInfo{"UserInputpyCurves1", "&User-Input p-y Curves", "", 0, M::Graphics, "", false},
    MenuItemInfo{"GraphicsDeflection", "Lateral &Deflection vs. Depth", "", 0, M::Graphics, "", true},
    MenuItemInfo{"GraphicsMoment", "Bending &Moment vs. Depth", "", 0, M::Graphics, "", false},
    MenuItemInfo{"GraphicsShearForce", "&Shear Force vs. Depth", "", 0, M::Graphics, "", false},
    MenuItemInfo{"CompSoil", "Mobilized Soil &Reaction vs. Depth", "", 0, M::Graphics, "", false},
    MenuItemInfo{"GraphicsDeflectionMomentShear", "Deflection, Moment, and Shear Force vs. Depth", "", 0, M::Graphics,
                 "", false},
    MenuItemInfo{"GraphicsDeflectionCurvatureMoment", "Deflection, Curvature, and Moment vs. Depth", "", 0,
                 M::Graphics, "", false},
    MenuItemInfo{"MobilizedEIvsDepth1", "Mobili&zed Pile EI vs. Depth", "", 0, M::Graphics, "", false},
    MenuItemInfo{"CompLD", "Load vs &Top Deflection", "", 0, M::Graphics, "", true},
    MenuItemInfo{"CompLM", "Load vs Ma&ximum Moment", "", 0, M::Graphics, "", false},
    MenuItemInfo{"CompMD", "Maximum Moment vs Top Deflection", "", 0, M::Graphics, "", false},
    MenuItemInfo{"CompYL", "Top Deflection vs. Pile &Length", "", 0, M::Graphics, "", false},
    MenuItemInfo{"CompMomEi", "&EI vs Moment", "", 0, M::Graphics, "", true},
    MenuItemInfo{"CompMomCurv", "Moment vs &Curvature", "", 0, M::Graphics, "", false},
    MenuItemInfo{"GraphicsInteractionDiagram", "&Interaction Diagram", "", 0, M::Graphics, "", false},
    MenuItemInfo{"FactoredInteractionDiagram1", "&Factored Interaction Diagram", "", 0, M::Graphics, "", false},
    MenuItemInfo{"AllKsvsDeflectandRot1", "&All K's vs. Deflection and Rotation", "", 0, M::Graphics, "", true},
    MenuItemInfo{"AllKsvsShearandMoment1", "All K's vs. Shear and Moment", "", 0, M::Graphics, "", false},
    MenuItemInfo{"CompPtKyy", "K&22 vs. Pile Head Shear Force", "", 0, M::Graphics, kForceMoment, false},
    MenuItemInfo{"CompPtK12", "K2&3 vs. Pile Head Shear Force", "", 0, M::Graphics, kForceMoment, false},
    MenuItemInfo{"CompMtK21", "K32 vs. Pile Head &Moment", "", 0, M::Graphics, kForceMoment, false},
    MenuItemInfo{"CompMtK22", "K33 vs. Pile &Head Moment", "", 0, M::Graphics, kForceMoment, false},
    MenuItemInfo{"K22vsPileHeadDeflection1", "K&22 vs. Pile Head Deflection", "", 0, M::Graphics, kDeflectionRotation,
                 false},
    MenuItemInfo{"K23vsPileHeadRotation1", "K2&3 vs. Pile Head Rotation", "", 0, M::Graphics, kDeflectionRotation,
                 false},
    MenuItemInfo{"K32vsPileHeadDeflection1", "K32 vs. Pile Head &Deflection", "", 0, M::Graphics, kDeflectionRotation,
                 false},
    MenuItemInfo{"K33vsPileHeadRotation1", "K33 vs. Pile Head &Rotation", "", 0, M::Graphics, kDeflectionRotation,
                 false},
    MenuItemInfo{"GraphicsPushoverShear", "Pus&hover Shear vs. Top Deflection", "", 0, M::Graphics, "", true},
    MenuItemInfo{"PushoverMomentGraphs1", "Pushover Moment &vs. Top Deflection", "", 0, M::Graphics, "", false},
    MenuItemInfo{"BucklingThrustvsTopDeflection1", "&Buckling Thrust vs. Top Deflection", "", 0, M::Graphics, "",
                 false},
    MenuItemInfo{"SoilMovementvsDepth1", "Soil Movement and Pile Deflection vs. Depth", "", 0, M::Graphics, "", true},
    MenuItemInfo{"DepthChart1", "&Presentation Charts", "", 0, M::Graphics, "", true},
    MenuItemInfo{"ExportGraphstoExcel1", "Export Graphs to Excel", "", 0, M::Graphics, "", true},

    MenuItemInfo{"ToolsMenuSimpleCalculator1", "Simple &Calculator", "", 0, M::Tools, "", false},
    MenuItemInfo{"ToolsMenuBatteredPileLoadCalculator1", "&Battered Pile Load Calculator", "", 0, M::Tools, "", false},
    MenuItemInfo{"ToolsMenuEditCustomRebarSizes1", "&Edit Custom Reinforcing Steel Bar Sizes", "", 0, M::Tools, "",
                 true},
    MenuItemInfo{"ToolsMenuLoadCustomBarsSizesintoMemory1", "&Load Custom Bars Sizes into Memory", "", 0, M::Tools, "",
                 false},
    MenuItemInfo{"ToolsMenuSaveCustomBarSizeDataFile1", "&Save Data File of Custom Bar Sizes", "", 0, M::Tools, "",
                 false},
    MenuItemInfo{"ToolsMenuBatchRunControls1", "&Multi-File Analysis (Batch Run) Controls", "", 0, M::Tools, "", true},

    MenuItemInfo{"WindowCascade", "&Cascade", "", 0, M::Window, "", false},

    MenuItemInfo{"UsersManual1", "&User's Manual", "", 0, M::Help, kManuals, false},
    MenuItemInfo{"TechnicalManual", "&Technical Manual", "", 0, M::Help, kManuals, false},
    MenuItemInfo{"ListofInputErrorMessages1", "List of &Input Error Messages", "", 0, M::Help, "", true},
    MenuItemInfo{"ListofRuntimeErrorMessages1", "List of &Runtime Error Messages", "", 0, M::Help, "", false},
    MenuItemInfo{"ListofWarningMessages1", "List of &Warning Messages", "", 0, M::Help, "", false},
    MenuItemInfo{"AboutVersionNumbers", "About the &Version Numbers", "", 0, M::Help, "", false},
    MenuItemInfo{"DownloadUpdate1", "&Check for Updates to Kalno  ", "", 0, M::Help, "", true},
    MenuItemInfo{"HelpAbout", "&About Kalno", "", 0, M::Help, "", true},
};

// Each row holds two names with different roles: the first finds the button's state, the later one
// the command's handler. For PlotMultSpeedButton the state is read under that name and the handler
// under CompMomCurv. ViewAllResultsSpeedButton has no menu item and names itself as its command,
// so FindMenuItem returns null for it. A button name that ComputeEnabledStates does not set counts
// as on once its command is routed, so a misspelt name shows up as a button that ignores the
// program's state.
constexpr std::array buttons{
    ToolButtonInfo{"FileNewSpeedButton", "Create new input data ", false, 1, "FileNew", true},
    ToolButtonInfo{"FileOpenSpeedButton", "Open input file", false, 1, "FileOpen", true},
    ToolButtonInfo{"ProjectInfoSpeedButton", "Project Information", true, 1, "DataTitle", true},
    ToolButtonInfo{"OptionsSpeedButton", "Program Options", true, 1, "DataAnalysisandOutputOptions1", true},
    ToolButtonInfo{"SpeedButtonPileProps", "Pile Properties", true, 1, "DataXsectionDialog1", true},
    ToolButtonInfo{"SpeedButtonSoilLayer", "Soil Properties", true, 1, "DataSoilLayer", true},
    ToolButtonInfo{"SpeedButtonBCLoads", "Pile-head Loading", true, 1, "DataBoundCond", true},
    ToolButtonInfo{"Distributed_Lateral_Loads_SpeedButton", "Edit distributed lateral loading", false, 1,
                   "DataDistributedLoading", true},
    ToolButtonInfo{"SpeedButtonSoilMvt", "Edit soil movement profile vs. depth", false, 1, "DataSoilMoveLayers", true},
    ToolButtonInfo{"AxialLoadsSpeedButton", "Edit axial thrust loads for interaction diagrams", false, 1,
                   "DataAxLoads", true},
    ToolButtonInfo{"LoadTypeSpeedButton", "Edit unfactored loads for LRFD analysis", false, 1,
                   "UnfactoredLoadsforLRFD1", true},
    ToolButtonInfo{"LoadFactorsSpeedButton", "Edit Load and Resistance Factor combinations", false, 1,
                   "LoadandResistanceCases1", true},
    ToolButtonInfo{"LRFDSummarySpeedButton", "Display summary of LRFD loadings", false, 1, "ViewLRFDSummary1", true},
    ToolButtonInfo{"LoadTestDataSpeedButton", "Enter Load Test Data", false, 1, "DatafromLateralLoadTest1", true},
    ToolButtonInfo{"SpeedButtonViewSide", "View pile and soil profile", false, 1, "CompLayers", true},
    ToolButtonInfo{"Distributed_Load_Chart_SpeedButton", "View Distributed Loads vs. Depth", false, 1,
                   "GraphicsMenuDistributedLateralLoadsvsDepth", true},
    ToolButtonInfo{"RunAnalysisSpeedButton", "Run Analysis", true, 1, "CompRun", true},
    ToolButtonInfo{"SpeedButtonViewOutput", "View Report", true, 1, "CompOutput", true},
    ToolButtonInfo{"ViewAllResultsSpeedButton", "View Results", true, 1, "ViewAllResultsSpeedButton", true},
    ToolButtonInfo{"PlotPYCurvesSpeedButton", "View p-y curves", false, 1, "GraphicsPYCurves", true},
    ToolButtonInfo{"PlotDeflectionSpeedButton", "View lateral pile deflection vs. depth", false, 1,
                   "GraphicsDeflection", true},
    ToolButtonInfo{"PlotMomentSpeedButton", "View bending moment in pile vs. depth", false, 1, "GraphicsMoment", true},
    ToolButtonInfo{"PlotShearForceSpeedButton", "View shear force in pile vs. depth", false, 1, "GraphicsShearForce",
                   true},
    ToolButtonInfo{"PlotSoilReactionSpeedButton", "View mobilized soil reaction along pile vs. depth", false, 1,
                   "CompSoil", true},
    ToolButtonInfo{"y_M_V_Combo_Plot_SpeedButton", "View y, M, and V versus depth along pile", false, 1,
                   "GraphicsDeflectionMomentShear", true},
    ToolButtonInfo{"Plt_EI_vs_Depth_SpeedButton", "View mobilized EI vs. depth", false, 1, "MobilizedEIvsDepth1", true},
    ToolButtonInfo{"KvsDeltasGraphSpeedButton", "View all K's vs. pile-head displacements and rotations", false, 1,
                   "AllKsvsDeflectandRot1", true},
    ToolButtonInfo{"KvsForcesGraphSpeedButton", "View all K's vs. pile-head forces and moments", false, 1,
                   "AllKsvsShearandMoment1", true},
    ToolButtonInfo{"PlotLoadvsDeflectionSpeedButton", "View pile-head shear vs. displacement", false, 1, "CompLD", true},
    ToolButtonInfo{"TopMoment_vs_Shear_SpeedButton", "View maximum moment in pile vs. shear", false, 1, "CompLM", true},

    ToolButtonInfo{"SaveFileSpeedButton", "Save input file", false, 2, "FileSave", true},
    ToolButtonInfo{"FileSaveAsSpeedButton", "Save input file as ...", false, 2, "FileSaveAs", true},
    ToolButtonInfo{"PileBatterSpeedButton", "Edit pile batter and ground slope angles", false, 2, "DataPileBatter",
                   true},
    ToolButtonInfo{"Shift_Pile_Elevation_SpeedButton", "Shift pile elevation in soil profile", false, 2,
                   "ShiftPileElevation1", true},
    ToolButtonInfo{"pyMultSpeedButton", "Edit p-y multipliers", false, 2, "DataPYMod", true},
    ToolButtonInfo{"SpeedButtonTipShear", "Edit tip shear resistance data", false, 2, "DataTipRes", true},
    ToolButtonInfo{"SpeedButtonPYDepths", "Edit output depths for computed p-y curves", false, 2, "OptionskPYOp", true},
    ToolButtonInfo{"KmatrixDataSpeedButton", "Edit pile-head stiffness matrix controls", false, 2,
                   "ControlsforComputationofPileheadStiffnessMatrix1", true},
    ToolButtonInfo{"PushoverDataSpeedButton", "Edit push-over analysis controls", false, 2,
                   "ControlsforComputationofPushoverAnalysis1", true},
    ToolButtonInfo{"PileBucklingDataSpeedButton", "Edit pile buckling analysis controls", false, 2,
                   "ControlsforComputationofPileBucklingAnalysis1", true},
    ToolButtonInfo{"SpeedButtonViewSoilProperties", "View summary charts of soil properties", false, 2,
                   "SummaryChartsofSoilProperties1", true},
    ToolButtonInfo{"p_and_y_ModifiersSpeedButton", "View p and y Modifiers vs. Depth", false, 2,
                   "pandyModifiersvsDepth1", true},
    ToolButtonInfo{"Plot_Input_py_Curves_SpeedButton", "View user-input p-y Curves", false, 2, "UserInputpyCurves1",
                   true},
    ToolButtonInfo{"Plot_Ytop_vs_L_SpeedButton", "View pile-head deflection vs. pile length", false, 2, "CompYL", true},
    ToolButtonInfo{"PlotMultSpeedButton", "View moment vs. curvature", false, 2, "CompMomCurv", true},
    ToolButtonInfo{"PlotEIvsMSpeedButton", "View EI vs. moment", false, 2, "CompMomEi", true},
    ToolButtonInfo{"InteractionDiagramSpeedButton", "View interaction diagram", false, 2, "GraphicsInteractionDiagram",
                   true},
    ToolButtonInfo{"y_Curv_M_SpeedButton", "View y, curvature, and  M versus depth along pile", false, 2,
                   "GraphicsDeflectionCurvatureMoment", true},
    ToolButtonInfo{"PushoverGraphSpeedButton", "View pile-head shear vs. pushover deflection", false, 2,
                   "GraphicsPushoverShear", true},
    ToolButtonInfo{"PushoverMomentGraphSpeedButton", "View maximum moment vs. pushover deflection", false, 2,
                   "PushoverMomentGraphs1", true},
    ToolButtonInfo{"PileBucklingGraphSpeedButton", "View graph of pile buckling analysis", false, 2,
                   "BucklingThrustvsTopDeflection1", true},
    ToolButtonInfo{"Soil_Movement_and_Pile_Deflection_SpeedButton", "View soil movement and pile deflection vs. depth",
                   false, 2, "SoilMovementvsDepth1", true},
    ToolButtonInfo{"PresentationGraphSpeedButton", "Open presentation graphing utility", false, 2, "DepthChart1", true},
    ToolButtonInfo{"ViewRunMessageFileSpeedButton", "Msg", false, 2, "ViewRunMessageFile", false},
};

} // namespace

// The span refers to the table itself, without a copy: a start address and the count of 7. The
// table has static storage, so the span and references taken from it stay valid until the program
// ends, and callers can keep them. Rows come in table order, File first and Help last.
std::span<const MenuInfo> MainMenus() { return menus; }
// The items of all menus come in one run, those of a menu side by side and in the order of
// MainMenus(), so a caller can walk them once and select by the MainMenu value. A group within a
// menu has no row of its own: it appears only as the text that its items share, as with kManuals.
std::span<const MenuItemInfo> MenuItems() { return items; }
// Buttons come in table order, from FileNewSpeedButton to ViewRunMessageFileSpeedButton, the rows
// numbered 1 ahead of those numbered 2. The elements are const, so a button's current state is not
// kept here; ComputeEnabledStates computes it under the button's name.
std::span<const ToolButtonInfo> ToolButtons() { return buttons; }

// Finds an item by its object name, not by its caption. "CompLD" gives the row with "Load vs &Top
// Deflection"; "compld", an empty name or a button's name such as "FileNewSpeedButton" gives null,
// so the result needs a test before use. The pointer leads into the constant table: it stays valid
// until the program ends and must not be deleted.
const MenuItemInfo* FindMenuItem(std::string_view name)
{
    // The search goes from the first row and stops at the first match, so names have to be unique:
    // a second row with the same name would still be listed by MenuItems() but never be found
    // here. The comparison is by characters, as name is a string_view, and capital letters count.
    auto it = std::find_if(items.begin(), items.end(), [&](const MenuItemInfo& i) { return i.name == name; });
    // end() is not an element and must not be dereferenced, so a miss is turned into null first;
    // &*it makes a plain pointer of the iterator, whose type depends on the library.
    return it == items.end() ? nullptr : &*it;
}

// Takes the button's own name, not the command it runs: "FileSaveAsSpeedButton" is found,
// "FileSaveAs" gives null. The one name that is both button and command is
// ViewAllResultsSpeedButton. To get from a button to its menu item, look the button up here and
// pass its command to FindMenuItem, which gives null for that one.
const ToolButtonInfo* FindToolButton(std::string_view name)
{
    // Compares just the button's name, so two buttons may run the same command, while of two rows
    // with one name the second would stay hidden.
    auto it = std::find_if(buttons.begin(), buttons.end(), [&](const ToolButtonInfo& b) { return b.name == name; });
    // Null means that the table has no such button; it says nothing of whether a button is
    // enabled.
    return it == buttons.end() ? nullptr : &*it;
}
