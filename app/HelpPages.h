#pragma once

#include <string>
#include <vector>

// The four pages of the message help window: 1 the meaning of the version numbers, 2 the input data
// errors, 3 the runtime errors, 4 the warning messages. Each list entry names the message of the analysis
// run by its number and says in short what condition it reports.

struct HelpParagraph {
    std::string text; // " " is an empty line
    bool bullet = false;
};

struct HelpPage {
    std::string caption;
    std::vector<HelpParagraph> paragraphs;
};

inline constexpr int HelpPageCount = 4;

// The page of that number; a number outside 1 to 4 gives an empty page with no caption.
HelpPage BuildHelpPage(int pageNumber);
