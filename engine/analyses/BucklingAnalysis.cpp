#include "engine/analyses/BucklingAnalysis.h"

#include "engine/solver/HeadLoadSolver.h"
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

void FitSouthwell(BucklingResult& r)
{
    Real n = 0, sx = 0, sz = 0, sxx = 0, sxz = 0;
    for (std::size_t k = 1; k < r.rows.size(); ++k) {
        Real d = r.rows[k].deflection - r.rows.front().deflection;
        Real z = d / r.rows[k].thrust;
        n += 1;
        sx += d;
        sz += z;
        sxx += d * d;
        sxz += d * z;
    }
    Real denominator = n * sxx - sx * sx;
    if (n < 1 || !(std::fabs(denominator) > 0))
        return;
    r.a = (n * sxz - sx * sz) / denominator;
    r.b = (sz - r.a * sx) / n;
    r.capacity = r.a != 0 ? 1 / r.a : 0;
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
    std::vector<Real> thrusts;
    for (int k = 1; k <= steps && out.largestLoad > 0; ++k)
        thrusts.push_back(k == steps ? out.largestLoad : out.largestLoad * k / steps);
    HeadLoadSolver solver(data, thrusts);
    for (Real thrust : thrusts) {
        if (solver.CurveError(thrust) != 0)
            break;
        CaseResult r = solver.Solve(condition, shear, second, thrust);
        if (!r.ok())
            break;
        if (!out.rows.empty()) {
            const Real first = out.rows.front().deflection, last = out.rows.back().deflection;
            if (r.headDeflection * first <= 0 || std::fabs(r.headDeflection) <= std::fabs(last))
                break;
        }
        out.rows.push_back({thrust, r.headDeflection, r.maxMoment, r.headSlope});
    }
    if (out.rows.size() < 2) {
        out.error = EngineCode::BucklingWithoutSolution;
        out.problem = out.largestLoad > 0
                          ? "The buckling analysis has fewer than two load steps with a solution in which the "
                            "pile-head deflection grows with the axial load."
                          : "The buckling analysis needs a maximum compression load greater than zero.";
        return out;
    }
    FitSouthwell(out);
    return out;
}

} // namespace kalno::engine
