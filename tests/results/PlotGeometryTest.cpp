#include "components/charts/ChartDescription.h"
#include "results/PlotColours.h"
#include "results/PlotGeometry.h"

#include "platform/DecimalSeparator.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

void AddLine(TGraphPlot& plot, std::initializer_list<TFloatPoint> points)
{
    TLine& line = plot.AddLine();
    line.SetCount(static_cast<int>(points.size()));
    int j = 0;
    for (const TFloatPoint& p : points)
        line.Data(j++) = p;
}

constexpr PixelPoint Dpi96{96, 96};

TEST(PlotGeometry, AutomaticRangesIncludeZeroAndRoundOutward)
{
    struct Case {
        Real low, high, expectLow, expectHigh;
    };
    for (const Case& c : {Case{0, 37.5L, 0, 40}, Case{-1.2L, 2.5L, -2, 3}, Case{0, 2.5L, 0, 2.5L},
                          Case{-37.5L, -5, -40, 0}, Case{0.7L, 0.7L, 0, 0.7L}}) {
        TGraphPlot plot;
        AddLine(plot, {{c.low, c.low}, {c.high, c.high}});
        const TFloatRect b = ComputeLogicBounds(plot);
        EXPECT_DOUBLE_EQ(double(b.Left), double(c.expectLow)) << double(c.low) << ".." << double(c.high);
        EXPECT_DOUBLE_EQ(double(b.Right), double(c.expectHigh)) << double(c.low) << ".." << double(c.high);
        EXPECT_DOUBLE_EQ(double(b.Top), double(c.expectLow));
        EXPECT_DOUBLE_EQ(double(b.Bottom), double(c.expectHigh));
    }

    TGraphPlot empty;
    const TFloatRect none = ComputeLogicBounds(empty);
    EXPECT_DOUBLE_EQ(double(none.Left), -0.01);
    EXPECT_DOUBLE_EQ(double(none.Right), 0.01);
    EXPECT_DOUBLE_EQ(double(none.Top), -0.01);
    EXPECT_DOUBLE_EQ(double(none.Bottom), 0.01);

    // Graphs 2 and 3 take their own lines.
    TGraphPlot three;
    AddLine(three, {{0, 1}});
    three.SetLineCount2(1);
    three.Lines2(0).SetCount(1);
    three.Data2(0, 0) = {-1.2L, 37.5L};
    const TFloatRect second = ComputeLogicBounds(three, 2);
    EXPECT_DOUBLE_EQ(double(second.Left), -1.2);
    EXPECT_DOUBLE_EQ(double(second.Bottom), 40);
    EXPECT_DOUBLE_EQ(double(ComputeLogicBounds(three, 3).Right), 0.01);
}

TEST(PlotGeometry, ScreenLayoutOfOneAndThreeGraphs)
{
    TGraphPlot plot; // x on top by default
    const PixelRect bounds{0, 0, 1000, 800};
    DrawArea a = PlotLayout(plot, bounds, Dpi96, 14);
    EXPECT_EQ(a.GraphArea, (PixelRect{41, 41, 969, 769}));

    plot.XOnTop = false;
    plot.UserCaption = "Pile A";
    plot.UserCaptionOnTop = true;
    a = PlotLayout(plot, bounds, Dpi96, 14);
    EXPECT_EQ(a.GraphArea, (PixelRect{41, 31 + 15, 969, 759}));
    plot.UserCaptionOnTop = false;
    EXPECT_EQ(PlotLayout(plot, bounds, Dpi96, 14).GraphArea.Bottom, 759 - 14);

    plot.UserCaption.clear();
    plot.XOnTop = true;
    plot.ShowLayers = true;
    plot.ShowThree = true;
    a = PlotLayout(plot, bounds, Dpi96, 14);
    EXPECT_EQ(a.GraphArea, (PixelRect{41, 41, 873, 769}));
    EXPECT_EQ(a.LayersArea, (PixelRect{892, 41, 969, 769}));
    EXPECT_EQ(a.GraphArea1, (PixelRect{41, 41, 283, 769}));
    EXPECT_EQ(a.GraphArea2, (PixelRect{335, 41, 577, 769}));
    EXPECT_EQ(a.GraphArea3, (PixelRect{629, 41, 873, 769}));

    // A larger font scale widens the margins.
    plot.ShowThree = false;
    plot.ShowLayers = false;
    plot.SizeFont = 20;
    EXPECT_EQ(PlotLayout(plot, bounds, Dpi96, 14).GraphArea.Left, 56 + 12 + 3);
}

