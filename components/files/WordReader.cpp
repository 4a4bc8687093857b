/*
 * Splits lines into words once, when the reader is built, then moves a cursor over them: Line is
 * the current line and Item the next word in it. Every word read goes through SeekWord, which
 * steps over used-up lines and raises at the end of the file. ReadLine and CountWordsLine work on
 * the whole current line wherever Item stands, then put the cursor at the start of the next.
 */
#include "components/files/WordReader.h"

#include "components/numbers/DigitScan.h"
#include "components/Exceptions.h"
#include "components/numbers/NumberText.h"
#include "components/numbers/NumberUtils.h"
#include "components/files/TextFile.h"

#include <cmath>

namespace {

const char* const incompleteFile = "This file either invalid or incomplete.";

// The cast keeps UTF-8 bytes from 128 up out of the blanks: as a signed char they would be
// negative and pass the test.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The position of the first blank or tab from `begin` on, or `end`; eight bytes at a time while they last.
std::size_t WordEnd(std::string_view line, std::size_t begin, std::size_t end)
{
    using namespace digit_scan;
    std::size_t stop = begin;
    while (end - stop >= 8) {
        const std::uint64_t block = Load8(line.data() + stop);
        const std::uint64_t marked = BytesEqual(block, ' ') | BytesEqual(block, '\t');
        // The lowest marked bit divided by 8 is the index of the first match: in "ab cdefg" it
        // lies in bits 16 to 23, which gives 2.
        if (marked != 0)
            return stop + static_cast<std::size_t>(std::countr_zero(marked) / 8);
        stop += 8;
    }
    while (stop < end && line[stop] != ' ' && line[stop] != '\t')
        ++stop;
    return stop;
}

} // namespace

TWordContainer TWordReader::SplitWords(const std::string& line)
{
    TWordContainer container;
    container.OrigString = line;
    std::vector<std::string_view> words;
    AppendWords(line, words);
    container.Words.assign(words.begin(), words.end());
    return container;
}

void TWordReader::AppendWords(std::string_view line, std::vector<std::string_view>& words)
{
    std::size_t begin = 0;
    std::size_t end = line.size();
    while (begin < end && IsBlankOrControl(line[begin]))
        ++begin;
    while (end > begin && IsBlankOrControl(line[end - 1]))
        --end;
    // The trimming above leaves a character above ' ' at `begin`, so WordEnd moves on and no word
    // is empty. A control character inside a word stays part of it; one that follows a blank is
    // skipped.
    while (begin < end) {
        std::size_t stop = WordEnd(line, begin, end);
        words.push_back(line.substr(begin, stop - begin));
        begin = stop;
        while (begin < end && IsBlankOrControl(line[begin]))
            ++begin;
    }
}

TWordReader::TWordReader(const std::filesystem::path& fileName, std::uintmax_t maxBytes)
    : TWordReader(ReadTextFileLines(fileName, maxBytes))
{
}

TWordReader::TWordReader(const std::vector<std::string>& lines)
{
    fLines.reserve(lines.size());
    for (const std::string& line : lines)
        fLines.push_back(SplitWords(line));
}

int TWordReader::GetWordCount(int lineIndex) const
{
    if (lineIndex < 0 || lineIndex >= LineCount())
        return 0;
    return static_cast<int>(fLines[static_cast<std::size_t>(lineIndex)].Words.size());
}

void TWordReader::SeekWord()
{
    // The cursor moves on only when the next word is sought. After the last word of a line is
    // read, Line still names that line, and ReadLine would return it.
    while (Line < LineCount() && Item >= CurrentLineWordCount()) {
        ++Line;
        Item = 0;
    }
    if (Line >= LineCount())
        throw EInOutError(incompleteFile);
}

std::string TWordReader::ReadWord()
{
    SeekWord();
    return fLines[static_cast<std::size_t>(Line)].Words[static_cast<std::size_t>(Item++)];
}

void TWordReader::ConversionError(const char* expected) const
{
    // ReadWord has already moved Item past the faulty word, so Item is its number counted from 1,
    // while Line still counts from 0.
    throw EInOutError("Error on Line " + std::to_string(Line + 1) + " Item " + std::to_string(Item) + "\r" +
                      expected);
}

std::int32_t TWordReader::ReadInteger()
{
    std::string word = ReadWord();
    auto value = ParseReal(word, '.');
    if (!value || !IsIntegerValue(*value))
        ConversionError("An integer was expected but not found.");
    return static_cast<std::int32_t>(*value);
}

Real TWordReader::ReadFloat()
{
    std::string word = ReadWord();
    auto value = ParseReal(word, '.');
    if (!value)
        ConversionError("A floating point number was expected but not found.");
    return *value;
}

std::string TWordReader::ReadWords()
{
    std::string text;
    while (true) {
        SeekWord();
        const std::string& word = fLines[static_cast<std::size_t>(Line)].Words[static_cast<std::size_t>(Item)];
        // With "Elm Street 12" the result is "Elm Street" and Item stays at 2, on the number. The
        // words may run over several lines; if no number follows them, SeekWord raises.
        if (ParseReal(word, '.'))
            return text;
        if (!text.empty())
            text += ' ';
        text += word;
        ++Item;
    }
}

std::string TWordReader::ReadLine()
{
    if (Eof())
        throw EInOutError(incompleteFile);
    std::string line = fLines[static_cast<std::size_t>(Line)].OrigString;
    ++Line;
    Item = 0;
    return line;
}

int TWordReader::CountWordsLine()
{
    if (Eof())
        throw EInOutError(incompleteFile);
    int count = CurrentLineWordCount();
    ++Line;
    Item = 0;
    return count;
}
