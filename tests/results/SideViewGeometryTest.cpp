#include "results/SideViewGeometry.h"
#include "model/InputCodes.h"
#include "results/SideViewPage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

SoilProfileInput::Section Round(Real length, Real diameter)
{
    SoilProfileInput::Section s;
    s.i_SectionType = 1;
    s.SectLength = length;
    s.SectWidthDiameter = diameter;
    return s;
}

SoilProfileInput::Layer Layer(int code, Real top, Real bottom)
{
    SoilProfileInput::Layer l;
    l.Code = code;
    l.Top = top;
    l.Bottom = bottom;
    return l;
}

SoilProfileInput Profile(Real top1, Real slope = 0, Real batter = 0)
{
    SoilProfileInput in;
    in.GroundSlope = slope;
    in.Batter = batter;
    in.Sections = {Round(30, 24), Round(20, 18)};
    in.Layers = {Layer(1, top1, 20), Layer(6, 20, 60)};
    return in;
}

TEST(SegmentIntersection, CrossingParallelAndCoincidentLines)
{
    struct Case {
        WorldPoint p1, p2, p3, p4;
        LineMeeting meeting;
        WorldPoint at;
    };
    const Case cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, LineMeeting::Crossing, {1, 1}},
        // The lines are unbounded: the crossing may lie beyond the given points.
        {{0, 0}, {1, 1}, {5, 0}, {5, 1}, LineMeeting::Crossing, {5, 5}},
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, LineMeeting::Parallel, {0, 0}},
        {{0, 0}, {1, 1}, {2, 2}, {3, 3}, LineMeeting::Coincident, {0, 0}},
    };
    for (const Case& c : cases) {
        WorldPoint at{9, 9};
        EXPECT_EQ(SegmentIntersection(c.p1, c.p2, c.p3, c.p4, at), c.meeting);
        EXPECT_NEAR(at.X, c.at.X, 1e-12);
        EXPECT_NEAR(at.Y, c.at.Y, 1e-12);
    }
}

// A first layer from the top of the drawing down, under a ground line through depth 2 at the axis,
// across X from -10 to 10: the corners of its band by slope and bottom.
TEST(SoilBandPolygon, FirstLayerCornersForEitherSlope)
{
    struct Case {
        Real tangent;
        Real top;     // the drawing's top
        Real bottom;  // the layer's bottom
        std::size_t corners;
    };
    const Case cases[] = {
        {0.125, 0, 2.5, 3}, // ground within the drawing, bottom above its far end: the triangle
        {0.125, 0, 8, 4},   // bottom below the far end
        {0.25, 0, 4, 4},    // ground leaves the drawing's top at the left, bottom above its far end
        {0.25, 0, 8, 5},    // and bottom below it
        {-0.125, 0, 2.5, 3}, // the mirror images
        {-0.125, 0, 8, 4},
        {-0.25, 0, 4, 4},
        {-0.25, 0, 8, 5},
        {0, 0, 8, 4},       // level ground: the band below the ground
    };
    for (const Case& c : cases) {
        const GroundLine ground{2, c.tangent};
        const std::vector<WorldPoint> polygon = SoilBandPolygon(-10, 10, c.top, c.bottom, ground);
        EXPECT_EQ(polygon.size(), c.corners) << c.tangent << " " << c.bottom;
        for (const WorldPoint& p : polygon) {
            EXPECT_GE(p.Y, ground.YAt(p.X) - 1e-9);
            EXPECT_GE(p.Y, c.top);
            EXPECT_LE(p.Y, c.bottom);
        }
    }
    // The triangle of a positive slope: from the ground's left end to where it meets the bottom.
    const std::vector<WorldPoint> triangle = SoilBandPolygon(-10, 10, 0, 2.5, GroundLine{2, 0.125});
    EXPECT_NE(std::find(triangle.begin(), triangle.end(), WorldPoint{4, 2.5}), triangle.end());
    EXPECT_NE(std::find(triangle.begin(), triangle.end(), WorldPoint{-10, 0.75}), triangle.end());
    EXPECT_NE(std::find(triangle.begin(), triangle.end(), WorldPoint{-10, 2.5}), triangle.end());
}

