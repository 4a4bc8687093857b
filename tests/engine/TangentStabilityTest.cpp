// The stability test of a solved state reads its tangent system: checked against every eigenvalue of the dense
// tangent system of the same difference equations with the exact slopes of the curves, at equilibria found by an
// independent solver that follows the path of the loads past its limit point.

#include "DenseLoadPath.h"
#include "EngineTestSupport.h"

#include "engine/solver/AnalysisData.h"
#include "engine/solver/BeamColumn.h"
#include "engine/solver/NewtonFallback.h"
#include "engine/solver/Stability.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kalno::engine;
using namespace kalno::engine::testing;

namespace {

constexpr Real Inch = 0.0254L, Pound = 4.4482216152605L; // m, N

// A 24 in pile, EI = 29e6 psi × 2500 in4, 40 ft long in 40 increments, in one layer of the user curve `points`
// (in, lb/in), under a thrust: the engine's pile and the dense equations of the same problem.
struct CurvePile {
    AnalysisData data;
    PileModel pile;
    PiecewiseCurve curve;
    DenseLoading loading;
    std::vector<Real> loads, movements;
    std::vector<const MomentCurvatureCurve*> curves;

    static AnalysisData Build(const std::vector<PyPoint>& points, Real inertia)
    {
        EngineInput in = ElasticPileInput(40, 24, 29e6L, inertia, 40);
        in.units = 1;
        in.sections[0].areaTop = in.sections[0].areaBottom = 40;
        SoilProperties soil;
        soil.unitWeight = 110;
        soil.curve = points;
        in.layers.push_back(Layer(17, 0, 40, soil, soil));
        return BuildAnalysis(in);
    }

    CurvePile(const std::vector<PyPoint>& points, int condition, Real thrustPounds, Real value1, Real value2,
              Real inertia = 2500)
        : data(Build(points, inertia)), pile(data, data.length)
    {
        for (const PyPoint& p : points)
            if (p.y > 0)
                curve.points.push_back({p.y * Inch, p.p * Pound / Inch});
        const int n = pile.increments();
        loading.pile.n = n;
        loading.pile.h = pile.step();
        loading.pile.r.assign(pile.equationStiffnesses().begin(), pile.equationStiffnesses().begin() + n + 1);
        loading.pile.condition = condition;
        loading.thrust = thrustPounds * Pound;
        loading.value1 = value1;
        loading.value2 = value2;
        loading.spring = [this](int, Real u, Real& p, Real& slope) { curve.At(u, p, slope); };
        loads.assign(static_cast<std::size_t>(n) + 1, 0);
        movements = loads;
        curves.assign(static_cast<std::size_t>(n) + 1, nullptr);
    }

    // The engine's stability test of the state y under the loads times λ.
    bool EngineFindsUnstable(const std::vector<Real>& y, Real lambda)
    {
        LoadCaseSi load{loading.pile.condition, lambda * loading.value1, lambda * loading.value2, loading.thrust};
        NewtonFallback fallback(pile.increments());
        return fallback.BeyondCriticalThrust({&pile, &load, &loads, &movements, &curves}, y);
    }

    // The count of the secant system at y, as the test read it before: the secant moduli p/u.
    int SecantNegatives(const std::vector<Real>& y)
    {
        std::vector<Real> secants;
        for (int i = 0; i <= pile.increments(); ++i) {
            Real p = 0, slope = 0;
            const Real u = y[static_cast<std::size_t>(i + 2)];
            curve.At(u, p, slope);
            secants.push_back(u != 0 ? p / u : slope);
        }
        StabilitySystem s = loading.pile.System(loading.thrust);
        s.springs = secants.data();
        return NegativeEigenvalues(s);
    }
};

} // namespace

// A pile under 0.6 of the long pile's buckling load on its soil's initial slope, √(k EI), pushed at the head by a
// shear, on curves that soften (slopes 1000, 250 and 50 lb/in² to 0.5, 2 and 8 in, level beyond): the path of the
// shear passes a limit point, beyond which the equilibria lie on a falling branch, unstable under a given shear.
// There the dense tangent system has a negative eigenvalue and the engine's test finds the state unstable, while
// the secant system, which the test read before, is positive definite; on the rising branch below the limit point
// neither system has a negative eigenvalue.
TEST(TangentStability, AStateOnTheFallingBranchOfASofteningCurveIsUnstable)
{
    const Real ei = 29e6L * 2500, critical = std::sqrt(1000 * ei);
    CurvePile c({{0, 0}, {0.5L, 500}, {2, 875}, {8, 1175}}, HeadCondition::ShearMoment, 0.6L * critical, 200e3 * Pound,
                0);
    const DensePath path = FollowLoads(c.loading, 0.05L, 3 * Inch);
    ASSERT_TRUE(path.limit) << "the path reached " << static_cast<double>(path.points.back().lambda);
    const DensePath::Point* rising = nullptr;
    const DensePath::Point* falling = nullptr;
    bool past = false; // beyond the limit point
    for (const DensePath::Point& p : path.points) {
        if (!past && p.lambda < 0.9L * path.limitLambda)
            rising = &p;
        past = past || p.lambda >= path.limitLambda;
        if (past && !falling && p.lambda < 0.995L * path.limitLambda)
            falling = &p;
    }
    ASSERT_TRUE(rising && falling);
    EXPECT_EQ(TangentNegatives(c.loading, rising->y, rising->lambda, c.loading.thrust), 0);
    EXPECT_FALSE(c.EngineFindsUnstable(rising->y, rising->lambda));
    EXPECT_GE(TangentNegatives(c.loading, falling->y, falling->lambda, c.loading.thrust), 1);
    EXPECT_EQ(TangentNegatives(c.loading, falling->y, falling->lambda, 0), 0);
    EXPECT_EQ(c.SecantNegatives(falling->y), 0);
    EXPECT_TRUE(c.EngineFindsUnstable(falling->y, falling->lambda));
}

