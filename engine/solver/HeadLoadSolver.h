#pragma once

#include "engine/solver/AnalysisData.h"
#include "engine/solver/BeamColumn.h"
#include "engine/solver/SectionCurves.h"

#include <string>
#include <vector>

namespace kalno::engine {

// Solves loads applied at the pile head on the full pile, with the given distributed load and soil movement (or
// none), the bending stiffness of each nonlinear section taken from its moment-curvature curve at the load's
// axial thrust. The pile-head stiffness, pushover and buckling analyses share it.
class HeadLoadSolver {
public:
    // Computes the curves of the nonlinear sections at every thrust that the loads will carry (N).
    HeadLoadSolver(const AnalysisData& data, const std::vector<Real>& thrusts, const Profile* distributed = nullptr,
                   const Profile* movement = nullptr);

    // 0 when every nonlinear section has a curve at the thrust, else the code of the first that has none (224,
    // 225 or 216) and, in `problem`, why.
    int CurveError(Real thrust, std::string* problem = nullptr) const;

    // With a deflection `scale`, the loads are solved to the accuracy relative to it that the tolerance gives
    // deflections of that size: where the pile's deflections stay below it (the smaller of two runs whose results
    // are combined), they are solved again with the tolerance cut in proportion, to no less than 1e-12 of those
    // deflections. The run at the analysis's tolerance stands where the finer one fails.
    CaseResult Solve(int condition, Real value1, Real value2, Real thrust, Real scale = 0);

private:
    const AnalysisData& data_;
    const Profile* distributed_;
    const Profile* movement_;
    SectionCurves curves_;
    PileModel pile_;
    BeamColumnSolver solver_;
};

// The largest deflection of a solved case over its nodes; 0 for a case without solution.
Real LargestDeflection(const CaseResult& result);

} // namespace kalno::engine
