#pragma once

#include "platform/Real.h"

#include <string>
#include <string_view>
#include <vector>

// Reads the small data files of the Tools and Data dialogs line by line: numbers at the start of a line
// (the rest of the line is a comment), whole lines of text. Every fault raises EConvertError naming the
// file's kind and the 1-based line, so the caller can report it and keep its tables as they were.
class DataFileLines {
public:
    DataFileLines(std::string_view text, std::string fileKind);

    bool AtEnd() const { return next_ >= lines_.size(); }
    // The next line whole.
    std::string Line();
    // `count` numbers from the start of the next line; with `acrossLines` they may run on over the
    // following lines. The rest of the last line read is skipped.
    std::vector<Real> Numbers(int count, bool acrossLines = false);
    // A whole number at the start of the next line.
    int Integer();
    // The 1-based number of the line read last.
    int LineNumber() const { return static_cast<int>(next_); }
    // Raises EConvertError for the line read last.
    [[noreturn]] void Fail(const std::string& what) const;

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    std::string fileKind_;
};
