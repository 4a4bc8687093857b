#pragma once

#include "engine/common/EngineInput.h"
#include "model/ProgramData.h"

namespace kalno::engine {

// The scalar half of the engine's input taken from the program's data object: unit system, titles, analysis
// options and controls, batter and slope, and the pile sections. The tabular half (soil layers, loads and
// profiles) comes from the input tables.
void MapProgramData(const TProgramData& data, EngineInput& input);

} // namespace kalno::engine
