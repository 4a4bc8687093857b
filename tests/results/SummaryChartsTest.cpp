#include "results/StiffnessWindowCharts.h"
#include "results/SummaryCharts.h"

#include <gtest/gtest.h>

namespace {

constexpr RgbColour Blue{0, 0, 255}, Black{0, 0, 0}, Red{255, 0, 0};

TEST(SummarySelection, SlotsFollowTheAnalysisTheOptionsAndTheSections)
{
    auto rc = [] {
        SummarySelection s;
        s.allSectionsElastic = false;
        return s;
    };
    struct Case {
        const char* name;
        SummarySelection selection;
        SummarySlots slots;
    };
    std::vector<Case> cases;
    cases.push_back({"default conventional", rc(), {1, 2, 5, 6, 3, 12}});
    SummarySelection elastic;
    cases.push_back({"all sections elastic", elastic, {1, 2, 16, 12, 3, 16}});
    SummarySelection movementPushover = rc();
    movementPushover.oneSoilMovement = true;
    movementPushover.pushover = true;
    cases.push_back({"one soil movement and pushover", movementPushover, {1, 2, 15, 5, 3, 6}});
    SummarySelection multiplePushover = rc();
    multiplePushover.multipleSoilMovements = true;
    multiplePushover.pushover = true;
    cases.push_back({"several soil movements and pushover", multiplePushover, {1, 2, 10, 11, 3, 6}});
    SummarySelection topAndBuckling = rc();
    topAndBuckling.anyLoadCaseComputesTopYvsL = true;
    topAndBuckling.buckling = true;
    cases.push_back({"top deflection vs. length and buckling", topAndBuckling, {1, 2, 5, 6, 3, 9}});
    SummarySelection printed = elastic;
    printed.printPYCurves = true;
    cases.push_back({"printed p-y curves", printed, {1, 2, 16, 12, 3, 7}});
    SummarySelection lrfd = rc();
    lrfd.useLRFD = true;
    lrfd.printPYCurves = true;
    cases.push_back({"LRFD with p-y curves", lrfd, {1, 2, 6, 5, 3, 7}});
    SummarySelection lrfdElastic;
    lrfdElastic.useLRFD = true;
    cases.push_back({"LRFD, elastic sections", lrfdElastic, {1, 2, 16, 16, 3, 16}});
    SummarySelection eiOnly;
    eiOnly.analysisType = 2;
    cases.push_back({"section EI only", eiOnly, {5, 13, 16, 16, 14, 16}});
    for (const Case& c : cases) {
        const auto slots = SelectSummaryGraphs(c.selection);
        ASSERT_TRUE(slots) << c.name;
        EXPECT_EQ(*slots, c.slots) << c.name;
    }
    SummarySelection none;
    none.analysisType = 1;
    EXPECT_FALSE(SelectSummaryGraphs(none));

    EXPECT_TRUE(AllSectionsElastic({}));
    EXPECT_TRUE(AllSectionsElastic({11, 12, 14, 18}));
    EXPECT_FALSE(AllSectionsElastic({11, 13}));
    EXPECT_FALSE(AllSectionsElastic({1}));
}

// Two result cases of two nodes each, and one pushover row.
ResultStore TwoCases()
{
    ResultStore store;
    store.NumNodes = 2;
    store.LoadCases.resize(2);
    for (int n = 0; n < 2; ++n) {
        auto& loadCase = store.LoadCases[static_cast<std::size_t>(n)];
        loadCase.HasResponse = true;
        loadCase.Nodes = {{0, Real(n + 1), 100, 5, 0, 2.5e9L}, {10, 0.5L, 50, -2, 3, 2.5e9L}};
        store.ResultCaseIndex.push_back(n);
    }
    store.Pushover = {{0.5L, 25000, 900}};
    store.PushoverPinnedCount = 1;
    return store;
}

TEST(SummaryCharts, TwinsWithSummaryColoursPenMarkersLegendAndUnscaledShear)
{
    const ResultStore store = TwoCases();
    ResultInputs inputs;
    inputs.Units = 1;
    inputs.b_ComputeUsingOneSoilMovement = true;
    inputs.SoilMovement = {{0, 2}, {10, 0}};
    const ChartSources sources{store, inputs, {5, true}};

    const ChartDescription deflection = BuildSummaryChart(1, sources, false);
    ASSERT_EQ(deflection.Series.size(), 2u);
    EXPECT_EQ(deflection.Series[0].Colour, Black);
    EXPECT_EQ(deflection.Series[1].Colour, Blue);
    for (const ChartSeries& series : deflection.Series) {
        EXPECT_EQ(series.PenWidth, 2);
        EXPECT_FALSE(series.MarkersVisible);
    }
    // Every summary chart is titled, the deflection chart too.
    EXPECT_EQ(deflection.Title, "Lateral Deflection vs. Depth");
    EXPECT_EQ(deflection.Axis(ChartAxisId::Top).Caption, "Deflection, inches");
    EXPECT_FALSE(deflection.LegendVisible);
    EXPECT_TRUE(BuildSummaryChart(1, sources, true).LegendVisible);

    // The pushover shear as stored, in pounds.
    const ChartDescription pushover = BuildSummaryChart(10, sources, true);
    ASSERT_FALSE(pushover.Series.empty());
    ASSERT_EQ(pushover.Series[0].Points.size(), 1u);
    EXPECT_DOUBLE_EQ(pushover.Series[0].Points[0].y, 25000);
    EXPECT_EQ(pushover.Axis(ChartAxisId::Left).Caption, "Shear Force, lbs");

    // Soil movement and deflection: the cases first, the movement last; never a legend.
    const ChartDescription movement = BuildSummaryChart(15, sources, true);
    ASSERT_EQ(movement.Series.size(), 3u);
    EXPECT_EQ(movement.Series[0].Title, "Loading Case 1");
    EXPECT_EQ(movement.Series[2].Title, "Soil Movement");
    EXPECT_EQ(movement.Series[2].Colour, Red);
    EXPECT_FALSE(movement.LegendVisible);
    EXPECT_EQ(movement.Title, "Soil Movement and Pile Deflection vs. Depth");

    EXPECT_TRUE(SummaryLegendHidden(2, 1, 3));
    EXPECT_FALSE(SummaryLegendHidden(2, 2, 3));
    // One section's thrust levels are told apart by the legend; one section's interaction diagram has one curve.
    EXPECT_FALSE(SummaryLegendHidden(13, 4, 1));
    EXPECT_FALSE(SummaryLegendHidden(5, 1, 1));
    EXPECT_TRUE(SummaryLegendHidden(14, 4, 1));
    EXPECT_FALSE(SummaryLegendHidden(14, 4, 2));
    EXPECT_FALSE(SummaryLegendHidden(7, 1, 1));
}

TEST(StiffnessWindowCharts, RowsInOrderProductsAndCaptionsByModeAndUnits)
{
    ResultStore store;
    for (int r = 0; r < 5; ++r)
        store.Stiffness.push_back({Real(100 * (5 - r)), Real(10 * r), 2000, 300, 1000, 40, 0.5L, Real(0.01 * r)});
    store.RunInputs.EngrUnits = 1;
    const auto forces = StiffnessWindowCharts(store, 1);
    ASSERT_TRUE(forces);
    for (const ChartDescription& chart : *forces) {
        EXPECT_FALSE(chart.Series.empty());
        for (const ChartSeries& series : chart.Series)
            EXPECT_EQ(series.Points.size(), 5u);
        EXPECT_FALSE(chart.Axis(ChartAxisId::Bottom).AutoMinimum);
    }
    // Row order, not sorted by x: the shear falls from row to row.
    EXPECT_EQ((*forces)[0].Series[0].Points[0], (ChartPoint{500, 2000}));
    EXPECT_EQ((*forces)[0].Series[0].Points[4], (ChartPoint{100, 2000}));
    EXPECT_EQ((*forces)[0].Title, "K22 (V/y) vs. Shear Force");
    // Moment K32·y on the left, shear K22·y on the right: (0.5, 500) and (0.5, 1000).
    const ChartDescription& deflection = (*forces)[4];
    EXPECT_EQ(deflection.Series[0].Points[0], (ChartPoint{0.5, 500}));
    EXPECT_EQ(deflection.Series[1].Axis, ChartAxisId::Right);
    EXPECT_EQ(deflection.Series[1].Points[0], (ChartPoint{0.5, 1000}));
    EXPECT_EQ(deflection.Axis(ChartAxisId::Right).Caption, "Shear Force, lbs");

    store.RunInputs.EngrUnits = 2;
    const auto displacements = StiffnessWindowCharts(store, 2);
    ASSERT_TRUE(displacements);
    EXPECT_EQ((*displacements)[1].Axis(ChartAxisId::Bottom).Caption, "Pile-head Rotation, radians");
    EXPECT_EQ((*displacements)[1].Axis(ChartAxisId::Left).Caption, "K23, kN/radian");
    EXPECT_EQ((*displacements)[3].Axis(ChartAxisId::Left).Caption, "K33, kN-m/radian");
    EXPECT_EQ((*displacements)[0].Title, "K22 (V/y) vs. Deflection");
    EXPECT_FALSE(StiffnessWindowCharts(store, 0));
}

// The coupling terms are negative under the pile-head sign convention (a positive deflection with the rotation
// held needs a negative moment): the moment axis then follows the data below 0 instead of hiding the curve.
TEST(StiffnessWindowCharts, NegativeCouplingMomentsStayInView)
{
    ResultStore store;
    store.Stiffness.push_back({100, 10, 2000, -300, -1000, 40, 0.5L, 0.01L});
    const auto charts = StiffnessWindowCharts(store, 2);
    ASSERT_TRUE(charts);
    const ChartDescription& deflection = (*charts)[4];
    EXPECT_EQ(deflection.Series[0].Points[0], (ChartPoint{0.5, -500}));
    EXPECT_TRUE(deflection.Axis(ChartAxisId::Left).AutoMinimum);
    EXPECT_FALSE((*charts)[5].Axis(ChartAxisId::Left).AutoMinimum);
    // Both response charts carry two vertical axes and ask for short numbers on each.
    for (std::size_t c : {4u, 5u})
        for (ChartAxisId id : {ChartAxisId::Left, ChartAxisId::Right})
            EXPECT_TRUE((*charts)[c].Axis(id).CompactLabels);
    EXPECT_FALSE((*charts)[0].Axis(ChartAxisId::Left).CompactLabels);
}

} // namespace