TEST(SoilBandPolygon, LaterLayersAndBandsAboveTheGround)
{
    const GroundLine ground{2, 0.125}; // from depth 0.75 at the left to 3.25 at the right
    EXPECT_EQ(SoilBandPolygon(-10, 10, 5, 9, ground).size(), 4u); // wholly below: the rectangle
    EXPECT_EQ(SoilBandPolygon(-10, 10, 2.5, 9, ground).size(), 5u);
    EXPECT_EQ(SoilBandPolygon(-10, 10, 1.5, 2.5, ground).size(), 4u);
    EXPECT_TRUE(SoilBandPolygon(-10, 10, -5, 0.5, ground).empty());
    // A band whose top lies exactly on the ground's far end is still its own full rectangle.
    const std::vector<WorldPoint> atEnd = SoilBandPolygon(-10, 10, 3.25, 9, ground);
    ASSERT_EQ(atEnd.size(), 4u);
    for (const WorldPoint corner : {WorldPoint{-10, 3.25}, WorldPoint{10, 3.25}, WorldPoint{10, 9}, WorldPoint{-10, 9}})
        EXPECT_NE(std::find(atEnd.begin(), atEnd.end(), corner), atEnd.end());
}

TEST(SideView, SectionWidthsAreBuiltAfreshEachTime)
{
    SoilProfileInput in = Profile(0);
    in.Sections.push_back({});
    SoilProfileInput::Section& elastic = in.Sections.back();
    elastic.i_SectionType = 11;
    elastic.i_Geometric_Shape = 1;
    elastic.SectLength = 5;
    elastic.SectEWidthTop = 36;
    elastic.SectEWidthBot = 12;
    SectionPoints points = SectionGeometry(in);
    EXPECT_EQ(points.Depths, (std::vector<Real>{0, 30, 30, 50, 50, 55}));
    EXPECT_EQ(points.Widths, (std::vector<Real>{2, 2, 1.5, 1.5, 3, 1}));

    // A shape without widths draws none, rather than those of the last build; an unknown type has no points.
    in.Sections.back().i_Geometric_Shape = 9;
    in.Sections.push_back(Round(7, 12));
    in.Sections.back().i_SectionType = SectionType::Last + 1;
    points = SectionGeometry(in);
    EXPECT_EQ(points.Depths, (std::vector<Real>{0, 30, 30, 50, 50, 55}));
    EXPECT_EQ(points.Widths, (std::vector<Real>{2, 2, 1.5, 1.5, 0, 0}));

    in.Units = 2;
    in.Sections = {Round(10, 500)};
    EXPECT_EQ(SectionGeometry(in).Widths, (std::vector<Real>{0.5, 0.5}));
}

TEST(SideView, HeadBelowTheGround)
{
    const SideViewModel model = BuildSideView(Profile(-5));
    ASSERT_TRUE(model.Error.empty());
    EXPECT_EQ(model.Offset, 5);
    EXPECT_EQ(model.GroundDepth, 0);
    EXPECT_EQ(model.Extent.Top, -5);
    EXPECT_EQ(model.Extent.Bottom, 60);
    ASSERT_EQ(model.Outlines.size(), 3u);
    EXPECT_EQ(model.Outlines[0].P0.Y, 5); // the pile head
    EXPECT_EQ(model.Outlines[2].P2.Y, 55);
    EXPECT_EQ(SideViewReadout(model.Outlines[0].P0.Y, model.Offset, 1, '.'), " Distance below pile head = 0.00 ft");

    // The readout of the head's row in a window is within half a pixel of the head.
    const std::optional<WorldRect> view = FitSideView(model.Extent, 400, 650);
    ASSERT_TRUE(view);
    const PixelPoint head = SideViewWorldToScreen({0, 5}, *view, 400, 650);
    EXPECT_NEAR(SideViewScreenToWorld(head, *view, 400, 650).Y, 5, 0.5 * (view->Bottom - view->Top) / 650);

    // The labels keep the table's depths.
    const std::vector<SideViewBand> bands =
        SideViewBands(Profile(-5), view->Left, view->Right, view->Top, model.Offset, {0, 0}, ',');
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].Label, " Layer 1, -5,00 to 20,00 ft = Soft Clay ");
    EXPECT_EQ(bands[1].Label, " Layer 2, 20,00 to 60,00 ft = Sand (Reese) ");
    EXPECT_EQ(bands[1].Top, 25);
}

TEST(SideView, BatterTurnsThePileSymmetrically)
{
    const SideViewModel plus = BuildSideView(Profile(0, 0, 10));
    const SideViewModel minus = BuildSideView(Profile(0, 0, -10));
    ASSERT_EQ(plus.Outlines.size(), minus.Outlines.size());
    for (std::size_t i = 0; i < plus.Outlines.size(); ++i) {
        EXPECT_NEAR(plus.Outlines[i].P0.X, -minus.Outlines[i].P1.X, 1e-12);
        EXPECT_NEAR(plus.Outlines[i].P3.X, -minus.Outlines[i].P2.X, 1e-12);
        EXPECT_NEAR(plus.Outlines[i].P3.Y, minus.Outlines[i].P2.Y, 1e-12);
    }
    EXPECT_EQ(plus.Extent, minus.Extent);
    EXPECT_EQ(plus.Extent.Left, -plus.Extent.Right);
    // The foot at 50 ft turned by 10 degrees lies about 8.7 ft off the axis: the view widens on both sides.
    EXPECT_GT(plus.Extent.Right, 8.6);
    const SideViewModel straight = BuildSideView(Profile(0));
    EXPECT_EQ(straight.Extent.Right, 1);
}

