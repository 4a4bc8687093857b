/*
 * Checks the functions that place reinforcing bars and strands in a cross section, against
 * coordinates worked out by hand. Positions are bar centres measured from the centre of the
 * section, and their order is part of what is tested. A BarLayout also carries a status and two
 * optional gaps, clearSpacing and closestGap, which stay empty where there is nothing to measure.
 * Input that is out of range or does not fit gives a status other than Placed and no positions.
 */
#include "model/BarLayouts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr Real Pi = std::numbers::pi_v<Real>;
// Needed even for coordinates expected to be 0, because the sine and cosine of multiples of pi are
// not exact in floating point.
constexpr Real Tol = 1e-12L;

// Compares the positions in order, so the same points in another sequence fail. The size is
// asserted before the loop indexes both vectors. A failed ASSERT returns from this helper only,
// and the calling test goes on. Failure messages count bars from 1.
void ExpectPositions(const BarLayout& layout, const std::vector<SectionPoint>& expected, const std::string& what)
{
    ASSERT_EQ(layout.status, LayoutStatus::Placed) << what;
    ASSERT_EQ(layout.positions.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(layout.positions[i].x), static_cast<double>(expected[i].x), 1e-12) << what << " #" << i + 1;
        EXPECT_NEAR(static_cast<double>(layout.positions[i].y), static_cast<double>(expected[i].y), 1e-12) << what << " #" << i + 1;
    }
}

TEST(BarCircle, EightBarsLieOnTheCircleInsideTheCover)
{
    const BarLayout layout = PlaceBarsInCircle(8, 1, 24, 3, 1);
    ASSERT_TRUE(layout.Placed());
    ASSERT_EQ(layout.positions.size(), 8u);
    // The radius to the bar centres is 24 / 2 - 3 - 1 / 2 = 8.5. The first bar is on the positive
    // x axis and the rest follow counter-clockwise, so the third of eight is at 90 degrees.
    EXPECT_NEAR(layout.positions[0].x, 8.5L, Tol);
    EXPECT_NEAR(layout.positions[0].y, 0, Tol);
    EXPECT_NEAR(layout.positions[2].x, 0, Tol);
    EXPECT_NEAR(layout.positions[2].y, 8.5L, Tol);
    EXPECT_NEAR(layout.positions[4].x, -8.5L, Tol);
    ASSERT_TRUE(layout.clearSpacing);
    // The straight distance between neighbours, not the arc, less one bar diameter: 17 * sin(22.5
    // degrees) - 1, about 5.51.
    EXPECT_NEAR(*layout.clearSpacing, 17 * std::sin(Pi / 8) - 1, Tol);
}

TEST(BarCircle, OneBundleStandsAtTheCentreAndHasNoNeighbourGap)
{
    ExpectPositions(PlaceBarsInCircle(1, 1, 24, 3, 1), {{0, 0}}, "single bar");
    // The two bars touch side by side on the x axis, half a diameter either way from the centre.
    // With no second bundle there is no gap to report, so both optionals stay empty.
    const BarLayout pair = PlaceBarsInCircle(1, 2, 24, 3, 1);
    ExpectPositions(pair, {{-0.5L, 0}, {0.5L, 0}}, "one pair");
    EXPECT_FALSE(pair.clearSpacing);
    EXPECT_FALSE(pair.closestGap);
    EXPECT_FALSE(PlaceBarsInCircle(1, 1, 24, 3, 1).clearSpacing);
    EXPECT_FALSE(PlaceBarsInCircle(1, 1, 24, 3, 1).closestGap);
}

