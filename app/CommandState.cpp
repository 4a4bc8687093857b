/*
 * Turns a snapshot of the program's data, results and files into a map from the name of a menu
 * item or button to its enabled state. The snapshot is first reduced to a few combined conditions,
 * then the map is filled for the menus and after them for the toolbar. Some entries are read back
 * from the map: pandyModifiersvsDepth1 copies DataPYMod, the distributed load item copies its
 * chart button, and the presentation button follows ten plot buttons. The entries they read must
 * therefore be assigned first.
 */
#include "app/CommandState.h"

#include "model/InputCodes.h"
#include "results/GraphCommands.h"

#include <initializer_list>

std::map<std::string, bool> ComputeEnabledStates(const AppState& s)
{
    std::map<std::string, bool> on;
    // Inserts or overwrites, so the last assignment to a name decides.
    auto set = [&](std::initializer_list<const char*> names, bool value) {
        for (const char* n : names)
            on[n] = value;
    };

    const bool lateral = s.analysisType == AnalysisType::Lateral;
    // Not the opposite of lateral: a type that is neither of the two codes passes this test and
    // fails that one, so menu items and toolbar buttons can differ for it.
    const bool notEIOnly = s.analysisType != AnalysisType::SectionEIOnly;
    const bool anyDistributed = s.computeUsingOneDistributedLoad || s.computeUsingMultipleDistributedLoads;
    const bool anySoilMovement = s.computeUsingOneSoilMovement || s.computeUsingMultipleSoilMovements;
    const bool results = s.ResultsAvailable();
    // The plot name must match the text in plotsWithLines exactly; an unknown name just leaves the
    // item disabled.
    auto resultRule = [&](const char* plot) { return results && s.plotsWithLines.count(plot) > 0; };
    // A curve over the result cases also needs an extent on both axes: with 2 cases whose points
    // share one x value, the plot has a line but a zero range, and its button stays disabled.
    auto rangeRule = [&](const char* plot) {
        return resultRule(plot) && s.numResultCases > 0 && s.plotsWithEmptyRange.count(plot) == 0;
    };

    set({"FileNew", "FileOpen", "FileSave", "FileSaveAs", "FileExit", "DataTitle", "DataAnalysisandOutputOptions1",
         "DataXsectionDialog1", "DataPileBatter", "ShiftPileElevation1", "CompRun", "TextViewer1",
         "ToolsMenuSimpleCalculator1", "ToolsMenuBatteredPileLoadCalculator1", "ToolsMenuEditCustomRebarSizes1",
         "ToolsMenuLoadCustomBarsSizesintoMemory1", "ToolsMenuSaveCustomBarSizeDataFile1",
         "ToolsMenuBatchRunControls1", "WindowCascade",
         "ListofInputErrorMessages1", "ListofRuntimeErrorMessages1", "ListofWarningMessages1", "AboutVersionNumbers",
         "DownloadUpdate1", "HelpAbout"},
        true);
    // One row is not enough: the item is off at 1 and on at 2.
    on["SaveLRFDCombos1"] = s.useLRFD && s.loadCombosRows > 1;

    // Data menu.
    on["DataSoilLayer"] = notEIOnly;
    on["DataPYMod"] = s.usePYMod && notEIOnly;
    on["DataTipRes"] = s.useTipShearResistance && notEIOnly;
    // Under LRFD the unfactored loads and the resistance cases are offered instead, so exactly one
    // of the two groups is on.
    on["DataBoundCond"] = !s.useLRFD;
    on["DataDistributedLoading"] = notEIOnly && anyDistributed;
    on["DataSoilMoveLayers"] = !s.useLRFD && anySoilMovement;
    set({"UnfactoredLoadsforLRFD1", "LoadandResistanceCases1", "ViewLRFDSummary1"}, s.useLRFD);
    on["DataAxLoads"] = s.analysisType == AnalysisType::SectionEIOnly;
    on["OptionskPYOp"] = s.printPYCurvesForVerification;
    on["ControlsforComputationofPileheadStiffnessMatrix1"] = s.computeFoundationStiffness;
    on["ControlsforComputationofPushoverAnalysis1"] = s.computePushoverAnalysis;
    on["ControlsforComputationofPileBucklingAnalysis1"] = s.computePileBucklingAnalysis;
    on["DatafromLateralLoadTest1"] = s.inputLoadTestData;

    // Computation menu.
    on["Comp_View_Input_File"] = s.inputFileExists;
    on["ViewRunMessageFile"] = s.runNotesFileExists;
    on["CompOutput"] = s.reportFileExists;

    // Help menu: a manual the installation does not hold is not offered.
    on["UsersManual1"] = s.usersManualExists;
    on["TechnicalManual"] = s.technicalManualExists;

    // The Graphics items that follow the results, as the menu opens.
    GraphicsMenuState graphics;
    graphics.resultsPresent = results;
    graphics.analysisType = s.analysisType;
    graphics.soilLayerHasUserCurves = s.soilLayerHasUserCurves;
    graphics.numResultCases = s.numResultCases;
    graphics.interactionDiagramSection1 = s.interactionDiagramSection1;
    graphics.computeUsingOneSoilMovement = s.computeUsingOneSoilMovement;
    graphics.soilMovementRows = s.soilMovementRows;
    graphics.plotsWithLines = s.plotsWithLines;
    graphics.plotsWithEmptyRange = s.plotsWithEmptyRange;
    // Copied before the input-side items are set, so that those later assignments win for a name
    // found in both.
    for (const auto& [item, enabled] : GraphicsMenuStates(graphics))
        on[item] = enabled;

    // The Graphics items that follow the input side rather than the results.
    on["pandyModifiersvsDepth1"] = on["DataPYMod"];
    on["UserInputpyCurves1"] = s.soilLayerHasUserCurves;
    on["ExportGraphstoExcel1"] = results;

    // Toolbar: commands that need no state.
    set({"FileNewSpeedButton", "FileOpenSpeedButton", "ProjectInfoSpeedButton", "OptionsSpeedButton",
         "RunAnalysisSpeedButton", "SaveFileSpeedButton", "FileSaveAsSpeedButton"},
        true);

    // Toolbar: input side.
    on["SpeedButtonPileProps"] = s.analysisType == AnalysisType::SectionEIOnly || lateral;
    set({"SpeedButtonSoilLayer", "PileBatterSpeedButton"}, lateral);
    // Stricter than DataBoundCond, which ignores the analysis type: for a section EI analysis
    // without LRFD the menu item is on and this button is off.
    on["SpeedButtonBCLoads"] = lateral && !s.useLRFD;
    on["p_and_y_ModifiersSpeedButton"] = lateral && s.usePYMod;
    on["Distributed_Lateral_Loads_SpeedButton"] = lateral && !s.useLRFD && anyDistributed;
    // With a lateral LRFD analysis the button is on even without distributed loads; without LRFD
    // one of the two load options is needed. The last term turns it on for any analysis type.
    on["Distributed_Load_Chart_SpeedButton"] = (lateral && (s.useLRFD || anyDistributed)) || s.usingLRFDDistributedLoads;
    // The menu item runs the same command as the button, the LRFD load profiles included.
    on["GraphicsMenuDistributedLateralLoadsvsDepth"] = on["Distributed_Load_Chart_SpeedButton"];
    on["SpeedButtonSoilMvt"] = anySoilMovement;
    on["AxialLoadsSpeedButton"] = s.analysisType == AnalysisType::SectionEIOnly;
    set({"LoadTypeSpeedButton", "LoadFactorsSpeedButton", "LRFDSummarySpeedButton"}, s.useLRFD);
    on["LoadTestDataSpeedButton"] = s.inputLoadTestData;
    set({"SpeedButtonViewSide", "SpeedButtonViewSoilProperties", "Shift_Pile_Elevation_SpeedButton"}, notEIOnly);
    on["pyMultSpeedButton"] = s.usePYMod;
    on["SpeedButtonTipShear"] = s.useTipShearResistance;
    on["SpeedButtonPYDepths"] = s.printPYCurvesForVerification;
    on["KmatrixDataSpeedButton"] = s.computeFoundationStiffness;
    on["PushoverDataSpeedButton"] = s.computePushoverAnalysis;
    on["PileBucklingDataSpeedButton"] = s.computePileBucklingAnalysis;
    on["Plot_Input_py_Curves_SpeedButton"] = s.soilLayerHasUserCurves;

    // Toolbar: results.
    // A run that ends with an error leaves no plot file, but the report it wrote can be read.
    on["SpeedButtonViewOutput"] = s.plotFileExists || s.reportFileExists;
    on["ViewAllResultsSpeedButton"] = results;
    on["ViewRunMessageFileSpeedButton"] = s.runNotesFileExists;
    on["PlotPYCurvesSpeedButton"] = resultRule("pltPY");
    on["PlotDeflectionSpeedButton"] = resultRule("pltDef");
    on["PlotMomentSpeedButton"] = resultRule("pltMom");
    on["PlotShearForceSpeedButton"] = resultRule("pltShear");
    on["PlotSoilReactionSpeedButton"] = resultRule("pltSoil");
    on["y_M_V_Combo_Plot_SpeedButton"] = resultRule("V_M_y_ComboPlot");
    on["y_Curv_M_SpeedButton"] = resultRule("y_Curv_M_ComboPlot");
    on["Plt_EI_vs_Depth_SpeedButton"] = resultRule("plt_EI_vs_Depth");
    // The two stiffness graphs go by their own flags, not by plotsWithLines.
    on["KvsDeltasGraphSpeedButton"] = results && s.stiffVsDisplacementAvailable;
    on["KvsForcesGraphSpeedButton"] = results && s.stiffVsForceAvailable;
    on["PlotLoadvsDeflectionSpeedButton"] = rangeRule("plt_Load_Deflection");
    on["TopMoment_vs_Shear_SpeedButton"] = rangeRule("pltLM");
    on["Plot_Ytop_vs_L_SpeedButton"] = resultRule("plt_Ytop_vs_L");
    on["PlotMultSpeedButton"] = resultRule("pltMomCurv");
    on["PlotEIvsMSpeedButton"] = resultRule("pltMomEI");
    on["InteractionDiagramSpeedButton"] = resultRule("pltInter_All") && s.interactionDiagramSection1;
    on["PushoverGraphSpeedButton"] = resultRule("plt_Pushover_Deflection");
    on["PushoverMomentGraphSpeedButton"] = resultRule("plt_Pushover_Moment");
    on["PileBucklingGraphSpeedButton"] = resultRule("plt_Pile_Buckling");
    // A single movement needs at least two rows, since one point gives no profile over depth; for
    // multiple movements the row count is not looked at.
    on["Soil_Movement_and_Pile_Deflection_SpeedButton"] =
        results && ((s.computeUsingOneSoilMovement && s.soilMovementRows > 1) || s.computeUsingMultipleSoilMovements);

    // Becomes true when at least one of the ten buttons below is on. All ten need results, so
    // without them the presentation button is off too. A name not set above would be read as false
    // and added to the map.
    bool presentation = false;
    for (const char* b : {"PlotPYCurvesSpeedButton", "PlotDeflectionSpeedButton", "PlotMomentSpeedButton",
                          "PlotShearForceSpeedButton", "Plt_EI_vs_Depth_SpeedButton", "PlotEIvsMSpeedButton",
                          "PlotMultSpeedButton", "InteractionDiagramSpeedButton", "Plot_Ytop_vs_L_SpeedButton",
                          "KvsDeltasGraphSpeedButton"})
        presentation = presentation || on[b];
    on["PresentationGraphSpeedButton"] = presentation;
    return on;
}
