#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

// Helpers shared by the fuzz targets. Every reader under test refuses bad input by raising an exception
// derived from std::exception; anything else that escapes, and every sanitizer report, is a fault.

inline std::string_view FuzzText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// Runs a reader and swallows the refusals it is allowed to raise.
template <class F> void Refusable(F&& read)
{
    try {
        read();
    } catch (const std::exception&) {
    }
}

// Readers that take a file name read the input from a file of this process, in memory where the system has
// such a folder, under the extension the reader looks at.
inline std::filesystem::path FuzzFile(std::string_view bytes, const std::string& extension)
{
    static const std::filesystem::path folder = [] {
        std::error_code error;
        const std::filesystem::path shm = "/dev/shm";
        return std::filesystem::is_directory(shm, error) ? shm : std::filesystem::temp_directory_path();
    }();
    const std::filesystem::path path = folder / ("kalno-fuzz-" + std::to_string(::getpid()) + extension);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        std::abort();
    std::fclose(file);
    return path;
}
