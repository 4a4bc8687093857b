#include "model/BarLayouts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr Real Sqrt3 = std::numbers::sqrt3_v<Real>;

// Diameters beyond this are taken for a typing slip and laid out as points.
constexpr Real LargestBarDiameter = 100;

BarLayout Refused(LayoutStatus status)
{
    BarLayout layout;
    layout.status = status;
    return layout;
}

Real Distance(const SectionPoint& a, const SectionPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The clear distance between the two closest bars of different bundles (the generators write a bundle's
// bars one after another); none for a single bundle. The bars of one bundle touch by construction, so they
// are not compared with one another.
std::optional<Real> ClosestGap(const std::vector<SectionPoint>& p, std::size_t bundle, Real barDiameter)
{
    std::optional<Real> closest;
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = (i / bundle + 1) * bundle; j < p.size(); ++j)
            closest = std::min(closest.value_or(Distance(p[i], p[j])), Distance(p[i], p[j]));
    if (closest)
        *closest -= barDiameter;
    return closest;
}

// The split of n strands over the faces of the square, counter-clockwise from the bottom-left corner.
struct SquareFaces {
    int bottom = 0;
    int right = 0;
    int top = 0;
    int left = 0;
    bool centre = false;
};

SquareFaces SplitOverFaces(int n, bool extraOnTopAndBottom)
{
    const int quarter = n / 4;
    const int remainder = n % 4;
    SquareFaces f;
    f.centre = remainder % 2 == 1;
    f.bottom = extraOnTopAndBottom && remainder >= 2 ? quarter + 2 : quarter + 1;
    f.top = f.bottom;
    f.right = n / 2 - f.bottom;
    f.left = n - (f.centre ? 1 : 0) - n / 2 - f.top;
    return f;
}

BarLayout PlaceStrandsAroundSquare(int n, Real width, Real cover, Real strandDiameter, bool extraOnTopAndBottom)
{
    if (n < 4 || n > MaxLayoutPositions || cover <= 0)
        return Refused(LayoutStatus::Invalid);
    const Real h = width / 2 - cover - strandDiameter / 2;
    if (h <= 0)
        return Refused(LayoutStatus::DoesNotFit);

    const SquareFaces f = SplitOverFaces(n, extraOnTopAndBottom);
    BarLayout layout;
    layout.status = LayoutStatus::Placed;
    auto& p = layout.positions;
    // Top and bottom run corner to corner; the sides divide the face between the corners evenly.
    const auto corners = [&](int m, Real y, Real direction) {
        const Real step = 2 * h / (m - 1);
        for (int i = 0; i < m; ++i)
            p.push_back({direction * (-h + i * step), y});
    };
    const auto side = [&](int m, Real x, Real direction) {
        const Real step = 2 * h / (m + 1);
        for (int i = 1; i <= m; ++i)
            p.push_back({x, m == 1 ? 0 : direction * (-h + i * step)});
    };
    corners(f.bottom, -h, 1);
    side(f.right, h, 1);
    corners(f.top, h, -1);
    side(f.left, -h, -1);
    if (f.centre)
        p.push_back({0, 0});
    return layout;
}

} // namespace

BarLayout PlaceBarsInCircle(int n, int bundle, Real sectionDiameter, Real cover, Real barDiameter)
{
    if (sectionDiameter < barDiameter)
        return Refused(LayoutStatus::DoesNotFit);
    if (sectionDiameter <= 0 || cover <= 0 || n <= 0 || bundle < 1 || bundle > 3 || n * bundle > MaxLayoutPositions)
        return Refused(LayoutStatus::Invalid);
    const Real d = std::fabs(barDiameter) > LargestBarDiameter ? 0 : barDiameter;
    const Real r = sectionDiameter / 2 - cover - d / 2;
    if (r <= 0)
        return Refused(LayoutStatus::DoesNotFit);

    // Half the angle between the two bars of a pair, and the radius of the third bar of a bundle, which
    // lies inward of the pair, touching both.
    const Real a = d / (2 * r);
    const Real r3 = r - d * Sqrt3 / 2;
    const Real step = 2 * std::numbers::pi_v<Real> / n;
    BarLayout layout;
    layout.status = LayoutStatus::Placed;
    auto& p = layout.positions;
    const auto onCircle = [](Real radius, Real angle) { return SectionPoint{radius * std::cos(angle), radius * std::sin(angle)}; };
    for (int j = 0; j < n; ++j) {
        const Real theta = j * step;
        if (bundle == 1) {
            p.push_back(n == 1 ? SectionPoint{} : onCircle(r, theta));
        } else if (bundle == 2 && n == 1) {
            p.push_back({-d / 2, 0});
            p.push_back({d / 2, 0});
        } else {
            p.push_back(onCircle(r, theta - a));
            p.push_back(onCircle(r, theta + a));
            if (bundle == 3)
                p.push_back(onCircle(r3, theta));
        }
    }
    if (bundle == 1 && n > 1)
        layout.clearSpacing = Distance(p[1], p[0]) - d;
    else if (bundle == 2 && n > 1)
        layout.clearSpacing = Distance(p[2], p[1]) - d;
    else if (bundle == 3)
        // With one bundle the gap is that between the bundle and the centre of the section.
        layout.clearSpacing = Distance(n > 1 ? p[3] : SectionPoint{}, p[1]) - d;
    layout.closestGap = ClosestGap(p, n == 1 ? p.size() : static_cast<std::size_t>(bundle), d);
    return layout;
}

