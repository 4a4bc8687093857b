/*
 * Builds charts from small hand-made stores and checks the finished description: titles, colours,
 * markers, captions, points and axis ranges. The fixtures fill a ResultStore and a ResultInputs,
 * Build passes them with a chart code to BuildPresentationChart, and Titles and Colours reduce the
 * result to lists that can be compared whole. Expected numbers follow from the fixture values, so
 * changing a fixture changes many tests at once. Tests that read formatted numbers in titles call
 * SetDecimalSeparator before building, because the separator is not among the chart's arguments.
 * The last test runs a complete set of results through listing, checking and building.
 */
#include "results/PresentationChartTypes.h"

#include "platform/DecimalSeparator.h"
#include "results/PlotFileReader.h"

#include "ResultFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr RgbColour Blue{0, 0, 255}, Black{0, 0, 0}, Red{255, 0, 0}, Green{0, 128, 0}, Purple{128, 0, 128};

// Result cases at the given file positions (from 0), two nodes each.
ResultStore CasesStore(int loadCases, const std::vector<int>& positions)
{
    ResultStore store;
    store.NumNodes = 2;
    store.LoadCases.resize(static_cast<std::size_t>(loadCases));
    for (auto& loadCase : store.LoadCases)
        loadCase.Nodes.resize(2);
    // Load cases not named in positions keep their two nodes but get no response, which lets a
    // test leave gaps in the file order. ResultCaseIndex and LoadSummaries grow together, so entry
    // k of both belongs to the same case.
    for (int n : positions) {
        auto& loadCase = store.LoadCases[static_cast<std::size_t>(n)];
        loadCase.HasResponse = true;
        // The third value is the moment and the last one the EI. The second node has an EI of 0 on
        // purpose, so that the curvature chart has a node to leave out.
        loadCase.Nodes = {{0, 1, 100, 5, 0, 2.5e9L}, {10, 0.5L, 50, -2, 3, 0}};
        store.ResultCaseIndex.push_back(n);
        store.LoadSummaries.push_back({Real(n + 1), Real(0.1 * (n + 1)), Real(10 * (n + 1))});
    }
    return store;
}

// Sections with the given numbers of thrust levels, two points per level.
ResultStore SectionsStore(const std::vector<int>& levels)
{
    ResultStore store;
    // A count of 0 still adds a section, an empty one, so the sections after it keep their
    // numbers. The thrusts of a section are 0, 100, 200 and so on.
    for (int count : levels) {
        auto& section = store.Mc.emplace_back();
        for (int t = 0; t < count; ++t)
            section.Levels.push_back({Real(100 * t), Real(50 + t), {{10, 1e6L, 1e-5L}, {20, 2e6L, 1e-5L}}});
    }
    return store;
}

// In the expected captions, 1 gives inches, feet and kips, 2 gives metres and kN, and 3 leaves the
// units blank or writes them as F and L.
ResultInputs Units(int units)
{
    ResultInputs inputs;
    inputs.Units = units;
    return inputs;
}

// Section 0 stands for all sections and single ones count from 1. Many tests pass temporaries for
// the store and inputs and read the description afterwards, so it must own its points and texts
// and not refer back to its sources.
ChartDescription Build(int code, const ResultStore& store, const ResultInputs& inputs, int section = 0,
                PresentationSettings settings = {})
{
    return BuildPresentationChart(code, ChartSources{store, inputs, settings}, section);
}

// Comparing the whole list checks the number of series and their order together with the titles.
std::vector<std::string> Titles(const ChartDescription& description)
{
    std::vector<std::string> titles;
    for (const auto& series : description.Series)
        titles.push_back(series.Title);
    return titles;
}

std::vector<RgbColour> Colours(const ChartDescription& description)
{
    std::vector<RgbColour> colours;
    for (const auto& series : description.Series)
        colours.push_back(series.Colour);
    return colours;
}

TEST(ResultChartBuilders, ColourTableIsThePlotCycleAndMarkersWrapAtTenAndStopAtOneHundred)
{
    EXPECT_EQ(SeriesColor(0), Black);
    EXPECT_EQ(SeriesColor(10), Black);
    // Up to 99 the index is taken modulo ten, so 99 gives the colour at place 9. From 100 on the
    // colour stays black, and a negative index gives black too.
    EXPECT_EQ(SeriesColor(99), (RgbColour{0, 128, 128}));
    EXPECT_EQ(SeriesColor(100), Black);
    EXPECT_EQ(SeriesColor(101), Black); // mod 10 it would be blue
    EXPECT_EQ(SeriesColor(-1), Black);
    EXPECT_EQ(SeriesMarker(10), ChartMarker::Rectangle);
    EXPECT_EQ(SeriesMarker(7), ChartMarker::Diamond);
    EXPECT_EQ(SeriesMarker(100), ChartMarker::Rectangle);
}