TEST(SideView, FitKeepsEqualScalesAndRefusesEmptyWindows)
{
    const WorldRect extent{-2, 2, 0, 40};
    const std::optional<WorldRect> wide = FitSideView(extent, 800, 400);
    ASSERT_TRUE(wide);
    EXPECT_NEAR((wide->Right - wide->Left) / 800, (wide->Bottom - wide->Top) / 400, 1e-12);
    EXPECT_EQ(wide->Top, 0);
    EXPECT_FALSE(FitSideView(extent, 800, 0));
    EXPECT_FALSE(FitSideView({-2, 2, 5, 5}, 800, 400));
    EXPECT_TRUE(BuildSideView(SoilProfileInput{}).Error == "Kalno does not have the data to display any sections");
    EXPECT_NEAR(GroundTangent(90), GroundTangent(89), 1e-12);
}

TEST(SideView, LayerBottomLinesStopAtTheGround)
{
    const GroundLine ground{2, 0.125};
    EXPECT_EQ(LayerBottomLine(-10, 10, 2.5, ground), (std::pair<Real, Real>{-10, 4}));
    EXPECT_EQ(LayerBottomLine(-10, 10, 5, ground), (std::pair<Real, Real>{-10, 10}));
    EXPECT_FALSE(LayerBottomLine(-10, 10, 0.5, ground));
    EXPECT_EQ(LayerBottomLine(-10, 10, 2.5, GroundLine{2, -0.125}), (std::pair<Real, Real>{-4, 10}));
    EXPECT_EQ(GroundTickVector(0, 22.36), (PixelPoint{20, 10}));
    const PixelPoint lean = GroundTickVector(-10, 22.36);
    EXPECT_LT(lean.X, 0);
    EXPECT_GT(lean.Y, 0);
    const auto ticks = GroundTicks(-10, 20, 50, PixelPoint{10, 5}, [](int x) { return x / 2; });
    ASSERT_EQ(ticks.size(), 4u);
    EXPECT_EQ(ticks.front().A, (PixelPoint{10, 5}));
    EXPECT_EQ(ticks.back().B, (PixelPoint{80, 40}));
}

// Printable areas of US Letter and A4 at 600 pixels per inch with a sixth of an inch border.
SideViewPageInput Page(Real paperWidthInches, Real paperHeightInches)
{
    SideViewPageInput in;
    in.PixelsPerInch = {600, 600};
    const int w = Nearest(paperWidthInches * 600), h = Nearest(paperHeightInches * 600);
    in.Paper = {-100, -100, w - 100, h - 100};
    in.Printable = {0, 0, w - 200, h - 200};
    in.Top0 = -5;
    in.Bottom = 60;
    in.HalfWidth = 1;
    return in;
}

TEST(SideViewPage, TheDrawingStaysOneInchInsideLetterAndA4)
{
    for (const SideViewPageInput& in : {Page(8.5, 11), Page(8.27, 11.69)}) {
        const SideViewPage page(in);
        ASSERT_TRUE(page.Drawable());
        EXPECT_EQ(page.Box().Left, 500);
        EXPECT_EQ(page.Box().Top, 500);
        EXPECT_EQ(page.Box().Bottom, in.Paper.Bottom - 600);
        EXPECT_EQ(page.ToPrinter({0, -5}).Y, page.Box().Top);
        EXPECT_EQ(page.ToPrinter({0, 60}).Y, page.Box().Bottom);
        EXPECT_EQ(page.ToPrinter({0, 0}).X, (page.Box().Left + page.Box().Right) / 2);
        EXPECT_NEAR(page.XL(), -page.XR(), 1e-9);
        EXPECT_EQ(page.YT(), -5);
    }
    // A pile turned far off its axis is narrowed to the box.
    SideViewPageInput wide = Page(8.5, 11);
    wide.HalfWidth = 40;
    const SideViewPage page(wide);
    EXPECT_LE(page.ToPrinter({40, 0}).X, page.Box().Right);
    EXPECT_GE(page.ToPrinter({-40, 0}).X, page.Box().Left);
    EXPECT_LE(page.ToPrinter({0, 60}).Y, page.Box().Bottom);
    wide.Bottom = wide.Top0;
    EXPECT_FALSE(SideViewPage(wide).Drawable());
    EXPECT_EQ(LabelLeft(4000, 1000, page.Box()), page.Box().Right - 1000);
    EXPECT_EQ(LabelLeft(4000, 9000, page.Box()), page.Box().Left);
}

} // namespace
