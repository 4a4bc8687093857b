#include "engine/common/OutputText.h"

#include "components/numbers/DecimalRounding.h"
#include "components/Exceptions.h"
#include "components/numbers/NumberText.h"
#include "components/numbers/QuickNumberText.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace kalno::engine {

namespace {

constexpr int BiasedExponentOf2ToMinus996 = 16383 - 996;

// The number word at `at`, which has room for GeneralTextRoom characters; returns its end. `Precision` is the
// precision of the quick road, which a writer of many numbers has inline; 0 for the others.
template <int Precision>
[[gnu::always_inline]] inline char* WriteNumberAt(char* at, const Real& value, int precision)
{
    // Decided on the bits of the real where they can be: the x87 unit's compares cost more than the writing.
    const RealLayout layout = LayoutOf(value);
    if (layout.biasedExponent == 0x7fff) [[unlikely]]
        throw EInvalidOp("Invalid floating point operation");
    // A value below the smallest normal double would not read back as a number of the plot reader. Only values
    // below 2^-996 can lie below 1e-300; zero, frequent in results, is one of them.
    if (layout.biasedExponent < BiasedExponentOf2ToMinus996) [[unlikely]] {
        if ((layout.significand == 0 && layout.biasedExponent == 0) || std::fabs(value) < 1e-300L) {
            *at = '0';
            return at + 1;
        }
    }
    char* const end = Precision != 0 ? quick_number_text::WriteGeneralQuickly(at, layout, Precision, '.', 0) : nullptr;
    return end ? end : WriteGeneral(at, layout, precision, '.');
}

char* WriteNumber(char* at, const Real& value, int precision)
{
    return precision == 12  ? WriteNumberAt<12>(at, value, 12)
           : precision == 5 ? WriteNumberAt<5>(at, value, 5)
                            : WriteNumberAt<0>(at, value, precision);
}

// The digits at Precision of a number of a column whose last number `recent` keeps: the same real at the same
// precision has the digits kept, and a new one that takes the quick road is rounded in their place; none for
// zero, the tiny values and those the quick road declines, which leave `recent` as it was. The number goes to
// `kept` too, where there is one.
template <int Precision>
[[gnu::always_inline]] inline const quick_number_text::QuickDigits*
RememberedDigits(const Real& value, OutputText::RecentNumber& recent, OutputText::WordNumber* kept = nullptr)
{
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8, sizeof signAndExponent);
    if (significand != recent.significand || signAndExponent != recent.signAndExponent ||
        recent.precision != Precision) {
        const RealLayout layout{significand, signAndExponent & 0x7fff, (signAndExponent & 0x8000) != 0};
        if (layout.biasedExponent < BiasedExponentOf2ToMinus996 ||
            !quick_number_text::RoundQuickly(layout, Precision, recent.digits)) {
            if (kept)
                *kept = {significand, signAndExponent, 0, 0};
            return nullptr;
        }
        recent.significand = significand;
        recent.signAndExponent = signAndExponent;
        recent.precision = Precision;
    }
    if (kept)
        *kept = {significand, signAndExponent, recent.digits.pointPosition, recent.digits.whole,
                 static_cast<std::uint64_t>(recent.digits.text)};
    return &recent.digits;
}

// WriteNumberAt for a number of a column whose last number `recent` keeps (RememberedDigits).
template <int Precision>
[[gnu::always_inline]] inline char* WriteRememberedNumber(char* at, const Real& value, OutputText::RecentNumber& recent,
                                                          OutputText::WordNumber* kept = nullptr)
{
    // Zero of either sign, as the loads, soil movements and tip shears of most piles are, is "0" at once rather
    // than after the tests of the tiny values.
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8, sizeof signAndExponent);
    if (significand == 0 && (signAndExponent & 0x7fff) == 0) {
        if (kept)
            *kept = {0, signAndExponent, 0, 0};
        *at = '0';
        return at + 1;
    }
    const quick_number_text::QuickDigits* q = RememberedDigits<Precision>(value, recent, kept);
    return q ? quick_number_text::WriteQuickGeneral(at, *q, Precision, '.', 0) : WriteNumberAt<Precision>(at, value, Precision);
}

