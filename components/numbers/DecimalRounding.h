#pragma once

#include "platform/Real.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

// The fields of an 80-bit real as it lies in memory: read so, they cost less than the x87 unit's compares
// and conversions.
struct RealLayout {
    std::uint64_t significand = 0; // with its explicit leading bit
    int biasedExponent = 0;        // 0 for zero and subnormals, 0x7fff for infinity and NaN
    bool negative = false;
};

inline RealLayout LayoutOf(Real value)
{
    unsigned char bytes[sizeof(Real)];
    std::memcpy(bytes, &value, sizeof bytes);
    RealLayout layout;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&layout.significand, bytes, sizeof layout.significand);
    std::memcpy(&signAndExponent, bytes + 8, sizeof signAndExponent);
    layout.biasedExponent = signAndExponent & 0x7fff;
    layout.negative = (signAndExponent & 0x8000) != 0;
    return layout;
}

// The real of a layout, bit for bit.
inline Real ValueOf(const RealLayout& layout)
{
    unsigned char bytes[sizeof(Real)] = {};
    const auto signAndExponent = static_cast<std::uint16_t>(layout.biasedExponent | (layout.negative ? 0x8000 : 0));
    std::memcpy(bytes, &layout.significand, sizeof layout.significand);
    std::memcpy(bytes + 8, &signAndExponent, sizeof signAndExponent);
    Real value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// The power of two of the significand's last bit: value = significand * 2^BinaryExponent (subnormals share
// the exponent of the smallest normal).
inline int BinaryExponent(const RealLayout& layout)
{
    return (layout.biasedExponent == 0 ? 1 : layout.biasedExponent) - 16383 - 63;
}

// The significant digits of a positive finite value rounded to `precision` (1..18) digits, exactly as a
// correctly rounding conversion gives them (ties to even): value ~ digits * 10^exponent, where digits has
// exactly `precision` digits. Computed in integers, about ten times faster than the library's conversion.
// False beyond the table of powers of ten (about 1e-390 to 1e390), and for the few values within 2^-62 of a
// half that 128-bit integers cannot decide; the caller then takes the library's conversion.
bool RoundToDecimalDigits(Real value, int precision, std::uint64_t& digits, int& exponent);
// The same for the value significand * 2^binaryExponent, for a caller that has the bits of the real already.
bool RoundToDecimalDigits(std::uint64_t significand, int binaryExponent, int precision, std::uint64_t& digits,
                          int& exponent);

// Powers of five and of ten, looked up rather than multiplied out: a loop of dependent multiplications costs
// more than the rounding.
template <std::uint64_t Base, std::size_t Count>
constexpr std::array<std::uint64_t, Count> PowersOf()
{
    std::array<std::uint64_t, Count> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < Count; ++i)
        p[i] = p[i - 1] * Base;
    return p;
}
inline constexpr int MaxPowerOfFive = 27; // 5^27 < 2^63, so that a 64-bit significand times it stays below 2^127
inline constexpr auto PowersOfFive = PowersOf<5, MaxPowerOfFive + 1>();
inline constexpr auto PowersOfTen = PowersOf<10, 20>();

// The value m * 2^e (m > 0) with m shifted up to its leading bit, and floor(log10(value)) give or take one:
// log2(value) taken as the exponent of the leading bit plus the next 16 bits as its fraction
// (log2(1 + x) ~ x), times log10(2) ~ 78913 / 2^18.
inline int NormalizedLog10(std::uint64_t& m, int& e)
{
    const int leadingZeros = std::countl_zero(m);
    m <<= leadingZeros;
    e -= leadingZeros;
    const std::int64_t log2Fixed = (static_cast<std::int64_t>(e + 63) << 16) + static_cast<std::int64_t>((m >> 47) & 0xFFFF);
    return static_cast<int>((log2Fixed * 78913) >> 34);
}

// The rounded digits at 10^k; a carry into the next power of ten (top) gives them back their count.
inline bool CarriedDigits(std::uint64_t whole, int k, std::uint64_t top, std::uint64_t& digits, int& exponent)
{
    if (whole == top) {
        whole = top / 10;
        ++k;
    }
    digits = whole;
    exponent = k;
    return true;
}

