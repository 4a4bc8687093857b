#include "components/Exceptions.h"
#include "components/files/LineReader.h"
#include "components/files/TextEncoding.h"
#include "components/files/TextFile.h"
#include "components/files/WordReader.h"
#include "tests/support/ExceptionMessage.h"
#include "tests/support/PlantedFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

TEST(TextEncoding, Windows1252AndUtf8)
{
    EXPECT_EQ(Windows1252ToUtf8("a\xB0" "b\x80\x96\xFF"), "a\u00B0b\u20AC\u2013\u00FF");
    EXPECT_EQ(Utf8ToWindows1252("a\u00B0b\u20AC\u2013\u00FF"), "a\xB0" "b\x80\x96\xFF");
    // No Windows-1252 byte, and malformed UTF-8: a question mark each.
    EXPECT_EQ(Utf8ToWindows1252("\u4E2D|\xC3|\xE2\x82"), "?|?|??");
    // Every byte survives the round trip, the undefined ones included.
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
}

// A text is tested in blocks of 64 bytes and a tail: one byte from 0x80 anywhere, at the edges of a block or
// in the tail, makes it not ASCII.
TEST(TextEncoding, IsAsciiFindsOneHighByteAnywhere)
{
    EXPECT_TRUE(IsAscii(""));
    for (const std::size_t length : {1u, 63u, 64u, 65u, 200u}) {
        const std::string plain(length, '~');
        EXPECT_TRUE(IsAscii(plain)) << length;
        for (const std::size_t at : {std::size_t{0}, length / 2, length - 1, std::size_t{63}, std::size_t{64}}) {
            if (at >= length)
                continue;
            for (const char high : {'\x80', '\xFF'}) {
                std::string text = plain;
                text[at] = high;
                EXPECT_FALSE(IsAscii(text)) << length << " at " << at;
            }
        }
    }
}

TEST(TextFile, LineSplitting)
{
    using Lines = std::vector<std::string>;
    struct Case {
        std::string text;
        Lines lines;
    };
    const Case cases[] = {
        {"", {""}},
        {"\n", {""}},
        {"a\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\n\r\n\r\nb", {"a", "", "", "b"}},
        {"a\n\n", {"a", ""}},
        {"x\ry\r\n", {"x\ry"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitTextLines(c.text), c.lines) << "text of " << c.text.size() << " bytes";
}

TEST(TextFile, WritesCrLfInWindows1252AndReadsBack)
{
    TempFolder folder;
    TextFileWriter writer;
    writer.WriteLine("Temperature 20 \u00B0C");
    writer.Write("a");
    writer.Write("b");
    writer.WriteLine();
    writer.WriteLine();
    writer.SaveTo(folder / "out.txt");
    EXPECT_EQ(folder.ReadBytes("out.txt"), "Temperature 20 \xB0" "C\r\nab\r\n\r\n");
    EXPECT_EQ(ReadTextFileLines(folder / "out.txt"), (std::vector<std::string>{"Temperature 20 \u00B0C", "ab", ""}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(TextFile, FailedWriteKeepsTheOldFileAndMissingFileRaises)
{
    TempFolder folder;
    folder.WriteBytes("keep.txt", "old\r\n");
    EXPECT_THROW(WriteTextFile(folder / "missing-folder" / "x.txt", "text"), EInOutError);
    EXPECT_EQ(folder.ReadBytes("keep.txt"), "old\r\n");
    EXPECT_THROW(ReadTextFile(folder / "none.txt"), EInOutError);
}

TEST(TextFile, ReadsEveryByteOfLargeAndEmptyFiles)
{
    TempFolder folder;
    std::string bytes;
    for (int i = 0; i < 200000; ++i)
        bytes += static_cast<char>(i * 7 % 256);
    for (const std::string& content : {bytes, std::string(), std::string(1 << 16, 'x')}) {
        folder.WriteBytes("in.bin", content);
        EXPECT_EQ(ReadWholeFile(folder / "in.bin"), content) << content.size() << " bytes";
        EXPECT_EQ(Utf8ToWindows1252(ReadTextFile(folder / "in.bin")), content) << content.size() << " bytes";
    }
}

std::string ReadFailure(const std::function<void()>& read) { return MessageOf<EInOutError>(read); }

// What is not a plain file is refused at once, by name, however it is read: nothing waits for a pipe's
// writer or reads an endless device.
TEST(TextFile, ReadersRefuseWhatIsNotAPlainFile)
{
    ForEachSpecialFile([](const SpecialFile& special, const TempFolder& folder) {
        const std::filesystem::path name = folder / "pile.kn10d";
        special.plant(name);
        const std::string expected = "Cannot open file \"" + name.string() + "\": it is not a plain file";
        EXPECT_EQ(ReadFailure([&] { ReadWholeFile(name); }), expected);
        EXPECT_EQ(ReadFailure([&] { ReadTextFileLines(name, 100); }), expected);
        EXPECT_EQ(ReadFailure([&] { TLineReader reader(name); }), expected);
        EXPECT_EQ(ReadFailure([&] { TWordReader reader(name); }), expected);
    });
}

// A file larger than its kind can hold is refused by name; one of the largest size is read whole.
TEST(TextFile, ReadersRefuseAFileLargerThanItsKindCanHold)
{
    TempFolder folder;
    const std::filesystem::path name = folder.WriteBytes("NAMES.DAT", std::string(100, 'n'));
    EXPECT_EQ(ReadWholeFile(name, 100), std::string(100, 'n'));
    folder.WriteBytes("NAMES.DAT", std::string(101, 'n'));
    const std::string expected =
        "Cannot read file \"" + name.string() + "\": it is larger than a file of its kind can be (100 bytes)";
    EXPECT_EQ(ReadFailure([&] { ReadWholeFile(name, 100); }), expected);
    EXPECT_EQ(ReadFailure([&] { TLineReader reader(name, 100); }), expected);
    EXPECT_EQ(ReadWholeFile(name), std::string(101, 'n'));
}