#include "results/MomentColourPoints.h"

namespace {

TEST(MomentColourPoints, CrossingsOfTheLimitAreAddedInTheColourOfTheSegmentBeforeThem)
{
    // 800 then 1200 at shallow depth: green, the crossing at 1000 in green, then red.
    EXPECT_EQ(MomentColourPoints({{800, 10}, {1200, 12}}),
              (std::vector<ColouredMomentPoint>{{800, 10, false}, {1000, 11, false}, {1200, 12, true}}));
    // -900 then -1500: the crossing at -1000, a third of the way down.
    const auto negative = MomentColourPoints({{-900, 0}, {-1500, 6}});
    ASSERT_EQ(negative.size(), 3u);
    EXPECT_DOUBLE_EQ(negative[1].moment, -1000);
    EXPECT_DOUBLE_EQ(negative[1].depth, 1);
    EXPECT_TRUE(negative[2].exceeds);
    // Back below the limit: the crossing takes the red of the segment that led to it.
    const auto back = MomentColourPoints({{1500, 0}, {500, 10}});
    ASSERT_EQ(back.size(), 3u);
    EXPECT_TRUE(back[1].exceeds);
    EXPECT_FALSE(back[2].exceeds);
    // Below a depth of 20 the limit is 50, so 100 is red; a moment at the limit counts as within it.
    EXPECT_EQ(MomentColourPoints({{100, 25}}), (std::vector<ColouredMomentPoint>{{100, 25, true}}));
    EXPECT_EQ(MomentColourPoints({{1000, 5}}), (std::vector<ColouredMomentPoint>{{1000, 5, false}}));
    EXPECT_TRUE(MomentColourPoints({}).empty());
}

} // namespace
