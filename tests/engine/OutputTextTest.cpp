#include "engine/common/OutputText.h"

#include "components/Exceptions.h"
#include "tests/support/PrintfNumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using kalno::engine::OutputText;

// Values below 1e-300 are written as zero, whatever their sign, so that the plot reader takes every word;
// values from 1e-300 on keep their digits.
TEST(OutputText, NumbersAtTheEdgeOfTheDoubleRange)
{
    const struct {
        Real value;
        int precision;
        const char* text;
    } cases[] = {
        {1e-300L, 12, "1E-300"},
        {-1e-300L, 12, "-1E-300"},
        {std::nextafter(1e-300L, Real(0)), 12, "0"},
        {-1e-301L, 12, "0"},
        {std::numeric_limits<Real>::denorm_min(), 6, "0"},
        {0x1p-996L, 6, "1.49322E-300"},
        {0x1p-997L, 6, "0"},
        {-0.0L, 12, "0"},
        {1234.5678L, 6, "1234.57"},
        {1.0L / 3.0L, 12, "0.333333333333"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OutputText::Number(c.value, c.precision), c.text) << c.text;
    EXPECT_THROW(OutputText::Number(std::numeric_limits<Real>::infinity()), EInvalidOp);
    EXPECT_THROW(OutputText::Number(-std::numeric_limits<Real>::quiet_NaN()), EInvalidOp);
}

// A text long enough that its storage is kept for a later text when it is replaced.
TEST(OutputText, ALongTextMovedOntoItselfKeepsItsLines)
{
    OutputText text;
    for (int line = 0; line < 1000; ++line)
        text.Line(std::string(60, static_cast<char>('a' + line % 26)));
    const std::string before = text.str();
    ASSERT_GE(before.size(), std::size_t(60000));
    OutputText& same = text;
    text = std::move(same);
    EXPECT_EQ(text.str(), before);
}

// Texts joined to a text stand between its lines where they were joined, those of other writers where they stand
// and those it took over within it; a file takes the parts as they are, and the whole text joins them. A text
// that grows past its storage after a join, or joins a text of parts, keeps every part in its place.
TEST(OutputText, JoinedTextsStandWhereTheyWereJoined)
{
    OutputText kept;
    kept.Line("kept 1").Line("kept 2");
    OutputText taken;
    taken.Words({1.5L, -2});
    const OutputText empty;
    OutputText text;
    text.Line("head");
    text.Join(kept).Join(empty).Join(std::move(taken)).Line("middle").Join(kept);
    text.Words({0.25L});
    const std::string whole = "head\r\nkept 1\r\nkept 2\r\n1.5 -2\r\nmiddle\r\nkept 1\r\nkept 2\r\n0.25\r\n";
    const auto joined = [](const OutputText& t) {
        std::string bytes;
        for (const std::string_view part : t.Parts()) {
            EXPECT_FALSE(part.empty());
            bytes += part;
        }
        return bytes;
    };
    EXPECT_EQ(joined(text), whole);
    const std::vector<std::string_view> parts = text.Parts();
    ASSERT_EQ(parts.size(), 6u);
    EXPECT_EQ(parts[1].data(), kept.str().data());
    EXPECT_EQ(parts[4].data(), kept.str().data());
    EXPECT_THROW(text.str(), std::logic_error);

    OutputText outer;
    outer.Line("outer").Join(text);
    OutputText taking;
    taking.Join(std::move(outer)).Line("end");
    EXPECT_EQ(joined(taking), "outer\r\n" + whole + "end\r\n");

    std::string grown = whole;
    for (int line = 0; line < 2000; ++line) {
        text.Line(std::string(40, static_cast<char>('a' + line % 26)));
        grown += std::string(40, static_cast<char>('a' + line % 26)) + "\r\n";
    }
    EXPECT_EQ(joined(text), grown);
    OutputText copied;
    copied.Append(text);
    EXPECT_EQ(copied.str(), grown);
    EXPECT_EQ(text.TakeText(), grown);
    EXPECT_TRUE(text.Parts().empty());
    EXPECT_EQ(text.str(), "");
}

TEST(OutputText, FieldsPadOnTheLeft)
{
    std::string line = "|";
    OutputText::AppendField(line, 2.5L, 8, 5);
    OutputText::AppendField(line, -123456789.0L, 8, 5);
    EXPECT_EQ(line, "|     2.5-1.2346E8");
    EXPECT_EQ(OutputText::Field(0.00012345678L, 13, 5), "   0.00012346");
}

// A line of fields is each number padded on the left to the width, a number longer than the width taking the
// room it needs, in lines of any length and fields of any width.
TEST(OutputText, LinesOfFieldsPadEachNumberOnTheLeft)
{
    OutputText text;
    text.Fields({2.5L, -123456789.0L, 0.0L, -1.0L / 3.0L}, 8, 5);
    text.Fields({1e-7L}, 3, 5);
    text.Fields({}, 13, 5);
    EXPECT_EQ(text.str(), "     2.5-1.2346E8       0-0.33333\r\n1E-7\r\n\r\n");

    for (const int width : {13, 64, 65, 90}) {
        SCOPED_TRACE(width);
        OutputText wide;
        wide.Fields({-1.23456789012e-100L, 7.0L, -1.23456789012e-100L, 7.0L, -1.23456789012e-100L, 7.0L, -1.23456789012e-100L,
                     7.0L, -1.23456789012e-100L, 7.0L, -1.23456789012e-100L, 7.0L, -1.23456789012e-100L, 7.0L,
                     -1.23456789012e-100L, 7.0L, -1.23456789012e-100L, 7.0L, -1.23456789012e-100L, 7.0L},
                    width, 12);
        const std::string pair = std::string(static_cast<std::size_t>(std::max(width - 19, 0)), ' ') +
                                 "-1.23456789012E-100" + std::string(static_cast<std::size_t>(width - 1), ' ') + "7";
        std::string expected;
        for (int i = 0; i < 10; ++i)
            expected += pair;
        EXPECT_EQ(wide.str(), expected + "\r\n");
    }
}

// One line of `value` as many times as the sequence is long.
template <std::size_t... I>
std::string RepeatedWords(Real value, std::index_sequence<I...>)
{
    OutputText text;
    text.Words({(static_cast<void>(I), value)...});
    return text.str();
}

// A line of words is the numbers' words one blank apart, however long the line grows.
TEST(OutputText, WordsAreTheNumbersOneBlankApart)
{
    OutputText text;
    text.Words({1.5L, 0.0L, -1e-301L, 2.0L / 3.0L});
    text.Words({});
    EXPECT_EQ(text.str(), "1.5 0 0 0.666666666667\r\n\r\n");

    std::string expected;
    for (int i = 0; i < 56; ++i)
        expected += (i ? " " : "") + std::string("-1.23456789012E-100");
    EXPECT_EQ(RepeatedWords(-1.23456789012e-100L, std::make_index_sequence<56>()), expected + "\r\n");
}

// Texts made beforehand stand before and after a line's numbers as they are, however long they are.
TEST(OutputText, LinesBetweenTextsMadeBeforehand)
{
    const std::string longText(3000, 'x');
    const struct {
        std::string before;
        std::string after;
    } cases[] = {{"", ""}, {"1.5 ", " 7"}, {longText, ""}, {"", longText}, {longText + " ", " " + longText}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.size() * 10000 + c.after.size());
        OutputText text;
        text.Words(c.before, {2.0L / 3.0L, 0.0L, -1e-5L}, c.after);
        text.Fields(c.before, {2.5L, -123456789.0L}, 8, 5);
        text.Fields(c.before, {}, 8, 5);
        EXPECT_EQ(text.str(), c.before + "0.666666666667 0 -0.00001" + c.after + "\r\n" + c.before +
                                  "     2.5-1.2346E8\r\n" + c.before + "\r\n");
    }
}

