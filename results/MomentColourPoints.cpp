#include "results/MomentColourPoints.h"

#include <cmath>

double MomentLimitAt(double depth) { return depth <= 20 ? 1000.0 : 50.0; }

std::vector<ColouredMomentPoint> MomentColourPoints(const std::vector<MomentNode>& nodes)
{
    std::vector<ColouredMomentPoint> points;
    if (nodes.empty())
        return points;
    MomentNode previous = nodes.front();
    for (const MomentNode& node : nodes) {
        const double limit = MomentLimitAt(node.depth);
        const bool above = std::fabs(node.moment) > limit;
        const bool previousAbove = std::fabs(previous.moment) > limit;
        if (above != previousAbove && node.moment != previous.moment) {
            // The crossing lies on the straight line between the two points, at the limit with the sign of
            // the current moment.
            const double target = node.moment > 0 ? limit : -limit;
            const double slope = (node.depth - previous.depth) / (node.moment - previous.moment);
            const double depth = slope * target + (node.depth - slope * node.moment);
            points.push_back({target, depth, previousAbove});
        }
        points.push_back({node.moment, node.depth, above});
        previous = node;
    }
    return points;
}
