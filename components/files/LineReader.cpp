/*
 * Splits a whole text into line views once, then hands the lines out in order by advancing
 * curLine.
 */
#include "components/files/LineReader.h"

#include "components/Exceptions.h"
#include "components/files/TextFile.h"

TLineReader::TLineReader(const std::filesystem::path& fileName, std::uintmax_t maxBytes)
{
    Take(ReadTextFile(fileName, maxBytes));
}

TLineReader TLineReader::FromText(std::string text)
{
    TLineReader reader;
    reader.Take(std::move(text));
    return reader;
}

void TLineReader::Take(std::string text)
{
    // The text moves into its shared place before it is split: the views point at its characters,
    // and moving the pointer afterwards leaves those where they are.
    auto shared = std::make_shared<const std::string>(std::move(text));
    fLines = SplitTextLineViews(*shared);
    fText = std::move(shared);
}

std::string_view TLineReader::CurrentLine() const
{
    if (Eof())
        throw EListError("List index out of bounds (" + std::to_string(curLine) + ")");
    return fLines[static_cast<std::size_t>(curLine)];
}

std::string TLineReader::readLine()
{
    // At the end CurrentLine throws before curLine advances, so a failed read leaves the position
    // unchanged.
    std::string line(CurrentLine());
    ++curLine;
    return line;
}

ParsedLine TLineReader::readLineParsed()
{
    const std::string_view line = CurrentLine();
    ++curLine;
    return ParsedLine::Split(line, fText);
}

LineWords TLineReader::readLineWords()
{
    const std::string_view line = CurrentLine();
    ++curLine;
    return LineWords(line);
}
