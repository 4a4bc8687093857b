// A short, stiff pile in sand under a thrust, its head deflection given under no moment: the
// pile turns nearly rigidly about a point in the soil, and the springs about that point, far stiffer than the rest,
// fold the path of the head deflections by a fraction of a per cent of the deflections each time the point passes
// a node. Checked against an independent dense solve of the same difference equations, followed from the straight
// pile by arc length through every fold, with its tangent system's every eigenvalue.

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

// A 1336 mm pile, 6.98 m long in 50 increments, in one layer of sand, under a thrust of 7697 kN; its plastic
// moment, 47777 kN m, twenty times the largest moment of the deflections below.
struct TurningPile : PlasticPileUnderThrust {
    static constexpr Real Thrust = 7696830.0171320457L; // N
    static constexpr Real PlasticMoment = 47776712.284485536L;

    // In SI input units, or where `uscs` in US customary units.
    static AnalysisData Build(bool uscs)
    {
        EngineInput in = ElasticPileInput(6.979421551151697L, 1335.7354596651398L, 143749746.66612539L,
                                          89084047570.825681L, 50);
        in.tolerance = 1.0596968577581559e-08L;
        in.deflectionLimit = 1.0366840654083068L;
        const SoilProperties sand = Sand(9.0432681416299285L, 35.443297579748808L);
        in.layers.push_back(Layer(7, 0, 6.979421551151697L, sand, sand));
        return BuildAnalysis(uscs ? InUsCustomaryUnits(in) : in);
    }

    explicit TurningPile(bool uscs = false)
        : PlasticPileUnderThrust(Build(uscs), HeadCondition::DeflectionMoment, Thrust, PlasticMoment)
    {
    }
};

// The head deflections, in m, that the engine said were unstable, the pile past a limit point of the path, while
// 0.950 and 0.983 m were solved; and those solved before as now.
constexpr Real PastTheFolds = 0.917504L;
const std::vector<Real> SolvedBefore{0.851968L, 0.884736L, 0.950272L, 0.98304L};

} // namespace

// The dense path to 0.9175 m turns back at about 0.8589 m and at about 0.9099 m of the head, each time by less than a
// millimetre, and goes on to a stable equilibrium at the whole deflection: the engine solves it there, on that
// equilibrium.
TEST(SmallFoldUnderThrust, AHeadDeflectionPastTheFoldsIsSolvedOnTheEquilibriumTheDensePathReaches)
{
    TurningPile c;
    c.loading.value1 = PastTheFolds;
    const DensePath path = FollowLoads(c.loading, PastTheFolds, 10 * PastTheFolds);
    ASSERT_TRUE(path.reached);
    EXPECT_TRUE(path.limit);
    EXPECT_LT(path.limitLambda, 1);
    // Each fold is small: the head never turns back by a millimetre.
    Real furthest = 0;
    for (const DensePath::Point& p : path.points) {
        furthest = std::max(furthest, p.head);
        EXPECT_GT(p.head, furthest - 0.001L) << static_cast<double>(p.lambda);
    }
    const std::vector<Real>& dense = path.points.back().y;
    EXPECT_EQ(TangentNegatives(c.loading, dense, 1, c.thrust), 0);

    const CaseResult r = c.Solve(PastTheFolds);
    ASSERT_TRUE(r.ok()) << CaseFailureText(r.failure);
    Real gap = 0;
    for (std::size_t k = 0; k < r.y.size(); ++k)
        gap = std::max(gap, std::fabs(r.y[k] - dense[k + 2]));
    EXPECT_LT(gap, 1e-4L * PastTheFolds);
}

// Every head deflection on either side of the folds is solved, in SI and in US customary units.
TEST(SmallFoldUnderThrust, NoSmallerHeadDeflectionFailsWhereALargerIsSolved)
{
    for (bool uscs : {false, true}) {
        const TurningPile c(uscs);
        std::vector<Real> heads = SolvedBefore;
        heads.push_back(PastTheFolds);
        for (Real head : heads) {
            SCOPED_TRACE(::testing::Message() << static_cast<double>(head) << " m" << (uscs ? ", US units" : ""));
            const CaseResult r = c.Solve(head);
            EXPECT_TRUE(r.ok()) << CaseFailureText(r.failure);
        }
    }
}
