/*
 * Breaks a line into words, marks each as a number or as text, and converts words on request.
 * LineWords does the scanning: it walks the line once, and ScanWord finds a word's end and its
 * kind in the same pass. ParsedLine::Split runs that scan too and turns its result into
 * ParsedValue elements, so both forms agree on what a number is. Text words stay views, which is
 * why a ParsedLine also holds a shared pointer to the text behind them. Typed reads of both forms
 * share TextAsDouble and DoubleAsInteger, and with them their errors.
 */
#include "components/files/ParsedLine.h"

#include "components/numbers/DigitScan.h"
#include "components/Exceptions.h"
#include "components/numbers/NumberText.h"
#include "components/numbers/NumberUtils.h"
#include "components/StringUtils.h"

#include <array>
#include <climits>
#include <cmath>
#include <optional>

namespace {

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Nothing stands for two cases, a word that does not parse and one whose value is not finite as a
// double. ScanWord can tell them apart because it has checked the syntax before it calls.
std::optional<double> ReadDouble(std::string_view word)
{
    auto value = ParseReal(word, '.');
    if (!value)
        return std::nullopt;
    double d = static_cast<double>(*value);
    if (!std::isfinite(d))
        return std::nullopt;
    return d;
}

} // namespace

// Copies pass through here because they may outlive the text behind a view. Moves do not: a moved
// element keeps its view and still depends on that text.
ParsedValue::Value ParsedValue::Owned(const Value& value)
{
    if (const LineText* text = std::get_if<LineText>(&value))
        return std::string(text->text);
    return value;
}

std::string_view ParsedValue::Text() const
{
    if (const LineText* text = std::get_if<LineText>(&value_))
        return text->text;
    return std::get<std::string>(value_);
}

namespace {

double TextAsDouble(std::string_view text)
{
    if (auto d = ReadDouble(text))
        return *d;
    throw EConvertError(Quoted(text) + " is not a valid floating point value");
}

std::int32_t DoubleAsInteger(double d)
{
    // The test is negated so that NaN fails it as well. It bounds the argument of FloatRound; the
    // exact limits are checked after rounding, so 2147483647.4 passes as 2147483647 while
    // 2147483647.5 rounds to 2147483648 and raises.
    if (!(std::fabs(d) < 4294967296.0))
        throw ERangeError("Range check error");
    long long rounded = FloatRound(d);
    if (rounded < INT32_MIN || rounded > INT32_MAX)
        throw ERangeError("Range check error");
    return static_cast<std::int32_t>(rounded);
}

} // namespace

double ParsedValue::AsDouble() const
{
    if (const double* number = std::get_if<double>(&value_))
        return *number;
    return TextAsDouble(Text());
}

std::int32_t ParsedValue::AsInteger() const { return DoubleAsInteger(AsDouble()); }

std::string ParsedValue::AsString() const
{
    if (const double* number = std::get_if<double>(&value_))
        return FormatGeneral(*number, 15, '.');
    return std::string(Text());
}

bool ParsedValue::operator==(std::string_view literal) const
{
    if (!IsNumber())
        return Text() == literal;
    // The literal is read as a number, so an element holding 1 equals both "1" and "1.0".
    auto d = ReadDouble(literal);
    if (!d)
        throw EConvertError(Quoted(literal) + " is not a valid floating point value");
    return std::get<double>(value_) == *d;
}

const ParsedValue& ParsedLine::operator[](std::size_t index) const
{
    if (index >= values_.size())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return values_[index];
}