TEST(PlotGeometry, DataAndPixelsMapBothWays)
{
    const PixelRect area{100, 50, 700, 450};
    const TFloatRect range{0, 40, 0, 10};
    EXPECT_EQ(LogicToPixel(20, 2.5L, area, range, true), (PixelPoint{400, 150}));
    EXPECT_EQ(LogicToPixel(20, 2.5L, area, range, false), (PixelPoint{400, 350}));
    // Halves go to the even neighbour.
    EXPECT_EQ(Nearest(2.5L), 2);
    EXPECT_EQ(Nearest(3.5L), 4);
    EXPECT_EQ(Nearest(-2.5L), -2);
    // A point far outside a zoomed view stays a representable pixel.
    EXPECT_LT(LogicToPixel(1e30L, 0, area, range, true).X, 1 << 25);

    const TFloatPoint p = PixelToLogic({400, 150}, area, range, true);
    EXPECT_DOUBLE_EQ(double(p.x), 20);
    EXPECT_DOUBLE_EQ(double(p.y), 2.5);
    EXPECT_DOUBLE_EQ(double(PixelToLogic({400, 350}, area, range, false).y), 2.5);
    const TFloatPoint outside = PixelToLogic({99, 150}, area, range, true);
    EXPECT_EQ(outside.x, 0);
    EXPECT_EQ(outside.y, 0);
    // An area without width or height gives the range's edge rather than a division by zero.
    const TFloatPoint flat = PixelToLogic({100, 50}, PixelRect{100, 50, 100, 50}, range, true);
    EXPECT_EQ(flat.x, 0);
    EXPECT_EQ(flat.y, 0);

    DrawArea three;
    three.GraphArea1 = {0, 0, 100, 100};
    three.GraphArea2 = {150, 0, 250, 100};
    three.GraphArea3 = {300, 0, 400, 100};
    const TFloatRect ranges[3] = {{0, 1, 0, 1}, {0, 10, 0, 1}, {0, 100, 0, 1}};
    EXPECT_DOUBLE_EQ(double(PixelToLogic3({200, 0}, three, ranges, true).x), 5);
    EXPECT_DOUBLE_EQ(double(PixelToLogic3({400, 0}, three, ranges, true).x), 100);
    EXPECT_EQ(PixelToLogic3({120, 50}, three, ranges, true).x, 0); // in a gap
    EXPECT_EQ(PixelToLogic3({120, 50}, three, ranges, true).y, 0);
}

TEST(PlotGeometry, TickSpacingFollowsAreaAndRange)
{
    // 600 px wide at F = 14: 7 major ticks over 0..40 give a major step of 5; 400 px high: 4 over -2..3, step 1.
    auto t = ComputeMarks({100, 50, 700, 450}, {0, 40, -2, 3}, 6, 14);
    ASSERT_TRUE(t);
    EXPECT_DOUBLE_EQ(double(t->MarkSpacing.x), 1);
    EXPECT_DOUBLE_EQ(double(t->MarkSpacing.y), 0.2);
    EXPECT_EQ(t->Start, (PixelPoint{0, -10}));
    EXPECT_EQ(t->Finish, (PixelPoint{40, 15}));

    // The three-graph layout packs ticks closer: 10 major ticks over 0..40 give a step of 2, and 7
    // over 0..0.03 a step of 0.002.
    t = ComputeMarks({0, 0, 600, 400}, {0, 40, 0, 0.03L}, 4, 14);
    ASSERT_TRUE(t);
    EXPECT_DOUBLE_EQ(double(t->MarkSpacing.x * 5), 2);
    EXPECT_DOUBLE_EQ(double(t->MarkSpacing.y * 5), 0.002);
    EXPECT_EQ(t->Finish.Y, 75);

    // Too small for one major tick in either direction: no ticks at all.
    EXPECT_FALSE(ComputeMarks({0, 0, 83, 400}, {0, 40, 0, 1}, 6, 14));
    EXPECT_FALSE(ComputeMarks({0, 0, 600, 55}, {0, 40, 0, 1}, 4, 14));
    // An empty range has no spacing.
    EXPECT_FALSE(ComputeMarks({0, 0, 600, 400}, {5, 5, 0, 1}, 6, 14));
    EXPECT_FALSE(ComputeMarks({0, 0, 600, 400}, {0, 1, 0, 1}, 6, 0));

    // A view far from 0 still counts its indexes from 0 but walks only those it shows.
    t = ComputeMarks({0, 0, 600, 400}, {1000000, 1000010, 0, 1}, 6, 14);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Start.X, 0);
    const IndexRange shown = VisibleTicks(t->Start.X, t->Finish.X, t->MarkSpacing.x, 1000000, 1000010);
    EXPECT_DOUBLE_EQ(double(shown.first * t->MarkSpacing.x), 1000000);
    EXPECT_DOUBLE_EQ(double(shown.last * t->MarkSpacing.x), 1000010);
    EXPECT_GT(VisibleTicks(0, 10, 1, 20, 30).first, VisibleTicks(0, 10, 1, 20, 30).last);
}

