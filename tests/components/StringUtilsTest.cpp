#include "components/StringUtils.h"

#include <gtest/gtest.h>

TEST(StringUtils, CharAtAndCopyFromStayInsideTheText)
{
    EXPECT_EQ(CharAt("abc", 0), '\0');
    EXPECT_EQ(CharAt("abc", 1), 'a');
    EXPECT_EQ(CharAt("abc", 3), 'c');
    EXPECT_EQ(CharAt("abc", 4), '\0');
    EXPECT_EQ(CopyFrom("abcdef", 3), "cdef");
    EXPECT_EQ(CopyFrom("abc", 4), "");
    EXPECT_EQ(CopyFrom("abc", 99), "");
    EXPECT_EQ(SkipDigits("ab123c", 3), 6);
    EXPECT_EQ(SkipDigits("12", 1), 3);
    EXPECT_EQ(SkipDigits("x", 1), 1);
}

TEST(StringUtils, IsNumberCases)
{
    struct Case {
        const char* text;
        bool number;
    };
    const Case cases[] = {
        {"12", true},   {"-1.5", true}, {"+3", true},   {".5", true},    {"1e5", true},   {"1E-05", true},
        {"2.5e+3", true}, {"$FF", true}, {"-.5", true},
        {"", false},    {"+", false},   {".", false},   {"5.", false},   {"1e", false},   {"1e+", false},
        {"1,5", false}, {"1.5x", false}, {" 1", false}, {"1 ", false},   {"$", false},    {"$1G", false},
        {"e5", false},  {"1e5.0", false}, {"--1", false}, {"1.2.3", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNumber(c.text), c.number) << "'" << c.text << "'";
}

TEST(StringUtils, IsIntegerTextCases)
{
    struct Case {
        const char* text;
        bool integer;
    };
    const Case cases[] = {
        {"2147483647", true}, {"-2147483648", true}, {"2147483648", false}, {"-2147483649", false},
        {"$7FFFFFFF", true},  {"$80000000", false},  {"$7fffffff", true},   {"12A", false},
        {"$1G", false},       {"0", true},           {"", false},           {"$", false},
        {"-", false},         {"+5", false},         {"$-1", false},        {"99999999999999999999", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsIntegerText(c.text), c.integer) << "'" << c.text << "'";
    EXPECT_EQ(IntegerTextValue("$7FFFFFFF"), 2147483647);
    EXPECT_EQ(IntegerTextValue("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(IntegerTextValue("$ff"), 255);
}

TEST(StringUtils, CountWordsUsesEverySeparator)
{
    EXPECT_EQ(CountWords(""), 0);
    EXPECT_EQ(CountWords("   \t "), 0);
    EXPECT_EQ(CountWords("  a  b "), 2);
    EXPECT_EQ(CountWords("a\tb\r\nc"), 3);
    EXPECT_EQ(CountWords(std::string_view("a\0b", 3)), 2);
}

TEST(StringUtils, PositionsAreOneBased)
{
    EXPECT_EQ(PosFrom("b", "abcabc", 1), 2);
    EXPECT_EQ(PosFrom("b", "abcabc", 3), 3); // found at 5, counted from 3
    EXPECT_EQ(PosFrom("a", "abcabc", 4), 1);
    EXPECT_EQ(PosFrom("z", "abc", 1), 0);
    EXPECT_EQ(PosFrom("a", "abc", 9), 0);
    EXPECT_EQ(PosOrDefault("c", "abc", -7), 3);
    EXPECT_EQ(PosOrDefault("x", "abc", -7), -7);
    EXPECT_EQ(PosOrEnd("x", "abc"), 4);
    EXPECT_EQ(PosOrEnd("bc", "abc"), 2);
}

// A menu takes a single '&' as the mark of an access key and a doubled one as the character itself.
TEST(StringUtils, LiteralMenuTextDoublesEveryAmpersand)
{
    EXPECT_EQ(LiteralMenuText("R&D"), "R&&D");
    EXPECT_EQ(LiteralMenuText("&&a&"), "&&&&a&&");
    EXPECT_EQ(LiteralMenuText("Curve #2"), "Curve #2");
}

TEST(StringUtils, ReplaceAllDoesNotRescanInsertedText)
{
    EXPECT_EQ(ReplaceAll("F-L", "F", "kips"), "kips-L");
    EXPECT_EQ(ReplaceAll("aXbXc", "X", "XX"), "aXXbXXc");
    EXPECT_EQ(ReplaceAll("aaa", "a", ""), "");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceAll("F/L2^2", "L2", "ft"), "F/ft^2");
}
