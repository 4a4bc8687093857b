#pragma once

#include "components/numbers/DecimalRounding.h"

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

// The quick road of the general number text (NumberText.h), inline for the writers of many numbers.
namespace quick_number_text {

// The quick road of the writers, for up to 16 significant digits: the digits as text in a 128-bit word, the
// first digit in its lowest byte, laid out by shifts and written by whole-word stores. Digits written a byte
// or two at a time and read back a word at a time would make the processor wait for every store.
using DigitWord = unsigned __int128;

constexpr DigitWord RepeatedByte(unsigned char c)
{
    DigitWord word = 0;
    for (int i = 0; i < 16; ++i)
        word = (word << 8) | c;
    return word;
}

inline constexpr DigitWord ZeroDigits16 = RepeatedByte('0');

constexpr DigitWord LowBytes(int count) { return count >= 16 ? ~DigitWord(0) : (DigitWord(1) << (8 * count)) - 1; }

// LowBytes looked up, for counts the text decides.
inline constexpr auto LowBytesOf = [] {
    std::array<DigitWord, 17> masks{};
    for (int count = 0; count <= 16; ++count)
        masks[static_cast<std::size_t>(count)] = LowBytes(count);
    return masks;
}();

inline void Store(char* at, DigitWord word) { std::memcpy(at, &word, sizeof word); }

// The digits of four groups of four digits, the first group in the lowest 16 bits of `groups`, as text, leading
// zeros and all, the first in the lowest byte: the groups in 16-bit lanes of a vector, split into pairs and the
// pairs into digits by multiplications that keep the high half (x * 5243 >> 19 is x / 100 below 10^4,
// x * 6554 >> 16 is x / 10 below 100), all groups at once.
[[gnu::always_inline]] inline DigitWord DigitsOfGroups(std::uint64_t groups)
{
    const __m128i fours = _mm_cvtsi64_si128(static_cast<long long>(groups));
    const __m128i hundreds = _mm_srli_epi16(_mm_mulhi_epu16(fours, _mm_set1_epi16(5243)), 3);
    const __m128i pairs = _mm_unpacklo_epi16(hundreds, _mm_sub_epi16(fours, _mm_mullo_epi16(hundreds, _mm_set1_epi16(100))));
    const __m128i tens = _mm_mulhi_epu16(pairs, _mm_set1_epi16(6554));
    const __m128i ones = _mm_sub_epi16(pairs, _mm_mullo_epi16(tens, _mm_set1_epi16(10)));
    const __m128i digits = _mm_add_epi8(_mm_or_si128(tens, _mm_slli_epi16(ones, 8)), _mm_set1_epi8('0'));
    const auto first = static_cast<std::uint64_t>(_mm_cvtsi128_si64(digits));
    const auto second = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(digits, digits)));
    return (DigitWord(second) << 64) | first;
}

