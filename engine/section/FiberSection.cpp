/*
 * Cuts a section into fibres and sums their stresses into axial force, moment, initial stiffness
 * and axial capacities. An outline answers how much of its area lies below a height, and AddLayers
 * takes differences of that area to place one fibre per layer, while AddPoint places bars
 * directly. Fibres refer to their materials by the index AddMaterial returned, which is not
 * checked, so materials must be added before any sum is taken. Strain and stress are positive in
 * compression, and moments are taken about y = 0, not about the centroid.
 */
#include "engine/section/FiberSection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kalno::engine {

namespace {

constexpr Real Pi = std::numbers::pi_v<Real>;

// The integral of the chord 2√(r² − y²) from −r to t; at t = 0 it gives πr²/2, half the circle.
// The two early returns keep t / r inside −1 to 1, where the arcsine and the root exist, and a
// zero radius never reaches the division.
Real CircleAreaBelow(Real r, Real t)
{
    if (t <= -r)
        return 0;
    if (t >= r)
        return Pi * r * r;
    Real u = t / r;
    return r * r * (std::asin(u) + u * std::sqrt(1 - u * u) + Pi / 2);
}

// Shoelace area of the polygon clipped to the half-plane y ≤ t (Sutherland-Hodgman on one edge).
Real PolygonAreaBelow(const std::vector<std::pair<Real, Real>>& p, Real t)
{
    std::vector<std::pair<Real, Real>> c;
    std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto a = p[i];
        auto b = p[(i + 1) % n];
        bool ina = a.second <= t, inb = b.second <= t;
        if (ina)
            c.push_back(a);
        // One end is below the line and the other above, so their heights differ and the division
        // is sound. An edge from y = 0 to y = 2 cut at t = 1 gives s = 0.5, its midpoint.
        if (ina != inb) {
            Real s = (t - a.second) / (b.second - a.second);
            c.push_back({a.first + s * (b.first - a.first), t});
        }
    }
    Real area = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        auto a = c[i];
        auto b = c[(i + 1) % c.size()];
        area += a.first * b.second - b.first * a.second;
    }
    // The absolute value makes the order of the points, clockwise or not, irrelevant; the sign of
    // a void is applied by the caller.
    return std::fabs(area) / 2;
}

bool IsConcrete(MaterialKind k)
{
    return k == MaterialKind::UnconfinedConcrete || k == MaterialKind::ConfinedConcrete ||
           k == MaterialKind::UserConcrete;
}

// Mean stress of a concrete layer whose strains run evenly from e − spread to e + spread, where the layer reaches
// into tension: its tension E ε from the cracking strain up, integrated exactly, and its compression by the
// midpoint of the part in compression. The stress at the centroid alone would give the layer the whole tension of
// its depth or none of it as the crack front passes, a step of the moment in every increment of curvature that
// cracks a layer; the mean lets the layer's tension go as the front crosses it. Elsewhere the centroid's stress.
double ConcreteLayerStress(const Material& m, double cracking, double e, double spread)
{
    const double lo = e - spread, hi = e + spread;
    // The centroid's stress serves for a point, for a layer wholly in compression, and for one
    // wholly on one side of the cracking strain, where the uncracked law is linear and its mean is
    // the centroid's value.
    if (!(spread > 0) || lo >= 0 || (hi <= 0 && (lo >= cracking || hi <= cracking)))
        return m.Stress(e);
    double sum = 0;
    // With cracking at −0.0001, e = −0.0001 and spread = 0.00005, the uncracked part runs from
    // −0.0001 to −0.00005 and the mean is −0.0000375 E, against −0.0001 E or nothing at the
    // centroid. Without tensile strength, cracking is 0 and this part is empty.
    const double tensionTop = std::min(hi, 0.0), tensionBottom = std::max(lo, cracking);
    if (tensionTop > tensionBottom)
        sum += m.modulus * (tensionTop * tensionTop - tensionBottom * tensionBottom) / 2;
    if (hi > 0)
        sum += hi * m.Stress(hi / 2);
    return sum / (hi - lo);
}

} // namespace

