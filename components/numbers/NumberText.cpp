#include "components/numbers/NumberText.h"

#include "components/numbers/DecimalRounding.h"
#include "components/numbers/DigitScan.h"
#include "components/numbers/QuickNumberText.h"
#include "components/Exceptions.h"
#include "platform/DecimalSeparator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

namespace {

using namespace quick_number_text;

// Decimal digits and exponent of |value| rounded to `precision` significant digits: value = 0.d1d2... * 10^exp10
// with d1 != 0 (or digits "0" for zero).
struct DecimalDigits {
    // Beyond the digits, room for the fixed-length copies of the writers below, which cost less than copies
    // of the exact length.
    char digits[48];
    int count = 0;
    int pointPosition = 0; // digits before the decimal point in fixed notation
    bool negative = false;
};

// Infinity and NaN have no number text: writing one would put a word no reader takes into a file or a cell.
void RefuseNonFinite(Real value)
{
    if (std::isnan(value))
        throw EInvalidOp("Invalid floating point operation");
    if (std::isinf(value))
        throw EOverflow("Floating point overflow");
}

// Two digits per division, from a table of the pairs 00..99.
constexpr char DigitPairs[] = "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243"
                              "4445464748495051525354555657585960616263646566676869707172737475767778798081828384858687"
                              "888990919293949596979899";

void WritePair(char* out, std::uint32_t pair)
{
    out[0] = DigitPairs[pair * 2];
    out[1] = DigitPairs[pair * 2 + 1];
}

// The `count` digits of v < 10^count, leading zeros included. Eight at a time in 32 bits, where the divisions
// are cheaper and the two halves of a group do not wait for each other.
void WriteDigits(char* out, std::uint64_t v, int count)
{
    for (; count > 8; count -= 8, v /= 100'000'000) {
        const auto group = static_cast<std::uint32_t>(v % 100'000'000);
        const std::uint32_t high = group / 10'000;
        const std::uint32_t low = group % 10'000;
        char* const at = out + count - 8;
        WritePair(at, high / 100);
        WritePair(at + 2, high % 100);
        WritePair(at + 4, low / 100);
        WritePair(at + 6, low % 100);
    }
    auto rest = static_cast<std::uint32_t>(v);
    for (; count >= 2; count -= 2, rest /= 100)
        WritePair(out + count - 2, rest % 100);
    if (count == 1)
        out[0] = static_cast<char>('0' + rest);
}

// The digits of |value| by the library's conversion, for what the integer rounding declines.
void LibraryDigits(Real magnitude, int precision, DecimalDigits& result)
{
    char buffer[128];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, precision - 1);
    const char* ePos = std::find(buffer, end, 'e');
    for (const char* c = buffer; c != ePos; ++c)
        if (*c != '.')
            result.digits[result.count++] = *c;
    const char* exponentText = ePos + 1;
    if (*exponentText == '+')
        ++exponentText;
    int exponent = 0;
    std::from_chars(exponentText, end, exponent);
    result.pointPosition = exponent + 1;
}

void RoundedDigits(std::uint64_t rounded, int exponent, int precision, DecimalDigits& result)
{
    result.count = precision;
    WriteDigits(result.digits, rounded, precision);
    result.pointPosition = exponent + precision;
}

void ZeroDigits(DecimalDigits& result)
{
    result.digits[0] = '0';
    result.count = 1;
    result.pointPosition = 1;
}

// ToDigits for the encodings that arithmetic does not make (the x87 unit's unnormals), and for infinity and
// NaN, which it refuses: taken through the real itself.
DecimalDigits UnusualDigits(Real value, int precision)
{
    RefuseNonFinite(value);
    DecimalDigits result;
    result.negative = std::signbit(value) && value != 0;
    const Real magnitude = std::fabs(value);
    std::uint64_t rounded = 0;
    int exponent = 0;
    if (magnitude == 0)
        ZeroDigits(result);
    else if (RoundToDecimalDigits(magnitude, precision, rounded, exponent))
        RoundedDigits(rounded, exponent, precision, result);
    else
        LibraryDigits(magnitude, precision, result);
    return result;
}

DecimalDigits ToDigits(const RealLayout& layout, int precision)
{
    if (layout.biasedExponent == 0x7fff || (layout.biasedExponent != 0 && (layout.significand >> 63) == 0))
        return UnusualDigits(ValueOf(layout), precision);
    DecimalDigits result;
    if (layout.significand == 0) {
        ZeroDigits(result);
        return result;
    }
    result.negative = layout.negative;
    std::uint64_t rounded = 0;
    int exponent = 0;
    if (RoundToDecimalDigits(layout.significand, BinaryExponent(layout), precision, rounded, exponent))
        RoundedDigits(rounded, exponent, precision, result);
    else
        LibraryDigits(std::fabs(ValueOf(layout)), precision, result);
    return result;
}

