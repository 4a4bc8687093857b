#include "engine/input/Validation.h"

#include "components/numbers/NumberText.h"
#include "engine/solver/AnalysisData.h"
#include "engine/analyses/LrfdAnalysis.h"
#include "engine/input/RangeLimits.h"
#include "engine/solver/SectionCurves.h"
#include "engine/section/SectionFibers.h"
#include "engine/soil/PyLaws.h"
#include "engine/soil/SoilProfile.h"
#include "model/InputCodes.h"
#include "model/ProgramData.h"
#include "model/SectionRec.h"
#include "model/SectionTypes.h"
#include "model/StrandTables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kalno::engine {

namespace {

std::string Num(Real v) { return FormatGeneral(v, 8, '.'); }
std::string Int(long long v) { return std::to_string(v); }

bool TopValuesOnly(int shape) { return shape == 4 || shape == 5 || shape == 7 || shape == 8; }

// Why a model is refused: its published criterion could not be rebuilt from public sources.
const char* RefusalReason(int code)
{
    switch (code) {
    case PyModelCode::Piedmont:
        return "the criterion of Simpson & Brown (2003) for Piedmont residual soil could not be obtained from a public "
               "source, so its correlations with the SPT, CPT, dilatometer and pressuremeter are unknown.";
    case PyModelCode::MassiveRock:
        return "the ultimate resistance of the hyperbolic rock mass criterion of Liang, Yang & Nusairat (2009) could "
               "not be obtained from a public source, and the curve cannot be built without it.";
    case PyModelCode::Loess:
        return "the constants and the reference deflection of the hyperbolic loess criterion of Johnson et al. (2007) "
               "and Dapp, Brown & Parsons (2011) could not be obtained from a public source.";
    default:
        return "no criterion is known for it.";
    }
}

} // namespace

const char* SectionTypeName(int type)
{
    const SectionTypeInfo* info = FindSectionType(type);
    return info ? info->engineName : "unknown";
}

const char* PyModelName(int code)
{
    const PyModelInfo* model = FindPyModel(code);
    return model && *model->tableName ? model->name : "unknown soil model";
}

Real GreatestWidth(const EngineInput& input)
{
    Real width = 0;
    const UnitScale scale = UnitScale::ForUnits(input.units == 1 ? 1 : 2);
    for (const SectionInput& s : input.sections) {
        // A nonlinear section has the width of its model, which meets the soil; its elastic fields are empty.
        SectionFibers model;
        if (!IsOfForm(s.type, SectionForm::Elastic) && s.record && HasFiberModel(s.type)) {
            if (BuildSectionFibers(*s.record, scale, NominalConcreteStrain(input.designCode), model) == 0)
                width = std::max(width, model.width / scale.dimension);
            continue;
        }
        // An elastic section: the width that its analysis gives the soil (the depth of an H pile on its weak axis).
        const SectionSi elastic = ElasticSection(s, scale, 0);
        width = std::max({width, elastic.widthTop / scale.dimension, elastic.widthBottom / scale.dimension});
    }
    return width;
}

// The prestress of a pile: the loss a fraction from 0 to 0.25, and a force before losses greater than zero and
// within the yield capacity of the strands, 0.9 of their breaking force.
template <class Warning>
void PrestressChecks(const SectionRec& r, bool uscs, const std::string& name, Warning warning)
{
    if (r.SectPrestressLoss < 0 || r.SectPrestressLoss > 0.25L)
        warning(EngineCode::PrestressLossUnreasonable, name + ": the loss of prestress " + Num(r.SectPrestressLoss) +
                          " lies outside the usual fraction of 0 to 0.25.");
    Real breaking = 0; // lb
    const int n = std::clamp(r.i_SectNumStrands, 0, MaxSectionBars);
    int size = r.i_StrandSizeNdxInFamily;
    for (int j = 1; j <= n; ++j) {
        if (!r.b_AutoPositionStrands && r.ia_StrandManualSizeIndexInFamily[j] != -1)
            size = r.ia_StrandManualSizeIndexInFamily[j];
        try {
            breaking += StrandBreakingForce(StrandTableIndex(r.i_StrandFamilyType, size));
        } catch (...) {
            return; // the strand that is not in the table is refused when the section is built
        }
    }
    const Real force = r.SectPrestressForce * (uscs ? 1 : 1000 / 4.4482216152605L); // lb
    if (force <= 0 || force > 0.9L * breaking)
        warning(EngineCode::PrestressForceUnreasonable, name + ": the prestressing force " + Num(r.SectPrestressForce) + (uscs ? " lb" : " kN") +
                          " is not between zero and the yield capacity of the strands (0.9 of their breaking force, " +
                          Num(0.9L * breaking * (uscs ? 1 : 4.4482216152605L / 1000)) + (uscs ? " lb)." : " kN)."));
}

