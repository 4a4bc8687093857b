#include "results/PolylineClip.h"

#include <algorithm>
#include <cmath>

namespace {

struct Segment {
    double x0, y0, x1, y1;
};

// The part of the segment within the rectangle (Liang-Barsky); false when none is.
bool ClipSegment(Segment& s, double left, double top, double right, double bottom)
{
    const double dx = s.x1 - s.x0;
    const double dy = s.y1 - s.y0;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x0 - left, right - s.x0, s.y0 - top, bottom - s.y0};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const Segment whole = s;
    s = {whole.x0 + t0 * dx, whole.y0 + t0 * dy, whole.x0 + t1 * dx, whole.y0 + t1 * dy};
    return true;
}

PixelPoint Rounded(double x, double y)
{
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

} // namespace

bool Within(PixelPoint point, const PixelRect& area)
{
    return point.X >= area.Left && point.X <= area.Right && point.Y >= area.Top && point.Y <= area.Bottom;
}

std::vector<std::vector<PixelPoint>> ClipPolyline(const std::vector<PixelPoint>& points, const PixelRect& area)
{
    std::vector<std::vector<PixelPoint>> runs;
    bool open = false; // the last run ends at the previous segment's end, inside the area
    for (std::size_t j = 0; j + 1 < points.size(); ++j) {
        Segment s{double(points[j].X), double(points[j].Y), double(points[j + 1].X), double(points[j + 1].Y)};
        const bool endsInside = Within(points[j + 1], area);
        if (!ClipSegment(s, area.Left, area.Top, area.Right, area.Bottom)) {
            open = false;
            continue;
        }
        if (!open)
            runs.push_back({Rounded(s.x0, s.y0)});
        runs.back().push_back(Rounded(s.x1, s.y1));
        open = endsInside;
    }
    if (points.size() == 1 && Within(points[0], area))
        runs.push_back(points);
    return runs;
}
