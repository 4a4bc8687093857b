#pragma once

// The dense equations of DenseLoadPath.h for a pile that the engine models: its bending stiffnesses, step and head
// condition, and springs that are its nodes' p-y curves (the soil of the input, not the solver under test), with
// the slope of each by central differences.

#include "DenseLoadPath.h"

#include "engine/section/MomentCurvature.h"
#include "engine/solver/BeamColumn.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace kalno::engine::testing {

inline DenseLoading PileLoading(const PileModel& pile, int condition, Real thrust)
{
    DenseLoading loading;
    const int n = pile.increments();
    loading.pile.n = n;
    loading.pile.h = pile.step();
    loading.pile.r.assign(pile.equationStiffnesses().begin(), pile.equationStiffnesses().begin() + n + 1);
    loading.pile.condition = condition;
    loading.thrust = thrust;
    loading.spring = [&pile](int i, Real u, Real& p, Real& slope) {
        const PileNode& node = pile.nodes()[static_cast<std::size_t>(i)];
        p = node.HasSoil() ? node.Modulus(u) * u : 0;
        const Real d = std::fabs(u) * 1e-6L + 1e-18L;
        slope = node.HasSoil() ? (node.Modulus(u + d) * (u + d) - node.Modulus(u - d) * (u - d)) / (2 * d) : 0;
    };
    return loading;
}

// The secant and tangent stiffness of M = R c / h² at the second difference c, on `curve` at the node step h: M(φ)
// linear between the curve's points and beyond its last point along its last piece.
inline void CurveBending(const MomentCurvatureCurve& curve, Real h, Real c, Real& secant, Real& tangent)
{
    const Real phi = std::fabs(c) / (h * h);
    const auto& points = curve.points;
    secant = tangent = points.front().Stiffness();
    for (std::size_t k = 1; k < points.size() && phi > points.front().curvature; ++k)
        if (phi <= points[k].curvature || k + 1 == points.size()) {
            tangent = (points[k].moment - points[k - 1].moment) / (points[k].curvature - points[k - 1].curvature);
            secant = (points[k - 1].moment + tangent * (phi - points[k - 1].curvature)) / phi;
            break;
        }
}

// The deflections y(−2) .. y(n+2) from those of the nodes 0 .. n, the imaginary nodes on the lines through the end
// nodes: a start for Newton's method on the dense equations.
// An elastic-plastic pile that the engine models, under a thrust: the engine's solve of one head load, and the dense
// equations of the same pile, whose section follows its curve through the curve's points and on beyond the last
// along its last piece. Neither copied nor moved: the dense equations hold references into it.
struct PlasticPileUnderThrust {
    AnalysisData data;
    PileModel pile;
    MomentCurvatureCurve curve;
    DenseLoading loading;
    int condition;
    Real thrust;

    PlasticPileUnderThrust(AnalysisData analysis, int headCondition, Real axial, Real plasticMoment)
        : data(std::move(analysis)), pile(data, data.length),
          curve(ElasticPlasticCurve(data.sections[0].eiTop, plasticMoment)),
          loading(PileLoading(pile, headCondition, axial)), condition(headCondition), thrust(axial)
    {
        loading.bending = [this](int, Real c, Real& secant, Real& tangent) {
            CurveBending(curve, pile.step(), c, secant, tangent);
        };
    }
    PlasticPileUnderThrust(const PlasticPileUnderThrust&) = delete;
    PlasticPileUnderThrust& operator=(const PlasticPileUnderThrust&) = delete;

    // The engine's solve with the head's first value `value1` and no second, the soil moving by `movement` where
    // given.
    CaseResult Solve(Real value1, const Profile* movement = nullptr) const
    {
        BeamColumnSolver solver(pile.increments());
        const std::vector<const MomentCurvatureCurve*> curves{&curve};
        return solver.Solve(pile, {condition, value1, 0, thrust}, nullptr, movement, &curves);
    }
};

inline std::vector<Real> WithImaginaryNodes(const std::vector<Real>& y)
{
    const std::size_t n = y.size() - 1;
    std::vector<Real> full(n + 5);
    for (std::size_t k = 0; k <= n; ++k)
        full[k + 2] = y[k];
    full[1] = 2 * full[2] - full[3];
    full[0] = 2 * full[1] - full[2];
    full[n + 3] = 2 * full[n + 2] - full[n + 1];
    full[n + 4] = 2 * full[n + 3] - full[n + 2];
    return full;
}

// Newton's method on the dense equations at the whole loads from `y`, each spring's slope the larger of its tangent
// and its secant: on a curve whose slope is infinite at the origin (a clay's resistance as a low power of the
// deflection), a tangent step lands three times as far across the origin, again and again, at the nodes that hardly
// move. The solution is the same; the stability test reads the tangents. True where the change falls to `relative`
// of the largest deflection.
inline bool DenseNewtonOnSteeperSlopes(const DenseLoading& loading, std::vector<Real>& y, Real relative = 1e-13L)
{
    DenseLoading steeper = loading;
    steeper.spring = [&loading](int i, Real u, Real& p, Real& slope) {
        loading.spring(i, u, p, slope);
        if (u != 0)
            slope = std::max(slope, p / u);
    };
    return DenseNewton(steeper, y, 1, 60, relative);
}

} // namespace kalno::engine::testing
