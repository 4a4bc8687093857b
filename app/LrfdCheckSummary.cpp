/*
 * Finds out from the engine's report which LRFD checks were made and whether they passed, and
 * words the message shown after the run. ReadLrfdChecks scans the report line by line from the
 * section heading on and lets Take update a pair of flags for each check. LrfdCompletedText turns
 * the flags into sentences.
 */
#include "app/LrfdCheckSummary.h"

#include <sstream>

namespace {

// Updates the flags only for a line that begins with four blanks and the check's name. A failure
// is final: a later passing line sets `checked` but does not restore `passes`, so one failing
// combination among many decides the result.
void Take(const std::string& line, const std::string& check, bool& checked, bool& passes)
{
    const std::string lead = "    " + check + " check";
    if (line.rfind(lead, 0) != 0)
        return;
    if (line.find("not checked.") != std::string::npos)
        return;
    if (line.find(": passes.") != std::string::npos) {
        checked = true;
    } else if (line.find(": FAILS.") != std::string::npos) {
        checked = true;
        passes = false;
    }
}

} // namespace

LrfdCheckSummary ReadLrfdChecks(const std::string& reportText)
{
    LrfdCheckSummary out;
    // Without the heading the defaults are returned and reportRead stays false, which selects the
    // general wording in LrfdCompletedText.
    const std::size_t section = reportText.find("LRFD Performance by Load Case Combination");
    if (section == std::string::npos)
        return out;
    out.reportRead = true;
    std::istringstream lines(reportText.substr(section));
    std::string line;
    while (std::getline(lines, line)) {
        // std::getline splits at the line feed and leaves the carriage return of a CRLF ending on
        // the line.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        Take(line, "Moment", out.momentChecked, out.momentPasses);
        Take(line, "Shear", out.shearChecked, out.shearPasses);
    }
    return out;
}

std::string LrfdCompletedText(const LrfdCheckSummary& c)
{
    constexpr const char* Section = "the LRFD Performance by Load Case Combination section of the output report file";
    auto sentence = [&](bool checked, bool passes, const std::string& check, const std::string& notMade) {
        // Tested before `passes`, which is true by default and would otherwise report a check that
        // was not made as passed.
        if (!checked)
            return "\r\rNo " + check + " check was made: " + notMade + ".";
        if (passes)
            return "\r\rAll cases pass the " + check + " check.";
        return "\r\rOne or more cases FAIL the " + check + " check: see " + Section + ".";
    };
    std::string text;
    if (!c.reportRead) {
        text = std::string("The LRFD analysis was completed. Its checks are given in ") + Section + ".";
    } else {
        text = "The LRFD analysis was completed." +
               sentence(c.momentChecked, c.momentPasses, "moment", "no node lies in a section with a moment capacity") +
               sentence(c.shearChecked, c.shearPasses, "shear", "no section has a shear capacity, given or computed");
    }
    return text + "\r\rThe user must check pilehead deflection and rotations against serviceability requirements.";
}
