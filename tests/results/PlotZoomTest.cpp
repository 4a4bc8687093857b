#include "results/PlotZoom.h"

#include <gtest/gtest.h>

namespace {

// Full range 0..100 across, -40..0 down.
const TFloatRect Full{0, 100, -40, 0};

void ExpectRange(const TFloatRect& r, double left, double right, double top, double bottom)
{
    EXPECT_NEAR(double(r.Left), left, 1e-9);
    EXPECT_NEAR(double(r.Right), right, 1e-9);
    EXPECT_NEAR(double(r.Top), top, 1e-9);
    EXPECT_NEAR(double(r.Bottom), bottom, 1e-9);
}

TEST(PlotZoom, ADraggedRectangleBecomesTheShownRange)
{
    ExpectRange(ZoomIn({60, -5}, {20, -25}, Full), 20, 60, -25, -5);
}

TEST(PlotZoom, ANarrowSelectionShowsATwentiethOfTheFullRangeInsideIt)
{
    struct Case {
        double a, b, left, right;
    };
    // Width 5 and height 2 are a twentieth; narrower selections widen about their centre, and at the
    // ends of the range they are moved back inside it.
    for (const Case& c : {Case{40, 41, 38, 43}, Case{0, 1, 0, 5}, Case{99.5, 100, 95, 100}, Case{10, 15, 10, 15}}) {
        const TFloatRect r = ZoomIn({c.a, -39.9L}, {c.b, -39.8L}, Full);
        EXPECT_NEAR(double(r.Left), c.left, 1e-9) << c.a;
        EXPECT_NEAR(double(r.Right), c.right, 1e-9) << c.a;
        EXPECT_NEAR(double(r.Top), -40, 1e-9);
        EXPECT_NEAR(double(r.Bottom), -38, 1e-9);
    }
}

TEST(PlotZoom, ARightClickDoublesTheRangeUpToTheFullRange)
{
    // At full view nothing changes, wherever the click.
    ExpectRange(ZoomOut(Full, Full, {90, -1}), 0, 100, -40, 0);
    // A zoomed view doubles about the point...
    const TFloatRect zoomed{40, 50, -22, -18};
    ExpectRange(ZoomOut(zoomed, Full, {45, -20}), 35, 55, -24, -16);
    // ...held inside the full range at its ends...
    ExpectRange(ZoomOut(zoomed, Full, {98, -39}), 80, 100, -40, -32);
    // ...and never beyond it.
    ExpectRange(ZoomOut({10, 80, -30, -2}, Full, {20, -10}), 0, 100, -40, 0);
}

} // namespace