// The four digits of v < 10^4 as text in the high half of the word, four '0' in the low half: pairs in 16-bit
// lanes, and their digits in 8-bit lanes (x * 103 >> 10 is x / 10 below 100).
[[gnu::always_inline]] inline std::uint64_t FourDigitsAfterZeros(std::uint32_t v)
{
    const std::uint64_t pairs = (v / 100) | (static_cast<std::uint64_t>(v % 100) << 16);
    const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F'000FULL;
    const std::uint64_t digits = tens | ((pairs - tens * 10) << 8);
    return ((digits + 0x3030'3030ULL) << 32) | 0x3030'3030ULL;
}

struct QuickDigits {
    DigitWord text = 0; // `precision` digits, then '0' in every byte beyond them
    std::uint64_t whole = 0; // the same digits as a number
    int pointPosition = 0;
    bool negative = false;
};

// The text of the `precision` (1 to 16) digits of `whole`, then '0' in every byte beyond them: the digits of
// whole times the power of ten that fills the groups its digits reach, whose last digits are the zeros beyond
// them, so that the text is not shifted into place. Groups beyond the digits are zero, and their text '0'.
[[gnu::always_inline]] inline DigitWord DigitsText(std::uint64_t whole, int precision)
{
    if (precision <= 8) {
        // The '0' of the upper half stated, so that the length of the text is seen to lie in the lower half.
        const std::uint64_t v = whole * PowersOfTen[static_cast<std::size_t>(8 - precision)];
        return (DigitsOfGroups(v / 10'000 | (v % 10'000) << 16) & LowBytes(8)) | (ZeroDigits16 & ~LowBytes(8));
    }
    // Each group is the difference of two quotients of v, the leading digits that end with it and those that end
    // before it, which are all divided out of v at once rather than one from the remainder of the other.
    if (precision <= 12) {
        const std::uint64_t v = whole * PowersOfTen[static_cast<std::size_t>(12 - precision)];
        const std::uint64_t four = v / 100'000'000;
        const std::uint64_t eight = v / 10'000;
        return DigitsOfGroups(four | (eight - four * 10'000) << 16 | (v - eight * 10'000) << 32);
    }
    const std::uint64_t v = whole * PowersOfTen[static_cast<std::size_t>(16 - precision)];
    const std::uint64_t four = v / 1'000'000'000'000;
    const std::uint64_t eight = v / 100'000'000;
    const std::uint64_t twelve = v / 10'000;
    return DigitsOfGroups(four | (eight - four * 10'000) << 16 | (twelve - eight * 10'000) << 32 |
                          (v - twelve * 10'000) << 48);
}

// The rounded digits of a nonzero finite value at `precision` (1 to 16) significant digits, trailing zeros
// and all; false where the quick rounding declines, or for zero and the unusual encodings, which take the
// general road.
[[gnu::always_inline]] inline bool RoundQuickly(const RealLayout& layout, int precision, QuickDigits& q)
{
    if (layout.biasedExponent == 0x7fff || layout.significand == 0 ||
        (layout.biasedExponent != 0 && (layout.significand >> 63) == 0))
        return false;
    std::uint64_t rounded = 0;
    int exponent = 0;
    const int binaryExponent = BinaryExponent(layout);
    if (!RoundToDecimalDigitsQuickly(layout.significand, binaryExponent, precision, rounded, exponent))
        return false;
    q.text = DigitsText(rounded, precision);
    q.whole = rounded;
    q.pointPosition = exponent + precision;
    q.negative = layout.negative;
    return true;
}

// The digits of a value at Precision significant digits from its correctly rounded digits at Wider, `wider`
// with its point position and sign; false where the digits that Precision drops are exactly a half, where the
// value itself may lie on either side of it. Elsewhere the dropped digits say on which side of the half the
// value lies, for the rounding at Wider moved it by less than half their last unit.
template <int Precision, int Wider>
[[gnu::always_inline]] inline bool RoundFurther(std::uint64_t wider, int pointPosition, bool negative, QuickDigits& q)
{
    static_assert(0 < Precision && Precision < Wider && Wider <= 16);
    constexpr std::uint64_t Dropped = PowersOfTen[Wider - Precision];
    const std::uint64_t rest = wider % Dropped;
    if (rest == Dropped / 2)
        return false;
    std::uint64_t rounded = wider / Dropped + static_cast<std::uint64_t>(rest > Dropped / 2);
    // A carry into the next power of ten gives the digits back their count.
    if (rounded == PowersOfTen[Precision]) [[unlikely]] {
        rounded /= 10;
        ++pointPosition;
    }
    q.text = DigitsText(rounded, Precision);
    q.whole = rounded;
    q.pointPosition = pointPosition;
    q.negative = negative;
    return true;
}

// RoundFurther where the text of the first eight of the wider digits is there too, `leading` as QuickDigits has it:
// where the last kept digit takes a rounding up without a carry, as it does nine times in ten, the kept digits are
// the first of that text rather than formed again.
template <int Precision, int Wider>
[[gnu::always_inline]] inline bool RoundFurther(std::uint64_t wider, std::uint64_t leading, int pointPosition,
                                                bool negative, QuickDigits& q)
{
    static_assert(0 < Precision && Precision < 8 && Precision < Wider && Wider <= 16);
    constexpr std::uint64_t Dropped = PowersOfTen[Wider - Precision];
    const std::uint64_t rest = wider % Dropped;
    const bool up = rest > Dropped / 2;
    const auto last = static_cast<char>(leading >> (8 * (Precision - 1)));
    if (rest == Dropped / 2 || (up && last == '9')) [[unlikely]]
        return RoundFurther<Precision, Wider>(wider, pointPosition, negative, q);
    const std::uint64_t kept = (leading & ((std::uint64_t(1) << (8 * Precision)) - 1)) +
                               (static_cast<std::uint64_t>(up) << (8 * (Precision - 1)));
    q.text = DigitWord(kept) | (ZeroDigits16 & ~LowBytes(Precision));
    q.whole = wider / Dropped + static_cast<std::uint64_t>(up);
    q.pointPosition = pointPosition;
    q.negative = negative;
    return true;
}

// The number of digits up to the last that is not '0'.
[[gnu::always_inline]] inline int SignificantCount(DigitWord text)
{
    const DigitWord values = text ^ ZeroDigits16;
    const auto high = static_cast<std::uint64_t>(values >> 64);
    const int bits = high ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(values));
    return (bits + 7) / 8;
}

// The number of digits of an exponent's magnitude (below 10^4), at least `minExponentDigits`.
[[gnu::always_inline]] inline int ExponentDigits(std::uint32_t magnitude, int minExponentDigits)
{
    return std::max(1 + static_cast<int>(magnitude >= 10) + static_cast<int>(magnitude >= 100) +
                        static_cast<int>(magnitude >= 1000),
                    minExponentDigits);
}

// "E", the sign of a negative exponent and its digits, at least `minExponentDigits` (at most 4) of them: the
// exponent of a real has at most four.
[[gnu::always_inline]] inline char* WriteShortExponent(char* at, int exponent, int minExponentDigits)
{
    at[0] = 'E';
    at[1] = '-';
    at += 1 + static_cast<int>(exponent < 0);
    const auto magnitude = static_cast<std::uint32_t>(exponent < 0 ? -exponent : exponent);
    const int digits = ExponentDigits(magnitude, minExponentDigits);
    const auto four = static_cast<std::uint32_t>(FourDigitsAfterZeros(magnitude) >> 32) >> (8 * (4 - digits));
    std::memcpy(at, &four, sizeof four);
    return at + digits;
}

// The general format of QuickDigits, as AppendGeneral lays it out; `at` has room for 40 characters and the
// exponent. The digits are written as whole words and the text ends where the layout says: the digits past
// the last significant one are '0' or lie beyond the end.
[[gnu::always_inline]] inline char* WriteQuickGeneral(char* at, const QuickDigits& q, int precision, char separator,
                                                      int minExponentDigits)
{
    *at = '-';
    at += static_cast<int>(q.negative);
    const int point = q.pointPosition;
    const int count = SignificantCount(q.text);
    if (point <= precision && point >= -4) {
        if (point <= 0) {
            at[0] = '0';
            at[1] = separator;
            std::memset(at + 2, '0', 4);
            at += 2 - point;
            Store(at, q.text);
            return at + count;
        }
        // The integer digits, and the fraction one byte further, where the separator then goes; with 16 digits
        // the last one falls past the word.
        const DigitWord integer = LowBytesOf[static_cast<std::size_t>(point)];
        Store(at, (q.text & integer) | ((q.text & ~integer) << 8));
        at[point] = separator;
        at[16] = static_cast<char>(q.text >> 120);
        return at + (count > point ? count + 1 : point);
    }
    at[0] = static_cast<char>(q.text);
    at[1] = separator;
    Store(at + 2, q.text >> 8);
    at += count > 1 ? count + 1 : 1;
    return WriteShortExponent(at, point - 1, minExponentDigits);
}

// The length of the text that WriteQuickGeneral writes of q, known before it is written: a writer that aligns
// the text then writes it in its place rather than move it there.
[[gnu::always_inline]] inline int QuickGeneralLength(const QuickDigits& q, int precision, int minExponentDigits)
{
    const int point = q.pointPosition;
    const int count = SignificantCount(q.text);
    int length = 0;
    if (point <= precision && point >= -4) {
        length = point <= 0 ? 2 - point + count : count > point ? count + 1 : point;
    } else {
        const int exponent = point - 1;
        const auto magnitude = static_cast<std::uint32_t>(exponent < 0 ? -exponent : exponent);
        length = (count > 1 ? count + 1 : 1) + 1 + static_cast<int>(exponent < 0) +
                 ExponentDigits(magnitude, minExponentDigits);
    }
    return length + static_cast<int>(q.negative);
}

// WriteGeneral's text at `text` for the values it takes at once: zero, and the others whose digits the quick
// rounding gives at `precision` (1 to 16) with at most 4 exponent digits asked for; nullptr for the rest. Inline,
// so that a writer of many numbers at one precision has a copy of its own.
[[gnu::always_inline]] inline char* WriteGeneralQuickly(char* text, const RealLayout& value, int precision, char separator,
                                                        int minExponentDigits)
{
    // Zero of either sign, frequent in results, is "0" at every precision.
    if (value.significand == 0 && value.biasedExponent == 0) {
        *text = '0';
        return text + 1;
    }
    QuickDigits q;
    if (minExponentDigits > 4 || !RoundQuickly(value, precision, q))
        return nullptr;
    return WriteQuickGeneral(text, q, precision, separator, minExponentDigits);
}

} // namespace quick_number_text
