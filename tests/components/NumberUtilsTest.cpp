/*
 * Pins the edge cases of the small number helpers: rounding to 64-bit integers, relative
 * comparison, fractions, the 32-bit integer test and folds over integer arrays. Input without a
 * valid result must throw, not return a default.
 */
#include "components/Exceptions.h"
#include "components/numbers/NumberUtils.h"

#include <gtest/gtest.h>

#include <limits>

TEST(NumberUtils, FloatRoundHalvesToEven)
{
    struct Case {
        Real x;
        std::int64_t expected;
    };
    // Ties go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2. The largest values need more
    // bits than a double has.
    const Case cases[] = {{0.5L, 0},   {1.5L, 2},   {2.5L, 2},   {3.5L, 4},           {-0.5L, 0},
                          {-1.5L, -2}, {-2.5L, -2}, {2.4999L, 2}, {2.5000001L, 3},     {-7.7L, -8},
                          {1e18L, 1000000000000000000LL}, {-9223372036854775808.0L, INT64_MIN},
                          {9223372036854775807.0L, INT64_MAX}, {-0.0L, 0}, {4503599627370496.5L, 4503599627370496LL}};
    for (const Case& c : cases)
        EXPECT_EQ(FloatRound(c.x), c.expected) << static_cast<double>(c.x);
    // This is 2^63, one past INT64_MAX, while -2^63 above still fits.
    EXPECT_THROW(FloatRound(9223372036854775808.0L), EInvalidOp);
    EXPECT_THROW(FloatRound(1e30L), EInvalidOp);
    EXPECT_THROW(FloatRound(std::numeric_limits<Real>::quiet_NaN()), EInvalidOp);
    EXPECT_THROW(FloatRound(-std::numeric_limits<Real>::infinity()), EInvalidOp);
}

TEST(NumberUtils, FloatsEqualIsRelative)
{
    EXPECT_TRUE(FloatsEqual(0, 0));
    EXPECT_TRUE(FloatsEqual(1, 1));
    EXPECT_FALSE(FloatsEqual(1, 1.000001L));
    EXPECT_FALSE(FloatsEqual(0, 1e-300L));
    // The two differ by about 1e11, yet that is tiny relative to 1e30.
    EXPECT_TRUE(FloatsEqual(1e30L, 1e30L * (1 + 1e-19L)));
}

TEST(NumberUtils, FractionsAndIntegerValues)
{
    EXPECT_EQ(FloatFrac(2.75L), 0.75L);
    // The fraction keeps the sign: -2.75 splits into -2 and -0.75.
    EXPECT_EQ(FloatFrac(-2.75L), -0.75L);
    EXPECT_TRUE(IsIntegerValue(-2147483648.0L));
    EXPECT_TRUE(IsIntegerValue(2147483647.0L));
    EXPECT_FALSE(IsIntegerValue(2147483648.0L));
    EXPECT_FALSE(IsIntegerValue(1.5L));
    EXPECT_FALSE(IsIntegerValue(std::numeric_limits<Real>::infinity()));
    EXPECT_EQ(FloatAbs(-3), 3);
    EXPECT_TRUE(IntInRange(3, 3, 5));
    EXPECT_FALSE(IntInRange(6, 3, 5));
    EXPECT_EQ(IfThenStr(false, "a", "b"), "b");
}

TEST(NumberUtils, FoldStartsFromFirstElementAndRefusesEmpty)
{
    EXPECT_EQ(IntArrayMin({4, -2, 7}), -2);
    // A fold started from zero would give 0 here.
    EXPECT_EQ(IntArrayMin({9}), 9);
    // Runs left to right: 1, then 12, then 123.
    EXPECT_EQ(FoldIntArray([](int a, int b) { return a * 10 + b; }, {1, 2, 3}), 123);
    EXPECT_THROW(IntArrayMin({}), EAssertionFailed);
}
