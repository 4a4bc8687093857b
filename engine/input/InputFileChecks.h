#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalno::engine {

// What an input file's text says before the program's reader takes it: the faults that the reader passes over
// (it is made for a program that shows a box and goes on) and that the engine must refuse with their own codes.
struct InputFileFaults {
    bool noBlock = false;    // no block keyword before the END line: not an input file
    // The first OPTIONS line that gives a switch with its own code (the unit system, LRFD, the stiffness matrix,
    // tip shear, soil movement, p-y modifiers) a value it does not have, and that code.
    int optionCode = 0;
    std::string optionLine;
    // The number of sections that the SECTIONS block's first line gives, where it gives one: the reader refuses a
    // count outside the table's range as an unreadable line, where the engine has a code for each side.
    std::optional<int> sectionCount;
};

InputFileFaults CheckInputFileText(const std::vector<std::string_view>& lines);

} // namespace kalno::engine