// The same pile and thrust under head shears below and past the limit point of the path, which the independent
// solver locates: below it every shear is solved, on the path's equilibrium at that shear; past it the pile snaps,
// and every shear is found unstable, whatever the iteration limit, so that no smaller shear fails where a larger one
// solves.
TEST(TangentStability, ShearsPastTheLimitPointOfTheLoadPathAreUnstable)
{
    const Real ei = 29e6L * 2500, critical = std::sqrt(1000 * ei), reference = 200e3L * Pound;
    CurvePile c({{0, 0}, {0.5L, 500}, {2, 875}, {8, 1175}}, HeadCondition::ShearMoment, 0.6L * critical, reference, 0);
    const DensePath path = FollowLoads(c.loading, 0.05L, 3 * Inch);
    ASSERT_TRUE(path.limit);
    BeamColumnSolver solver(c.pile.increments());
    for (Real share : {0.3L, 0.7L, 0.95L, 1.03L, 1.2L, 2.0L, 5.0L}) {
        const Real lambda = share * path.limitLambda;
        for (int limit : {500, 1000}) {
            SCOPED_TRACE(::testing::Message() << static_cast<double>(share) << " of the limit point, limit " << limit);
            c.data.iterationLimit = limit;
            const CaseResult r = solver.Solve(c.pile, {HeadCondition::ShearMoment, lambda * reference, 0, c.loading.thrust},
                                              nullptr, nullptr);
            if (share > 1) {
                EXPECT_EQ(r.failure, CaseFailure::BeyondBuckling) << CaseFailureText(r.failure);
                continue;
            }
            ASSERT_TRUE(r.ok()) << CaseFailureText(r.failure);
            // The path's equilibrium at this shear: Newton's method from the point of the rising branch nearest it.
            std::vector<Real> y;
            for (const DensePath::Point& p : path.points)
                if (p.lambda <= lambda)
                    y = p.y;
                else
                    break;
            ASSERT_TRUE(DenseNewton(c.loading, y, lambda));
            EXPECT_EQ(TangentNegatives(c.loading, y, lambda, c.loading.thrust), 0);
            for (std::size_t k = 0; k < r.y.size(); ++k)
                ASSERT_NEAR(r.y[k], y[k + 2], 1e-4L * std::fabs(y[2])) << "node " << k;
        }
    }
}

// On the curve that stiffens, its slope forty times greater beyond 0.96 in, under half the buckling load on its
// initial slope, the tangent system of each equilibrium is stiffer than its secant system: every head shear is a
// stable equilibrium (the dense tangent system positive definite at the independent solution), which the engine
// solves, within 1e-4 of that solution, and does not find unstable. At 39 kips the secant iteration swings across
// the curve's corner, and once relaxed it solved twice to the last bit on moduli taken halfway between its last
// deflections, on the same linear pieces of the curve, and ended with the head 8 % beyond the solution.
TEST(TangentStability, StiffeningCurvesUnderAThrustAreSolvedWhereStable)
{
    const Real ei = 29e6L * 2500, critical = std::sqrt(1000 * ei);
    for (Real kips : {20.0L, 39.0L, 66.0L, 145.0L, 188.0L}) {
        SCOPED_TRACE(::testing::Message() << kips << " kips");
        CurvePile c({{0, 0}, {0.96L, 960}, {6, 960 + 40000 * (6 - 0.96L)}}, HeadCondition::ShearMoment,
                    0.5L * critical, kips * 1000 * Pound, 0);
        const DensePath path = FollowLoads(c.loading, 0.05L, 20 * Inch);
        ASSERT_TRUE(path.reached);
        const std::vector<Real>& y = path.points.back().y;
        EXPECT_EQ(TangentNegatives(c.loading, y, 1, c.loading.thrust), 0);
        EXPECT_FALSE(c.EngineFindsUnstable(y, 1));
        BeamColumnSolver solver(c.pile.increments());
        const CaseResult r =
            solver.Solve(c.pile, {HeadCondition::ShearMoment, c.loading.value1, 0, c.loading.thrust}, nullptr, nullptr);
        ASSERT_TRUE(r.ok()) << CaseFailureText(r.failure);
        for (std::size_t k = 0; k < r.y.size(); ++k)
            ASSERT_NEAR(r.y[k], y[k + 2], 1e-4L * std::fabs(y[2])) << "node " << k;
    }
}
