#include "engine/soil/PyLaws.h"

#include "engine/common/OutputText.h"
#include "engine/soil/ReeseSandFactors.h"
#include "engine/soil/SlopeAndBatter.h"

#include <algorithm>
#include <array>
#include <optional>
#include <type_traits>
#include <vector>

namespace kalno::engine {

namespace {

std::string N(Real v) { return OutputText::Number(v, 6); }
// A property the layer gives, with its digits.
std::string G(Real v) { return OutputText::GivenNumber(v); }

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

// k from the sand chart where the layer gives none.
Real SandK(const SoilProperties& props)
{
    bool outside = false;
    return props.subgradeK > 0 ? props.subgradeK : SoilProfile::DefaultSandK(props.frictionAngle, props.unitWeight, outside);
}

// The report's ε50 of a clay: the given one or the default of the cohesion there.
std::string ClayEps50(int model, const SoilProperties& p, const LayerReportUnits& u)
{
    return ", eps50 " + (p.eps50 > 0 ? G(p.eps50)
                                     : N(SoilProfile::DefaultEps50(model, p.cohesion * u.scale.cohesion)) + " (default)");
}

// The report's k of stiff clay: the given one or the table of c.
std::string StiffClayK(const SoilProperties& p, const LayerReportUnits& u)
{
    return ", k " + (p.subgradeK > 0 ? G(p.subgradeK) + " " + u.subgrade
                                     : std::string("by the stiff clay table of c (default)"));
}

// The report's k of sand and silt: the given one or the default of the chart, and the chart's name.
std::string SandChartK(const SoilProperties& p, const LayerReportUnits& u, const std::string& chart)
{
    bool outside = false;
    Real k = SoilProfile::DefaultSandK(p.frictionAngle, p.unitWeight * u.scale.unitWeight, outside);
    return ", k " + (p.subgradeK > 0 ? G(p.subgradeK) + " " + u.subgrade
                                     : N(k / u.scale.subgrade) + " " + u.subgrade + " (default from " + chart + ")");
}

// The k of the API chart, for sand above or below the water table by its unit weight.
std::string ApiChartK(const SoilProperties& p, const LayerReportUnits& u)
{
    return SandChartK(p, u,
                      p.unitWeight * u.scale.unitWeight < SoilProfile::SubmergedUnitWeightLimit
                              ? "the API chart, submerged"
                              : "the API chart, above the water table");
}



} // namespace



// Soft clay


PyCurve SoftClayLaw::Curve(const PyLawSetting& s, const PyLawPoint& p) const
{
    Real pu = Ultimate(s, p);
    Real y50 = 2.5L * p.props.eps50 * p.width;
    // Transition depth of cyclic soft clay, xr = 6 c b / (γ̄' b + J c), with γ̄' the mean effective unit
    // weight above the point.
    Real j = userJ ? p.props.jFactor : 0.5L;
    Real meanWeight = p.at.depth > 0 ? p.at.overburden / p.at.depth : p.props.unitWeight;
    Real denominator = meanWeight * p.width + j * p.props.cohesion;
    Real xr = denominator > 0 ? 6 * p.props.cohesion * p.width / denominator : 0;
    Real ratio = xr > 0 ? p.at.depth / xr : 1;
    return PyCurve::SoftClay(pu, y50, s.cyclic, ratio);
}

ColumnText SoftClayLaw::Column(PyProperty property, const SoilProperties& p, const LayerReportUnits& u, bool) const
{
    if (property != PyProperty::Eps50)
        return {};
    return ClayEps50(PyModelCode::SoftClay, p, u) + (userJ ? "" : ", J 0.5");
}

// Stiff clay without free water


PyCurve StiffClayLaw::Curve(const PyLawSetting& s, const PyLawPoint& p) const
{
    Real pu = Ultimate(s, p);
    Real y50 = 2.5L * p.props.eps50 * p.width;
    if (!initialSlope)
        return PyCurve::StiffClay(pu, y50, s.cyclic, s.cycles);
    Real k = p.props.subgradeK > 0 ? p.props.subgradeK : SoilProfile::DefaultStiffClayK(p.props.cohesion, s.cyclic);
    return PyCurve::StiffClay(pu, y50, s.cyclic, s.cycles, k * p.at.depth);
}

ColumnText StiffClayLaw::Column(PyProperty property, const SoilProperties& p, const LayerReportUnits& u, bool) const
{
    if (property == PyProperty::Eps50)
        return ClayEps50(PyModelCode::StiffClayWithoutWater, p, u) + ", J 0.5";
    if (property == PyProperty::SubgradeK)
        return StiffClayK(p, u);
    return {};
}

// Stiff clay with free water


PyCurve StiffClayFreeWaterLaw::Curve(const PyLawSetting& s, const PyLawPoint& p) const
{
    Real ca = p.at.averageCohesion > 0 ? p.at.averageCohesion : p.props.cohesion;
    Real k = p.props.subgradeK > 0 ? p.props.subgradeK : SoilProfile::DefaultStiffClayK(ca, s.cyclic);
    return PyCurve::StiffClayFreeWater(Ultimate(s, p), p.props.eps50 * p.width,
                                       StiffClayFactorA(p.at.depth / p.width, s.cyclic), s.cyclic, k * p.at.depth);
}

ColumnText StiffClayFreeWaterLaw::Column(PyProperty property, const SoilProperties& p, const LayerReportUnits& u,
                                         bool) const
{
    if (property == PyProperty::Eps50)
        return ClayEps50(PyModelCode::StiffClayWithWater, p, u);
    if (property == PyProperty::SubgradeK)
        return StiffClayK(p, u);
    return {};
}

// Sand (Reese)


PyCurve ReeseSandLaw::Curve(const PyLawSetting& s, const PyLawPoint& p) const
{
    Real ps = Ultimate(s, p);
    ReeseSandFactors f = ReeseSandFactorsAt(p.at.depth / p.width, s.cyclic);
    return PyCurve::ReeseSand(f.a * ps, f.b * ps, p.width / 60, 3 * p.width / 80, SandK(p.props) * p.at.depth);
}

ColumnText ReeseSandLaw::Column(PyProperty property, const SoilProperties& p, const LayerReportUnits& u,
                                bool top) const
{
    if (property != PyProperty::SubgradeK)
        return {};
    return ApiChartK(p, u) +
           (top ? "; A and B by x/b from digitised readings of the charts of Reese, Cox & Koop (1974)" : "");
}

// API sand


PyCurve ApiSandLaw::Curve(const PyLawSetting& s, const PyLawPoint& p) const
{
    Real pu = Ultimate(s, p);
    // A = max(0.9, 3 − 0.8 x/b) for static loading; 0.9 for cyclic loading.
    Real a = s.cyclic ? 0.9L : std::max(Real(0.9), 3 - 0.8L * p.at.depth / p.width);
    return PyCurve::ApiSand(pu, a, SandK(p.props) * p.at.depth);
}

ColumnText ApiSandLaw::Column(PyProperty property, const SoilProperties& p, const LayerReportUnits& u, bool) const
{
    return property == PyProperty::SubgradeK ? ApiChartK(p, u) : ColumnText{};
}

// Liquefied sand

Real LiquefiedSandLaw::Ultimate(const PyLawSetting& s, const PyLawPoint& p) const
{
    // The limit of the liquefied curve, or of the residual one where that is lower.
    return Curve(s, {p.props, p.at, p.width}).Ultimate();
}

PyCurve LiquefiedSandLaw::Curve(const PyLawSetting& s, const PyLawPoint& p) const
{
    if (!hybrid)
        return PyCurve::LiquefiedSand(p.at.depth, p.width, 0, 0);
    // Franke & Rollins (2013): the lesser of the liquefied curve and Matlock's static soft clay curve with
    // c = Sr and J = 0.5; ε50 when not given by Matlock's soft clay default for c = Sr.
    Real sr = SoilProfile::ResidualStrength(p.props, p.at.overburden);
    Real eps50 = p.props.eps50 > 0 ? p.props.eps50 : SoilProfile::DefaultEps50(PyModelCode::SoftClay, sr);
    SoilProperties residual = p.props;
    residual.cohesion = sr;
    return PyCurve::LiquefiedSand(p.at.depth, p.width, SoftClayLaw{}.Ultimate(s, {residual, p.at, p.width}),
                                  2.5L * eps50 * p.width);
}

ColumnText LiquefiedSandLaw::Column(PyProperty property, const SoilProperties& p, const LayerReportUnits& u,
                                    bool) const
{
    if (!hybrid)
        return {};
    // The two options of the hybrid model: the residual strength and ε50 given, or both from the blow count.
    if (property == PyProperty::SptBlowCount || property == PyProperty::Eps50)
        return std::string();
    if (property != PyProperty::ResidualStrength)
        return {};
    return p.residualStrength > 0
                   ? ", residual strength " + G(p.residualStrength) + " " + u.cohesion + ", eps50 " +
                             (p.eps50 > 0 ? G(p.eps50) : std::string("by the soft clay default of Sr"))
                   : ", SPT N " + G(p.sptCount) +
                             " taken as (N1)60cs-Sr: residual strength by Idriss & Boulanger (2007), eps50 by "
                             "the soft clay default of Sr";
}

// Weak rock


PyCurve WeakRockLaw::Curve(const PyLawSetting& s, const PyLawPoint& p) const
{
    // The initial slope Kir = kir Eir with kir = 100 + 400 xr/(3b) up to 500 at 3b, then
    // p = (pur/2) (y/yrm)^(1/4) with yrm = krm b up to pur at 16 yrm: the stiff clay law with yrm for y50.
    Real xr = p.at.rockDepth;
    Real kir = xr <= 3 * p.width ? 100 + 400 * xr / (3 * p.width) : 500;
    return PyCurve::StiffClay(Ultimate(s, p), p.props.krm * p.width, false, 1, kir * p.props.rockModulus);
}

// Vuggy limestone


PyCurve StrongRockLaw::Curve(const PyLawSetting&, const PyLawPoint& p) const
{
    return PyCurve::StrongRock(p.props.uniaxialStrength / 2, p.width);
}

// Cemented c-φ soil


PyCurve CementedSiltLaw::Curve(const PyLawSetting& s, const PyLawPoint& p) const
{
    // Soil with both c and φ: the curve of the sand criterion of Reese, Cox & Koop (1974) with the soft clay
    // wedge added to both its resistances, pu = A pφ + pc at yu = 3b/80 and pm = B pφ + pc at ym = b/60, the
    // factors A and B of sand, under the initial line k x, k by default from the sand chart by φ. ε50 takes
    // no part in it. The combination is not a published criterion (the report says so).
    CementedParts parts = CementedResistance(s, p);
    ReeseSandFactors f = ReeseSandFactorsAt(p.at.depth / p.width, s.cyclic);
    return PyCurve::ReeseSand(f.a * parts.frictional + parts.cohesive, f.b * parts.frictional + parts.cohesive,
                              p.width / 60, 3 * p.width / 80, SandK(p.props) * p.at.depth);
}

ColumnText CementedSiltLaw::Column(PyProperty property, const SoilProperties& p, const LayerReportUnits& u,
                                   bool top) const
{
    if (property == PyProperty::Eps50)
        return std::string();
    if (property != PyProperty::SubgradeK)
        return {};
    return SandChartK(p, u, "the sand chart") +
           (top ? "; pu = A p(phi) + p(c), pm = B p(phi) + p(c): the sand curve of Reese, Cox & Koop "
                  "(1974) with the soft clay wedge p(c) (J 0.5, up to 9cb) added to its resistances, A and "
                  "B its digitised factors; this combination is not a published criterion"
                : "");
}

// Elastic subgrade

PyCurve ElasticSubgradeLaw::Curve(const PyLawSetting&, const PyLawPoint& p) const
{
    // k is a coefficient of subgrade reaction (force per length cubed); the p-y stiffness is k b.
    return PyCurve::Linear(p.props.subgradeK * p.width);
}

ColumnText ElasticSubgradeLaw::Column(PyProperty property, const SoilProperties& p, const LayerReportUnits& u,
                                      bool) const
{
    if (property != PyProperty::SubgradeK)
        return {};
    return ", k " + G(p.subgradeK) + " " + u.subgrade + " (p-y stiffness k times the pile width)";
}

// User-input curves

Real UserCurvesLaw::Ultimate(const PyLawSetting& s, const PyLawPoint& p) const { return Curve(s, p).Ultimate(); }

PyCurve UserCurvesLaw::Curve(const PyLawSetting&, const PyLawPoint& p) const
{
    return PyCurve::UserPoints(&p.layer->atTop.curve, &p.layer->atBottom.curve, p.t);
}

// The laws by model code

const PyLaw* PyLawOf(int code)
{
    // Each model's law at its code; a model this engine does not compute (Piedmont residual soil, massive
    // rock, loess, frozen soil) holds none.
    static const std::vector<std::optional<PyLaw>> laws = [] {
        using namespace PyModelCode;
        std::vector<std::optional<PyLaw>> byCode(PyModels().size() + 1);
        auto at = [&byCode](int c) -> std::optional<PyLaw>& { return byCode.at(static_cast<std::size_t>(c)); };
        at(SoftClay) = SoftClayLaw{};
        at(ApiSoftClay) = SoftClayLaw{{}, true};
        at(StiffClayWithWater) = StiffClayFreeWaterLaw{};
        at(StiffClayWithoutWater) = StiffClayLaw{};
        at(ModStiffClayWithoutWater) = StiffClayLaw{{}, true};
        at(ReeseSand) = ReeseSandLaw{};
        at(ApiSand) = ApiSandLaw{};
        at(LiquefiedSand) = LiquefiedSandLaw{};
        at(LiquefiedSandHybrid) = LiquefiedSandLaw{{}, true};
        at(WeakRock) = WeakRockLaw{};
        at(StrongRock) = StrongRockLaw{};
        at(CementedSilt) = CementedSiltLaw{};
        at(ElasticSubgrade) = ElasticSubgradeLaw{};
        at(UserCurves) = UserCurvesLaw{};
        return byCode;
    }();
    if (code < 0 || code >= static_cast<int>(laws.size()))
        return nullptr;
    const std::optional<PyLaw>& law = laws[static_cast<std::size_t>(code)];
    return law ? &*law : nullptr;
}

PyLawFlags PyLawFlagsOf(int code)
{
    const PyLaw* law = PyLawOf(code);
    if (!law)
        return {};
    return std::visit(
        [](const auto& l) {
            using L = std::decay_t<decltype(l)>;
            return PyLawFlags{L::correctsForLayering, L::hasUltimate, L::eps50Default, L::kIsTheLaw,
                              L::inRockMass, L::frictionWedge, L::kChartWarning, L::layerWithoutThickness,
                              l.Cohesions(), L::depths, L::rockMassRanges};
        },
        *law);
}

Real PropertyValue(const SoilProperties& p, PyProperty property)
{
    switch (property) {
    case PyProperty::UnitWeight: return p.unitWeight;
    case PyProperty::Cohesion: return p.cohesion;
    case PyProperty::Eps50: return p.eps50;
    case PyProperty::JFactor: return p.jFactor;
    case PyProperty::FrictionAngle: return p.frictionAngle;
    case PyProperty::SubgradeK: return p.subgradeK;
    case PyProperty::UniaxialStrength: return p.uniaxialStrength;
    case PyProperty::RockMassModulus: return p.rockModulus;
    case PyProperty::Rqd: return p.rqd;
    case PyProperty::StrainFactorKrm: return p.krm;
    case PyProperty::SptBlowCount: return p.sptCount;
    case PyProperty::ResidualStrength: return p.residualStrength;
    default: return 0;
    }
}

namespace {

// A column of a property table as the report writes it where its law says no more.
std::string PlainColumnText(PyProperty property, const SoilProperties& p, const LayerReportUnits& u)
{
    switch (property) {
    case PyProperty::Cohesion: return ", c " + G(p.cohesion) + " " + u.cohesion;
    case PyProperty::Eps50: return ", eps50 " + G(p.eps50);
    case PyProperty::JFactor: return ", J " + G(p.jFactor);
    case PyProperty::FrictionAngle: return ", phi " + G(p.frictionAngle) + " deg";
    case PyProperty::SubgradeK: return ", k " + G(p.subgradeK) + " " + u.subgrade;
    case PyProperty::UniaxialStrength: return ", qu " + G(p.uniaxialStrength) + " " + u.stress;
    case PyProperty::RockMassModulus: return ", Eir " + G(p.rockModulus) + " " + u.stress;
    case PyProperty::Rqd: return ", RQD " + G(p.rqd) + " %";
    case PyProperty::StrainFactorKrm: return ", k_rm " + G(p.krm);
    case PyProperty::SptBlowCount: return ", SPT N " + G(p.sptCount);
    case PyProperty::ResidualStrength: return ", residual strength " + G(p.residualStrength) + " " + u.cohesion;
    case PyProperty::UserCurve: return ", " + std::to_string(p.curve.size()) + " p-y points";
    default: return "";
    }
}

} // namespace

std::string LayerPropertiesText(int code, const SoilProperties& p, const LayerReportUnits& units, bool top)
{
    const PyLaw* law = PyLawOf(code);
    const PyModelInfo* model = FindPyModel(code);
    if (!law || !model)
        return "";
    std::string text;
    for (PyProperty property : model->columns) {
        if (property == PyProperty::UnitWeight)
            continue;
        ColumnText own = std::visit([&](const auto& l) { return l.Column(property, p, units, top); }, *law);
        text += own ? *own : PlainColumnText(property, p, units);
    }
    return text;
}

} // namespace kalno::engine