// The smallest room left between neighbouring major-tick labels along x, at `length` pixels per label.
int SmallestLabelGap(const TickMarks& t, const PixelRect& area, const TFloatRect& range, const LabelLength& length)
{
    const Real major = t.MarkSpacing.x * 5;
    const IndexRange shown = VisibleTicks(t.Start.X / 5, t.Finish.X / 5, major, range.Left, range.Right);
    int smallest = std::numeric_limits<int>::max();
    for (long long i = shown.first; i < shown.last; ++i) {
        const int a = LogicToPixel(i * major, 0, area, range, false).X;
        const int b = LogicToPixel((i + 1) * major, 0, area, range, false).X;
        smallest = std::min(smallest, b - a - (length(TickLabel(i * major)) + length(TickLabel((i + 1) * major))) / 2);
    }
    return smallest;
}

TEST(PlotGeometry, TickLabelsNeverOverlap)
{
    // Ten pixels a character, as a wide font gives them.
    const LabelLength length = [](const std::string& label) { return 10 * static_cast<int>(label.size()); };
    struct Case {
        PixelRect area;
        TFloatRect range;
    };
    const Case cases[] = {
        {{0, 0, 600, 400}, {0, 0.0006L, 0, 1}},      // curvature: "0.00035" and its neighbours
        {{0, 0, 600, 400}, {-0.0127L, 0.0127L, 0, 1}}, // SI deflection in metres
        {{0, 0, 300, 400}, {-0.5L, 0.5L, 0, 1}},
        {{0, 0, 600, 400}, {1000000, 1000010, 0, 1}},
    };
    bool overlappedBefore = false;
    for (const Case& c : cases) {
        const auto plain = ComputeMarks(c.area, c.range, 6, 14);
        const auto fitted = ComputeMarks(c.area, c.range, 6, 14, length);
        ASSERT_TRUE(plain && fitted);
        overlappedBefore = overlappedBefore || SmallestLabelGap(*plain, c.area, c.range, length) < 0;
        EXPECT_GE(SmallestLabelGap(*fitted, c.area, c.range, length), 7) << c.range.Right;
        // Fitting only ever widens the step, and never to fewer than two labels when two fit.
        EXPECT_GE(fitted->MarkSpacing.x, plain->MarkSpacing.x);
        EXPECT_LT(fitted->MarkSpacing.x * 5, c.range.Right - c.range.Left);
    }
    EXPECT_TRUE(overlappedBefore);
    // Labels that fit keep the step the area gives.
    const auto roomy = ComputeMarks({100, 50, 700, 450}, {0, 40, -2, 3}, 6, 14, length);
    EXPECT_DOUBLE_EQ(double(roomy->MarkSpacing.x), 1);
}

TEST(PlotGeometry, TickLabelsUseGeneralFormatWithTheUsersSeparator)
{
    EXPECT_EQ(TickLabel(0.0001L), "0.0001");
    EXPECT_EQ(TickLabel(20000), "2E04");
    EXPECT_EQ(TickLabel(-1500), "-1500");
    EXPECT_EQ(TickLabel(0.2L * 3), "0.6");
    SetDecimalSeparator(',');
    EXPECT_EQ(TickLabel(2.5L), "2,5");
    SetDecimalSeparator('.');
}

TEST(PlotGeometry, OneAxisReadsInOneNotation)
{
    struct Case {
        Real low, high, major;
        bool exponent;
    };
    const Case cases[] = {
        {0, 15000, 5000, true},          // 0, 5000, 1E04, 1.5E04
        {-20000, 0, 5000, true},         // the large magnitude at the lower end
        {0, 9000, 1000, false},          // every label fits in 4 integer digits
        {0, 0.00002L, 0.000005L, true},  // 5E-06 beside 0.00001
        {0, 0.0004L, 0.0001L, false},
        {9000, 9000.5L, 0.1L, false},    // far from 0, within 4 digits
        {20000, 30000, 5000, true},      // far from 0, beyond 4 digits
        {0, 0, 1, false},                // only the zero label
        {0, 1, 0, false},                // no step
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExponentAxis(c.low, c.high, c.major), c.exponent) << c.low << ".." << c.high;

    EXPECT_EQ(TickLabel(5000, true), "5E03");
    EXPECT_EQ(TickLabel(15000, true), "1.5E04");
    EXPECT_EQ(TickLabel(-0.000005L, true), "-5E-06");
    EXPECT_EQ(TickLabel(0, true), "0");
    EXPECT_EQ(TickLabel(5000, false), "5000");
    SetDecimalSeparator(',');
    EXPECT_EQ(TickLabel(25000, true), "2,5E04");
    SetDecimalSeparator('.');
}

