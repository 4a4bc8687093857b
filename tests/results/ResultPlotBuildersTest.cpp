#include "results/ResultPlotBuilders.h"

#include "results/ResultChartBuilders.h"
#include "results/ResultPlotFilling.h"

#include "ResultFixtures.h"

#include <gtest/gtest.h>

namespace {

// A store of `sections` sections with `levels` thrust levels of two points each.
ResultStore SectionStore(int sections, int levels)
{
    ResultStore store;
    for (int s = 0; s < sections; ++s) {
        auto& section = store.Mc.emplace_back();
        for (int t = 0; t < levels; ++t)
            section.Levels.push_back({Real(10 * t), Real(100 + t), {{1, 2, 3}, {4, 5, 6}}});
    }
    return store;
}

// A store of `cases` load cases with response at the given positions, two nodes each.
ResultStore ResponseStore(int cases, std::vector<int> withResponse)
{
    ResultStore store;
    store.NumNodes = 2;
    store.LoadCases.resize(static_cast<std::size_t>(cases));
    for (auto& loadCase : store.LoadCases)
        loadCase.Nodes.resize(2);
    for (int n : withResponse) {
        auto& loadCase = store.LoadCases[static_cast<std::size_t>(n)];
        loadCase.HasResponse = true;
        loadCase.Nodes = {{0, Real(n + 1), 0, 0, 0, 0}, {10, Real(n + 2), 0, 0, 0, 0}};
        store.ResultCaseIndex.push_back(n);
        store.LoadSummaries.emplace_back();
    }
    return store;
}

TEST(ResultPlotBuilders, SoilLayerBands)
{
    ResultPlots plots;
    ResultInputs inputs;
    inputs.SoilLayers = {{0, 2.5L, 10, {}, {}}, {18, 10, 20, {}, {}}};
    SetSoilLayerBands(plots.pltLM, inputs); // no layers on a plot without bands
    EXPECT_EQ(plots.pltLM.LayerLineCount(), 0);
    SetSoilLayerBands(plots.pltDef, inputs);
    ASSERT_EQ(plots.pltDef.LayerLineCount(), 2);
    EXPECT_EQ(plots.pltDef.LayersTop, 2.5L);
    EXPECT_EQ(plots.pltDef.LayerLines(0).LineName(), "Layer 0");
    EXPECT_EQ(plots.pltDef.LayerData(0, 0).x, 0);
    EXPECT_EQ(plots.pltDef.LayerData(0, 0).y, 10);
    EXPECT_EQ(plots.pltDef.LayerLines(1).LineName(), "Frozen");
    EXPECT_EQ(plots.pltDef.LayerData(1, 0).x, 18);
    EXPECT_EQ(SoilLayerShortName(9), "Hyb Liq Sand");
    inputs.SoilLayers[0].Top = -3;
    SetSoilLayerBands(plots.pltDef, inputs);
    EXPECT_EQ(plots.pltDef.LayersTop, 0);
}

TEST(ResultPlotBuilders, LimitActiveAboveTwentyLines)
{
    struct Case {
        int sections;
        int levels;
        bool eiLimit;        // single-section EI plot
        bool factoredLimit;  // 4 lines per section
    };
    const Case cases[] = {{1, 20, true, true}, {1, 21, false, true}, {5, 2, true, true}, {6, 1, true, false}};
    for (const Case& c : cases) {
        ResultPlots plots;
        ResultStore store = SectionStore(c.sections, c.levels);
        FillSectionEIvsMomentPlot(store, 0, plots.pltMomEI, 2);
        LoadFactoredInteractionPlot(store, plots.pltInter_Factored);
        EXPECT_EQ(plots.pltMomEI.LimitActive, c.eiLimit) << c.sections << "x" << c.levels;
        EXPECT_EQ(plots.pltInter_Factored.LimitActive, c.factoredLimit) << c.sections << "x" << c.levels;
        EXPECT_EQ(plots.pltInter_Factored.LineCount(), 4 * c.sections);
        // Nothing sets it back.
        FillSectionEIvsMomentPlot(SectionStore(1, 1), 0, plots.pltMomEI, 2);
        EXPECT_EQ(plots.pltMomEI.LimitActive, c.eiLimit);
    }
    ResultPlots plots;
    ResultStore store = SectionStore(1, 2);
    FillSectionMomentCurvaturePlot(store, 0, plots.pltMomCurv, 3);
    EXPECT_EQ(plots.pltMomCurv.Lines(1).LineName(), "Thrust = 10");
    // A thrust the whole number would round is named by the thrust the curve is computed at.
    store.Mc[0].Levels[1].Thrust = 12.5L;
    FillSectionMomentCurvaturePlot(store, 0, plots.pltMomCurv, 1);
    EXPECT_EQ(plots.pltMomCurv.Lines(1).LineName(), "Thrust = 12.5 kips");
    // A level converted from the other system is named with the six digits the report gives it, not all the
    // digits of the conversion; the same level in the presentation chart's legend reads the same.
    store.Mc[0].Levels[1].Thrust = 222.411099956L;
    FillSectionMomentCurvaturePlot(store, 0, plots.pltMomCurv, 2);
    EXPECT_EQ(plots.pltMomCurv.Lines(1).LineName(), "Thrust = 222.411 kN");
    ResultInputs inputs;
    inputs.Units = 2;
    EXPECT_EQ(PlotMomentVsCurvature({store, inputs, {}}, 1).Series[1].Title, "Thrust = 222.411 kN");
    EXPECT_EQ(plots.pltMomCurv.Data(1, 1).x, 6);
    EXPECT_EQ(plots.pltMomCurv.Data(1, 1).y, 4);
}

TEST(ResultPlotBuilders, InteractionWithOneSection)
{
    ResultPlots plots;
    plots.pltInter.SetLineCount(1);
    GeneratePlotInterAll(SectionStore(1, 3), plots);
    ASSERT_EQ(plots.pltInter_All.LineCount(), 1);
    EXPECT_EQ(plots.pltInter_All.Lines(0).Count(), 3);
    EXPECT_EQ(plots.pltInter_All.Data(0, 2).x, 102);
    EXPECT_EQ(plots.pltInter_All.Data(0, 2).y, 20);
    EXPECT_EQ(plots.pltInter.LineCount(), 1); // left as it was
    EXPECT_EQ(plots.pltInter2.LineCount(), 0);
    EXPECT_EQ(plots.pltInter_Factored.Lines(3).LineName(), "  Pile Section No. 1, Rf =0.75");
}

TEST(ResultPlotBuilders, UserInputPyCurves)
{
    ResultPlots plots;
    ResultInputs inputs;
    inputs.Units = 2;
    inputs.SoilLayers = {{1, 0, 1, {}, {}}, {5, 1, 2, {}, {}}, {17, 2, 3, {{0, 0}, {1, 5}}, {{0, 0}}}};
    GeneratePlotUserInputpyCurves(plots, inputs);
    ASSERT_EQ(plots.plt_User_py_Curves.LineCount(), 2);
    EXPECT_EQ(plots.plt_User_py_Curves.Lines(0).LineName(), "Layer 3, Upper p-y Curve   ");
    EXPECT_EQ(plots.plt_User_py_Curves.Lines(1).LineName(), "Layer 3, Lower p-y Curve   ");
    EXPECT_EQ(plots.plt_User_py_Curves.Data(0, 1).y, 5);
    EXPECT_EQ(plots.plt_User_py_Curves.Lines(1).Count(), 1);
    EXPECT_EQ(plots.plt_User_py_Curves.Units(), 2);
}

TEST(ResultPlotBuilders, LoadTestCurves)
{
    ResultPlots plots;
    ResultInputs inputs = GoldenInputs();
    inputs.b_DisplayInputLoadTestData = false;
    GeneratePlotDeflectionAndTests(plots, inputs);
    EXPECT_EQ(plots.pltDef.LineCount(), 0);
    inputs.b_DisplayInputLoadTestData = true;
    inputs.LoadTests[1].DeflectionVsDepth.resize(1); // a single row adds no line
    plots.pltDef.ShowLegend = false;
    GeneratePlotDeflectionAndTests(plots, inputs);
    EXPECT_EQ(plots.pltDef.LineCount(), 1);
    EXPECT_TRUE(plots.pltDef.ShowLegend);

    inputs.LoadTests.resize(1); // one measured point is no load-deflection curve
    GeneratePlotLoadDeflectionTopAndTests(plots, inputs);
    EXPECT_EQ(plots.plt_Load_Deflection.LineCount(), 0);
}

TEST(ResultPlotBuilders, SoilMovementLinesFollowTheResultCases)
{
    ResultPlots plots;
    ResultInputs inputs;
    inputs.Units = 2;
    inputs.b_ComputeUsingMultipleSoilMovements = true;
    inputs.SoilMovementProfiles = {{{0, 10}, {5, 0}}, {{0, 20}, {5, 0}}, {{0, 30}, {5, 10}, {10, 0}}};
    ResultStore store = ResponseStore(3, {0, 2});
    GeneratePlotsSoilMovement(plots, store, inputs, true);
    const TGraphPlot& plot = plots.plt_SoilMovement_vs_Depth;
    ASSERT_EQ(plot.LineCount(), 4);
    EXPECT_EQ(plot.Lines(0).LineName(), "Load Case 1");
    EXPECT_EQ(plot.Lines(1).LineName(), "Load Case 3");
    EXPECT_EQ(plot.Data(1, 1).x, 4);
    EXPECT_EQ(plot.Lines(2).LineName(), "Soil Movement, Case 1");
    EXPECT_EQ(plot.Lines(3).LineName(), "Soil Movement, Case 3");
    EXPECT_EQ(plot.Lines(3).Count(), 3);
    EXPECT_EQ(plot.Data(3, 1).x, 0.01L);
    EXPECT_EQ(plot.Data(3, 1).y, 5);

    inputs = {};
    inputs.b_ComputeUsingOneSoilMovement = true;
    inputs.SoilMovement = {{0, 2}, {8, 0}};
    GeneratePlotsSoilMovement(plots, store, inputs, false);
    ASSERT_EQ(plot.LineCount(), 1);
    EXPECT_EQ(plot.Lines(0).LineName(), "Soil Movement, All Cases");
    EXPECT_EQ(plot.Data(0, 0).x, 2);
}

TEST(ResultPlotBuilders, OneSoilMovementOnTheCombinationPlot)
{
    ResultPlots plots;
    ResultInputs inputs;
    inputs.b_ComputeUsingOneSoilMovement = true;
    inputs.Units = 2;
    inputs.SoilMovement = {{0, 50}, {1, 40}, {2, 30}, {3, 20}, {4, 10}};
    ResultStore store = ResponseStore(3, {0, 1, 2});
    FillResultPlots(plots, store, {1, 2, false}, inputs);
    const TGraphPlot& combo = plots.y_Curv_M_ComboPlot;
    ASSERT_EQ(combo.LineCount(), 4);
    EXPECT_EQ(combo.Lines(3).Count(), 5);
    EXPECT_EQ(combo.Data(3, 1).x, 0.04L);
    EXPECT_EQ(combo.Data(3, 1).y, 1);
    // A case without EI has no curvature points.
    EXPECT_EQ(combo.Lines2(0).Count(), 0);
}

TEST(ResultPlotBuilders, DistributedLoads)
{
    ResultPlots plots;
    ResultInputs inputs;
    EXPECT_EQ(BuildDistributedLoadPlot(plots, inputs).Information, "There are no distributed load profiles to display.");
    EXPECT_FALSE(BuildDistributedLoadPlot(plots, inputs).Show);

    inputs.b_ComputeUsingOneDistributedLoad = true;
    inputs.DistributedLoad = {{0, 5}, {30, 2}};
    inputs.SectionLengths = {20, 30};
    inputs.SoilLayers = {{1, 0, 50, {}, {}}};
    PlotCommandResult result = BuildDistributedLoadPlot(plots, inputs);
    EXPECT_TRUE(result.Show);
    const TGraphPlot& plot = plots.Distributed_Load_Chart;
    ASSERT_EQ(plot.LineCount(), 1);
    ASSERT_EQ(plot.Lines(0).Count(), 4);
    EXPECT_EQ(plot.Data(0, 1).x, 2);
    EXPECT_EQ(plot.Data(0, 2).x, 0);
    EXPECT_EQ(plot.Data(0, 2).y, 30);
    EXPECT_EQ(plot.Data(0, 3).y, 50);
    EXPECT_EQ(plot.LayerLineCount(), 1);
    EXPECT_EQ(inputs.TotalPileLength, 0); // worked out, not written back
    inputs.TotalPileLength = 30;
    BuildDistributedLoadPlot(plots, inputs);
    EXPECT_EQ(plot.Lines(0).Count(), 2);

    inputs.b_ComputeUsingOneDistributedLoad = false;
    inputs.b_ComputeUsingMultipleDistributedLoads = true;
    inputs.TotalPileLength = 40;
    inputs.DistributedLoadProfiles = {{{0, 1}, {10, 1}}, {{0, 2}, {20, 2}, {40, 0}}};
    BuildDistributedLoadPlot(plots, inputs);
    ASSERT_EQ(plot.LineCount(), 2);
    EXPECT_EQ(plot.Lines(0).Count(), 4);
    EXPECT_EQ(plot.Data(0, 3).y, 40);
    EXPECT_EQ(plot.Lines(1).Count(), 3);
    EXPECT_EQ(plot.Lines(0).LineName(), "Load Case 1");

    inputs.b_UseLRFD = true;
    inputs.LrfdLoadTypes = {{false, {{0, 1}}}, {false, {}}};
    EXPECT_EQ(BuildDistributedLoadPlot(plots, inputs).Information,
              "There are no distributed load profiles for LRFD loading to display.");
    // In US units the LRFD table's depths are inches and the depth axis is feet.
    inputs.Units = 1;
    inputs.LrfdLoadTypes[1] = {true, {{0, 3}, {60, 3}}};
    EXPECT_TRUE(BuildDistributedLoadPlot(plots, inputs).Show);
    ASSERT_EQ(plot.LineCount(), 1);
    EXPECT_EQ(plot.Lines(0).LineName(), "LRFD Load Case 2");
    EXPECT_EQ(plot.Data(0, 1).x, 3);
    EXPECT_EQ(plot.Data(0, 1).y, 5);
    // In SI both are metres.
    inputs.Units = 2;
    BuildDistributedLoadPlot(plots, inputs);
    EXPECT_EQ(plot.Data(0, 1).y, 60);
}

TEST(ResultPlotBuilders, PYModifiers)
{
    ResultPlots plots;
    ResultInputs inputs;
    inputs.PyModifiers = {{0, 0.5L, 2}, {10, 0.8L, 0}};
    EXPECT_FALSE(BuildPYModifiersPlot(plots, inputs).Show);
    inputs.b_UsePYMod = true;
    EXPECT_TRUE(BuildPYModifiersPlot(plots, inputs).Show);
    const TGraphPlot& plot = plots.p_and_y_Modifiers_vs_Depth_Chart;
    ASSERT_EQ(plot.LineCount3(), 1);
    EXPECT_EQ(plot.Lines(0).Data(1).x, 0.8L);
    EXPECT_EQ(plot.Lines2(0).Data(0).x, 2);
    EXPECT_EQ(plot.Lines3(0).Data(0).x, 0.25L);
    EXPECT_EQ(plot.Lines3(0).Data(1).x, 0);
    EXPECT_EQ(plot.Lines3(0).Data(1).y, 10);
}

TEST(ResultPlotFilling, PyCurvesPushoverAndBucklingEdges)
{
    ResultPlots plots;
    ResultStore store;
    for (int c = 0; c < 25; ++c)
        store.Py.push_back({120, c == 0 ? 2 : 0, {}});
    store.PushoverPinnedCount = 2;
    store.PushoverHeadMode = 2;
    store.Pushover = {{0.1L, 5, 6}, {0.2L, 7, 8}};
    store.Buckling = {{1000, 0.5L}};
    store.BucklingCapacity = 5000;
    store.BucklingFitB = 0; // a point of the fitted curve with a zero denominator is left out
    ResultInputs inputs;
    FillResultPlots(plots, store, {1, 1, false}, inputs);
    EXPECT_FALSE(plots.pltPY.LimitActive);
    EXPECT_EQ(plots.pltPY.Lines(0).LineName(), "Depth = 10.00 ft (-)");
    EXPECT_EQ(plots.pltPY.Lines(1).LineName(), "Depth = 10.00 ft");
    // A depth that two decimals would round is named by the depth the curve is computed at.
    {
        ResultStore given = store;
        given.Py[1].Depth = 121.5L;
        given.Py[2].Depth = 3.125L;
        ResultPlots named;
        FillResultPlots(named, given, {1, 1, false}, inputs);
        EXPECT_EQ(named.pltPY.Lines(1).LineName(), "Depth = 10.125 ft");
        ResultInputs si = inputs;
        si.Units = 2;
        FillResultPlots(named, given, {1, 1, false}, si);
        EXPECT_EQ(named.pltPY.Lines(2).LineName(), "Depth = 3.125 m");
    }
    ASSERT_EQ(plots.plt_Pushover_Moment.LineCount(), 1);
    EXPECT_EQ(plots.plt_Pushover_Moment.Lines(0).LineName(), "Pinned-head");
    EXPECT_EQ(plots.plt_Pushover_Moment.Data(0, 1).y, 8);
    // Only the pinned-head curve is drawn, and the caption says so.
    EXPECT_EQ(plots.plt_Pushover_Moment.UserCaption, "Pushover Analysis with Pinned-head Condition");
    ASSERT_EQ(plots.plt_Pile_Buckling.LineCount(), 3);
    EXPECT_EQ(plots.plt_Pile_Buckling.Lines(1).Count(), 1);
    EXPECT_EQ(plots.plt_Pile_Buckling.Data(2, 1).x, 0.5L);
    // With a of 0 the fit found no buckling load, so it is not the fit that governs.
    EXPECT_EQ(plots.plt_Pile_Buckling.Lines(2).LineName(), "Buckling Capacity = 5,000 lbs, axial capacity governs");
    // Without the stiffness flag the stiffness plots stay empty and unavailable.
    EXPECT_EQ(plots.plt_K22vsShear.LineCount(), 0);
    EXPECT_FALSE(store.StiffVsDisplacementAvailable);

    ResultPlots fewer;
    store.Py.resize(12);
    store.Buckling.push_back({2000, 0.75L});
    store.BucklingFitA = 1;
    store.BucklingFitB = -0.25L;
    FillResultPlots(fewer, store, {1, 2, false}, inputs);
    EXPECT_TRUE(fewer.pltPY.LimitActive);
    EXPECT_EQ(fewer.plt_Pile_Buckling.Lines(1).Count(), 1); // 0.25 / (0.25 - 0.25) has no value
}

} // namespace
