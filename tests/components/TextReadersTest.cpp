#include "components/Exceptions.h"
#include "components/files/LineReader.h"
#include "components/files/WordReader.h"
#include "platform/DecimalSeparator.h"
#include "tests/support/ExceptionMessage.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <random>
#include <string_view>
#include <vector>

namespace {

std::string InOutMessage(const std::function<void()>& action) { return MessageOf<EInOutError>(action); }

const std::string incomplete = "This file either invalid or incomplete.";

} // namespace

TEST(LineReader, ReadsFileWithOneLineLookAhead)
{
    TempFolder folder;
    TLineReader reader(folder.WriteBytes("data.kn10d", "KALNOP10\r\n  12\tabc -3.5e1 \r\nEND"));
    EXPECT_FALSE(reader.Eof());
    EXPECT_EQ(reader.peekLine(), "KALNOP10");
    EXPECT_EQ(reader.peekLine(), "KALNOP10");
    EXPECT_EQ(reader.readLine(), "KALNOP10");
    ParsedLine words = reader.readLineParsed();
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0].AsDouble(), 12.0);
    EXPECT_TRUE(words[1] == "abc");
    EXPECT_EQ(reader.readLine(), "END");
    EXPECT_TRUE(reader.Eof());
    // Past the end: the index error, not an input/output error, and no move.
    EXPECT_THROW(reader.peekLine(), EListError);
    EXPECT_THROW(reader.readLine(), EListError);
    EXPECT_THROW(reader.readLineParsed(), EListError);
    EXPECT_EQ(reader.CurrentLineIndex(), 3);
}

TEST(LineReader, EmptyFileIsOneEmptyLineAndMissingFileRaises)
{
    TempFolder folder;
    TLineReader reader(folder.WriteBytes("empty.txt", ""));
    EXPECT_FALSE(reader.Eof());
    EXPECT_EQ(reader.readLine(), "");
    EXPECT_TRUE(reader.Eof());
    EXPECT_THROW(TLineReader(folder / "missing.txt"), EInOutError);
    TLineReader windows(folder.WriteBytes("w.txt", "Soil \xB0\r\n"));
    EXPECT_EQ(windows.readLine(), "Soil \u00B0");
    EXPECT_TRUE(windows.Eof());
}

TEST(WordReader, TypedReadsInSequence)
{
    TWordReader reader(std::vector<std::string>{"3 4.5", "x"});
    EXPECT_EQ(reader.ReadInteger(), 3);
    EXPECT_EQ(reader.ReadFloat(), 4.5L);
    EXPECT_EQ(reader.ReadWord(), "x");
    EXPECT_EQ(InOutMessage([&] { reader.ReadWord(); }), incomplete);
}

TEST(WordReader, ConversionMessagesNameLineAndItem)
{
    TWordReader reader(std::vector<std::string>{"1", "2", "3", "9 2.5 7.0 2147483648 abc"});
    for (int i = 0; i < 4; ++i)
        reader.ReadWord();
    EXPECT_EQ(InOutMessage([&] { reader.ReadInteger(); }),
              "Error on Line 4 Item 2\rAn integer was expected but not found.");
    EXPECT_EQ(reader.ReadInteger(), 7);
    EXPECT_EQ(InOutMessage([&] { reader.ReadInteger(); }),
              "Error on Line 4 Item 4\rAn integer was expected but not found.");
    EXPECT_EQ(InOutMessage([&] { reader.ReadFloat(); }),
              "Error on Line 4 Item 5\rA floating point number was expected but not found.");
}

TEST(WordReader, ReadFloatAlwaysUsesPeriodAndLeavesUserSeparator)
{
    SetDecimalSeparator(',');
    TWordReader reader(std::vector<std::string>{"4.5 4,5"});
    EXPECT_EQ(reader.ReadFloat(), 4.5L);
    EXPECT_EQ(DecimalSeparator(), ',');
    EXPECT_THROW(reader.ReadFloat(), EInOutError);
    EXPECT_EQ(DecimalSeparator(), ',');
    SetDecimalSeparator('.');
}