namespace {

enum class WordKind { Text, Number, Unrepresentable };

// What a character can be at the start of a word: a separator (a line is split at every one of them), the
// start of a decimal number, the start of a hexadecimal one, or the start of a text.
enum class Lead : std::uint8_t { Text, Separator, Decimal, Hexadecimal };

constexpr std::array<Lead, 256> leads = [] {
    // Value initialisation makes every entry Lead::Text, the enumerator with value 0, so bytes not
    // listed below start a text word.
    std::array<Lead, 256> table{};
    for (const unsigned char c : {' ', '\t', '\n', '\r', '\0'})
        table[c] = Lead::Separator;
    for (const unsigned char c : {'+', '-', '.', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'})
        table[c] = Lead::Decimal;
    table['$'] = Lead::Hexadecimal;
    return table;
}();

// Where char is signed, a byte above 0x7F would be a negative index without the cast.
Lead LeadOf(char c) { return leads[static_cast<unsigned char>(c)]; }

bool Separates(char c) { return LeadOf(c) == Lead::Separator; }

using digit_scan::BlankOrControlBytes;
using digit_scan::DigitOf;
using digit_scan::Load8;
using digit_scan::SkipZeros;
using digit_scan::TakeDigits;

const char* SkipWord(const char* p, const char* end)
{
    // Eight bytes at a time up to the first byte that may separate, which is then looked at alone.
    while (end - p >= 8) {
        const std::uint64_t marked = BlankOrControlBytes(Load8(p));
        if (marked == 0) {
            p += 8;
            continue;
        }
        // The lowest set bit divided by 8 is the offset of the first marked byte: bit 23 gives
        // byte 2.
        p += std::countr_zero(marked) / 8;
        if (Separates(*p))
            return p;
        // A marked byte that is no separator belongs to the word, so the scan steps over it and
        // loads again from there.
        ++p;
    }
    // Fewer than eight bytes are left, and another load would read past the end.
    while (p != end && !Separates(*p))
        ++p;
    return p;
}

// Reads the word that starts at `start` (no separator) and returns its end. The word is a number as IsNumber
// decides, its value ParseReal's held as a double. A number of at most 19 significant digits and a power of
// ten of at most 27 is converted here as ParseReal's own quick road converts it, with the same operations
// in the extended real; any other number is left to ParseReal.
const char* ScanWord(const char* start, const char* end, WordKind& kind, double& number)
{
    const char* p = start;
    kind = WordKind::Text;
    const char c0 = *p;
    const Lead lead = LeadOf(c0);
    if (lead == Lead::Text)
        return SkipWord(p, end);
    // A "$" word that IsIntegerText refuses keeps the kind Text set above.
    if (lead == Lead::Hexadecimal) {
        p = SkipWord(p, end);
        const std::string_view word(start, static_cast<std::size_t>(p - start));
        if (IsIntegerText(word)) {
            kind = WordKind::Number;
            number = static_cast<double>(IntegerTextValue(word));
        }
        return p;
    }
    bool negative = false;
    if (c0 == '+' || c0 == '-') {
        negative = c0 == '-';
        ++p;
    }
    auto atWordEnd = [&] { return p == end || Separates(*p); };
    std::uint64_t digits = 0;
    long long significant = 0;
    long long exponent = 0;
    if (p == end || *p != '.') {
        const char* first = p;
        // Leading zeros are skipped so that they do not count towards the 19 digits the quick
        // conversion allows.
        p = SkipZeros(p, end);
        const char* firstSignificant = p;
        p = TakeDigits(p, end, digits);
        if (p == first)
            return SkipWord(p, end);
        significant = p - firstSignificant;
    }
    if (p != end && *p == '.') {
        const char* first = ++p;
        // While no significant digit has been seen, zeros after the point are skipped too, but
        // they still lower the exponent. "0.00012" gives digits 12, significant 2 and exponent -5;
        // "1.25" gives 125, 3 and -2.
        if (significant == 0)
            p = SkipZeros(p, end);
        const char* firstSignificant = p;
        p = TakeDigits(p, end, digits);
        // At least one digit must follow the point, so "5." is text while ".5" is a number.
        if (p == first)
            return SkipWord(p, end);
        significant += p - firstSignificant;
        exponent -= p - first;
    }
    // Nineteen digits fit in 64 bits. A longer run may have overflowed `digits`, which is then
    // left unused.
    bool quick = significant <= 19;
    if (!atWordEnd()) {
        if (*p != 'E' && *p != 'e')
            return SkipWord(p, end);
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == '+' || *p == '-'))
            negativeExponent = *p++ == '-';
        const char* first = p;
        long long written = 0;
        unsigned d = 0;
        while (p != end && (d = DigitOf(*p)) <= 9) {
            // Accumulation stops once the value passes 1000, so it cannot exceed 10009 however
            // long the exponent is, while the loop still consumes the remaining digits to find the
            // word's end.
            if (written <= 1000)
                written = written * 10 + d;
            ++p;
        }
        // An exponent without digits ("1E") or with something after them ("1E5x") makes the whole
        // word text.
        if (p == first || !atWordEnd())
            return SkipWord(p, end);
        if (written > 1000)
            quick = false;
        exponent += negativeExponent ? -written : written;
    }
    kind = WordKind::Number;
    // Zero needs no scaling, so "0E500" ends here despite its exponent. The sign is dropped: "-0"
    // gives plain 0.
    if (quick && significant == 0) {
        number = 0;
        return p;
    }
    // "1.5E3" arrives with digits 15 and exponent -1 + 3 = 2, and becomes 15 * 10^2 = 1500. The
    // sign is applied before narrowing to double.
    if (quick && exponent >= -27 && exponent <= 27) {
        const Real value = ScaledDecimal(digits, static_cast<int>(exponent));
        number = static_cast<double>(negative ? -value : value);
        return p;
    }
    // The word is passed from its start, sign included. Its syntax is already established, so a
    // failed read means a value that a double cannot hold, as with "1E400".
    const std::optional<double> full = ReadDouble(std::string_view(start, static_cast<std::size_t>(p - start)));
    if (full)
        number = *full;
    else
        kind = WordKind::Unrepresentable;
    return p;
}

} // namespace

