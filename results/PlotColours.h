#pragma once

#include "components/RgbColour.h"
#include "results/PlotData.h"

#include <array>
#include <vector>

// The colour cycle of curves, shared by the plot windows (curves, legend list and legend box) and the
// charts of the presentation and summary windows, so that a load case has one colour in every window.

inline constexpr int LineColorCount = 10;
extern const std::array<RgbColour, LineColorCount> LineColors;

// The colour of slot n of the cycle (n from 0; the cycle repeats after 10).
RgbColour LineColor(int n);

// The colour slot of every main line: its position among the active lines (hidden lines keep their
// slot), or -1 for an inactive line.
std::vector<int> ColourSlots(const TGraphPlot& plot);