// The power of ten of the leading significant digit of a normalized number text ("-0.05e3" gives 1),
// which tells an overflow from an underflow whatever the mantissa and exponent hold on their own. The
// exponent saturates far beyond any real's range, so that no digits of it overflow the sum; a text without
// a significant digit has no magnitude (the lowest value).
long long DecimalMagnitude(std::string_view normalized)
{
    constexpr long long Saturated = 1'000'000'000'000LL;
    const std::size_t ePos = normalized.find('e');
    const std::string_view mantissa = normalized.substr(0, ePos);
    long long exponent = 0;
    if (ePos != std::string::npos) {
        std::size_t i = ePos + 1;
        bool negative = false;
        if (i < normalized.size() && (normalized[i] == '+' || normalized[i] == '-'))
            negative = normalized[i++] == '-';
        for (; i < normalized.size(); ++i)
            exponent = std::min(Saturated, exponent * 10 + (normalized[i] - '0'));
        if (negative)
            exponent = -exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstDigit = mantissa.find_first_of("123456789");
    if (firstDigit == std::string_view::npos)
        return std::numeric_limits<long long>::min();
    const long long leading = firstDigit < point ? static_cast<long long>(point - firstDigit) - 1
                                                 : -static_cast<long long>(firstDigit - point);
    return leading + exponent;
}

// The digits the writers copy at once, whatever the count: more than the 18 a text has at most.
constexpr std::size_t DigitsCopy = 24;

// "Eee" or "E-ee": no plus sign, at least `minExponentDigits` digits.
char* WriteExponent(char* out, int exponent, int minExponentDigits)
{
    *out++ = 'E';
    if (exponent < 0)
        *out++ = '-';
    char expDigits[8];
    auto [end, ec] = std::to_chars(expDigits, expDigits + sizeof expDigits, std::abs(exponent));
    const int length = static_cast<int>(end - expDigits);
    if (length < minExponentDigits)
        out = std::fill_n(out, minExponentDigits - length, '0');
    return std::copy(expDigits, end, out);
}

// Significant digits and a power of ten as "d.ddEee": no plus sign, at least `minExponentDigits` exponent
// digits. Written at `out`, which has room for DigitsCopy + 3 characters and the exponent's digits.
char* WriteScientific(char* out, const DecimalDigits& d, int exponent, char separator, int minExponentDigits)
{
    *out++ = d.digits[0];
    if (d.count > 1) {
        *out++ = separator;
        std::memcpy(out, d.digits + 1, DigitsCopy);
        out += d.count - 1;
    }
    return WriteExponent(out, exponent, minExponentDigits);
}

// Room for the longest general or scientific text and the writers' fixed-length copies, with the exponent
// padded to at most MaxPadded digits.
constexpr int MaxPadded = 16;
constexpr std::size_t TextRoom = GeneralTextRoom;

// The quick road of ParseReal: a number of ParseReal's form with at most 19 significant digits and a power of
// ten of at most 27. Its digits as an integer and the power of ten are then both exact in the extended real,
// so the one multiplication or division rounds correctly, to the value the full conversion gives. Nothing
// for any other text, which takes the full road, that decides whether it is a number at all.
std::optional<Real> QuickDecimal(std::string_view text, char separator)
{
    using namespace digit_scan;
    const char* p = text.data();
    const char* const end = p + text.size();
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    std::uint64_t digits = 0;
    // Leading zeros are no significant digits; every digit after the separator lowers the power of ten.
    const char* first = p;
    p = SkipZeros(p, end);
    const char* firstSignificant = p;
    p = TakeDigits(p, end, digits);
    long long significant = p - firstSignificant;
    long long mantissaDigits = p - first;
    long long exponent = 0;
    if (p != end && *p == separator) {
        first = ++p;
        if (significant == 0)
            p = SkipZeros(p, end);
        firstSignificant = p;
        p = TakeDigits(p, end, digits);
        significant += p - firstSignificant;
        mantissaDigits += p - first;
        exponent = -(p - first);
    }
    if (mantissaDigits == 0 || significant > 19)
        return std::nullopt;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == '+' || *p == '-'))
            negativeExponent = *p++ == '-';
        long long written = 0;
        first = p;
        unsigned d = 0;
        for (; p != end && (d = DigitOf(*p)) <= 9; ++p) {
            written = written * 10 + d;
            if (written > 1000)
                return std::nullopt;
        }
        if (p == first)
            return std::nullopt;
        exponent += negativeExponent ? -written : written;
    }
    if (p != end)
        return std::nullopt;
    if (significant == 0)
        return Real(0);
    if (exponent < -27 || exponent > 27)
        return std::nullopt;
    const Real value = ScaledDecimal(digits, static_cast<int>(exponent));
    return negative ? -value : value;
}