TEST(WordReader, ReadWordsStopsBeforeANumberAcrossLines)
{
    TWordReader reader(std::vector<std::string>{"Pile head", "12 ft"});
    EXPECT_EQ(reader.ReadWords(), "Pile head");
    EXPECT_EQ(reader.ReadWords(), "");
    EXPECT_EQ(reader.ReadInteger(), 12);
    EXPECT_EQ(InOutMessage([&] { reader.ReadWords(); }), incomplete);
    TWordReader gathering(std::vector<std::string>{"Deflection", "vs. Depth", "3"});
    EXPECT_EQ(gathering.ReadWords(), "Deflection vs. Depth");
}

TEST(WordReader, BlankLinesBetweenWordsArePassedOver)
{
    TWordReader reader(std::vector<std::string>{"a", "", "   ", "b", ""});
    EXPECT_EQ(reader.ReadWord(), "a");
    EXPECT_EQ(reader.ReadWord(), "b");
    EXPECT_EQ(InOutMessage([&] { reader.ReadWord(); }), incomplete);
    TWordReader words(std::vector<std::string>{"Title", "", "Next one", "5"});
    EXPECT_EQ(words.ReadWords(), "Title Next one");
}

TEST(WordReader, LinesAndCounts)
{
    TWordReader reader(std::vector<std::string>{"  a  b ", "\tlead  blanks", "x\ty z"});
    EXPECT_EQ(reader.LineCount(), 3);
    EXPECT_EQ(reader.GetWordCount(2), 3);
    EXPECT_TRUE(reader.AtStartOfLine());
    EXPECT_EQ(reader.CurrentLineWordCount(), 2);
    EXPECT_EQ(reader.CountWordsLine(), 2);
    EXPECT_EQ(reader.CurrentLine(), 1);
    EXPECT_EQ(reader.ReadWord(), "lead");
    EXPECT_FALSE(reader.AtStartOfLine());
    EXPECT_EQ(reader.ReadLine(), "\tlead  blanks");
    EXPECT_EQ(reader.ReadLine(), "x\ty z");
    EXPECT_TRUE(reader.Eof());
    EXPECT_EQ(InOutMessage([&] { reader.ReadWord(); }), incomplete);
    EXPECT_EQ(InOutMessage([&] { reader.ReadLine(); }), incomplete);
}

TEST(WordReader, ReadsFileAndEmptyFile)
{
    TempFolder folder;
    TWordReader reader(folder.WriteBytes("t.kn10t", "Graph 1\r\n2.5\r\n"));
    EXPECT_EQ(reader.NumberLines(), 2);
    EXPECT_EQ(reader.ReadWords(), "Graph");
    EXPECT_EQ(reader.ReadInteger(), 1);
    EXPECT_EQ(reader.ReadFloat(), 2.5L);
    TWordReader empty(folder.WriteBytes("e.txt", ""));
    EXPECT_EQ(empty.LineCount(), 1);
    EXPECT_EQ(InOutMessage([&] { empty.ReadWord(); }), incomplete);
    EXPECT_THROW(TWordReader(folder / "missing"), EInOutError);
}

TEST(WordReader, SplitsLinesAsByteByByteSplitting)
{
    // The words as a byte-by-byte splitting finds them: the line trimmed of blanks and control characters,
    // words ending at a blank or a tab, the blanks and control characters after them passed over.
    auto reference = [](std::string_view line) {
        std::vector<std::string_view> words;
        std::size_t begin = 0, end = line.size();
        auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
        while (begin < end && blank(line[begin]))
            ++begin;
        while (end > begin && blank(line[end - 1]))
            --end;
        while (begin < end) {
            std::size_t stop = begin;
            while (stop < end && line[stop] != ' ' && line[stop] != '\t')
                ++stop;
            words.push_back(line.substr(begin, stop - begin));
            begin = stop;
            while (begin < end && blank(line[begin]))
                ++begin;
        }
        return words;
    };
    std::mt19937 random(1219);
    const std::string alphabet = "0123456789.E-abcdefgh  \t\x01\r\xB0";
    for (int n = 0; n < 5000; ++n) {
        std::string line;
        const int length = static_cast<int>(random() % 60);
        for (int k = 0; k < length; ++k)
            line += alphabet[random() % alphabet.size()];
        std::vector<std::string_view> words;
        TWordReader::AppendWords(line, words);
        ASSERT_EQ(words, reference(line)) << '"' << line << '"';
    }
}
