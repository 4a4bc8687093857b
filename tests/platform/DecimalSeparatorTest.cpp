#include "platform/CheckedArray.h"
#include "platform/DecimalSeparator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

TEST(DecimalSeparator, BracketNestsAndRestoresUserValue)
{
    SetDecimalSeparator(',');
    EXPECT_EQ(DecimalSeparator(), ',');
    ForcePeriodDecimalSeparator();
    ForcePeriodDecimalSeparator();
    EXPECT_EQ(DecimalSeparator(), '.');
    RestoreDecimalSeparator();
    EXPECT_EQ(DecimalSeparator(), '.');
    RestoreDecimalSeparator();
    EXPECT_EQ(DecimalSeparator(), ',');
    {
        PeriodDecimalSeparatorScope scope;
        EXPECT_EQ(DecimalSeparator(), '.');
    }
    EXPECT_EQ(DecimalSeparator(), ',');
    SetDecimalSeparator('.');
}

TEST(CheckedArray, IndexesFromOneAndRefusesOutOfRange)
{
    CheckedArray<int, 3> a;
    a[1] = 10;
    a[3] = 30;
    EXPECT_EQ(a[1], 10);
    EXPECT_EQ(a[3], 30);
    EXPECT_THROW(a[0], std::out_of_range);
    EXPECT_THROW(a[4], std::out_of_range);
    EXPECT_THROW(a[-1], std::out_of_range);
}

// Arrays of reals are equal when every pair of values compares equal: zeros of either sign are equal, a NaN
// equals nothing, and an encoding the processor refuses (an unnormal) is no value equal to itself.
TEST(CheckedArray, RealArraysCompareTheirValues)
{
    const auto unnormal = [] {
        long double x = 0;
        const std::uint64_t mantissa = 1;
        const std::uint16_t exponent = 0x3FFF;
        std::memcpy(&x, &mantissa, sizeof mantissa);
        std::memcpy(reinterpret_cast<char*>(&x) + sizeof mantissa, &exponent, sizeof exponent);
        return x;
    }();
    struct Case {
        long double a;
        long double b;
        bool equal;
    };
    const Case cases[] = {
        {1.5L, 1.5L, true},
        {0.0L, -0.0L, true},
        {std::numeric_limits<long double>::denorm_min(), std::numeric_limits<long double>::denorm_min(), true},
        {std::numeric_limits<long double>::infinity(), std::numeric_limits<long double>::infinity(), true},
        {1.0L, std::nextafter(1.0L, 2.0L), false},
        {std::numeric_limits<long double>::quiet_NaN(), std::numeric_limits<long double>::quiet_NaN(), false},
        {unnormal, unnormal, false},
    };
    for (const Case& c : cases) {
        CheckedArray<long double, 5> a;
        CheckedArray<long double, 5> b;
        a.Fill(7);
        b.Fill(7);
        a[4] = c.a;
        b[4] = c.b;
        EXPECT_EQ(a == b, c.equal) << static_cast<double>(c.a) << " " << static_cast<double>(c.b);
    }
}
