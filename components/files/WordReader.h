#pragma once

#include "components/files/TextFile.h"
#include "platform/Real.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The words of one line, and the line as it was read.
struct TWordContainer {
    std::vector<std::string> Words;
    std::string OrigString;
};

// A text file read whole and handed out word by word, with typed reads. Words are separated by blanks
// and tabs. Read errors raise EInOutError. Lines without words are passed over while a word is sought,
// so a blank line where a word is expected is no error of its own; the end of the file is.
class TWordReader {
public:
    // Reads the file as ReadTextFile does (TextFile.h).
    explicit TWordReader(const std::filesystem::path& fileName, std::uintmax_t maxBytes = LargestFileRead);
    explicit TWordReader(const std::vector<std::string>& lines);

    bool Eof() const { return Line >= LineCount(); }
    int NumberLines() const { return LineCount(); }
    int LineCount() const { return static_cast<int>(fLines.size()); }
    // Words in a line; a line outside the file has none.
    int GetWordCount(int lineIndex) const;
    int CurrentLine() const { return Line; }
    bool AtStartOfLine() const { return Item == 0; }
    int CurrentLineWordCount() const { return GetWordCount(Line); }

    std::string ReadWord();
    // The next word as a whole number within 32 bits ("7.0" is 7); anything else raises.
    std::int32_t ReadInteger();
    // The next word as a real, always with '.' as separator, whatever the user's separator is.
    Real ReadFloat();
    // The words up to the next number word, joined by one blank; the number stays unread.
    std::string ReadWords();
    // The current line as read, blanks included; then the start of the next line. Past the last line
    // this and CountWordsLine raise the incomplete-file error.
    std::string ReadLine();
    // The number of words in the current line, which is then passed over.
    int CountWordsLine();

    static TWordContainer SplitWords(const std::string& line);
    // The words of a line as SplitWords finds them, as views into the line, added to `words`.
    static void AppendWords(std::string_view line, std::vector<std::string_view>& words);

private:
    // Moves past used-up lines to the next word; raises at the end of the file.
    void SeekWord();
    [[noreturn]] void ConversionError(const char* expected) const;

    std::vector<TWordContainer> fLines;
    int Line = 0;
    int Item = 0;
};
