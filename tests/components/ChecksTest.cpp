#include "components/Checks.h"
#include "platform/DecimalSeparator.h"

#include <gtest/gtest.h>

TEST(Checks, RaiseOfTheGivenClassOrAssertionFailed)
{
    EXPECT_NO_THROW(RaiseIf<EListError>(false, "x"));
    try {
        RaiseIf<EListError>(true, "bad index");
        FAIL();
    } catch (const EListError& e) {
        EXPECT_STREQ(e.what(), "bad index");
    }
    EXPECT_THROW(RaiseIf(true, "x"), EAssertionFailed);
    EXPECT_THROW(CheckThat(false, "x"), EAssertionFailed);
    EXPECT_NO_THROW(CheckThat<EInOutError>(true, "x"));
    try {
        CheckThatFmt<EInOutError>(false, "Column %d of %s", 3, "Loads");
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_STREQ(e.what(), "Column 3 of Loads");
    }
    EXPECT_THROW(RaiseIfFmtAlt<EConvertError>(true, "%s", "x"), EConvertError);
}

TEST(Checks, FormattedMessageIsBuiltWhateverTheOutcome)
{
    // A format that does not fit its arguments fails even when the check passes.
    EXPECT_THROW(CheckThatFmt(true, "%d", "text"), EConvertError);
    EXPECT_THROW(RaiseIfFmt(false, "%s %s", "one"), EConvertError);
}

TEST(TextFormat, Directives)
{
    EXPECT_EQ(FormatText("%5d|%-4s|%s|%%", {42, "ab", std::string("cd")}), "   42|ab  |cd|%");
    EXPECT_EQ(FormatText("%g and %.3f", {2.5, 1}), "2.5 and 1.000");
    SetDecimalSeparator(',');
    EXPECT_EQ(FormatText("%g", {2.5L}), "2,5");
    SetDecimalSeparator('.');
    EXPECT_THROW(FormatText("%x", {1}), EConvertError);
    EXPECT_THROW(FormatText("%", {}), EConvertError);
}