Real ValueOfWord(const OutputText::WordNumber& n)
{
    return ValueOf({n.significand, static_cast<int>(n.signAndExponent & 0x7fff), (n.signAndExponent & 0x8000) != 0});
}

// The widest field that is written in place; wider ones are padded by the string.
constexpr int WidestGatheredField = 64;
// The room WriteField takes at `at`: the field and, beyond it, the number before it moves into place.
constexpr std::size_t FieldRoom = WidestGatheredField + GeneralTextRoom;

// The number that `write` writes at a place, right-aligned in a field of `width` (at most WidestGatheredField)
// characters at `at`, which has room for FieldRoom; returns its end. The number is written beyond the field and
// moved into place behind the blanks, by copies of a fixed length: its text at the engine's precisions is
// shorter than the copy.
template <class Write>
[[gnu::always_inline]] inline char* WriteFieldWith(char* at, int width, Write write)
{
    char* const number = at + WidestGatheredField;
    const int length = static_cast<int>(write(number) - number);
    const int padding = std::max(width - length, 0);
    char moved[32];
    static_assert(sizeof moved <= GeneralTextRoom);
    std::memcpy(moved, number, sizeof moved);
    std::memset(at, ' ', WidestGatheredField);
    std::memcpy(at + padding, moved, sizeof moved);
    return at + padding + length;
}

// The field of the digits q at Precision, as WriteFieldWith writes it: its text's length is known beforehand, and
// the text is written in its place behind the blanks, rather than read back from where it was written, which
// would wait for its stores.
template <int Precision>
[[gnu::always_inline]] inline char* WriteQuickField(char* at, int width, const quick_number_text::QuickDigits& q)
{
    const int padding = std::max(width - quick_number_text::QuickGeneralLength(q, Precision, 0), 0);
    std::memset(at, ' ', WidestGatheredField);
    return quick_number_text::WriteQuickGeneral(at + padding, q, Precision, '.', 0);
}

char* WriteField(char* at, const Real& value, int width, int precision)
{
    return WriteFieldWith(at, width, [&](char* number) { return WriteNumber(number, value, precision); });
}

// A line of the pieces `write` makes of the values (given their column), each in at most `room` characters,
// between the texts `before` and `after`, gathered apart and appended to the text at once (in parts, should it
// outgrow the buffer).
template <class Value, class Write>
void GatherLine(std::string& text, std::string_view before, std::initializer_list<Value> values, std::size_t room,
                std::string_view after, Write write)
{
    char line[16 * GeneralTextRoom];
    char* at = line;
    // The texts made beforehand go to the buffer where it has room for them and the line's end, else by themselves.
    if (before.size() + 2 > sizeof line) {
        text.append(before);
    } else {
        at = std::copy(before.begin(), before.end(), at);
    }
    for (const Value* v = values.begin(); v != values.end(); ++v) {
        if (at + room + 2 > line + sizeof line) {
            text.append(line, static_cast<std::size_t>(at - line));
            at = line;
        }
        at = write(at, *v, static_cast<std::size_t>(v - values.begin()));
    }
    if (at + after.size() + 2 > line + sizeof line) {
        text.append(line, static_cast<std::size_t>(at - line));
        at = line;
        if (after.size() + 2 > sizeof line) {
            text.append(after);
            after = {};
        }
    }
    at = std::copy(after.begin(), after.end(), at);
    *at++ = '\r';
    *at++ = '\n';
    // A pointer and a length, which appends at once, where two pointers would take the road of a replacement.
    text.append(line, static_cast<std::size_t>(at - line));
}

// Set once the spare storage is destroyed at exit (or when the library is unloaded): later texts let their
// storage go. Trivially destructible, so that it can still be read then.
constinit std::atomic<bool> sparesGone{false};

// Storage of long texts, kept from one run to the next for the texts of the same size. A run's texts are made on
// several threads and end on another, so the storage is shared by all.
class SpareStorage {
public:
    static SpareStorage& Instance()
    {
        static SpareStorage spares;
        return spares;
    }
    ~SpareStorage() { sparesGone = true; }

    void Give(std::string&& text)
    {
        const std::size_t capacity = text.capacity();
        if (capacity < Smallest)
            return;
        std::lock_guard<std::mutex> guard(lock_);
        if (kept_ + capacity > Most)
            return;
        kept_ += capacity;
        spares_.push_back(std::move(text));
    }

