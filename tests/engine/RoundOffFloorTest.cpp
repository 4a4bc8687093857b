// An elastic pile under a thrust on user curves that soften and then stiffen, its head pushed by a shear with a
// moment in proportion: the path of the loads from the straight pile starts on the curves' first straight piece,
// where its first guess solves the equations to their round-off already, and no Newton step along the system made
// ill-conditioned by the thrust lowers the residual further. Checked against an independent dense solve of the same
// difference equations, followed from the straight pile by arc length, with its tangent system's every eigenvalue.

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

// A 1063 mm elastic pile, 16.04 m long in 83 increments, in one soil of user curves, under a thrust of 25132 kN,
// its head moment 1.906 m times its head shear; every value to the last bit of the extended real, since where the
// first guess stands against the round-off turns on them.
struct StiffeningSoilPile {
    static constexpr Real Thrust = 25131.9866896547672592L * 1000; // N
    static constexpr Real MomentPerShear = 1.90640053687775523628L;
    AnalysisData data;
    PileModel pile;
    DenseLoading loading;

    // In SI input units, or where `uscs` in US customary units.
    static AnalysisData Build(bool uscs)
    {
        EngineInput in = ElasticPileInput(16.0406909903854142385L, 1062.71185905070433364L, 177324032.073019951582L,
                                          21360680552.0164675359L, 83);
        in.tolerance = 1.81895910270859527861e-07L;
        in.deflectionLimit = 1.53857146884159272338L;
        in.cyclic = true;
        in.cycles = 100;
        SoilProperties user;
        user.unitWeight = 9;
        user.curve = {{0, 0},
                      {0.303507975921754691068L, 600.898079857379627922L},
                      {0.63447705874248046693L, 842.669718524719220332L},
                      {0.904528862093677814759L, 3137.3951337304679341L},
                      {0.989014883421486904488L, 3406.86011225253481682L}};
        in.layers.push_back(Layer(17, 0, 16.0406909903854142385L, user, user));
        return BuildAnalysis(uscs ? InUsCustomaryUnits(in) : in);
    }

    explicit StiffeningSoilPile(bool uscs = false)
        : data(Build(uscs)), pile(data, data.length), loading(PileLoading(pile, HeadCondition::ShearMoment, Thrust))
    {
    }

    CaseResult Solve(Real shear) const
    {
        BeamColumnSolver solver(pile.increments());
        return solver.Solve(pile, {HeadCondition::ShearMoment, shear, MomentPerShear * shear, Thrust}, nullptr,
                            nullptr, nullptr);
    }
};

// The shear at which the engine said that the soil had failed, while 1966 and 2294 kN were solved.
constexpr Real AtTheFloor = 2129.92e3L; // N

} // namespace

// The dense path to 2130 kN reaches a stable equilibrium, the tangent system positive definite: the soil restrains
// the pile there, and the engine solves it, on that equilibrium.
TEST(RoundOffFloor, ASolveThatStartsAtTheRoundOffOfItsEquationsGoesOn)
{
    StiffeningSoilPile c;
    c.loading.value1 = AtTheFloor;
    c.loading.value2 = StiffeningSoilPile::MomentPerShear * AtTheFloor;
    const Real scale = 0.05L * c.pile.nodes()[0].width;
    const DensePath path = FollowLoads(c.loading, scale, 100 * scale, 20000);
    ASSERT_TRUE(path.reached);
    const std::vector<Real>& dense = path.points.back().y;
    EXPECT_EQ(TangentNegatives(c.loading, dense, 1, StiffeningSoilPile::Thrust), 0);

    const CaseResult r = c.Solve(AtTheFloor);
    ASSERT_TRUE(r.ok()) << CaseFailureText(r.failure);
    Real gap = 0, largest = 0;
    for (std::size_t k = 0; k < r.y.size(); ++k) {
        gap = std::max(gap, std::fabs(r.y[k] - dense[k + 2]));
        largest = std::max(largest, std::fabs(dense[k + 2]));
    }
    EXPECT_LT(gap, 1e-4L * largest);
}

// The same shears in US customary units: the same verdicts.
TEST(RoundOffFloor, TheSameInUsCustomaryUnits)
{
    const StiffeningSoilPile uscs(true);
    for (Real shear : {1966.08e3L, AtTheFloor, 2293.76e3L}) {
        const CaseResult r = uscs.Solve(shear);
        EXPECT_TRUE(r.ok()) << static_cast<double>(shear) << " N: " << CaseFailureText(r.failure);
    }
}
