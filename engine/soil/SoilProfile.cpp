#include "engine/soil/SoilProfile.h"

#include "engine/soil/ReeseSandFactors.h"
#include "engine/soil/SlopeAndBatter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace kalno::engine {

bool PyModel::IsComputed(int code)
{
    using namespace PyModelCode;
    return IsClay(code) || IsSand(code) || code == WeakRock || code == LiquefiedSand || code == LiquefiedSandHybrid ||
           code == StrongRock || code == CementedSilt || code == ElasticSubgrade || code == UserCurves;
}

bool PyModel::CorrectsForLayering(int code)
{
    // Not the liquefied sand laws, fitted to the actual depth with no ultimate resistance of their own; not
    // vuggy limestone, whose resistance does not depend on depth; not the elastic subgrade and user curves.
    return IsClay(code) || IsSand(code) || code == PyModelCode::WeakRock || code == PyModelCode::CementedSilt;
}

bool PyModel::IsSand(int code) { return code == PyModelCode::ReeseSand || code == PyModelCode::ApiSand; }

bool PyModel::IsClay(int code)
{
    using namespace PyModelCode;
    return code == SoftClay || code == ApiSoftClay || code == StiffClayWithWater || code == StiffClayWithoutWater ||
           code == ModStiffClayWithoutWater;
}

namespace {

constexpr Real Pi = std::numbers::pi_v<Real>;
constexpr Real Degree = Pi / 180;

Real Lerp(Real a, Real b, Real t) { return a + (b - a) * t; }

// The factors As (static) and Ac (cyclic) of stiff clay with free water against t = x/b: cubic fits of the
// chart of Reese, Cox & Koop (1975) from an open research MATLAB pile code (reesestiffclaysec.m,
// reesestiffclaytan.m), capped at the chart's asymptotes 0.6 and 0.3. No digitisation of the chart itself was
// found; both start near 0.2 at the surface as the chart does.
Real StiffClayFactorA(Real depthOverWidth, bool cyclic)
{
    Real t = depthOverWidth;
    if (cyclic)
        return std::min(((0.0229L * t - 0.1038L) * t + 0.1652L) * t + 0.2020L, Real(0.3));
    return std::min(((0.0106L * t - 0.1006L) * t + 0.3323L) * t + 0.2042L, Real(0.6));
}

// Soil families for the layering correction between layers "of the same type": the clays, the sands (the
// liquefied ones too) and the rocks of the model table; every other model is a family of its own.
int Family(int model)
{
    const PyModelInfo* info = FindPyModel(model);
    if (!info || info->family == SoilFamily::Other)
        return 100 + model;
    return static_cast<int>(info->family);
}

bool HasUltimateResistance(int model) { return model != PyModelCode::ElasticSubgrade; }

// Simpson's rule with an even number of panels: the integrands are smooth within a layer except where the
// clay resistance reaches its 9cb cap, where the error stays second order.
template <typename F>
Real Integrate(F f, Real a, Real b, int panels)
{
    if (b <= a)
        return 0;
    Real h = (b - a) / panels;
    Real sum = f(a) + f(b);
    for (int i = 1; i < panels; ++i)
        sum += f(a + i * h) * (i % 2 ? 4 : 2);
    return sum * h / 3;
}

} // namespace

SoilProfile::SoilProfile(std::vector<SoilLayerSi> layers, std::vector<PileWidthSpan> pile, bool cyclic, int cycles,
                         bool layeringCorrection, bool correctionInSameType, Real groundSlope, Real batter)
    : layers_(std::move(layers)),
      cyclic_(cyclic),
      cycles_(cycles),
      correction_(layeringCorrection),
      correctionSameType_(correctionInSameType),
      slope_(groundSlope),
      batter_(batter),
      pile_(std::move(pile))
{
    // From the top down: the resistance above a layer takes the equivalent depths of the corrected layers above.
    equivalentTop_.reserve(layers_.size());
    for (std::size_t i = 0; i < layers_.size(); ++i)
        equivalentTop_.push_back(ComputeEquivalentTopDepth(static_cast<int>(i)));
}