    // The smallest kept storage of at least `bytes`, or none.
    std::string Take(std::size_t bytes)
    {
        std::lock_guard<std::mutex> guard(lock_);
        auto best = spares_.end();
        for (auto s = spares_.begin(); s != spares_.end(); ++s)
            if (s->capacity() >= bytes && (best == spares_.end() || s->capacity() < best->capacity()))
                best = s;
        if (best == spares_.end())
            return {};
        std::string taken = std::move(*best);
        *best = std::move(spares_.back());
        spares_.pop_back();
        kept_ -= taken.capacity();
        return taken;
    }

    // Shorter texts come from the allocator's own free lists.
    static constexpr std::size_t Smallest = 32 * 1024;

private:
    // What the outputs of the largest problem need, with room.
    static constexpr std::size_t Most = 64 * 1024 * 1024;

    std::mutex lock_;
    std::vector<std::string> spares_;
    std::size_t kept_ = 0;
};

} // namespace

void OutputText::AppendNumber(std::string& out, Real value, int precision)
{
    char text[GeneralTextRoom];
    out.append(text, WriteNumber(text, value, precision));
}

std::string OutputText::Number(Real value, int precision)
{
    std::string out;
    AppendNumber(out, value, precision);
    return out;
}

std::string OutputText::GivenNumber(Real value) { return Number(value, InputFileDigits); }

std::string OutputText::Field(Real value, int width, int precision)
{
    return Field(Number(value, precision), width);
}

void OutputText::AppendField(std::string& out, Real value, int width, int precision)
{
    if (width <= WidestGatheredField) {
        char field[FieldRoom];
        out.append(field, WriteField(field, value, width, precision));
        return;
    }
    char number[GeneralTextRoom];
    char* const end = WriteNumber(number, value, precision);
    out.append(static_cast<std::size_t>(std::max(width - static_cast<int>(end - number), 0)), ' ');
    out.append(number, end);
}

std::string OutputText::Field(std::string_view text, int width)
{
    std::string out;
    if (static_cast<int>(text.size()) < width)
        out.assign(static_cast<std::size_t>(width) - text.size(), ' ');
    out += text;
    return out;
}

OutputText& OutputText::Line(std::string_view text)
{
    text_ += text;
    text_ += "\r\n";
    return *this;
}

OutputText& OutputText::Append(const OutputText& other)
{
    for (const std::string_view part : other.Parts())
        text_ += part;
    return *this;
}

OutputText& OutputText::Join(const OutputText& other)
{
    for (const std::string_view part : other.Parts())
        joined_.push_back({text_.size(), {}, part, false});
    return *this;
}

OutputText& OutputText::Join(OutputText&& other)
{
    if (&other == this)
        return *this;
    // A text of parts is rare to join: it is joined as one text.
    joined_.push_back({text_.size(), other.TakeText(), {}, true});
    return *this;
}

const std::string& OutputText::str() const
{
    // The text alone would lack what was joined to it.
    if (!joined_.empty())
        throw std::logic_error("The text of a writer that joined others is in parts");
    return text_;
}

std::string OutputText::TakeText()
{
    if (!joined_.empty()) {
        const std::vector<std::string_view> parts = Parts();
        std::size_t bytes = 0;
        for (const std::string_view part : parts)
            bytes += part.size();
        OutputText whole;
        whole.Reserve(bytes);
        for (const std::string_view part : parts)
            whole.text_ += part;
        *this = std::move(whole);
    }
    return std::move(text_);
}

std::vector<std::string_view> OutputText::Parts() const
{
    std::vector<std::string_view> parts;
    parts.reserve(2 * joined_.size() + 1);
    const std::string_view text = text_;
    std::size_t from = 0;
    for (const Joined& j : joined_) {
        if (j.at > from)
            parts.push_back(text.substr(from, j.at - from));
        from = j.at;
        const std::string_view part = j.owned ? std::string_view(j.own) : j.other;
        if (!part.empty())
            parts.push_back(part);
    }
    if (text.size() > from)
        parts.push_back(text.substr(from));
    return parts;
}

