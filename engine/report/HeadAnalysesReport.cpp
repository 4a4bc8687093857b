#include "engine/report/HeadAnalysesReport.h"

#include <algorithm>

namespace kalno::engine {

namespace {

struct Units {
    std::string length, force, moment, depth;
    Real depthFactor; // metres per report depth unit
};

std::string F(Real v, int width = 13) { return OutputText::Field(v, width, 5); }
std::string T(const std::string& text, int width = 13) { return OutputText::Field(text, width); }
std::string N(Real v) { return OutputText::Number(v, 6); }

void StiffnessSection(OutputText& out, const AnalysisData& data, const EngineInput& in, const StiffnessResult& r,
                      const Units& n)
{
    const UnitScale& u = data.scale;
    static const char* methods[] = {"the shear and the moment of load case 1, applied separately",
                                    "the pile-head deflection and rotation of load case 1, imposed separately",
                                    "the given largest pile-head deflection and rotation, imposed separately"};
    out.Line("PILE-HEAD STIFFNESS MATRIX");
    out.Line(std::string("  Computed from ") + methods[std::clamp(in.stiffness.method, 0, 2)] + ",");
    out.Line("  at " + std::to_string(r.rows.size()) + (in.stiffness.distribution == 0 ? " logarithmically" : " evenly") +
             " spaced points, with the axial load of load case 1.");
    out.Line("  K22 = V/y, K23 = V/rotation, K32 = M/y, K33 = M/rotation, secant values at each point. The");
    out.Line("  rotation is the negative of the pile-head slope: it is positive where a positive moment turns the");
    out.Line("  head, so that K23 = K32 where the pile and the soil are linear.");
    out.Line(T("V " + n.force) + T("M " + n.moment) + T("K22 " + n.force + "/" + n.length, 15) +
             T("K23 " + n.force + "/rad", 15) + T("K32 " + n.moment + "/" + n.length, 17) +
             T("K33 " + n.moment + "/rad", 17) + T("y " + n.length) + T("rotation rad"));
    for (const StiffnessRow& row : r.rows)
        out.Line(F(row.shear / u.force) + F(row.moment / u.moment) + F(row.k22 / (u.force / u.length), 15) +
                 F(row.k23 / u.force, 15) + F(row.k32 / (u.moment / u.length), 17) + F(row.k33 / u.moment, 17) +
                 F(row.deflection / u.length) + F(row.rotation));
    if (r.incomplete)
        out.Line("  " + r.problem);
    out.Line();
}

void PushoverSection(OutputText& out, const AnalysisData& data, const EngineInput& in, const PushoverResult& r,
                     const Units& n)
{
    const UnitScale& u = data.scale;
    out.Line("PUSHOVER ANALYSIS");
    out.Line("  Axial thrust " + N(in.pushover.thrust) + " " + n.force + "; the pile head is pushed to each deflection,");
    out.Line("  with the bending stiffness of the nonlinear sections at that thrust. A series ends at its first");
    out.Line("  deflection without a solution.");
    for (int fixed = 0; fixed < 2; ++fixed) {
        const std::vector<PushoverRow>& rows = fixed ? r.fixed : r.pinned;
        if ((fixed && r.mode == 0) || (!fixed && r.mode == 1))
            continue;
        out.Line(fixed ? "  Fixed head (zero slope):" : "  Pinned head (zero moment):");
        out.Line(T("step", 6) + T("y top " + n.length) + T("V top " + n.force) + T("M max " + n.moment, 15) +
                 T("at " + n.depth) + T("slope rad") + T("M top " + n.moment, 15));
        for (const PushoverRow& row : rows)
            out.Line(T(std::to_string(row.step), 6) + F(row.deflection / u.length) + F(row.shear / u.force) +
                     F(row.maxMoment / u.moment, 15) + F(row.maxMomentDepth / n.depthFactor) + F(row.slope) +
                     F(row.headMoment / u.moment, 15));
    }
    out.Line();
}

void BucklingSection(OutputText& out, const AnalysisData& data, const EngineInput& in, const BucklingResult& r,
                     const Units& n)
{
    const UnitScale& u = data.scale;
    static const char* conditions[] = {"shear and moment", "shear and slope", "shear and rotational stiffness"};
    out.Line("PILE BUCKLING ANALYSIS");
    out.Line(std::string("  Pile-head condition: ") + conditions[std::clamp(in.buckling.condition, 0, 2)] +
             "; the axial load grows in " + std::to_string(in.buckling.steps) + " equal steps to " +
             N(r.largestLoad / u.force) + " " + n.force + ".");
    if (r.loadReduced)
        out.Line("  The maximum compression load " + N(r.requestedLoad / u.force) + " " + n.force +
                 " exceeds the axial capacity of the pile and was reduced to it.");
    out.Line("  The series ends at the first load without a solution or where the head deflection stops growing.");
    out.Line(T("thrust " + n.force, 15) + T("y top " + n.length) + T("M max " + n.moment, 15) + T("slope rad"));
    for (const BucklingRow& row : r.rows)
        out.Line(F(row.thrust / u.force, 15) + F(row.deflection / u.length) + F(row.maxMoment / u.moment, 15) +
                 F(row.slope));
    out.Line("  Southwell fit thrust = d/(a d + b), d the head deflection beyond that of the first step:");
    out.Line("    a = " + N(r.a * u.force) + " 1/" + n.force + ", b = " + N(r.b * u.force / u.length) + " " + n.length +
             "/" + n.force);
    out.Line("  Fitted capacity 1/a = " + N(r.capacity / u.force) + " " + n.force);
    if (r.AxialCapacityGoverns()) {
        out.Line("  The fitted capacity exceeds the axial capacity of the pile, " + N(r.axialCapacity / u.force) + " " +
                 n.force + ": the section");
        out.Line("  crushes under a smaller load than the fit gives, so the axial capacity governs.");
    }
    out.Line("  Buckling capacity = " + N(r.GoverningCapacity() / u.force) + " " + n.force + ", " +
             (r.AxialCapacityGoverns() ? "axial capacity governs" : "Southwell fit governs"));
    out.Line();
}

} // namespace

void HeadAnalysesReport(OutputText& out, const AnalysisData& data, const EngineInput& input, const HeadAnalyses& head)
{
    const Units n = data.units == 1 ? Units{"in", "lb", "in-lb", "ft", 0.3048L} : Units{"m", "kN", "kN-m", "m", 1};
    if (head.stiffnessComputed)
        StiffnessSection(out, data, input, head.stiffness, n);
    if (head.pushoverComputed)
        PushoverSection(out, data, input, head.pushover, n);
    if (head.bucklingComputed)
        BucklingSection(out, data, input, head.buckling, n);
}

std::vector<std::string> HeadAnalysesNotes(const AnalysisData& data, const HeadAnalyses& head)
{
    std::vector<std::string> notes;
    const std::string force = data.units == 1 ? " lb" : " kN";
    if (head.stiffnessComputed)
        notes.push_back("Pile-head stiffness matrix: " + std::to_string(head.stiffness.rows.size()) + " points.");
    if (head.pushoverComputed)
        notes.push_back("Pushover: " + std::to_string(head.pushover.pinned.size()) + " pinned-head and " +
                        std::to_string(head.pushover.fixed.size()) + " fixed-head steps.");
    if (head.bucklingComputed)
        notes.push_back("Buckling: " + std::to_string(head.buckling.rows.size()) +
                        " load steps, buckling capacity " + N(head.buckling.GoverningCapacity() / data.scale.force) +
                        force + (head.buckling.AxialCapacityGoverns() ? ", axial capacity governs." : ", Southwell fit governs."));
    return notes;
}

} // namespace kalno::engine