// The moment capacities of an elastic-plastic section against its bending stiffness and width: the strain that
// first yields its outer fibre, Mp (b/2) / EI, lies between 1E-6 (a yield stress of 200 kPa in steel) and 1 (a
// fibre stretched to twice its length) in every pile. Beyond, the section's interpolation between its ends loses
// every digit (a capacity 1E30 times the other end's gives a capacity of zero beside it) and its curve overflows.
template <class Error>
void PlasticMomentChecks(const SectionInput& s, const SectionRec& r, bool uscs, const std::string& name, Error error)
{
    const UnitScale u = UnitScale::ForUnits(uscs ? 1 : 2);
    const SectionSi si = ElasticSection(s, u, 0);
    const struct {
        const char* end;
        Real capacity, ei, width;
    } ends[] = {{"top", r.SectTopMomentCapacity, si.eiTop, si.widthTop},
                {"bottom", r.SectBotMomentCapacity, si.eiBottom, si.widthBottom}};
    for (const auto& e : ends) {
        const Real strain = e.capacity * u.moment * e.width / 2 / e.ei;
        if (!(strain >= 1e-6L && strain <= 1)) {
            error(EngineCode::SectionValueOutOfReach,
                  name + ": the plastic moment at the " + e.end + ", " + Num(e.capacity) + (uscs ? " in-lb" : " kN-m") +
                      ", would first yield the section at a strain of " + Num(strain) +
                      " at its outer fibre (Mp b / 2EI); a pile yields between strains of 1E-6 and 1.");
            return;
        }
    }
}

// The shear capacities a section gives, as its type and shape give them: 0 gives none, and the analysis then
// computes one or checks no shear; a negative one would count as none as well, silently.
template <class Error>
void ShearCapacityChecks(const SectionInput& s, const SectionTypeInfo& type, bool uscs, const std::string& name,
                         Error error)
{
    if (!s.record || type.shear == ShearCapacities::None)
        return;
    const bool bottom = type.shear == ShearCapacities::TopAndBottom && !TopValuesOnly(s.shape);
    const struct {
        const char* end;
        Real capacity;
        bool given;
    } ends[] = {{"top", s.record->SectTopShearCapacity, true}, {"bottom", s.record->SectBotShearCapacity, bottom}};
    for (const auto& e : ends)
        if (e.given && !(e.capacity >= 0))
            error(EngineCode::SectionValueOutOfReach,
                  name + ": the shear capacity" + (bottom ? std::string(" at the ") + e.end : std::string()) + ", " +
                      Num(e.capacity) + (uscs ? " lbs" : " kN") + ", is negative; a capacity of 0 gives none.");
}

// The levels of a given bending stiffness: moments positive and increasing (-307), the stiffness within a
// factor of 100 (151) and falling or steady with the moment, never rising (152).
template <class Error, class Warning>
void NonlinearBendingChecks(const SectionRec& r, const std::string& name, Error error, Warning warning)
{
    const bool byCurvature = r.b_InpNLEI_InputMvsCurv && !r.b_InpNLEI_InputMvsEI;
    for (int t = 1; t <= std::min(r.i_InpNLEI_Num_AxialThrusts, MaxNLEIThrusts); ++t) {
        Real lowest = 0, highest = 0, previousMoment = 0, previousEI = 0;
        bool any = false, rising = false;
        for (int p = 1; p <= std::min(r.i_InpNLEI_NumPointsPerThrust[t], MaxNLEIPointsPerThrust); ++p) {
            Real m = r.Sect_InpNLEI_Moment[p][t];
            Real ei = byCurvature ? (r.Sect_InpNLEI_Curvature[p][t] > 0 ? m / r.Sect_InpNLEI_Curvature[p][t] : 0)
                                  : r.Sect_InpNLEI_EI[p][t];
            if (m < 0 || (p > 1 && m <= previousMoment))
                warning(EngineCode::NonlinearEIInputIrregular, name + ": the moments of thrust level " + Int(t) +
                                  " must be positive and increasing; the stiffness is interpolated on |M|.");
            previousMoment = m;
            // A table of EI against M may give the stiffness at zero moment, where the curve starts.
            if (!((m > 0 || (!byCurvature && m == 0)) && ei > 0 && std::isfinite(ei)))
                continue;
            rising = rising || (any && ei > previousEI * (1 + 1e-9L));
            lowest = any ? std::min(lowest, ei) : ei;
            highest = any ? std::max(highest, ei) : ei;
            previousEI = ei;
            any = true;
        }
        if (any && highest > 100 * lowest)
            error(EngineCode::NonlinearEIVariesTooMuch, name + ": the bending stiffness of thrust level " + Int(t) +
                           " varies by more than a factor of 100.");
        if (rising)
            error(EngineCode::NonlinearEIHardens, name + ": the bending stiffness of thrust level " + Int(t) +
                           " rises with the moment (strain hardening); only softening is handled.");
    }
}

