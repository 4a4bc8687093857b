#pragma once

#include <string>

// Which LRFD checks a run made and whether every load case combination passed them, as the engine's report
// states them in its section "LRFD Performance by Load Case Combination": one line per check and combination,
// ending ": passes." or ": FAILS.", or "...; not checked." where no section has the capacity for it.
struct LrfdCheckSummary {
    bool reportRead = false;
    bool momentChecked = false;
    bool momentPasses = true;
    bool shearChecked = false;
    bool shearPasses = true;

    bool AllMadePass() const { return momentPasses && shearPasses; }
};

LrfdCheckSummary ReadLrfdChecks(const std::string& reportText);

// The box after an LRFD run: the checks made and whether they passed, the checks not made, and the reminder
// of the serviceability checks left to the user.
std::string LrfdCompletedText(const LrfdCheckSummary& checks);
