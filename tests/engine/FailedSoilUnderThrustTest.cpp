// A pile under a large thrust whose head is pushed so far that the soil has failed all along it: every spring stands
// on the level part of its curve, nothing but the thrust acts on the pile's turning about its head, and the tangent
// system without the thrust is singular. Checked against an independent dense solve of the same difference
// equations, its tangent system's every eigenvalue.

#include "DensePile.h"
#include "EngineTestSupport.h"

#include "engine/solver/AnalysisData.h"
#include "engine/solver/BeamColumn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kalno::engine;
using namespace kalno::engine::testing;

namespace {

// A 1274 mm elastic pile, 7.18 m long in 113 increments, in stiff clay to 4.11 m over sand, under a thrust of
// 41480 kN with its head deflection given and no moment: the engine's pile and the dense equations of it, whose
// springs are the engine's p-y curves at the nodes.
struct PushedPile {
    static constexpr Real Thrust = 41480.226825129641e3L; // N
    AnalysisData data;
    PileModel pile;
    DenseLoading loading;

    static AnalysisData Build()
    {
        EngineInput in = ElasticPileInput(7.1794368245703071L, 1274.0217487268915L, 42834534.319713235L,
                                          55763593910.242196L, 113);
        in.tolerance = 2.0657036798978527e-07L;
        in.deflectionLimit = 2.3068068135882047L;
        const SoilProperties clay = Clay(10.558363896058182L, 107.9987003640268L);
        const SoilProperties sand = Sand(9.0763093575045151L, 35.585461140436678L);
        in.layers.push_back(Layer(4, 0, 4.1071938974071243L, clay, clay));
        in.layers.push_back(Layer(7, 4.1071938974071243L, 7.1794368245703071L, sand, sand));
        return BuildAnalysis(in);
    }

    PushedPile()
        : data(Build()), pile(data, data.length), loading(PileLoading(pile, HeadCondition::DeflectionMoment, Thrust))
    {
    }

    CaseResult Solve(Real head)
    {
        BeamColumnSolver solver(pile.increments());
        return solver.Solve(pile, {HeadCondition::DeflectionMoment, head, 0, Thrust}, nullptr, nullptr);
    }

    // The dense equilibrium at head deflection `head` nearest the deflections of the nodes `y`.
    std::vector<Real> DenseEquilibrium(const std::vector<Real>& y, Real head)
    {
        std::vector<Real> full = WithImaginaryNodes(y);
        loading.value1 = head;
        EXPECT_TRUE(DenseNewton(loading, full, 1));
        return full;
    }

    // Every eigenvalue of the dense tangent system at `y` under the thrust given.
    std::vector<Real> TangentEigenvalues(const std::vector<Real>& y, Real thrust) const
    {
        Discrete tangent;
        loading.Residual(y, 1, nullptr, nullptr, &tangent);
        return Eigenvalues(Symmetric(Condensed(tangent, thrust)));
    }
};

} // namespace

// At 0.32 m the soil near the tip still resists and the pile stands in stable equilibrium. From 0.36 m the soil has
// failed all along the pile: every spring of the dense equilibrium has no slope, the tangent system without the
// thrust has an eigenvalue of zero to round-off (the pile turns freely about its head), and the thrust makes it
// clearly negative. The engine solved 0.36 and 0.39 m, where the round-off of that zero pivot came out negative and
// the thrust seemed to add no negative eigenvalue, while 0.34 and 0.3932 m were unstable: each is now unstable.
TEST(FailedSoilUnderThrust, APileWhoseSoilHasFailedAllAlongItIsUnstableUnderTheThrust)
{
    PushedPile c;
    // The last dense equilibrium: where the soil has failed all along the pile, the pile moved along by the
    // difference of the head deflections is an equilibrium too (neither its bending, the thrust nor the level
    // springs see a translation), the start of the dense solve where the engine keeps no deflections of its own.
    std::vector<Real> last;
    Real lastHead = 0;
    for (Real head : {0.32L, 0.36L, 0.39L}) {
        SCOPED_TRACE(::testing::Message() << head << " m");
        const CaseResult r = c.Solve(head);
        std::vector<Real> start = r.y;
        if (start.empty()) {
            ASSERT_FALSE(last.empty()) << CaseFailureText(r.failure);
            for (std::size_t k = 0; k + 4 < last.size(); ++k)
                start.push_back(last[k + 2] + head - lastHead);
        }
        const std::vector<Real> y = c.DenseEquilibrium(start, head);
        for (std::size_t k = 0; k < r.y.size(); ++k)
            ASSERT_NEAR(r.y[k], y[k + 2], 1e-6L * head) << "node " << k;
        last = y;
        lastHead = head;
        const std::vector<Real> loaded = c.TangentEigenvalues(y, PushedPile::Thrust);
        const std::vector<Real> unloaded = c.TangentEigenvalues(y, 0);
        if (head < 0.33L) {
            EXPECT_TRUE(r.ok()) << CaseFailureText(r.failure);
            EXPECT_GT(loaded.front(), 0);
            continue;
        }
        EXPECT_EQ(r.failure, CaseFailure::BeyondBuckling) << CaseFailureText(r.failure);
        Real largestSlope = 0;
        Discrete tangent;
        c.loading.Residual(y, 1, nullptr, nullptr, &tangent);
        for (Real slope : tangent.es)
            largestSlope = std::max(largestSlope, std::fabs(slope));
        // Against a bending stiffness of 2.4E9 N m2 over steps of 0.064 m, and springs of 1E6 N/m2 where the soil
        // still resists.
        EXPECT_LT(largestSlope, 1);
        EXPECT_LT(std::fabs(unloaded.front()), 1e-12L * unloaded.back());
        EXPECT_LT(loaded.front(), -1e-3L * unloaded[1]);
    }
}