TEST(ResultChartBuilders, DepthProfilesAreTitledByFilePositionWithTheTableColoursAndMarkers)
{
    // Positions count from 0 and titles from 1, so 1, 4 and 5 become cases 2, 5 and 6. Colour and
    // marker go by place among the drawn series instead, which is why the first one is black.
    const ResultStore store = CasesStore(6, {1, 4, 5});
    for (int code : {1, 2, 3, 4, 27, 30}) {
        SCOPED_TRACE(code);
        const ChartDescription description = Build(code, store, Units(1));
        EXPECT_EQ(Titles(description), (std::vector<std::string>{"Loading Case 2", "Loading Case 5", "Loading Case 6"}));
        EXPECT_EQ(Colours(description), (std::vector<RgbColour>{Black, Blue, Red}));
        EXPECT_EQ(description.Series[2].Marker, ChartMarker::Triangle);
        EXPECT_EQ(description.Series[1].Marker, ChartMarker::Circle);
        // Depth runs downwards on an inverted left axis with the values along the top, so the
        // bottom axis is hidden.
        EXPECT_EQ(description.Series[0].Axis, ChartAxisId::Top);
        EXPECT_TRUE(description.Axis(ChartAxisId::Left).Inverted);
        EXPECT_TRUE(description.Axis(ChartAxisId::Top).Visible);
        EXPECT_FALSE(description.Axis(ChartAxisId::Bottom).Visible);
        EXPECT_EQ(description.Axis(ChartAxisId::Left).Caption, "Depth, ft");
        EXPECT_TRUE(description.LegendVisible);
    }
}

TEST(ResultChartBuilders, ElevenAndOneHundredOneSeries)
{
    // With 101 series, number 10 starts the colours and markers over, and number 100 is the first
    // past the point where colours stop cycling.
    std::vector<int> positions(101);
    for (int n = 0; n < 101; ++n)
        positions[static_cast<std::size_t>(n)] = n;
    const ChartDescription description = Build(1, CasesStore(101, positions), Units(1));
    ASSERT_EQ(description.Series.size(), 101u);
    EXPECT_EQ(description.Series[10].Colour, Black);
    EXPECT_EQ(description.Series[10].Marker, ChartMarker::Rectangle);
    EXPECT_EQ(description.Series[100].Colour, Black);
}

TEST(ResultChartBuilders, PenWidthAndPointsFollowTheWindow)
{
    const ResultStore store = CasesStore(1, {0});
    // The settings are the pen width and whether points are marked, and both must reach the series
    // unchanged.
    const ChartDescription plain = Build(1, store, Units(1), 0, {3, false});
    const ChartDescription marked = Build(1, store, Units(1), 0, {7, true});
    EXPECT_EQ(plain.Series[0].PenWidth, 3);
    EXPECT_FALSE(plain.Series[0].MarkersVisible);
    EXPECT_EQ(marked.Series[0].PenWidth, 7);
    EXPECT_TRUE(marked.Series[0].MarkersVisible);
}

TEST(ResultChartBuilders, CaptionsByUnitSystem)
{
    struct Case {
        int code, units;
        ChartAxisId axis;
        const char* caption;
    } cases[] = {
        {1, 1, ChartAxisId::Top, "Deflection, in."},
        {1, 2, ChartAxisId::Top, "Deflection, m"},
        {1, 3, ChartAxisId::Top, "Deflection, "},
        {1, 3, ChartAxisId::Left, "Depth"},
        {2, 2, ChartAxisId::Top, "Bending Moment, kN-m"},
        {4, 1, ChartAxisId::Top, "Mobilized Soil Reaction, p, lb/in."},
        {4, 3, ChartAxisId::Top, "Mobilized Soil Reaction, p, /"},
        {27, 1, ChartAxisId::Top, "Mobilized EI, kip-in²"},
        {30, 2, ChartAxisId::Top, "Bending Curvature, rad/meter"},
        {13, 1, ChartAxisId::Left, "Shear Force, kips"},
        {14, 3, ChartAxisId::Bottom, "Top Shear, F"},
        {18, 1, ChartAxisId::Bottom, "Top Moment, in.-lb"},
        {18, 2, ChartAxisId::Bottom, "Top Moment, m-kN"},
        {19, 1, ChartAxisId::Left, "K33, in.-lb/radian"},
        {21, 1, ChartAxisId::Bottom, "Top Rotation, radians"},
        {10, 3, ChartAxisId::Bottom, "Unfactored Bending Moment Capacity, F-L"},
        {11, 1, ChartAxisId::Bottom, "Factored Bending Moment Capacity, in.-kips"},
        {8, 1, ChartAxisId::Left, "EI, kips-in.²"},
        {5, 2, ChartAxisId::Left, "Load Intensity p, kN/m"},
        {29, 1, ChartAxisId::Left, "Maximum Moment, in-lbs"},
        {26, 2, ChartAxisId::Left, "Axial Thrust Load, kN"},
    };
    // This store has no stiffness, section, p-y, pushover or buckling data, yet those charts are
    // built as well: captions depend on code and units and must be set even when there is nothing
    // to draw.
    const ResultStore store = CasesStore(2, {0, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " units " + std::to_string(c.units));
        EXPECT_EQ(Build(c.code, store, Units(c.units)).Axis(c.axis).Caption, c.caption);
    }
}

