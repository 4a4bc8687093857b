#include "results/PlotZoom.h"

#include <algorithm>

namespace {

void ZoomOutAxis(Real& low, Real& high, Real fullLow, Real fullHigh, Real p)
{
    const Real half = std::min(high - low, (fullHigh - fullLow) / 2);
    if (p < fullLow + half)
        p = fullLow + half;
    if (p > fullHigh - half)
        p = fullHigh - half;
    low = p - half;
    high = p + half;
}

void ZoomInAxis(Real& low, Real& high, Real a, Real b, Real fullLow, Real fullHigh)
{
    low = std::min(a, b);
    high = std::max(a, b);
    const Real full = fullHigh - fullLow;
    if (full <= 20 * (high - low))
        return;
    const Real centre = (low + high) / 2;
    low = centre - full / 40;
    high = centre + full / 40;
    if (low < fullLow) {
        high += fullLow - low;
        low = fullLow;
    }
    if (high > fullHigh) {
        low -= high - fullHigh;
        high = fullHigh;
    }
}

} // namespace

TFloatRect ZoomOut(const TFloatRect& shown, const TFloatRect& full, TFloatPoint p)
{
    TFloatRect r = shown;
    ZoomOutAxis(r.Left, r.Right, full.Left, full.Right, p.x);
    ZoomOutAxis(r.Top, r.Bottom, full.Top, full.Bottom, p.y);
    return r;
}

TFloatRect ZoomIn(TFloatPoint a, TFloatPoint b, const TFloatRect& full)
{
    TFloatRect r;
    ZoomInAxis(r.Left, r.Right, a.x, b.x, full.Left, full.Right);
    ZoomInAxis(r.Top, r.Bottom, a.y, b.y, full.Top, full.Bottom);
    return r;
}