// The input checks of a section with a fibre model: bar counts and cover, and the usual ranges of the
// material strengths.
template <class Error, class Warning>
void NonlinearSectionChecks(const SectionRec& r, bool uscs, const std::string& name, Error error, Warning warning)
{
    const InUsUnits us(uscs ? 1 : 2);
    const SectionTypeInfo& type = *FindSectionType(r.i_SectionType);
    const bool bars = type.materials.rebar;
    const bool concrete = type.materials.concrete;
    const bool rolled = type.form == SectionForm::RolledShape;
    const bool rectangular = type.form == SectionForm::Rectangular || type.form == SectionForm::SteelH ||
                             (rolled && r.AISCitype != 12);
    const Real size = rectangular ? std::min(r.SectRectWidth, r.SectRectDepth) : r.SectWidthDiameter;
    if (size <= 0 || (concrete && r.SectFpc <= 0))
        error(EngineCode::SectionDimensionsZero, name + ": zero values were entered for the pile diameter or the concrete strength.");
    // A wall of half the diameter or more leaves no bore: a pipe's ring would be taken as a solid bar, and a
    // casing would leave no room for its concrete.
    const bool pipe = type.form == SectionForm::SteelPipe || (rolled && r.AISCitype == 12);
    const bool casing = type.form == SectionForm::CasedShaft || type.form == SectionForm::CasedShaftWithCore;
    if ((pipe || casing) && size > 0 && r.SectCasingWallThick >= size / 2)
        error(EngineCode::SectionDimensionsZero, name + ": the wall thickness of the " + (pipe ? "pipe" : "casing") +
                       " is one-half of its diameter or more.");
    if (concrete) {
        const Real fc = us(r.SectFpc, &UnitScale::modulus);
        if (fc > 0 && Outside(fc, 2000, 8000))
            warning(uscs ? EngineCode::ConcreteStrengthUnreasonableUscs : EngineCode::ConcreteStrengthUnreasonableSi,
                    uscs ? "An unreasonable input value for compressive strength of concrete has been specified. The input value is either smaller than 2,000 psi or larger than 8,000 psi. You should check your input for accuracy."
                         : "An unreasonable input value for compressive strength of concrete has been specified. The input value is either smaller than 13790 kPa or larger than 55,160 kPa. You should check your input for accuracy.");
    }
    if (type.materials.strands)
        PrestressChecks(r, uscs, name, warning);
    if (type.form == SectionForm::NonlinearEI)
        NonlinearBendingChecks(r, name, error, warning);
    if (!bars)
        return;
    // Only the rectangle and the drilled shaft carry transverse reinforcement: a spiral (1) or hoops (2).
    if (type.confinement && r.b_SectConfined &&
        r.i_SectConfRebarType != 1 && r.i_SectConfRebarType != 2)
        error(EngineCode::ReinforcementTypeUnrecognised, name + ": the type " + Int(r.i_SectConfRebarType) +
                       " of the transverse reinforcement is unrecognised; it must be 1 (spiral) or 2 (hoop).");
    const bool manual = type.form == SectionForm::Rectangular ? r.i_SectRebarPattern == 2 : !r.b_SectRebarInCircle;
    // In 64 bits: a file can give bar and bundle counts whose product leaves the range of int.
    const long long count = manual ? r.i_ManualNumBars
                                   : static_cast<long long>(r.i_SectNumBars) * std::max(1, r.i_SectNumBarsInBundle);
    if (count > MaxSectionBars)
        error(EngineCode::TooManyBars, name + ": the number of rebar cannot exceed 300 in this version of Kalno.");
    if (!manual && r.SectRebarCover > size / 2)
        error(EngineCode::CoverExceedsHalfDiameter, name + ": specified rebar cover is greater than one-half of pile diameter.");
    if (r.SectFyBar <= 0 || r.SectRebarModulus <= 0)
        error(EngineCode::SectionDimensionsZero, name + ": the yield stress and the modulus of the bars must be greater than zero.");
    const Real fy = us(r.SectFyBar, &UnitScale::modulus), es = us(r.SectRebarModulus, &UnitScale::modulus);
    const Real cover = us(r.SectRebarCover, &UnitScale::dimension);
    if (fy > 0 && Outside(fy, 38000, 80000))
        warning(uscs ? EngineCode::SteelYieldUnreasonableUscs : EngineCode::SteelYieldUnreasonableSi,
                uscs ? "An unreasonable input value for yield strength of reinforcing steel has been specified. The input value is either smaller than 38,000 psi or larger than 80,000 psi. You should check your input for accuracy."
                     : "An unreasonable input value for yield strength of reinforcing steel has been specified. The input value is either smaller than 262,000 kPa or larger than 551,600 kPa. You should check you input for accuracy.");
    if (es > 0 && Outside(es, 27.5e6L, 30.5e6L))
        warning(uscs ? EngineCode::SteelModulusUnreasonableUscs : EngineCode::SteelModulusUnreasonableSi,
                uscs ? "An unreasonable input value for modulus of elasticity  has been specified for the reinforcing steel. The input value is either smaller than 27,500,000 psi or larger than 30,500,000 psi. You should check your input for accuracy."
                     : "An unreasonable input value for modulus of elasticity  has been specified for the reinforcing steel. The input value is either smaller than 189,600,000 kPa or larger than 210,300,000 kPa. You should check your input for accuracy.");
    if (!manual && Outside(cover, 0.8L, 6))
        warning(uscs ? EngineCode::CoverUnreasonableUscs : EngineCode::CoverUnreasonableSi,
                uscs ? "An unreasonable input value for concrete cover thickness has been specified. The input value is either smaller than 0.8 inches or larger than 6 inches. You should check your input for accuracy."
                     : "An unreasonable input value for concrete cover thickness has been specified. The input value is either smaller than 0.02 meters or larger than 0.16 meters. You should check your input for accuracy.");
}

