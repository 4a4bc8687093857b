#include "engine/analyses/BucklingAnalysis.h"

#include "engine/solver/HeadLoadSolver.h"
#include "engine/solver/Stability.h"
#include "model/EngineInterface.h"
#include "model/InputCodes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kalno::engine {

namespace {

// Loads closer than this fraction are one load.
constexpr Real SameLoad = 1e-9L;

} // namespace

Real BucklingResult::UnstableThrust() const
{
    return endThrust < axialCapacity * (1 - SameLoad) ? endThrust : std::numeric_limits<Real>::infinity();
}

BucklingBound BucklingResult::Governs() const
{
    BucklingBound bound = BucklingBound::None;
    if (error != 0)
        return bound;
    Real least = std::numeric_limits<Real>::infinity();
    for (auto [value, which] : {std::pair{axialCapacity, BucklingBound::Axial},
                                std::pair{UnstableThrust(), BucklingBound::Unstable},
                                std::pair{fittedCapacity, BucklingBound::Fit}})
        if (value < least) {
            least = value;
            bound = which;
        }
    return bound;
}

Real BucklingResult::Capacity() const
{
    switch (Governs()) {
    case BucklingBound::Fit: return fittedCapacity;
    case BucklingBound::Unstable: return UnstableThrust();
    case BucklingBound::Axial: return axialCapacity;
    case BucklingBound::None: break;
    }
    return 0;
}

void FitSouthwell(BucklingResult& r)
{
    Real n = 0, sx = 0, sz = 0, sxx = 0, sxz = 0;
    for (const BucklingRow& row : r.rows) {
        Real d = row.deflection - r.reference.deflection;
        Real z = d / row.thrust;
        n += 1;
        sx += d;
        sz += z;
        sxx += d * d;
        sxz += d * z;
    }
    Real denominator = n * sxx - sx * sx;
    if (n < 2 || !(std::fabs(denominator) > 0))
        return;
    r.a = (n * sxz - sx * sz) / denominator;
    r.b = (sz - r.a * sx) / n;
    r.fittedCapacity = r.a > 0 ? 1 / r.a : std::numeric_limits<Real>::infinity();
}

BucklingResult ComputeBuckling(const AnalysisData& data, const BucklingInput& input)
{
    BucklingResult out;
    const UnitScale& u = data.scale;
    out.requestedLoad = out.largestLoad = input.maxLoad * u.force;
    Real& capacity = out.axialCapacity;
    for (const SectionSi& s : data.sections)
        if (s.fibers >= 0) {
            const SectionFibers& f = data.fiberSections[static_cast<std::size_t>(s.fibers)];
            if (f.table.empty())
                capacity = std::min(capacity, f.section.CompressionCapacity());
        }
    // A load within round-off of the capacity is the capacity: the cut, its warning and the last step are then
    // the same in either unit system.
    if (out.largestLoad > capacity * (1 - SameLoad)) {
        out.loadReduced = out.largestLoad > capacity * (1 + SameLoad);
        out.largestLoad = capacity;
    }

    int condition = HeadCondition::ShearMoment;
    Real second = input.moment * u.moment;
    if (input.condition == HeadConditionFromZero::ShearSlope) {
        condition = HeadCondition::ShearSlope;
        second = input.slope;
    } else if (input.condition == HeadConditionFromZero::ShearRotationalStiffness) {
        condition = HeadCondition::ShearRotationalStiffness;
        second = input.rotationalStiffness * u.moment;
    }
    const Real shear = input.shear * u.force;

    const int steps = std::clamp(input.steps, 0, MaxBucklingSteps);
    std::vector<Real>& thrusts = out.thrusts;
    for (int k = 1; k <= steps && out.largestLoad > 0; ++k)
        thrusts.push_back(k == steps ? out.largestLoad : out.largestLoad * k / steps);
    if (thrusts.empty()) {
        out.error = EngineCode::BucklingWithoutSolution;
        out.problem = "The buckling analysis needs a maximum compression load greater than zero.";
        return out;
    }
    // The series is the pile of load case 1 under growing thrust: it carries that case's distributed load and
    // soil movement, as a plain load case with these head loads would.
    const Profile* distributed = data.DistributedFor(0);
    const Profile* movement = data.MovementFor(0);
    std::vector<Real> solved = thrusts;
    solved.push_back(0);
    HeadLoadSolver solver(data, solved, distributed, movement);

    std::string why;
    CaseResult none = solver.CurveError(0, &why) == 0 ? solver.Solve(condition, shear, second, 0) : CaseResult{};
    if (!why.empty() || !none.ok()) {
        out.error = EngineCode::BucklingWithoutSolution;
        out.problem = "The buckling analysis has no solution for its pile-head loads without axial load: " +
                      (why.empty() ? std::string(CaseFailureText(none.failure)) + "." : why);
        return out;
    }
    out.reference = {0, none.headDeflection, none.maxMoment, none.headSlope};

    // A step is stable where its case solves and its head deflection grows beyond that of the last stable one;
    // past the buckling load the equations hold only an unstable equilibrium, which the solve reports.
    enum class Step { Stable, NoSolution, NotGrowing };
    Real lastDeflection = out.reference.deflection;
    auto solveStep = [&](HeadLoadSolver& s, Real thrust, std::string& reason, BucklingRow& row) {
        if (s.CurveError(thrust, &reason) != 0)
            return Step::NoSolution;
        CaseResult r = s.Solve(condition, shear, second, thrust);
        if (!r.ok()) {
            reason = std::string(CaseFailureText(r.failure)) + ".";
            return Step::NoSolution;
        }
        if (r.headDeflection * lastDeflection <= 0 || std::fabs(r.headDeflection) <= std::fabs(lastDeflection)) {
            reason = "the pile-head deflection no longer grows with the axial load: the equilibrium found is "
                     "unstable.";
            return Step::NotGrowing;
        }
        lastDeflection = r.headDeflection;
        row = {thrust, r.headDeflection, r.maxMoment, r.headSlope};
        return Step::Stable;
    };
    // Whether the series ended where a step had no solution, the thrust where it ends then located between that
    // step and the last stable one.
    bool located = false;
    for (Real thrust : thrusts) {
        BucklingRow row;
        const Step step = solveStep(solver, thrust, out.endReason, row);
        if (step == Step::Stable) {
            out.rows.push_back(row);
            continue;
        }
        out.endThrust = thrust;
        if (step == Step::NoSolution) {
            // Each trial on the curves of its own thrust; the rows keep the steps alone.
            std::string trialReason;
            out.endThrust = LocateCriticalThrust(
                out.rows.empty() ? Real(0) : out.rows.back().thrust, thrust,
                [&](Real trial) {
                    HeadLoadSolver at(data, {trial}, distributed, movement);
                    return solveStep(at, trial, trialReason, row) == Step::Stable;
                },
                [&](Real) { out.endReason = trialReason; });
            located = true;
        }
        break;
    }
    FitSouthwell(out);
    // The thrust located where the series ended bounds the capacity, however few steps it solved.
    if (out.rows.size() < 2 && !located) {
        out.error = EngineCode::BucklingWithoutSolution;
        out.problem = "The buckling analysis has fewer than two load steps with a solution in which the "
                      "pile-head deflection grows with the axial load.";
    }
    return out;
}

} // namespace kalno::engine
