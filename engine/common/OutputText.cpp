#include "engine/common/OutputText.h"

#include "components/DecimalRounding.h"
#include "components/Exceptions.h"
#include "components/NumberText.h"
#include "components/QuickNumberText.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

namespace kalno::engine {

namespace {

// The number word at `at`, which has room for GeneralTextRoom characters; returns its end.
char* WriteNumber(char* at, const Real& value, int precision)
{
    // Decided on the bits of the real where they can be: the x87 unit's compares cost more than the writing.
    const RealLayout layout = LayoutOf(value);
    if (layout.biasedExponent == 0x7fff)
        throw EInvalidOp("Invalid floating point operation");
    // A value below the smallest normal double would not read back as a number of the plot reader. Only values
    // below 2^-996 can lie below 1e-300.
    constexpr int BiasedExponentOf2ToMinus996 = 16383 - 996;
    if (layout.biasedExponent < BiasedExponentOf2ToMinus996 && std::fabs(value) < 1e-300L)
        return WriteGeneral(at, RealLayout{}, precision, '.');
    // The precisions of the plot file's words and the report's tables take the number text's quick road here,
    // where the writer's loop has it at hand.
    char* const end = precision == 12  ? quick_number_text::WriteGeneralQuickly(at, layout, 12, '.', 0)
                      : precision == 5 ? quick_number_text::WriteGeneralQuickly(at, layout, 5, '.', 0)
                                       : nullptr;
    return end ? end : WriteGeneral(at, layout, precision, '.');
}

// The widest field that is written in place; wider ones are padded by the string.
constexpr int WidestGatheredField = 64;
// The room WriteField takes at `at`: the field and, beyond it, the number before it moves into place.
constexpr std::size_t FieldRoom = WidestGatheredField + GeneralTextRoom;

// The number right-aligned in a field of `width` (at most WidestGatheredField) characters at `at`, which has room
// for FieldRoom; returns its end. The number is written beyond the field and moved into place behind the
// blanks, by copies of a fixed length: its text at the engine's precisions is shorter than the copy.
char* WriteField(char* at, const Real& value, int width, int precision)
{
    char* const number = at + WidestGatheredField;
    const int length = static_cast<int>(WriteNumber(number, value, precision) - number);
    const int padding = std::max(width - length, 0);
    char moved[32];
    static_assert(sizeof moved <= GeneralTextRoom);
    std::memcpy(moved, number, sizeof moved);
    std::memset(at, ' ', WidestGatheredField);
    std::memcpy(at + padding, moved, sizeof moved);
    return at + padding + length;
}

// A line of the pieces `write` makes of the values, each in at most `room` characters, gathered apart and
// appended to the text at once (in parts, should it outgrow the buffer).
template <class Write>
void GatherLine(std::string& text, std::initializer_list<Real> values, std::size_t room, Write write)
{
    char line[16 * GeneralTextRoom];
    char* at = line;
    for (const Real* v = values.begin(); v != values.end(); ++v) {
        if (at + room + 2 > line + sizeof line) {
            text.append(line, at);
            at = line;
        }
        at = write(at, *v, v == values.begin());
    }
    *at++ = '\r';
    *at++ = '\n';
    text.append(line, at);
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
    text_ += other.text_;
    return *this;
}

OutputText& OutputText::operator=(OutputText&& other) noexcept
{
    Recycle(std::move(text_));
    text_ = std::move(other.text_);
    return *this;
}

OutputText::~OutputText() { Recycle(std::move(text_)); }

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

OutputText& OutputText::Words(std::initializer_list<Real> values)
{
    GatherLine(text_, values, 1 + GeneralTextRoom, [](char* at, const Real& value, bool first) {
        if (!first)
            *at++ = ' ';
        return WriteNumber(at, value, 12);
    });
    return *this;
}

OutputText& OutputText::Fields(std::initializer_list<Real> values, int width, int precision)
{
    if (width > WidestGatheredField) {
        std::string line;
        for (const Real value : values)
            AppendField(line, value, width, precision);
        return Line(line);
    }
    GatherLine(text_, values, FieldRoom,
               [width, precision](char* at, const Real& value, bool) { return WriteField(at, value, width, precision); });
    return *this;
}

} // namespace kalno::engine
