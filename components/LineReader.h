#pragma once

#include "components/ParsedLine.h"

#include <filesystem>
#include <string>
#include <vector>

// A text file read whole into lines, handed out front to back with one line of look-ahead.
// (End of file is Eof(): the name EOF belongs to the C library's macro.)
class TLineReader {
public:
    // Reads the file and closes it; a file that cannot be read raises EInOutError.
    explicit TLineReader(const std::filesystem::path& fileName);
    // A reader over lines already in memory.
    explicit TLineReader(std::vector<std::string> lines);

    bool Eof() const { return curLine >= static_cast<long long>(fLines.size()); }
    // The line at the current position, without moving. At the end: EListError.
    const std::string& peekLine() const;
    // The line at the current position; then moves to the next one. At the end: EListError, no move.
    std::string readLine();
    // readLine split into its words.
    ParsedLine readLineParsed();
    // Index of the next line to hand out, from 0.
    long long CurrentLineIndex() const { return curLine; }
    // Lines not yet handed out.
    long long LinesLeft() const { return static_cast<long long>(fLines.size()) - curLine; }

private:
    std::vector<std::string> fLines;
    long long curLine = 0;
};
