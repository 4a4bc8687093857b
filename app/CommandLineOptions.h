#pragma once

#include <optional>
#include <string>
#include <vector>

// The options that ask about the program itself. They are answered on standard output before any window
// opens, so they work without a display; every other argument is the input file to open.

inline constexpr const char* VersionOption = "--version";
inline constexpr const char* HelpOption = "--help";

// The text printed for `arguments` (without the program's name) when one of them is "--version",
// "--help" or "-h"; none when the program is to start its window.
std::optional<std::string> InformationOptionText(const std::vector<std::string>& arguments);
