// A short pile under a thrust, its head deflection given: the path of the head deflection from the straight pile
// reaches a limit point, where the pile turning about a point in the soil can turn no further at that head
// deflection, and a second stable branch with the pile turned a little further lies beside it. Checked against an
// independent dense solve of the same difference equations, its tangent system's every eigenvalue.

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

// A 1336 mm elastic-plastic pile, 6.98 m long in 50 increments, in sand, under a thrust of 7697 kN, its head
// deflection given with no moment.
AnalysisData ShortPileInSand()
{
    EngineInput in = ElasticPileInput(6.979421551151697L, 1335.7354596651398L, 143749746.66612539L,
                                      89084047570.825681L, 50);
    in.tolerance = 1.0596968577581559e-08L;
    in.deflectionLimit = 1.0366840654083068L;
    const SoilProperties sand = Sand(9.0432681416299285L, 35.443297579748808L);
    in.layers.push_back(Layer(7, 0, 6.979421551151697L, sand, sand));
    return BuildAnalysis(in);
}

} // namespace

// The branch from the straight pile ends at a limit point at a head deflection of 0.9113 m (an independent dense
// continuation: its lowest eigenvalue falls to zero there as the pile turns about a point 4.4 m down); the second
// branch is stable from 0.9085 m up. The head held at 0.9175 m was found unstable at the limit point, while 0.912
// and 0.919 m solved on the second branch. Held there, the pile does not run away: it jumps to the second branch, and
// each head deflection is solved on it, an equilibrium of the dense equations within 1e-4 of the head deflection
// whose tangent system has no negative eigenvalue.
TEST(HeldHeadPastALimitPoint, ThePileJumpsToTheStableBranchBesideTheLimitPoint)
{
    constexpr Real Thrust = 7696.8300171320457e3L; // N
    const AnalysisData data = ShortPileInSand();
    const PileModel pile(data, data.length);
    const MomentCurvatureCurve curve = ElasticPlasticCurve(data.sections[0].eiTop, 47776712.284485536L);
    const std::vector<const MomentCurvatureCurve*> curves{&curve};
    DenseLoading loading = PileLoading(pile, HeadCondition::DeflectionMoment, Thrust);
    loading.bending = [&](int, Real c, Real& secant, Real& tangent) {
        CurveBending(curve, pile.step(), c, secant, tangent);
    };
    BeamColumnSolver solver(pile.increments());
    for (Real head : {0.912L, 0.9175L, 0.919L}) {
        SCOPED_TRACE(::testing::Message() << head << " m");
        const CaseResult r =
            solver.Solve(pile, {HeadCondition::DeflectionMoment, head, 0, Thrust}, nullptr, nullptr, &curves);
        ASSERT_TRUE(r.ok()) << CaseFailureText(r.failure);
        loading.value1 = head;
        std::vector<Real> y = WithImaginaryNodes(r.y);
        ASSERT_TRUE(DenseNewtonOnSteeperSlopes(loading, y));
        EXPECT_EQ(TangentNegatives(loading, y, 1, Thrust), 0);
        for (std::size_t k = 0; k < r.y.size(); ++k)
            ASSERT_NEAR(r.y[k], y[k + 2], 1e-4L * head) << "node " << k;
    }
}
