#pragma once

#include "engine/solver/AnalysisData.h"
#include "engine/common/EngineInput.h"
#include "engine/analyses/LateralAnalysis.h"
#include "engine/input/Validation.h"
#include "engine/report/CaseTexts.h"
#include "engine/report/NodeTexts.h"

#include <string>
#include <vector>

namespace kalno::engine {

struct LrfdResults;

struct RunFiles {
    std::string input;
    std::string report;
    std::string plot;
    std::string notes;
    std::string userName;
    std::string company;
    // The local date and time at which the run began, as the report's header gives it; none where empty.
    std::string started;
    // Convergence far beyond the input's own (tolerance / 10,000, not below 1e-12 of the pile length; ten times
    // the iteration limit): a reference solution that a faster or changed engine is judged against.
    bool tightConvergence = false;
};

// Everything the report of one run shows. Input, analysis and results are absent when the run ended before
// them.
struct ReportContext {
    const RunFiles* files = nullptr;
    const EngineInput* input = nullptr;
    const ValidationResult* validation = nullptr;
    const AnalysisData* analysis = nullptr;
    const LateralResults* results = nullptr;
    const SectionCurves* sectionCurves = nullptr; // the nonlinear sections, in both kinds of analysis
    const LrfdResults* lrfd = nullptr;            // the checks of an LRFD run
    const CaseTexts* caseTexts = nullptr;         // tables of the cases made beforehand
    std::vector<std::string> messages; // reasons the run ended early, and other notes
    std::vector<InputIssue> runtimeWarnings;
    int returnCode = 0;
};

// The output report: the input echoed with its units and the defaults applied, the sign convention, the
// response of every load case and the summaries, then warnings and the final code. UTF-8 text; the caller
// converts it for the file.
std::string BuildReport(const ReportContext& context);
// The same text in the parts it is made of, for a file that takes them where they stand: the tables of the cases
// that the context's caseTexts hold stay there, which must outlive the text.
OutputText ReportText(const ReportContext& context);

// The report's tables: numbers of five digits in fields of 13 characters.
inline constexpr int ReportFieldWidth = 13;
inline constexpr int ReportFieldDigits = 5;

// The unit of the report's depths in SI metres: ft for USCS input, m for SI.
Real ReportDepthUnit(const EngineInput& in);

// The table of load case `index`: how it ended, its pile-head values and maxima, its nodes unless the input
// asks for the summary only, and its rows of head deflection against length. The depth fields of `nodes`
// (NodeTexts::Kind::ReportFields) serve where they are those of the case's nodes, and the numbers that the case's node
// lines in the plot file kept (PlotCaseLines) where they are given.
void ReportCaseTable(OutputText& out, const AnalysisData& data, const EngineInput& in, const CaseOutcome& outcome,
                     std::size_t index, const NodeTexts* nodes = nullptr,
                     const std::vector<OutputText::WordNumber>* plotNumbers = nullptr);

// Meaning of a return code, by its band.
std::string DescribeReturnCode(int code);

} // namespace kalno::engine