TEST(ResultChartBuilders, MobilizedEIInUsUnitsIsInKipsAndStartsAtZero)
{
    // The stored 2.5e9 lb-in² becomes 2.5e6 kip-in² in US units, while SI values pass through
    // unscaled. The axis minimum is set to 0 and not left to the data.
    const ChartDescription description = Build(27, CasesStore(1, {0}), Units(1));
    EXPECT_DOUBLE_EQ(description.Series[0].Points[0].x, 2.5e6);
    EXPECT_FALSE(description.Axis(ChartAxisId::Top).AutoMinimum);
    EXPECT_EQ(AxisRange(description, ChartAxisId::Top).Low, 0);
    EXPECT_DOUBLE_EQ(Build(27, CasesStore(1, {0}), Units(2)).Series[0].Points[0].x, 2.5e9);
}

TEST(ResultChartBuilders, CurvatureLeavesOutNodesWithoutEI)
{
    // Curvature is moment over EI, so the second node, with an EI of 0, would divide by zero. One
    // point remains, 100 / 2.5e9 = 4e-8.
    const ChartDescription description = Build(30, CasesStore(1, {0}), Units(2));
    ASSERT_EQ(description.Series[0].Points.size(), 1u);
    EXPECT_DOUBLE_EQ(description.Series[0].Points[0].x, 100 / 2.5e9);
}

TEST(ResultChartBuilders, CurvatureInUsUnitsIsInRadiansPerInch)
{
    // 100 in-kips over 2.5e9 lb-in² is 1e5 lb-in / 2.5e9 lb-in² = 4e-5 rad/in.
    const ChartDescription description = Build(30, CasesStore(1, {0}), Units(1));
    ASSERT_EQ(description.Series[0].Points.size(), 1u);
    EXPECT_DOUBLE_EQ(description.Series[0].Points[0].x, 4e-5);
}

TEST(ResultChartBuilders, MomentChartOverlaysLoadTestsOfMoreThanOneRow)
{
    ResultInputs inputs = Units(1);
    inputs.b_InputLoadTestData = true;
    inputs.b_InputLoadTestMomentVsDepthData = true;
    // A load test row is depth, then moment in lb units: {5, 120000} is drawn at x = 120, y = 5.
    // The second test has a single row and makes no curve, so two cases and one test give three
    // series, and the test takes the next colour in the cycle, red.
    inputs.LoadTests = {{0, 0, {{0, 0}, {5, 120000}, {10, 0}, {15, 0}, {20, 0}}, {}}, {0, 0, {{0, 1}}, {}}};
    const ChartDescription description = Build(2, CasesStore(2, {0, 1}), inputs);
    ASSERT_EQ(description.Series.size(), 3u);
    EXPECT_EQ(description.Series[2].Title, "Load Test Data, Load 1");
    EXPECT_EQ(description.Series[2].Colour, Red);
    EXPECT_EQ(description.Series[2].Points[1], (ChartPoint{120, 5}));

    // The general load test flag is still set here; the moment chart needs its own flag as well.
    inputs.b_InputLoadTestMomentVsDepthData = false;
    EXPECT_EQ(Build(2, CasesStore(2, {0, 1}), inputs).Series.size(), 2u);
}