TEST(BarCircle, BundlesSitAroundTheirAngleWithTheThirdBarInward)
{
    // Here a is the angle of each outer bar from the bundle's own angle: an arc of one diameter on
    // the radius 8.5 spans 1 / 8.5 rad, and half of that is 1 / 17. The third bar completes an
    // equilateral triangle with the pair, so it is d * sqrt(3) / 2 closer to the centre, at about
    // 7.63.
    const Real r = 8.5L, d = 1, a = d / (2 * r), r3 = r - d * std::sqrt(3.0L) / 2;
    const BarLayout pairs = PlaceBarsInCircle(4, 2, 24, 3, d);
    ExpectPositions(pairs,
                    {{r * std::cos(-a), r * std::sin(-a)}, {r * std::cos(a), r * std::sin(a)},
                     {r * std::cos(Pi / 2 - a), r * std::sin(Pi / 2 - a)}, {r * std::cos(Pi / 2 + a), r * std::sin(Pi / 2 + a)},
                     {r * std::cos(Pi - a), r * std::sin(Pi - a)}, {r * std::cos(Pi + a), r * std::sin(Pi + a)},
                     {r * std::cos(3 * Pi / 2 - a), r * std::sin(3 * Pi / 2 - a)},
                     {r * std::cos(3 * Pi / 2 + a), r * std::sin(3 * Pi / 2 + a)}},
                    "four pairs");
    // The gap between the second bar of the first pair and the first bar of the second.
    EXPECT_NEAR(*pairs.clearSpacing, std::hypot(pairs.positions[2].x - pairs.positions[1].x, pairs.positions[2].y - pairs.positions[1].y) - d, Tol);
    // The bars of a pair stand 2 r sin a apart, a hair less than d: only bars of different bundles are
    // compared, the closest being a and pi / 2 - a, 2 r sin(pi / 4 - a) apart.
    EXPECT_NEAR(*pairs.closestGap, 2 * r * std::sin(Pi / 4 - a) - d, Tol);

    // Each bundle takes three consecutive positions: the two outer bars at -a and +a, then the
    // inner one. Index 5 is therefore the inner bar of the second bundle, at 120 degrees, and the
    // gap between bundles runs from index 1 to index 3.
    const BarLayout triples = PlaceBarsInCircle(3, 3, 24, 3, d);
    ASSERT_EQ(triples.positions.size(), 9u);
    EXPECT_NEAR(triples.positions[2].x, r3, Tol);
    EXPECT_NEAR(triples.positions[2].y, 0, Tol);
    EXPECT_NEAR(triples.positions[0].x, r * std::cos(-a), Tol);
    EXPECT_NEAR(triples.positions[1].y, r * std::sin(a), Tol);
    EXPECT_NEAR(triples.positions[5].x, r3 * std::cos(2 * Pi / 3), Tol);
    EXPECT_NEAR(triples.positions[5].y, r3 * std::sin(2 * Pi / 3), Tol);
    EXPECT_NEAR(*triples.clearSpacing, std::hypot(triples.positions[3].x - triples.positions[1].x, triples.positions[3].y - triples.positions[1].y) - d, Tol);
    // One bundle alone measures its gap to the centre.
    EXPECT_NEAR(*PlaceBarsInCircle(1, 3, 24, 3, d).clearSpacing, r - d, Tol);
}

TEST(BarRectangle, PerimeterOfTheGridRowByRowFromTheBottom)
{
    // Half the side less cover and bar radius gives 3.5 across and 6.5 up. A 3 x 3 grid has nine
    // points, but the middle one is not on the perimeter, which leaves the eight bars asked for.
    const Real hx = 12.0L / 2 - 2 - 0.5L, hy = 18.0L / 2 - 2 - 0.5L;
    const BarLayout grid = PlaceBarsInRectangle(8, 3, 3, 12, 18, 2, 1, 1);
    ExpectPositions(grid, {{-hx, -hy}, {0, -hy}, {hx, -hy}, {-hx, 0}, {hx, 0}, {-hx, hy}, {0, hy}, {hx, hy}}, "3 x 3");
    EXPECT_NEAR(*grid.clearSpacing, std::min(hx, hy) - 1, Tol);

    // With only two columns each grid point lies on the perimeter, so none is dropped. The rows
    // are 2 * 6.5 / 3, about 4.33, apart.
    ExpectPositions(PlaceBarsInRectangle(8, 2, 4, 12, 18, 2, 1, 1),
                    {{-hx, -hy}, {hx, -hy}, {-hx, -hy / 3}, {hx, -hy / 3}, {-hx, hy / 3}, {hx, hy / 3}, {-hx, hy}, {hx, hy}},
                    "2 x 4 keeps every point");

    const BarLayout column = PlaceBarsInRectangle(4, 1, 4, 12, 18, 2, 1, 1);
    ExpectPositions(column, {{0, -hy}, {0, -hy / 3}, {0, hy / 3}, {0, hy}}, "one column");
    // With a single column the two measures differ. The clear spacing is expected as a spacing of
    // 0 less the diameter, thus -1, while the closest gap is taken between real bars: 2 * 6.5 / 3
    // - 1, about 3.33.
    EXPECT_NEAR(*column.clearSpacing, -1, Tol);
    EXPECT_NEAR(*column.closestGap, 2 * hy / 3 - 1, Tol);
    EXPECT_NEAR(*grid.closestGap, std::min(hx, hy) - 1, Tol);
}

