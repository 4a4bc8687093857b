#pragma once

#include "legacy/LegacyReadContext.h"

#include <optional>

// The soil model of the current list that an old model number of formats 6, 7 and 8 names; nothing
// for a number those formats do not have.
std::optional<int> MapSoilModelCode(int format, int oldCode);

// The SOIL LAYERS block of formats 6 to 9: format 9 names the current models, the earlier formats
// their old numbers. A layer whose number names no model is refused, naming the layer and the number.
void ReadLegacySoilLayersSection(LegacyReadContext& ctx);
