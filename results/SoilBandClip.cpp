#include "results/SoilBandClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

LineMeeting SegmentIntersection(WorldPoint p1, WorldPoint p2, WorldPoint p3, WorldPoint p4, WorldPoint& at)
{
    const Real d = (p4.Y - p3.Y) * (p2.X - p1.X) - (p4.X - p3.X) * (p2.Y - p1.Y);
    const Real na = (p4.X - p3.X) * (p1.Y - p3.Y) - (p4.Y - p3.Y) * (p1.X - p3.X);
    const Real nb = (p2.X - p1.X) * (p1.Y - p3.Y) - (p2.Y - p1.Y) * (p1.X - p3.X);
    if (d == 0) {
        at = {};
        return na == 0 || nb == 0 ? LineMeeting::Coincident : LineMeeting::Parallel;
    }
    const Real ua = na / d;
    at = {p1.X + ua * (p2.X - p1.X), p1.Y + ua * (p2.Y - p1.Y)};
    return LineMeeting::Crossing;
}

Real GroundTangent(Real slopeDegrees)
{
    const Real limited = std::clamp(slopeDegrees, Real(-89), Real(89));
    return std::tan(limited * std::numbers::pi_v<Real> / 180);
}

std::vector<WorldPoint> SoilBandPolygon(Real left, Real right, Real top, Real bottom, const GroundLine& ground)
{
    std::vector<WorldPoint> polygon;
    if (!(right > left) || !(bottom > top))
        return polygon;
    const WorldPoint g1{left, ground.YAt(left)};
    const WorldPoint g2{right, ground.YAt(right)};
    const auto below = [&](const WorldPoint& p) { return p.Y >= ground.YAt(p.X); };
    const auto add = [&](const WorldPoint& p) {
        if (polygon.empty() || !(polygon.back() == p))
            polygon.push_back(p);
    };
    const auto crossing = [&](const WorldPoint& a, const WorldPoint& b) {
        WorldPoint at;
        SegmentIntersection(a, b, g1, g2, at);
        return at;
    };
    // The band's corners clipped against the ground, one edge at a time.
    const WorldPoint corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (int i = 0; i < 4; ++i) {
        const WorldPoint& from = corners[i];
        const WorldPoint& to = corners[(i + 1) % 4];
        if (below(to)) {
            if (!below(from))
                add(crossing(from, to));
            add(to);
        } else if (below(from)) {
            add(crossing(from, to));
        }
    }
    if (polygon.size() > 1 && polygon.front() == polygon.back())
        polygon.pop_back();
    if (polygon.size() < 3)
        polygon.clear();
    return polygon;
}
