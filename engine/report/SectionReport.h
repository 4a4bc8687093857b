#pragma once

#include "engine/solver/AnalysisData.h"
#include "engine/common/OutputText.h"
#include "engine/solver/SectionCurves.h"

namespace kalno::engine {

// The report's account of the nonlinear sections: axial capacities, and per thrust level the nominal moment,
// the cracking moment and the moment-curvature table; the nominal shear capacity where it is asked for.
void SectionCurvesReport(OutputText& out, const AnalysisData& data, const SectionCurves& curves, bool shear);

} // namespace kalno::engine
