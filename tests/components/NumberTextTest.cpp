#include "components/numbers/NumberText.h"

#include "components/Exceptions.h"
#include "components/numbers/DecimalRounding.h"
#include "tests/support/PrintfNumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct GeneralCase {
    Real value;
    int precision;
    char separator;
    int minExponent;
    const char* expected;
};

TEST(NumberText, GeneralFormat)
{
    const GeneralCase cases[] = {
        {0, 18, '.', 0, "0"},
        {1.5L, 18, '.', 0, "1.5"},
        {-1.5L, 18, ',', 0, "-1,5"},
        {1.5e-7L, 18, '.', 0, "1.5E-7"},
        {2e20L, 18, '.', 0, "2E20"},
        {1e17L, 18, '.', 0, "100000000000000000"},
        {1e18L, 18, '.', 0, "1E18"},
        {1e19L, 18, '.', 0, "1E19"},
        {0.00001L, 18, '.', 0, "0.00001"},
        {0.000001L, 18, '.', 0, "1E-6"},
        {1.0L / 3.0L, 8, '.', 0, "0.33333333"},
        {1.0L / 3.0L, 15, '.', 0, "0.333333333333333"},
        {1.0L / 3.0L, 18, '.', 0, "0.333333333333333333"},
        {123456.0L, 4, '.', 2, "1.235E05"},
        {1234.0L, 4, '.', 2, "1234"},
        {0.5L, 4, ',', 2, "0,5"},
        {2.0L / 3.0L, 8, ',', 0, "0,66666667"},
        {100.0L, 8, '.', 0, "100"},
        {-0.0025L, 15, '.', 0, "-0.0025"},
        {0.000009999999999L, 8, '.', 0, "0.00001"},
        {-0.000009999999999L, 8, ',', 0, "-0,00001"},
        {0.0000099999L, 8, '.', 0, "9.9999E-6"},
        {-1.5e-7L, 18, ',', 20, "-1,5E-00000000000000000007"},
        {2e20L, 4, '.', 17, "2E00000000000000020"},
        {1.5L, 6, '.', 20, "1.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatGeneral(c.value, c.precision, c.separator, c.minExponent), c.expected) << c.expected;
}

TEST(NumberText, Exp23Form)
{
    EXPECT_EQ(FormatExp23(1.5L), " 1.50000000000000E+0000");
    EXPECT_EQ(FormatExp23(-0.0025L), "-2.50000000000000E-0003");
    EXPECT_EQ(FormatExp23(0), " 0.00000000000000E+0000");
    EXPECT_EQ(FormatExp23(123456789012345678.0L), " 1.23456789012346E+0017");
    EXPECT_EQ(FormatExp23(1e-300L), " 1.00000000000000E-0300");
    EXPECT_EQ(FormatExp23(9.999999999999999L).size(), 23u);
    EXPECT_EQ(FormatExp23(9.999999999999999L), " 1.00000000000000E+0001");
}

TEST(NumberText, FixedFormat)
{
    EXPECT_EQ(FormatFixed(3.14159L, 2), "3.14");
    EXPECT_EQ(FormatFixed(-0.001L, 2), "0.00");
    EXPECT_EQ(FormatFixed(2.5L, 1, ','), "2,5");
}

TEST(NumberText, NonFiniteValuesHaveNoText)
{
    const Real infinity = std::numeric_limits<Real>::infinity();
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    EXPECT_THROW(FormatGeneral(infinity, 18, '.'), EOverflow);
    EXPECT_THROW(FormatGeneral(-infinity, 8, ','), EOverflow);
    EXPECT_THROW(FormatGeneral(nan, 15, '.'), EInvalidOp);
    EXPECT_THROW(FormatExp23(infinity), EOverflow);
    EXPECT_THROW(FormatFixed(nan, 2), EInvalidOp);
    EXPECT_EQ(FormatGeneral(std::numeric_limits<Real>::max(), 18, '.'), "1.18973149535723177E4932");
}

TEST(NumberText, StrictParse)
{
    struct Case {
        const char* text;
        char separator;
        bool ok;
        Real value;
    };
    const Case cases[] = {
        {"12", '.', true, 12}, {"-1.5", '.', true, -1.5L}, {"+3", '.', true, 3}, {".5", '.', true, 0.5L},
        {"5.", '.', true, 5}, {"1e5", '.', true, 1e5L}, {"1E-05", '.', true, 1e-5L}, {"2,5", ',', true, 2.5L},
        {"1e-99999", '.', true, 0},
        {"", '.', false, 0}, {"+", '.', false, 0}, {".", '.', false, 0}, {"1e", '.', false, 0},
        {"1,5", '.', false, 0}, {"2.5", ',', false, 0}, {" 1", '.', false, 0}, {"1 ", '.', false, 0},
        {"inf", '.', false, 0}, {"nan", '.', false, 0}, {"0x10", '.', false, 0}, {"1e99999", '.', false, 0},
        {"1.5x", '.', false, 0}, {"--1", '.', false, 0},
        // Exponents at and beyond the 64-bit range are out of range, not undefined or zero.
        {"60e9223372036854775807", '.', false, 0}, {"10e9223372036854775807", '.', false, 0},
        {"1e99999999999999999999", '.', false, 0}, {"1e-9223372036854775808", '.', true, 0},
        {"0e9223372036854775807", '.', true, 0},
    };
    for (const auto& c : cases) {
        auto parsed = ParseReal(c.text, c.separator);
        EXPECT_EQ(parsed.has_value(), c.ok) << c.text;
        if (parsed && c.ok) {
            EXPECT_EQ(*parsed, c.value) << c.text;
        }
    }
    // The mantissa's own digits count: a long integer part with a small negative exponent overflows,
    // a long run of leading zeros with a large exponent underflows.
    EXPECT_FALSE(ParseReal("1" + std::string(5000, '0') + "e-1", '.'));
    EXPECT_EQ(ParseReal("0." + std::string(5000, '0') + "1e10", '.'), Real(0));
    EXPECT_EQ(ParseReal("0." + std::string(60, '0') + "1e4990", '.'), 1e4929L);
}

TEST(NumberText, RoundTripAtEighteenDigits)
{
    const Real values[] = {1.0L / 3.0L, 2.0L / 7.0L * 1e-12L, 6.02214076e23L, -9.80665L};
    for (Real v : values) {
        auto back = ParseReal(FormatGeneral(v, 18, '.'), '.');
        ASSERT_TRUE(back.has_value());
        EXPECT_LE(std::fabs(*back - v), std::fabs(v) * 1e-17L);
    }
}

// Short decimals take a quicker road than the full conversion: it must give every bit of the same value.
TEST(NumberText, ParseGivesTheCorrectlyRoundedValueOfEveryShortDecimal)
{
    std::mt19937_64 random(20261219);
    for (int n = 0; n < 200000; ++n) {
        std::string text = random() % 2 ? "-" : "";
        const int whole = static_cast<int>(random() % 23), part = static_cast<int>(random() % 23);
        for (int i = 0; i < whole; ++i)
            text += static_cast<char>('0' + random() % 10);
        if (whole == 0 || random() % 2) {
            text += '.';
            for (int i = 0; i < part || (whole == 0 && i == 0); ++i)
                text += static_cast<char>('0' + random() % 10);
        }
        if (random() % 3 == 0)
            text += "e" + std::to_string(static_cast<int>(random() % 70) - 35);
        Real expected = 0;
        const char* first = text.data() + (text[0] == '-' ? 1 : 0);
        std::from_chars(first, text.data() + text.size(), expected);
        if (text[0] == '-')
            expected = -expected;
        const std::optional<Real> parsed = ParseReal(text, '.');
        ASSERT_TRUE(parsed.has_value()) << text;
        if (expected == 0)
            EXPECT_EQ(*parsed, 0) << text;
        else
            ASSERT_EQ(std::memcmp(&*parsed, &expected, 10), 0) << text;
    }
}

// Values where a quicker road would most likely write another digit: ties and near-ties at the last digit of
// every precision, powers of ten and their neighbours, the edges of fixed notation, subnormals, the largest
// reals, tiny results of cancellation, negative zero, and random bit patterns over the whole range.
std::vector<Real> AwkwardValues()
{
    std::vector<Real> values = {0.0L, -0.0L, 4.2e-17L, -4.2e-17L, 1e-300L, 0.00001L, 0.000099999L, 0.0000099999L,
                                0.000009999999999L, 9.9999995L, 99999.95L, 999999.5L, 0.5L, 2.5L, 1.25L, 2.675L,
                                1.0L / 3.0L, 2.0L / 3.0L, 1.79769313486231e308L, 1.7976931348623157e308L,
                                std::numeric_limits<Real>::max(), std::numeric_limits<Real>::min(),
                                std::numeric_limits<Real>::denorm_min(), std::numeric_limits<Real>::min() / 3,
                                std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min()};
    auto withNeighbours = [&](Real v) {
        values.push_back(v);
        values.push_back(std::nextafter(v, Real(0)));
        values.push_back(std::nextafter(v, std::numeric_limits<Real>::infinity()));
    };
    for (int e = -4950; e <= 4930; e += e < -40 || e > 40 ? 331 : 1)
        withNeighbours(std::pow(10.0L, static_cast<Real>(e)));
    for (int digits = 1; digits <= 18; ++digits) {
        const Real scale = std::pow(10.0L, static_cast<Real>(digits));
        for (int n = 1; n < 40; ++n) {
            withNeighbours((n * 12345 + 0.5L) / scale * 1e3L);
            withNeighbours((scale - 0.5L) / std::pow(10.0L, static_cast<Real>(n % 9)));
            withNeighbours((n + 0.5L) * std::pow(10.0L, static_cast<Real>(n - digits)));
        }
    }
    for (int r = 0; r < 100; ++r)
        for (int c = 0; c < 8; ++c) {
            values.push_back(r * 2.5L + c / 7.0L);
            values.push_back((r + 1) * 0.00003L * c);
            values.push_back(1.0e10L / (r + 1) + c);
        }
    std::mt19937_64 random(20261219);
    for (int i = 0; i < 1500; ++i) {
        const std::uint64_t significand = random() | (std::uint64_t(1) << 63);
        const int exponent = i % 8 ? static_cast<int>(random() % 400) - 200 : static_cast<int>(random() % 32000) - 16000;
        values.push_back(std::ldexp(static_cast<Real>(significand), exponent - 64));
    }
    const std::size_t positive = values.size();
    for (std::size_t i = 0; i < positive; ++i)
        values.push_back(-values[i]);
    return values;
}

TEST(NumberText, EveryFormatMatchesTheLibraryConversion)
{
    struct Format {
        int precision;
        char separator;
        int minExponent;
    };
    // The forms the writers use: report and plot file, input and data files, cells, tick labels.
    const Format formats[] = {{5, '.', 0}, {6, '.', 0}, {12, '.', 0}, {15, '.', 0}, {15, ',', 0}, {8, '.', 0},
                              {18, '.', 0}, {4, ',', 2}, {5, '.', 2},  {1, '.', 0},  {2, '.', 0},  {16, '.', 0}, {17, '.', 0}};
    for (const Real value : AwkwardValues()) {
        const std::string shown = std::to_string(static_cast<double>(value));
        ASSERT_EQ(FormatExp23(value), printf_number_text::Exp23(value)) << shown;
        for (const Format& f : formats) {
            ASSERT_EQ(FormatGeneral(value, f.precision, f.separator, f.minExponent),
                      printf_number_text::General(value, f.precision, f.separator, f.minExponent))
                << shown << " at " << f.precision;
            ASSERT_EQ(FormatScientific(value, f.precision, f.separator, f.minExponent),
                      printf_number_text::General(value, f.precision, f.separator, f.minExponent, true))
                << shown << " at " << f.precision;
        }
        std::string appended = "x";
        AppendGeneral(appended, value, 12, '.');
        AppendExp23(appended, value);
        ASSERT_EQ(appended, "x" + printf_number_text::General(value, 12) + printf_number_text::Exp23(value)) << shown;
    }
}

// The general format as the C library's printf lays out "%.*Lg", whose rule it shares but for two points: a
// decimal exponent of -5 is written in fixed notation ("0.000015", where printf gives "1.5e-05"), and the
// exponent has no plus sign and no leading zeros ("1.5E7" for "1.5e+07").
std::string PrintfGeneral(Real value, int precision)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.*Lg", precision, value);
    const std::string text = buffer;
    const std::size_t e = text.find('e');
    if (e == std::string::npos)
        return text;
    const int exponent = std::stoi(text.substr(e + 1));
    std::string mantissa = text.substr(0, e);
    if (exponent == -5) {
        const bool negative = mantissa[0] == '-';
        mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
        if (negative)
            mantissa.erase(0, 1);
        return (negative ? "-0.0000" : "0.0000") + mantissa;
    }
    return mantissa + "E" + std::to_string(exponent);
}

// Random significands over the whole range of the extended real, most at the magnitudes of results, and short
// decimals at and beside their halves, at every precision.
TEST(NumberText, GeneralFormatMatchesPrintfOverEveryMagnitude)
{
    std::mt19937_64 random(20261224);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t significand = random() | (std::uint64_t(1) << 63);
        const int exponent = i % 3 == 0   ? static_cast<int>(random() % 32760) - 16380
                             : i % 3 == 1 ? static_cast<int>(random() % 2800) - 1400
                                          : static_cast<int>(random() % 400) - 340;
        Real value = std::ldexp(static_cast<Real>(significand), exponent - 64);
        if (i % 5 == 0) {
            value = (static_cast<Real>(random() % 10'000'000) + 0.5L) / std::pow(10.0L, static_cast<Real>(random() % 14));
            if (i % 10 == 0)
                value = std::nextafter(value, random() % 2 ? Real(0) : Real(1e30L));
        }
        if (random() % 2)
            value = -value;
        for (int precision = 1; precision <= 18; ++precision)
            ASSERT_EQ(FormatGeneral(value, precision, '.'), PrintfGeneral(value, precision))
                << std::to_string(static_cast<double>(value)) << " at " << precision;
    }
}

