/*
 * Turns the validated input, in the user's units, into one SI problem, and derives from it the
 * variants a solver asks for: a pile cut shorter or a stricter convergence. Sections are stacked
 * from the head down first, because the pile length is the sum of theirs and the soil is then
 * built against their widths. Nonlinear sections keep their stiffness model in a separate list and
 * refer to it by index. The remaining functions are lookups that read the finished data: which
 * profile a load case takes, a profile's value at a depth, and the stiffness of the tip spring.
 */
#include "engine/solver/AnalysisData.h"

#include "model/InputCodes.h"
#include "model/SectionRec.h"
#include "model/SectionTypes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace kalno::engine {

const Profile* AnalysisData::DistributedFor(std::size_t index) const
{
    // A single profile serves every load case, so the index is not looked at.
    if (distributedUse == ProfileUse::One && !distributed.empty())
        return &distributed.front();
    // One profile per load case, matched by position; a case beyond the end of the list gets null,
    // as when no profiles are in use.
    if (distributedUse == ProfileUse::All && index < distributed.size())
        return &distributed[index];
    return nullptr;
}

const Profile* AnalysisData::MovementFor(std::size_t index) const
{
    if (movementUse == ProfileUse::One && !movements.empty())
        return &movements.front();
    if (movementUse == ProfileUse::All && index < movements.size())
        return &movements[index];
    return nullptr;
}

Real ProfileValue(const Profile& profile, Real x, Real tolerance)
{
    if (!std::isfinite(x))
        return std::numeric_limits<Real>::quiet_NaN();
    if (profile.empty() || x < profile.front().depth - tolerance || x > profile.back().depth + tolerance)
        return 0;
    // A single point spans no depth, so it acts only within the tolerance of its own depth.
    if (profile.size() < 2)
        return std::fabs(x - profile.front().depth) <= tolerance ? profile.front().value : 0;
    // A depth that passed the check above by the tolerance alone is moved onto the end, so that
    // the interpolation never extrapolates.
    x = std::clamp(x, profile.front().depth, profile.back().depth);
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const ProfilePoint& a = profile[i - 1];
        const ProfilePoint& b = profile[i];
        // The first segment that reaches x is taken, so at a step, two points at one depth, the
        // value above the step holds. For points (0, 10) and (4, 30), x = 1 gives 10 + 20 × 1/4 =
        // 15.
        if (x <= b.depth) {
            Real span = b.depth - a.depth;
            // A zero span is met only where the profile starts with two points at one depth; the
            // second then gives the value and the division is avoided.
            return span > 0 ? a.value + (b.value - a.value) * (x - a.depth) / span : b.value;
        }
    }
    return profile.back().value;
}

namespace {

// The widths the pile shows the soil, from the head to `length`, by vertical depth: a section that reaches below
// `length` ends there with its width there.
std::vector<PileWidthSpan> WidthSpans(const std::vector<SectionSi>& sections, Real verticalPerLength, Real length)
{
    std::vector<PileWidthSpan> spans;
    for (const SectionSi& s : sections) {
        PileWidthSpan span{s.top * verticalPerLength, s.bottom * verticalPerLength, s.widthTop, s.widthBottom};
        if (s.bottom > length) {
            // The share is taken along the pile, before the conversion to vertical depth. A
            // section from 0 to 10 m that narrows from 1.0 to 0.5 m, cut at 4 m, has t = 0.4 and
            // ends with a width of 0.8 m.
            const Real t = (length - s.top) / (s.bottom - s.top);
            span.bottom = length * verticalPerLength;
            span.widthBottom = s.widthTop + (s.widthBottom - s.widthTop) * t;
        }
        spans.push_back(span);
    }
    return spans;
}

} // namespace

Real TipSpringSecant(const std::vector<TipSpringPoint>& curve, Real y)
{
    if (!std::isfinite(y))
        return std::numeric_limits<Real>::quiet_NaN();
    if (curve.size() < 2)
        return 0;
    // The spring is the same in both directions, so the sign of the movement is dropped.
    y = std::fabs(y);
    // At the start (and for tiny movement) the spring has the slope of its first segment.
    if (y <= curve[1].displacement)
        return curve[1].shear / curve[1].displacement;
    // Starts at the second segment, as the first was dealt with above by its end point alone; the
    // curve's first point is never read and counts as the origin.
    for (std::size_t i = 2; i < curve.size(); ++i) {
        if (y <= curve[i].displacement) {
            Real t = (y - curve[i - 1].displacement) / (curve[i].displacement - curve[i - 1].displacement);
            // The shear on the curve divided by the whole movement, not the slope of the segment.
            // With (0.01, 100) and (0.03, 200), y = 0.02 gives 150 / 0.02 = 7500.
            return (curve[i - 1].shear + (curve[i].shear - curve[i - 1].shear) * t) / y;
        }
    }
    // Beyond the last point the shear stays at its last value, so the secant falls as 1/y.
    return curve.back().shear / y;
}

