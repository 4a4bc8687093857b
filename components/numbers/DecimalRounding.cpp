#include "components/numbers/DecimalRounding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

using Wide = unsigned __int128;

std::uint64_t PowerOfFive(int n) { return PowersOfFive[static_cast<std::size_t>(n)]; }

int BitLength(Wide v)
{
    const auto high = static_cast<std::uint64_t>(v >> 64);
    return high ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(v));
}

// value / 10^k for value = m * 2^e, as its integer part and the comparison of the fraction with one half
// (-1 below, 0 equal, 1 above). False when the quotient cannot be formed exactly in 128 bits.
bool Quotient(std::uint64_t m, int e, int k, std::uint64_t limit, std::uint64_t& whole, int& half)
{
    if (k <= 0) {
        // m * 5^j * 2^(e + j), j = -k.
        // Beyond 5^27 the value lies below the table of powers of ten (about 1e-390), or within 2^-62 of a half
        // at a magnitude where no exact half lies: the library's conversion, slower than products of many words,
        // but no engineering value lies so low (the engine writes zero below 1e-300).
        const int j = -k;
        if (j > MaxPowerOfFive)
            return false;
        const Wide a = Wide(m) * PowerOfFive(j);
        const int s = e + j;
        if (s >= 0) {
            if (s >= 128 - BitLength(a))
                return false;
            const Wide v = a << s;
            if (v > limit)
                return false;
            whole = static_cast<std::uint64_t>(v);
            half = -1;
            return true;
        }
        const int t = -s;
        if (t >= 127)
            return false;
        const Wide q = a >> t;
        if (q > limit)
            return false;
        const Wide remainder = a - (q << t);
        const Wide halfUnit = Wide(1) << (t - 1);
        whole = static_cast<std::uint64_t>(q);
        half = remainder < halfUnit ? -1 : remainder == halfUnit ? 0 : 1;
        return true;
    }
    // m * 2^(e - k) / 5^k.
    if (k > MaxPowerOfFive)
        return false;
    const int t = e - k;
    if (t < 0 && t > -64) {
        // In 64 bits: the quotient by 2^s first (bits of m above s, remainder r1), then by 5^k (remainder r2).
        // The remainder r2 * 2^s + r1 against half of 5^k * 2^s: 2 * r2 - 5^k is odd, so only when it is -1
        // do the low bits r1 decide, against 2^(s - 1).
        const int s = -t;
        const std::uint64_t five = PowerOfFive(k);
        const std::uint64_t high = m >> s;
        const std::uint64_t r1 = m & ((std::uint64_t(1) << s) - 1);
        const std::uint64_t q = high / five;
        const std::uint64_t r2 = high - q * five;
        if (q > limit)
            return false;
        whole = q;
        if (2 * r2 + 1 < five)
            half = -1;
        else if (2 * r2 > five)
            half = 1;
        else {
            const std::uint64_t halfUnit = std::uint64_t(1) << (s - 1);
            half = r1 < halfUnit ? -1 : r1 == halfUnit ? 0 : 1;
        }
        return true;
    }
    const Wide five = PowerOfFive(k);
    Wide numerator = m;
    Wide denominator = five;
    if (t >= 0) {
        if (t > 63)
            return false;
        numerator <<= t;
    } else {
        if (-t > 126 - BitLength(five))
            return false;
        denominator <<= -t;
    }
    const Wide q = numerator / denominator;
    if (q > limit)
        return false;
    const Wide twice = (numerator - q * denominator) * 2;
    whole = static_cast<std::uint64_t>(q);
    half = twice < denominator ? -1 : twice == denominator ? 0 : 1;
    return true;
}

// Unsigned integers of up to Limbs 64-bit limbs, least significant first, for making the table of powers of ten
// when the program is compiled, in few enough steps for any compiler's limit: 5^400 has 929 bits, and 2^K / 5^n
// keeps 128 bits and more down to n = 400.
constexpr int Limbs = 17;
struct Big {
    std::uint64_t limb[Limbs] = {};
};

constexpr int BitLengthOf(const Big& b)
{
    for (int i = Limbs - 1; i >= 0; --i)
        if (b.limb[i] != 0)
            return 64 * i + std::bit_width(b.limb[i]);
    return 0;
}

// The 64 bits of `b` from bit `position` up (which may lie below bit 0, where the bits are zero).
constexpr std::uint64_t BitsFrom(const Big& b, int position)
{
    if (position < 0)
        return position <= -64 ? 0 : BitsFrom(b, 0) << -position;
    const int word = position / 64;
    const int shift = position % 64;
    const std::uint64_t low = word < Limbs ? b.limb[word] >> shift : 0;
    const std::uint64_t high = shift != 0 && word + 1 < Limbs ? b.limb[word + 1] << (64 - shift) : 0;
    return low | high;
}

// The 128 bits of `b` from its leading one down, cut short.
constexpr Leading128 LeadingBitsOf(const Big& b)
{
    const int length = BitLengthOf(b);
    return {BitsFrom(b, length - 64), BitsFrom(b, length - 128)};
}

constexpr void TimesFive(Big& b)
{
    Wide carry = 0;
    for (std::uint64_t& limb : b.limb) {
        const Wide product = Wide(limb) * 5 + carry;
        limb = static_cast<std::uint64_t>(product);
        carry = product >> 64;
    }
}

// floor(b / 5).
constexpr void OverFive(Big& b)
{
    Wide remainder = 0;
    for (int i = Limbs - 1; i >= 0; --i) {
        const Wide dividend = (remainder << 64) | b.limb[i];
        b.limb[i] = static_cast<std::uint64_t>(dividend / 5);
        remainder = dividend % 5;
    }
}