// Integers whose groups of four digits all read the same, for every group from 0000 to 9999: the digits of
// every group place come out right at sixteen, twelve and eight digits.
TEST(NumberText, EveryGroupOfFourDigitsInEveryPlace)
{
    const struct {
        Real repeater; // 1, 10^4, 10^8, ... summed: the group in each place
        int precision;
        int places;
    } forms[] = {{1'000'100'010'001.0L, 16, 4}, {100'010'001.0L, 12, 3}, {10'001.0L, 8, 2}};
    for (int group = 0; group < 10'000; ++group) {
        char padded[8];
        std::snprintf(padded, sizeof padded, "%04d", group);
        for (const auto& f : forms) {
            std::string expected = group == 0 ? "0" : std::to_string(group);
            for (int place = 1; group != 0 && place < f.places; ++place)
                expected += padded;
            EXPECT_EQ(FormatGeneral(group * f.repeater, f.precision, '.'), expected) << f.precision;
        }
    }
}

} // namespace

// Every writer of the general, scientific and long-real forms at every precision, against printf's correctly
// rounded digits: exact halves of every precision and their neighbours, carries, subnormals and the largest reals.
TEST(NumberText, EveryWriterMatchesPrintfAtHalvesSubnormalsAndTheLargest)
{
    namespace ref = printf_number_text;
    for (const Real value : ref::HardDecimalValues(20261225)) {
        char shown[64];
        std::snprintf(shown, sizeof shown, "%.21Lg", value);
        ASSERT_EQ(FormatExp23(value), ref::Exp23(value)) << shown;
        for (int precision = 1; precision <= 18; ++precision) {
            ASSERT_EQ(FormatGeneral(value, precision, '.'), ref::General(value, precision)) << shown << " at " << precision;
            ASSERT_EQ(FormatScientific(value, precision, ',', 2), ref::General(value, precision, ',', 2, true))
                << shown << " at " << precision;
            char text[GeneralTextRoom];
            const std::string written(text, WriteGeneral(text, LayoutOf(value), precision, ',', 4));
            ASSERT_EQ(written, ref::General(value, precision, ',', 4)) << shown << " at " << precision;
        }
    }
}