Real SoilProfile::PileWidthAt(Real z) const
{
    if (pile_.empty())
        return 0;
    const PileWidthSpan* span = &pile_.back();
    for (const PileWidthSpan& s : pile_) {
        if (z < s.bottom) {
            span = &s;
            break;
        }
    }
    Real length = span->bottom - span->top;
    Real t = length > 0 ? std::clamp((z - span->top) / length, Real(0), Real(1)) : 0;
    return Lerp(span->widthTop, span->widthBottom, t);
}

template <typename F>
Real SoilProfile::IntegrateAlongPile(F f, Real a, Real b) const
{
    // Simpson's rule on each stretch of one span, with that span's width at both of its ends: the width may jump
    // at a joint, and the integrand with it.
    Real total = 0;
    Real from = a;
    for (std::size_t i = 0; i < pile_.size() && from < b; ++i) {
        const PileWidthSpan& s = pile_[i];
        const bool last = i + 1 == pile_.size();
        if (s.bottom <= from && !last)
            continue;
        const Real to = last ? b : std::min(s.bottom, b);
        const Real length = s.bottom - s.top;
        auto width = [&](Real z) {
            Real t = length > 0 ? std::clamp((z - s.top) / length, Real(0), Real(1)) : 0;
            return Lerp(s.widthTop, s.widthBottom, t);
        };
        total += Integrate([&](Real z) { return f(z, width(z)); }, from, to, 40);
        from = to;
    }
    return total;
}

int SoilProfile::LayerAt(Real x) const
{
    for (int i = static_cast<int>(layers_.size()) - 1; i >= 0; --i) {
        const SoilLayerSi& l = layers_[static_cast<std::size_t>(i)];
        if (x >= l.top && x <= l.bottom)
            return i;
    }
    return -1;
}

int SoilProfile::LayerBelow(Real x, Real tolerance) const
{
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const SoilLayerSi& l = layers_[i];
        if (x >= l.top - tolerance && x < l.bottom - tolerance)
            return static_cast<int>(i);
    }
    return -1;
}

int SoilProfile::LayerAbove(Real x, Real tolerance) const
{
    for (std::size_t i = layers_.size(); i-- > 0;) {
        const SoilLayerSi& l = layers_[i];
        if (x > l.top + tolerance && x <= l.bottom + tolerance)
            return static_cast<int>(i);
    }
    return -1;
}

Real SoilProfile::Overburden(Real x) const
{
    Real sigma = 0;
    for (const SoilLayerSi& l : layers_) {
        if (x <= l.top)
            break;
        Real end = std::min(x, l.bottom);
        Real thickness = l.bottom - l.top;
        Real gEnd = thickness > 0 ? Lerp(l.atTop.unitWeight, l.atBottom.unitWeight, (end - l.top) / thickness)
                                  : l.atTop.unitWeight;
        sigma += 0.5L * (l.atTop.unitWeight + gEnd) * (end - l.top);
    }
    return sigma;
}

SoilProperties SoilProfile::PropertiesAt(int layer, Real x) const
{
    const SoilLayerSi& l = layers_[static_cast<std::size_t>(layer)];
    Real thickness = l.bottom - l.top;
    Real t = thickness > 0 ? std::clamp((x - l.top) / thickness, Real(0), Real(1)) : 0;
    SoilProperties p;
    p.unitWeight = Lerp(l.atTop.unitWeight, l.atBottom.unitWeight, t);
    p.cohesion = Lerp(l.atTop.cohesion, l.atBottom.cohesion, t);
    Real eps50Top = l.atTop.eps50;
    Real eps50Bottom = l.atBottom.eps50;
    if (PyModel::IsClay(l.model)) {
        if (eps50Top <= 0)
            eps50Top = DefaultEps50(l.model, l.atTop.cohesion);
        if (eps50Bottom <= 0)
            eps50Bottom = DefaultEps50(l.model, l.atBottom.cohesion);
    }
    p.eps50 = Lerp(eps50Top, eps50Bottom, t);
    p.jFactor = Lerp(l.atTop.jFactor, l.atBottom.jFactor, t);
    p.frictionAngle = Lerp(l.atTop.frictionAngle, l.atBottom.frictionAngle, t);
    p.uniaxialStrength = Lerp(l.atTop.uniaxialStrength, l.atBottom.uniaxialStrength, t);
    p.rockModulus = Lerp(l.atTop.rockModulus, l.atBottom.rockModulus, t);
    p.rqd = Lerp(l.atTop.rqd, l.atBottom.rqd, t);
    p.krm = Lerp(l.atTop.krm, l.atBottom.krm, t);
    p.sptCount = Lerp(l.atTop.sptCount, l.atBottom.sptCount, t);
    p.residualStrength = Lerp(l.atTop.residualStrength, l.atBottom.residualStrength, t);
    // A default k (0) at one end stays a default: interpolating it with a given value would halve the
    // given stiffness for no physical reason.
    if (l.atTop.subgradeK > 0 && l.atBottom.subgradeK > 0)
        p.subgradeK = Lerp(l.atTop.subgradeK, l.atBottom.subgradeK, t);
    else
        p.subgradeK = l.model == PyModelCode::ElasticSubgrade ? Lerp(l.atTop.subgradeK, l.atBottom.subgradeK, t) : 0;
    return p;
}

