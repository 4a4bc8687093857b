/*
 * Turns a table of load combinations into ordinary load cases, then checks the solved cases
 * against factored section capacities. LrfdCaseInput writes one shear-and-moment case per
 * combination, and AddLrfdDistributedLoads fills in the matching distributed loads before the
 * lateral analysis is run. CheckLrfd then reads the solved cases node by node, and
 * LrfdPerformanceReport prints what it found. The position of a combination in the input ties all
 * of this together: the same index picks its load case, distributed profile, solution, factored
 * loads and check, so no step may drop or reorder an entry.
 */
#include "engine/analyses/LrfdAnalysis.h"

#include "engine/solver/BeamColumn.h"
#include "model/EngineInterface.h"
#include "model/InputCodes.h"
#include "model/LrfdLoadTypes.h"
#include "model/SectionRec.h"
#include "model/SectionTypes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kalno::engine {

namespace {

// The notes of ValidateLrfd print 0.75 as text, so they have to change along with this value.
constexpr Real DefaultResistanceFactor = 0.75L;
// The messages of ValidateLrfd spell out this limit and the next as 100.
constexpr std::size_t MaxCombinations = 100;
constexpr std::size_t MaxProfilePoints = 100;

std::string Int(long long v) { return std::to_string(v); }
std::string N(Real v) { return OutputText::Number(v, 6); }

// Load types count from 1, while the factors, sums and names are indexed from 0. Each index of
// type - 1 below depends on this test having passed for that load.
bool ValidType(int type) { return type >= 1 && type <= LrfdLoadTypes; }

std::string TypeName(int type)
{
    return ValidType(type) ? LrfdLoadTypeShortNames[static_cast<std::size_t>(type - 1)] : "type " + Int(type);
}

// Linear between a section's top and bottom values at depth x (m).
Real AlongSection(const SectionSi& s, Real top, Real bottom, Real x)
{
    Real span = s.bottom - s.top;
    // A section of no length takes its top value instead of dividing by zero, and a depth outside
    // the section takes the value of the nearer end. With 100 at the top, 60 at the bottom and a
    // section from 2 to 6 m, x = 3 gives t = 0.25 and a value of 90.
    Real t = span > 0 ? std::clamp((x - s.top) / span, Real(0), Real(1)) : 0;
    return top + (bottom - top) * t;
}

// Nominal moment capacity (N m) of section s under the thrust: that of its curve at the thrust (an
// elastic-plastic section's curve holds its plastic moment), or 0 for a section without a curve.
Real MomentCapacity(const LateralResults& results, std::size_t s, Real thrust)
{
    const MomentCurvatureCurve* curve = results.sectionCurves.At(s, thrust);
    // The result of 0 covers both a missing curve and one without a positive capacity; CheckLrfd
    // reads it as "not checked here", never as a capacity of zero.
    return curve && curve->capacity > 0 ? curve->capacity : 0;
}

// Nominal shear capacity (N) of section s at depth x: the computed Vc + Vs where the run asks for it, else
// the section's given capacity; 0 when it has none.
Real ShearCapacity(const EngineInput& in, const AnalysisData& data, std::size_t s, Real x)
{
    const SectionSi& si = data.sections[s];
    // A negative fiber index means that the section has no fiber section to look up. A computed
    // capacity that is not positive falls through to the given one.
    if (in.computeShearCapacity && si.fibers >= 0) {
        Real computed = data.fiberSections[static_cast<std::size_t>(si.fibers)].shearCapacity;
        if (computed > 0)
            return computed;
    }
    // The input's sections and the SI sections are read with the same index, so both lists must
    // keep the same order.
    const SectionInput& section = in.sections[s];
    if (!section.record)
        return 0;
    Real top = section.record->SectTopShearCapacity;
    const SectionTypeInfo* type = FindSectionType(section.type);
    // A type without separate top and bottom capacities uses the top value at both ends, which
    // makes the interpolation below constant.
    Real bottom = type && type->shear == ShearCapacities::TopAndBottom ? section.record->SectBotShearCapacity : top;
    // The interpolation runs in the file's units and the force scale turns the result into N. A
    // negative entry becomes 0 and so counts as no capacity.
    return std::max(Real(0), AlongSection(si, top, bottom, x)) * data.scale.force;
}

} // namespace

// CheckLrfd and the report both take their factors from here, so the factor printed is the one the
// check used.
Real EffectiveResistanceFactor(Real factor) { return factor > 0 ? factor : DefaultResistanceFactor; }

