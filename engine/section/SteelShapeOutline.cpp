#include "engine/section/SteelShapeOutline.h"

#include <algorithm>
#include <numbers>
#include <vector>

namespace kalno::engine {

namespace {

enum Family { W, M, S, HP, C, MC, L, WT, MT, ST, DoubleL, HSS };

// A plate of the shape: its width along the bending axis, its height across it and the height of its centre.
struct Plate {
    Real width;
    Real height;
    Real centre;
};

bool IsIShape(int family) { return family == W || family == M || family == S || family == HP; }
bool IsTee(int family) { return family == WT || family == MT || family == ST; }

// Plates of the shape about the strong axis (x horizontal, the depth vertical) or, turned, about the weak
// axis, measured from an edge; the caller moves their centroid onto the bending axis.
std::vector<Plate> Plates(int family, Real b, Real d, Real tf, Real tw, bool strong)
{
    if (IsIShape(family) || ((family == C || family == MC) && strong))
        return strong ? std::vector<Plate>{{b, tf, d - tf / 2}, {b, tf, tf / 2}, {tw, d - 2 * tf, d / 2}}
                      : std::vector<Plate>{{2 * tf, b, b / 2}, {d - 2 * tf, tw, b / 2}};
    if (family == C || family == MC) // weak axis: the web on one side, the flanges standing out from it
        return {{d, tw, tw / 2}, {2 * tf, b - tw, tw + (b - tw) / 2}};
    if (IsTee(family))
        return strong ? std::vector<Plate>{{b, tf, d - tf / 2}, {tw, d - tf, (d - tf) / 2}}
                      : std::vector<Plate>{{tf, b, b / 2}, {d - tf, tw, b / 2}};
    if (family == L) { // legs b (horizontal) and d (vertical), thickness t
        if (!strong)
            std::swap(b, d);
        return {{b, tf, tf / 2}, {tf, d - tf, tf + (d - tf) / 2}};
    }
    if (family == DoubleL) // two angles with their vertical legs back to back
        return strong ? std::vector<Plate>{{2 * b, tf, tf / 2}, {2 * tf, d - tf, tf + (d - tf) / 2}}
                      : std::vector<Plate>{{d, 2 * tf, b}, {tf, b - tf, (b - tf) / 2}, {tf, b - tf, b + tf + (b - tf) / 2}};
    return {};
}

} // namespace

bool RolledShapeOutline(int family, const std::string& name, Real width, Real depth, Real flange, Real web,
                        bool strongAxis, RolledShape& out)
{
    out = RolledShape{};
    if (!(width > 0 && depth > 0 && flange > 0 && web > 0))
        return false;
    if (family == HSS) {
        // A round tube is named by its diameter and wall alone ("HSS6.625X0.280"), a rectangular one by its two
        // sides and its wall.
        if (std::count(name.begin(), name.end(), 'X') + std::count(name.begin(), name.end(), 'x') < 2) {
            Real d = std::max(width, depth), t = std::min(flange, d / 2);
            out.outline = Outline::Ring(d, t);
            out.face = d;
            out.area = std::numbers::pi_v<Real> * (d * d - (d - 2 * t) * (d - 2 * t)) / 4;
            return true;
        }
        Real b = strongAxis ? width : depth, h = strongAxis ? depth : width, t = std::min({flange, b / 2, h / 2});
        out.outline = Outline::Rectangle(b, h);
        if (b > 2 * t && h > 2 * t)
            out.outline.Add(Outline::Rectangle(b - 2 * t, h - 2 * t), -1);
        out.face = b;
        out.area = b * h - (b - 2 * t) * (h - 2 * t);
        return true;
    }
    std::vector<Plate> plates = Plates(family, width, depth, flange, web, strongAxis);
    if (plates.empty())
        return false;
    Real area = 0, moment = 0;
    for (const Plate& p : plates) {
        if (!(p.width > 0 && p.height > 0))
            return false;
        area += p.width * p.height;
        moment += p.width * p.height * p.centre;
    }
    const Real centroid = moment / area;
    for (const Plate& p : plates)
        out.outline.Add(Outline::Rectangle(p.width, p.height, p.centre - centroid));
    out.face = strongAxis ? width : depth;
    out.area = area;
    return true;
}

} // namespace kalno::engine