// The controls of the pile-head stiffness matrix; method 0 scales the shear and the moment of load case 1,
// so that case must give both.
template <typename Error>
void StiffnessChecks(const EngineInput& in, Error& error)
{
    const StiffnessInput& k = in.stiffness;
    if (k.method < 0 || k.method > 2)
        error(EngineCode::StiffnessMatrixOptionUnrecognised, "The computation method of the pile-head stiffness matrix is " + Int(k.method) + "; it must be 0, 1 or 2.");
    if (k.distribution < 0 || k.distribution > 1)
        error(EngineCode::StiffnessMatrixOptionUnrecognised, "The point distribution of the pile-head stiffness matrix is " + Int(k.distribution) +
                       "; it must be 0 (logarithmic) or 1 (arithmetic).");
    if (k.points < 2 || k.points > 101)
        error(EngineCode::StiffnessMatrixOptionUnrecognised, "The pile-head stiffness matrix has " + Int(k.points) + " points; it must have 2 to 101.");
    if (k.method == 0) {
        bool shearAndMoment = !in.loads.empty() && in.loads.front().condition == HeadCondition::ShearMoment &&
                              in.loads.front().value1 != 0 && in.loads.front().value2 != 0;
        if (!shearAndMoment)
            error(EngineCode::StiffnessMatrixOptionUnrecognised, "The pile-head stiffness matrix from the loads of load case 1 needs that case to give a "
                       "shear and a moment, both different from zero.");
    } else if (k.method == 1 && in.loads.empty()) {
        error(EngineCode::StiffnessMatrixOptionUnrecognised, "The pile-head stiffness matrix from the displacements of load case 1 needs a load case.");
    }
}

int SectionCountError(int sections, std::string& message)
{
    if (sections > MaxSections) {
        message = "The pile has " + Int(sections) + " sections; at most " + Int(MaxSections) + " are allowed.";
        return EngineCode::TooManySections;
    }
    if (sections < 1) {
        message = "The pile has no section.";
        return EngineCode::SectionCountOutOfRange;
    }
    return 0;
}