// A column keeps its last number's digits for the next line: a real that differs from it in sign, exponent or
// precision alone has its own text.
TEST(OutputText, ColumnsWriteEachNumberThoughTheyKeepTheLast)
{
    const Real third = 1.0L / 3.0L;
    OutputText text;
    text.Words({third, 7.0L});
    text.Words({-third, 7.0L});
    text.Words({2 * third, 7.0L}); // the significand of a third, one power of two up
    text.Fields({2 * third, 7.0L}, 8, 5);
    text.Words({2 * third, 0.0L});
    EXPECT_EQ(text.str(), "0.333333333333 7\r\n-0.333333333333 7\r\n0.666666666667 7\r\n 0.66667       7\r\n"
                          "0.666666666667 0\r\n");

}

// Fields of the numbers that lines of words kept have the five digits of each real: where its twelve digits end
// in a half at five, the real lies on either side of it, or on it and rounds to the even digit.
TEST(OutputText, FieldsOfNumbersKeptFromWordsRoundTheRealsThemselves)
{
    const struct {
        Real value;
        const char* word;
        const char* field;
    } cases[] = {
        {1.23455L, "1.23455", "1.2346"}, // the nearest real lies above the half
        {1.234549999996L, "1.23455", "1.2345"},
        {1.2345500000004L, "1.23455", "1.2346"},
        {1.234550000006L, "1.23455000001", "1.2346"},
        {1.234549999994L, "1.23454999999", "1.2345"},
        {12345.5L, "12345.5", "12346"},
        {1.03125L, "1.03125", "1.0312"},
        {67890500.0L, "67890500", "6.789E7"},
        {-2.71825e-20L, "-2.71825E-20", "-2.7182E-20"}, // the nearest real lies below the half
        {9.99995000001L, "9.99995000001", "10"},
        {99999.6L, "99999.6", "1E5"},
        {0.000123455L, "0.000123455", "0.00012346"},
        {-886708848229.0L, "-886708848229", "-8.8671E11"},
        {0.0L, "0", "0"},
        {-0.0L, "0", "0"},
        {-1e-301L, "0", "0"},
        {1e-300L, "1E-300", "1E-300"},
    };
    OutputText words, fields;
    std::string expectedWords, expectedFields;
    OutputText::WordNumber kept[2];
    for (const auto& c : cases) {
        // Twice, the second time from the digits the column keeps, and after the text of a blank.
        for (int line = 0; line < 2; ++line) {
            words.Words("x ", {c.value, 0.5L, c.value}, "", kept);
            fields.FieldsOfWords("|", {kept[0], kept[1]}, 13, 5);
            expectedWords += std::string("x ") + c.word + " 0.5 " + c.word + "\r\n";
            expectedFields += "|" + OutputText::Field(c.field, 13) + "          0.5\r\n";
        }
    }
    EXPECT_EQ(words.str(), expectedWords);
    EXPECT_EQ(fields.str(), expectedFields);

    OutputText wide;
    wide.FieldsOfWords("", {kept[0], kept[1]}, 70, 5);
    wide.FieldsOfWords("", {kept[0]}, 13, 12);
    EXPECT_EQ(wide.str(), std::string(64, ' ') + "1E-300" + std::string(67, ' ') + "0.5\r\n       1E-300\r\n");
}

