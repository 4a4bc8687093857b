#include "engine/soil/SoilProfile.h"

#include "engine/soil/PyLaws.h"
#include "engine/soil/SlopeAndBatter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <type_traits>

namespace kalno::engine {

namespace {

constexpr Real Pi = std::numbers::pi_v<Real>;
constexpr Real Degree = Pi / 180;

template <class T>
T Lerp(T a, T b, T t)
{
    return a + (b - a) * t;
}

// ∫ γ' dz from a layer's top down to `end`, γ' linear within the layer.
Real WeightWithin(const SoilLayerSi& l, Real end)
{
    Real thickness = l.bottom - l.top;
    Real gEnd = thickness > 0 ? Lerp(l.atTop.unitWeight, l.atBottom.unitWeight, (end - l.top) / thickness)
                              : l.atTop.unitWeight;
    return 0.5L * (l.atTop.unitWeight + gEnd) * (end - l.top);
}

// The share of the way from a layer's top to its bottom at depth x, held to the layer.
Real ShareOf(const SoilLayerSi& l, Real x)
{
    Real thickness = l.bottom - l.top;
    return thickness > 0 ? std::clamp((x - l.top) / thickness, Real(0), Real(1)) : 0;
}

// The layering correction's "same soil type": the same family of the model table (the clays, the sands with the
// liquefied ones, the rocks), or the same model for a model of no family.
bool SameSoilType(int model, int other)
{
    const PyModelInfo* a = FindPyModel(model);
    const PyModelInfo* b = FindPyModel(other);
    if (!a || !b || a->family == SoilFamily::Other || b->family == SoilFamily::Other)
        return model == other;
    return a->family == b->family;
}

// The panels of Simpson's rule over each stretch of the pile.
constexpr int IntegrationPanels = 40;
// How far, relative to the size of its terms, a sum in double must lie from the value it is compared with for its
// side to be that of the same sum in the extended real: some hundred thousand times double's round-off.
constexpr double DoubleDecisionMargin = 1e-11;
// The same for a sum in the extended real against the exact sum of its terms: some two thousand times the
// extended real's round-off, ten times the most that the round-off of a column's terms and of the depths of its
// points can add up to.
constexpr Real ExtendedDecisionMargin = 1e-16L;

// How far the sum of a column's resistance to depth h in an arithmetic may lie from the same sum in another, for
// an arithmetic's `relative` margin: beyond the round-off of the terms, whose sum of magnitudes is `magnitude`,
// and of the depths of the points, `spread` times as far from zero as from the ground.
template <class T>
T DecisionMargin(T relative, T ground, T h, T magnitude, T target)
{
    const T step = h / IntegrationPanels;
    const T spread = 1 + (std::fabs(ground) + h) / h;
    return relative * spread * (4 * step / 3 * magnitude + std::fabs(target));
}

// Depths about the one at which `column`, a resistance that grows with the depth, reaches `target`: the highest at
// which the extended real's sum surely lies below the target by more than its round-off and the lowest at which
// it surely lies above, each left as it is where the sums do not show it. Regula falsi in double, with the
// Illinois rule, comes near the depth from the bracket [0, high] in a few steps, and one step of Newton's in the
// extended real, with the slope of the last two, nearer still.
template <class Column>
void BracketEquivalentDepth(const Column& column, Real ground, Real high, Real target, Real& surelyShallower,
                            Real& surelyDeeper)
{
    if (!(target > 0))
        return;
    const double goal = static_cast<double>(target);
    auto excess = [&](double h) {
        double magnitude = 0;
        return column(h, magnitude) - goal;
    };
    double lo = 0, hi = static_cast<double>(high), excessLo = -goal, excessHi = excess(hi);
    if (!(excessHi > 0))
        return;
    double x = hi, excessX = excessHi, before = lo, excessBefore = excessLo;
    int side = 0;
    for (int i = 0; i < 20 && std::fabs(excessX) > 1e-13 * goal; ++i) {
        const double next = (lo * excessHi - hi * excessLo) / (excessHi - excessLo);
        if (!(next > lo && next < hi))
            break;
        before = x;
        excessBefore = excessX;
        x = next;
        excessX = excess(x);
        if (excessX > 0) {
            hi = x;
            excessHi = excessX;
            if (side == 1)
                excessLo /= 2;
            side = 1;
        } else {
            lo = x;
            excessLo = excessX;
            if (side == -1)
                excessHi /= 2;
            side = -1;
        }
    }
    const double slope = (excessX - excessBefore) / (x - before);
    if (!(slope > 0) || !std::isfinite(slope))
        return;
    Real magnitude = 0;
    const Real estimate = x;
    const Real root = estimate - (column(estimate, magnitude) - target) / Real(slope);
    const Real reach = 4 * DecisionMargin(ExtendedDecisionMargin, ground, root, magnitude, target) / Real(slope);
    // Whether the sum at depth h lies beyond the target, on the side of `sign`, by more than its margin.
    auto beyond = [&](Real h, int sign) {
        Real sumOfMagnitudes = 0;
        const Real off = column(h, sumOfMagnitudes) - target;
        return sign * off > DecisionMargin(ExtendedDecisionMargin, ground, h, sumOfMagnitudes, target);
    };
    if (root - reach > 0 && beyond(root - reach, -1))
        surelyShallower = root - reach;
    if (std::isfinite(root + reach) && beyond(root + reach, 1))
        surelyDeeper = root + reach;
}

// Simpson's rule with an even number of panels: the integrands are smooth within a layer except where the
// clay resistance reaches its 9cb cap, where the error stays second order.
template <typename T, typename F>
T Integrate(F f, T a, T b, int panels)
{
    if (b <= a)
        return 0;
    T h = (b - a) / panels;
    T sum = f(a) + f(b);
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
    // Layers from the top down, each from its top to its bottom, none overlapping the next (as the input checks
    // have them): each depth lies in one layer's stretch at most, which a bisection finds.
    ordered_ = true;
    Real sigma = 0;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const SoilLayerSi& l = layers_[i];
        ordered_ = ordered_ && l.top <= l.bottom && (i + 1 == layers_.size() || l.bottom <= layers_[i + 1].top);
        overburdenAtTop_.push_back(sigma);
        sigma += WeightWithin(l, l.bottom);
    }
    overburdenOfTop_.reserve(layers_.size());
    for (const SoilLayerSi& l : layers_)
        overburdenOfTop_.push_back(Overburden(l.top));
    terms_.resize(layers_.size());
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const SoilLayerSi& l = layers_[i];
        LayerTerms& terms = terms_[i];
        const PyLawFlags law = PyLawFlagsOf(l.model);
        terms.eps50Top = l.atTop.eps50;
        terms.eps50Bottom = l.atBottom.eps50;
        if (law.eps50Default != Eps50Default::None) {
            if (terms.eps50Top <= 0)
                terms.eps50Top = DefaultEps50(l.model, l.atTop.cohesion);
            if (terms.eps50Bottom <= 0)
                terms.eps50Bottom = DefaultEps50(l.model, l.atBottom.cohesion);
        }
        terms.kIsTheLaw = law.kIsTheLaw;
        // Rock layers directly on one another form one rock mass, measured from the top of the uppermost.
        terms.rockTop = static_cast<int>(i);
        while (!IsRockMassTop(terms.rockTop))
            --terms.rockTop;
    }
    for (std::size_t i = 0; i < layers_.size(); ++i)
        terms_[i].corrected = ComputeCorrectionApplies(static_cast<int>(i));
    for (LayerTerms& terms : terms_) {
        const int rockTop = terms.rockTop;
        terms.belowCorrectedRockTop =
            PyLawFlagsOf(layers_[static_cast<std::size_t>(rockTop)].model).inRockMass && CorrectionApplies(rockTop);
    }
    // From the top down: the resistance above a layer takes the equivalent depths of the corrected layers above,
    // and each layer's own resistance is the same for every layer below it.
    equivalentTop_.reserve(layers_.size());
    Real resistanceAbove = 0;
    int summed = 0;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const int layer = static_cast<int>(i);
        if (!CorrectionApplies(layer)) {
            equivalentTop_.push_back(layers_[i].top - GroundSurface());
            continue;
        }
        for (; summed < layer; ++summed)
            resistanceAbove += LayerResistance(summed);
        equivalentTop_.push_back(ComputeEquivalentTopDepth(layer, resistanceAbove));
    }
}

