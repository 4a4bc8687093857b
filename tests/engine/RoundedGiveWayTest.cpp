// A plastic hinge under a thrust of 32450 kN whose branch turns unstable where the node above it yields, while the
// stable equilibrium beside it has nodes within a few thousandths of their yield curvature: Newton's method reaches
// that equilibrium only from within that share of it, and from the states moved to give way it did not. Checked
// against an independent dense solve of the same difference equations, with its tangent system's every eigenvalue.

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

// A 497 mm elastic-plastic pile, 11.54 m long in 81 increments, in sand, under 32450 kN with its head deflection
// given and no head moment; its plastic moment 3558 kN m.
struct NearCornerPile : PlasticPileUnderThrust {
    static constexpr Real Thrust = 32450.633980321252e3L; // N
    static constexpr Real PlasticMoment = 3558331.6606565327L;

    // In SI input units, or where `uscs` in US customary units.
    static AnalysisData Build(bool uscs)
    {
        EngineInput in = ElasticPileInput(11.537415774132135L, 496.7740614391596L, 180205369.47205788L,
                                          2946371178.0451103L, 81);
        in.tolerance = 2.387361609478209e-08L;
        in.deflectionLimit = 0.45570020104859561L;
        const SoilProperties sand = Sand(9.2640144096503647L, 39.362745712291478L);
        in.layers.push_back(Layer(7, 0, 11.537415774132135L, sand, sand));
        return BuildAnalysis(uscs ? InUsCustomaryUnits(in) : in);
    }

    explicit NearCornerPile(bool uscs = false)
        : PlasticPileUnderThrust(Build(uscs), HeadCondition::DeflectionMoment, Thrust, PlasticMoment)
    {
    }

    // The nodes of the deflections y(−2) .. y(n+2) that bend beyond the yield curvature.
    std::vector<int> Yielded(const std::vector<Real>& y) const
    {
        const Real yield = PlasticMoment / data.sections[0].eiTop;
        std::vector<int> nodes;
        for (std::size_t k = 0; k + 4 < y.size(); ++k)
            if (std::fabs(y[k + 1] - 2 * y[k + 2] + y[k + 3]) / (pile.step() * pile.step()) > yield)
                nodes.push_back(static_cast<int>(k));
        return nodes;
    }
};

// The deflections that said "no convergence", each with the nodes whose curvatures exceed the yield curvature.
const struct {
    Real head;
    std::vector<int> hinge;
} Moved[] = {{0.143360L, {24, 25}}, {0.147456L, {24, 25}}, {0.163840L, {23, 24}}, {0.167936L, {23, 24}},
             {0.176128L, {22, 23}}};

// Each of them solved by `engine` on a stable equilibrium of the dense equations of `dense` within 1e-4 of the head
// deflection.
void ExpectSolvedOnTheStableEquilibrium(NearCornerPile& engine, NearCornerPile& dense)
{
    for (const auto& [head, hinge] : Moved) {
        SCOPED_TRACE(::testing::Message() << head * 1000 << " mm");
        const CaseResult r = engine.Solve(head);
        ASSERT_TRUE(r.ok()) << CaseFailureText(r.failure);
        std::vector<Real> y = WithImaginaryNodes(r.y);
        dense.loading.value1 = head;
        ASSERT_TRUE(DenseNewtonOnSteeperSlopes(dense.loading, y, 1e-11L));
        EXPECT_EQ(TangentNegatives(dense.loading, y, 1, NearCornerPile::Thrust), 0);
        EXPECT_EQ(dense.Yielded(y), hinge);
        for (std::size_t k = 0; k < r.y.size(); ++k)
            ASSERT_NEAR(r.y[k], y[k + 2], 1e-4L * head) << "node " << k;
    }
}

} // namespace

// The branch the loads follow has its hinge at nodes 25 and 26 (at 142.0 mm a stable dense equilibrium) and ends at
// about 142.7 mm, where node 24 yields too. Beside it, the equilibrium with its hinge at nodes 24 and 25 is stable,
// its node 26 within 0.3 % of its yield curvature. At 143.4, 147.5, 163.8, 167.9 and
// 176.1 mm the engine said "no convergence" while 151.6, 155.6, 159.7 and 172.0 mm solved; each is now solved on a
// stable equilibrium of the dense equations within 1e-4 of the head deflection, its hinge one node up, and further
// up as the head deflection grows.
TEST(RoundedGiveWay, AHingeGivesWayToTheStableEquilibriumBesideItWhoseNodesBendNearTheirCorners)
{
    NearCornerPile c;
    const CaseResult before = c.Solve(0.14200L);
    ASSERT_TRUE(before.ok()) << CaseFailureText(before.failure);
    std::vector<Real> branch = WithImaginaryNodes(before.y);
    c.loading.value1 = 0.14200L;
    ASSERT_TRUE(DenseNewtonOnSteeperSlopes(c.loading, branch, 1e-11L));
    EXPECT_EQ(TangentNegatives(c.loading, branch, 1, NearCornerPile::Thrust), 0);
    EXPECT_EQ(c.Yielded(branch), (std::vector<int>{25, 26}));

    ExpectSolvedOnTheStableEquilibrium(c, c);
}

// The same pile in US customary units: the same deflections solved on the same equilibria.
TEST(RoundedGiveWay, TheSameInUsCustomaryUnits)
{
    NearCornerPile uscs(true), si;
    ExpectSolvedOnTheStableEquilibrium(uscs, si);
}