// Fields from the numbers kept from words have the five digits that the reals themselves round to, for reals of
// every form: digits that round up into a carry or a new power of ten, or down, from either side of a half at five
// digits, and those whose twelve digits carry nothing beyond the five.
TEST(OutputText, FieldsOfNumbersKeptFromWordsAreThoseOfTheReals)
{
    std::mt19937_64 random(20261226);
    std::vector<Real> values;
    for (int i = 0; i < 4000; ++i) {
        const Real significand = static_cast<Real>(random() | (std::uint64_t(1) << 63)) * 0x1p-64L;
        const Real scale = std::pow(10.0L, static_cast<Real>(static_cast<int>(random() % 40) - 20));
        // Five digits and a dropped part next to a half, a carry, or nothing.
        const Real five = std::floor(significand * 1e5L) / 1e4L;
        const Real near[] = {significand, five + 0.00005L, five + 0.000049999L, five + 0.000050001L,
                             0.99999L + 0.0000051L * significand, five, 9.99995L + 1e-11L * significand};
        const Real v = near[random() % std::size(near)] * scale;
        values.push_back(random() & 1 ? -v : v);
    }
    OutputText words, fields;
    std::string expected;
    for (std::size_t i = 0; i + 3 <= values.size(); i += 3) {
        OutputText::WordNumber kept[3];
        words.Words("", {values[i], values[i + 1], values[i + 2]}, "", kept);
        fields.FieldsOfWords("", {kept[0], kept[1], kept[2]}, 13, 5);
        for (std::size_t k = i; k < i + 3; ++k)
            expected += OutputText::Field(values[k], 13, 5);
        expected += "\r\n";
    }
    EXPECT_EQ(fields.str(), expected);
}

