#pragma once

#include "platform/Real.h"

#include <cstddef>
#include <cstdint>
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
    std::variant<double, std::string> value_;
};

// A line split into its words, indexed from 0. Indexing past the last word raises EListError.
class ParsedLine {
public:
    ParsedLine() = default;
    explicit ParsedLine(std::vector<ParsedValue> values) : values_(std::move(values)) {}

    const ParsedValue& operator[](std::size_t index) const;
    std::size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }
    void push_back(double number) { values_.emplace_back(number); }
    void push_back(std::string text) { values_.emplace_back(std::move(text)); }

private:
    std::vector<ParsedValue> values_;
};

// Splits a line at tabs, line feeds, carriage returns, blanks and NUL characters. A number word becomes
// its double value read with '.'; a "$" word its hexadecimal value; any other word stays text. A number
// word beyond the double range raises EConvertError.
ParsedLine SplitToVariantArray(std::string_view line);

// A parsed line of `count` zero numbers.
ParsedLine CreateVariantArray(std::size_t count);
int VarArrayLength(const ParsedLine& line);
