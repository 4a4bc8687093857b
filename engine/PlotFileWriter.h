#pragma once

#include "engine/AnalysisData.h"
#include "engine/LateralAnalysis.h"

#include <string>

namespace kalno::engine {

// The plot file of a lateral analysis with elastic sections (kind 1: no moment-curvature block, no stiffness
// block): computed p-y curves, the response of every load case, the pile-head summary and the empty
// pushover and buckling blocks. Values are in the input's unit system: lengths and deflections in inches or
// metres, moments in in-lb or kN-m, forces in lb or kN, p in lb/in or kN/m, EI in lb-in2 or kN-m2.
std::string BuildPlotFile(const AnalysisData& data, const LateralResults& results);

} // namespace kalno::engine