// The table, and the leading bit of every power in it, which checks PowerOfTenExponent. 10^n = 5^n * 2^n; and
// 10^-n = 2^-n / 5^n, whose leading bits are those of floor(2^K / 5^n) (floor(floor(x / 5) / 5) = floor(x / 25)),
// which lies between 2^(K - length) and 2^(K - length + 1) for 5^n of that length.
struct PowerTable {
    std::array<Leading128, GreatestTabledPower - LeastTabledPower + 1> powers{};
    std::array<int, GreatestTabledPower - LeastTabledPower + 1> leadingBits{};
};

constexpr PowerTable MakePowerTable()
{
    PowerTable table;
    Big five;
    five.limb[0] = 1;
    Big inverse;
    inverse.limb[Limbs - 1] = std::uint64_t(1) << 63;
    for (int n = 0; n <= std::max(-LeastTabledPower, GreatestTabledPower); ++n) {
        const int length = BitLengthOf(five);
        if (n <= GreatestTabledPower) {
            table.powers[static_cast<std::size_t>(n - LeastTabledPower)] = LeadingBitsOf(five);
            table.leadingBits[static_cast<std::size_t>(n - LeastTabledPower)] = n + length - 1;
        }
        if (n > 0 && -n >= LeastTabledPower) {
            table.powers[static_cast<std::size_t>(-n - LeastTabledPower)] = LeadingBitsOf(inverse);
            table.leadingBits[static_cast<std::size_t>(-n - LeastTabledPower)] = -n - length;
        }
        TimesFive(five);
        OverFive(inverse);
    }
    return table;
}

constexpr PowerTable Table = MakePowerTable();

constexpr bool TableIsSound()
{
    for (int n = LeastTabledPower; n <= GreatestTabledPower; ++n) {
        const Leading128& power = Table.powers[static_cast<std::size_t>(n - LeastTabledPower)];
        // The quick rounding adds one to the high bits of a power that is no integer at that scale.
        if ((power.high >> 63) == 0 || power.high == ~std::uint64_t(0))
            return false;
        if (PowerOfTenExponent(n) != Table.leadingBits[static_cast<std::size_t>(n - LeastTabledPower)])
            return false;
    }
    // 10^d <= 2^e < 10^(d + 1) for d = PowerOfTwoDecimalExponent(e): the leading bit of 10^d below e (or 10^0
    // and e = 0, the one power of ten that is a power of two), that of 10^(d + 1) at e or above.
    for (int e = LeastTabledBinary; e <= GreatestTabledBinary; ++e) {
        const int d = PowerOfTwoDecimalExponent(e);
        if (d < LeastTabledPower || d + 1 > GreatestTabledPower)
            return false;
        const int below = Table.leadingBits[static_cast<std::size_t>(d - LeastTabledPower)];
        if (!(below < e || (d == 0 && e == 0)) ||
            Table.leadingBits[static_cast<std::size_t>(d + 1 - LeastTabledPower)] < e)
            return false;
    }
    return true;
}
static_assert(TableIsSound());

} // namespace

constinit const std::array<Leading128, GreatestTabledPower - LeastTabledPower + 1> TabledPowersOfTen = Table.powers;

bool RoundToDecimalDigits(Real value, int precision, std::uint64_t& digits, int& exponent)
{
    if (!(value > 0) || !std::isfinite(value))
        return false;
    // The significand and exponent straight from the 80-bit layout (value = m * 2^e): converting between the
    // real and integers on the x87 unit costs more than all the rest.
    const RealLayout layout = LayoutOf(value);
    if (layout.biasedExponent != 0 && (layout.significand >> 63) == 0)
        return false;
    return RoundToDecimalDigits(layout.significand, BinaryExponent(layout), precision, digits, exponent);
}

bool RoundToDecimalDigits(std::uint64_t m, int e, int precision, std::uint64_t& digits, int& exponent)
{
    if (RoundToDecimalDigitsQuickly(m, e, precision, digits, exponent))
        return true;
    if (m == 0 || precision < 1 || precision > 18)
        return false;
    // The estimate of the decimal exponent is off by one at most, which the loop below mends.
    const int estimate = NormalizedLog10(m, e);
    const std::uint64_t top = PowersOfTen[static_cast<std::size_t>(precision)];
    int k = estimate - precision + 1;
    if (k > 0 && k <= MaxPowerOfFive && k - e > 0 && k - e < 64) {
        // Large values: value / 10^k = m / 2^s / 5^k, the quotient as in Quotient, rounded without a loop.
        const int s = k - e;
        const std::uint64_t five = PowerOfFive(k);
        const std::uint64_t high = m >> s;
        const std::uint64_t q = high / five;
        if (q >= PowersOfTen[static_cast<std::size_t>(precision - 1)] && q < top) {
            const std::uint64_t r2 = high - q * five;
            const std::uint64_t r1 = m & ((std::uint64_t(1) << s) - 1);
            const std::uint64_t halfUnit = std::uint64_t(1) << (s - 1);
            const bool nearHalf = 2 * r2 + 1 == five;
            const bool up = 2 * r2 > five || (nearHalf && (r1 > halfUnit || (r1 == halfUnit && (q & 1) != 0)));
            return CarriedDigits(q + (up ? 1 : 0), k, top, digits, exponent);
        }
    }
    std::uint64_t whole = 0;
    int half = 0;
    for (int attempt = 0;; ++attempt) {
        if (attempt == 3 || !Quotient(m, e, k, 10 * top, whole, half))
            return false;
        if (whole >= top)
            ++k;
        else if (whole < top / 10)
            --k;
        else
            break;
    }
    if (half > 0 || (half == 0 && (whole & 1) != 0))
        ++whole;
    return CarriedDigits(whole, k, top, digits, exponent);
}
