#include "components/numbers/AxisNumbers.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

std::vector<double> Ticks(double low, double step, int count)
{
    std::vector<double> ticks;
    for (int i = 0; i < count; ++i)
        ticks.push_back(low + i * step);
    return ticks;
}

void ExpectNeighboursApart(const std::vector<std::string>& texts)
{
    for (std::size_t i = 1; i < texts.size(); ++i)
        EXPECT_NE(texts[i], texts[i - 1]) << "ticks " << i - 1 << " and " << i;
}

TEST(AxisNumbers, TicksOfEveryRangeReadApart)
{
    struct Case {
        double low, step;
        int count, minDecimals, maxDecimals;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // Curvatures near 1e-5 on an axis whose format allows one decimal: the decimals the step needs.
        {-2e-5, 1e-5, 4, 1, 1, {"-0.00002", "-0.00001", "0.00000", "0.00001"}},
        // Finer than a millionth: powers of ten.
        {-2e-7, 1e-7, 4, 1, 15, {"-2E-7", "-1E-7", "0", "1E-7"}},
        // Deflections of a format with up to four decimals in steps of 0.00002: one decimal more.
        {0, 2e-5, 3, 0, 4, {"0.00000", "0.00002", "0.00004"}},
        // A narrow range far from zero.
        {1000, 0.1, 3, 0, 0, {"1000.0", "1000.1", "1000.2"}},
        // Round steps keep the format's decimals.
        {0, 0.25, 3, 0, 4, {"0.00", "0.25", "0.50"}},
        {-5000, 5000, 3, 0, 4, {"-5000", "0", "5000"}},
        {0, 0.5, 3, 1, 6, {"0.0", "0.5", "1.0"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> texts = AxisNumberTexts(Ticks(c.low, c.step, c.count), c.minDecimals, c.maxDecimals);
        EXPECT_EQ(texts, c.expected) << c.low << " step " << c.step;
        ExpectNeighboursApart(texts);
    }
}

TEST(AxisNumbers, ExponentMantissaGrowsUntilNeighboursDiffer)
{
    const std::vector<std::string> texts = AxisNumberTexts(Ticks(1.2e-7, 1e-9, 3));
    EXPECT_EQ(texts, (std::vector<std::string>{"1.20E-7", "1.21E-7", "1.22E-7"}));
}

TEST(AxisNumbers, SeparatorsGroupsAndNegativeZero)
{
    EXPECT_EQ(FormatAxisNumber(1234567.5, {false, 1}, ',', '.'), "1.234.567,5");
    EXPECT_EQ(FormatAxisNumber(-0.00001, {false, 2}), "0.00");
    EXPECT_EQ(FormatAxisNumber(-400, {false, 0}, '.', ','), "-400");
    EXPECT_EQ(FormatAxisNumber(2.5e-6, {true, 1}, ','), "2,5E-6");
    EXPECT_EQ(FormatAxisNumber(0, {true, 3}), "0");
}

TEST(AxisNumbers, DigitsTellingApartRaisesOnlyWhereNeeded)
{
    const auto fixed = [](double v, int digits) { return FormatAxisNumber(v, {false, digits}); };
    const std::vector<double> apart{0, 1, 2};
    EXPECT_EQ(DigitsTellingApart(apart, 0, fixed), 0);
    const std::vector<double> close{1.001, 1.002};
    EXPECT_EQ(DigitsTellingApart(close, 0, fixed), 3);
}

} // namespace
