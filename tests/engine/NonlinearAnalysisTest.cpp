#include "EngineTestSupport.h"

#include "engine/solver/AnalysisData.h"
#include "engine/solver/BeamColumn.h"
#include "engine/analyses/LateralAnalysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace kalno::engine;
using namespace kalno::engine::testing;

namespace {

// A 0.6 m pile, EI 2e5 kN m2, 20 m long, 100 increments, in SI input units.
EngineInput BasePile()
{
    EngineInput in = ElasticPileInput(20, 600, 2e8L, 1e9L, 100);
    in.tolerance = 1e-9L;
    return in;
}

struct NonlinearCase {
    const char* name;
    std::function<void(EngineInput&)> setUp;
    LoadCaseInput load;
};

std::vector<NonlinearCase> Cases()
{
    auto softClay = [](EngineInput& in) { in.layers.push_back(Layer(1, 0, 20, Clay(8, 20), Clay(8, 40))); };
    return {
        {"soft clay static", softClay, {1, 150, 100, 0, false}},
        {"soft clay cyclic",
         [&](EngineInput& in) {
             softClay(in);
             in.cyclic = true;
             in.cycles = 100;
         },
         {1, 120, 0, 0, false}},
        {"stiff clay with axial load",
         [](EngineInput& in) { in.layers.push_back(Layer(4, 1, 20, Clay(9, 120), Clay(9, 150))); },
         {1, 300, 0, 1500, false}},
        {"API sand fixed head",
         [](EngineInput& in) { in.layers.push_back(Layer(7, 0, 20, Sand(10, 35), Sand(10, 35))); },
         {2, 250, 0, 0, false}},
        {"sand over soft clay, deflection given",
         [](EngineInput& in) {
             in.layers.push_back(Layer(7, 0, 3, Sand(10, 32), Sand(10, 32)));
             in.layers.push_back(Layer(1, 3, 20, Clay(8, 25), Clay(8, 40)));
         },
         {4, 0.02L, 0, 0, false}},
        {"distributed load and rotational restraint",
         [&](EngineInput& in) {
             softClay(in);
             in.distributedLoads = ProfileUse::One;
             in.distributedProfiles = {{{0, 10}, {5, 10}, {8, 0}}};
         },
         {3, 50, 20000, 0, false}},
        {"soil movement",
         [&](EngineInput& in) {
             softClay(in);
             in.soilMovements = ProfileUse::One;
             in.soilMovementProfiles = {{{0, 30}, {6, 0}}};
         },
         {1, 0, 0, 0, false}},
        {"tip shear on a short pile",
         [](EngineInput& in) {
             in.sections[0].length = 4;
             in.layers.push_back(Layer(1, 0, 4, Clay(8, 30), Clay(8, 30)));
             in.useTipShear = true;
             in.tipShear = {{0, 0}, {0.005L, 20}, {0.02L, 40}};
         },
         {1, 60, 0, 0, false}},
        {"p-multipliers",
         [&](EngineInput& in) {
             softClay(in);
             in.usePyModifiers = true;
             in.pyModifiers = {{0, 0.5L, 1}, {20, 0.8L, 1.2L}};
         },
         {1, 100, 0, 0, false}},
    };
}

} // namespace

