#include "model/InputFileText.h"

#include "components/grid/GridTable.h"
#include "components/numbers/DecimalRounding.h"
#include "components/numbers/NumberText.h"

#include <charconv>
#include <cmath>
#include <utility>

void AppendLongReal(std::string& out, Real value, std::string_view what)
{
    // Decided on the bits of the real where they can be: the x87 unit's compares cost more than the writing.
    const RealLayout layout = LayoutOf(value);
    if (layout.biasedExponent == 0x7fff)
        throw EInputFileError("Cannot write " + std::string(what) + ": it is not a finite number");
    // The reader takes double-precision values. Fifteen digits round the largest doubles up past the end of
    // that range, and an extended value may lie beyond it: at the edge the value is cut toward zero to the
    // largest number of this form that the reader takes. Only values from 2^1023 on can lie beyond it.
    constexpr Real LargestWritten = 1.79769313486231e308L;
    constexpr int BiasedExponentOf2To1023 = 16383 + 1023;
    // Zero of either sign is written as zero.
    if (layout.biasedExponent >= BiasedExponentOf2To1023 && std::fabs(value) > LargestWritten)
        AppendExp23(out, std::copysign(LargestWritten, value));
    else
        AppendExp23(out, layout);
}

std::string LongReal(Real value, std::string_view what)
{
    std::string out;
    AppendLongReal(out, value, what);
    return out;
}

std::string Padded(long long value, std::size_t width)
{
    std::string text = std::to_string(value);
    if (text.size() < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

namespace {

thread_local std::string spareLine;

} // namespace

ValueLine::ValueLine() : text_(std::move(spareLine))
{
    text_.clear();
    text_.reserve(256);
}

ValueLine::~ValueLine()
{
    if (text_.capacity() > spareLine.capacity())
        spareLine = std::move(text_);
}

ValueLine& ValueLine::Int(long long value)
{
    Separate();
    char digits[24];
    // By length: the append of an iterator pair goes through the string's general replace.
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text_.append(digits, static_cast<std::size_t>(end - digits));
    return *this;
}

ValueLine& ValueLine::Float(Real value)
{
    Separate();
    AppendLongReal(text_, value);
    return *this;
}

ValueLine& ValueLine::Text(std::string_view text)
{
    Separate();
    text_ += text;
    return *this;
}

ValueLine& ValueLine::Comment(std::string_view text)
{
    text_ += text;
    return *this;
}

int TakeCount(const ParsedValue& word, int capacity, std::string_view what)
{
    const int count = word.AsInteger();
    if (count < 0)
        return 0;
    if (count > capacity)
        throw EInputFileError("The number of " + std::string(what) + " is " + std::to_string(count) +
                              ", more than the maximum of " + std::to_string(capacity));
    return count;
}

int TakeRowCount(const TLineReader& reader, const ParsedValue& word, int capacity, std::string_view what,
                 int linesPerRow)
{
    const int count = TakeCount(word, capacity, what);
    const long long left = reader.LinesLeft();
    if (static_cast<long long>(count) * linesPerRow > left)
        throw EInputFileError("The number of " + std::string(what) + " is " + std::to_string(count) +
                              ", but only " + std::to_string(left) + (left == 1 ? " line follows" : " lines follow") +
                              " in the file");
    return count;
}

int RowCapacity(const TGridTable& table) { return table.MaxRows() > 0 ? table.MaxRows() : MaxLoadCases; }

int TakeChoice(const ParsedValue& word, const TGridTable& table, int column, std::string_view what)
{
    return TakeChoice(word.AsInteger(), table, column, what);
}

int TakeChoice(int value, const TGridTable& table, int column, std::string_view what)
{
    const int choices = table.GetColumn(column).GetEnumCount();
    if (value < 1 || value > choices)
        throw EInputFileError("The " + std::string(what) + " " + std::to_string(value) + " is outside 1 to " +
                              std::to_string(choices));
    return value;
}

void ReadTableLines(TLineReader& reader, TGridTable& table, int rows, int columns, int firstWord)
{
    table.SetRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const LineWords words = reader.readLineWords();
        for (int c = 0; c < columns; ++c)
            table.SetFloatValue(c, r, words.RealAt(static_cast<std::size_t>(firstWord + c)));
    }
}