namespace {

SandCoefficients ComputeSandCoefficients(Real frictionAngleDeg, Real slopeTowardsLoad);

} // namespace

SandCoefficients SoilProfile::SandCoefficientsFor(Real frictionAngleDeg, Real slopeTowardsLoad)
{
    // The integration of the equivalent depth and the curves of every node of a layer ask again and again for the
    // coefficients of the same angle: the last ones are kept, one set per thread.
    struct Last {
        bool valid = false;
        Real angle = 0;
        Real slope = 0;
        SandCoefficients coefficients;
    };
    thread_local Last last;
    if (!last.valid || last.angle != frictionAngleDeg || last.slope != slopeTowardsLoad)
        last = {true, frictionAngleDeg, slopeTowardsLoad, ComputeSandCoefficients(frictionAngleDeg, slopeTowardsLoad)};
    return last.coefficients;
}

namespace {

SandCoefficients ComputeSandCoefficients(Real frictionAngleDeg, Real slopeTowardsLoad)
{
    // Reese, Cox & Koop (1974): the wedge failure near the surface gives pu = (C1 x + C2 b) γ' x and the flow
    // failure at depth pu = C3 b γ' x, with K0 = 0.4, α = φ/2, β = 45° + φ/2 and Ka = tan²(45° − φ/2).
    // These closed forms are what the API charts of C1, C2 and C3 plot.
    Real phi = frictionAngleDeg * Degree;
    Real alpha = phi / 2;
    Real beta = Pi / 4 + phi / 2;
    Real k0 = 0.4L;
    Real ka = std::pow(std::tan(Pi / 4 - phi / 2), 2);
    Real tanPhi = std::tan(phi);
    Real tanBeta = std::tan(beta);
    Real tanAlpha = std::tan(alpha);
    Real tanBetaMinusPhi = std::tan(beta - phi);
    SandCoefficients c;
    c.c3 = ka * (std::pow(tanBeta, 8) - 1) + k0 * tanPhi * std::pow(tanBeta, 4);
    if (slopeTowardsLoad == 0) {
        c.c1 = k0 * tanPhi * std::sin(beta) / (tanBetaMinusPhi * std::cos(alpha)) +
               tanBeta * tanBeta * tanAlpha / tanBetaMinusPhi + k0 * tanBeta * (tanPhi * std::sin(beta) - tanAlpha);
        c.c2 = tanBeta / tanBetaMinusPhi - ka;
        return c;
    }
    // Sloping ground (FHWA GEC 9, 2018, App. A, after Reese, Isenhower & Wang 2006): only the wedge changes.
    // Loading towards the downhill side takes D1 = tanβ tanθ/(1 + tanβ tanθ) and D2 = 1 − D1, loading uphill
    // D3 = tanβ tanθ/(1 − tanβ tanθ) and D4 = 1 + D3; the active coefficient becomes that of the sloping
    // surface, KA = cosθ (cosθ − √(cos²θ − cos²φ))/(cosθ + √(cos²θ − cos²φ)). Slopes steeper than φ are refused
    // by the input checks. Uphill, where tanβ tanθ reaches 1 no wedge can form and the flow value governs.
    Real theta = std::fabs(slopeTowardsLoad);
    Real tb = tanBeta * std::tan(theta);
    bool downhill = slopeTowardsLoad > 0;
    if (!downhill && tb >= 1) {
        c.c1 = c.c2 = std::numeric_limits<Real>::infinity();
        c.wedgeImpossible = true;
        return c;
    }
    Real d = downhill ? tb / (1 + tb) : tb / (1 - tb);
    Real d2 = downhill ? 1 - d : 1 + d;
    Real shape = 4 * d * d * d - 3 * d * d + 1;
    Real cosTheta = std::cos(theta);
    Real root = std::sqrt(std::max(Real(0), cosTheta * cosTheta - std::pow(std::cos(phi), 2)));
    Real kaSlope = cosTheta * (cosTheta - root) / (cosTheta + root);
    c.c1 = k0 * tanPhi * std::sin(beta) / (tanBetaMinusPhi * std::cos(alpha)) * shape +
           tanBeta * tanBeta * tanAlpha / tanBetaMinusPhi * d2 * d2 +
           k0 * tanBeta * (tanPhi * std::sin(beta) - tanAlpha) * shape;
    c.c2 = tanBeta / tanBetaMinusPhi * d2 - kaSlope;
    return c;
}

} // namespace

