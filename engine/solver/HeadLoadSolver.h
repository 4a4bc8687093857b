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

    CaseResult Solve(int condition, Real value1, Real value2, Real thrust);

private:
    const AnalysisData& data_;
    const Profile* distributed_;
    const Profile* movement_;
    SectionCurves curves_;
    PileModel pile_;
    BeamColumnSolver solver_;
};

} // namespace kalno::engine