FactoredCombination FactorCombination(const LrfdCombinationInput& combination, const std::vector<LrfdLoadInput>& loads,
                                      Real batterDegrees)
{
    // The unfactored loads summed by type, then factored: the order of the load summary report.
    std::array<Real, LrfdLoadTypes> h{}, v{}, m{};
    for (const LrfdLoadInput& load : loads) {
        if (!ValidType(load.type))
            continue;
        const auto k = static_cast<std::size_t>(load.type - 1);
        h[k] += load.horizontal;
        v[k] += load.vertical;
        m[k] += load.moment;
    }
    FactoredCombination out;
    // With two loads of type 1 of 10 and 20, one of type 2 of 8, and factors 1.25 and 1.75, the
    // sum is 1.25 * 30 + 1.75 * 8 = 51.5.
    for (std::size_t k = 0; k < h.size(); ++k) {
        out.horizontal += combination.factors[k] * h[k];
        out.vertical += combination.factors[k] * v[k];
        out.moment += combination.factors[k] * m[k];
    }
    const Real angle = batterDegrees * std::numbers::pi_v<Real> / 180;
    const Real c = batterDegrees == 0 ? 1 : std::cos(angle);
    const Real s = batterDegrees == 0 ? 0 : std::sin(angle);
    // This rotates the head force into the pile's axes without changing its size; the moment is
    // not affected. For a batter of 30 degrees, H = 100 and V = 200 give a shear of 86.6 + 100 =
    // 186.6 and an axial force of -50 + 173.2 = 123.2.
    out.shear = c * out.horizontal + s * out.vertical;
    out.axial = -s * out.horizontal + c * out.vertical;
    return out;
}

EngineInput LrfdCaseInput(const EngineInput& input)
{
    // Starting from a full copy carries over everything that is not a load, such as the sections
    // and the batter.
    EngineInput out = input;
    out.loads.clear();
    for (const LrfdCombinationInput& combination : input.lrfdCombinations) {
        FactoredCombination f = FactorCombination(combination, input.lrfdLoads, input.batter);
        LoadCaseInput c;
        // Under this head condition value1 is the shear and value2 the moment. Both stay in the
        // file's units, as does the axial load.
        c.condition = HeadCondition::ShearMoment;
        c.value1 = f.shear;
        c.value2 = f.moment;
        c.axial = f.axial;
        out.loads.push_back(c);
    }
    out.distributedLoads = ProfileUse::None;
    out.distributedProfiles.clear();
    return out;
}

void AddLrfdDistributedLoads(const EngineInput& input, AnalysisData& data)
{
    // One slot per load, at the load's own index. A load of invalid type keeps an empty slot,
    // which the size test in the summing loop passes over.
    std::vector<Profile> unfactored(input.lrfdLoads.size());
    bool any = false;
    for (std::size_t j = 0; j < input.lrfdLoads.size(); ++j) {
        const LrfdLoadInput& load = input.lrfdLoads[j];
        if (!ValidType(load.type))
            continue;
        for (const DepthValue& p : load.profile)
            unfactored[j].push_back({p.depth * data.scale.length, p.value * data.scale.lineLoad});
        any = any || unfactored[j].size() >= 2;
    }
    // Without any usable profile the data is left exactly as it came in.
    if (!any)
        return;
    const int n = data.increments;
    const Real h = data.length / n;
    // One profile per load case, hence one per combination.
    data.distributedUse = ProfileUse::All;
    data.distributed.clear();
    for (const LrfdCombinationInput& combination : input.lrfdCombinations) {
        Profile sum;
        for (int i = 0; i <= n; ++i) {
            // The last node takes the pile length itself, since n * h can miss it by rounding. A
            // 30 m pile in 100 increments gives 101 points, 0.3 m apart.
            const Real x = i == n ? data.length : i * h;
            Real w = 0;
            // The size test also guards the factor index: only loads of valid type were given
            // points above.
            for (std::size_t j = 0; j < unfactored.size(); ++j)
                if (unfactored[j].size() >= 2)
                    w += combination.factors[static_cast<std::size_t>(input.lrfdLoads[j].type - 1)] *
                         ProfileValue(unfactored[j], x);
            sum.push_back({x, w});
        }
        // A combination whose factors cancel every profile still adds its row of zeros, so that
        // later profiles stay with their own load cases.
        data.distributed.push_back(std::move(sum));
    }
}

