// A plastic hinge that forms on the path of the loads under a thrust: the path from the straight pile stays stable
// as the section at the hinge reaches its plastic moment, but Newton's steps over that corner of its curve go to and
// fro where the step of the path is long. Checked against an independent dense solve of the same difference
// equations, followed from the straight pile in small steps of the head deflection, with its tangent system's every
// eigenvalue.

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

// A 344 mm elastic-plastic pile, 17.18 m long in 101 increments, in sand, under a thrust of 9870 kN with its head
// deflection given and no moment, its plastic moment 286 kN m.
struct YieldingPile : PlasticPileUnderThrust {
    static constexpr Real Thrust = 9870.1968985977628e3L; // N

    static AnalysisData Build()
    {
        EngineInput in = ElasticPileInput(17.179526267344066L, 344.35559466722214L, 198414080.89388263L,
                                          298804100.53783076L, 101);
        in.tolerance = 2.991960051802082e-07L;
        in.deflectionLimit = 0.17060835734592512L;
        const SoilProperties sand = Sand(8.5738854857916174L, 31.300452554700392L);
        in.layers.push_back(Layer(7, 0, 17.179526267344066L, sand, sand));
        return BuildAnalysis(in);
    }

    YieldingPile() : PlasticPileUnderThrust(Build(), HeadCondition::DeflectionMoment, Thrust, 286339.63379621734L) {}
};

} // namespace

// The dense equations followed from the straight pile in steps of 0.5 mm of the head deflection (halved where Newton's
// method does not settle) stay stable all the way, with the hinge at node 14, 2.4 m down, from 34.8 mm. The engine
// solved 39.9 and 42.0 mm but found 41.0 mm unstable, where its path of the loads stalled at the corner of node 14's
// curve: each is now solved on the dense path's equilibrium, within 1e-4 of the head deflection.
TEST(HingeFormingUnderThrust, ThePathOfTheLoadsPassesTheCornerWhereTheHingeForms)
{
    YieldingPile c;
    const std::vector<Real> heads = {0.039936L, 0.04096L, 0.041984L};
    std::vector<Real> y(c.loading.Size(), 0);
    Real head = 0, step = 5e-4L, tested = 0;
    for (Real wanted : heads) {
        SCOPED_TRACE(::testing::Message() << wanted * 1000 << " mm");
        while (head < wanted) {
            const Real next = std::min(head + step, wanted);
            std::vector<Real> trial = y;
            c.loading.value1 = next;
            if (!DenseNewton(c.loading, trial, 1)) {
                ASSERT_GT(step, 1e-7L) << "the dense path stalls at " << head;
                step /= 2;
                continue;
            }
            y = trial;
            head = next;
            // Every eigenvalue of the tangent system, every two millimetres of the path.
            if (head >= tested + 2e-3L || head == wanted) {
                ASSERT_EQ(TangentNegatives(c.loading, y, 1, YieldingPile::Thrust), 0) << head;
                tested = head;
            }
        }
        const int n = c.pile.increments();
        int hinge = 0;
        for (int j = 1; j <= n; ++j)
            if (std::fabs(y[j + 1] - 2 * y[j + 2] + y[j + 3]) > std::fabs(y[hinge + 1] - 2 * y[hinge + 2] + y[hinge + 3]))
                hinge = j;
        EXPECT_EQ(hinge, 14);
        const CaseResult r = c.Solve(wanted);
        ASSERT_TRUE(r.ok()) << CaseFailureText(r.failure);
        for (std::size_t k = 0; k < r.y.size(); ++k)
            ASSERT_NEAR(r.y[k], y[k + 2], 1e-4L * wanted) << "node " << k;
    }
}

// Further on, the hinge stands one node higher, at node 13: from the engine's equilibrium at 51.2 mm, a stable
// equilibrium of the dense equations, they stay stable in steps of the head deflection to 53.2 mm, the hinge's
// curvature below the end of the section's curve. At 53.2 mm the engine stalled at the corner where the hinge forms
// on its path of the loads, whose critical thrust fell as the section yielded, and it ended on an equilibrium with
// the hinge at node 12 beyond the curve's end, the section's capacity exceeded, while 55.3 mm solved: it is now
// solved on the dense equilibrium, within 1e-4 of the head deflection.
TEST(HingeFormingUnderThrust, TheHingeOneNodeHigherHoldsWithinTheSectionsCurve)
{
    YieldingPile c;
    const Real first = 0.0512L, wanted = 0.053248L;
    const CaseResult start = c.Solve(first);
    ASSERT_TRUE(start.ok()) << CaseFailureText(start.failure);
    std::vector<Real> y = WithImaginaryNodes(start.y);
    c.loading.value1 = first;
    ASSERT_TRUE(DenseNewton(c.loading, y, 1));
    const Real end = c.curve.points.back().curvature, h2 = c.pile.step() * c.pile.step();
    for (Real head = first; head < wanted;) {
        head = std::min(head + 5e-4L, wanted);
        c.loading.value1 = head;
        ASSERT_TRUE(DenseNewton(c.loading, y, 1)) << head;
        ASSERT_EQ(TangentNegatives(c.loading, y, 1, YieldingPile::Thrust), 0) << head;
    }
    int hinge = 0;
    for (std::size_t k = 1; k + 3 < y.size(); ++k) {
        const Real phi = std::fabs(y[k] - 2 * y[k + 1] + y[k + 2]) / h2;
        ASSERT_LT(phi, end) << "node " << k - 1;
        if (phi > std::fabs(y[hinge + 1] - 2 * y[hinge + 2] + y[hinge + 3]) / h2)
            hinge = static_cast<int>(k) - 1;
    }
    EXPECT_EQ(hinge, 13);
    const CaseResult r = c.Solve(wanted);
    ASSERT_TRUE(r.ok()) << CaseFailureText(r.failure);
    for (std::size_t k = 0; k < r.y.size(); ++k)
        ASSERT_NEAR(r.y[k], y[k + 2], 1e-4L * wanted) << "node " << k;
}