TEST(PlotGeometry, NeighbouringTickLabelsNeverReadAlike)
{
    struct Case {
        Real low, high, major;
        int digits;
    };
    const Case cases[] = {
        {9000, 9000.5L, 0.1L, 5},     // 9000, 9000.1 ... needs five digits
        {1000, 1000.02L, 0.005L, 7},  // 1000.005 needs seven
        {0, 9000, 1000, 4},           // four tell these apart
        {12340, 12345, 1, 5},         // the exponent form needs five digits
    };
    for (const Case& c : cases) {
        const bool exponent = ExponentAxis(c.low, c.high, c.major);
        const int digits = TickLabelDigits(c.low, c.high, c.major, exponent);
        EXPECT_EQ(digits, c.digits) << c.low << ".." << c.high;
        for (Real v = c.low; v + c.major <= c.high + c.major / 100; v += c.major)
            EXPECT_NE(TickLabel(v, exponent, digits), TickLabel(v + c.major, exponent, digits)) << v;
    }
    EXPECT_EQ(TickLabel(9000.1L, false, 5), "9000.1");
}

TEST(PlotGeometry, MarkerOutlines)
{
    using V = std::vector<PixelPoint>;
    const PixelPoint dpi{128, 128}; // radius 4
    EXPECT_EQ(MarkerVertices(10, 20, 0, dpi), (V{{10, 24}, {7, 18}, {13, 18}, {10, 24}}));
    EXPECT_EQ(MarkerVertices(10, 20, 1, dpi), (V{{13, 17}, {13, 23}, {7, 23}, {7, 17}, {13, 17}}));
    EXPECT_EQ(MarkerVertices(10, 20, 3, dpi), (V{{10, 16}, {14, 20}, {10, 24}, {6, 20}, {10, 16}}));
    EXPECT_EQ(MarkerVertices(0, 0, 5, dpi).size(), 7u);

    std::vector<int> marked;
    for (int j = 0; j < 8; ++j)
        if (HasMarker(j, 3))
            marked.push_back(j);
    EXPECT_EQ(marked, (std::vector<int>{0, 3, 6}));
    EXPECT_FALSE(HasMarker(0, 0));
}

TEST(PlotGeometry, ColourSlotsCountActiveCurvesOnly)
{
    TGraphPlot plot;
    plot.SetLineCount(20);
    plot.Lines(2).Active = false;
    plot.Lines(4).Visible = false;
    const std::vector<int> slots = ColourSlots(plot);
    EXPECT_EQ(slots[1], 1);
    EXPECT_EQ(slots[2], -1);
    EXPECT_EQ(slots[3], 2); // shifted by the inactive curve
    EXPECT_EQ(slots[4], 3); // a hidden curve keeps its slot
    EXPECT_EQ(slots[18], 17);
    EXPECT_EQ(LineColor(slots[18]), (RgbColour{128, 128, 0})); // the 18th active curve wraps to olive
    EXPECT_EQ(LineColor(2), (RgbColour{255, 0, 0}));
    EXPECT_EQ(LineColor(10), (RgbColour{0, 0, 0}));
    EXPECT_EQ(LineColor(16), (RgbColour{0, 0, 128}));
    // The charts of the presentation and summary windows give a load case the plot windows' colour.
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(SeriesColor(i), LineColor(i)) << i;
}

TEST(PlotGeometry, PenWidthAndRoomOfTheDrawing)
{
    EXPECT_EQ(CurvePenWidth(Dpi96, 2), 2);
    EXPECT_EQ(CurvePenWidth({600, 600}, 1), 3);
    DrawArea a;
    a.PixelsPerInch = Dpi96;
    a.Bounds = {0, 0, 95, 400};
    EXPECT_FALSE(DrawingHasRoom(a));
    a.Bounds = {0, 0, 96, 96};
    EXPECT_TRUE(DrawingHasRoom(a));
}

} // namespace
