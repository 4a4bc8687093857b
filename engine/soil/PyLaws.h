#pragma once

#include "engine/common/EngineInput.h"
#include "engine/common/UnitScale.h"
#include "engine/soil/PyCurve.h"
#include "engine/soil/SlopeAndBatter.h"
#include "engine/soil/SoilProfile.h"
#include "model/EngineInterface.h"
#include "model/PyModels.h"
#include "platform/Real.h"

#include <algorithm>
#include <optional>
#include <string>
#include <variant>

namespace kalno::engine {

// The p-y laws this engine computes, one unit each: the ultimate resistance of its criterion (which the layering
// correction integrates), the curve it builds from the layer's properties, and what the report says of the
// properties it reads. A law is a small value; building a curve allocates nothing.

template <class T>
struct PyLawPointOf;
using PyLawPoint = PyLawPointOf<Real>;

// What the soil profile gives every law: the loading and the ground.
struct PyLawSetting {
    bool cyclic = false;
    int cycles = 1;
    Real slope = 0;  // rad, as in engine/soil/SlopeAndBatter.h
    Real batter = 0; // rad
    // The factor of a clay wedge on the ground as loading in `direction` sees it (1 on level ground).
    Real ClayWedgeFactor(int direction) const;
    // The coefficients of the sand wedge and flow of a friction angle, on the ground as loading in `direction`
    // sees it.
    SandCoefficients SandCoefficientsAt(Real frictionAngleDeg, int direction) const;
    // The wedge or flow resistance of sand, with the slope and the batter of the loading direction.
    template <class T>
    T SandResistanceIn(const PyLawPointOf<T>& p) const;
};

// Where a law is evaluated: the properties there (in SI), the criterion's point, the pile's width, the direction
// of loading (0 for level ground and a vertical pile), and for the user curves their layer and the share of its
// bottom curve.
// The ultimate resistances take their point in the arithmetic T (UltimateIn), the curves in the extended real.
template <class T>
struct PyLawPointOf {
    const SoilProperties& props;
    CriterionPlaceOf<T> at;
    T width = 0;
    int direction = 0;
    const SoilLayerSi* layer = nullptr;
    Real t = 0;
    // The sand coefficients of the friction angle and the direction of loading, where the caller has found them
    // for many points at once; else they are found for the point.
    const SandCoefficients* sand = nullptr;
};

// How the report writes a layer's properties: the scale of the input units to SI and their labels.
struct LayerReportUnits {
    UnitScale scale;
    const char* cohesion; // psf / kPa
    const char* subgrade; // pci / kN/m3
    const char* stress;   // psi / kPa
};

// What a law's report says of one of its columns, where it says more than the value: a default it substitutes
// for zero, a value it takes in place of a column, or nothing for a column the law does not read. `top` for the
// layer's top line.
using ColumnText = std::optional<std::string>;

// The default of ε50 where a layer gives 0, by the cohesion there: that of soft clay or of stiff clay
// (engine/soil/SoilProfile.h).
enum class Eps50Default { None, SoftClay, StiffClay };

// The input errors of a law whose resistance at the ground is a wedge of soil held by its friction: a ground slope
// steeper than the friction angle of the top layer, and a slope and batter together steeper than it, leave no
// wedge. 0 for a law without such a wedge.
struct FrictionWedgeCodes {
    int slopeSteeper = 0;
    int slopeAndBatterSteeper = 0;
};

// The input error of a layer whose top and bottom are at one depth, and what its text says is.
struct ThicknessError {
    int code = EngineCode::LayerWithoutThickness;
    const char* what = "its top and bottom are";
};

// The cohesions a clay criterion was established for, in psf (0 where it has no such bound), the warnings of a
// cohesion below or above them in each unit system, the bounds as the SI warnings name them in kPa and the soil
// they name.
struct CohesionRange {
    Real lowPsf = 0, highPsf = 0;
    const char* lowKPa = "";
    const char* highKPa = "";
    int lowUscs = 0, lowSi = 0, highUscs = 0, highSi = 0;
    const char* soil = "";
};

// The strengths the stiff clay criteria were established for, 500 to 8000 psf; each model has its own warnings.
constexpr CohesionRange StiffClayCohesions(int lowUscs, int highUscs, int lowSi, int highSi)
{
    return {500, 8000, "23.94", "383.04", lowUscs, lowSi, highUscs, highSi, "stiff clay"};
}

// The deepest a layer of the law's criterion is recommended for, in metres below the ground, and the warning of a
// layer deeper (0 where it has no such depth), with what its text says after "the layer reaches deeper than".
struct DepthRange {
    Real deepestMetres = 0;
    int warning = 0;
    const char* beyond = "";
};

// What a law is unless it says otherwise.
struct PyLawTraits {
    // Whether the equivalent-depth correction for layered soil acts on its layers: those whose ultimate resistance
    // grows with depth by their criterion's own law.
    static constexpr bool correctsForLayering = false;
    // Whether it has an ultimate resistance for the layering correction to equate in the layers above another.
    static constexpr bool hasUltimate = true;
    // The default a zero ε50 at an end of its layer takes.
    static constexpr Eps50Default eps50Default = Eps50Default::None;
    // Whether its criterion measures depth from the top of the rock mass, so that rock layers directly on one
    // another are one mass, which the layering correction takes as a whole.
    static constexpr bool inRockMass = false;
    // Whether k is the law itself, so that a zero k at one end is a value to interpolate and not a default.
    static constexpr bool kIsTheLaw = false;
    // What the top layer's friction angle must hold against the ground slope and the batter.
    static constexpr FrictionWedgeCodes frictionWedge{};
    // The warning where a zero k takes the default of the sand chart at a friction angle beyond the chart; 0 for a
    // law that warns of none.
    static constexpr int kChartWarning = 0;
    static constexpr ThicknessError layerWithoutThickness{};
    // The cohesions and depths its criterion was established for.
    CohesionRange Cohesions() const { return {}; }
    static constexpr DepthRange depths{};
    // Whether the layer's RQD, k_rm and compressive strength are checked against the ranges of the weak rock
    // criterion.
    static constexpr bool rockMassRanges = false;
    ColumnText Column(PyProperty, const SoilProperties&, const LayerReportUnits&, bool) const { return {}; }
};

// Matlock (1970); the API form takes J from its column, Matlock's own J is 0.5.
struct SoftClayLaw : PyLawTraits {
    bool userJ = false;
    static constexpr bool correctsForLayering = true;
    static constexpr Eps50Default eps50Default = Eps50Default::SoftClay;
    // Soft clay is by definition weak: a cohesion above 1250 psf (59.85 kPa) suggests a wrong model.
    CohesionRange Cohesions() const
    {
        return {.highPsf = 1250, .highKPa = "59.85", .highUscs = EngineCode::SoftClayCohesionHighUscs,
                .highSi = EngineCode::SoftClayCohesionHighSi, .soil = "soft clay"};
    }
    Real Ultimate(const PyLawSetting& s, const PyLawPoint& p) const { return UltimateIn(s, p); }
    template <class T>
    T UltimateIn(const PyLawSetting& s, const PyLawPointOf<T>& p) const;
    PyCurve Curve(const PyLawSetting& s, const PyLawPoint& p) const;
    ColumnText Column(PyProperty property, const SoilProperties& p, const LayerReportUnits& u, bool top) const;
};

// Welch & Reese (1972) stiff clay without free water; the modified form with the initial slope k x.
struct StiffClayLaw : PyLawTraits {
    bool initialSlope = false;
    static constexpr bool correctsForLayering = true;
    static constexpr Eps50Default eps50Default = Eps50Default::StiffClay;
    CohesionRange Cohesions() const
    {
        using namespace EngineCode;
        return initialSlope ? StiffClayCohesions(StiffClayWithKCohesionLowUscs, StiffClayWithKCohesionHighUscs,
                                                 StiffClayWithKCohesionLowSi, StiffClayWithKCohesionHighSi)
                            : StiffClayCohesions(StiffClayWithoutWaterCohesionLowUscs, StiffClayWithoutWaterCohesionHighUscs,
                                                 StiffClayWithoutWaterCohesionLowSi, StiffClayWithoutWaterCohesionHighSi);
    }
    Real Ultimate(const PyLawSetting& s, const PyLawPoint& p) const { return UltimateIn(s, p); }
    template <class T>
    T UltimateIn(const PyLawSetting& s, const PyLawPointOf<T>& p) const;
    PyCurve Curve(const PyLawSetting& s, const PyLawPoint& p) const;
    ColumnText Column(PyProperty property, const SoilProperties& p, const LayerReportUnits& u, bool top) const;
};

// Reese, Cox & Koop (1975) stiff clay with free water.
struct StiffClayFreeWaterLaw : PyLawTraits {
    static constexpr bool correctsForLayering = true;
    static constexpr Eps50Default eps50Default = Eps50Default::StiffClay;
    CohesionRange Cohesions() const
    {
        using namespace EngineCode;
        return StiffClayCohesions(StiffClayWithWaterCohesionLowUscs, StiffClayWithWaterCohesionHighUscs,
                                  StiffClayWithWaterCohesionLowSi, StiffClayWithWaterCohesionHighSi);
    }
    Real Ultimate(const PyLawSetting& s, const PyLawPoint& p) const { return UltimateIn(s, p); }
    template <class T>
    T UltimateIn(const PyLawSetting& s, const PyLawPointOf<T>& p) const;
    PyCurve Curve(const PyLawSetting& s, const PyLawPoint& p) const;
    ColumnText Column(PyProperty property, const SoilProperties& p, const LayerReportUnits& u, bool top) const;
};

// Reese, Cox & Koop (1974) sand.
struct ReeseSandLaw : PyLawTraits {
    static constexpr bool correctsForLayering = true;
    static constexpr FrictionWedgeCodes frictionWedge{EngineCode::SlopeExceedsSandFriction,
                                                      EngineCode::SlopeAndBatterExceedSandFriction};
    static constexpr int kChartWarning = EngineCode::ReeseSandKOutsideChart;
    Real Ultimate(const PyLawSetting& s, const PyLawPoint& p) const { return UltimateIn(s, p); }
    template <class T>
    T UltimateIn(const PyLawSetting& s, const PyLawPointOf<T>& p) const;
    PyCurve Curve(const PyLawSetting& s, const PyLawPoint& p) const;
    ColumnText Column(PyProperty property, const SoilProperties& p, const LayerReportUnits& u, bool top) const;
};

// API RP 2A sand (O'Neill & Murchison 1983).
struct ApiSandLaw : PyLawTraits {
    static constexpr bool correctsForLayering = true;
    static constexpr FrictionWedgeCodes frictionWedge{EngineCode::SlopeExceedsSandFriction,
                                                      EngineCode::SlopeAndBatterExceedSandFriction};
    static constexpr int kChartWarning = EngineCode::SandKOutsideChart;
    Real Ultimate(const PyLawSetting& s, const PyLawPoint& p) const { return UltimateIn(s, p); }
    template <class T>
    T UltimateIn(const PyLawSetting& s, const PyLawPointOf<T>& p) const;
    PyCurve Curve(const PyLawSetting& s, const PyLawPoint& p) const;
    ColumnText Column(PyProperty property, const SoilProperties& p, const LayerReportUnits& u, bool top) const;
};

// Rollins et al. (2005) liquefied sand, fitted to the actual depth; the hybrid of Franke & Rollins (2013) with the
// residual strength.
struct LiquefiedSandLaw : PyLawTraits {
    bool hybrid = false;
    // The curves were fitted down to 6 m below the ground.
    static constexpr DepthRange depths{6, EngineCode::LiquefiedSandTooDeep,
                                       "6 m (19.685 ft) below the ground, the deepest the liquefied sand curves are "
                                       "recommended for."};
    Real Ultimate(const PyLawSetting& s, const PyLawPoint& p) const;
    PyCurve Curve(const PyLawSetting& s, const PyLawPoint& p) const;
    ColumnText Column(PyProperty property, const SoilProperties& p, const LayerReportUnits& u, bool top) const;
};

// Reese (1997) weak rock.
struct WeakRockLaw : PyLawTraits {
    static constexpr bool correctsForLayering = true;
    static constexpr bool inRockMass = true;
    static constexpr ThicknessError layerWithoutThickness{EngineCode::WeakRockLayerWithoutThickness,
                                                          "the top and bottom of the weak rock layer are"};
    static constexpr bool rockMassRanges = true;
    Real Ultimate(const PyLawSetting& s, const PyLawPoint& p) const { return UltimateIn(s, p); }
    template <class T>
    T UltimateIn(const PyLawSetting& s, const PyLawPointOf<T>& p) const;
    PyCurve Curve(const PyLawSetting& s, const PyLawPoint& p) const;
};

// Reese & Nyman (1978) vuggy limestone, whose resistance does not depend on depth.
struct StrongRockLaw : PyLawTraits {
    Real Ultimate(const PyLawSetting& s, const PyLawPoint& p) const;
    PyCurve Curve(const PyLawSetting& s, const PyLawPoint& p) const;
};

// Soil with both c and φ: the sand curve with the soft clay wedge added to its resistances.
struct CementedSiltLaw : PyLawTraits {
    static constexpr bool correctsForLayering = true;
    static constexpr FrictionWedgeCodes frictionWedge{EngineCode::SlopeExceedsSiltFriction,
                                                      EngineCode::SlopeAndBatterExceedSiltFriction};
    Real Ultimate(const PyLawSetting& s, const PyLawPoint& p) const { return UltimateIn(s, p); }
    template <class T>
    T UltimateIn(const PyLawSetting& s, const PyLawPointOf<T>& p) const;
    PyCurve Curve(const PyLawSetting& s, const PyLawPoint& p) const;
    ColumnText Column(PyProperty property, const SoilProperties& p, const LayerReportUnits& u, bool top) const;
};

// p = k b y.
struct ElasticSubgradeLaw : PyLawTraits {
    static constexpr bool hasUltimate = false;
    static constexpr bool kIsTheLaw = true;
    Real Ultimate(const PyLawSetting&, const PyLawPoint&) const { return 0; }
    PyCurve Curve(const PyLawSetting& s, const PyLawPoint& p) const;
    ColumnText Column(PyProperty property, const SoilProperties& p, const LayerReportUnits& u, bool top) const;
};

// The layer's own curves at its top and bottom.
struct UserCurvesLaw : PyLawTraits {
    Real Ultimate(const PyLawSetting& s, const PyLawPoint& p) const;
    PyCurve Curve(const PyLawSetting& s, const PyLawPoint& p) const;
};

using PyLaw = std::variant<SoftClayLaw, StiffClayLaw, StiffClayFreeWaterLaw, ReeseSandLaw, ApiSandLaw, LiquefiedSandLaw,
                           WeakRockLaw, StrongRockLaw, CementedSiltLaw, ElasticSubgradeLaw, UserCurvesLaw>;

// The law of a model code; nullptr for a model this engine does not compute.
const PyLaw* PyLawOf(int code);
// The traits of the law of a model code (PyLawTraits); all false for a model this engine does not compute.
struct PyLawFlags {
    bool correctsForLayering = false;
    bool hasUltimate = false;
    Eps50Default eps50Default = Eps50Default::None;
    bool kIsTheLaw = false;
    bool inRockMass = false;
    FrictionWedgeCodes frictionWedge;
    int kChartWarning = 0;
    ThicknessError layerWithoutThickness;
    CohesionRange cohesions;
    DepthRange depths;
    bool rockMassRanges = false;
};
PyLawFlags PyLawFlagsOf(int code);

// The value of a property in a layer's properties; a property the engine does not read counts as 0.
Real PropertyValue(const SoilProperties& p, PyProperty property);
// The report's text of a layer's properties after its unit weight, column by column of the model's property table
// (input units), each column as its law says or else by its value.
std::string LayerPropertiesText(int code, const SoilProperties& p, const LayerReportUnits& units, bool top);

// The ultimate resistances are defined here so that they inline where they are evaluated in bulk: the layering
// correction integrates them along the pile thousands of times when a profile is made.

inline Real PyLawSetting::ClayWedgeFactor(int direction) const
{
    return direction == 0 ? 1 : ClayWedgeSlopeFactor(SlopeTowards(slope, direction));
}

inline SandCoefficients PyLawSetting::SandCoefficientsAt(Real frictionAngleDeg, int direction) const
{
    return SoilProfile::SandCoefficientsFor(frictionAngleDeg, direction == 0 ? 0 : SlopeTowards(slope, direction));
}

template <class T>
inline T PyLawSetting::SandResistanceIn(const PyLawPointOf<T>& p) const
{
    // Both sand criteria equate the wedge and flow resistance ps; their empirical factors shape the curve. The
    // batter scales the resistance by Kubo's ratio.
    const SandCoefficients k = p.sand ? *p.sand : SandCoefficientsAt(p.props.frictionAngle, p.direction);
    const T width = p.width;
    const CriterionPlaceOf<T>& at = p.at;
    T flow = T(k.c3) * width * at.overburden;
    T ps = k.wedgeImpossible ? flow : std::min((T(k.c1) * at.depth + T(k.c2) * width) * at.overburden, flow);
    return p.direction == 0 ? ps : ps * T(BatterResistanceRatio(SlopeTowards(batter, p.direction)));
}

template <class T>
inline T SoftClayLaw::UltimateIn(const PyLawSetting& s, const PyLawPointOf<T>& p) const
{
    // Matlock (1970): the wedge near the surface, (3 + γ'x/c + J x/b) c b, up to the flow-around value 9cb.
    T c = T(p.props.cohesion);
    T j = userJ ? T(p.props.jFactor) : T(0.5L);
    if (c <= 0)
        return 0;
    return std::min((3 + p.at.overburden / c + j * p.at.depth / p.width) * c * p.width *
                        T(s.ClayWedgeFactor(p.direction)),
                    9 * c * p.width);
}

template <class T>
inline T StiffClayLaw::UltimateIn(const PyLawSetting& s, const PyLawPointOf<T>& p) const
{
    return SoftClayLaw{}.UltimateIn(s, p);
}

template <class T>
inline T StiffClayFreeWaterLaw::UltimateIn(const PyLawSetting& s, const PyLawPointOf<T>& p) const
{
    // Reese, Cox & Koop (1975): the wedge 2 ca b + σ'v b + 2.83 ca x, ca the mean strength down to x, up to
    // the flow-around value 11 c b.
    T c = T(p.props.cohesion);
    T ca = p.at.averageCohesion > 0 ? p.at.averageCohesion : c;
    if (c <= 0)
        return 0;
    return std::min((2 * ca * p.width + p.at.overburden * p.width + T(2.83L) * ca * p.at.depth) *
                        T(s.ClayWedgeFactor(p.direction)),
                    11 * c * p.width);
}

template <class T>
inline T ReeseSandLaw::UltimateIn(const PyLawSetting& s, const PyLawPointOf<T>& p) const
{
    return s.SandResistanceIn(p);
}

template <class T>
inline T ApiSandLaw::UltimateIn(const PyLawSetting& s, const PyLawPointOf<T>& p) const
{
    return s.SandResistanceIn(p);
}

template <class T>
inline T WeakRockLaw::UltimateIn(const PyLawSetting&, const PyLawPointOf<T>& p) const
{
    // Reese (1997): pur = αr qu b (1 + 1.4 xr/b) down to xr = 3b, 5.2 αr qu b below, with the strength
    // reduction αr = 1 − (2/3) RQD/100 and xr the depth below the rock surface.
    T alpha = 1 - T(2.0L / 3) * T(p.props.rqd) / 100;
    T xr = p.at.rockDepth;
    T factor = xr <= 3 * p.width ? 1 + T(1.4L) * xr / p.width : T(5.2L);
    return alpha * T(p.props.uniaxialStrength) * p.width * factor;
}

inline Real StrongRockLaw::Ultimate(const PyLawSetting&, const PyLawPoint& p) const
{
    return p.props.uniaxialStrength / 2 * p.width;
}

// The cemented c-φ soil: the frictional part (that of sand) and the cohesive part (that of soft clay).
template <class T>
struct CementedPartsOf {
    T frictional = 0;
    T cohesive = 0;
};
using CementedParts = CementedPartsOf<Real>;

template <class T>
inline CementedPartsOf<T> CementedResistance(const PyLawSetting& s, const PyLawPointOf<T>& p)
{
    // The frictional resistance of the sand wedge or flow and the cohesive resistance of the soft clay wedge
    // (J = 0.5) up to 9cb. Adding the two is this engine's own combination for soils with both c and φ: no
    // published criterion with this structure was read, so it stands until one is.
    CementedPartsOf<T> parts;
    parts.frictional = p.props.frictionAngle > 0 ? s.SandResistanceIn(p) : T(0);
    parts.cohesive = SoftClayLaw{}.UltimateIn(s, p);
    return parts;
}

template <class T>
inline T CementedSiltLaw::UltimateIn(const PyLawSetting& s, const PyLawPointOf<T>& p) const
{
    // The resistances without the empirical factors of the sand criterion, as for sand.
    CementedPartsOf<T> parts = CementedResistance(s, p);
    return parts.frictional + parts.cohesive;
}

} // namespace kalno::engine