Real SoilProfile::DefaultEps50(int model, Real cohesionPa)
{
    Real kPa = cohesionPa / 1000;
    if (model == PyModelCode::StiffClayWithoutWater || model == PyModelCode::StiffClayWithWater ||
        model == PyModelCode::ModStiffClayWithoutWater) {
        if (kPa < 100)
            return 0.007L;
        if (kPa < 200)
            return 0.005L;
        return 0.004L;
    }
    if (kPa < 25)
        return 0.02L;
    if (kPa < 50)
        return 0.01L;
    return 0.005L;
}

Real SoilProfile::DefaultStiffClayK(Real averageCohesionPa, bool cyclic)
{
    Real kPa = averageCohesionPa / 1000;
    int band = kPa < 100 ? 0 : kPa < 200 ? 1 : 2;
    static constexpr std::array<Real, 3> staticK{135e6L, 270e6L, 540e6L};
    static constexpr std::array<Real, 3> cyclicK{55e6L, 110e6L, 220e6L};
    return (cyclic ? cyclicK : staticK)[static_cast<std::size_t>(band)];
}

Real SoilProfile::ResidualStrength(const SoilProperties& props, Real overburdenPa)
{
    if (props.residualStrength > 0)
        return props.residualStrength;
    Real n = std::max(props.sptCount, Real(0));
    return overburdenPa * std::exp(n / 16 + std::pow((n - 16) / 21.2L, 3) - 3);
}

