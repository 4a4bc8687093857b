/*
 * Runs head load cases through one pile model and one solver, both built once along with the
 * section curves. Solve picks the curves for its thrust and does not check them, so CurveError is
 * the way to learn that one is missing. The first run's deflections decide whether a second, finer
 * run follows.
 */
#include "engine/solver/HeadLoadSolver.h"

#include <algorithm>
#include <cmath>

namespace kalno::engine {

HeadLoadSolver::HeadLoadSolver(const AnalysisData& data, const std::vector<Real>& thrusts, const Profile* distributed,
                               const Profile* movement)
    : data_(data), distributed_(distributed), movement_(movement),
      curves_(ComputeSectionCurves(data, std::vector<std::vector<Real>>(data.sections.size(), DistinctThrusts(thrusts)))),
      pile_(data, data.length), solver_(data.increments)
{
}

int HeadLoadSolver::CurveError(Real thrust, std::string* problem) const
{
    std::string text;
    for (std::size_t s = 0; s < data_.sections.size(); ++s) {
        if (data_.sections[s].fibers < 0)
            continue;
        const MomentCurvatureCurve* c = curves_.At(s, thrust);
        MomentCurvatureCurve missing;
        missing.status = CurveStatus::NoEquilibrium;
        // A section without a curve at this thrust is reported as one without equilibrium, so the
        // null pointer is never dereferenced.
        if (int code = CurveFailure(s, c ? *c : missing, text)) {
            if (problem)
                *problem = text;
            return code;
        }
    }
    return 0;
}

CaseResult HeadLoadSolver::Solve(int condition, Real value1, Real value2, Real thrust, Real scale)
{
    const std::vector<const MomentCurvatureCurve*> curves = curves_.StiffnessCurves(thrust);
    LoadCaseSi load;
    load.condition = condition;
    load.value1 = value1;
    load.value2 = value2;
    load.axial = thrust;
    CaseResult result = solver_.Solve(pile_, load, distributed_, movement_, &curves);
    const Real largest = LargestDeflection(result);
    // With the default scale of 0 no deflection lies below it, so the case is solved once.
    if (!result.ok() || !(largest < scale))
        return result;
    // With a tolerance of 1e-5, a scale of 0.01 and a largest deflection of 0.001, the rerun uses
    // 1e-6.
    load.tolerance = std::max(data_.tolerance * largest / scale, 1e-12L * largest);
    if (load.tolerance >= data_.tolerance)
        return result;
    CaseResult finer = solver_.Solve(pile_, load, distributed_, movement_, &curves);
    return finer.ok() ? finer : result;
}

Real LargestDeflection(const CaseResult& result)
{
    Real largest = 0;
    for (Real y : result.y)
        largest = std::max(largest, std::fabs(y));
    return result.ok() ? largest : 0;
}

} // namespace kalno::engine
