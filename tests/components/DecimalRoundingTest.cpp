#include "components/numbers/DecimalRounding.h"

#include "tests/support/PrintfNumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// The digits and exponent of the C library's correctly rounded conversion: the reference the integers must match.
bool Reference(Real value, int precision, std::uint64_t& digits, int& exponent)
{
    const printf_number_text::Digits d = printf_number_text::DigitsOf(value, precision);
    digits = std::stoull(d.digits);
    exponent = d.point - precision;
    return true;
}

// Checks one value at every precision; counts how often the integer path declined.
void Check(Real value, int& declined)
{
    for (int precision = 1; precision <= 18; ++precision) {
        std::uint64_t digits = 0, expected = 0;
        int exponent = 0, expectedExponent = 0;
        ASSERT_TRUE(Reference(value, precision, expected, expectedExponent));
        if (!RoundToDecimalDigits(value, precision, digits, exponent)) {
            ++declined;
            continue;
        }
        ASSERT_EQ(digits, expected) << std::to_string(static_cast<double>(value)) << " at precision " << precision;
        ASSERT_EQ(exponent, expectedExponent) << std::to_string(static_cast<double>(value)) << " at precision "
                                              << precision;
    }
}

TEST(DecimalRounding, MatchesTheLibraryConversionOnRandomValues)
{
    std::mt19937_64 random(20261219);
    auto randomValue = [&](int lowestExponent, int highestExponent) {
        const std::uint64_t significand = random() | (std::uint64_t(1) << 63);
        const int binaryExponent = lowestExponent + static_cast<int>(random() % (highestExponent - lowestExponent + 1));
        return std::ldexp(static_cast<Real>(significand), binaryExponent - 64);
    };
    // The magnitudes of engineering results (about 1e-57 to 1e12) all take the integer path, and so do the
    // tiny ones down past the smallest doubles (about 1e-331).
    int declined = 0;
    for (int i = 0; i < 20000; ++i)
        Check(randomValue(-190, 40), declined);
    for (int i = 0; i < 2000; ++i)
        Check(randomValue(-1100, -190), declined);
    Check(std::numeric_limits<double>::denorm_min(), declined);
    EXPECT_EQ(declined, 0);
    // Beyond them the path declines more and more often, and is right where it does not.
    for (int i = 0; i < 5000; ++i)
        Check(randomValue(-100, 100), declined);
    for (int i = 0; i < 2000; ++i)
        Check(randomValue(-16000, 16000), declined);
}

TEST(DecimalRounding, TiesCarriesAndBoundaries)
{
    int declined = 0;
    // Exact halves round to even; 9.99.. carries into the next power of ten; decimal fractions and powers of
    // ten lie next to the rounding boundaries.
    for (Real v : {0.5L, 1.5L, 2.5L, 0.125L, 0.375L, 1.0625L, 2.675L, 1e15L + 0.5L, 9.5L, 99.5L, 0.95L, 9.995L,
                   9.9999999999999999L, 999999.5L, 1.0L, 10.0L, 1e-5L, 1e18L, 1e19L, 1e20L, 123456789012345678.0L})
        Check(v, declined);
    for (int n = 1; n < 3000; ++n) {
        Check(n / 10.0L, declined);
        Check(n / 8.0L, declined);
        Check(n * 0.001L, declined);
        Check(std::pow(10.0L, n % 60 - 30), declined);
        Check(std::nextafter(std::pow(10.0L, n % 60 - 30), Real(0)), declined);
        Check(std::nextafter(static_cast<Real>(n) + 0.5L, Real(0)), declined);
    }
    Check(std::numeric_limits<Real>::denorm_min(), declined);
    Check(std::numeric_limits<Real>::min(), declined);
    Check(std::numeric_limits<Real>::max(), declined);
}

// The digits at every precision where a rounding of its own most likely goes wrong: exact halves, carries,
// subnormals, the largest reals; where it declines, the writers take the library's digits.
TEST(DecimalRounding, MatchesPrintfAtHalvesSubnormalsAndTheLargest)
{
    int declined = 0;
    for (const Real value : printf_number_text::HardDecimalValues(20261226))
        if (value > 0)
            Check(value, declined);
}

TEST(DecimalRounding, DeclinesWhatItCannotRound)
{
    std::uint64_t digits = 0;
    int exponent = 0;
    EXPECT_FALSE(RoundToDecimalDigits(0, 6, digits, exponent));
    EXPECT_FALSE(RoundToDecimalDigits(-1, 6, digits, exponent));
    EXPECT_FALSE(RoundToDecimalDigits(std::numeric_limits<Real>::infinity(), 6, digits, exponent));
    EXPECT_FALSE(RoundToDecimalDigits(std::numeric_limits<Real>::quiet_NaN(), 6, digits, exponent));
    EXPECT_FALSE(RoundToDecimalDigits(1, 0, digits, exponent));
    EXPECT_FALSE(RoundToDecimalDigits(1, 19, digits, exponent));
    ASSERT_TRUE(RoundToDecimalDigits(1234.5L, 4, digits, exponent));
    EXPECT_EQ(digits, 1234u);
    EXPECT_EQ(exponent, 0);
}

} // namespace