SectionSi ElasticSection(const SectionInput& section, const UnitScale& scale, Real top)
{
    SectionSi s;
    s.top = top;
    s.bottom = top + section.length * scale.pileLength;
    Real e = section.modulus * scale.modulus;
    bool topOnly = section.shape == 4 || section.shape == 5 || section.shape == 7 || section.shape == 8;
    Real iTop = section.inertiaTop * scale.inertia;
    Real iBottom = topOnly ? iTop : section.inertiaBottom * scale.inertia;
    s.eiTop = e * iTop;
    s.eiBottom = e * iBottom;
    // The face that meets the soil: the flange width about the strong axis, the depth about the weak axis;
    // an embedded pole bears on its drilled hole.
    Real bTop = section.widthTop;
    Real bBottom = section.widthBottom;
    if (section.shape == 5 || (section.shape == 8 && section.shapeFamily != 12))
        bTop = section.depthTop;
    // Must follow the choice between flange width and depth, since it copies the result to the
    // bottom.
    if (topOnly)
        bBottom = bTop;
    if (section.shape == 6 && section.drilledDiameter > 0)
        bTop = bBottom = section.drilledDiameter;
    s.widthTop = bTop * scale.dimension;
    s.widthBottom = bBottom * scale.dimension;
    return s;
}