TEST(ResultChartBuilders, TopDeflectionVsLengthKeepsTheColourOfTheCasePosition)
{
    ResultStore store = CasesStore(3, {0, 1, 2});
    // The middle case gets no length rows and is left out, but it still uses up its colour: the
    // third case stays red, as in the other charts, and does not move up to blue. The marker is
    // the same rectangle for both curves.
    for (int n : {0, 2}) {
        auto& loadCase = store.LoadCases[static_cast<std::size_t>(n)];
        loadCase.YtopVsLCount = 2;
        loadCase.YtopRows = {{30, 0.5L}, {40, 0.4L}};
    }
    const ChartDescription description = Build(12, store, Units(1));
    EXPECT_EQ(Titles(description), (std::vector<std::string>{"Loading Case 1", "Loading Case 3"}));
    EXPECT_EQ(Colours(description), (std::vector<RgbColour>{Black, Red}));
    EXPECT_TRUE(description.Series[1].MarkersVisible);
    EXPECT_EQ(description.Series[1].Marker, ChartMarker::Rectangle);
    EXPECT_EQ(AxisRange(description, ChartAxisId::Bottom).Low, 0);
}

TEST(ResultChartBuilders, ShearVsTopDeflectionHasALegendOnlyWithALoadTest)
{
    const ResultStore store = CasesStore(2, {0, 1});
    ResultInputs inputs = Units(1);
    // Without a load test there is one curve, so it needs neither title nor legend.
    const ChartDescription alone = Build(13, store, inputs);
    ASSERT_EQ(alone.Series.size(), 1u);
    EXPECT_FALSE(alone.LegendVisible);
    EXPECT_EQ(alone.Series[0].Title, "");
    EXPECT_TRUE(alone.Series[0].MarkersVisible);

    inputs.b_InputLoadTestData = true;
    // Each load test gives one point of a single measured curve, not a curve of its own. The shear
    // of 19000 lb is drawn as 19 kips.
    inputs.LoadTests = {{0.4L, 9000, {}, {}}, {0.9L, 19000, {}, {}}};
    const ChartDescription tested = Build(13, store, inputs);
    EXPECT_TRUE(tested.LegendVisible);
    EXPECT_EQ(Titles(tested), (std::vector<std::string>{"Computed by Kalno", "Measured in Load Test"}));
    EXPECT_EQ(tested.Series[1].Points[1], (ChartPoint{0.9, 19}));
}

TEST(ResultChartBuilders, SoilMovementInSIIsInMetres)
{
    ResultInputs inputs = Units(2);
    inputs.b_ComputeUsingOneSoilMovement = true;
    // Rows are depth, then movement. In SI the movement is divided by 1000, so {0, 25} is drawn at
    // x = 0.025, y = 0.
    inputs.SoilMovement = {{0, 25}, {5, 0}};
    const ChartDescription alone = Build(24, ResultStore{}, inputs);
    EXPECT_FALSE(alone.LegendVisible);
    EXPECT_EQ(alone.Series[0].Points[0], (ChartPoint{0.025, 0}));
    EXPECT_EQ(alone.Axis(ChartAxisId::Top).Caption, "Soil Movement, m");

    // The movement curve comes first and takes colour 0, which moves each case one colour further.
    const ChartDescription both = Build(25, CasesStore(1, {0}), inputs);
    EXPECT_EQ(Titles(both), (std::vector<std::string>{"Soil Movement", "Loading Case 1"}));
    EXPECT_EQ(both.Series[1].Colour, Blue); // colour index k + 1
}

TEST(ResultChartBuilders, MultipleSoilMovementProfilesFollowTheirLoadCases)
{
    ResultInputs inputs = Units(1);
    inputs.b_ComputeUsingMultipleSoilMovements = true;
    // Profiles are matched by file position, not by place among the results. Cases 0 and 2 pick
    // the first and third profiles, so series 1 starts at x = 3 and the profile with 2 is not
    // drawn.
    inputs.SoilMovementProfiles = {{{0, 1}}, {{0, 2}}, {{0, 3}}};
    const ChartDescription description = Build(25, CasesStore(3, {0, 2}), inputs);
    EXPECT_EQ(Titles(description), (std::vector<std::string>{"Soil Movement, Loading Case 1", "Soil Movement, Loading Case 3",
                                                      "Loading Case 1", "Loading Case 3"}));
    EXPECT_EQ(description.Series[1].Points[0].x, 3);
}

TEST(ResultChartBuilders, ZeroFloorRule)
{
    // The floor is decided for each axis by itself. The smallest x is 1, so Bottom is set to start
    // at 0; the smallest y is -2, so Left stays automatic and reaches down to -2, which a floor at
    // 0 would cut off.
    ChartDescription description;
    description.Series.push_back({});
    description.Series[0].Axis = ChartAxisId::Bottom;
    description.Series[0].Points = {{1, -2}, {3, 4}};
    ApplyZeroFloor(description);
    EXPECT_FALSE(description.Axis(ChartAxisId::Bottom).AutoMinimum);
    EXPECT_EQ(AxisRange(description, ChartAxisId::Bottom).Low, 0);
    EXPECT_TRUE(description.Axis(ChartAxisId::Left).AutoMinimum);
    EXPECT_EQ(AxisRange(description, ChartAxisId::Left).Low, -2);
}

