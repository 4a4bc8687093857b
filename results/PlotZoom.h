#pragma once

#include "results/PlotData.h"

// Zooming a plot window's graph, in data coordinates. `full` is the range the window opened with; no
// zoomed view ever reaches beyond it.

// A right click at `p`: the shown range doubled about the point, as far as the full range allows.
TFloatRect ZoomOut(const TFloatRect& shown, const TFloatRect& full, TFloatPoint p);

// A rectangle dragged from `a` to `b`: the range it covers on each axis, widened about its centre to
// a twentieth of the full range when it is narrower, and moved back inside the full range.
TFloatRect ZoomIn(TFloatPoint a, TFloatPoint b, const TFloatRect& full);
