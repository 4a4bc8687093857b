/*
 * Writes the report's pages on the nonlinear sections, one block for each section that has both
 * moment-curvature levels and a fibre section. A block opens with lines that depend on how the
 * section's stiffness is defined, goes on to a table with one row per thrust, and ends with the
 * curve at each thrust. SectionCurves and AnalysisData are read side by side by section index, so
 * both must list the sections in the same order. Values are converted to the printed units only as
 * they are written, and the data stay unchanged. After a curve that has a stiffness envelope,
 * DipNote explains the first fall of its moment, if there is one.
 */
#include "engine/report/SectionReport.h"

namespace kalno::engine {

namespace {

// Where the computed curve falls below a moment it has already reached, how the nodes' bending stiffness
// treats it: the first such stretch by its moments, and the rule.
void DipNote(OutputText& out, const MomentCurvatureCurve& c, const MomentCurvatureCurve& envelope, Real momentUnit,
             Real lengthUnit, const std::string& moment, const std::string& curvature)
{
    // Only the first dip is sought. The peak moves along while the moment holds or rises, and the
    // lowest point is kept from the first fall on. Moments of 100, 80, 60 and 110 give a peak of
    // 100 and a lowest of 60, and the walk ends at 110 with regains true.
    const CurvePoint* peak = nullptr;
    const CurvePoint* lowest = nullptr;
    bool regains = false;
    for (const CurvePoint& p : c.points) {
        if (!peak || p.moment >= peak->moment) {
            // The assignment inside the condition is intended: a point at or above the peak ends
            // the dip only if a lower point came before it; otherwise it is the new peak. With
            // equal moments the later point becomes the peak, which is where the fall starts.
            if ((regains = lowest != nullptr))
                break;
            peak = &p;
        } else if (!lowest || p.moment < lowest->moment) {
            lowest = &p;
        }
    }
    // A curve that never falls below an earlier moment needs no note.
    if (!lowest)
        return;
    // The envelope's level stretch starts at the peak; its next point is where the curve regains the peak.
    Real regained = c.points.back().curvature;
    // The curvatures can be compared exactly, because NonDecreasingEnvelope copies the peak's
    // point unchanged. If no point matches, the end of the curve stands as the place where the
    // level stretch stops.
    for (std::size_t i = 1; i < envelope.points.size(); ++i)
        if (envelope.points[i - 1].curvature == peak->curvature) {
            regained = envelope.points[i].curvature;
            break;
        }
    auto M = [&](Real v) { return OutputText::Number(v / momentUnit, 6) + " " + moment; };
    // Curvature is one over a length, so it is multiplied by the length unit where the moment is
    // divided by its own.
    auto Phi = [&](Real v) { return OutputText::Number(v * lengthUnit, 6) + " " + curvature; };
    out.Line("  The moment falls from " + M(peak->moment) + " at a curvature of " + Phi(peak->curvature) + " to " +
             M(lowest->moment) + ". The bending stiffness of the pile's nodes follows the curve's non-decreasing "
             "envelope, on which the moment stays at " + M(peak->moment) + " up to a curvature of " + Phi(regained) +
             (regains ? ", where the curve reaches it again" : ", the end of the curve") +
             ": each moment has one curvature, the first at which the curve reaches it. The curve above is printed "
             "as computed.");
}

} // namespace

void SectionCurvesReport(OutputText& out, const AnalysisData& data, const SectionCurves& curves, bool shear)
{
    const UnitScale& u = data.scale;
    const bool uscs = data.units == 1;
    // Block 1 of the plot file and this table both give forces in kips in USCS.
    const Real k = uscs ? 1000 : 1;
    const std::string force = uscs ? "kips" : "kN", moment = uscs ? "in-kips" : "kN-m",
                      ei = uscs ? "kip-in2" : "kN-m2", curvature = uscs ? "rad/in" : "rad/m";
    auto F = [](Real v, int width = 15) { return OutputText::Field(v, width, 5); };
    auto T = [](const std::string& t, int width = 15) { return OutputText::Field(t, width); };
    bool any = false;
    for (std::size_t s = 0; s < curves.sections.size(); ++s) {
        const SectionLevels& levels = curves.sections[s];
        // The index must be tested before it is cast below, since a negative one would become a
        // huge position. Skipped sections still count in the printed number, so the blocks may run
        // from Section 1 to Section 3.
        if (levels.levels.empty() || data.sections[s].fibers < 0)
            continue;
        // The title waits for the first section that has something to show; without one, nothing
        // is written.
        if (!any)
            out.Line("MOMENT-CURVATURE OF THE NONLINEAR SECTIONS (fibre model; compression positive)");
        any = true;
        const SectionFibers& f = data.fiberSections[std::size_t(data.sections[s].fibers)];
        if (f.elasticPlastic) {
            out.Line("Section " + std::to_string(s + 1) + ": elastic-plastic, EI up to the plastic moment, then EI/1000.");
            for (const std::string& note : f.notes)
                out.Line("  " + note);
        } else if (!f.table.empty()) {
            out.Line("Section " + std::to_string(s + 1) + ": bending stiffness given as input, interpolated at each thrust.");
        } else {
        // Only a section computed from its fibres gets these sums. The tension capacity is a
        // negative number and is printed with its sign, in keeping with compression positive.
        out.Line("Section " + std::to_string(s + 1) + ": squash load " + OutputText::Number(f.section.CompressionCapacity() / (k * u.force), 6) +
                 " " + force + ", tension capacity " + OutputText::Number(f.section.TensionCapacity() / (k * u.force), 6) + " " + force +
                 ", uncracked EI " + OutputText::Number(f.section.InitialStiffness() / (k * u.stiffnessEI), 6) + " " + ei);
        if (f.limits.nominalStrain > 0)
            out.Line("  Nominal moment capacity at a concrete strain of " + OutputText::Number(f.limits.nominalStrain, 4) +
                     "; the curve ends at an extreme strain of " + OutputText::Number(f.limits.ultimateStrain, 4) + ".");
        else
            out.Line("  Nominal moment capacity: the peak of the curve, which ends at an extreme strain of " +
                     OutputText::Number(f.limits.ultimateStrain, 4) + ".");
        if (shear && f.shearCapacity > 0)
            out.Line("  Nominal shear capacity Vc + Vs (ACI 318): " + OutputText::Number(f.shearCapacity / (k * u.force), 6) + " " + force);
        for (const std::string& note : f.notes)
            out.Line("  " + note);
        }
        out.Line(T("  thrust " + force, 20) + T("Mn " + moment, 20) + T("Mcr " + moment, 20));
        for (const MomentCurvatureCurve& c : levels.levels) {
            Real mcr = 0;
            // HasConcrete is asked first, so CrackingMoment is not called for a section without
            // concrete. A dash marks a thrust with no cracking moment, which a zero would hide.
            std::string cracking = f.section.HasConcrete() && CrackingMoment(f.section, c.thrust, mcr)
                                       ? OutputText::Field(mcr / (k * u.moment), 20, 5)
                                       : T("-", 20);
            out.Line(OutputText::Field(c.thrust / (k * u.force), 20, 5) + OutputText::Field(c.capacity / (k * u.moment), 20, 5) + cracking);
        }
        for (std::size_t t = 0; t < levels.levels.size(); ++t) {
            const MomentCurvatureCurve& c = levels.levels[t];
            out.Line("  Thrust " + OutputText::Number(c.thrust / (k * u.force), 6) + " " + force + ":");
            out.Line(T("M " + moment) + T("phi " + curvature) + T("EI " + ei));
            // The EI column is the secant of the printed curve at that point, not of the envelope
            // that the nodes follow, so the two differ inside a dip.
            for (const CurvePoint& p : c.points)
                out.Line(F(p.moment / (k * u.moment)) + F(p.curvature * u.length) + F(p.Stiffness() / (k * u.stiffnessEI)));
            // The stiffness curves are matched to the levels by position and may be fewer; a level
            // without one gets its table but no note. The moment unit passed on already includes
            // k.
            if (t < levels.stiffness.size())
                DipNote(out, c, levels.stiffness[t], u.moment * k, u.length, moment, curvature);
        }
        out.Line();
    }
}

} // namespace kalno::engine