Outline Outline::Rectangle(Real width, Real depth, Real yCentre)
{
    Outline o;
    Real x = width / 2, y0 = yCentre - depth / 2, y1 = yCentre + depth / 2;
    o.polygons.push_back({{{-x, y0}, {x, y0}, {x, y1}, {-x, y1}}, 1});
    return o;
}

Outline Outline::Disc(Real diameter)
{
    Outline o;
    o.circles.push_back({diameter / 2, 1});
    return o;
}

// The hole is a second circle of negative sign. A wall of half the diameter or more leaves no
// hole, and the ring is a solid disc.
Outline Outline::Ring(Real diameter, Real wall)
{
    Outline o = Disc(diameter);
    if (diameter - 2 * wall > 0)
        o.circles.push_back({diameter / 2 - wall, -1});
    return o;
}

// Signs multiply, so a ring added with sign −1 removes its wall and gives back its hole.
Outline& Outline::Add(const Outline& other, Real sign)
{
    for (Circle c : other.circles) {
        c.sign *= sign;
        circles.push_back(c);
    }
    for (Polygon p : other.polygons) {
        p.sign *= sign;
        polygons.push_back(p);
    }
    return *this;
}

// A signed sum, not a union: parts that overlap count twice, and a void must lie within the area
// it is taken from.
Real Outline::AreaBelow(Real t) const
{
    Real a = 0;
    for (const Circle& c : circles)
        a += c.sign * CircleAreaBelow(c.radius, t);
    for (const Polygon& p : polygons)
        a += p.sign * PolygonAreaBelow(p.points, t);
    return a;
}

// Voids do not set the extent. The search starts at the axis, so the result is never above 0, as
// that of Top is never below it.
Real Outline::Bottom() const
{
    Real b = 0;
    for (const Circle& c : circles)
        if (c.sign > 0)
            b = std::min(b, -c.radius);
    for (const Polygon& p : polygons)
        if (p.sign > 0)
            for (auto& q : p.points)
                b = std::min(b, q.second);
    return b;
}

Real Outline::Top() const
{
    Real t = 0;
    for (const Circle& c : circles)
        if (c.sign > 0)
            t = std::max(t, c.radius);
    for (const Polygon& p : polygons)
        if (p.sign > 0)
            for (auto& q : p.points)
                t = std::max(t, q.second);
    return t;
}

int FiberSection::AddMaterial(const Material& m)
{
    materials_.push_back(m);
    const bool concrete = IsConcrete(m.kind) && m.modulus > 0;
    // Kept in step with materials_, so that one index serves both. The modulus is tested before it
    // divides; a tensile strength of 3 with a modulus of 30000 cracks at −0.0001.
    tensionLaws_.push_back({concrete, concrete && m.tensile > 0 ? -m.tensile / m.modulus : 0});
    hasConcrete_ = hasConcrete_ || IsConcrete(m.kind);
    return int(materials_.size()) - 1;
}

void FiberSection::AddLayers(const Outline& outline, int material, int layers)
{
    Real y0 = outline.Bottom(), y1 = outline.Top();
    if (!(y1 > y0) || layers < 1)
        return;
    Real h = (y1 - y0) / layers;
    Real below = 0;
    for (int i = 0; i < layers; ++i) {
        Real lo = y0 + i * h, mid = lo + h / 2, hi = lo + h;
        Real aMid = outline.AreaBelow(mid);
        // The last layer measures from beyond the top, so that round-off in y0 + i h cannot leave
        // out a sliver of area.
        Real aHi = i + 1 == layers ? outline.AreaBelow(y1 + h) : outline.AreaBelow(hi);
        // Each half is taken to act at its own middle. For a layer from 0 to 4 with areas 3 below
        // and 1 above, the centroid is (3·1 + 1·3) / 4 = 1.5 rather than 2.
        Real lower = aMid - below, upper = aHi - aMid;
        Real area = lower + upper;
        // Must be carried on before an empty layer is skipped, as the next layer's area is
        // measured from it.
        below = aHi;
        if (area <= 0)
            continue;
        // The centroid of the layer from the areas of its two halves.
        Real y = (lower * (lo + h / 4) + upper * (hi - h / 4)) / area;
        fibers_.push_back({double(area), double(y), material, -1, double(h / 2)});
    }
    // Later outlines widen the extent, while the first one sets it outright. Points added by
    // AddPoint leave it alone.
    top_ = hasExtent_ ? std::max(top_, y1) : y1;
    bottom_ = hasExtent_ ? std::min(bottom_, y0) : y0;
    hasExtent_ = true;
}