TEST(ResultChartBuilders, HeadAndInteractionAxesTakeInEveryValue)
{
    // A fixed-head case with a negative maximum moment beside a free-head one.
    ResultStore cases = CasesStore(2, {0, 1});
    // The negative moment has to pull the moment axis below 0 while the shear axis of the same
    // chart still starts there.
    cases.LoadSummaries[1].MaxMoment = -7700;
    // A section whose lowest thrust level is in tension.
    ResultStore sections = SectionsStore({3});
    sections.Mc[0].Levels[0].Thrust = -400;
    struct Case {
        int code;
        // The table binds some of these references to temporary stores. They live as long as the
        // table because it is initialised directly with braces; copied into a vector, the
        // references would outlive their stores.
        const ResultStore& store;
        ChartAxisId axis;
        double low; // the lowest value drawn, or 0 when every value is at or above 0
    };
    // Chart 11 also reaches -400, because its curve for a factor of 1.00 keeps the full thrust; a
    // factor of 0.65 alone would end at -260.
    const Case table[] = {
        {14, cases, ChartAxisId::Left, -7700},
        {14, cases, ChartAxisId::Bottom, 0},
        {14, CasesStore(2, {0, 1}), ChartAxisId::Left, 0},
        {10, sections, ChartAxisId::Left, -400},
        {11, sections, ChartAxisId::Left, -400},
        {10, SectionsStore({3}), ChartAxisId::Left, 0},
        {10, sections, ChartAxisId::Bottom, 0},
    };
    for (const Case& c : table) {
        const ChartDescription description = Build(c.code, c.store, Units(1));
        const ChartRange range = AxisRange(description, c.axis);
        SCOPED_TRACE("code " + std::to_string(c.code));
        EXPECT_EQ(range.Low, c.low);
        // The lower limit alone would not show a curve running off the other end, so each drawn
        // point is held against both limits.
        for (const ChartSeries& series : description.Series)
            for (const ChartPoint& point : series.Points) {
                const double v = c.axis == ChartAxisId::Left ? point.y : point.x;
                EXPECT_GE(v, range.Low);
                EXPECT_LE(v, range.High);
            }
    }
}

TEST(ResultChartBuilders, PyCurveTitles)
{
    ResultStore store;
    // Depth is stored in inches for US units: 120 / 12 gives 10.00 ft, and 121.5 / 12 gives 10.125
    // ft, which keeps its third decimal. In SI the stored 120 is already the depth in metres.
    store.Py = {{120, 1, {{0, 0}, {1, 50}}}};
    SetDecimalSeparator('.');
    EXPECT_EQ(Build(5, store, Units(1)).Series[0].Title, "Depth = 10.00 ft");
    EXPECT_EQ(Build(5, store, Units(2)).Series[0].Title, "Depth = 120.00 m");
    // A depth that two decimals would round is titled with its own digits.
    store.Py[0].Depth = 121.5L;
    EXPECT_EQ(Build(5, store, Units(1)).Series[0].Title, "Depth = 10.125 ft");

    ResultInputs inputs = Units(1);
    // Layers starting with 17 give two curves each, the upper titled with the layer's top depth
    // and the lower with its bottom depth. The number in the title counts all soil layers, hence 2
    // and 5. Layer 5 has no points and still gets its titled series.
    inputs.SoilLayers = {{1, 0, 5, {}, {}}, {17, 5, 10, {{0, 0}}, {{1, 1}}}, {1, 10, 12, {}, {}}, {6, 12, 14, {}, {}},
                         {17, 14, 20.5L, {}, {}}};
    const ChartDescription user = Build(6, store, inputs);
    EXPECT_EQ(Titles(user), (std::vector<std::string>{"Layer 2, Upper p-y Curve, Depth = 5 ft",
                                                      "Layer 2, Lower p-y Curve, Depth = 10 ft",
                                                      "Layer 5, Upper p-y Curve, Depth = 14 ft",
                                                      "Layer 5, Lower p-y Curve, Depth = 20.5 ft"}));
    EXPECT_EQ(Colours(user), (std::vector<RgbColour>{Black, Blue, Red, Green}));
    EXPECT_EQ(user.Series[1].Points[0], (ChartPoint{1, 1}));
}