// Errors are collected rather than stopping at the first, so one run shows the user everything to
// correct in these tables.
void ValidateLrfd(const EngineInput& in, ValidationResult& r)
{
    auto error = [&](int code, std::string text) { r.errors.push_back({code, std::move(text)}); };
    for (std::size_t i = 0; i < in.lrfdLoads.size(); ++i) {
        const LrfdLoadInput& load = in.lrfdLoads[i];
        const std::string name = "LRFD load " + Int(static_cast<long long>(i) + 1);
        if (!ValidType(load.type))
            error(EngineCode::LrfdLoadInvalid, name + ": the load type " + Int(load.type) + " lies outside 1 to 13.");
        // No points at all means a load without a distributed part; a single point cannot define a
        // line.
        const std::size_t points = load.profile.size();
        if (points == 1 || points > MaxProfilePoints)
            error(EngineCode::LrfdDistributedLoadPoints, name + ": the distributed load has " + Int(static_cast<long long>(points)) +
                           " points; 0 or 2 to 100 are needed.");
        // Equal depths are refused too: depths 0, 2, 2 fail at the third point. One message per
        // load is enough, hence the break.
        for (std::size_t k = 1; k < points; ++k)
            if (load.profile[k].depth <= load.profile[k - 1].depth) {
                error(EngineCode::LrfdDistributedLoadOrder, name + ": the depths of the distributed load do not increase from point to point.");
                break;
            }
    }
    const std::size_t combinations = in.lrfdCombinations.size();
    if (combinations < 1 || combinations > MaxCombinations)
        error(EngineCode::LrfdCombinationCount, "The number of LRFD load combinations is " + Int(static_cast<long long>(combinations)) +
                       "; it must lie between 1 and 100.");
    bool anyFactor = false;
    for (std::size_t i = 0; i < combinations; ++i) {
        const LrfdCombinationInput& c = in.lrfdCombinations[i];
        // The flag spans all combinations, so one nonzero factor anywhere in the table satisfies
        // the check further down.
        for (Real f : c.factors)
            anyFactor = anyFactor || f != 0;
        const std::string name = "LRFD load combination " + Int(static_cast<long long>(i) + 1);
        // The two resistance factors are treated differently: a negative moment factor is an
        // error, while a shear factor of 0 or less only earns a note and takes the default.
        if (c.momentFactor < 0)
            error(EngineCode::LrfdMomentFactorNegative, name + ": the resistance factor for moment " + N(c.momentFactor) + " is negative.");
        else if (c.momentFactor == 0)
            r.notes.push_back(name + ": the resistance factor for moment of 0 is taken as 0.75.");
        if (c.shearFactor <= 0)
            r.notes.push_back(name + ": the resistance factor for shear of " + N(c.shearFactor) + " is taken as 0.75.");
    }
    // An empty table already has its count error and does not get this one as well.
    if (combinations > 0 && !anyFactor)
        error(EngineCode::LrfdFactorsAllZero, "All load factors of the LRFD load combinations are zero.");
    // The per-case soil movements follow the load cases of the LOADING block, which an LRFD file does not carry.
    if (in.soilMovements == ProfileUse::All)
        error(EngineCode::SoilMovementOptionUnrecognised, "A soil movement profile for each load case cannot be used with LRFD load combinations; use one "
                   "profile for all combinations.");
}

int LrfdThrustCode(int sectionCode)
{
    // Any other code passes through unchanged, so a caller need not test which kind it holds.
    switch (sectionCode) {
    case EngineCode::ThrustAboveCompressionCapacity: return EngineCode::LrfdThrustAboveCompressionCapacity;
    case EngineCode::ThrustAboveTensionCapacity: return EngineCode::LrfdThrustAboveTensionCapacity;
    default: return sectionCode;
    }
}

