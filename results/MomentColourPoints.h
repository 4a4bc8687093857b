#pragma once

#include <vector>

// The moment of one load case against depth, coloured by its size: green where the magnitude stays
// within the limit of its depth (1000 down to a depth of 20, 50 below, in the units of the result store),
// red where it exceeds it, with a point added exactly at the limit where the line crosses it. A moment
// equal to the limit counts as within it. Each point's colour is that of the segment leading to it.
struct MomentNode {
    double moment = 0;
    double depth = 0;
};

struct ColouredMomentPoint {
    double moment = 0;
    double depth = 0;
    bool exceeds = false; // red when set, green otherwise
    bool operator==(const ColouredMomentPoint&) const = default;
};

double MomentLimitAt(double depth);
std::vector<ColouredMomentPoint> MomentColourPoints(const std::vector<MomentNode>& nodes);