TEST(ResultChartBuilders, SectionCurvesOfAllSectionsAndOfOneSection)
{
    SetDecimalSeparator('.');
    // Four of the seven sections are empty, so 3 + 2 + 2 = 7 curves are drawn. Series 3 is the
    // first level of section 2: markers start over with each section, while colours run on through
    // the chart.
    const ResultStore store = SectionsStore({3, 2, 0, 0, 0, 0, 2});
    const ChartDescription all = Build(7, store, Units(1), 0);
    ASSERT_EQ(all.Series.size(), 7u);
    EXPECT_EQ(all.Title, "Moment vs. Curvature - All Sections");
    EXPECT_EQ(all.Series[3].Title, "Section 2, Thrust = 0.00 kips");
    EXPECT_EQ(all.Series[3].Marker, ChartMarker::Rectangle);
    EXPECT_EQ(all.Series[4].Marker, ChartMarker::Circle);
    EXPECT_EQ(all.Series[4].Colour, SeriesColor(4));
    EXPECT_TRUE(all.TakesPresentationFonts);
    EXPECT_EQ(AxisRange(all, ChartAxisId::Bottom).Low, 0);
    EXPECT_EQ(AxisRange(all, ChartAxisId::Left).Low, 0);

    const ChartDescription second = Build(8, store, Units(1), 2);
    EXPECT_EQ(second.Title, "EI vs. Moment - Section 2");
    EXPECT_EQ(Titles(second), (std::vector<std::string>{"Thrust = 0.00 kips", "Thrust = 100.00 kips"}));
    EXPECT_EQ(second.Series[0].Points[1], (ChartPoint{20, 2e6}));

    // The number is the place in the list with empty sections counted, so 7 finds the last one. A
    // number past the end, such as 9, gives a chart without series.
    const ChartDescription seventh = Build(7, store, Units(1), 7);
    EXPECT_EQ(seventh.Title, "Moment vs. Curvature - Section 7");
    EXPECT_EQ(seventh.Series.size(), 2u);
    EXPECT_TRUE(Build(7, store, Units(1), 9).Series.empty());
}

TEST(ResultChartBuilders, InputEIComesFromTheChosenSectionsOwnData)
{
    SetDecimalSeparator('.');
    ResultInputs inputs = Units(1);
    // Thrust, moment and EI are all divided by 1000: a thrust of 5000 is titled 5.00 kips, and
    // {3000, 4e9} becomes the point (3, 4e6). The results are empty on purpose, as this chart
    // draws from the inputs alone. For section 0 the curves add up to 1 + 2 = 3.
    inputs.SectionNonlinearEI = {{{1000, {{1000, 2e9L}}}},
                                 {{5000, {{3000, 4e9L}, {6000, 3e9L}}}, {9125, {{3000, 5e9L}}}}};
    const ChartDescription description = Build(9, ResultStore{}, inputs, 2);
    EXPECT_EQ(description.Title, "Input EI vs. Moment - Section 2");
    // A thrust that two decimals would round is titled with its own digits.
    EXPECT_EQ(Titles(description), (std::vector<std::string>{"Thrust = 5.00 kips", "Thrust = 9.125 kips"}));
    EXPECT_EQ(description.Series[0].Points, (std::vector<ChartPoint>{{3, 4e6}, {6, 3e6}}));
    EXPECT_EQ(Build(9, ResultStore{}, inputs, 1).Series[0].Points[0], (ChartPoint{1, 2e6}));
    EXPECT_EQ(Build(9, ResultStore{}, inputs, 0).Series.size(), 3u);
}

TEST(ResultChartBuilders, FactoredInteractionColoursStepBySectionAndFactor)
{
    SetDecimalSeparator('.');
    const ChartDescription description = Build(11, SectionsStore({2, 3}), Units(1));
    ASSERT_EQ(description.Series.size(), 8u);
    // Each section has four factors, and the colour index is section plus factor, both from 0. The
    // first section takes 0 to 3 and the second 1 to 4, so neighbouring sections share colours and
    // are told apart by title.
    EXPECT_EQ(Colours(description), (std::vector<RgbColour>{Black, Blue, Red, Green, Blue, Red, Green, Purple}));
    EXPECT_EQ(description.Series[4].Title, "Section 2, Rf = 1.00");
    EXPECT_EQ(description.Series[5].Title, "Section 2, Rf = 0.65");
    EXPECT_EQ(description.Series[5].Marker, ChartMarker::DiagonalCross);
    // The second level has a thrust of 100, and 100 times the factor of 0.65 is 65.
    EXPECT_DOUBLE_EQ(description.Series[5].Points[1].y, 65);
    EXPECT_EQ(AxisRange(description, ChartAxisId::Bottom).Low, 0);
    EXPECT_EQ(AxisRange(description, ChartAxisId::Left).Low, 0);
}