LrfdResults CheckLrfd(const EngineInput& in, const AnalysisData& data, const LateralResults& results)
{
    LrfdResults out;
    // Built from the same data and full length as the pile of the lateral analysis, so that node i
    // here is the node of row i in the results.
    PileModel pile(data, data.length);
    for (std::size_t c = 0; c < in.lrfdCombinations.size() && c < results.cases.size(); ++c) {
        const LrfdCombinationInput& combination = in.lrfdCombinations[c];
        // Stored before the test for a solution, so that the factored loads and the checks stay
        // equally long.
        out.factored.push_back(FactorCombination(combination, in.lrfdLoads, in.batter));
        LrfdCombinationCheck check;
        const CaseResult& r = results.cases[c].result;
        check.solved = r.ok();
        if (!check.solved) {
            // The default check goes in as a placeholder: its pass flags stay true and its checked
            // flags false, so a reader must look at `solved` first.
            out.checks.push_back(check);
            continue;
        }
        // Taken from the SI load case, because the factored axial force above is in the file's
        // units.
        const Real thrust = data.loads[c].axial;
        const Real phiM = EffectiveResistanceFactor(combination.momentFactor);
        const Real phiV = EffectiveResistanceFactor(combination.shearFactor);
        // Starting below zero lets the first checked node become the critical one even when its
        // demand is 0.
        Real worstMoment = -1, worstShear = -1;
        for (std::size_t i = 0; i < r.x.size() && i < pile.nodes().size(); ++i) {
            const auto s = static_cast<std::size_t>(pile.nodes()[i].section);
            const Real x = r.x[i];
            const Real mu = std::fabs(r.moment[i]);
            // The first node always sets the depth, so a pile without any moment still reports
            // where its maximum lies.
            if (mu > check.maxMoment || i == 0) {
                check.maxMoment = mu;
                check.maxMomentDepth = x;
            }
            // A tapered elastic-plastic section's plastic moment varies along it: its curve is that of its top.
            if (Real mn = MomentCapacity(results, s, thrust) * pile.nodes()[i].momentScale; mn > 0) {
                const Real capacity = phiM * mn;
                const Real ratio = mu / capacity;
                check.momentChecked = true;
                if (mu > capacity) {
                    // The flag is still true only at the first failing node, so it has to be
                    // cleared after this test. The end depth moves with each later failure:
                    // failures at 2, 2.5 and 6 m give a range of 2 to 6 m, though nodes in between
                    // may pass.
                    if (check.momentPasses)
                        check.failingFrom = x;
                    check.failingTo = x;
                    check.momentPasses = false;
                }
                // The critical node has the largest ratio, not the largest moment. With phi 0.75,
                // a moment of 270 against Mn 400 gives 270 / 300 = 0.9, while 180 against Mn 200
                // in a weaker section gives 180 / 150 = 1.2 and governs.
                if (ratio > worstMoment) {
                    worstMoment = ratio;
                    check.criticalDepth = x;
                    check.criticalMoment = mu;
                    check.criticalCapacity = capacity;
                }
            } else {
                out.elasticUnchecked = true;
            }
            // Independent of the moment check, so an elastic section with a shear capacity is
            // still checked for shear. No range of failing depths is kept here.
            if (Real vn = ShearCapacity(in, data, s, x); vn > 0) {
                const Real vu = std::fabs(r.shear[i]);
                const Real capacity = phiV * vn;
                check.shearChecked = true;
                if (vu > capacity)
                    check.shearPasses = false;
                if (vu / capacity > worstShear) {
                    worstShear = vu / capacity;
                    check.criticalShearDepth = x;
                    check.criticalShear = vu;
                    check.criticalShearCapacity = capacity;
                }
            }
        }
        // Only the moment check feeds this flag; a shear failure is recorded in the combination's
        // own check.
        out.momentFailed = out.momentFailed || !check.momentPasses;
        out.checks.push_back(check);
    }
    return out;
}