// WriteGeneral for what its quick road declines: the digits by the general rounding or the library, laid out
// with copies of fixed length. Apart, so that the quick road keeps its registers and stack to itself.
[[gnu::noinline]] char* WriteGeneralSlowly(char* text, const RealLayout& value, int precision, char separator,
                                           int minExponentDigits)
{
    DecimalDigits d = ToDigits(value, precision);
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
    char* at = text;
    if (d.negative)
        *at++ = '-';
    const bool zero = d.count == 1 && d.digits[0] == '0';
    // Decided on the rounded digits, so a value that rounds up to 0.00001 is written as 0.00001.
    const bool fixed = zero || (d.pointPosition <= precision && d.pointPosition >= -4);
    const int point = d.pointPosition;
    if (!fixed)
        return WriteScientific(at, d, point - 1, separator, minExponentDigits);
    if (point <= 0) {
        *at++ = '0';
        *at++ = separator;
        std::memset(at, '0', 4);
        at += -point;
        std::memcpy(at, d.digits, DigitsCopy);
        return at + d.count;
    }
    if (d.count <= point) {
        std::memcpy(at, d.digits, DigitsCopy);
        at += d.count;
        std::memset(at, '0', 18);
        return at + point - d.count;
    }
    std::memcpy(at, d.digits, DigitsCopy);
    at[point] = separator;
    std::memcpy(at + point + 1, d.digits + point, DigitsCopy);
    return at + d.count + 1;
}

} // namespace

Real ScaledDecimal(std::uint64_t digits, int exponent)
{
    static constexpr std::array<Real, 28> powers = [] {
        std::array<Real, 28> p{};
        p[0] = 1;
        for (std::size_t k = 1; k < p.size(); ++k)
            p[k] = p[k - 1] * 10;
        return p;
    }();
    const Real value = static_cast<Real>(digits);
    return exponent < 0 ? value / powers[static_cast<std::size_t>(-exponent)] : value * powers[static_cast<std::size_t>(exponent)];
}

void AppendGeneral(std::string& out, Real value, int precision, char separator, int minExponentDigits)
{
    AppendGeneral(out, LayoutOf(value), precision, separator, minExponentDigits);
}

char* WriteGeneral(char* text, const RealLayout& value, int precision, char separator, int minExponentDigits)
{
    minExponentDigits = std::min(minExponentDigits, MaxPadded);
    precision = std::clamp(precision, 1, 18);
    // The precisions of the engine's outputs each have a copy of the quick road of their own.
    char* const end = precision == 12  ? WriteGeneralQuickly(text, value, 12, separator, minExponentDigits)
                      : precision == 5 ? WriteGeneralQuickly(text, value, 5, separator, minExponentDigits)
                      : precision == 6 ? WriteGeneralQuickly(text, value, 6, separator, minExponentDigits)
                      : precision <= 16 ? WriteGeneralQuickly(text, value, precision, separator, minExponentDigits)
                                        : nullptr;
    return end ? end : WriteGeneralSlowly(text, value, precision, separator, minExponentDigits);
}

void AppendGeneral(std::string& out, const RealLayout& value, int precision, char separator, int minExponentDigits)
{
    char text[GeneralTextRoom];
    const std::size_t start = out.size();
    out.append(text, WriteGeneral(text, value, precision, separator, minExponentDigits));
    if (minExponentDigits <= MaxPadded)
        return;
    // An exponent padded beyond the room of the text gets the rest of its zeros here.
    const std::size_t e = out.find('E', start);
    if (e == std::string::npos)
        return;
    const std::size_t digits = e + 1 + (out[e + 1] == '-' ? 1 : 0);
    const std::size_t written = out.size() - digits;
    if (written < static_cast<std::size_t>(minExponentDigits))
        out.insert(digits, static_cast<std::size_t>(minExponentDigits) - written, '0');
}

std::string FormatGeneral(Real value, int precision, char separator, int minExponentDigits)
{
    std::string out;
    AppendGeneral(out, value, precision, separator, minExponentDigits);
    return out;
}

std::string FormatScientific(Real value, int precision, char separator, int minExponentDigits)
{
    precision = std::clamp(precision, 1, 18);
    DecimalDigits d = ToDigits(LayoutOf(value), precision);
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
    if (d.count == 1 && d.digits[0] == '0')
        return "0";
    std::string out(TextRoom + static_cast<std::size_t>(std::max(minExponentDigits, 0)), '\0');
    char* at = out.data();
    if (d.negative)
        *at++ = '-';
    out.resize(static_cast<std::size_t>(WriteScientific(at, d, d.pointPosition - 1, separator, minExponentDigits) -
                                        out.data()));
    return out;
}