LineWords::LineWords(std::string_view line)
{
    const char* p = line.data();
    const char* const end = p + line.size();
    while (p != end) {
        // Runs of separators are skipped one by one and yield no empty words; an empty or blank
        // line has zero words.
        if (Separates(*p)) {
            ++p;
            continue;
        }
        const char* start = p;
        WordKind kind;
        // The first Room words use the array and later ones the vector, so word 32 is more_[0]; At
        // relies on the same split. The reference stays valid because nothing is appended before
        // the next round.
        Word& word = count_ < Room ? words_[count_] : more_.emplace_back();
        word.number = 0;
        word.text = start;
        p = ScanWord(start, end, kind, word.number);
        word.size = static_cast<std::uint32_t>(p - start);
        if (kind == WordKind::Unrepresentable)
            throw EConvertError(Quoted(std::string_view(start, word.size)) + " is not a valid floating point value");
        word.isNumber = kind == WordKind::Number;
        ++count_;
    }
}

const LineWords::Word& LineWords::At(std::size_t index) const
{
    if (index >= count_)
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return index < Room ? words_[index] : more_[index - Room];
}

Real LineWords::RealAt(std::size_t index) const
{
    const Word& word = At(index);
    return static_cast<Real>(word.isNumber ? word.number : TextAsDouble(std::string_view(word.text, word.size)));
}

std::int32_t LineWords::IntegerAt(std::size_t index) const
{
    const Word& word = At(index);
    return DoubleAsInteger(word.isNumber ? word.number : TextAsDouble(std::string_view(word.text, word.size)));
}

ParsedLine ParsedLine::Split(std::string_view line, std::shared_ptr<const std::string> keeper)
{
    const LineWords words(line);
    ParsedLine parsed;
    parsed.keeper_ = std::move(keeper);
    parsed.values_.reserve(words.size());
    for (std::size_t w = 0; w < words.size(); ++w) {
        const LineWords::Word& word = words.At(w);
        // The text constructor is private to ParsedValue and its friend, so the element is built
        // here and moved in. The move keeps the view, where a copy would allocate a string.
        if (word.isNumber)
            parsed.values_.emplace_back(word.number);
        else
            parsed.values_.push_back(ParsedValue(ParsedValue::LineText{std::string_view(word.text, word.size)}));
    }
    return parsed;
}

ParsedLine SplitToVariantArray(std::string_view line)
{
    // The line's text is kept with its words, whatever becomes of the text it was taken from.
    auto copy = std::make_shared<const std::string>(line);
    // The view is taken before the pointer is moved, as the order in which arguments are evaluated
    // is not fixed. Moving the pointer leaves the string where it is, so the view stays valid.
    const std::string_view kept = *copy;
    return ParsedLine::Split(kept, std::move(copy));
}

ParsedLine CreateVariantArray(std::size_t count)
{
    return ParsedLine(std::vector<ParsedValue>(count, ParsedValue(0.0)));
}

int VarArrayLength(const ParsedLine& line) { return static_cast<int>(line.size()); }
