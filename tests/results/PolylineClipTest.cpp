/*
 * Checks ClipPolyline, which cuts a polyline to a rectangle and returns the stretches that survive
 * as separate runs, compared point by point with a table.
 */
#include "results/PolylineClip.h"

#include <gtest/gtest.h>

namespace {

using Vertices = std::vector<PixelPoint>;

TEST(PolylineClip, OnlyThePartsInsideTheAreaRemain)
{
    const PixelRect area{10, 10, 100, 100};
    struct Case {
        Vertices points;
        std::vector<Vertices> expected;
    };
    // The last two numbers of the area are its right and bottom edges, not sizes. In the third row
    // the line leaves at y = 100 and returns halfway from (50, 150) to (80, 50), at x = 65, so two
    // runs result.
    const Case cases[] = {
        {{{20, 20}, {50, 50}, {90, 20}}, {{{20, 20}, {50, 50}, {90, 20}}}},      // all inside
        {{{0, 50}, {200, 50}}, {{{10, 50}, {100, 50}}}},                          // through, both ends out
        {{{50, 50}, {50, 150}, {80, 50}}, {{{50, 50}, {50, 100}}, {{65, 100}, {80, 50}}}}, // out and back
        {{{0, 0}, {200, 0}, {200, 200}}, {}},                                     // never inside
        {{{100, 100}, {120, 120}}, {{{100, 100}, {100, 100}}}},                   // touches the corner
        {{{30, 30}}, {{{30, 30}}}},                                               // a single point
    };
    for (const Case& c : cases) {
        const std::vector<Vertices> runs = ClipPolyline(c.points, area);
        ASSERT_EQ(runs.size(), c.expected.size()) << c.points.front().X << "," << c.points.front().Y;
        for (std::size_t r = 0; r < runs.size(); ++r)
            EXPECT_EQ(runs[r], c.expected[r]) << "run " << r;
    }
}

} // namespace
