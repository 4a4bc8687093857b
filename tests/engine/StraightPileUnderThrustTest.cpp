// A pile in soft clay under a thrust that the clay's secants at a hundredth of the pile's width cannot carry, while
// the clay's stiffness near the origin of its curves does: the pile beside the straight one is stable. Checked
// against an independent dense solve of the same difference equations, followed in the loads from the straight pile,
// with its tangent system's every eigenvalue.

#include "DensePile.h"
#include "EngineTestSupport.h"

#include "engine/solver/AnalysisData.h"
#include "engine/solver/BeamColumn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace kalno::engine;
using namespace kalno::engine::testing;

namespace {

// A 1245 mm elastic pile, 15.65 m long in 45 increments, in soft clay that moves 4.9 mm at the head and nothing
// from 11.24 m down, under a thrust of 209498 kN, its head fixed against turning and pushed by a shear.
struct MovedClayPile {
    static constexpr Real Thrust = 209498.4737910036e3L; // N
    AnalysisData data;
    PileModel pile;
    Profile movement{{0, 0.004900554120481456L}, {11.238113030472807L, 0}};
    DenseLoading loading;

    // In SI input units, or where `uscs` in US customary units.
    static AnalysisData Build(bool uscs)
    {
        EngineInput in = ElasticPileInput(15.65001204041517L, 1244.6054507103872L, 115103165.80242357L,
                                          49377361063.311333L, 45);
        in.tolerance = 2.3095151472026334e-07L;
        in.deflectionLimit = 2.1895676030822644L;
        const SoilProperties clay = Clay(6.8017349208378812L, 26.347027041784557L);
        in.layers.push_back(Layer(1, 0, 15.65001204041517L, clay, clay));
        return BuildAnalysis(uscs ? InUsCustomaryUnits(in) : in);
    }

    explicit MovedClayPile(bool uscs = false)
        : data(Build(uscs)), pile(data, data.length), loading(PileLoading(pile, HeadCondition::ShearSlope, Thrust))
    {
        for (const PileNode& node : pile.nodes())
            loading.movement.push_back(std::max(Real(0), movement[0].value * (1 - node.x / movement[1].depth)));
    }

    CaseResult Solve(Real shear) const
    {
        BeamColumnSolver solver(pile.increments());
        return solver.Solve(pile, {HeadCondition::ShearSlope, shear, 0, Thrust}, nullptr, &movement, nullptr);
    }

    // The dense equilibrium at the head shear, followed from the straight pile with the shear and the soil's
    // movement growing together, as the engine's path of the loads takes them: Newton's method at each share from
    // the last, with each spring's slope the larger of its tangent and its secant (the clay's resistance grows as
    // the cube root of the deflection, whose tangent at the origin is infinite), to a billionth of the head
    // deflection: the nodes where the pile crosses the moving soil swing about it by about that much.
    bool Follow(Real shear, std::vector<Real>& y) const
    {
        DenseLoading steeper = loading;
        steeper.value1 = shear;
        steeper.spring = [this](int i, Real u, Real& p, Real& slope) {
            loading.spring(i, u, p, slope);
            if (u != 0)
                slope = std::max(slope, p / u);
        };
        y.assign(loading.Size(), 0);
        Real done = 0, step = 0.125L;
        while (done < 1) {
            const Real next = std::min(done + step, Real(1));
            std::vector<Real> trial = y;
            if (!DenseNewton(steeper, trial, next, 60, 1e-9L)) {
                if (step < 1e-6L)
                    return false;
                step /= 2;
                continue;
            }
            y = trial;
            done = next;
            step *= 1.5L;
        }
        return true;
    }
};

// Each of the shears that were found unstable solved by `engine` on the stable equilibrium that `dense` follows from
// the straight pile, within 1e-4 of the head deflection.
void ExpectSolvedOnTheDensePath(const MovedClayPile& engine, MovedClayPile& dense)
{
    for (Real shear : {34e3L, 40e3L, 48e3L, 56e3L}) {
        SCOPED_TRACE(::testing::Message() << shear / 1000 << " kN");
        std::vector<Real> y;
        ASSERT_TRUE(dense.Follow(shear, y));
        dense.loading.value1 = shear;
        ASSERT_EQ(TangentNegatives(dense.loading, y, 1, MovedClayPile::Thrust), 0);
        ASSERT_GT(y[2], 0);
        const CaseResult r = engine.Solve(shear);
        ASSERT_TRUE(r.ok()) << CaseFailureText(r.failure);
        for (std::size_t k = 0; k < r.y.size(); ++k)
            ASSERT_NEAR(r.y[k], y[k + 2], 1e-4L * y[2]) << "node " << k;
    }
}

} // namespace

// The engine solved 32 kN and 58 kN, but from 34 kN to 56 kN its path of the loads started from the pile on the
// secants of 12 mm, which buckles under the thrust, and found at each share of the loads an unstable equilibrium with
// the head 8 mm back against the shear: it said the thrust exceeded the buckling load. Each is now solved on the dense
// equilibrium, which is stable, within 1e-4 of the head deflection.
TEST(StraightPileUnderThrust, ASoftClayThatCarriesTheThrustNearTheOriginOfItsCurvesHoldsThePileBesideTheStraightOne)
{
    MovedClayPile c;
    ExpectSolvedOnTheDensePath(c, c);
}

// The same pile in US customary units: the same shears solved on the same equilibria.
TEST(StraightPileUnderThrust, TheSameInUsCustomaryUnits)
{
    MovedClayPile uscs(true), si;
    ExpectSolvedOnTheDensePath(uscs, si);
}