namespace {

// The controls of the analysis: the unit system, the cycles of a cyclic loading, the pile increments, the
// iteration and deflection limits and the convergence tolerance.
template <class Error>
void ControlChecks(const EngineInput& in, Error& error)
{
    const bool uscs = in.units == 1;
    if (in.units != 1 && in.units != 2)
        error(EngineCode::UnitsUnrecognised, "The unit system of the input is missing or unrecognised; it must be USCS or SI.");
    if (in.cyclic && (in.cycles < 2 || in.cycles > 5000))
        error(EngineCode::CyclicLoadCycleCount, "Cyclic loading needs 2 to 5000 cycles; the input gives " + Int(in.cycles) + ".");
    if (in.increments < 40)
        error(EngineCode::TooFewIncrements, "The number of pile increments is " + Int(in.increments) + "; at least 40 are needed.");
    else if (in.increments > 500)
        error(EngineCode::TooManyIncrements, "The number of pile increments is " + Int(in.increments) + "; at most 500 are allowed.");
    if (in.iterationLimit < 30 || in.iterationLimit > 1000)
        error(EngineCode::IterationLimitOutOfRange, "The iteration limit is " + Int(in.iterationLimit) + "; it must lie between 30 and 1000.");
    // The deflection limit is a length (in / m) and the widths are section dimensions (in / mm).
    Real widthInLimitUnits = GreatestWidth(in) * (uscs ? 1 : 0.001L);
    if (in.deflectionLimit <= 0)
        error(EngineCode::DeflectionLimitNotPositive, "The deflection limit must be greater than zero.");
    else if (Below(in.deflectionLimit, 0.1L * widthInLimitUnits))
        error(EngineCode::DeflectionLimitBelowTenthWidth, "The deflection limit " + Num(in.deflectionLimit) + " is below 10 percent of the pile width.");
    if (uscs) {
        if (Below(in.tolerance, 1e-10L))
            error(EngineCode::ToleranceBelowUscsLimit, "The convergence tolerance " + Num(in.tolerance) + " in is below 1E-10 in.");
        else if (Above(in.tolerance, 0.001L))
            error(EngineCode::ToleranceAboveUscsLimit, "The convergence tolerance " + Num(in.tolerance) + " in is above 0.001 in.");
    } else if (in.units == 2) {
        if (Below(in.tolerance, 2.54e-12L))
            error(EngineCode::ToleranceBelowSiLimit, "The convergence tolerance " + Num(in.tolerance) + " m is below 2.54E-12 m.");
        else if (Above(in.tolerance, 2.54e-5L))
            error(EngineCode::ToleranceAboveSiLimit, "The convergence tolerance " + Num(in.tolerance) + " m is above 2.54E-5 m.");
    }
}

// Each section, its count and the pile's length; returns the total length of the sections.
template <class Error, class Warning>
Real SectionChecks(const EngineInput& in, Error& error, Warning& warning)
{
    const bool uscs = in.units == 1;
    auto unsupported = [&](const std::string& what) {
        error(EngineCode::NotSupported, what + " is not computed by this version of the engine.");
    };
    const int sections = static_cast<int>(in.sections.size());
    if (std::string text; const int code = SectionCountError(sections, text))
        error(code, text);
    Real totalLength = 0;
    for (int i = 0; i < sections && i < MaxSections; ++i) {
        const SectionInput& s = in.sections[static_cast<std::size_t>(i)];
        std::string name = "Section " + Int(i + 1);
        totalLength += s.length;
        const SectionTypeInfo* type = FindSectionType(s.type);
        if (!type || !type->analysed) {
            error(EngineCode::SectionTypeUnrecognised, name + ": the section type " + Int(s.type) + " is not recognised.");
            continue;
        }
        // A section-only run computes each section's curves and interaction diagram, which no length enters,
        // and the section editor asks for none when only the bending stiffness is computed.
        if (s.length <= 0 && in.analysisType != AnalysisType::SectionEIOnly)
            error(EngineCode::PileLengthZero, name + ": the section length must be greater than zero.");
        ShearCapacityChecks(s, *type, uscs, name, error);
        if (!IsOfForm(s.type, SectionForm::Elastic) && s.record && HasFiberModel(s.type)) {
            NonlinearSectionChecks(*s.record, uscs, name, error, warning);
            continue;
        }
        if (IsOfForm(s.type, SectionForm::ElasticPlastic) && s.record &&
            (s.record->SectTopMomentCapacity <= 0 || s.record->SectBotMomentCapacity <= 0))
            error(EngineCode::SectionDimensionsZero, name + ": the moment capacities of the elastic-plastic section must be greater than zero.");
        if (!IsOfForm(s.type, SectionForm::Elastic) && !IsOfForm(s.type, SectionForm::ElasticPlastic)) {
            unsupported(name + ": the " + std::string(SectionTypeName(s.type)) + " section (type " + Int(s.type) +
                        ")");
            continue;
        }
        if (s.shape < 1 || s.shape > 9) {
            error(EngineCode::SectionTypeUnrecognised, name + ": the elastic section shape " + Int(s.shape) + " is not recognised.");
            continue;
        }
        bool bottom = !TopValuesOnly(s.shape);
        bool zeroWidth = s.widthTop <= 0 || (bottom && s.widthBottom <= 0);
        if (s.shape == 5 || (s.shape == 8 && s.shapeFamily != 12))
            zeroWidth = s.depthTop <= 0;
        if (s.modulus <= 0 || zeroWidth || s.areaTop <= 0 || (bottom && s.areaBottom <= 0) || s.inertiaTop <= 0 ||
            (bottom && s.inertiaBottom <= 0))
            error(EngineCode::SectionDimensionsZero, name + ": the elastic modulus, width, area and moment of inertia must all be greater than zero.");
        else if (IsOfForm(s.type, SectionForm::ElasticPlastic) && s.record && s.record->SectTopMomentCapacity > 0 &&
                 s.record->SectBotMomentCapacity > 0)
            PlasticMomentChecks(s, *s.record, uscs, name, error);
    }
    if (sections >= 1 && totalLength <= 0 && in.analysisType != AnalysisType::SectionEIOnly)
        error(EngineCode::PileLengthZero, "The total pile length is zero.");
    return totalLength;
}

// The properties of a rock whose law was fitted to a range of rock masses: its RQD, its k_rm and its strength.
template <class Error, class Warning>
void RockMassChecks(const SoilProperties* p, const std::string& name, bool uscs, Error& error, Warning& warning)
{
    const InUsUnits us(uscs ? 1 : 2);
    if (p->rqd < 0 || p->rqd > 100)
        error(EngineCode::RqdOutOfRange, name + ": the RQD " + Num(p->rqd) + " lies outside 0 to 100 percent.");
    // The file's decimals reach the engine through double precision, where 0.0005 lies just above
    // the extended 0.0005L: the limits themselves must not warn.
    constexpr Real slack = 1 + 1e-12L;
    if (p->krm <= 0 || p->krm > 0.01L * slack)
        error(EngineCode::KrmOutOfRange, name + ": k_rm " + Num(p->krm) + " must be greater than zero and at most 0.01.");
    else if (p->krm < 0.00005L / slack)
        warning(EngineCode::KrmBelowRange, name + ": k_rm " + Num(p->krm) + " is below the recommended range 0.00005 to 0.0005.");
    else if (p->krm > 0.0005L * slack)
        warning(EngineCode::KrmAboveRange, name + ": k_rm " + Num(p->krm) + " is above the recommended range 0.00005 to 0.0005.");
    // The strengths of the rocks the criterion was fitted to: 100 to 500 psi (689.5 to 3447.5 kPa).
    const Real qu = us(p->uniaxialStrength, &UnitScale::modulus);
    if (qu > 0 && Below(qu, 100))
        warning(uscs ? EngineCode::WeakRockStrengthLowUscs : EngineCode::WeakRockStrengthLowSi, name + ": the compressive strength " + Num(p->uniaxialStrength) +
                                          (uscs ? " psi is less than 100 psi" : " kPa is less than 689.5 kPa") +
                                          " for weak rock.");
    else if (Above(qu, 500))
        warning(uscs ? EngineCode::WeakRockStrengthHighUscs : EngineCode::WeakRockStrengthHighSi, name + ": the compressive strength " + Num(p->uniaxialStrength) +
                                          (uscs ? " psi is greater than 500 psi"
                                                : " kPa is greater than 3447.5 kPa") +
                                          " for weak rock.");
}

// The properties of a layer at its top or its bottom against the ranges of its model.
template <class Error, class Warning>
void LayerPropertyChecks(const EngineInput& in, const SoilLayerInput& l, const SoilProperties* p,
                         const std::string& name, const PyLawFlags& law, Error& error, Warning& warning)
{
    const bool uscs = in.units == 1;
    const Real gammaLow = uscs ? 20 : 3.15L, gammaHigh = uscs ? 140 : 22;
    const InUsUnits us(in.units);
    const UnitScale scale = UnitScale::ForUnits(uscs ? 1 : 2);
    // The strengths the clay criteria were established for.
    const CohesionRange& range = law.cohesions;
    const Real cohesion = us(p->cohesion, &UnitScale::cohesion);
    const auto beyond = [&](const char* side, Real psf, const char* kPa) {
        return name + ": the cohesion " + Num(p->cohesion) +
               (uscs ? " psf is " + std::string(side) + " than " + Num(psf) + " psf"
                     : " kPa is " + std::string(side) + " than " + kPa + " kPa") +
               " for " + range.soil + ".";
    };
    if (p->cohesion > 0 && range.lowPsf > 0 && Below(cohesion, range.lowPsf))
        warning(uscs ? range.lowUscs : range.lowSi, beyond("less", range.lowPsf, range.lowKPa));
    else if (p->cohesion > 0 && range.highPsf > 0 && Above(cohesion, range.highPsf))
        warning(uscs ? range.highUscs : range.highSi, beyond("greater", range.highPsf, range.highKPa));
    if (law.depths.warning != 0 &&
        Above((l.bottom - in.layers.front().top) * scale.pileLength, law.depths.deepestMetres))
        warning(law.depths.warning, name + ": the layer reaches deeper than " + law.depths.beyond);
    if (law.rockMassRanges)
        RockMassChecks(p, name, uscs, error, warning);
    if (Outside(us(p->unitWeight, &UnitScale::unitWeight), 20, 140))
        warning(uscs ? EngineCode::UnitWeightOutsideUscsLimits : EngineCode::UnitWeightOutsideSiLimits, name + ": the effective unit weight " + Num(p->unitWeight) +
                                        " lies outside the usual range " + Num(gammaLow) + " to " +
                                        Num(gammaHigh) + (uscs ? " pcf." : " kN/m3."));
    if (law.kChartWarning != 0 && p->subgradeK <= 0 && p->frictionAngle > 0) {
        bool outside = false;
        SoilProfile::DefaultSandK(p->frictionAngle, 0, outside);
        if (outside)
            warning(law.kChartWarning,
                    name + ": the default k is taken at the end of the chart for the friction angle " +
                        Num(p->frictionAngle) + " deg, which lies outside 28.8 to 40 deg.");
    }
}

// Layer `i`: its model, its depths against the pile and the layer above, the properties its law needs, and the
// ground's slope and the pile's batter against the friction of the layer at the ground surface.
template <class Error, class Warning>
void LayerChecks(const EngineInput& in, std::size_t i, Real pileLength, Error& error, Warning& warning)
{
    const SoilLayerInput& l = in.layers[i];
    const std::string name = "Soil layer " + Int(static_cast<long long>(i) + 1);
    const PyModelInfo* model = FindPyModel(l.model);
    if (!model || !*model->tableName) {
        error(EngineCode::InputLineUnrecognised, name + ": the p-y model code " + Int(l.model) + " is unknown.");
        return;
    }
    if (!PyLawOf(l.model))
        error(EngineCode::NotSupported, name + ": the p-y model \"" + PyModelName(l.model) +
                                            "\" is not computed by this version of the engine: " +
                                            RefusalReason(l.model));
    const PyLawFlags law = PyLawFlagsOf(l.model);
    if (SameDepth(l.top, l.bottom, pileLength))
        error(law.layerWithoutThickness.code, name + ": " + law.layerWithoutThickness.what + " at the same depth.");
    else if (l.top > l.bottom)
        error(EngineCode::LayerTopNotAboveBottom, name + ": its top lies below its bottom.");
    if (i == 0 && l.bottom <= 0)
        error(EngineCode::FirstLayerBottomAtHead, name + ": the bottom of the first layer must lie below the pile head.");
    if (i > 0 && Below(l.top, in.layers[i - 1].bottom, pileLength))
        error(EngineCode::LayerTopNotAboveBottom, name + ": it overlaps the layer above.");
    if (PyLawOf(l.model))
        for (const PyRequirement& required : model->requirements)
            for (const SoilProperties* p : {&l.atTop, &l.atBottom})
                if (PropertyValue(*p, required.property) <= 0) {
                    error(required.errorCode, name + ": " + required.what + " must be greater than zero.");
                    break;
                }
    // The sloping-ground wedge of the soil at the ground surface needs a slope no steeper than its φ, and a
    // combined inclination of the ground and the pile no greater than φ either.
    const Real phi = l.atTop.frictionAngle;
    if (i == 0 && law.frictionWedge.slopeSteeper != 0 && phi > 0) {
        if (std::fabs(in.groundSlope) > phi)
            error(law.frictionWedge.slopeSteeper, name + ": the ground slope " + Num(in.groundSlope) +
                                        " deg is steeper than the friction angle " + Num(phi) + " deg.");
        else if (std::fabs(in.groundSlope) + std::fabs(in.batter) > phi)
            error(law.frictionWedge.slopeAndBatterSteeper, name + ": the ground slope and the pile batter together (" +
                                        Num(std::fabs(in.groundSlope) + std::fabs(in.batter)) +
                                        " deg) exceed the friction angle " + Num(phi) + " deg.");
    }
    for (const SoilProperties* p : {&l.atTop, &l.atBottom})
        LayerPropertyChecks(in, l, p, name, law, error, warning);
}

// The soil layers one by one, and the last against the pile's tip.
template <class Error, class Warning>
void SoilLayerChecks(const EngineInput& in, Real pileLength, Real pileDepth, Error& error, Warning& warning)
{
    if (in.layers.empty())
        error(EngineCode::NoSoilData, "No soil layer is given.");
    for (std::size_t i = 0; i < in.layers.size(); ++i)
        LayerChecks(in, i, pileLength, error, warning);
    if (!in.layers.empty() && pileLength > 0 && Below(in.layers.back().bottom, pileDepth, pileDepth))
        error(EngineCode::LastLayerAboveTip, "The bottom of the last soil layer lies above the pile tip.");
}

// The p-y multipliers and the shear at the pile's tip.
template <class Error>
void SoilOptionChecks(const EngineInput& in, Real pileLength, Error& error)
{
    const Real ground = in.layers.empty() ? 0 : in.layers.front().top;
    if (in.usePyModifiers) {
        bool userCurves = std::any_of(in.layers.begin(), in.layers.end(),
                                      [](const SoilLayerInput& l) { return UserCurveColumn(l.model) >= 0; });
        if (userCurves)
            error(EngineCode::PyMultipliersWithUserCurves, "p-y multipliers cannot be used with user-input p-y curves.");
        if (!in.pyModifiers.empty() && Above(in.pyModifiers.front().depth, ground, pileLength))
            error(EngineCode::PyMultipliersBelowGround, "The first depth of the p-y multipliers lies below the ground surface.");
        // p(y) becomes pm p(y/ym): a y-multiplier of zero divides by zero, negative factors reverse the soil.
        for (const ModifierPoint& m : in.pyModifiers)
            if (m.pMultiplier < 0 || m.yMultiplier <= 0) {
                error(EngineCode::InputLineUnrecognised,
                      "A p-multiplier must not be negative and a y-multiplier must be greater than zero.");
                break;
            }
    }
    if (in.useTipShear) {
        const auto& t = in.tipShear;
        bool bad = t.size() < 2 || t.front().displacement != 0 || t.front().shear != 0;
        for (std::size_t i = 1; i < t.size() && !bad; ++i)
            bad = t[i].displacement <= t[i - 1].displacement || t[i].shear < t[i - 1].shear;
        if (bad)
            error(EngineCode::TipShearCurveInvalid, "The tip shear curve must start at zero and increase from point to point.");
    }
}

// The number of profiles a use of distributed loads or soil movements needs.
std::size_t ProfileCount(const EngineInput& in, ProfileUse use)
{
    return use == ProfileUse::One ? 1 : use == ProfileUse::All ? in.loads.size() : 0;
}

// The load cases, the LRFD combinations and the distributed load profiles.
template <class Error>
void LoadChecks(const EngineInput& in, ValidationResult& r, Error& error)
{
    std::vector<Real> axial;
    for (const LoadCaseInput& load : in.loads)
        axial.push_back(load.axial);
    if (!in.useLrfd && DistinctThrusts(axial).size() > 1)
        for (std::size_t i = 0; i < in.sections.size() && i < 20; ++i) {
            const SectionInput& s = in.sections[i];
            if (IsOfForm(s.type, SectionForm::NonlinearEI) && s.record && s.record->i_InpNLEI_Num_AxialThrusts == 1)
                error(EngineCode::ThrustLevelsOfNonlinearEI, "Section " + Int(static_cast<long long>(i) + 1) +
                               ": the load cases have several axial thrusts, but the given bending stiffness has "
                               "only one thrust level.");
        }
    if (in.useLrfd)
        ValidateLrfd(in, r);
    else if (in.loads.empty())
        error(EngineCode::InputLineUnrecognised, "No load case is given.");
    if (in.loads.size() > 100 && !in.useLrfd)
        error(EngineCode::InputLineUnrecognised, "More than 100 load cases are given.");
    for (std::size_t i = 0; i < in.loads.size(); ++i)
        if (in.loads[i].condition < HeadCondition::First || in.loads[i].condition > HeadCondition::Last)
            error(EngineCode::InputLineUnrecognised, "Load case " + Int(static_cast<long long>(i) + 1) +
                                                         ": the pile-head condition " + Int(in.loads[i].condition) +
                                                         " is unknown.");
    if (in.distributedLoads != ProfileUse::None && in.distributedProfiles.size() < ProfileCount(in, in.distributedLoads))
        error(EngineCode::InputLineUnrecognised, "The distributed lateral load profiles are incomplete.");
}

template <class Error>
void PyOutputDepthChecks(const EngineInput& in, Real pileLength, Real verticalPerLength, Error& error)
{
    const Real ground = in.layers.empty() ? 0 : in.layers.front().top;
    for (Real x : in.outputDepths) {
        if (Below(x * verticalPerLength, ground, pileLength))
            error(EngineCode::PyOutputDepthAboveGround, "The p-y curve output depth " + Num(x) + " lies above the ground surface.");
        else if (Above(x, pileLength, pileLength))
            error(EngineCode::PyOutputDepthBelowTip, "The p-y curve output depth " + Num(x) + " lies below the pile tip.");
    }
    if (in.outputDepths.size() > 50)
        error(EngineCode::InputLineUnrecognised, "More than 50 p-y curve output depths are given.");
}

template <class Error>
void SoilMovementChecks(const EngineInput& in, Error& error)
{
    if (in.soilMovementProfiles.size() < ProfileCount(in, in.soilMovements))
        error(EngineCode::SoilMovementLineCount, "A soil movement profile is missing.");
    for (std::size_t i = 0; i < in.soilMovementProfiles.size(); ++i) {
        std::size_t n = in.soilMovementProfiles[i].size();
        if (n < 2 || n > 50)
            error(EngineCode::SoilMovementLineCount, "Soil movement profile " + Int(static_cast<long long>(i) + 1) + " has " +
                           Int(static_cast<long long>(n)) + " points; 2 to 50 are needed.");
    }
}

// Every layer along the pile must hold a node, or its curve would never be used.
template <class Error>
void LayerNodeChecks(const EngineInput& in, Real pileDepth, Error& error)
{
    if (in.increments <= 0 || pileDepth <= 0)
        return;
    Real h = pileDepth / in.increments;
    for (std::size_t i = 0; i < in.layers.size(); ++i) {
        const SoilLayerInput& l = in.layers[i];
        if (l.top >= pileDepth)
            continue;
        Real first = std::ceil(l.top / h - 1e-9L) * h;
        if (first > std::min(l.bottom, pileDepth) + 1e-9L * h) {
            long long needed = static_cast<long long>(std::ceil(pileDepth / (l.bottom - l.top)));
            error(EngineCode::LayerWithoutNode,
                  "Soil layer " + Int(static_cast<long long>(i) + 1) +
                      " is too thin to hold a node; at least " + Int(needed) + " pile increments are needed.");
        }
    }
}

} // namespace

