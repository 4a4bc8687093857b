/*
 * Prepares folder strings for appending a file name: a result is either empty or ends in the
 * platform's separator.
 */
#include "components/files/Paths.h"

#include <filesystem>

std::string IncludeBackslash(const std::string& path)
{
    constexpr char separator = std::filesystem::path::preferred_separator;
    if (path.empty() || path.back() == separator)
        return path;
    return path + separator;
}

std::string ExtractPathWithBackslash(const std::string& fileName)
{
    return IncludeBackslash(std::filesystem::path(fileName).parent_path().string());
}
