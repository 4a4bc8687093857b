// An elastic-plastic pile under a thrust close to its critical one, its head deflection given: the path of the head
// deflections reaches a smooth limit point, where the lowest eigenvalue of the tangent system falls to zero as the
// square root of the deflection still to go. Checked against an independent dense solve of the same difference
// equations, followed in the head deflection, with its tangent system's every eigenvalue.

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

// A 1278 mm elastic-plastic pile, 21.95 m long in 100 increments, in sand over a soil of user curves that stiffen,
// under a thrust of 276030 kN with its head deflection given and its head fixed against turning, its plastic moment
// 27606 kN m.
struct NearlyCriticalPile : PlasticPileUnderThrust {
    static constexpr Real Thrust = 276029.61645504897e3L; // N
    static constexpr Real PlasticMoment = 27605919.69432897L;

    // In SI input units, or where `uscs` in US customary units.
    static AnalysisData Build(bool uscs)
    {
        EngineInput in = ElasticPileInput(21.947304100830962L, 1278.3559110546789L, 66287029.982620127L,
                                          114451278000.77987L, 100);
        in.tolerance = 9.056133908630132e-07L;
        in.deflectionLimit = 1.8379755927927059L;
        const SoilProperties sand = Sand(9.1323209555214717L, 36.56815184740946L);
        in.layers.push_back(Layer(7, 0, 8.8192112481333737L, sand, sand));
        SoilProperties user;
        user.unitWeight = 9;
        user.curve = {{0, 0}, {0.26090624190567716L, 1818.5686185585125L}, {0.6459911240030986L, 9482.3854965621793L}};
        in.layers.push_back(Layer(17, 8.8192112481333737L, 21.947304100830962L, user, user));
        return BuildAnalysis(uscs ? InUsCustomaryUnits(in) : in);
    }

    explicit NearlyCriticalPile(bool uscs = false)
        : PlasticPileUnderThrust(Build(uscs), HeadCondition::DeflectionSlope, Thrust, PlasticMoment)
    {
    }

    Real LowestEigenvalue(const std::vector<Real>& y) const
    {
        Discrete tangent;
        loading.Residual(y, 1, nullptr, nullptr, &tangent);
        return Eigenvalues(Symmetric(Condensed(tangent, Thrust))).front();
    }
};

// Beyond the limit point unstable, before it solved.
void ExpectVerdicts(const NearlyCriticalPile& c)
{
    for (Real wanted : {0.0309L, 0.0310L, 0.0312L, 0.0313L}) {
        SCOPED_TRACE(::testing::Message() << wanted * 1000 << " mm");
        EXPECT_EQ(c.Solve(wanted).failure, CaseFailure::BeyondBuckling);
    }
    for (Real wanted : {0.0300L, 0.0305L, 0.0308L})
        EXPECT_TRUE(c.Solve(wanted).ok()) << wanted;
}

} // namespace

// The dense equilibrium, followed from the engine's solution at 30 mm (solved before as now) in steps of 0.05 mm,
// stays stable to 30.75 mm while its lowest eigenvalue falls from 1.5E4 to 4.9E3, its square along a line that
// reaches zero at about 30.85 mm. The engine said at 30.9 to 31.3 mm that the soil had failed, at 31.4 mm that the
// pile was unstable: the path of the loads stops at the limit point in each, and each is now unstable.
TEST(SmoothLimitUnderThrust, AHeadDeflectionJustBeyondTheLimitPointIsUnstableNotASoilThatHasFailed)
{
    NearlyCriticalPile c;
    const CaseResult start = c.Solve(0.030L);
    ASSERT_TRUE(start.ok()) << CaseFailureText(start.failure);
    std::vector<Real> y = WithImaginaryNodes(start.y);
    Real before = 0, lowest = 0, head = 0.030L;
    for (; head <= 0.03075L + 1e-9L; head += 0.00005L) {
        c.loading.value1 = head;
        ASSERT_TRUE(DenseNewton(c.loading, y, 1, 80, 1e-10L)) << head;
        before = lowest;
        lowest = c.LowestEigenvalue(y);
        ASSERT_GT(lowest, 0) << head;
        ASSERT_TRUE(before == 0 || lowest < before) << head;
    }
    head -= 0.00005L;
    const Real limit = head + 0.00005L * lowest * lowest / (before * before - lowest * lowest);
    ASSERT_LT(limit, 0.0309L);
    ExpectVerdicts(c);
}

// The same pile in US customary units: the same verdicts.
TEST(SmoothLimitUnderThrust, TheSameInUsCustomaryUnits)
{
    NearlyCriticalPile uscs(true);
    ExpectVerdicts(uscs);
}
