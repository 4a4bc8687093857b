#pragma once

#include "components/files/ParsedLine.h"
#include "components/files/TextFile.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A text file read whole into lines, handed out front to back with one line of look-ahead.
// (End of file is Eof(): the name EOF belongs to the C library's macro.) The text is kept once, and its
// lines are views into it; copies of a reader share the text.
class TLineReader {
public:
    // Reads the file as ReadTextFile does (TextFile.h) and closes it; a file that cannot be read raises
    // EInOutError.
    explicit TLineReader(const std::filesystem::path& fileName, std::uintmax_t maxBytes = LargestFileRead);
    // A reader over the lines of a text, split as SplitTextLines splits it.
    static TLineReader FromText(std::string text);

    bool Eof() const { return curLine >= static_cast<long long>(fLines.size()); }
    // The line at the current position, without moving. At the end: EListError.
    std::string peekLine() const { return std::string(CurrentLine()); }
    // The line at the current position; then moves to the next one. At the end: EListError, no move.
    std::string readLine();
    // readLine split into its words.
    ParsedLine readLineParsed();
    // The same words kept on the stack, for a reader that takes numbers from them and lets them go.
    LineWords readLineWords();
    // Index of the next line to hand out, from 0.
    long long CurrentLineIndex() const { return curLine; }
    // Lines not yet handed out.
    long long LinesLeft() const { return static_cast<long long>(fLines.size()) - curLine; }
    // Every line of the text, handed out or not.
    const std::vector<std::string_view>& Lines() const { return fLines; }

private:
    TLineReader() = default;
    void Take(std::string text);
    std::string_view CurrentLine() const;

    std::shared_ptr<const std::string> fText;
    std::vector<std::string_view> fLines;
    long long curLine = 0;
};