TEST(NonlinearAnalysis, EveryCaseConvergesAndIsInEquilibrium)
{
    for (const NonlinearCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        EngineInput in = BasePile();
        c.setUp(in);
        in.loads = {c.load};
        AnalysisData data = BuildAnalysis(in);
        LateralResults results = RunLateralAnalysis(data);
        const CaseResult& r = results.cases.at(0).result;
        ASSERT_TRUE(r.ok()) << static_cast<int>(r.failure);
        EXPECT_GT(r.iterations, 2);
        // The solution satisfies its own p-y curves: p equals the curve at the final deflection (the secant
        // iteration leaves a lag of the order of its last change), and acts against the relative deflection.
        PileModel pile(data, data.length);
        for (std::size_t i = 0; i < r.x.size(); i += 5) {
            const PileNode& node = pile.nodes()[i];
            Real relative = r.y[i] - r.movement[i];
            if (std::fabs(relative) < 1e-9L)
                continue;
            // A node on a layer boundary carries the mean of the curves above and below it; one within a step of
            // a boundary, the curve beyond it for the share of its hat that lies there.
            Real p = node.curve.P(relative / node.ym);
            if (node.onDiscontinuity)
                p += node.otherShare * (node.curveAbove.P(relative / node.ym) - p);
            Real expected = node.pm * p;
            EXPECT_NEAR(std::fabs(r.reaction[i]), expected, 2e-3L * expected + 1) << i;
            EXPECT_LE(r.reaction[i] * relative, 0) << i;
        }
        Equilibrium eq = Residuals(r, data.loads[0].axial);
        Real forceScale = std::max<Real>(std::fabs(r.headShear), 1e4L);
        EXPECT_LT(std::fabs(eq.force), 0.01L * forceScale);
        EXPECT_LT(std::fabs(eq.moment), 0.01L * forceScale * r.x.back());
        EXPECT_NEAR(r.moment.back(), 0, 1e-3L * forceScale);
    }
}

TEST(NonlinearAnalysis, RigidTranslationUnderUniformLoadOrMovement)
{
    // On linear springs a uniform distributed load w, or a uniform soil movement d, moves a free pile bodily:
    // y = w/Epy or y = d everywhere, with no bending.
    const Real k = 20000, epy = k * 1000 * 0.6L;
    for (bool movement : {false, true}) {
        SCOPED_TRACE(movement);
        EngineInput in = BasePile();
        in.layers.push_back(Layer(16, 0, 20, Subgrade(k), Subgrade(k)));
        in.loads = {{1, 0, 0, 0, false}};
        if (movement) {
            in.soilMovements = ProfileUse::All;
            in.soilMovementProfiles = {{{0, 25}, {20, 25}}}; // mm
        } else {
            in.distributedLoads = ProfileUse::All;
            in.distributedProfiles = {{{0, 30}, {20, 30}}}; // kN/m
        }
        LateralResults results = RunLateralAnalysis(BuildAnalysis(in));
        const CaseResult& r = results.cases.at(0).result;
        ASSERT_TRUE(r.ok());
        Real expected = movement ? 0.025L : 30000 / epy;
        for (std::size_t i = 0; i < r.y.size(); ++i) {
            EXPECT_NEAR(r.y[i], expected, 1e-9L);
            EXPECT_NEAR(r.moment[i], 0, 1e-3L);
        }
    }
}

TEST(NonlinearAnalysis, MultipliersScaleTheSprings)
{
    // On a linear curve pm p(y/ym) is a spring of pm k / ym: pm 0.5 and ym 2 both halve it, and the free-head
    // deflection under shear grows by 2^(3/4) (y0 = 2Vλ/Epy with λ ∝ Epy^(1/4)).
    const Real k = 20000;
    auto headDeflection = [&](Real pm, Real ym, bool use) {
        EngineInput in = ElasticPileInput(30, 600, 2e8L, 1e9L, 200);
        in.layers.push_back(Layer(16, 0, 30, Subgrade(k), Subgrade(k)));
        in.usePyModifiers = use;
        in.pyModifiers = {{0, pm, ym}, {30, pm, ym}};
        in.loads = {{1, 100, 0, 0, false}};
        return RunLateralAnalysis(BuildAnalysis(in)).cases.at(0).result.headDeflection;
    };
    Real plain = headDeflection(1, 1, false);
    EXPECT_NEAR(headDeflection(0.5L, 1, true) / plain, std::pow(Real(2), Real(0.75)), 1e-3L);
    EXPECT_NEAR(headDeflection(1, 2, true) / plain, std::pow(Real(2), Real(0.75)), 1e-3L);
    EXPECT_NEAR(headDeflection(1, 1, true), plain, 1e-12L);
}

