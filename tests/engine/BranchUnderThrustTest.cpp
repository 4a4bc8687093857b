// An elastic-plastic pile under a thrust whose equations hold two equilibria at one head deflection: one on the path
// of the head deflections from a smaller one, every section elastic, and one with a hinge spread down from the head
// beyond the end of the section's curve. Checked against an independent dense solve of the same difference equations,
// followed in the head deflection, with its tangent system's every eigenvalue.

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

// A 973 mm elastic-plastic pile, 7.73 m long in 115 increments, in soft clay that moves 18.2 mm at the head and
// nothing from 3.16 m down, under a thrust of 18970 kN with its head deflection given and its head fixed against
// turning, its plastic moment 3898 kN m.
struct MovedPile : PlasticPileUnderThrust {
    static constexpr Real Thrust = 18970.205527124885e3L; // N
    static constexpr Real PlasticMoment = 3898490.1869401459L;
    Profile movement{{0, 0.018218575637262705L}, {3.1628584214784811L, 0}};
    bool solving = false;

    static AnalysisData Build()
    {
        EngineInput in = ElasticPileInput(7.7321446008980494L, 973.1805491932771L, 123653258.98599771L,
                                          16321891939.096261L, 115);
        in.tolerance = 8.1809350113529527e-08L;
        in.deflectionLimit = 1.298732528849871L;
        const SoilProperties clay = Clay(5.8483718136663416L, 21.466959809848412L);
        in.layers.push_back(Layer(1, 0, 7.7321446008980494L, clay, clay));
        return BuildAnalysis(in);
    }

    MovedPile() : PlasticPileUnderThrust(Build(), HeadCondition::DeflectionSlope, Thrust, PlasticMoment)
    {
        // The soft clay's resistance grows as the cube root of the deflection: the solve takes the secant where it
        // is steeper than the tangent, so that Newton's steps at the nodes that hardly move do not land ever further
        // across the origin. The stability test reads the tangent.
        loading.spring = [this, soil = loading.spring](int i, Real u, Real& p, Real& slope) {
            soil(i, u, p, slope);
            if (solving && u != 0)
                slope = std::max(slope, p / u);
        };
        for (const PileNode& node : pile.nodes())
            loading.movement.push_back(std::max(Real(0), movement[0].value * (1 - node.x / movement[1].depth)));
    }

    CaseResult Solve(Real head) const { return PlasticPileUnderThrust::Solve(head, &movement); }

    // Newton's method on the dense equations from `y` at the loads times λ, the head deflection `head`.
    bool Equilibrium(std::vector<Real>& y, Real lambda, Real head)
    {
        loading.value1 = head;
        solving = true;
        const bool converged = DenseNewton(loading, y, lambda);
        solving = false;
        return converged;
    }
};

} // namespace

// The dense equations, followed in the head deflection from the equilibrium at 139 mm in steps halved where
// Newton's method does not settle, have a stable equilibrium all along with every section below its yield curvature.
// The engine solved 139 mm on it, but at 143 to 156 mm its Newton steps from the secant iteration settled on an
// equilibrium whose sections at the head bend beyond the end of their curve, and it said the moment exceeded the
// capacity, while 160 mm solved: each is now solved on the dense equilibrium, within 1e-4 of the head deflection.
TEST(BranchUnderThrust, AHeadDeflectionSolvesOnTheElasticEquilibriumThatTheSmallerOnesLeadTo)
{
    MovedPile c;
    const Real first = 0.139264L;
    std::vector<Real> y;
    auto follow = [&](Real from, Real to) {
        Real done = from, step = (to - from) / 4;
        while (done < to) {
            const Real next = std::min(done + step, to);
            std::vector<Real> trial = y;
            if (!c.Equilibrium(trial, 1, next)) {
                ASSERT_GT(step, (to - from) * 1e-6L) << "the dense path stalls at " << done;
                step /= 2;
                continue;
            }
            y = trial;
            done = next;
        }
    };
    // The start: the engine's solution at 139 mm, solved before as now, made an equilibrium of the dense equations.
    const CaseResult start = c.Solve(first);
    ASSERT_TRUE(start.ok()) << CaseFailureText(start.failure);
    y = WithImaginaryNodes(start.y);
    ASSERT_TRUE(c.Equilibrium(y, 1, first));
    const Real yield = MovedPile::PlasticMoment / c.data.sections[0].eiTop, h2 = c.pile.step() * c.pile.step();
    Real head = first;
    for (Real wanted : {first, 0.14336L, 0.147456L, 0.155648L, 0.159744L}) {
        SCOPED_TRACE(::testing::Message() << wanted * 1000 << " mm");
        follow(head, wanted);
        head = wanted;
        ASSERT_EQ(TangentNegatives(c.loading, y, 1, MovedPile::Thrust), 0);
        for (std::size_t k = 1; k + 3 < y.size(); ++k)
            ASSERT_LT(std::fabs(y[k] - 2 * y[k + 1] + y[k + 2]) / h2, yield) << "node " << k - 1;
        const CaseResult r = c.Solve(wanted);
        ASSERT_TRUE(r.ok()) << CaseFailureText(r.failure);
        for (std::size_t k = 0; k < r.y.size(); ++k)
            ASSERT_NEAR(r.y[k], y[k + 2], 1e-4L * wanted) << "node " << k;
    }
}