BarLayout PlaceBarsInRectangle(int n, int nx, int ny, Real width, Real depth, Real cover, Real barDiameter, int bundle)
{
    if (width < barDiameter || depth < barDiameter)
        return Refused(LayoutStatus::DoesNotFit);
    if (width <= 0 || depth <= 0 || cover <= 0 || n <= 0 || n > MaxLayoutPositions || bundle < 1 || bundle > 3 ||
        nx < 1 || ny < 1)
        return Refused(LayoutStatus::Invalid);
    const bool perimeterOnly = nx > 2 && ny > 2;
    const long points = perimeterOnly ? 2L * nx + 2L * ny - 4 : static_cast<long>(nx) * ny;
    if (points * bundle > MaxLayoutPositions)
        return Refused(LayoutStatus::Invalid);

    const Real d = std::fabs(barDiameter) > LargestBarDiameter ? 0 : barDiameter;
    Real hx = width / 2 - cover - d / 2;
    Real hy = depth / 2 - cover - d / 2;
    if (hx < 0 || hy < 0)
        return Refused(LayoutStatus::DoesNotFit);
    // A bundle is wider (and a three-bar bundle higher) than one bar: its grid point moves inward.
    if (bundle >= 2)
        hx -= d;
    if (bundle == 3)
        hy -= 2 * Sqrt3 * d / 3;
    if ((nx > 1 && hx < 0) || (ny > 1 && hy < 0))
        return Refused(LayoutStatus::DoesNotFit);

    const Real sx = nx > 1 ? 2 * hx / (nx - 1) : 0;
    const Real sy = ny > 1 ? 2 * hy / (ny - 1) : 0;
    BarLayout layout;
    layout.status = LayoutStatus::Placed;
    auto& p = layout.positions;
    for (int k = 1; k <= ny; ++k) {
        const Real y = ny == 1 ? 0 : -hy + (k - 1) * sy;
        for (int l = 1; l <= nx; ++l) {
            if (perimeterOnly && k > 1 && k < ny && l > 1 && l < nx)
                continue;
            const Real x = nx == 1 ? 0 : -hx + (l - 1) * sx;
            switch (bundle) {
            case 1: p.push_back({x, y}); break;
            case 2:
                p.push_back({x - d / 2, y});
                p.push_back({x + d / 2, y});
                break;
            default:
                // A triangle of touching bars, apex up, centred on the grid point.
                p.push_back({x - d / 2, y - Sqrt3 * d / 6});
                p.push_back({x + d / 2, y - Sqrt3 * d / 6});
                p.push_back({x, y + Sqrt3 * d / 3});
                break;
            }
        }
    }
    layout.clearSpacing = std::min(sx, sy) - d;
    layout.closestGap = ClosestGap(p, static_cast<std::size_t>(bundle), d);
    return layout;
}

BarLayout PlaceStrandsInSquare(int n, Real width, Real cover, Real strandDiameter)
{
    return PlaceStrandsAroundSquare(n, width, cover, strandDiameter, true);
}

BarLayout PlaceStrandsInWeakSquare(int n, Real width, Real cover, Real strandDiameter)
{
    return PlaceStrandsAroundSquare(n, width, cover, strandDiameter, false);
}

Real BarDiameterFromArea(Real area)
{
    return area > 0 ? std::sqrt(4 * area / std::numbers::pi_v<Real>) : 0;
}
