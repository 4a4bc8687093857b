#include "components/Exceptions.h"
#include "components/ParsedLine.h"

#include <gtest/gtest.h>

TEST(ParsedLine, SplitsMixedLineIntoNumbersAndTexts)
{
    ParsedLine line = SplitToVariantArray("  12\tabc  -3.5e1 ");
    ASSERT_EQ(line.size(), 3u);
    EXPECT_TRUE(line[0].IsNumber());
    EXPECT_EQ(line[0].AsDouble(), 12.0);
    EXPECT_TRUE(line[1].IsText());
    EXPECT_EQ(line[1].AsString(), "abc");
    EXPECT_EQ(line[2].AsDouble(), -35.0);
    EXPECT_THROW(line[3], EListError);
}

TEST(ParsedLine, EmptyAndBlankLinesGiveNoWords)
{
    EXPECT_TRUE(SplitToVariantArray("").empty());
    EXPECT_TRUE(SplitToVariantArray(" \t \r").empty());
    EXPECT_EQ(VarArrayLength(SplitToVariantArray(std::string_view("a\0b", 3))), 2);
}

TEST(ParsedLine, SpecialWords)
{
    ParsedLine line = SplitToVariantArray("$FF 5. 1,5 .5 $");
    ASSERT_EQ(line.size(), 5u);
    EXPECT_EQ(line[0].AsDouble(), 255.0); // hexadecimal, as IsNumber accepts it
    EXPECT_TRUE(line[1].IsText());
    EXPECT_TRUE(line[2].IsText());
    EXPECT_EQ(line[3].AsDouble(), 0.5);
    EXPECT_TRUE(line[4].IsText());
    // A number word beyond the double range cannot be held: the line is refused, never stored as infinity.
    EXPECT_THROW(SplitToVariantArray("1 1e400"), EConvertError);
    EXPECT_THROW(SplitToVariantArray("1e99999"), EConvertError);
}

TEST(ParsedLine, IntegerConversionRoundsHalfToEvenAndChecksRange)
{
    struct Case {
        const char* word;
        int expected;
    };
    const Case cases[] = {{"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"-3.5", -4}, {"2.4999", 2}, {"7", 7},
                          {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"2147483647.4", 2147483647}};
    for (const Case& c : cases)
        EXPECT_EQ(SplitToVariantArray(c.word)[0].AsInteger(), c.expected) << c.word;
    EXPECT_THROW(SplitToVariantArray("2147483648")[0].AsInteger(), ERangeError);
    EXPECT_THROW(SplitToVariantArray("-2147483649")[0].AsInteger(), ERangeError);
    EXPECT_THROW(SplitToVariantArray("1e300")[0].AsInteger(), ERangeError);
}

TEST(ParsedLine, TextElementsConvertOrRaise)
{
    ParsedValue numeric(std::string("4.25"));
    EXPECT_EQ(numeric.AsReal(), 4.25L);
    EXPECT_EQ(numeric.AsInteger(), 4);
    ParsedValue word(std::string("abc"));
    EXPECT_THROW(word.AsDouble(), EConvertError);
    EXPECT_THROW(word.AsInteger(), EConvertError);
}

TEST(ParsedLine, ComparisonWithLiteralIsExact)
{
    ParsedLine line = SplitToVariantArray("Rebar 12");
    EXPECT_TRUE(line[0] == "Rebar");
    EXPECT_FALSE(line[0] == "REBAR");
    EXPECT_FALSE(line[0] == "Rebar ");
    EXPECT_TRUE(line[1] == "12");
    EXPECT_TRUE(line[1] == "12.0");
    EXPECT_FALSE(line[1] == "13");
    EXPECT_THROW((void)(line[1] == "END"), EConvertError);
}

TEST(ParsedLine, CreateVariantArrayHoldsZeros)
{
    ParsedLine line = CreateVariantArray(3);
    EXPECT_EQ(VarArrayLength(line), 3);
    EXPECT_EQ(line[2].AsDouble(), 0.0);
}
