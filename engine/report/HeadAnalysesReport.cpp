/*
 * Writes the report's sections on the pile-head stiffness matrix, the pushover and the buckling,
 * and a short note on each, from results computed beforehand. The report's entry chooses the unit
 * names once and hands them to the writer of each section whose computed flag is set. Those
 * writers divide the results by the factors of data.scale, and depths by a factor of their own, so
 * that the figures agree with the units in the headings. Input and results are only read; the text
 * grows in the order of the calls.
 */
#include "engine/report/HeadAnalysesReport.h"

#include <algorithm>
#include <cmath>

namespace kalno::engine {

namespace {

// The names only label the figures: changing one converts nothing, so it must stay in step with
// data.scale, which does the conversion. Depth stands apart from length because a report in inches
// gives its depths in feet.
struct Units {
    std::string length, force, moment, depth;
    Real depthFactor; // metres per report depth unit
};

// F sets a figure and T a text in a field of the same default width, which is what keeps headings
// above their columns. A column given another width needs it in both the heading and the row.
std::string F(Real v, int width = 13) { return OutputText::Field(v, width, 5); }
std::string T(const std::string& text, int width = 13) { return OutputText::Field(text, width); }
std::string N(Real v) { return OutputText::Number(v, 6); }

// Whether load case 1 has a distributed load and a soil movement: the series of the pushover and the buckling
// carry them, and the stiffness matrix leaves them out.
struct CaseOneProfiles {
    bool distributed = false;
    bool movement = false;
};

// Index 0 is load case 1. The profiles are only tested for presence here; their values are not
// read.
CaseOneProfiles CaseOneProfilesOf(const AnalysisData& data)
{
    return {data.DistributedFor(0) != nullptr, data.MovementFor(0) != nullptr};
}

// "distributed lateral load", "soil movement", both joined by "and", or empty.
std::string CaseProfiles(CaseOneProfiles p)
{
    // The text has no leading article, since callers put "the" before it; the second "the" belongs
    // to the joined form alone.
    if (p.distributed && p.movement)
        return "distributed lateral load and the soil movement";
    return p.distributed ? "distributed lateral load" : p.movement ? "soil movement" : "";
}

// The line that says a series carries the distributed load or soil movement of load case 1, or nothing.
void CarriedProfiles(OutputText& out, const AnalysisData& data, const char* what)
{
    const std::string carried = CaseProfiles(CaseOneProfilesOf(data));
    if (!carried.empty())
        out.Line(std::string("  ") + what + " carries the " + carried + " of load case 1.");
}

// None leaves the switch for the last return, which also answers a value outside the enumeration.
// The texts fit both after a comma in the report and in the notes.
const char* GoverningText(BucklingBound bound)
{
    switch (bound) {
    case BucklingBound::Fit: return "Southwell fit governs";
    case BucklingBound::Unstable: return "unstable thrust governs";
    case BucklingBound::Axial: return "axial capacity governs";
    case BucklingBound::None: break;
    }
    return "none found within the series";
}

void StiffnessSection(OutputText& out, const AnalysisData& data, const EngineInput& in, const StiffnessResult& r,
                      const Units& n)
{
    const UnitScale& u = data.scale;
    // Indexed by the stiffness method, so the order of the texts matters. The clamp below keeps
    // the index within 0 .. 2: a method of 5 would read the last text.
    static const char* methods[] = {"the shear and the moment of load case 1, applied separately",
                                    "the pile-head deflection and rotation of load case 1, imposed separately",
                                    "the given largest pile-head deflection and rotation, imposed separately"};
    out.Line("PILE-HEAD STIFFNESS MATRIX");
    out.Line(std::string("  Computed from ") + methods[std::clamp(in.stiffness.method, 0, 2)] + ",");
    out.Line("  at " + std::to_string(r.rows.size()) + (in.stiffness.distribution == 0 ? " logarithmically" : " evenly") +
             " spaced points, with the axial load of load case 1.");
    // Method 0 applies loads and the others impose displacements, so the two kinds define their
    // coefficients differently and need different explanations.
    if (in.stiffness.method == 0) {
        out.Line("  K22, K23, K32 and K33 are the secant stiffness matrix at each point: the inverse of the flexibility F");
        out.Line("  in [y; rotation] = F [V; M], whose columns are the head deflection and rotation of a run with V alone");
        out.Line("  and of a run with M alone. y is that of the V run, rotation that of the M run; where the head turns");
        out.Line("  under V, K22 is not V/y.");
    } else {
        out.Line("  K22 = V/y and K32 = M/y from a run with the deflection y imposed and no rotation, K23 = V/rotation");
        out.Line("  and K33 = M/rotation from a run with the rotation imposed and no deflection: secant values at each");
        out.Line("  point. V is the head shear of the first run, M the head moment of the second.");
    }
    out.Line("  The rotation is the negative of the pile-head slope: it is positive where a positive moment turns the");
    out.Line("  head, so that K23 = K32 where the pile and the soil are linear.");
    // Unlike the two series, which carry these profiles, the matrix omits them, so the reader is
    // told. The verb follows the number of profiles: "are" for both, "is" for one.
    const CaseOneProfiles left = CaseOneProfilesOf(data);
    if (left.distributed || left.movement) {
        out.Line("  The " + CaseProfiles(left) + " of load case 1 " + (left.distributed && left.movement ? "are" : "is") +
                 " left out: the matrix relates the pile-head forces to the");
        out.Line("  pile-head displacements that they alone cause.");
    }
    out.Line(T("V " + n.force) + T("M " + n.moment) + T("K22 " + n.force + "/" + n.length, 15) +
             T("K23 " + n.force + "/rad", 15) + T("K32 " + n.moment + "/" + n.length, 17) +
             T("K33 " + n.moment + "/rad", 17) + T("y " + n.length) + T("rotation rad"));
    // Each coefficient is divided by the unit of its quotient. K22 is force per length: with a
    // force unit of 1000 and a length unit of 0.5, a value of 6000 prints as 6000 / 2000 = 3. K23
    // and K33 are per radian, which has no factor, so force or moment alone divides them.
    for (const StiffnessRow& row : r.rows)
        out.Line(F(row.shear / u.force) + F(row.moment / u.moment) + F(row.k22 / (u.force / u.length), 15) +
                 F(row.k23 / u.force, 15) + F(row.k32 / (u.moment / u.length), 17) + F(row.k33 / u.moment, 17) +
                 F(row.deflection / u.length) + F(row.rotation));
    // The rows obtained are still printed; the reason the table is incomplete follows them.
    if (r.incomplete)
        out.Line("  " + r.problem);
    out.Line();
}

void PushoverSection(OutputText& out, const AnalysisData& data, const EngineInput& in, const PushoverResult& r,
                     const Units& n)
{
    const UnitScale& u = data.scale;
    out.Line("PUSHOVER ANALYSIS");
    // The thrust comes from the input, already in the report's unit, and so is not divided by the
    // scale as the results are.
    out.Line("  Axial thrust " + N(in.pushover.thrust) + " " + n.force + "; the pile head is pushed to each deflection,");
    out.Line("  with the bending stiffness of the nonlinear sections at that thrust. A series ends at its first");
    out.Line("  deflection without a solution.");
    CarriedProfiles(out, data, "Each step");
    for (int fixed = 0; fixed < 2; ++fixed) {
        const std::vector<PushoverRow>& rows = fixed ? r.fixed : r.pinned;
        // Mode 0 gives the pinned table alone, mode 1 the fixed one alone, and another value both,
        // pinned first.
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
    // The step count is the input's, but the largest load is the result's, which may be lower than
    // the load asked for.
    out.Line(std::string("  Pile-head condition: ") + conditions[std::clamp(in.buckling.condition, 0, 2)] +
             "; the axial load grows in " + std::to_string(in.buckling.steps) + " equal steps to " +
             N(r.largestLoad / u.force) + " " + n.force + ".");
    if (r.loadReduced)
        out.Line("  The maximum compression load " + N(r.requestedLoad / u.force) + " " + n.force +
                 " exceeds the axial capacity of the pile and was reduced to it.");
    out.Line("  The series ends at the first load without a solution or where the head deflection stops growing.");
    // A series without a load to take has no step to carry anything.
    if (!r.thrusts.empty())
        CarriedProfiles(out, data, "Each step");
    out.Line(T("thrust " + n.force, 15) + T("y top " + n.length) + T("M max " + n.moment, 15) + T("slope rad"));
    for (const BucklingRow& row : r.rows)
        out.Line(F(row.thrust / u.force, 15) + F(row.deflection / u.length) + F(row.maxMoment / u.moment, 15) +
                 F(row.slope));
    out.Line("  With no axial load the head deflects " + N(r.reference.deflection / u.length) + " " + n.length +
             "; d is the deflection beyond it.");
    // A series that ends within its second step has one row: no fit, though the thrust where it ends bounds the
    // capacity.
    if (r.rows.size() < 2) {
        out.Line("  Southwell's fit needs two load steps with a solution; the series has " +
                 std::to_string(r.rows.size()) + ".");
    } else {
        // The thrust tends to 1/a as d grows. With a = 0.002 and b = 0.01, d = 5 gives 5 / 0.02 =
        // 250, half the limit of 500. Since a is per force and b is length per force, they are
        // multiplied by the force unit where a load would be divided.
        out.Line("  Southwell fit thrust = d/(a d + b):");
        out.Line("    a = " + N(r.a * u.force) + " 1/" + n.force + ", b = " + N(r.b * u.force / u.length) + " " +
                 n.length + "/" + n.force);
        // A fitted capacity that is not finite stands for a fit without a limit, so a sentence
        // replaces the number.
        if (std::isfinite(r.fittedCapacity))
            out.Line("  Fitted capacity 1/a = " + N(r.fittedCapacity / u.force) + " " + n.force);
        else
            out.Line("  The fit finds no buckling load: the deflection does not grow faster than the axial load.");
    }
    // This must be asked before the finite test below, which alone would report an end at the
    // axial capacity as instability. Where neither holds, no end of the series is described.
    if (r.EndsAtAxialCapacity()) {
        out.Line("  At the axial capacity, " + N(r.endThrust / u.force) + " " + n.force + ", the series has no solution:");
        out.Line("    " + r.endReason);
    } else if (std::isfinite(r.endThrust)) {
        out.Line("  At " + N(r.endThrust / u.force) + " " + n.force +
                 " the pile was found unstable; the series ends there, and the capacity cannot exceed it:");
        out.Line("    " + r.endReason);
    }
    if (std::isfinite(r.axialCapacity))
        out.Line("  Axial capacity of the pile = " + N(r.axialCapacity / u.force) + " " + n.force);
    // The bound is asked first, so that None gives a sentence without a figure.
    const BucklingBound bound = r.Governs();
    if (bound == BucklingBound::None)
        out.Line("  No buckling capacity was found within the series.");
    else
        out.Line("  Buckling capacity = " + N(r.Capacity() / u.force) + " " + n.force + ", " + GoverningText(bound));
    out.Line();
}

} // namespace

void HeadAnalysesReport(OutputText& out, const AnalysisData& data, const EngineInput& input, const HeadAnalyses& head)
{
    // The depth factor turns metres into the report's depth unit: with units 1, a depth of 3.048 m
    // prints as 10 ft.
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
    // The leading space parts the unit from the number it is appended to.
    const std::string force = data.units == 1 ? " lb" : " kN";
    if (head.stiffnessComputed)
        notes.push_back("Pile-head stiffness matrix: " + std::to_string(head.stiffness.rows.size()) + " points.");
    if (head.pushoverComputed)
        notes.push_back("Pushover: " + std::to_string(head.pushover.pinned.size()) + " pinned-head and " +
                        std::to_string(head.pushover.fixed.size()) + " fixed-head steps.");
    if (head.bucklingComputed)
        notes.push_back("Buckling: " + std::to_string(head.buckling.rows.size()) +
                        " load steps, buckling capacity " + N(head.buckling.Capacity() / data.scale.force) + force +
                        ", " + GoverningText(head.buckling.Governs()) + ".");
    return notes;
}

} // namespace kalno::engine
