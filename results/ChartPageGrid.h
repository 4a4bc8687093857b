#pragma once

#include "results/PlotGeometry.h"

#include <vector>

// The cells of `count` charts printed on one page: inside `box`, two columns a quarter inch apart and
// as many rows as the charts need, a quarter inch apart, filled row by row, left cell first. A single
// chart takes the whole box. Nothing for no chart.
std::vector<PixelRect> ChartPageSlots(int count, const PixelRect& box, PixelPoint pixelsPerInch);
