#include "components/Exceptions.h"
#include "components/numbers/NumberText.h"
#include "components/files/ParsedLine.h"
#include "components/StringUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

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

namespace {

// The splitting as it was first written, kept as the reference of the faster one: words found at the
// separators, each word tested with IsNumber and then read with ParseReal or as a hexadecimal integer.
struct ReferenceWord {
    bool number;
    double value;
    std::string text;
};

std::vector<ReferenceWord> ReferenceSplit(std::string_view line)
{
    std::vector<ReferenceWord> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsWordSeparator(line[i]))
            ++i;
        if (i == line.size())
            break;
        const std::size_t start = i;
        while (i < line.size() && !IsWordSeparator(line[i]))
            ++i;
        const std::string_view word = line.substr(start, i - start);
        if (!IsNumber(word)) {
            words.push_back({false, 0, std::string(word)});
        } else if (word[0] == '$') {
            words.push_back({true, static_cast<double>(IntegerTextValue(word)), {}});
        } else {
            const std::optional<Real> value = ParseReal(word, '.');
            const double d = value ? static_cast<double>(*value) : 0;
            if (!value || !std::isfinite(d))
                throw EConvertError("out of range");
            words.push_back({true, d, {}});
        }
    }
    return words;
}

// The line split both ways gives the same words, numbers to the bit, or is refused by both.
void ExpectSameAsReference(const std::string& line)
{
    std::vector<ReferenceWord> expected;
    bool expectedRefused = false;
    try {
        expected = ReferenceSplit(line);
    } catch (const EConvertError&) {
        expectedRefused = true;
    }
    ParsedLine parsed;
    bool refused = false;
    try {
        parsed = SplitToVariantArray(line);
    } catch (const EConvertError&) {
        refused = true;
    }
    ASSERT_EQ(refused, expectedRefused) << '"' << line << '"';
    if (refused)
        return;
    ASSERT_EQ(parsed.size(), expected.size()) << '"' << line << '"';
    for (std::size_t w = 0; w < expected.size(); ++w) {
        ASSERT_EQ(parsed[w].IsNumber(), expected[w].number) << '"' << line << "\" word " << w;
        if (expected[w].number) {
            const double value = parsed[w].AsDouble();
            ASSERT_EQ(std::memcmp(&value, &expected[w].value, sizeof value), 0) << '"' << line << "\" word " << w;
        } else {
            ASSERT_EQ(parsed[w].AsString(), expected[w].text) << '"' << line << "\" word " << w;
        }
    }
}

} // namespace

TEST(ParsedLine, SplitsAwkwardLinesAsTheReferenceDoes)
{
    const char* const lines[] = {
        "", " ", "\t\r", "1", "-0", "+0", "-0.0e5", "0e5000", "-0e5000", "00.5", "10.05", ".5", "-.5", "+.5e-3", ".",
        "-", "+", "-.", "5.", "5.e3", "1.5.3", "1e", "1e+", "1E-", "1e5x", "1x", "x1", "$", "$FF", "$ff", "$G",
        "$7FFFFFFF", "$80000000", "-$1", "$-1", "1,5", "1e309", "1e308", "-1e309", "4.9e-324", "1e-400",
        "1e-5000", "1e1000", "1e1001", "0e1001", "1234567890123456789", "12345678901234567890",
        "0.00000000000000000000000000001", "1e27", "1e28", "1e-27", "1e-28", "123456789012345678.9e10",
        "0000000000000000000000000001", "1.00000000000000000000", " 3.00000000000000E-0005\t 4.00000000000000E+0001 Point",
        "1\t6\t 7.50000000000000E-0001\t-4.96666666666667E+0000 Bar#, BarNdx, BarDiam (in)",
        "1 1e400", "Soil \xB0 1", "a\0b 2", "1=no, 2=yes", "2147483648", "-2147483649", "9007199254740993",
        "1.7976931348623157e308", "1.7976931348623159e308", "2.2250738585072011e-308", "0x10", "1e0005", "1E+0000",
    };
    for (const char* line : lines)
        ExpectSameAsReference(line);
    ExpectSameAsReference(std::string("7\0" "8", 3));
    ExpectSameAsReference(std::string(200, '1') + " " + std::string(100, '0') + "." + std::string(30, '0') + "1");
    std::string many;
    for (int w = 0; w < 150; ++w)
        many += std::to_string(w) + (w % 3 ? " x " : "\t");
    ExpectSameAsReference(many);
}

TEST(ParsedLine, SplitsGeneratedWordsAsTheReferenceDoes)
{
    // Words drawn from the characters of numbers, with blanks and letters among them, and numbers of
    // every length of digits and exponent around the limits where the conversion changes its road.
    std::mt19937 random(20261219);
    const std::string alphabet = "0123456789012345678900000.....+-eE$ \taF\r\x01\xE9";
    for (int n = 0; n < 20000; ++n) {
        std::string line;
        const int length = 1 + static_cast<int>(random() % 40);
        for (int k = 0; k < length; ++k)
            line += alphabet[random() % alphabet.size()];
        ExpectSameAsReference(line);
    }
    for (int n = 0; n < 20000; ++n) {
        std::string word = random() % 2 ? "-" : "";
        const int intDigits = static_cast<int>(random() % 24);
        for (int k = 0; k < intDigits; ++k)
            word += static_cast<char>('0' + (k == 0 && random() % 3 == 0 ? 0 : random() % 10));
        if (intDigits == 0 || random() % 2) {
            word += '.';
            const int fractionDigits = static_cast<int>(random() % 24) + (intDigits == 0);
            for (int k = 0; k < fractionDigits; ++k)
                word += static_cast<char>('0' + (random() % 4 == 0 ? 0 : random() % 10));
        }
        if (random() % 2) {
            word += random() % 2 ? "E" : "e";
            word += random() % 2 ? "-" : "+";
            const int exponent = static_cast<int>(random() % 40) + (random() % 5 == 0 ? 290 : 0) + (random() % 9 == 0 ? 990 : 0);
            word += (random() % 2 ? "00" : "") + std::to_string(exponent);
        }
        ExpectSameAsReference(word);
    }
}

TEST(ParsedLine, WordsCopiedOutLiveOnAfterTheirLine)
{
    ParsedValue word = SplitToVariantArray(std::string("Rebar") + std::string(40, 'x') + " 12")[0];
    ParsedValue later = 0.0;
    later = SplitToVariantArray("Spirals 3")[0];
    EXPECT_EQ(word.AsString(), "Rebar" + std::string(40, 'x'));
    EXPECT_TRUE(later == "Spirals");
}
