#include "section/RebarRules.h"

#include <gtest/gtest.h>

namespace {

TEST(RebarRulesTest, BundleLimitsKeepThreeHundredBars)
{
    EXPECT_EQ(MaxBundles(1), 300);
    EXPECT_EQ(MaxBundles(2), 150);
    EXPECT_EQ(MaxBundles(3), 100);
    EXPECT_EQ(BundlesReducedMessage(2), "The number of bundles has been reduced to 150 because the maximum number of bars allowed is 300.");
}

TEST(RebarRulesTest, SizesBarredFromThreeBarBundles)
{
    // #14, #18, 45M, 55M, Euro 40, JD 38, JD 41, 23 mm, 50 mm, 90 mm.
    for (int item : {10, 11, 18, 19, 29, 41, 42, 78, 105, 148})
        EXPECT_TRUE(BarredFromThreeBarBundles(item)) << item;
    // #11, AS36, NZ40, 22 mm and the custom bars after the list.
    for (int item : {0, 9, 49, 57, 77, 149})
        EXPECT_FALSE(BarredFromThreeBarBundles(item)) << item;
}

TEST(RebarRulesTest, RectangleCountsAndContinuedCover)
{
    EXPECT_EQ(RectangleBarCount(4, 4), 12);
    EXPECT_EQ(RectangleBarCount(2, 5), 10);
    EXPECT_EQ(RectangleBarCount(3, 1), 3);
    EXPECT_EQ(RectangleBarCount(0, 5), 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(ContinuedCover(3, 42, 36)), 6);
    EXPECT_DOUBLE_EQ(static_cast<double>(ContinuedCover(3, 30, 36)), 0);
}

} // namespace
