#include "components/files/TextEncoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool NotAscii(char c) { return static_cast<unsigned char>(c) >= 0x80; }

// Code points of the bytes 0x80 to 0x9F.
constexpr char32_t highControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char ByteOf(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i)
        if (highControls[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

std::string Windows1252ToUtf8(std::string_view bytes)
{
    // Text is mostly plain ASCII, which is the same in both: it is taken as a whole up to the first byte
    // that is not.
    const auto plain = std::find_if(bytes.begin(), bytes.end(), NotAscii);
    std::string out;
    out.reserve(bytes.size());
    out.assign(bytes.begin(), plain);
    for (char c : bytes.substr(static_cast<std::size_t>(plain - bytes.begin()))) {
        auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            out += c;
        else if (b < 0xA0)
            AppendUtf8(out, highControls[b - 0x80]);
        else
            AppendUtf8(out, b);
    }
    return out;
}

std::string TakeWindows1252AsUtf8(std::string bytes)
{
    if (IsAscii(bytes))
        return bytes;
    return Windows1252ToUtf8(bytes);
}

namespace {

std::size_t AsciiPrefix(std::string_view text)
{
    // Eight bytes at a time, then the byte that ends the run.
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, sizeof word);
        if (word & 0x8080808080808080ULL)
            break;
    }
    while (i < text.size() && !NotAscii(text[i]))
        ++i;
    return i;
}

} // namespace

bool IsAscii(std::string_view text)
{
    // A whole saved file is asked about: 64 bytes are gathered per test, in vector registers where the
    // processor has them, and only the tail goes byte by byte.
    std::size_t i = 0;
    for (; i + 64 <= text.size(); i += 64) {
#if defined(__SSE2__)
        const auto* block = reinterpret_cast<const __m128i*>(text.data() + i);
        const __m128i any = _mm_or_si128(_mm_or_si128(_mm_loadu_si128(block), _mm_loadu_si128(block + 1)),
                                         _mm_or_si128(_mm_loadu_si128(block + 2), _mm_loadu_si128(block + 3)));
        if (_mm_movemask_epi8(any) != 0)
            return false;
#else
        std::uint64_t any = 0;
        for (std::size_t k = 0; k < 64; k += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + i + k, sizeof word);
            any |= word;
        }
        if (any & 0x8080808080808080ULL)
            return false;
#endif
    }
    return AsciiPrefix(text.substr(i)) == text.size() - i;
}

std::string Utf8ToWindows1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // Text is mostly plain ASCII, which is the same in both: it is taken as a whole up to the first byte that is not.
    std::size_t i = AsciiPrefix(text);
    out.assign(text.data(), i);
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            out += text[i++];
            continue;
        }
        int length = b >= 0xF0 && b < 0xF8 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
        if (b >= 0xF8)
            length = 0;
        char32_t cp = length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                valid = false;
            else
                cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        out += ByteOf(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string MarkedTextBytes(std::string_view text)
{
    if (IsAscii(text))
        return std::string(text);
    std::string bytes = Utf8ToWindows1252(text);
    if (!bytes.starts_with(Utf8Mark) && Windows1252ToUtf8(bytes) == text)
        return bytes;
    return std::string(Utf8Mark) + std::string(text);
}

std::string MarkedTextOf(std::string bytes)
{
    if (bytes.starts_with(Utf8Mark))
        return bytes.substr(Utf8Mark.size());
    return TakeWindows1252AsUtf8(std::move(bytes));
}