ValidationResult ValidateInput(const EngineInput& in)
{
    ValidationResult r;
    auto error = [&](int code, std::string text) { r.errors.push_back({code, std::move(text)}); };
    auto warning = [&](int code, std::string text) {
        for (const InputIssue& w : r.warnings)
            if (w.code == code)
                return;
        r.warnings.push_back({code, std::move(text)});
    };
    ControlChecks(in, error);
    const Real pileLength = SectionChecks(in, error, warning);
    // The section-only analysis describes no soil and no loads.
    if (in.analysisType == AnalysisType::SectionEIOnly)
        return r;
    // The layers are at vertical depths; a battered pile reaches the vertical depth x cos(batter) at x along it.
    const Real verticalPerLength = in.batter == 0 ? 1 : std::cos(in.batter * std::numbers::pi_v<Real> / 180);
    const Real pileDepth = pileLength * verticalPerLength;
    SoilLayerChecks(in, pileLength, pileDepth, error, warning);
    SoilOptionChecks(in, pileLength, error);
    LoadChecks(in, r, error);
    if (in.printPyCurves)
        PyOutputDepthChecks(in, pileLength, verticalPerLength, error);
    if (in.soilMovements != ProfileUse::None)
        SoilMovementChecks(in, error);
    if (in.computeStiffnessMatrix)
        StiffnessChecks(in, error);
    if (r.errors.empty())
        LayerNodeChecks(in, pileDepth, error);
    return r;
}

} // namespace kalno::engine
