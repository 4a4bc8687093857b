#include "engine/common/OutputText.h"

#include "components/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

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

} // namespace
