#pragma once

#include "engine/solver/AnalysisData.h"
#include "engine/analyses/BucklingAnalysis.h"
#include "engine/common/EngineInput.h"
#include "engine/common/OutputText.h"
#include "engine/analyses/PileHeadStiffness.h"
#include "engine/analyses/PushoverAnalysis.h"

#include <string>

namespace kalno::engine {

// The optional analyses of the pile head that a run asks for, beside its load cases.
struct HeadAnalyses {
    bool stiffnessComputed = false;
    bool pushoverComputed = false;
    bool bucklingComputed = false;
    StiffnessResult stiffness;
    PushoverResult pushover;
    BucklingResult buckling;

    // The runtime error of the first analysis that failed, with its reason, or 0.
    int Error(std::string* problem = nullptr) const;
};

// `case1` is the solution of load case 1, or null.
HeadAnalyses RunHeadAnalyses(const EngineInput& input, const AnalysisData& data, const CaseResult* case1);

// Plot file blocks 5 (only when the stiffness matrix was computed), 6 and 7, in the file's units.
void WriteHeadAnalysisBlocks(OutputText& out, const AnalysisData& data, const HeadAnalyses& head);

} // namespace kalno::engine
