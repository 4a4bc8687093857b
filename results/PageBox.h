#pragma once

#include "results/PlotGeometry.h"

// The part of a printed page one inch in from every edge of the paper, never outside the printable
// area; empty when the paper is too small for it. `paper` and `printable` are in printer pixels counted from the printable area's top-left corner.
PixelRect InchInsidePaper(const PixelRect& paper, const PixelRect& printable, PixelPoint pixelsPerInch);