TEST(ResultChartBuilders, StiffnessChartsStartTheForceAxisAtZero)
{
    ResultStore store;
    // A row starts with the shear and holds K22 to K33 in places three to six, with deflection and
    // rotation last. Chart 16 therefore draws (-1000, 3) first, and chart 23 ends at (0.02, 10).
    store.Stiffness = {{-1000, 2000, 3, 4, 5, 6, 0.1L, 0.01L}, {1000, 4000, 7, 8, 9, 10, 0.2L, 0.02L}};
    const ChartDescription description = Build(16, store, Units(1));
    EXPECT_EQ(description.Title, "K22 vs. Top Shear");
    EXPECT_EQ(description.Series[0].Points[0], (ChartPoint{-1000, 3}));
    // The floor is fixed here whatever the data, unlike in ApplyZeroFloor, which gives way to a
    // negative value.
    EXPECT_EQ(AxisRange(description, ChartAxisId::Bottom).Low, 0); // the negative shear lies left of it
    EXPECT_TRUE(description.Series[0].MarkersVisible);
    EXPECT_FALSE(description.LegendVisible);
    EXPECT_EQ(Build(23, store, Units(1)).Series[0].Points[1], (ChartPoint{0.02, 10}));
}

TEST(ResultChartBuilders, PushoverInBothHeadConditions)
{
    ResultStore store;
    // Mode 2 stores the pinned rows first and the fixed rows after them, but the fixed curve is
    // drawn first. It starts at row 10, whose load of 1000 * 10 + 25000 = 35000 lb is shown as 35
    // kips.
    store.PushoverHeadMode = 2;
    store.PushoverPinnedCount = 10;
    store.PushoverFixedCount = 10;
    for (int j = 0; j < 20; ++j)
        store.Pushover.push_back({Real(j), Real(1000 * j + 25000), Real(j * 10)});
    const ChartDescription description = Build(28, store, Units(1));
    EXPECT_EQ(description.Subtitle, "Pinned-head and Fixed-head Conditions");
    ASSERT_EQ(Titles(description), (std::vector<std::string>{"Fixed-head Response", "Pinned-head Response"}));
    EXPECT_EQ(description.Series[0].Points.front(), (ChartPoint{10, 35}));
    EXPECT_EQ(description.Series[1].Points.front(), (ChartPoint{0, 25}));
    EXPECT_EQ(description.Series[1].Points.size(), 10u);
    EXPECT_EQ(description.Series[0].Marker, ChartMarker::Rectangle);
    EXPECT_EQ(description.Series[1].Marker, ChartMarker::Diamond);
    // The colours of the plot window's lines: pinned head first, fixed head second.
    EXPECT_EQ(Colours(description), (std::vector<RgbColour>{Blue, Black}));
    EXPECT_TRUE(description.LegendVisible);

    // In mode 1 the fixed rows are read from the start of the list, even though
    // PushoverPinnedCount is still 10. The last of ten rows is then row 9, with a moment of 90.
    store.PushoverHeadMode = 1;
    const ChartDescription fixed = Build(29, store, Units(1));
    EXPECT_FALSE(fixed.LegendVisible);
    EXPECT_EQ(fixed.Series[0].Points.size(), 10u);
    EXPECT_EQ(fixed.Series[0].Points.back().y, 90); // moments as stored
}