void FiberSection::AddPoint(Real area, Real y, int material, int displaced)
{
    fibers_.push_back({double(area), double(y), material, displaced, 0});
}

void FiberSection::Resultants(Real eps0, Real phi, Real& axial, Real& moment) const
{
    double n = 0, m = 0, e0 = double(eps0), k = double(phi);
    for (const Fiber& f : fibers_) {
        double e = e0 + k * f.y;
        const std::size_t material = std::size_t(f.material);
        const TensionLaw& law = tensionLaws_[material];
        // The spread takes the size of the curvature, since a negative one only swaps which face
        // of the layer is strained more. With phi = 0.0001 and a half depth of 0.5 it is 0.00005.
        double s = law.concrete ? ConcreteLayerStress(materials_[material], law.cracking, e, std::fabs(k) * f.halfDepth)
                                : materials_[material].Stress(e);
        // The layers were cut without holes for the bars, so the concrete at the bar would
        // otherwise count as well as the steel.
        if (f.displaced >= 0)
            s -= materials_[std::size_t(f.displaced)].Stress(e);
        n += s * f.area;
        m += s * f.area * f.y;
    }
    axial = n;
    moment = m;
}

Real FiberSection::Axial(Real eps0, Real phi) const
{
    Real n, m;
    Resultants(eps0, phi, n, m);
    return n;
}

Real FiberSection::InitialStiffness() const
{
    Real ei = 0;
    for (const Fiber& f : fibers_) {
        Real e = materials_[std::size_t(f.material)].modulus;
        if (f.displaced >= 0)
            e -= materials_[std::size_t(f.displaced)].modulus;
        // A layer's inertia about its own middle is left out, so the sum grows towards the exact
        // value with more layers: for a solid 1 wide and 2 deep with E = 1, two layers give 0.5
        // and four give 0.625, against 0.667.
        ei += e * f.area * f.y * f.y;
    }
    return ei;
}

} // namespace kalno::engine

namespace kalno::engine {

namespace {

Real PeakCompression(const Material& m, Real concreteStrain)
{
    switch (m.kind) {
    case MaterialKind::UnconfinedConcrete:
    case MaterialKind::ConfinedConcrete: return m.nominalPeak;
    case MaterialKind::UserConcrete: return m.curveStress.empty() ? 0 : *std::max_element(m.curveStress.begin(), m.curveStress.end());
    case MaterialKind::Rebar:
    case MaterialKind::Steel: return m.yield;
    case MaterialKind::Strand: return m.Stress(concreteStrain);
    }
    return 0;
}

Real PeakTension(const Material& m)
{
    switch (m.kind) {
    case MaterialKind::Rebar:
    case MaterialKind::Steel: return -m.yield;
    case MaterialKind::Strand: return m.Stress(-1);
    default: return 0;
    }
}

} // namespace

Real FiberSection::CompressionCapacity() const
{
    // Strands are read at this strain. It stays at 0.002 unless a concrete gives a positive peak
    // strain, and the last such concrete decides.
    Real strain = 0.002L;
    for (const Material& m : materials_)
        if (IsConcrete(m.kind) && m.peakStrain > 0)
            strain = m.peakStrain;
    Real p = 0;
    for (const Fiber& f : fibers_) {
        Real s = PeakCompression(materials_[std::size_t(f.material)], strain);
        // This deduction yields the net concrete area: 100 of concrete at 4 with a bar of 2 at 60
        // gives 400 + 2·(60 − 4) = 512, the same as 98·4 + 2·60.
        if (f.displaced >= 0)
            s -= PeakCompression(materials_[std::size_t(f.displaced)], strain);
        p += s * f.area;
    }
    return p;
}

Real FiberSection::TensionCapacity() const
{
    Real p = 0;
    // Concrete counts as zero in tension, so nothing is deducted for the concrete that a bar
    // displaces.
    for (const Fiber& f : fibers_)
        p += PeakTension(materials_[std::size_t(f.material)]) * f.area;
    return p;
}

} // namespace kalno::engine