Real SoilProfile::DefaultSandK(Real frictionAngleDeg, Real unitWeight, bool& outsideChart)
{
    // The API chart of k against friction angle (lb/in3) for sand below and above the water table, as
    // digitised by Shin, McGann, Arduino & Mackenzie-Helnwein (University of Washington, OpenSees workshop
    // script get_pyParam.tcl). It agrees with the DNV recommended values within about 15 percent; an earlier
    // reading read up to 43 percent low at 29.5 to 36 degrees. No value is extrapolated below 28.8 degrees.
    static constexpr std::array<Real, 13> angle{28.8L, 29.5L, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
    static constexpr std::array<Real, 13> submerged{10, 20, 33, 42, 50, 60, 70, 85, 95, 107, 122, 141, 155};
    static constexpr std::array<Real, 13> aboveWater{10, 23, 45, 61, 80, 100, 120, 140, 160, 182, 215, 250, 275};
    const Real pci = 4.4482216152605L / (0.0254L * 0.0254L * 0.0254L);
    const auto& table = unitWeight < SubmergedUnitWeightLimit ? submerged : aboveWater;
    outsideChart = frictionAngleDeg < angle.front() || frictionAngleDeg > angle.back();
    Real phi = std::clamp(frictionAngleDeg, angle.front(), angle.back());
    std::size_t i = 0;
    while (i + 2 < angle.size() && phi > angle[i + 1])
        ++i;
    Real t = (phi - angle[i]) / (angle[i + 1] - angle[i]);
    return Lerp(table[i], table[i + 1], t) * pci;
}

Real SoilProfile::SandResistance(const SoilProperties& props, const Point& at, Real width, int direction) const
{
    // Both sand criteria equate the wedge and flow resistance ps; their empirical factors shape the curve. The
    // batter scales the resistance by Kubo's ratio.
    SandCoefficients k = SandCoefficientsFor(props.frictionAngle, direction == 0 ? 0 : SlopeTowards(slope_, direction));
    Real flow = k.c3 * width * at.overburden;
    Real ps = k.wedgeImpossible ? flow : std::min((k.c1 * at.depth + k.c2 * width) * at.overburden, flow);
    return direction == 0 ? ps : ps * BatterResistanceRatio(SlopeTowards(batter_, direction));
}

SoilProfile::CementedParts SoilProfile::CementedResistance(const SoilProperties& props, const Point& at,
                                                           Real width, int direction) const
{
    // The frictional resistance of the sand wedge or flow and the cohesive resistance of the soft clay wedge
    // (J = 0.5) up to 9cb. Adding the two is this engine's own combination for soils with both c and φ: no
    // published criterion with this structure was read, so it stands until one is.
    CementedParts parts;
    parts.frictional = props.frictionAngle > 0 ? SandResistance(props, at, width, direction) : 0;
    parts.cohesive = Ultimate(PyModelCode::SoftClay, props, at, width, direction);
    return parts;
}

Real SoilProfile::Ultimate(int model, const SoilProperties& props, const Point& at, Real width, int direction) const
{
    // The equivalent depth integrates this thousands of times: the slope's factor only where a clay wedge needs it.
    auto clayWedge = [&] { return ClayWedgeSlopeFactor(direction == 0 ? 0 : SlopeTowards(slope_, direction)); };
    switch (model) {
    case PyModelCode::StiffClayWithWater: {
        // Reese, Cox & Koop (1975): the wedge 2 ca b + σ'v b + 2.83 ca x, ca the mean strength down to x, up to
        // the flow-around value 11 c b.
        Real c = props.cohesion;
        Real ca = at.averageCohesion > 0 ? at.averageCohesion : c;
        if (c <= 0)
            return 0;
        return std::min((2 * ca * width + at.overburden * width + 2.83L * ca * at.depth) * clayWedge(), 11 * c * width);
    }
    case PyModelCode::CementedSilt: {
        // The resistances without the empirical factors of the sand criterion, as for sand.
        CementedParts parts = CementedResistance(props, at, width, direction);
        return parts.frictional + parts.cohesive;
    }
    case PyModelCode::StrongRock:
        return props.uniaxialStrength / 2 * width;
    case PyModelCode::LiquefiedSand:
    case PyModelCode::LiquefiedSandHybrid:
        // The limit of the liquefied curve, or of the residual one where that is lower.
        return BuildCurve(model, props, at, width, 0, -1).Ultimate();
    case PyModelCode::WeakRock: {
        // Reese (1997): pur = αr qu b (1 + 1.4 xr/b) down to xr = 3b, 5.2 αr qu b below, with the strength
        // reduction αr = 1 − (2/3) RQD/100 and xr the depth below the rock surface.
        Real alpha = 1 - (2.0L / 3) * props.rqd / 100;
        Real xr = at.rockDepth;
        Real factor = xr <= 3 * width ? 1 + 1.4L * xr / width : 5.2L;
        return alpha * props.uniaxialStrength * width * factor;
    }
    case PyModelCode::SoftClay:
    case PyModelCode::ApiSoftClay:
    case PyModelCode::StiffClayWithoutWater:
    case PyModelCode::ModStiffClayWithoutWater: {
        // Matlock (1970): the wedge near the surface, (3 + γ'x/c + J x/b) c b, up to the flow-around value 9cb.
        Real c = props.cohesion;
        Real j = model == PyModelCode::ApiSoftClay ? props.jFactor : 0.5L;
        if (c <= 0)
            return 0;
        return std::min((3 + at.overburden / c + j * at.depth / width) * c * width * clayWedge(), 9 * c * width);
    }
    case PyModelCode::ReeseSand:
    case PyModelCode::ApiSand:
        return SandResistance(props, at, width, direction);
    default:
        return 0;
    }
}

PyCurve SoilProfile::BuildCurve(int model, const SoilProperties& props, Point at, Real width, Real t,
                                int layer, int direction) const
{
    switch (model) {
    case PyModelCode::StiffClayWithWater: {
        Real ca = at.averageCohesion > 0 ? at.averageCohesion : props.cohesion;
        Real k = props.subgradeK > 0 ? props.subgradeK : DefaultStiffClayK(ca, cyclic_);
        return PyCurve::StiffClayFreeWater(Ultimate(model, props, at, width, direction), props.eps50 * width,
                                           StiffClayFactorA(at.depth / width, cyclic_), cyclic_, k * at.depth);
    }
    case PyModelCode::SoftClay:
    case PyModelCode::ApiSoftClay:
    case PyModelCode::StiffClayWithoutWater:
    case PyModelCode::ModStiffClayWithoutWater: {
        Real pu = Ultimate(model, props, at, width, direction);
        Real y50 = 2.5L * props.eps50 * width;
        if (model == PyModelCode::StiffClayWithoutWater)
            return PyCurve::StiffClay(pu, y50, cyclic_, cycles_);
        if (model == PyModelCode::ModStiffClayWithoutWater) {
            Real k = props.subgradeK > 0 ? props.subgradeK : DefaultStiffClayK(props.cohesion, cyclic_);
            return PyCurve::StiffClay(pu, y50, cyclic_, cycles_, k * at.depth);
        }
        // Transition depth of cyclic soft clay, xr = 6 c b / (γ̄' b + J c), with γ̄' the mean effective unit
        // weight above the point.
        Real j = model == PyModelCode::ApiSoftClay ? props.jFactor : 0.5L;
        Real meanWeight = at.depth > 0 ? at.overburden / at.depth : props.unitWeight;
        Real denominator = meanWeight * width + j * props.cohesion;
        Real xr = denominator > 0 ? 6 * props.cohesion * width / denominator : 0;
        Real ratio = xr > 0 ? at.depth / xr : 1;
        return PyCurve::SoftClay(pu, y50, cyclic_, ratio);
    }
    case PyModelCode::ApiSand: {
        Real pu = Ultimate(model, props, at, width, direction);
        // A = max(0.9, 3 − 0.8 x/b) for static loading; 0.9 for cyclic loading.
        Real a = cyclic_ ? 0.9L : std::max(Real(0.9), 3 - 0.8L * at.depth / width);
        bool outside = false;
        Real k = props.subgradeK > 0 ? props.subgradeK : DefaultSandK(props.frictionAngle, props.unitWeight, outside);
        return PyCurve::ApiSand(pu, a, k * at.depth);
    }
    case PyModelCode::ReeseSand: {
        Real ps = Ultimate(model, props, at, width, direction);
        ReeseSandFactors f = ReeseSandFactorsAt(at.depth / width, cyclic_);
        bool outside = false;
        Real k = props.subgradeK > 0 ? props.subgradeK : DefaultSandK(props.frictionAngle, props.unitWeight, outside);
        return PyCurve::ReeseSand(f.a * ps, f.b * ps, width / 60, 3 * width / 80, k * at.depth);
    }
    case PyModelCode::CementedSilt: {
        // Soil with both c and φ: the curve of the sand criterion of Reese, Cox & Koop (1974) with the soft clay
        // wedge added to both its resistances, pu = A pφ + pc at yu = 3b/80 and pm = B pφ + pc at ym = b/60, the
        // factors A and B of sand, under the initial line k x, k by default from the sand chart by φ. ε50 takes
        // no part in it. The combination is not a published criterion (the report says so).
        CementedParts parts = CementedResistance(props, at, width, direction);
        ReeseSandFactors f = ReeseSandFactorsAt(at.depth / width, cyclic_);
        bool outside = false;
        Real k = props.subgradeK > 0 ? props.subgradeK : DefaultSandK(props.frictionAngle, props.unitWeight, outside);
        return PyCurve::ReeseSand(f.a * parts.frictional + parts.cohesive, f.b * parts.frictional + parts.cohesive,
                                  width / 60, 3 * width / 80, k * at.depth);
    }
    case PyModelCode::StrongRock:
        return PyCurve::StrongRock(props.uniaxialStrength / 2, width);
    case PyModelCode::LiquefiedSand:
        return PyCurve::LiquefiedSand(at.depth, width, 0, 0);
    case PyModelCode::LiquefiedSandHybrid: {
        // Franke & Rollins (2013): the lesser of the liquefied curve and Matlock's static soft clay curve with
        // c = Sr and J = 0.5; ε50 when not given by Matlock's soft clay default for c = Sr.
        Real sr = ResidualStrength(props, at.overburden);
        Real eps50 = props.eps50 > 0 ? props.eps50 : DefaultEps50(PyModelCode::SoftClay, sr);
        SoilProperties residual = props;
        residual.cohesion = sr;
        return PyCurve::LiquefiedSand(at.depth, width, Ultimate(PyModelCode::SoftClay, residual, at, width),
                                      2.5L * eps50 * width);
    }
    case PyModelCode::WeakRock: {
        // The initial slope Kir = kir Eir with kir = 100 + 400 xr/(3b) up to 500 at 3b, then
        // p = (pur/2) (y/yrm)^(1/4) with yrm = krm b up to pur at 16 yrm: the stiff clay law with yrm for y50.
        Real xr = at.rockDepth;
        Real kir = xr <= 3 * width ? 100 + 400 * xr / (3 * width) : 500;
        return PyCurve::StiffClay(Ultimate(model, props, at, width), props.krm * width, false, 1,
                                  kir * props.rockModulus);
    }
    case PyModelCode::ElasticSubgrade:
        // k is a coefficient of subgrade reaction (force per length cubed); the p-y stiffness is k b.
        return PyCurve::Linear(props.subgradeK * width);
    case PyModelCode::UserCurves: {
        const SoilLayerSi& l = layers_[static_cast<std::size_t>(layer)];
        return PyCurve::UserPoints(&l.atTop.curve, &l.atBottom.curve, t);
    }
    default:
        return {};
    }
}

bool SoilProfile::CorrectionApplies(int layer) const
{
    if (!correction_ || layer <= 0)
        return false;
    int model = layers_[static_cast<std::size_t>(layer)].model;
    if (!PyModel::CorrectsForLayering(model))
        return false;
    // Rock below rock is one rock mass, measured from its top; the correction acts on the mass as a whole.
    if (model == PyModelCode::WeakRock && !IsRockMassTop(layer))
        return false;
    bool otherFamilyAbove = false;
    for (int j = 0; j < layer; ++j) {
        int above = layers_[static_cast<std::size_t>(j)].model;
        // Without an ultimate resistance above (elastic subgrade) there is nothing to equate.
        if (!HasUltimateResistance(above))
            return false;
        otherFamilyAbove = otherFamilyAbove || Family(above) != Family(model);
    }
    return correctionSameType_ || otherFamilyAbove;
}

Real SoilProfile::ActualResistanceAbove(int layer) const
{
    Real total = 0;
    for (int j = 0; j < layer; ++j) {
        const SoilLayerSi& l = layers_[static_cast<std::size_t>(j)];
        auto pu = [&](Real x, Real width) {
            SoilProperties props = PropertiesAt(j, x);
            Point at = CriterionPoint(j, x);
            if (l.model == PyModelCode::UserCurves)
                return BuildCurve(l.model, props, at, width, (x - l.top) / (l.bottom - l.top), j).Ultimate();
            return Ultimate(l.model, props, at, width);
        };
        total += IntegrateAlongPile(pu, l.top, l.bottom);
    }
    return total;
}

Real SoilProfile::ComputeEquivalentTopDepth(int layer) const
{
    const SoilLayerSi& l = layers_[static_cast<std::size_t>(layer)];
    Real actual = l.top - GroundSurface();
    if (!CorrectionApplies(layer))
        return actual;
    // Georgiadis (1983): the layer's soil, extended up to the surface with the properties of the layer's top,
    // would reach the same total ultimate resistance as the layers above at the equivalent depth h:
    // ∫0..h pu_layer dz = ∫0..H pu_above dz. Both columns stand against the pile as it is, each depth with the
    // pile's width there.
    Real target = ActualResistanceAbove(layer);
    const Real ground = GroundSurface();
    auto fictitious = [&](Real h) {
        auto pu = [&](Real x, Real width) {
            Real z = x - ground;
            Point at{z, l.atTop.unitWeight * z};
            at.rockDepth = z;
            return Ultimate(l.model, l.atTop, at, width);
        };
        return IntegrateAlongPile(pu, ground, ground + h);
    };
    Real high = std::max(actual, PileWidthAt(l.top));
    int guard = 0;
    while (fictitious(high) < target && guard++ < 60)
        high *= 2;
    Real low = 0;
    for (int i = 0; i < 60; ++i) {
        Real mid = 0.5L * (low + high);
        if (fictitious(mid) < target)
            low = mid;
        else
            high = mid;
    }
    return 0.5L * (low + high);
}

SoilProfile::Point SoilProfile::CriterionPoint(int layer, Real x) const
{
    Point at{x - GroundSurface(), Overburden(x)};
    const SoilLayerSi& own = layers_[static_cast<std::size_t>(layer)];
    // c is linear within the layer, so its mean from the layer's top down to x is that of the two ends.
    at.averageCohesion = 0.5L * (own.atTop.cohesion + PropertiesAt(layer, x).cohesion);
    // Rock layers directly on one another form one rock mass, measured from the top of the uppermost.
    int rockTop = layer;
    while (!IsRockMassTop(rockTop))
        --rockTop;
    at.rockDepth = x - layers_[static_cast<std::size_t>(rockTop)].top;
    // Rock under soil: the depth in the rock mass is the equivalent depth of its top plus the depth below it.
    if (layers_[static_cast<std::size_t>(rockTop)].model == PyModelCode::WeakRock && CorrectionApplies(rockTop))
        at.rockDepth += EquivalentTopDepth(rockTop);
    if (CorrectionApplies(layer)) {
        // Below the equivalent top the curve is that of the layer's soil at the equivalent depth, with the
        // overburden of the fictitious column above it.
        const SoilLayerSi& l = layers_[static_cast<std::size_t>(layer)];
        Real heq = EquivalentTopDepth(layer);
        at.depth = heq + (at.depth - (l.top - GroundSurface()));
        at.overburden = l.atTop.unitWeight * heq + (Overburden(x) - Overburden(l.top));
    }
    return at;
}

bool SoilProfile::IsRockMassTop(int layer) const
{
    auto isRock = [&](int i) {
        const PyModelInfo* info = FindPyModel(layers_[static_cast<std::size_t>(i)].model);
        return info && info->family == SoilFamily::Rock;
    };
    return layer <= 0 || !isRock(layer) || !isRock(layer - 1) ||
           layers_[static_cast<std::size_t>(layer - 1)].bottom < layers_[static_cast<std::size_t>(layer)].top;
}

PyCurve SoilProfile::CurveAt(Real x, Real width, int direction) const
{
    return CurveIn(LayerAt(x), x, width, direction);
}

PyCurve SoilProfile::CurveIn(int layer, Real x, Real width, int direction) const
{
    if (layer < 0 || width <= 0)
        return {};
    const SoilLayerSi& l = layers_[static_cast<std::size_t>(layer)];
    SoilProperties props = PropertiesAt(layer, x);
    Real thickness = l.bottom - l.top;
    Real t = thickness > 0 ? std::clamp((x - l.top) / thickness, Real(0), Real(1)) : 0;
    return BuildCurve(l.model, props, CriterionPoint(layer, x), width, t, layer, direction);
}

} // namespace kalno::engine