AnalysisData BuildAnalysis(const EngineInput& input)
{
    AnalysisData d;
    d.units = input.units;
    d.scale = UnitScale::ForUnits(input.units);
    const UnitScale& u = d.scale;

    Real top = 0;
    for (const SectionInput& s : input.sections) {
        // A section of a nonlinear type without a record falls through to the elastic branch at
        // the end.
        if (!IsOfForm(s.type, SectionForm::Elastic) && s.record && HasFiberModel(s.type)) {
            SectionFibers f;
            int code = BuildSectionFibers(*s.record, u, NominalConcreteStrain(input.designCode), f);
            // The first failing section gives the code and the message, numbered from 1. The
            // section is still added, so the numbers and depths of those below it stay right.
            if (code != 0 && d.sectionError == 0) {
                d.sectionError = code;
                d.sectionProblem = "Section " + std::to_string(d.sections.size() + 1) + ": " + f.problem;
            }
            SectionSi si;
            si.top = top;
            si.bottom = top + s.length * u.pileLength;
            // A nonlinear section also carries a constant stiffness, that at the start of its
            // bending curve: from the table interpolated at 0 where there is one, else from the
            // section itself.
            si.eiTop = si.eiBottom = f.table.empty() ? f.section.InitialStiffness()
                                                     : InterpolateTable(f.table, 0).points.front().Stiffness();
            si.widthTop = si.widthBottom = f.width;
            // The index is the list's size before the section joins it, so it must be taken ahead
            // of the push. The width is likewise read before the move empties the model.
            si.fibers = static_cast<int>(d.fiberSections.size());
            d.fiberSections.push_back(std::move(f));
            d.sections.push_back(si);
        } else if (IsOfForm(s.type, SectionForm::ElasticPlastic) && s.record) {
            // The bilinear curve of the section's top; the nodes of a tapered section scale it to their own
            // stiffness and plastic moment, both linear from the top to the bottom.
            SectionSi si = ElasticSection(s, u, top);
            SectionFibers f;
            f.elasticPlastic = true;
            f.width = (si.widthTop + si.widthBottom) / 2;
            f.plasticTop = s.record->SectTopMomentCapacity * u.moment;
            f.plasticBottom = s.record->SectBotMomentCapacity * u.moment;
            f.table.push_back(ElasticPlasticCurve(si.eiTop, f.plasticTop));
            if (si.eiTop != si.eiBottom || f.plasticTop != f.plasticBottom)
                f.notes.push_back("Elastic-plastic section tapered from the top to the bottom: its curve is that "
                                  "of the top, scaled at each node to the node's own EI and plastic moment.");
            si.fibers = static_cast<int>(d.fiberSections.size());
            d.fiberSections.push_back(std::move(f));
            d.sections.push_back(si);
        } else {
            d.sections.push_back(ElasticSection(s, u, top));
        }
        // Each section starts exactly where the one above ends, without gaps or overlaps.
        top = d.sections.back().bottom;
    }
    d.length = top;

    std::vector<SoilLayerSi> layers;
    for (const SoilLayerInput& l : input.layers) {
        SoilLayerSi s;
        s.model = l.model;
        s.top = l.top * u.pileLength;
        s.bottom = l.bottom * u.pileLength;
        // Works on a copy, so that properties without a factor here pass through as given.
        // Strengths do not share one factor: cohesion and residual strength take that of cohesion,
        // rock strength that of the modulus.
        auto convert = [&](const SoilProperties& p) {
            SoilProperties q = p;
            q.unitWeight = p.unitWeight * u.unitWeight;
            q.cohesion = p.cohesion * u.cohesion;
            q.subgradeK = p.subgradeK * u.subgrade;
            q.uniaxialStrength = p.uniaxialStrength * u.modulus;
            q.rockModulus = p.rockModulus * u.modulus;
            q.residualStrength = p.residualStrength * u.cohesion;
            for (PyPoint& pt : q.curve) {
                pt.y *= u.length;
                pt.p *= u.lineLoad;
            }
            return q;
        };
        s.atTop = convert(l.atTop);
        s.atBottom = convert(l.atBottom);
        layers.push_back(std::move(s));
    }
    constexpr Real radian = std::numbers::pi_v<Real> / 180;
    // Layer depths are already vertical and are not multiplied by this; the pile's widths are. At
    // a batter of 20 degrees it is 0.940, so a point 10 m along the pile lies 9.40 m deep.
    d.verticalPerLength = input.batter == 0 ? 1 : std::cos(input.batter * radian);
    d.soil = SoilProfile(std::move(layers), WidthSpans(d.sections, d.verticalPerLength, d.length), input.cyclic, input.cycles, input.layeringCorrection,
                         input.layeringCorrectionSameType, input.groundSlope * radian, input.batter * radian);

    for (const LoadCaseInput& c : input.loads) {
        LoadCaseSi s;
        s.condition = c.condition;
        bool deflectionGiven = HeadCondition::GivesDeflection(c.condition);
        s.value1 = c.value1 * (deflectionGiven ? u.length : u.force);
        // A slope is in radians and needs no factor. A moment and a moment per radian share one,
        // the radian having no unit.
        s.value2 = c.value2 * (HeadCondition::GivesSlope(c.condition) ? 1 : u.moment);
        s.axial = c.axial * u.force;
        s.topDeflectionVsLength = c.topDeflectionVsLength;
        d.loads.push_back(s);
    }
    auto convertProfile = [&](const std::vector<DepthValue>& p, Real valueFactor) {
        Profile out;
        for (const DepthValue& v : p)
            out.push_back({v.depth * u.pileLength, v.value * valueFactor});
        return out;
    };
    d.distributedUse = input.distributedLoads;
    for (const auto& p : input.distributedProfiles)
        d.distributed.push_back(convertProfile(p, u.lineLoad));
    d.movementUse = input.soilMovements;
    for (const auto& p : input.soilMovementProfiles)
        d.movements.push_back(convertProfile(p, u.movement));
    d.useModifiers = input.usePyModifiers;
    // The multipliers are ratios and only their depth is converted.
    for (const ModifierPoint& m : input.pyModifiers)
        d.modifiers.push_back({m.depth * u.pileLength, m.pMultiplier, m.yMultiplier});
    d.useTipSpring = input.useTipShear;
    for (const TipShearPoint& t : input.tipShear)
        d.tipSpring.push_back({t.displacement * u.length, t.shear * u.force});
    for (Real x : input.outputDepths)
        d.outputDepths.push_back(x * u.pileLength);
    d.increments = input.increments;
    d.iterationLimit = input.iterationLimit;
    d.tolerance = input.tolerance * u.length;
    d.deflectionLimit = input.deflectionLimit * u.length;
    return d;
}

AnalysisData CutAt(const AnalysisData& data, Real length)
{
    AnalysisData cut = data;
    const Real tolerance = SectionBoundaryTolerance(length, data.increments);
    // The first section stays whatever the cut, so the pile is never without one. For a cut at 10
    // m in 100 increments the tolerance is 1e-7 m.
    while (cut.sections.size() > 1 && cut.sections.back().top >= length - tolerance)
        cut.sections.pop_back();
    cut.length = length;
    // The last section may still reach below the cut in the section list; only its width span is
    // trimmed. The soil is remade because its layering correction depends on the widths along the
    // pile. Fibre models are all kept, so the sections' indices stay valid.
    cut.soil = data.soil.WithPile(WidthSpans(cut.sections, cut.verticalPerLength, length));
    return cut;
}

// Changes the data in place, so a second call tightens further. For a 20 m pile and a tolerance of
// 1e-7 m, the division gives 1e-11, the floor is 2e-11, and 2e-11 is used. A load case's own
// tolerance is left alone.
void TightenConvergence(AnalysisData& data)
{
    // A tolerance already below the floor stays as it is: the tight run never converges less far.
    data.tolerance = std::min(data.tolerance, std::max(data.tolerance / 10000, 1e-12L * data.length));
    data.iterationLimit *= 10;
}

} // namespace kalno::engine
