#pragma once

#include "legacy/LegacyReadContext.h"

// The loading blocks of formats 6 to 9. Formats 8 and 9 read them as the current format does; formats 6
// and 7 carry one distributed load profile (depths in inches under USCS) and one soil movement profile,
// each always present. An LRFD load has a profile from two points on.
void ReadLegacyLoadingSection(LegacyReadContext& ctx);
void ReadLegacyLRFDLoadsSection(LegacyReadContext& ctx);
void ReadLegacySoilMovementsSection(LegacyReadContext& ctx);