std::string FormatGeneral(Real value, int precision)
{
    return FormatGeneral(value, precision, DecimalSeparator());
}

void AppendExp23(std::string& out, Real value) { AppendExp23(out, LayoutOf(value)); }

void AppendExp23(std::string& out, const RealLayout& value)
{
    if (value.significand == 0 && value.biasedExponent == 0) {
        out += " 0.00000000000000E+0000";
        return;
    }
    QuickDigits q;
    if (RoundQuickly(value, 15, q)) {
        // Fifteen digits and four exponent digits: the exponent of a real has at most four.
        char text[32];
        text[0] = q.negative ? '-' : ' ';
        text[1] = static_cast<char>(q.text);
        text[2] = '.';
        Store(text + 3, q.text >> 8);
        const int exponent = q.pointPosition - 1;
        text[17] = 'E';
        text[18] = exponent < 0 ? '-' : '+';
        const auto magnitude = static_cast<std::uint32_t>(std::abs(exponent));
        WritePair(text + 19, magnitude / 100);
        WritePair(text + 21, magnitude % 100);
        out.append(text, 23);
        return;
    }
    const DecimalDigits d = ToDigits(value, 15);
    char text[23];
    text[0] = d.negative ? '-' : ' ';
    text[1] = d.digits[0];
    text[2] = '.';
    const bool zero = d.count == 1 && d.digits[0] == '0';
    // Fifteen digits, or the one of zero.
    if (zero)
        std::memset(text + 3, '0', 14);
    else
        std::memcpy(text + 3, d.digits + 1, 14);
    const int exponent = zero ? 0 : d.pointPosition - 1;
    text[17] = 'E';
    text[18] = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10'000) {
        WritePair(text + 19, static_cast<std::uint32_t>(magnitude / 100));
        WritePair(text + 21, static_cast<std::uint32_t>(magnitude % 100));
        out.append(text, sizeof text);
        return;
    }
    out.append(text, 19);
    out += std::to_string(magnitude);
}

std::string FormatExp23(Real value)
{
    std::string out;
    AppendExp23(out, value);
    return out;
}

std::string FormatFixed(Real value, int decimals, char separator)
{
    RefuseNonFinite(value);
    char buffer[256];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text = ec == std::errc() ? std::string(buffer, end) : FormatGeneral(value, 18, '.');
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    for (char& c : text)
        if (c == '.')
            c = separator;
    return text;
}

std::string FormatFixedKeepingValue(Real value, int decimals, char separator)
{
    const std::string text = FormatFixed(value, decimals, separator);
    const std::optional<Real> shown = ParseReal(text, separator);
    if (shown && static_cast<double>(*shown) == static_cast<double>(value))
        return text;
    return FormatGeneral(value, 15, separator);
}

std::optional<Real> ParseReal(std::string_view text, char separator)
{
    if (const std::optional<Real> quick = QuickDecimal(text, separator))
        return quick;
    // The normalized text is never longer than the text; short numbers build it on the stack.
    char local[64];
    std::string longText;
    char* const out = text.size() < sizeof local ? local : (longText.resize(text.size() + 1), longText.data());
    std::size_t length = 0;
    auto put = [&](char c) { out[length++] = c; };
    std::size_t i = 0;
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            put('-');
        ++i;
    }
    std::size_t mantissaDigits = 0;
    while (i < text.size() && isDigit(text[i])) {
        put(text[i++]);
        ++mantissaDigits;
    }
    if (i < text.size() && text[i] == separator) {
        put('.');
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            put(text[i++]);
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        put('e');
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            put(text[i++]);
        std::size_t exponentDigits = 0;
        while (i < text.size() && isDigit(text[i])) {
            put(text[i++]);
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    const std::string_view written(out, length);
    // Decided before the conversion, which is not to be trusted with exponents beyond its own range: an
    // underflow to zero is accepted as zero, an overflow is refused.
    const long long magnitude = DecimalMagnitude(written);
    if (magnitude == std::numeric_limits<long long>::min())
        return Real(0);
    if (magnitude > std::numeric_limits<Real>::max_exponent10)
        return std::nullopt;
    if (magnitude < std::numeric_limits<Real>::min_exponent10 - std::numeric_limits<Real>::digits10 - 2)
        return Real(0);
    // The C library's conversion in the "C" locale, as the standard library's from_chars makes it, without
    // the copy and the locale switch that from_chars adds to every call.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    out[length] = '\0';
    char* last = nullptr;
    errno = 0;
    const Real value = strtold_l(out, &last, cLocale);
    if (errno == ERANGE) {
        if (magnitude < 0)
            return Real(0);
        return std::nullopt;
    }
    if (last != out + length || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<Real> ParseReal(std::string_view text)
{
    return ParseReal(text, DecimalSeparator());
}
