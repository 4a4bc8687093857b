#include "components/files/TextFile.h"

#include "components/Exceptions.h"
#include "components/files/FileReplacement.h"
#include "components/files/TextEncoding.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

std::string Quoted(const std::filesystem::path& fileName) { return "\"" + fileName.string() + "\""; }

[[noreturn]] void NotAPlainFile(const std::filesystem::path& fileName)
{
    throw EInOutError("Cannot open file " + Quoted(fileName) + ": it is not a plain file");
}

[[noreturn]] void TooLarge(const std::filesystem::path& fileName, std::uintmax_t maxBytes)
{
    throw EInOutError("Cannot read file " + Quoted(fileName) + ": it is larger than a file of its kind can be (" +
                      std::to_string(maxBytes) + " bytes)");
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

} // namespace

std::string ReadWholeFile(const std::filesystem::path& fileName, std::uintmax_t maxBytes)
{
    // A pipe, a device or a folder is refused before it is opened, so that opening has no effect of its own,
    // and again once open, should the name have changed meanwhile. Opened without waiting, a pipe cannot hold
    // the reader.
    struct stat named {};
    if (::stat(fileName.c_str(), &named) == 0 && !S_ISREG(named.st_mode))
        NotAPlainFile(fileName);
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw EInOutError("Cannot open file " + Quoted(fileName) + ". " + std::strerror(errno));
    const Descriptor file(fd);
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode))
        NotAPlainFile(fileName);
    if (static_cast<std::uintmax_t>(opened.st_size) > maxBytes)
        TooLarge(fileName, maxBytes);
    // The size lets the bytes go straight into the string; what a growing file holds beyond it is read after,
    // up to the bound.
    std::string bytes(static_cast<std::size_t>(opened.st_size), '\0');
    std::size_t filled = 0;
    const auto readSome = [&](char* into, std::size_t room) {
        while (true) {
            const ssize_t got = ::read(fd, into, room);
            if (got >= 0)
                return static_cast<std::size_t>(got);
            if (errno != EINTR)
                throw EInOutError("Cannot read file " + Quoted(fileName));
        }
    };
    while (filled < bytes.size()) {
        const std::size_t got = readSome(bytes.data() + filled, bytes.size() - filled);
        if (got == 0) {
            bytes.resize(filled);
            return bytes;
        }
        filled += got;
    }
    char block[1 << 16];
    while (const std::size_t got = readSome(block, sizeof block)) {
        if (bytes.size() + got > maxBytes)
            TooLarge(fileName, maxBytes);
        bytes.append(block, got);
    }
    return bytes;
}

std::string ReadTextFile(const std::filesystem::path& fileName, std::uintmax_t maxBytes)
{
    return TakeWindows1252AsUtf8(ReadWholeFile(fileName, maxBytes));
}

std::vector<std::string> SplitTextLines(std::string_view text)
{
    const std::vector<std::string_view> views = SplitTextLineViews(text);
    return {views.begin(), views.end()};
}

std::vector<std::string_view> SplitTextLineViews(std::string_view text)
{
    std::vector<std::string_view> lines;
    if (text.empty()) {
        lines.emplace_back();
        return lines;
    }
    // Lines of a data file run to some tens of characters: room for most files at once.
    lines.reserve(text.size() / 32 + 1);
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* start = begin;
    while (true) {
        const auto* found = static_cast<const char*>(std::memchr(start, '\n', static_cast<std::size_t>(end - start)));
        const char* stop = found ? found : end;
        std::string_view line(start, static_cast<std::size_t>(stop - start));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!found) {
            // Text after the last line end is a last line; nothing after it is no line.
            if (start < end || lines.empty())
                lines.emplace_back(line);
            break;
        }
        lines.emplace_back(line);
        start = found + 1;
    }
    return lines;
}

std::vector<std::string> ReadTextFileLines(const std::filesystem::path& fileName, std::uintmax_t maxBytes)
{
    return SplitTextLines(ReadTextFile(fileName, maxBytes));
}

std::string ReadMarkedTextFile(const std::filesystem::path& fileName, std::uintmax_t maxBytes)
{
    return MarkedTextOf(ReadWholeFile(fileName, maxBytes));
}

std::vector<std::string> ReadMarkedTextFileLines(const std::filesystem::path& fileName, std::uintmax_t maxBytes)
{
    return SplitTextLines(ReadMarkedTextFile(fileName, maxBytes));
}

void WriteWholeFile(const std::filesystem::path& fileName, std::string_view bytes)
{
    ReplaceFiles({{fileName, bytes}});
}

void WriteTextFile(const std::filesystem::path& fileName, std::string_view text)
{
    if (IsAscii(text))
        WriteWholeFile(fileName, text);
    else
        WriteWholeFile(fileName, Utf8ToWindows1252(text));
}

void TextFileWriter::WriteLine(std::string_view line)
{
    text_ += line;
    text_ += "\r\n";
}

void TextFileWriter::Write(std::string_view text) { text_ += text; }
