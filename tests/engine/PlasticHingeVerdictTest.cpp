// Elastic-plastic piles without a thrust, their head deflection or shear given: on a section curve that keeps rising
// and p-y curves that never fall, the difference equations have one solution at each head value, and whether the
// section's capacity is exceeded follows from it alone: a node beyond its curve's last point, or none. Checked
// against an independent dense solve of the same equations, followed from the straight pile in small steps of the
// loads, whose section takes M(φ) through the curve's points and beyond its last point along its last piece.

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

struct HingeProblem {
    const char* name;
    EngineInput input;
    Real plasticMoment; // N m
    Profile movement;   // of the soil, m
    int condition = HeadCondition::DeflectionMoment;
    Real ratio = 0; // of a head moment to its shear, m
};

// A long pile in a user curve over subgrade soils; a shorter one in a user curve over subgrade, the upper soil
// moving; one in a user curve that stiffens over sand. Each elastic-plastic at its own plastic moment.
HingeProblem LongPile()
{
    EngineInput in = ElasticPileInput(28.42097741L, 1283.256485L, 161655388.2L, 7.601358835e10L, 105);
    in.tolerance = 5.011455221e-9L;
    in.deflectionLimit = 2.056240143L;
    SoilProperties user;
    user.unitWeight = 9;
    user.curve = {{0, 0}, {0.0835016502L, 527.7791038L}, {0.7050387302L, 959.490122L}};
    in.layers.push_back(Layer(17, 0, 10.77531089L, user, user));
    in.layers.push_back(Layer(16, 10.77531089L, 14.65356795L, Subgrade(31601.92508L), Subgrade(31601.92508L)));
    in.layers.push_back(Layer(16, 14.65356795L, 28.42097741L, Subgrade(14662.34374L), Subgrade(14662.34374L)));
    return {"long pile", in, 34093723.56L, {}};
}

HingeProblem MovingSoil()
{
    EngineInput in = ElasticPileInput(19.7298837L, 1174.337675L, 168446901.8L, 2.971921004e10L, 72);
    in.tolerance = 6.976612201e-7L;
    in.deflectionLimit = 0.6504717859L;
    SoilProperties user;
    user.unitWeight = 9;
    user.curve = {{0, 0}, {0.2131716675L, 118.5380976L}, {0.5951689098L, 327.8069256L}, {0.8284398903L, 407.1692076L}};
    in.layers.push_back(Layer(17, 0, 11.49229945L, user, user));
    in.layers.push_back(Layer(16, 11.49229945L, 19.7298837L, Subgrade(5279.589407L), Subgrade(5279.589407L)));
    return {"moving soil", in, 4034333.306L, {{0, 0.02102799951L}, {11.17283872L, 0}}};
}

HingeProblem StiffeningSoil()
{
    EngineInput in = ElasticPileInput(22.81004267L, 1129.640026L, 59290032.18L, 4.223868518e10L, 96);
    in.tolerance = 3.631464425e-7L;
    in.deflectionLimit = 0.7511682509L;
    SoilProperties user;
    user.unitWeight = 9;
    user.curve = {{0, 0},
                  {0.5084854111L, 541.6339517L},
                  {0.6986338155L, 687.5106271L},
                  {1.127759695L, 3179.221999L},
                  {1.60951419L, 3580.871512L}};
    in.layers.push_back(Layer(17, 0, 8.724076433L, user, user));
    in.layers.push_back(Layer(7, 8.724076433L, 22.81004267L, Sand(9.917395423L, 39.21085932L), Sand(9.917395423L, 39.21085932L)));
    return {"stiffening soil", in, 4310680.478L, {}};
}

// A short pile in stiff clay over subgrade, the clay moving, under a shear with a moment of 1.15 m times it.
HingeProblem StiffClay()
{
    EngineInput in = ElasticPileInput(9.284056251L, 1054.022532L, 110212847.6L, 3.056107994e10L, 118);
    in.tolerance = 1.506319835e-7L;
    in.deflectionLimit = 1.470431474L;
    in.layers.push_back(Layer(4, 0, 3.963079711L, Clay(9.149013994L, 261.797482L), Clay(9.149013994L, 261.797482L)));
    in.layers.push_back(Layer(16, 3.963079711L, 9.284056251L, Subgrade(79024.07343L), Subgrade(79024.07343L)));
    return {"stiff clay", in, 7538265.572L, {{0, 0.00644229708L}, {4.676019228L, 0}}, HeadCondition::ShearMoment,
            1.151291742L};
}

// The engine's pile of a problem and the dense equations of it, whose springs are the engine's p-y curves at the
// nodes.
struct HingedPile {
    AnalysisData data;
    PileModel pile;
    MomentCurvatureCurve curve;
    Profile movement;
    int condition;
    Real ratio;
    DenseLoading loading;

    explicit HingedPile(const HingeProblem& problem)
        : data(BuildAnalysis(problem.input)), pile(data, data.length), movement(problem.movement),
          condition(problem.condition), ratio(problem.ratio)
    {
        curve = ElasticPlasticCurve(data.sections[0].eiTop, problem.plasticMoment);
        loading = PileLoading(pile, problem.condition, 0);
        // The stiff clay's resistance grows as the fourth root of the deflection, whose slope at the origin has no
        // bound, and a Newton step on it lands three times as far across the origin: a spring's slope is its chord
        // over a nanometre either side, its tangent wherever it moves further than that.
        loading.spring = [soil = loading.spring](int i, Real u, Real& p, Real& slope) {
            const Real d = 1e-6L * std::fabs(u) + 1e-9L;
            Real above = 0, below = 0, unused = 0;
            soil(i, u + d, above, unused);
            soil(i, u - d, below, unused);
            soil(i, u, p, unused);
            slope = (above - below) / (2 * d);
        };
        for (int i = 0; i <= pile.increments() && !movement.empty(); ++i)
            loading.movement.push_back(ProfileValue(movement, pile.nodes()[static_cast<std::size_t>(i)].x, 1e-6L * pile.step()));
        loading.bending = [this](int, Real c, Real& secant, Real& tangent) {
            CurveBending(curve, pile.step(), c, secant, tangent);
        };
    }

