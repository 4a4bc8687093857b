#pragma once

#include "components/files/LineReader.h"
#include "components/files/ParsedLine.h"
#include "components/files/TextFile.h"
#include "platform/Real.h"

#include <stdexcept>
#include <string>
#include <string_view>

class TGridTable;

// A fault of an input file's content: a count beyond what it fills, a code without meaning, a block
// that cannot be read. The loader adds the line number and file name to the message.
class EInputFileError : public std::runtime_error {
public:
    explicit EInputFileError(const std::string& message) : std::runtime_error(message) {}
};

// The input file's long real: 23 characters, 15 significant digits. A value that is not finite is
// refused, naming what it is.
std::string LongReal(Real value, std::string_view what = "a value");
// The same text appended to `out`, for the writers that gather a line.
void AppendLongReal(std::string& out, Real value, std::string_view what = "a value");

// The input file's padded integer: right-justified in `width` with leading blanks.
std::string Padded(long long value, std::size_t width);

// One value line of the input file: values separated by a single TAB, then an optional comment.
class ValueLine {
public:
    // A save writes thousands of lines: each takes the buffer the last one left, with room for the longest
    // lines of the file (a bar's six values and its comment), so that lines cost no allocation.
    ValueLine();
    ValueLine(const ValueLine& other) = default;
    ValueLine& operator=(const ValueLine& other) = default;
    ~ValueLine();
    ValueLine& Int(long long value);
    ValueLine& Float(Real value);
    ValueLine& Text(std::string_view text);
    // Free text after the values, written as it stands.
    ValueLine& Comment(std::string_view text);
    const std::string& Str() const { return text_; }
    void WriteTo(TextFileWriter& out) const { out.WriteLine(text_); }

private:
    // Inline: it comes before every value of the file.
    void Separate()
    {
        if (any_)
            text_ += '\t';
        any_ = true;
    }
    std::string text_;
    bool any_ = false;
};

// A count word of the file: a negative count gives 0; one above `capacity` raises EInputFileError
// naming `what`.
int TakeCount(const ParsedValue& word, int capacity, std::string_view what);
// TakeCount for a count of rows that follow in the file, `linesPerRow` lines each: a count the lines
// left cannot hold also raises, before any row is made.
int TakeRowCount(const TLineReader& reader, const ParsedValue& word, int capacity, std::string_view what,
                 int linesPerRow = 1);

// The largest number of rows a table may receive from a file: its editor's limit, or the number of
// load cases for tables without one.
int RowCapacity(const TGridTable& table);
inline constexpr int MaxLoadCases = 100;

// "YES" or "NO".
inline const char* YesNo(bool value) { return value ? "YES" : "NO"; }

// A choice number for column `column` of a table: 1 to the column's number of choices, else
// EInputFileError naming `what`.
int TakeChoice(const ParsedValue& word, const TGridTable& table, int column, std::string_view what);
// The same for the integer a word holds.
int TakeChoice(int value, const TGridTable& table, int column, std::string_view what);

// Gives the table `rows` rows and fills columns 0 .. columns-1 of each row from the words firstWord ..
// of one parsed line per row.
void ReadTableLines(TLineReader& reader, TGridTable& table, int rows, int columns, int firstWord = 1);
