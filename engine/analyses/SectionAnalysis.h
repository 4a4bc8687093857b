#pragma once

#include "engine/solver/AnalysisData.h"
#include "engine/common/EngineInput.h"
#include "engine/solver/SectionCurves.h"

#include <vector>

namespace kalno::engine {

inline constexpr int MaxThrustLevels = 101;
// Levels generated for the interaction diagram of a lateral run span this fraction of the tension and the
// compression capacities: at the capacities themselves no curve exists.
inline constexpr Real InteractionSpan = 0.95L;
inline constexpr int InteractionLevels = 21;

// The thrust levels (N, ascending, at most 101) of every pile section: none for an elastic section. The
// section-only analysis takes them from its thrust input; a lateral run takes the thrusts of its cases and,
// for the interaction diagram, levels from the tension to the compression capacity.
std::vector<std::vector<Real>> ThrustLevels(const EngineInput& input, const AnalysisData& data);

} // namespace kalno::engine