    // The case of the head value: a deflection (m), or a shear (N) with its moment.
    CaseResult Solve(Real head)
    {
        BeamColumnSolver solver(pile.increments());
        const std::vector<const MomentCurvatureCurve*> curves{&curve};
        return solver.Solve(pile, {condition, head, ratio * head, 0}, nullptr, movement.empty() ? nullptr : &movement,
                            &curves);
    }

    // The dense solution at head value `head`, the head values and the soil movement followed together from the
    // straight pile, or from the solution `start` at `from` times them: Newton's method at each step from the line
    // through the last two, the step halved where it does not converge. The one solution of the equations, whatever
    // the path and its start.
    std::vector<Real> DenseSolution(Real head, const std::vector<Real>* start = nullptr, Real from = 0)
    {
        loading.value1 = head;
        loading.value2 = ratio * head;
        std::vector<Real> y = start ? *start : std::vector<Real>(loading.Size(), 0), before = y, trial;
        Real lambda = start ? from : 0, lambdaBefore = lambda, step = 1.0L / 16;
        const Real towards = lambda < 1 ? 1 : -1;
        while (lambda != 1) {
            const Real next = towards > 0 ? std::min(Real(1), lambda + step) : std::max(Real(1), lambda - step);
            trial = y;
            for (std::size_t k = 0; lambda != lambdaBefore && k < y.size(); ++k)
                trial[k] += (y[k] - before[k]) * (next - lambda) / (lambda - lambdaBefore);
            if (DenseNewton(loading, trial, next, 30)) {
                before.swap(y);
                y.swap(trial);
                lambdaBefore = lambda;
                lambda = next;
                step *= 1.5L;
            } else {
                step /= 2;
                if (step < 1e-6L) {
                    ADD_FAILURE() << "the dense solve stops at " << lambda << " of the loads";
                    break;
                }
            }
        }
        return y;
    }

    // The largest curvature of a node of the deflections y(−2) .. y(n+2) over that of the curve's last point.
    Real CurvatureOverLast(const std::vector<Real>& y) const
    {
        Real largest = 0;
        for (std::size_t k = 1; k + 3 < y.size(); ++k)
            largest = std::max(largest, std::fabs(y[k] - 2 * y[k + 1] + y[k + 2]));
        return largest / (pile.step() * pile.step()) / curve.points.back().curvature;
    }
};

} // namespace

// Head deflections that the engine failed, "the bending moment exceeds the moment capacity", and a head shear,
// "the soil has failed", while larger ones solved: its Newton steps along the loads, from one side of the corner of
// the curve at each node that yields as the hinge spreads, overshot the other at the smallest step of the path, and
// the iterate they left was read as the section's capacity or the soil's. The dense solution has every node on its
// curve; the engine solves each case, within 1e-4 of the dense head deflection. And on a curve that stiffens, where
// the soil below takes over more of the bending the further the pile moves, a head deflection the engine fails and a
// larger one it solves: the dense solution at the smaller passes the curve's last point, the one at the larger does
// not, so both verdicts are right.
TEST(PlasticHingeVerdict, FollowsTheOneSolutionOfTheEquations)
{
    struct Case {
        HingeProblem problem;
        Real head;
        bool beyondCurve;
        Real from = 0; // the share of the head value the dense solve starts from, where not the straight pile
    };
    const Case cases[] = {{LongPile(), 0.49152L, false},
                          {LongPile(), 1.2124160L, false},
                          {MovingSoil(), 0.458752L, false},
                          {StiffeningSoil(), 0.262144L, true},
                          {StiffeningSoil(), 0.311296L, false},
                          {StiffClay(), 2621.44e3L, false, 1.03125L}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.problem.name << ", head " << c.head);
        HingedPile pile(c.problem);
        // From the straight pile the stiff clay's springs, of unbounded slope at the origin, give Newton's method
        // no start: its dense solve starts from the engine's solution at a larger shear, which it solved before.
        std::vector<Real> start;
        if (c.from > 0) {
            const CaseResult larger = pile.Solve(c.from * c.head);
            ASSERT_TRUE(larger.ok()) << CaseFailureText(larger.failure);
            start = WithImaginaryNodes(larger.y);
        }
        const std::vector<Real> dense = pile.DenseSolution(c.head, start.empty() ? nullptr : &start, c.from);
        const Real over = pile.CurvatureOverLast(dense);
        EXPECT_EQ(over > 1, c.beyondCurve) << "curvature " << over << " of the curve's last point";
        const CaseResult r = pile.Solve(c.head);
        if (c.beyondCurve) {
            EXPECT_EQ(r.failure, CaseFailure::SectionCapacity) << CaseFailureText(r.failure);
            continue;
        }
        EXPECT_TRUE(r.ok()) << CaseFailureText(r.failure) << " after " << r.iterations << " iterations";
        if (!r.ok())
            continue;
        for (std::size_t k = 0; k < r.y.size(); ++k)
            ASSERT_NEAR(r.y[k], dense[k + 2], 1e-4L * std::fabs(dense[2])) << "node " << k;
    }
}