void LrfdPerformanceReport(OutputText& out, const EngineInput& in, const AnalysisData& data, const LrfdResults& lrfd)
{
    const UnitScale& u = data.scale;
    const bool uscs = data.units == 1;
    const char* force = uscs ? "lb" : "kN";
    const char* moment = uscs ? "in-lb" : "kN-m";
    const char* depth = uscs ? "ft" : "m";
    // Results are in SI and are divided by their unit before printing, while input loads and
    // factored forces print as they stand. A depth of 3.048 m prints as 10 ft.
    const Real depthFactor = uscs ? 0.3048L : 1;

    out.Line("LRFD Performance by Load Case Combination");
    out.Line("=========================================");
    out.Line("  Unfactored loads (load type, horizontal force, vertical force, moment):");
    for (std::size_t i = 0; i < in.lrfdLoads.size(); ++i) {
        const LrfdLoadInput& load = in.lrfdLoads[i];
        out.Line("    " + Int(static_cast<long long>(i) + 1) + ": " + TypeName(load.type) + ", " + N(load.horizontal) +
                 " " + force + ", " + N(load.vertical) + " " + force + ", " + N(load.moment) + " " + moment +
                 (load.profile.size() >= 2
                      ? ", distributed load of " + Int(static_cast<long long>(load.profile.size())) + " points"
                      : std::string()));
    }
    if (in.batter != 0)
        out.Line("  Pile batter " + N(in.batter) + " deg: shear = cos(batter) H + sin(batter) V, axial = -sin(batter) "
                 "H + cos(batter) V.");
    out.Line("  Each combination is analysed as a shear-and-moment load case with the factored axial load as its "
             "thrust.");
    out.Line("  The moment check compares |Mu| with phi_m Mn(thrust) at every node; the shear check compares |Vu| "
             "with phi_v Vn.");
    out.Line();
    for (std::size_t c = 0; c < lrfd.checks.size(); ++c) {
        const LrfdCombinationInput& combination = in.lrfdCombinations[c];
        const FactoredCombination& f = lrfd.factored[c];
        const LrfdCombinationCheck& k = lrfd.checks[c];
        out.Line("  Load combination " + Int(static_cast<long long>(c) + 1) + ": " + combination.name);
        out.Line("    Factored horizontal force " + N(f.horizontal) + " " + force + ", vertical force " + N(f.vertical) +
                 " " + force + ", moment " + N(f.moment) + " " + moment);
        if (in.batter != 0)
            out.Line("    Factored shear force " + N(f.shear) + " " + force + ", axial force " + N(f.axial) + " " + force);
        out.Line("    Resistance factors: moment " + N(EffectiveResistanceFactor(combination.momentFactor)) +
                 ", shear " + N(EffectiveResistanceFactor(combination.shearFactor)));
        if (!k.solved) {
            out.Line("    No solution for this combination: it is not checked.");
            out.Line();
            continue;
        }
        out.Line("    Maximum moment |Mu| " + N(k.maxMoment / u.moment) + " " + moment + " at " +
                 N(k.maxMomentDepth / depthFactor) + " " + depth);
        // One line per check: the critical node, demand against factored capacity, and the verdict.
        auto checkLine = [&](const char* what, const char* demand, const char* capacity, Real at, Real value,
                             Real limit, Real unit, const char* unitName, bool passes) {
            // Demand and capacity share a unit, so the ratio needs no conversion. The limit is
            // positive, because a check counts as made only where a capacity above 0 was found.
            out.Line(std::string("    ") + what + " check at the critical node, " + N(at / depthFactor) + " " + depth +
                     ": " + demand + " " + N(value / unit) + " " + unitName + ", " + capacity + " " + N(limit / unit) +
                     " " + unitName + ", ratio " + N(value / limit) + (passes ? ": passes." : ": FAILS."));
        };
        if (k.momentChecked)
            checkLine("Moment", "|Mu|", "phi_m Mn", k.criticalDepth, k.criticalMoment, k.criticalCapacity, u.moment,
                      moment, k.momentPasses);
        else
            out.Line("    Moment check: no node lies in a section with a moment capacity; not checked.");
        if (!k.momentPasses)
            out.Line("    |Mu| exceeds phi_m Mn at nodes between " + N(k.failingFrom / depthFactor) + " and " +
                     N(k.failingTo / depthFactor) + " " + depth + ".");
        if (k.shearChecked)
            checkLine("Shear", "|Vu|", "phi_v Vn", k.criticalShearDepth, k.criticalShear, k.criticalShearCapacity,
                      u.force, force, k.shearPasses);
        else
            out.Line("    Shear check: no shear capacity is given or computed; not checked.");
        out.Line();
    }
    // Unsolved combinations count neither as failing nor as checked here, so if none was solved
    // the summary says that no moment was checked.
    std::string failing;
    bool checked = false;
    for (std::size_t c = 0; c < lrfd.checks.size(); ++c) {
        checked = checked || lrfd.checks[c].momentChecked;
        if (!lrfd.checks[c].momentPasses)
            failing += (failing.empty() ? "" : ", ") + Int(static_cast<long long>(c) + 1);
    }
    if (!failing.empty())
        out.Line("  Load combinations failing the moment check: " + failing + ".");
    else if (checked)
        out.Line("  No load combination develops a moment beyond phi_m Mn.");
    else
        out.Line("  No moment was checked: no node of a solved combination lies in a section with a moment capacity.");
    if (lrfd.elasticUnchecked)
        out.Line("  Nodes in elastic sections, which have no moment capacity, are not checked for moment.");
    out.Line();
}

} // namespace kalno::engine
