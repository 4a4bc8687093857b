#pragma once

#include "legacy/LegacyReadContext.h"

// The SECTIONS block of formats 6 to 9: types 0 to 13 (-3 the cased section with a hollow core, -13 the
// user bending curves as moment versus curvature) with their dimensions, concrete, rebar, strands and
// elastic or user bending data; types 14 to 18 have no lines after their head. Formats 8 and 9 add the
// shear capacities. A count above 20, a section out of order and any count beyond its capacity are
// refused, naming the section.
void ReadLegacySectionsSection(LegacyReadContext& ctx);

// The warning of a type-11 section of undefined shape, in the words of each format.
const char* LegacyUndefinedShapeWarning(int format);