TEST(NonlinearAnalysis, TopDeflectionAgainstPileLength)
{
    // Linear Winkler pile (λ = 0.278 /m): beyond about 4/λ = 14 m the head deflection no longer depends on the
    // length; the shortest pile (1.5 m, λL = 0.42) is nearly rigid, y0 = 4V/(Epy L). Three cases ask for the rows,
    // solved side by side on threads of their own: on a linear soil each case's rows follow its own shear.
    const Real k = 20000, epy = k * 1000 * 0.6L;
    EngineInput in = ElasticPileInput(30, 600, 2e8L, 1e9L, 100);
    in.layers.push_back(Layer(16, 0, 30, Subgrade(k), Subgrade(k)));
    const Real shears[] = {100, 0, 250, 40}; // kN; the second case asks for no rows
    for (Real shear : shears)
        in.loads.push_back({1, shear == 0 ? 100 : shear, 0, 0, shear != 0});
    LateralResults results = RunLateralAnalysis(BuildAnalysis(in));
    EXPECT_TRUE(results.cases.at(1).topDeflectionRows.empty());
    for (std::size_t c : {0, 2, 3}) {
        SCOPED_TRACE(c);
        const Real v = shears[c] * 1e3;
        const auto& rows = results.cases.at(c).topDeflectionRows;
        ASSERT_EQ(rows.size(), 20u);
        EXPECT_NEAR(rows.front().length, 30, 1e-12L);
        EXPECT_NEAR(rows.back().length, 1.5L, 1e-12L);
        for (const TopDeflectionRow& row : rows) {
            if (row.length >= 15) {
                EXPECT_NEAR(row.headDeflection, rows.front().headDeflection, 0.01L * rows.front().headDeflection);
            }
        }
        EXPECT_NEAR(rows.back().headDeflection, 4 * v / (epy * 1.5L), 0.02L * 4 * v / (epy * 1.5L));
    }
}

TEST(NonlinearAnalysis, OverloadedPileHasNoSolution)
{
    // Soft clay cannot carry a head shear far beyond its ultimate resistance: the case fails instead of
    // reporting a number.
    EngineInput in = BasePile();
    in.deflectionLimit = 1;
    in.layers.push_back(Layer(1, 0, 20, Clay(8, 10), Clay(8, 10)));
    in.loads = {{1, 5000, 0, 0, false}, {1, 50, 0, 0, false}};
    LateralResults results = RunLateralAnalysis(BuildAnalysis(in));
    EXPECT_FALSE(results.cases[0].result.ok());
    EXPECT_TRUE(results.cases[1].result.ok());
}

TEST(NonlinearAnalysis, OutputCurvesFollowTheSoilAtTheirDepth)
{
    EngineInput in = BasePile();
    in.layers.push_back(Layer(1, 0, 20, Clay(8, 20), Clay(8, 20)));
    in.outputDepths = {0, 3, 20};
    AnalysisData data = BuildAnalysis(in);
    for (Real depth : data.outputDepths) {
        PyOutputCurve curve = SamplePyCurve(data, depth);
        ASSERT_EQ(curve.points.size(), static_cast<std::size_t>(PyCurvePoints));
        EXPECT_EQ(curve.points.front().y, 0);
        PyCurve reference = data.soil.CurveAt(depth, 0.6L);
        for (std::size_t i = 1; i < curve.points.size(); ++i) {
            EXPECT_GT(curve.points[i].y, curve.points[i - 1].y);
            EXPECT_NEAR(curve.points[i].p, reference.P(curve.points[i].y), 1e-9L * reference.Ultimate());
        }
        // The last point is where the static soft clay curve reaches pu, at 8 y50.
        EXPECT_NEAR(curve.points.back().p, reference.Ultimate(), 1e-9L * reference.Ultimate());
    }
}
