#pragma once

#include "components/LineColours.h"
#include "results/PlotData.h"

#include <vector>

// The colour slot of every main line: its position among the active lines (hidden lines keep their
// slot), or -1 for an inactive line.
std::vector<int> ColourSlots(const TGraphPlot& plot);
