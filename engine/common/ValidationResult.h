#pragma once

#include <string>
#include <vector>

namespace kalno::engine {

struct InputIssue {
    int code = 0;
    std::string text;
};

// What the checks of an input found: errors (input-error band, and 300 for what this engine version does
// not compute) in the order of the input file, and warnings.
struct ValidationResult {
    std::vector<InputIssue> errors;
    std::vector<InputIssue> warnings;
    std::vector<std::string> notes;
    int FirstError() const { return errors.empty() ? 0 : errors.front().code; }
};

} // namespace kalno::engine