TEST(BarRectangle, BundlesAreCompactGroupsAroundInsetGridPoints)
{
    const Real d = 1, s3 = std::sqrt(3.0L);
    // A bundle is wider than one bar, so its grid point moves inward by another diameter: hx is
    // 2.5 instead of 3.5. A pair lies flat, so hy stays at 6.5.
    const Real hx = 6 - 2 - 0.5L - d, hy = 9 - 2 - 0.5L;
    ExpectPositions(PlaceBarsInRectangle(4, 2, 2, 12, 18, 2, d, 2),
                    {{-hx - 0.5L, -hy}, {-hx + 0.5L, -hy}, {hx - 0.5L, -hy}, {hx + 0.5L, -hy},
                     {-hx - 0.5L, hy}, {-hx + 0.5L, hy}, {hx - 0.5L, hy}, {hx + 0.5L, hy}},
                    "pairs");
    // Triples also need room upward, so their rows move in by 2 * sqrt(3) / 3, about 1.15, to
    // 5.35. The grid point is the centroid of the triangle: two bars lie sqrt(3) / 6 below it and
    // the third sqrt(3) / 3 above. With one row the grid point is at y = 0.
    const Real hy3 = hy - 2 * s3 * d / 3;
    const BarLayout triples = PlaceBarsInRectangle(2, 2, 1, 12, 18, 2, d, 3);
    ExpectPositions(triples,
                    {{-hx - 0.5L, -s3 / 6}, {-hx + 0.5L, -s3 / 6}, {-hx, s3 / 3}, {hx - 0.5L, -s3 / 6}, {hx + 0.5L, -s3 / 6}, {hx, s3 / 3}},
                    "triples in one row");
    // Index 6 is the first bar of the third bundle, the left one of the top row, and so one of the
    // two lower bars of its triangle.
    EXPECT_EQ(PlaceBarsInRectangle(4, 2, 2, 12, 18, 2, d, 3).positions[6].y, hy3 - s3 / 6);
}

// n strands in both patterns, with h the half side of the square through the strand centres.
TEST(StrandSquare, FacesFollowTheCountAndThePattern)
{
    const Real h = 12.0L / 2 - 2 - 0.5L;
    struct Case {
        int n;
        bool square;
        std::vector<SectionPoint> expected;
    };
    // Strands run counter-clockwise from the lower left corner, and an odd one left over goes to
    // the centre, last in the list. The patterns differ when two strands remain after the corners
    // are filled: for 6 the square pattern puts them on the bottom and top faces, the weak one on
    // the right and left. For 8 each face gets one, so both patterns agree.
    const std::vector<Case> cases = {
        {4, true, {{-h, -h}, {h, -h}, {h, h}, {-h, h}}},
        {4, false, {{-h, -h}, {h, -h}, {h, h}, {-h, h}}},
        {5, true, {{-h, -h}, {h, -h}, {h, h}, {-h, h}, {0, 0}}},
        {5, false, {{-h, -h}, {h, -h}, {h, h}, {-h, h}, {0, 0}}},
        {6, true, {{-h, -h}, {0, -h}, {h, -h}, {h, h}, {0, h}, {-h, h}}},
        {6, false, {{-h, -h}, {h, -h}, {h, 0}, {h, h}, {-h, h}, {-h, 0}}},
        {7, true, {{-h, -h}, {0, -h}, {h, -h}, {h, h}, {0, h}, {-h, h}, {0, 0}}},
        {7, false, {{-h, -h}, {h, -h}, {h, 0}, {h, h}, {-h, h}, {-h, 0}, {0, 0}}},
        {8, true, {{-h, -h}, {0, -h}, {h, -h}, {h, 0}, {h, h}, {0, h}, {-h, h}, {-h, 0}}},
        {8, false, {{-h, -h}, {0, -h}, {h, -h}, {h, 0}, {h, h}, {0, h}, {-h, h}, {-h, 0}}},
        {12, true, {{-h, -h}, {-h / 3, -h}, {h / 3, -h}, {h, -h}, {h, -h / 3}, {h, h / 3},
                    {h, h}, {h / 3, h}, {-h / 3, h}, {-h, h}, {-h, h / 3}, {-h, -h / 3}}},
    };
    for (const Case& c : cases) {
        const BarLayout layout = c.square ? PlaceStrandsInSquare(c.n, 12, 2, 1) : PlaceStrandsInWeakSquare(c.n, 12, 2, 1);
        ExpectPositions(layout, c.expected, std::to_string(c.n) + (c.square ? " square" : " weak"));
        EXPECT_FALSE(layout.clearSpacing);
    }
}

TEST(StrandSquare, SiStrandOfHalfAnInchSitsItsRadiusInsideTheCover)
{
    const BarLayout layout = PlaceStrandsInSquare(12, 400, 50, 12.7L);
    ASSERT_TRUE(layout.Placed());
    // The strand radius 12.7 / 2 = 6.35 comes off as well as the cover, which leaves 143.65 from
    // the centre.
    EXPECT_NEAR(layout.positions[0].x, -(200 - 50 - 6.35L), Tol);
}

