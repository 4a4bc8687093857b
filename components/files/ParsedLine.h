#pragma once

#include "platform/Real.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One word of a parsed line: a double-precision number for a number word, the text for any other.
// The conversions are those every block reader relies on: an element asked for an integer or a real
// converts, or raises.
class ParsedValue {
public:
    ParsedValue(double number) : value_(number) {}
    ParsedValue(std::string text) : value_(std::move(text)) {}
    // A copy holds its text itself, so it outlives the line it was taken from.
    ParsedValue(const ParsedValue& other) : value_(Owned(other.value_)) {}
    ParsedValue& operator=(const ParsedValue& other)
    {
        if (this != &other)
            value_ = Owned(other.value_);
        return *this;
    }
    ParsedValue(ParsedValue&&) noexcept = default;
    ParsedValue& operator=(ParsedValue&&) noexcept = default;

    bool IsNumber() const { return std::holds_alternative<double>(value_); }
    bool IsText() const { return !IsNumber(); }

    // The number; a text element converts its text ('.' as separator) or raises EConvertError.
    double AsDouble() const;
    Real AsReal() const { return static_cast<Real>(AsDouble()); }
    // The number rounded to the nearest integer, halves to even; ERangeError outside 32 bits.
    std::int32_t AsInteger() const;
    // The text of a text element; a number in the general format with 15 digits and '.'.
    std::string AsString() const;

    // Exact comparison with a literal, case included. A number element compares numerically with a
    // literal that reads as a number, and raises EConvertError for any other literal.
    bool operator==(std::string_view literal) const;
    bool operator==(const char* literal) const { return *this == std::string_view(literal); }
    bool operator==(const std::string& literal) const { return *this == std::string_view(literal); }

private:
    friend class ParsedLine;
    // A text word of a line, as a view into the text its line keeps.
    struct LineText {
        std::string_view text;
    };
    using Value = std::variant<double, LineText, std::string>;
    explicit ParsedValue(LineText text) : value_(text) {}
    static Value Owned(const Value& value);
    std::string_view Text() const;

    Value value_;
};

// A line split into its words, indexed from 0. Indexing past the last word raises EListError. The
// line's text words are views into a text the line shares with its reader.
class ParsedLine {
public:
    ParsedLine() = default;
    explicit ParsedLine(std::vector<ParsedValue> values) : values_(std::move(values)) {}

    const ParsedValue& operator[](std::size_t index) const;
    std::size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    void push_back(std::string text) { values_.emplace_back(std::move(text)); }

    // The words of `line`, which lies in the text that `keeper` holds.
    static ParsedLine Split(std::string_view line, std::shared_ptr<const std::string> keeper);

private:
    std::vector<ParsedValue> values_;
    std::shared_ptr<const std::string> keeper_;
};

// The words of one line as a ParsedLine holds them, kept on the stack: for readers that take a few numbers
// from each of many lines. The line's text must outlive it. Splitting raises what SplitToVariantArray
// raises, and the typed reads raise what the same reads of a ParsedLine's words raise.
class LineWords {
public:
    explicit LineWords(std::string_view line);

    std::size_t size() const { return count_; }
    // line[index].AsReal() and line[index].AsInteger() of the ParsedLine of the same line.
    Real RealAt(std::size_t index) const;
    std::int32_t IntegerAt(std::size_t index) const;

private:
    struct Word {
        double number;
        const char* text;
        std::uint32_t size;
        bool isNumber;
    };
    static constexpr std::size_t Room = 32;
    friend class ParsedLine;
    const Word& At(std::size_t index) const;

    Word words_[Room];
    std::size_t count_ = 0;
    // The words of a line of more than Room words.
    std::vector<Word> more_;
};

// Splits a line at tabs, line feeds, carriage returns, blanks and NUL characters. A number word becomes
// its double value read with '.'; a "$" word its hexadecimal value; any other word stays text. A number
// word beyond the double range raises EConvertError.
ParsedLine SplitToVariantArray(std::string_view line);

// A parsed line of `count` zero numbers.
ParsedLine CreateVariantArray(std::size_t count);
int VarArrayLength(const ParsedLine& line);
