#pragma once

#include "platform/Real.h"

#include <vector>

// The soil bands of the side view and of its printed page: a layer's band cut off by the sloping
// ground line, in world coordinates (X across from the pile axis, Y depth growing downward).

struct WorldPoint {
    Real X = 0;
    Real Y = 0;
    bool operator==(const WorldPoint&) const = default;
};

enum class LineMeeting { Crossing = 0, Parallel = 1, Coincident = 2 };

// The meeting of the unbounded line through p1 and p2 with the line through p3 and p4; `at` is the
// crossing, (0, 0) when the lines do not cross in one point.
LineMeeting SegmentIntersection(WorldPoint p1, WorldPoint p2, WorldPoint p3, WorldPoint p4, WorldPoint& at);

// The tangent of the ground slope in degrees; a slope steeper than 89 degrees either way is drawn at
// 89 degrees, where the ground line would leave any page.
Real GroundTangent(Real slopeDegrees);

// The ground surface: depth Y0 at the pile axis, falling by Tangent per unit of X.
struct GroundLine {
    Real Y0 = 0;
    Real Tangent = 0;
    Real YAt(Real x) const { return Y0 + Tangent * x; }
};

// The part of the band from `left` to `right` and from depth `top` to `bottom` that lies below the
// ground (on it included): a polygon of 3 to 5 corners, or none when the band lies above the ground.
std::vector<WorldPoint> SoilBandPolygon(Real left, Real right, Real top, Real bottom, const GroundLine& ground);
