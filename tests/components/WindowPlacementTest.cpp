#include "components/WindowPlacement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

TEST(WindowPlacement, OverlapArea)
{
    EXPECT_EQ(OverlapArea({0, 0, 10, 10}, {5, 5, 10, 10}), 25);
    EXPECT_EQ(OverlapArea({0, 0, 10, 10}, {10, 0, 10, 10}), 0); // edges touch
    EXPECT_EQ(OverlapArea({0, 0, 10, 10}, {20, 20, 5, 5}), 0);
    EXPECT_EQ(Enclosing({0, 10, 10, 10}, {20, 0, 5, 5}), (ScreenRect{0, 0, 25, 20}));
}

TEST(WindowPlacement, ADialogStepsAsideFromTheWindowItOpened)
{
    const ScreenRect screen{0, 0, 1600, 1000};
    const ScreenRect table{0, 120, 760, 420};
    struct Case {
        const char* what;
        ScreenRect dialog, keep, screen, expected;
    };
    const Case cases[] = {
        {"already clear: stays", {900, 100, 560, 440}, table, screen, {900, 100, 560, 440}},
        {"covering: goes right of it", {350, 140, 560, 440}, table, screen, {760, 140, 560, 440}},
        {"no room on the right: goes left", {900, 140, 560, 440}, {700, 120, 760, 420}, screen, {140, 140, 560, 440}},
        {"no room beside: goes below", {350, 100, 560, 300}, {0, 0, 1600, 500}, screen, {350, 500, 560, 300}},
        {"no room beside or below: goes above", {350, 600, 560, 300}, {0, 400, 1600, 600}, screen,
         {350, 100, 560, 300}},
        // Nowhere clear: the place that covers least, within the screen.
        {"least covered", {300, 140, 560, 440}, {0, 100, 1100, 800}, {0, 0, 1280, 1000}, {720, 140, 560, 440}},
        {"off the screen: pulled back in", {1400, -50, 560, 440}, table, screen, {1040, 0, 560, 440}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceClearOf(c.dialog, c.keep, c.screen), c.expected) << c.what;
}

TEST(WindowPlacement, AWindowIsCappedToItsAreaAndMovedIntoIt)
{
    const ScreenRect laptop{0, 0, 1366, 728};
    struct Case {
        const char* what;
        ScreenRect window, expected;
    };
    const Case cases[] = {
        {"inside: stays", {100, 50, 640, 520}, {100, 50, 640, 520}},
        {"taller than the area: capped and at its top", {43, -16, 1280, 800}, {43, 0, 1280, 728}},
        {"below the bottom: moved up", {300, 495, 640, 520}, {300, 208, 640, 520}},
        {"right of the edge: moved left", {1200, 10, 400, 300}, {966, 10, 400, 300}},
        {"larger both ways: the whole area", {-40, -40, 1600, 1000}, {0, 0, 1366, 728}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitInside(c.window, laptop), c.expected) << c.what;
    // An area that does not start at the corner (a panel on the left and at the top).
    EXPECT_EQ(FitInside({0, 0, 500, 400}, {60, 30, 1000, 700}), (ScreenRect{60, 30, 500, 400}));
}

TEST(WindowPlacement, CascadedWindowsKeepEveryTitleBarInView)
{
    const int step = 28;
    const ScreenRect area{0, 0, 1000, 500};
    // Three plot windows as tall as the area: each is shortened so that all three steps fit.
    const std::vector<ScreenRect> places = CascadePlaces({{800, 500}, {800, 500}, {300, 200}}, area, step);
    ASSERT_EQ(places.size(), 3u);
    for (std::size_t k = 0; k < places.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(FitInside(places[k], area), places[k]) << "inside the area";
        if (k > 0) {
            // The one in front starts a whole title bar below and right of the one behind.
            EXPECT_EQ(places[k].Top - places[k - 1].Top, step);
            EXPECT_EQ(places[k].Left - places[k - 1].Left, step);
        }
    }
    EXPECT_EQ(places[0], (ScreenRect{0, 0, 800, 500 - 2 * step}));
    EXPECT_EQ(places[2], (ScreenRect{2 * step, 2 * step, 300, 200}));

    // More windows than steps fit: the staircase starts again at the top, a step further right, and no
    // window is shortened below half of the area.
    const std::vector<ScreenRect> many = CascadePlaces(std::vector<WindowSize>(30, {600, 400}), area, step);
    ASSERT_EQ(many.size(), 30u);
    for (std::size_t k = 0; k < many.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(FitInside(many[k], area), many[k]);
        EXPECT_GE(many[k].Height, area.Height / 2);
        if (k > 0 && many[k].Top > many[k - 1].Top) {
            EXPECT_EQ(many[k].Top - many[k - 1].Top, step);
        }
    }
    EXPECT_TRUE(CascadePlaces({}, area, step).empty());

    // A table that cannot be made narrower than its columns keeps its step down and stands back to the left,
    // inside the area; the others keep their staircase.
    const std::vector<ScreenRect> table = CascadePlaces({{600, 300}, {600, 300}, {990, 200, 980}}, area, step);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[1], (ScreenRect{step, step, 600, 300}));
    EXPECT_EQ(table[2], (ScreenRect{20, 2 * step, 980, 200}));
    for (const ScreenRect& place : table)
        EXPECT_EQ(FitInside(place, area), place);

    // In a low area, as at a large display scale, windows that cannot be made lower than their controls
    // keep that height inside the area: the staircase starts again sooner, going on to the right, and the
    // title bar of every window behind stays in view.
    const ScreenRect low{0, 0, 1000, 240};
    const std::vector<ScreenRect> held = CascadePlaces(std::vector<WindowSize>(5, {600, 400, 0, 150}), low, step);
    ASSERT_EQ(held.size(), 5u);
    for (std::size_t k = 0; k < held.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(FitInside(held[k], low), held[k]) << "inside the area";
        EXPECT_EQ(held[k].Height, 150);
        if (k > 0 && held[k].Top > held[k - 1].Top) {
            EXPECT_EQ(held[k].Top - held[k - 1].Top, step);
        }
        const ScreenRect title{held[k].Left, held[k].Top, step, step / 2};
        for (std::size_t front = k + 1; front < held.size(); ++front)
            EXPECT_EQ(OverlapArea(title, held[front]), 0) << "title bar under window " << front;
    }
    EXPECT_EQ(held[4].Top, 0) << "the staircase starts again";
}

// A screen of any number of device pixels, scaled: its scaled size is rounded, and a window that fills what
// is left of it after the rule must still lie within the device pixels, losing at most one scaled pixel,
// and none where there is no scale.
TEST(WindowPlacement, AScaledScreenAreaStaysWithinItsDevicePixels)
{
    for (double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0})
        for (int devicePixels = 600; devicePixels <= 2200; ++devicePixels) {
            const int scaled = static_cast<int>(std::llround(devicePixels / scale));
            const ScreenRect area = WithinDevicePixels({0, 0, scaled, scaled / 2}, scale);
            const std::string trace = std::to_string(devicePixels) + " at " + std::to_string(scale);
            ASSERT_LE(std::llround(area.Width * scale), devicePixels) << trace;
            ASSERT_GE(area.Width, scaled - 1) << trace;
            ASSERT_GE(area.Height, scaled / 2 - 1) << trace;
            if (scale == 1.0) {
                ASSERT_EQ(area.Width, scaled) << trace;
            }
        }
}
