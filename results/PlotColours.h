#pragma once

#include "components/charts/LineColours.h"
#include "results/PlotData.h"

#include <vector>

// The colour slots of the pile-head analyses' curves: their lines' places in the plot windows, which the summary
// and presentation charts take as their colours, so that a curve has one colour in every window. A pushover of
// one head condition draws its one curve in the first slot.
namespace HeadAnalysisSlot {
inline constexpr int PinnedHead = 0;
inline constexpr int FixedHeadBesidePinned = 1;
inline constexpr int BucklingComputed = 0;
inline constexpr int BucklingFitted = 1;
inline constexpr int BucklingCapacity = 2;
} // namespace HeadAnalysisSlot

// The colour slot of every main line: its position among the active lines (hidden lines keep their
// slot), or -1 for an inactive line.
std::vector<int> ColourSlots(const TGraphPlot& plot);
