#pragma once

#include <array>
#include <string>
#include <string_view>

// The five title lines of a project as its information dialog shows them. New data hold each line as its
// name and a text ("Client: Acme"); the dialog shows the name as the label of a box that holds the text
// alone, so that typing in the box cannot change the name, and joins them again when it stores the line.

// The names of the five lines, as their labels show them.
inline constexpr std::array<std::string_view, 5> TitleLineNames{"Project Name:", "Job Number:", "Client:", "Engineer:",
                                                                "Description:"};

struct TitleLine {
    bool named = false;  // the line begins with its name
    std::string text;    // what follows the name and its blank, or the whole line
};

// A stored line split into its name and its text; a line that does not begin with its name is all text.
TitleLine SplitTitleLine(std::string_view line, std::string_view name);

// The line to store: the name, a blank and the text for a line that was named, else the text as it stands.
std::string JoinTitleLine(bool named, std::string_view name, std::string_view text);

// The most characters the box of a line may take, so that the stored line stays within `lineLimit`.
int TitleTextLimit(bool named, std::string_view name, int lineLimit);