SoilProfile SoilProfile::WithPile(std::vector<PileWidthSpan> pile) const
{
    return SoilProfile(layers_, std::move(pile), cyclic_, cycles_, correction_, correctionSameType_, slope_, batter_);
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

template <typename T, typename F>
T SoilProfile::IntegrateAlongPile(F f, T a, T b) const
{
    // Simpson's rule on each stretch of one span, with that span's width at both of its ends: the width may jump
    // at a joint, and the integrand with it.
    T total = 0;
    T from = a;
    for (std::size_t i = 0; i < pile_.size() && from < b; ++i) {
        const PileWidthSpan& s = pile_[i];
        const bool last = i + 1 == pile_.size();
        const T top = T(s.top), bottom = T(s.bottom), widthTop = T(s.widthTop), widthBottom = T(s.widthBottom);
        if (bottom <= from && !last)
            continue;
        const T to = last ? b : std::min(bottom, b);
        const T length = bottom - top;
        auto width = [&](T z) {
            T t = length > 0 ? std::clamp((z - top) / length, T(0), T(1)) : 0;
            return Lerp(widthTop, widthBottom, t);
        };
        // The interpolation between equal (finite) widths gives that width whatever the share.
        const T uniform = widthTop;
        if (s.widthTop == s.widthBottom)
            total += Integrate([&](T z) { return f(z, uniform); }, from, to, IntegrationPanels);
        else
            total += Integrate([&](T z) { return f(z, width(z)); }, from, to, IntegrationPanels);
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
    if (ordered_) {
        // Of ordered layers only the last whose top lies within the tolerance above x can hold it: the bottoms
        // of those before lie no deeper than that top.
        const auto after = std::partition_point(layers_.begin(), layers_.end(),
                                                [&](const SoilLayerSi& l) { return x >= l.top - tolerance; });
        if (after == layers_.begin() || !(x < (after - 1)->bottom - tolerance))
            return -1;
        return static_cast<int>(after - layers_.begin()) - 1;
    }
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const SoilLayerSi& l = layers_[i];
        if (x >= l.top - tolerance && x < l.bottom - tolerance)
            return static_cast<int>(i);
    }
    return -1;
}

int SoilProfile::LayerAbove(Real x, Real tolerance) const
{
    if (ordered_) {
        const auto after = std::partition_point(layers_.begin(), layers_.end(),
                                                [&](const SoilLayerSi& l) { return x > l.top + tolerance; });
        if (after == layers_.begin() || !(x <= (after - 1)->bottom + tolerance))
            return -1;
        return static_cast<int>(after - layers_.begin()) - 1;
    }
    for (std::size_t i = layers_.size(); i-- > 0;) {
        const SoilLayerSi& l = layers_[i];
        if (x > l.top + tolerance && x <= l.bottom + tolerance)
            return static_cast<int>(i);
    }
    return -1;
}

Real SoilProfile::Overburden(Real x) const
{
    if (ordered_) {
        // The layers above the one that holds x give their whole weight, summed once from the top down.
        const auto after = std::partition_point(layers_.begin(), layers_.end(),
                                                [&](const SoilLayerSi& l) { return !(x <= l.top); });
        if (after == layers_.begin())
            return 0;
        const std::size_t i = static_cast<std::size_t>(after - layers_.begin()) - 1;
        return overburdenAtTop_[i] + WeightWithin(layers_[i], std::min(x, layers_[i].bottom));
    }
    Real sigma = 0;
    for (const SoilLayerSi& l : layers_) {
        if (x <= l.top)
            break;
        sigma += WeightWithin(l, std::min(x, l.bottom));
    }
    return sigma;
}

SoilProperties SoilProfile::PropertiesAt(int layer, Real t) const
{
    const SoilLayerSi& l = layers_[static_cast<std::size_t>(layer)];
    SoilProperties p;
    p.unitWeight = Lerp(l.atTop.unitWeight, l.atBottom.unitWeight, t);
    p.cohesion = Lerp(l.atTop.cohesion, l.atBottom.cohesion, t);
    const LayerTerms& terms = terms_[static_cast<std::size_t>(layer)];
    p.eps50 = Lerp(terms.eps50Top, terms.eps50Bottom, t);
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
        p.subgradeK = terms.kIsTheLaw ? Lerp(l.atTop.subgradeK, l.atBottom.subgradeK, t) : 0;
    return p;
}

namespace {

SandCoefficients ComputeSandCoefficients(Real frictionAngleDeg, Real slopeTowardsLoad);

} // namespace

SandCoefficients SoilProfile::SandCoefficientsFor(Real frictionAngleDeg, Real slopeTowardsLoad)
{
    // The integration of the equivalent depth and the curves of every node of a layer ask again and again for the
    // coefficients of the same angle: the last few are kept, one set per thread. One would not do: the equivalent
    // depths of the layers of a profile ask for the angle of each in turn, a clay's zero among them, and every
    // profile made would work them all out again.
    struct Kept {
        bool valid = false;
        Real angle = 0;
        Real slope = 0;
        SandCoefficients coefficients;
    };
    constexpr std::size_t KeptSets = 4;
    thread_local std::array<Kept, KeptSets> kept;
    thread_local std::size_t newest = 0;
    for (std::size_t k = 0; k < KeptSets; ++k) {
        const Kept& set = kept[(newest + KeptSets - k) % KeptSets];
        if (set.valid && set.angle == frictionAngleDeg && set.slope == slopeTowardsLoad)
            return set.coefficients;
    }
    newest = (newest + 1) % KeptSets;
    kept[newest] = {true, frictionAngleDeg, slopeTowardsLoad,
                    ComputeSandCoefficients(frictionAngleDeg, slopeTowardsLoad)};
    return kept[newest].coefficients;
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
    if (PyLawFlagsOf(model).eps50Default == Eps50Default::StiffClay) {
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
    outsideChart = !(frictionAngleDeg >= angle.front() && frictionAngleDeg <= angle.back());
    if (!std::isfinite(frictionAngleDeg))
        return std::numeric_limits<Real>::quiet_NaN();
    Real phi = std::clamp(frictionAngleDeg, angle.front(), angle.back());
    std::size_t i = 0;
    while (i + 2 < angle.size() && phi > angle[i + 1])
        ++i;
    Real t = (phi - angle[i]) / (angle[i + 1] - angle[i]);
    return Lerp(table[i], table[i + 1], t) * pci;
}

bool SoilProfile::ComputeCorrectionApplies(int layer) const
{
    if (!correction_ || layer <= 0)
        return false;
    int model = layers_[static_cast<std::size_t>(layer)].model;
    if (!PyLawFlagsOf(model).correctsForLayering)
        return false;
    // Rock below rock is one rock mass, measured from its top; the correction acts on the mass as a whole.
    if (PyLawFlagsOf(model).inRockMass && !IsRockMassTop(layer))
        return false;
    bool otherFamilyAbove = false;
    for (int j = 0; j < layer; ++j) {
        int above = layers_[static_cast<std::size_t>(j)].model;
        // Without an ultimate resistance above (elastic subgrade) there is nothing to equate.
        if (!PyLawFlagsOf(above).hasUltimate)
            return false;
        otherFamilyAbove = otherFamilyAbove || !SameSoilType(above, model);
    }
    return correctionSameType_ || otherFamilyAbove;
}

PyLawSetting SoilProfile::Setting() const { return {cyclic_, cycles_, slope_, batter_}; }

Real SoilProfile::LayerResistance(int layer) const
{
    const SoilLayerSi& l = layers_[static_cast<std::size_t>(layer)];
    const PyLaw* law = PyLawOf(l.model);
    if (!law)
        return 0;
    const PyLawSetting setting = Setting();
    return std::visit(
        [&](const auto& own) {
            auto pu = [&](Real x, Real width) {
                // The points lie within the layer: their share of the way down it needs no holding to it.
                const Real t = (x - l.top) / (l.bottom - l.top);
                SoilProperties props = PropertiesAt(layer, t);
                PyLawPoint point{props, CriterionPoint(layer, x, props), width, 0, &l, t};
                return own.Ultimate(setting, point);
            };
            return IntegrateAlongPile(pu, l.top, l.bottom);
        },
        *law);
}

Real SoilProfile::ComputeEquivalentTopDepth(int layer, Real resistanceAbove) const
{
    const SoilLayerSi& l = layers_[static_cast<std::size_t>(layer)];
    // Georgiadis (1983): the layer's soil, extended up to the surface with the properties of the layer's top,
    // would reach the same total ultimate resistance as the layers above at the equivalent depth h:
    // ∫0..h pu_layer dz = ∫0..H pu_above dz. Both columns stand against the pile as it is, each depth with the
    // pile's width there.
    const Real actual = l.top - GroundSurface();
    const Real ground = GroundSurface();
    const PyLawSetting setting = Setting();
    // The column is of the layer's top all the way down: its sand coefficients are those of one friction angle.
    const SandCoefficients sand = setting.SandCoefficientsAt(l.atTop.frictionAngle, 0);
    const SoilProperties& soil = l.atTop;
    bool inDouble = soil.unitWeight >= 0 && soil.cohesion >= 0 && soil.jFactor >= 0 && soil.rqd >= 0 &&
                    soil.rqd <= 100 && soil.uniaxialStrength >= 0 && sand.c1 >= 0 && sand.c2 >= 0 && sand.c3 >= 0 &&
                    !sand.wedgeImpossible;
    // The resistance of each law that corrects for layering grows with the depth and the width where its
    // properties have their physical signs, as `inDouble` asks: along spans that do not narrow downwards, the
    // column's resistance to a depth then grows with that depth.
    bool widening = true;
    for (const PileWidthSpan& span : pile_) {
        inDouble = inDouble && span.widthTop > 0 && span.widthBottom > 0;
        widening = widening && span.widthTop <= span.widthBottom;
    }
    return std::visit(
        [&](const auto& law) {
            using Law = std::decay_t<decltype(law)>;
            auto fictitious = [&]<class T>(T h, T& magnitude) {
                const T top = T(ground), weight = T(l.atTop.unitWeight);
                auto pu = [&](T x, T width) {
                    T z = x - top;
                    CriterionPlaceOf<T> at{z, weight * z};
                    at.rockDepth = z;
                    const PyLawPointOf<T> point{l.atTop, at, width, 0, nullptr, 0, &sand};
                    T p = 0;
                    if constexpr (Law::correctsForLayering)
                        p = law.UltimateIn(setting, point);
                    else
                        p = law.Ultimate(setting, point);
                    magnitude += std::fabs(p);
                    return p;
                };
                return IntegrateAlongPile(pu, top, T(ground + h));
            };
            // Whether the column to depth h resists less than the layers above. The bisection asks it some sixty
            // times, and most answers are plain in double: the extended real decides only those within a margin
            // far beyond double's round-off of the terms and of the depths of the points, so that every answer,
            // and with them the depth, is the extended real's. The margin holds where every term of a law's sums
            // has one sign, as it has with properties of their physical signs. Two answers in a row within the
            // margin leave the bisection so near the depth that the double would decide hardly any of the rest,
            // which the extended real then decides without it.
            int undecidedInDouble = 0;
            auto shallower = [&](Real h) {
                if constexpr (Law::correctsForLayering) {
                    if (inDouble && undecidedInDouble < 2) {
                        double magnitude = 0;
                        const double estimate = fictitious(static_cast<double>(h), magnitude);
                        const double target = static_cast<double>(resistanceAbove);
                        const double margin = DecisionMargin(DoubleDecisionMargin, static_cast<double>(ground),
                                                             static_cast<double>(h), magnitude, target);
                        if (std::isfinite(margin) && (estimate < target - margin || estimate > target + margin)) {
                            undecidedInDouble = 0;
                            return estimate < target;
                        }
                        ++undecidedInDouble;
                    }
                }
                Real unused = 0;
                return fictitious(h, unused) < resistanceAbove;
            };
            Real high = std::max(actual, PileWidthAt(l.top));
            int guard = 0;
            while (shallower(high) && guard++ < 60)
                high *= 2;
            // Where the resistance grows with the depth, a depth at which the extended real's column surely
            // resists less than the layers above answers for every depth above it, and one at which it surely
            // resists more for every depth below: two such depths close about the equivalent depth answer all
            // but the last few steps of the bisection, whose answers are the same as those it would work out.
            Real surelyShallower = -1, surelyDeeper = std::numeric_limits<Real>::infinity();
            if constexpr (Law::correctsForLayering) {
                if (inDouble && widening && std::isfinite(high))
                    BracketEquivalentDepth(fictitious, ground, high, resistanceAbove, surelyShallower, surelyDeeper);
            }
            Real low = 0;
            for (int i = 0; i < 60; ++i) {
                Real mid = 0.5L * (low + high);
                if (mid <= surelyShallower || (mid < surelyDeeper && shallower(mid)))
                    low = mid;
                else
                    high = mid;
            }
            return 0.5L * (low + high);
        },
        *PyLawOf(l.model));
}

CriterionPlace SoilProfile::CriterionPoint(int layer, Real x, const SoilProperties& props) const
{
    const SoilLayerSi& own = layers_[static_cast<std::size_t>(layer)];
    // Below the top of an ordered layer and within it, the overburden is that at its top and the weight of its
    // own soil down to x, whose unit weight there the properties have.
    const Real overburden =
        ordered_ && x > own.top && x <= own.bottom
            ? overburdenAtTop_[static_cast<std::size_t>(layer)] +
                  0.5L * (own.atTop.unitWeight + props.unitWeight) * (x - own.top)
            : Overburden(x);
    CriterionPlace at{x - GroundSurface(), overburden};
    // c is linear within the layer, so its mean from the layer's top down to x is that of the two ends.
    at.averageCohesion = 0.5L * (own.atTop.cohesion + props.cohesion);
    const int rockTop = terms_[static_cast<std::size_t>(layer)].rockTop;
    at.rockDepth = x - layers_[static_cast<std::size_t>(rockTop)].top;
    // Rock under soil: the depth in the rock mass is the equivalent depth of its top plus the depth below it.
    if (terms_[static_cast<std::size_t>(layer)].belowCorrectedRockTop)
        at.rockDepth += EquivalentTopDepth(rockTop);
    if (CorrectionApplies(layer)) {
        // Below the equivalent top the curve is that of the layer's soil at the equivalent depth, with the
        // overburden of the fictitious column above it.
        const SoilLayerSi& l = layers_[static_cast<std::size_t>(layer)];
        Real heq = EquivalentTopDepth(layer);
        at.depth = heq + (at.depth - (l.top - GroundSurface()));
        at.overburden = l.atTop.unitWeight * heq + (at.overburden - overburdenOfTop_[static_cast<std::size_t>(layer)]);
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
    const PyLaw* law = PyLawOf(l.model);
    if (!law)
        return {};
    const Real t = ShareOf(l, x);
    SoilProperties props = PropertiesAt(layer, t);
    const PyLawPoint point{props, CriterionPoint(layer, x, props), width, direction, &l, t};
    return std::visit([&](const auto& own) { return own.Curve(Setting(), point); }, *law);
}

} // namespace kalno::engine