TEST(ResultChartBuilders, BucklingCurveCapacityAndSkippedFitPoints)
{
    SetDecimalSeparator('.');
    ResultStore store;
    store.BucklingCapacity = 1234567.8L;
    // The fitted load is d / (a d + b), with d counted from the first row's deflection. For the
    // three rows d is 0, 1 and 2: the first gives 0, the second would divide by zero and is
    // skipped, and the third gives 2 / (2 - 1) = 2.
    store.BucklingFitA = 1;
    store.BucklingFitB = -1; // a d + b is zero at d = 1
    store.Buckling = {{0, 0.5L}, {100, 1.5L}, {200, 2.5L}};
    ResultInputs inputs = Units(1);
    inputs.i_PileBuckling_BCType = 1;
    const ChartDescription description = Build(26, store, inputs);
    EXPECT_EQ(description.Subtitle, "Fixed-head Condition");
    EXPECT_EQ(Titles(description), (std::vector<std::string>{"Pile Response Computed by Kalno", "Fitted Hyperbolic Buckling Curve",
                                                      "Buckling Capacity = 1,234,568 lbs, Southwell fit governs"}));
    EXPECT_EQ(Colours(description), (std::vector<RgbColour>{Black, Blue, Red})); // as in the plot window
    EXPECT_EQ(description.Series[1].Points, (std::vector<ChartPoint>{{0.5, 0}, {2.5, 2.0}}));
    // The capacity is a level line from 0 to the largest deflection, and its title rounds the
    // value to whole pounds.
    EXPECT_EQ(description.Series[2].Points, (std::vector<ChartPoint>{{0, 1234567.8}, {2.5, 1234567.8}}));

    // With one row d is 0 and the fit still has its point, and the capacity line ends at that
    // row's 0.5.
    store.Buckling.resize(1);
    const ChartDescription single = Build(26, store, inputs);
    EXPECT_EQ(single.Series[1].Points, (std::vector<ChartPoint>{{0.5, 0}}));
    EXPECT_EQ(single.Series[2].Points.back().x, 0.5);

    // A capacity below the fit's 1/a is the axial capacity of the pile, which then governs.
    store.BucklingFitA = 1e-7L;
    EXPECT_EQ(Build(26, store, inputs).Series[2].Title, "Buckling Capacity = 1,234,568 lbs, axial capacity governs");
    // The first row is the head loads without thrust, then steps of 411,522.6: a capacity one step above the last
    // row is the thrust at which the series found the pile unstable.
    store.Buckling = {{0, 0.5L}, {411522.6L, 0.6L}, {823045.2L, 0.8L}};
    EXPECT_EQ(Build(26, store, inputs).Series[2].Title, "Buckling Capacity = 1,234,568 lbs, unstable thrust governs");
    // Where that is the last of three steps, the largest load of 2,000,000 having been cut to the axial capacity,
    // the section crushes there.
    inputs.i_BucklingNumberSteps = 3;
    inputs.BucklingMaxCompressionLoad = 2e6L;
    EXPECT_EQ(Build(26, store, inputs).Series[2].Title, "Buckling Capacity = 1,234,568 lbs, axial capacity governs");
    inputs.BucklingMaxCompressionLoad = 1234567.8L;
    EXPECT_EQ(Build(26, store, inputs).Series[2].Title, "Buckling Capacity = 1,234,568 lbs, unstable thrust governs");
}

TEST(ResultChartBuilders, AChartBuiltAfterAnotherKeepsNothingOfIt)
{
    const ResultStore store = CasesStore(2, {0, 1});
    // The same chart is built before and after two others that set different captions, an inverted
    // left axis and a visible top axis. If a description were reused and not started afresh, those
    // settings would show up in the second build.
    const ChartDescription fresh = Build(13, store, Units(1));
    (void)Build(10, SectionsStore({3}), Units(3));
    (void)Build(1, store, Units(1));
    const ChartDescription again = Build(13, store, Units(1));
    EXPECT_EQ(again.Axis(ChartAxisId::Top).Caption, fresh.Axis(ChartAxisId::Top).Caption);
    EXPECT_FALSE(again.Axis(ChartAxisId::Left).Inverted);
    EXPECT_EQ(again.Axis(ChartAxisId::Top).LabelFormat, "");
    EXPECT_EQ(again.Series.size(), fresh.Series.size());
}

TEST(ResultChartBuilders, GoldenResultsBuildEveryListedChart)
{
    ResultStore store;
    ASSERT_TRUE(ReadPlotFileText(GoldenPlotText(), store).Ok());
    ResultInputs inputs = GoldenInputs();
    // These flags add the optional charts to the list, so their builders are run as well.
    inputs.b_ComputeUsingOneSoilMovement = true;
    inputs.b_ComputePushoverAnalysis = true;
    inputs.b_ComputePileBucklingAnalysis = true;
    for (const std::string& text : ListedChartTypes(store, inputs)) {
        SCOPED_TRACE(text);
        const ChartBuildCheck check = CheckChartType(text, store, inputs);
        // A listed type has to build with the same data, otherwise the user could choose a chart
        // that only gives a message. This ties ListedChartTypes to CheckChartType.
        ASSERT_TRUE(check.Builds());
        const ChartDescription description = Build(check.Code, store, inputs, 1);
        EXPECT_FALSE(description.Title.empty());
        EXPECT_FALSE(description.Series.empty());
        // Divisions such as moment over EI or the buckling fit could leave infinite or undefined
        // values, which no axis range can take in.
        for (const auto& series : description.Series)
            for (const auto& point : series.Points)
                EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
    }
}

} // namespace
