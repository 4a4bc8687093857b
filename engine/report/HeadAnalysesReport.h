#pragma once

#include "engine/solver/AnalysisData.h"
#include "engine/common/EngineInput.h"
#include "engine/analyses/HeadAnalyses.h"
#include "engine/common/OutputText.h"

#include <string>
#include <vector>

namespace kalno::engine {

// The report sections of the pile-head stiffness matrix, the pushover and the buckling analysis that the run
// computed, in the input's units.
void HeadAnalysesReport(OutputText& out, const AnalysisData& data, const EngineInput& input, const HeadAnalyses& head);

// One run-notes line per analysis computed: what it produced.
std::vector<std::string> HeadAnalysesNotes(const AnalysisData& data, const HeadAnalyses& head);

} // namespace kalno::engine