// The leading 128 bits of 10^n, cut short, for the powers of the table below: 10^n = (high * 2^64 + low + f) *
// 2^(PowerOfTenExponent(n) - 127) with 0 <= f < 1, the leading bit of high set.
struct Leading128 {
    std::uint64_t high;
    std::uint64_t low;
};
inline constexpr int LeastTabledPower = -400;
inline constexpr int GreatestTabledPower = 400;
extern const std::array<Leading128, GreatestTabledPower - LeastTabledPower + 1> TabledPowersOfTen;
// The powers of two whose decimal exponents the table reaches.
inline constexpr int LeastTabledBinary = -1300;
inline constexpr int GreatestTabledBinary = 1300;

// floor(n * log2(10)): the power of two of the leading bit of 10^n, exact over the table (checked where the
// table is made).
constexpr int PowerOfTenExponent(int n) { return (n * 1741647) >> 19; }
// floor(e * log10(2)): the decimal exponent of 2^e, exact from LeastTabledBinary to GreatestTabledBinary.
constexpr int PowerOfTwoDecimalExponent(int e) { return (e * 78913) >> 18; }

// The common case of RoundToDecimalDigits, inline for the writers of numbers: every value whose decimal
// exponent the table of powers reaches. The value times 10^(precision - 1 - its decimal exponent) is formed
// from the table's 128 bits, short of the exact product by less than 2^-67 of a unit; only where its fraction
// lies that close to one half may the rounding differ from the exact one, and then (about one value in 2^62,
// and the exact ties) this declines and the exact road of RoundToDecimalDigits decides.
inline bool RoundToDecimalDigitsQuickly(std::uint64_t m, int e, int precision, std::uint64_t& digits, int& exponent)
{
    __extension__ using Wide = unsigned __int128;
    if (m == 0 || precision < 1 || precision > 18)
        return false;
    const int leadingZeros = std::countl_zero(m);
    m <<= leadingZeros;
    e -= leadingZeros;
    const int leadingBit = e + 63;
    if (leadingBit < LeastTabledBinary || leadingBit > GreatestTabledBinary)
        return false;
    // The decimal exponent: that of the leading bit's power of two, or one more where the value reaches the
    // next power of ten, which then lies in the same binary power and has a significand that m reaches. That
    // significand is an integer only for 10^0 to 10^27; m reaches any other once above its cut leading bits.
    const int next = PowerOfTwoDecimalExponent(leadingBit) + 1;
    const Leading128& nextPower = TabledPowersOfTen[static_cast<std::size_t>(next - LeastTabledPower)];
    const int reachesNext = static_cast<int>(PowerOfTenExponent(next) == leadingBit) &
                            static_cast<int>(m >= nextPower.high + static_cast<std::uint64_t>(next < 0 || next > 27));
    const int decimalExponent = next - 1 + reachesNext;
    const int scale = precision - 1 - decimalExponent;
    if (scale < LeastTabledPower || scale > GreatestTabledPower)
        return false;
    // m * (high * 2^64 + low) / 2^64, exactly; the value times 10^scale is it over 2^(64 + shift), whose
    // whole part and fraction's leading 64 bits come from shifts of its two halves. Kept in two 64-bit words,
    // the product stays in registers, where as one 128-bit word it goes to memory and back between its steps.
    const Leading128& power = TabledPowersOfTen[static_cast<std::size_t>(scale - LeastTabledPower)];
    const int shift = -e - PowerOfTenExponent(scale) - 1;
    // The shift lies between 3 and 63 (the value times 10^scale is at least about 1 and below 2^60).
    if (shift > 63 || shift < 1)
        return false;
    const Wide upper = Wide(m) * power.high;
    const auto carried = static_cast<std::uint64_t>((Wide(m) * power.low) >> 64);
    std::uint64_t low = 0;
    const bool carry = __builtin_add_overflow(static_cast<std::uint64_t>(upper), carried, &low);
    const std::uint64_t high = static_cast<std::uint64_t>(upper >> 64) + static_cast<std::uint64_t>(carry);
    const std::uint64_t fraction = (low >> shift) | (high << (64 - shift));
    constexpr std::uint64_t Half = std::uint64_t(1) << 63;
    if (fraction - (Half - 1) <= 1)
        return false;
    const std::uint64_t whole = (high >> shift) + (fraction >> 63);
    if (whole < PowersOfTen[static_cast<std::size_t>(precision - 1)])
        return false;
    return CarriedDigits(whole, -scale, PowersOfTen[static_cast<std::size_t>(precision)], digits, exponent);
}