OutputText& OutputText::operator=(OutputText&& other) noexcept
{
    // Recycling first would hand a text moved onto itself to the spares and leave it empty.
    if (&other == this)
        return *this;
    for (Joined& j : joined_)
        Recycle(std::move(j.own));
    joined_ = std::move(other.joined_);
    Recycle(std::move(text_));
    text_ = std::move(other.text_);
    return *this;
}

OutputText::~OutputText()
{
    for (Joined& j : joined_)
        Recycle(std::move(j.own));
    Recycle(std::move(text_));
}

void OutputText::Recycle(std::string&& text)
{
    if (text.capacity() >= SpareStorage::Smallest && !sparesGone)
        SpareStorage::Instance().Give(std::move(text));
}

void OutputText::Reserve(std::size_t bytes)
{
    const std::size_t needed = text_.size() + bytes;
    if (needed <= text_.capacity())
        return;
    if (needed >= SpareStorage::Smallest && !sparesGone) {
        std::string spare = SpareStorage::Instance().Take(needed);
        if (spare.capacity() >= needed) {
            spare.assign(text_);
            Recycle(std::exchange(text_, std::move(spare)));
            return;
        }
    }
    text_.reserve(needed);
}

OutputText& OutputText::Words(std::initializer_list<Real> values) { return Words({}, values, {}); }

OutputText& OutputText::Words(std::string_view before, std::initializer_list<Real> values, std::string_view after)
{
    return Words(before, values, after, {});
}

OutputText& OutputText::Words(std::string_view before, std::initializer_list<Real> values, std::string_view after,
                              std::span<WordNumber> kept)
{
    const auto write = [this, kept](char* at, const Real& value, std::size_t column) {
        if (column != 0)
            *at++ = ' ';
        if (column >= RememberedColumns)
            return WriteNumberAt<12>(at, value, 12);
        return WriteRememberedNumber<12>(at, value, recent_[column], column < kept.size() ? &kept[column] : nullptr);
    };
    GatherLine(text_, before, values, 1 + GeneralTextRoom, after, write);
    return *this;
}

OutputText& OutputText::Fields(std::initializer_list<Real> values, int width, int precision)
{
    return Fields({}, values, width, precision);
}

OutputText& OutputText::Fields(std::string_view before, std::initializer_list<Real> values, int width, int precision)
{
    if (width > WidestGatheredField) {
        std::string line(before);
        for (const Real value : values)
            AppendField(line, value, width, precision);
        return Line(line);
    }
    // The report's tables, at five digits, keep the last number of each column.
    if (precision == 5) {
        const auto write = [this, width](char* at, const Real& value, std::size_t column) {
            return WriteFieldWith(at, width, [&](char* number) {
                return column < RememberedColumns ? WriteRememberedNumber<5>(number, value, recent_[column])
                                                  : WriteNumberAt<5>(number, value, 5);
            });
        };
        GatherLine(text_, before, values, FieldRoom, {}, write);
        return *this;
    }
    GatherLine(text_, before, values, FieldRoom, {},
               [width, precision](char* at, const Real& value, std::size_t) { return WriteField(at, value, width, precision); });
    return *this;
}

OutputText& OutputText::FieldsOfWords(std::string_view before, std::initializer_list<WordNumber> numbers, int width,
                                      int precision)
{
    // The report's tables, at five digits, take them from the twelve of the words.
    if (precision != 5 || width > WidestGatheredField) {
        std::string line(before);
        for (const WordNumber& n : numbers)
            AppendField(line, ValueOfWord(n), width, precision);
        return Line(line);
    }
    const auto write = [width](char* at, const WordNumber& n, std::size_t) {
        quick_number_text::QuickDigits q;
        if (n.digits != 0 &&
            quick_number_text::RoundFurther<5, 12>(n.digits, n.leading, n.pointPosition, (n.signAndExponent & 0x8000) != 0,
                                                   q))
            return WriteQuickField<5>(at, width, q);
        return WriteFieldWith(at, width, [&](char* number) { return WriteNumberAt<5>(number, ValueOfWord(n), 5); });
    };
    GatherLine(text_, before, numbers, FieldRoom, {}, write);
    return *this;
}

} // namespace kalno::engine
