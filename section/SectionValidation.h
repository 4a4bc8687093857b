#pragma once

#include "model/ProgramData.h"

#include <string>
#include <vector>

// How a failed check of a section is shown.
enum class SectionIssueKind {
    // An error box with the OK button.
    Error,
    // A warning box with the OK button.
    Warning,
    // A warning box with the buttons No and OK: answering OK accepts the value.
    Confirm,
};

struct SectionIssue {
    SectionIssueKind kind = SectionIssueKind::Error;
    std::string text;
    bool operator==(const SectionIssue&) const = default;
};

// The checks of working section k (1-based) that the analysis cannot do without, in the order their boxes
// are shown. `interactive` is set when the user presses OK, cleared when the editor closes: it decides
// whether a non-positive wall thickness of a cased shaft with core may be confirmed or only warned of.
// A section passes when this is empty, or when every issue is a Confirm the user accepts.
std::vector<SectionIssue> ValidateSection(const TProgramData& data, const SectionRec& section, int k, bool interactive);