// Lines whose columns repeat values, and change them in the last bit, sign or power of two, read as the numbers
// written one by one.
TEST(OutputText, LinesOfRepeatedValuesReadAsTheNumbersOneByOne)
{
    std::mt19937_64 random(20261225);
    std::vector<Real> pool;
    for (int i = 0; i < 6; ++i) {
        const Real v = static_cast<Real>(random() | (std::uint64_t(1) << 63)) * 0x1p-64L * std::pow(10.0L, i * 3 - 8);
        pool.insert(pool.end(), {v, -v, 2 * v, std::nextafter(v, Real(1)), 0.0L, static_cast<Real>(i)});
    }
    for (const int precision : {12, 5}) {
        OutputText text;
        std::string expected;
        Real v[17];
        for (int line = 0; line < 300; ++line) {
            for (Real& value : v)
                if (line == 0 || random() % 3 == 0)
                    value = pool[random() % pool.size()];
            if (precision == 12) {
                text.Words({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13],
                            v[14], v[15], v[16]});
                for (int c = 0; c < 17; ++c)
                    expected += (c ? " " : "") + OutputText::Number(v[c], 12);
            } else {
                text.Fields({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13],
                             v[14], v[15], v[16]},
                            13, 5);
                for (const Real value : v)
                    expected += OutputText::Field(value, 13, 5);
            }
            expected += "\r\n";
        }
        EXPECT_EQ(text.str(), expected) << precision;
    }
}

// The engine's words and fields at the precisions its files use, and fields of five digits from words of twelve,
// against printf's correctly rounded digits: exact halves of every precision and their neighbours, carries, the
// least and largest reals it writes (below 1e-300 it writes zero).
TEST(OutputText, NumbersMatchPrintfAtHalvesAndTheLargest)
{
    auto expected = [](Real value, int precision) {
        return std::fabs(value) < 1e-300L ? std::string("0") : printf_number_text::General(value, precision);
    };
    const std::vector<Real> values = printf_number_text::HardDecimalValues(20261227);
    OutputText words, fields, kept;
    std::string expectedWords, expectedFields;
    for (std::size_t i = 0; i + 2 <= values.size(); i += 2) {
        const Real a = values[i], b = values[i + 1];
        char shown[64];
        std::snprintf(shown, sizeof shown, "%.21Lg", a);
        for (const int precision : {12, 5, 6, 4, 8, 15})
            ASSERT_EQ(OutputText::Number(a, precision), expected(a, precision)) << shown << " at " << precision;
        OutputText::WordNumber numbers[2];
        words.Words("", {a, b}, "", numbers);
        fields.Fields({a, b}, 13, 5);
        kept.FieldsOfWords("", {numbers[0], numbers[1]}, 13, 5);
        expectedWords += expected(a, 12) + " " + expected(b, 12) + "\r\n";
        expectedFields += OutputText::Field(expected(a, 5), 13) + OutputText::Field(expected(b, 5), 13) + "\r\n";
    }
    EXPECT_EQ(words.str(), expectedWords);
    EXPECT_EQ(fields.str(), expectedFields);
    EXPECT_EQ(kept.str(), expectedFields);
}

} // namespace