// Nothing is placed for an input out of range, nor for bars the section cannot hold.
TEST(LayoutRefusals, StatusSaysWhyAndNothingIsPlaced)
{
    struct Case {
        const char* what;
        BarLayout layout;
        LayoutStatus status;
    };
    // The layouts are computed while this table is built; the loop only compares them. Several
    // entries sit right at a limit: a cover of 11.5 leaves a radius of 12 - 11.5 - 0.5 = 0, which
    // already does not fit, and 151 pairs are 302 bars. The 77 x 77 grid is refused for its
    // perimeter of 2 * 77 + 2 * 75 = 304 points, although only 8 bars are asked for.
    const std::vector<Case> cases = {
        {"circle: bar wider than the section", PlaceBarsInCircle(8, 1, 0.5L, 0.1L, 1), LayoutStatus::DoesNotFit},
        {"circle: cover leaves no circle", PlaceBarsInCircle(8, 1, 24, 11.5L, 1), LayoutStatus::DoesNotFit},
        {"circle: no bars", PlaceBarsInCircle(0, 1, 24, 3, 1), LayoutStatus::Invalid},
        {"circle: 301 bars", PlaceBarsInCircle(301, 1, 24, 3, 1), LayoutStatus::Invalid},
        {"circle: 151 pairs hold more than the record", PlaceBarsInCircle(151, 2, 240, 3, 1), LayoutStatus::Invalid},
        {"circle: bundle 0", PlaceBarsInCircle(8, 0, 24, 3, 1), LayoutStatus::Invalid},
        {"circle: bundle 4", PlaceBarsInCircle(8, 4, 24, 3, 1), LayoutStatus::Invalid},
        {"circle: cover 0", PlaceBarsInCircle(8, 1, 24, 0, 1), LayoutStatus::Invalid},
        {"circle: no section", PlaceBarsInCircle(8, 1, 0, 3, 0), LayoutStatus::Invalid},
        {"rectangle: bar wider than the depth", PlaceBarsInRectangle(8, 3, 3, 12, 0.5L, 0.1L, 1, 1), LayoutStatus::DoesNotFit},
        {"rectangle: cover wider than half the width", PlaceBarsInRectangle(8, 3, 3, 12, 18, 6, 1, 1), LayoutStatus::DoesNotFit},
        {"rectangle: pairs do not fit across", PlaceBarsInRectangle(8, 3, 3, 6, 18, 2, 1, 2), LayoutStatus::DoesNotFit},
        {"rectangle: perimeter of 304 bars", PlaceBarsInRectangle(8, 77, 77, 1200, 1200, 2, 1, 1), LayoutStatus::Invalid},
        {"rectangle: no columns", PlaceBarsInRectangle(8, 0, 3, 12, 18, 2, 1, 1), LayoutStatus::Invalid},
        {"rectangle: 301 bars", PlaceBarsInRectangle(301, 3, 3, 12, 18, 2, 1, 1), LayoutStatus::Invalid},
        {"rectangle: cover 0", PlaceBarsInRectangle(8, 3, 3, 12, 18, 0, 1, 1), LayoutStatus::Invalid},
        {"strands: three make no square", PlaceStrandsInSquare(3, 12, 2, 0.5L), LayoutStatus::Invalid},
        {"strands: 301", PlaceStrandsInWeakSquare(301, 1200, 2, 0.5L), LayoutStatus::Invalid},
        {"strands: width 0", PlaceStrandsInSquare(8, 0, 2, 0.5L), LayoutStatus::DoesNotFit},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.layout.status, c.status) << c.what;
        EXPECT_TRUE(c.layout.positions.empty()) << c.what;
        EXPECT_FALSE(c.layout.clearSpacing) << c.what;
    }
}

// The limit of 300 is inclusive and counts bars, not bundles: 100 triples just reach it. So does
// the 76 x 76 grid, with 2 * 76 + 2 * 74 = 300 points on its perimeter.
TEST(LayoutLimits, ThreeHundredBarsAreTheMost)
{
    EXPECT_EQ(PlaceBarsInCircle(100, 3, 2400, 3, 1).positions.size(), 300u);
    EXPECT_EQ(PlaceStrandsInSquare(300, 2400, 2, 0.5L).positions.size(), 300u);
    EXPECT_EQ(PlaceBarsInRectangle(300, 76, 76, 2400, 2400, 2, 1, 1).positions.size(), 300u);
}

// Inverts area = pi * d * d / 4, so 0.79 gives about 1.003. An area of zero or less gives 0, which
// keeps a negative number out of the square root.
TEST(BarDiameter, SolidRoundBarOfTheArea)
{
    EXPECT_NEAR(BarDiameterFromArea(0.79L), std::sqrt(4 * 0.79L / Pi), Tol);
    EXPECT_EQ(BarDiameterFromArea(0), 0);
    EXPECT_EQ(BarDiameterFromArea(-1), 0);
}

} // namespace
