#pragma once

#include "results/PlotGeometry.h"

#include <vector>

// The parts of a polyline inside `area` (edges included, Right and Bottom as the last pixels inside),
// each a run of vertices in the polyline's order. A device that cannot clip still shows a curve only
// within its graph.
// Whether the point lies in `area`, its Right and Bottom edges included.
bool Within(PixelPoint point, const PixelRect& area);

std::vector<std::vector<PixelPoint>> ClipPolyline(const std::vector<PixelPoint>& points, const PixelRect& area);
