#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Whole-file text reading and writing. Files hold Windows-1252 text; the program works in UTF-8.
// Reading accepts CR LF and LF line ends; writing always ends lines with CR LF.

// The most bytes a reader takes from a file whose kind sets no tighter bound: several times what the largest
// problem the program can hold writes, and a bound on the memory a read takes.
inline constexpr std::uintmax_t LargestFileRead = std::uintmax_t{256} << 20;

// The bytes of a whole file. A file that cannot be opened or read raises EInOutError naming it, and so does
// what is not a plain file (a pipe, a device, a folder, also where a link leads) and a file larger than
// `maxBytes`, the most a file of its kind can hold: no read waits for a writer or grows without end.
std::string ReadWholeFile(const std::filesystem::path& fileName, std::uintmax_t maxBytes = LargestFileRead);

// Writes the bytes as the whole file, as ReplaceFiles does (FileReplacement.h): a failed write leaves the
// old file as it was, and raises EInOutError. A symbolic link of the name is replaced by the file, never
// written through.
void WriteWholeFile(const std::filesystem::path& fileName, std::string_view bytes);

// The file's text converted to UTF-8, read as ReadWholeFile reads it.
std::string ReadTextFile(const std::filesystem::path& fileName, std::uintmax_t maxBytes = LargestFileRead);

// The lines of a text without their line ends. An empty text is one empty line, and a last line gives
// the same lines with or without a line end after it.
std::vector<std::string> SplitTextLines(std::string_view text);
// The same lines as views into the text, for a reader that is done with them before the text goes.
std::vector<std::string_view> SplitTextLineViews(std::string_view text);

// The text of a file written as MarkedTextBytes gives it (TextEncoding.h): what follows the UTF-8 mark, or
// Windows-1252 as UTF-8 without it. The engine writes its report and run notes so.
std::string ReadMarkedTextFile(const std::filesystem::path& fileName, std::uintmax_t maxBytes = LargestFileRead);
std::vector<std::string> ReadMarkedTextFileLines(const std::filesystem::path& fileName,
                                                 std::uintmax_t maxBytes = LargestFileRead);

// ReadTextFile split into lines.
std::vector<std::string> ReadTextFileLines(const std::filesystem::path& fileName,
                                           std::uintmax_t maxBytes = LargestFileRead);

// Writes a UTF-8 text as the whole file in Windows-1252, as WriteWholeFile does.
void WriteTextFile(const std::filesystem::path& fileName, std::string_view text);

// Gathers the lines of a file, each ended with CR LF, and writes them in one go.
class TextFileWriter {
public:
    TextFileWriter() = default;
    // Writes into `buffer`, emptied first: a writer that makes the same large text again and again hands
    // over the last one's storage, which then neither grows nor is mapped afresh.
    explicit TextFileWriter(std::string buffer) : text_(std::move(buffer)) { text_.clear(); }
    void WriteLine(std::string_view line = {});
    // Text without a line end, continued by the next Write or WriteLine.
    void Write(std::string_view text);
    const std::string& Text() const { return text_; }
    // The text, given up by a writer that is done.
    std::string TakeText() { return std::move(text_); }
    void SaveTo(const std::filesystem::path& fileName) const { WriteTextFile(fileName, text_); }

private:
    std::string text_;
};
