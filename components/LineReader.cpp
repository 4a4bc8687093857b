#include "components/LineReader.h"

#include "components/Exceptions.h"
#include "components/TextFile.h"

TLineReader::TLineReader(const std::filesystem::path& fileName, std::uintmax_t maxBytes)
{
    Take(ReadTextFile(fileName, maxBytes));
}

TLineReader::TLineReader(const std::vector<std::string>& lines)
{
    // The lines go into one text as they stand, a line end inside a line included; each view is cut at
    // its own length rather than split again.
    std::size_t total = 0;
    for (const std::string& line : lines)
        total += line.size();
    auto text = std::make_shared<std::string>();
    text->reserve(total);
    for (const std::string& line : lines)
        *text += line;
    fLines.reserve(lines.size());
    std::size_t start = 0;
    for (const std::string& line : lines) {
        fLines.emplace_back(text->data() + start, line.size());
        start += line.size();
    }
    fText = std::move(text);
}

TLineReader TLineReader::FromText(std::string text)
{
    TLineReader reader;
    reader.Take(std::move(text));
    return reader;
}

void TLineReader::Take(std::string text)
{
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
