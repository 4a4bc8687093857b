#include "platform/CheckedArray.h"
#include "platform/DecimalSeparator.h"

#include <gtest/gtest.h>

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
