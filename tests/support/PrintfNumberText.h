#pragma once

#include "platform/Real.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

// The number texts of the program as the C library's printf rounds them ("%.*Le", correctly rounded, ties to
// even), laid out by plain string edits: the reference the writers' own rounding must match byte for byte.
namespace printf_number_text {

struct Digits {
    std::string digits; // `precision` significant digits, "0" for zero
    int point = 0;      // digits before the decimal point
};

inline Digits DigitsOf(Real value, int precision)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.*Le", precision - 1, std::fabs(value));
    const std::string text = buffer;
    const std::size_t e = text.find('e');
    Digits result;
    for (char c : text.substr(0, e))
        if (c != '.')
            result.digits += c;
    result.point = std::atoi(text.c_str() + e + 1) + 1;
    return result;
}

inline std::string Exponent(int exponent, int minDigits)
{
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return (exponent < 0 ? "-" : "") + digits;
}

// The general format (NumberText.h): fixed notation from 0.00001 up to `precision` integer digits, decided on
// the rounded digits, else "d.ddE-e"; trailing zeros dropped. `scientific` writes every value in the second form.
inline std::string General(Real value, int precision, char separator = '.', int minExponent = 0, bool scientific = false)
{
    if (value == 0)
        return "0";
    Digits d = DigitsOf(value, precision);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    const std::string sign = std::signbit(value) ? "-" : "";
    const std::string sep(1, separator);
    const int size = static_cast<int>(d.digits.size());
    if (!scientific && d.point <= precision && d.point >= -4) {
        if (d.point <= 0)
            return sign + "0" + sep + std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
        if (size <= d.point)
            return sign + d.digits + std::string(static_cast<std::size_t>(d.point - size), '0');
        return sign + d.digits.substr(0, static_cast<std::size_t>(d.point)) + sep +
               d.digits.substr(static_cast<std::size_t>(d.point));
    }
    return sign + d.digits.substr(0, 1) + (size > 1 ? sep + d.digits.substr(1) : "") + "E" +
           Exponent(d.point - 1, minExponent);
}

// The input file's 23-character form: sign or blank, fifteen digits, four exponent digits with their sign.
inline std::string Exp23(Real value)
{
    if (value == 0)
        return " 0.00000000000000E+0000";
    const Digits d = DigitsOf(value, 15);
    const int exponent = d.point - 1;
    return std::string(std::signbit(value) ? "-" : " ") + d.digits.substr(0, 1) + "." + d.digits.substr(1) + "E" +
           (exponent < 0 ? "-" : "+") + Exponent(std::abs(exponent), 4);
}

// The real of an 80-bit layout, for subnormals of every significand.
inline Real FromBits(std::uint64_t significand, int biasedExponent)
{
    unsigned char bytes[sizeof(Real)] = {};
    const auto exponent = static_cast<std::uint16_t>(biasedExponent);
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + 8, &exponent, sizeof exponent);
    Real value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Values where a rounding of its own most likely parts from the correct one, both signs of each: exact halves
// at the last digit of every precision from 1 to 18 (odd integers over powers of two, whose decimal digits end in
// 5, and integers ending in 5, also times powers of ten while they stay exact) with their neighbours a unit in the last place off,
// digits that carry into the next power of ten, powers of ten, the subnormals of the extended real and of the
// double, the least normals, the largest reals, and random significands over the whole range of exponents.
inline std::vector<Real> HardDecimalValues(std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::vector<Real> values;
    auto withNeighbours = [&](Real v) {
        for (const Real near : {v, std::nextafter(v, Real(0)), std::nextafter(v, std::numeric_limits<Real>::infinity())})
            if (std::isfinite(near))
                values.push_back(near);
    };
    // N / 2^j for odd N has j decimals, the last a 5: a half at the digit before it when N * 5^j has 2 to 19 digits.
    std::uint64_t fives = 1;
    for (int j = 1; j <= 27; ++j) {
        fives *= 5;
        const std::uint64_t room = 10'000'000'000'000'000'000ULL / fives;
        for (int i = 0; i < 40; ++i) {
            const std::uint64_t n = (random() % room) | 1;
            withNeighbours(std::ldexp(static_cast<Real>(n), -j));
        }
    }
    // 10 * D + 5 for D of 1 to 18 digits, and such halves times powers of ten as far as they stay exact.
    for (int digits = 1; digits <= 18; ++digits) {
        const std::uint64_t low = static_cast<std::uint64_t>(std::pow(10.0L, digits - 1));
        for (int i = 0; i < 30; ++i) {
            const std::uint64_t d = low + random() % (9 * low);
            if (d > 1'844'674'407'370'955'160ULL)
                continue;
            std::uint64_t half = 10 * d + 5;
            withNeighbours(static_cast<Real>(half));
            // Times 10^m = 5^m * 2^m: exact while the odd part fits the significand.
            for (int m = 1; m <= 12 && half <= UINT64_MAX / 5; ++m) {
                half *= 5;
                withNeighbours(std::ldexp(static_cast<Real>(half), m));
            }
        }
        // 9.99...95 and its neighbours carry into 10 at every precision.
        withNeighbours(std::pow(10.0L, digits) - 0.5L);
        withNeighbours((std::pow(10.0L, digits + 1) - 0.5L) / std::pow(10.0L, digits + 5));
    }
    for (int e = -4951; e <= 4932; e += e < -330 || e > 330 ? 97 : 1)
        withNeighbours(std::pow(10.0L, static_cast<Real>(e)));
    // Subnormals of every length of significand, the smallest of each kind, the largest of each kind.
    for (int bits = 1; bits <= 63; ++bits)
        for (int i = 0; i < 6; ++i)
            values.push_back(FromBits((random() >> (64 - bits)) | (std::uint64_t(1) << (bits - 1)), 0));
    for (Real v : {std::numeric_limits<Real>::denorm_min(), std::numeric_limits<Real>::min(),
                   std::numeric_limits<Real>::max(), static_cast<Real>(std::numeric_limits<double>::denorm_min()),
                   static_cast<Real>(std::numeric_limits<double>::min()), static_cast<Real>(std::numeric_limits<double>::max())})
        withNeighbours(v);
    for (int i = 0; i < 200; ++i)
        values.push_back(std::numeric_limits<Real>::max() * (1 - static_cast<Real>(random() % 1'000'000) * 1e-9L));
    for (int i = 0; i < 3000; ++i) {
        const std::uint64_t significand = random() | (std::uint64_t(1) << 63);
        const int exponent = static_cast<int>(random() % 32830) - 16445;
        values.push_back(std::ldexp(static_cast<Real>(significand), exponent - 63));
    }
    const std::size_t positive = values.size();
    for (std::size_t i = 0; i < positive; ++i)
        values.push_back(-values[i]);
    return values;
}

} // namespace printf_number_text
