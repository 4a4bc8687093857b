#pragma once

#include "model/BarLayouts.h"

#include <string>
#include <vector>

struct SectionRec;

// The property report of section k: its type, dimensions and materials, the properties computed from
// them, and the positions of its bars or strands (as drawn), one value a line in the data's units.
std::string SectionPropertyReport(const SectionRec& section, int k, int units, const std::vector<SectionPoint>& positions);
