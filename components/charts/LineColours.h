#pragma once

#include "components/charts/RgbColour.h"

#include <array>

// The colour cycle of curves, shared by the plot windows (curves, legend list and legend box) and the
// charts of the presentation and summary windows, so that a load case has one colour in every window.

inline constexpr int LineColorCount = 10;
extern const std::array<RgbColour, LineColorCount> LineColors;

// The colour of slot n of the cycle (n from 0; the cycle repeats after 10).
RgbColour LineColor(int n);
