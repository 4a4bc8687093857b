#pragma once

#include "engine/common/EngineInput.h"
#include "model/InputTables.h"
#include "model/ProgramData.h"

namespace kalno::engine {

// The tabular half of the engine's input taken from the program's input tables: soil layers with their
// property tables, load cases, distributed load and soil movement profiles, p-y multipliers, tip shear and
// the p-y output depths. Profiles are taken only where the data's options ask for them.
void MapInputTables(const InputTables& tables, const TProgramData& data, EngineInput& input);

} // namespace kalno::engine
