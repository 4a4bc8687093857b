#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// Scanning of decimal digits eight bytes at a time, for the number readers.

namespace digit_scan {

// Eight bytes of the text at p, the first in the lowest byte.
inline std::uint64_t Load8(const char* p)
{
    std::uint64_t block;
    std::memcpy(&block, p, sizeof block);
    if constexpr (std::endian::native == std::endian::big)
        block = __builtin_bswap64(block);
    return block;
}

constexpr std::uint64_t EachByte(unsigned char c) { return 0x0101010101010101ULL * c; }

// The value of a decimal digit, or a value above 9 for any other character.
inline unsigned DigitOf(char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0'; }

// The number of leading bytes of `block` that are decimal digits.
inline int LeadingDigits(std::uint64_t block)
{
    // A borrow or carry that crosses into a higher byte marks it wrongly only above a byte marked rightly.
    const std::uint64_t below = (block - EachByte('0')) & ~block;
    const std::uint64_t above = (block + EachByte(0x7F - '9')) | block;
    const std::uint64_t notDigit = (below | above) & EachByte(0x80);
    return notDigit == 0 ? 8 : std::countr_zero(notDigit) / 8;
}

// The value of eight decimal digits, the first in the lowest byte.
inline std::uint64_t EightDigitsValue(std::uint64_t block)
{
    block = ((block & EachByte(0x0F)) * 2561) >> 8;
    block = ((block & 0x00FF00FF00FF00FFULL) * 6553601) >> 16;
    return ((block & 0x0000FFFF0000FFFFULL) * 42949672960001ULL) >> 32;
}

// Appends the decimal digits from p to `digits` (modulo 2^64: the caller counts them) and returns their end.
inline const char* TakeDigits(const char* p, const char* end, std::uint64_t& digits)
{
    static constexpr std::uint64_t scale[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    while (end - p >= 8) {
        const std::uint64_t block = Load8(p);
        const int count = LeadingDigits(block);
        if (count == 0)
            return p;
        // The digits moved to the top bytes behind '0's read as the same number.
        const std::uint64_t aligned =
            count == 8 ? block : (block << (8 * (8 - count))) | (EachByte('0') >> (8 * count));
        digits = digits * scale[count] + EightDigitsValue(aligned);
        p += count;
        if (count < 8)
            return p;
    }
    unsigned d = 0;
    while (p != end && (d = DigitOf(*p)) <= 9) {
        digits = digits * 10 + d;
        ++p;
    }
    return p;
}

inline const char* SkipZeros(const char* p, const char* end)
{
    while (p != end && *p == '0')
        ++p;
    return p;
}

// Bit 7 of every byte of `block` equal to `c`; a byte after the first marked one may be marked wrongly.
inline std::uint64_t BytesEqual(std::uint64_t block, unsigned char c)
{
    const std::uint64_t x = block ^ EachByte(c);
    return (x - EachByte(0x01)) & ~x & EachByte(0x80);
}

// Bit 7 of every byte of `block` below 0x21 (a blank or a control character); a byte after the first
// marked one may be marked wrongly.
inline std::uint64_t BlankOrControlBytes(std::uint64_t block)
{
    return (block - EachByte(0x21)) & ~block & EachByte(0x80);
}

} // namespace digit_scan
