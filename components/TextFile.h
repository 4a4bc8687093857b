#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Whole-file text reading and writing. Files hold Windows-1252 text; the program works in UTF-8.
// Reading accepts CR LF and LF line ends; writing always ends lines with CR LF.

// The bytes of a whole file. A file that cannot be opened or read raises EInOutError.
std::string ReadWholeFile(const std::filesystem::path& fileName);

// Writes the bytes as the whole file, as ReplaceFiles does (FileReplacement.h): a failed write leaves the
// old file as it was, and raises EInOutError. A symbolic link of the name is replaced by the file, never
// written through.
void WriteWholeFile(const std::filesystem::path& fileName, std::string_view bytes);

// The file's text converted to UTF-8. A file that cannot be opened or read raises EInOutError.
std::string ReadTextFile(const std::filesystem::path& fileName);

// The lines of a text without their line ends. An empty text is one empty line, and a last line gives
// the same lines with or without a line end after it.
std::vector<std::string> SplitTextLines(std::string_view text);
// The same lines as views into the text, for a reader that is done with them before the text goes.
std::vector<std::string_view> SplitTextLineViews(std::string_view text);

// ReadTextFile split into lines.
std::vector<std::string> ReadTextFileLines(const std::filesystem::path& fileName);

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
