// A plastic hinge under a large thrust: the equilibrium that the loads follow from the straight pile can turn
// unstable without a limit point, where the node beside the hinge yields too, while a stable equilibrium with the
// hinge one node over exists at the same loads. Checked against an independent dense solve of the same difference
// equations, its tangent system's every eigenvalue.

#include "DensePile.h"
#include "EngineTestSupport.h"

#include "engine/section/MomentCurvature.h"
#include "engine/solver/AnalysisData.h"
#include "engine/solver/BeamColumn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kalno::engine;
using namespace kalno::engine::testing;

namespace {

// A 349 mm elastic-plastic pile, 13.45 m long in 73 increments, in stiff clay to 7.47 m over a user curve, under a
// thrust of 7186 kN with its head deflection given and no moment: the engine's pile and the dense equations of it,
// whose springs are the engine's p-y curves at the nodes and whose section follows the curve through its points.
struct HingedPile : PlasticPileUnderThrust {
    static constexpr Real Thrust = 7185.719e3L; // N

    static AnalysisData Build()
    {
        EngineInput in = ElasticPileInput(13.448893, 349.23755, 1.9162306e8L, 2.7282893e8L, 73);
        in.tolerance = 5.7979439e-8L;
        in.deflectionLimit = 0.58772433L;
        in.layers.push_back(Layer(4, 0, 7.4683843L, Clay(9.6421198L, 298.57773L), Clay(9.6421198L, 298.57773L)));
        SoilProperties user;
        user.unitWeight = 9;
        user.curve = {{0, 0},
                      {0.10389093L, 176.64480L},
                      {0.20243860L, 418.67722L},
                      {0.22049641L, 420.96682L},
                      {0.38735867L, 450.28935L},
                      {0.41812971L, 479.94708L}};
        in.layers.push_back(Layer(17, 7.4683843L, 13.448893, user, user));
        return BuildAnalysis(in);
    }

    HingedPile() : PlasticPileUnderThrust(Build(), HeadCondition::DeflectionMoment, Thrust, 198979.88L) {}

    // The dense equilibrium at head deflection `head` nearest the deflections of the nodes `y`.
    std::vector<Real> DenseEquilibrium(const std::vector<Real>& y, Real head)
    {
        std::vector<Real> full = WithImaginaryNodes(y);
        loading.value1 = head;
        EXPECT_TRUE(DenseNewtonOnSteeperSlopes(loading, full));
        return full;
    }
};

} // namespace

// Up to 15.39 mm the loads lead to the equilibrium with its hinge at node 7, 1.29 m down, stable; there, as node 6
// above it yields too, that branch turns unstable and ends at the corner of node 6's curve (an independent
// continuation of the dense equations in the head deflection stops there). The equilibrium with its hinge at node 6
// is stable from 13.2 mm to beyond 16 mm. At 15.4 to 15.8 mm the engine found the first branch unstable, or left its
// Newton steps at the corner and called the soil failed, while 15.9 mm solved on the second: each is now solved,
// with its hinge at node 6, a stable equilibrium of the dense equations within 1e-4 of the head deflection.
TEST(HingeUnderThrust, ThePileGivesWayToTheStableEquilibriumBesideABranchThatTurnsUnstable)
{
    HingedPile c;
    // The node of the largest curvature of the deflections y(−2) .. y(n+2).
    auto hinge = [](const std::vector<Real>& y) {
        std::size_t at = 0;
        for (std::size_t k = 1; k + 3 < y.size(); ++k)
            if (std::fabs(y[k] - 2 * y[k + 1] + y[k + 2]) > std::fabs(y[at] - 2 * y[at + 1] + y[at + 2]))
                at = k;
        return static_cast<int>(at) - 1;
    };
    for (Real head : {0.0153L, 0.0154L, 0.0155L, 0.0156L, 0.0157L, 0.0158L}) {
        SCOPED_TRACE(::testing::Message() << head * 1000 << " mm");
        const CaseResult r = c.Solve(head);
        ASSERT_TRUE(r.ok()) << CaseFailureText(r.failure);
        const std::vector<Real> y = c.DenseEquilibrium(r.y, head);
        EXPECT_EQ(TangentNegatives(c.loading, y, 1, HingedPile::Thrust), 0);
        EXPECT_EQ(hinge(y), head < 0.01535L ? 7 : 6);
        for (std::size_t k = 0; k < r.y.size(); ++k)
            ASSERT_NEAR(r.y[k], y[k + 2], 1e-4L * head) << "node " << k;
    }
}
