#pragma once

#include <string>

// Folder helpers over std::filesystem. The names keep their historical "Backslash"; the separator is
// the platform's own ('/').

// The path with a trailing separator unless it already ends in one. An empty path stays empty: it
// means the current folder, while a lone separator would mean the root.
std::string IncludeBackslash(const std::string& path);

// The folder part of a file name with a trailing separator ("/a/b.kn10d" gives "/a/"). A bare file name
// has no folder part and gives the empty folder, that is, the current one.
std::string ExtractPathWithBackslash(const std::string& fileName);
