#include "DenseDifferenceSystem.h"
#include "EngineTestSupport.h"

#include "engine/analyses/BucklingAnalysis.h"
#include "engine/solver/AnalysisData.h"
#include "engine/solver/BeamColumn.h"
#include "engine/solver/Stability.h"
#include "model/InputCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace kalno::engine;
using namespace kalno::engine::testing;

namespace {

// A long pile on a constant Winkler foundation: b = 0.6 m, EI = 2e5 kN m2, Epy = 12000 kN/m2, 30 m long (λL = 8.3):
// the free end of a long beam-column on springs buckles at √(Epy EI), whatever holds the other end.
constexpr Real Length = 30;
Real Epy() { return 20000 * 1000 * 0.6L; }
Real EI() { return 2e8L * 1000 * 1e9L * 1e-12L; }
Real LongPileCritical() { return std::sqrt(Epy() * EI()); }

AnalysisData WinklerPile(int increments)
{
    EngineInput in = ElasticPileInput(Length, 600, 2e8L, 1e9L, increments);
    in.layers.push_back(Layer(16, 0, Length, Subgrade(20000), Subgrade(20000)));
    return BuildAnalysis(in);
}

// The discrete system of a pile model as the iteration's first solve has it: for a linear soil, that of every
// solve.
Discrete SystemOf(const PileModel& pile, int condition, Real rotational = 0)
{
    Discrete d;
    d.n = pile.increments();
    d.h = pile.step();
    d.r = pile.equationStiffnesses();
    d.es = pile.startModuli();
    d.r.resize(static_cast<std::size_t>(d.n) + 1);
    d.es.resize(static_cast<std::size_t>(d.n) + 1);
    d.condition = condition;
    d.rotational = rotational;
    return d;
}

struct HeadLoads {
    const char* name;
    int condition;
    Real value1, value2;
};

const HeadLoads Heads[] = {
    {"free head", HeadCondition::ShearMoment, 100e3, 50e3},
    {"fixed head", HeadCondition::ShearSlope, 100e3, 0},
    {"rotational restraint", HeadCondition::ShearRotationalStiffness, 100e3, 2e5 * 1000},
    {"deflection and moment", HeadCondition::DeflectionMoment, 0.01L, 50e3},
    {"deflection and slope", HeadCondition::DeflectionSlope, 0.01L, 0},
};

} // namespace

// The inertia count against the eigenvalues of the condensed difference system, for every head condition, on a
// pile whose stiffness, springs and tip spring vary from node to node: between successive critical thrusts it
// counts the critical thrusts passed, one by one, changing within a hundred-millionth of each.
TEST(Stability, CountsTheCriticalThrustsPassedAsTheEigenvaluesOfTheDifferenceSystemDo)
{
    for (const HeadLoads& head : Heads) {
        SCOPED_TRACE(head.name);
        Discrete d;
        d.n = 24;
        d.h = 0.5L;
        for (int i = 0; i <= d.n; ++i) {
            d.r.push_back(i < 10 ? 2e5L : 8e4L + 3e3L * i);
            d.es.push_back(i == 0 ? 0 : 500 + 40 * i);
        }
        d.tip = 3e3L;
        d.condition = head.condition;
        d.rotational = 5e4L;
        const std::vector<Real> critical = CriticalThrusts(d);
        ASSERT_GE(critical.size(), 7u);
        EXPECT_EQ(NegativeEigenvalues(d.System(0)), 0);
        EXPECT_EQ(NegativeEigenvalues(d.System(critical[0] * 0.99L)), 0);
        for (std::size_t k = 0; k < 6; ++k) {
            ASSERT_GT(critical[k + 1], critical[k] * (1 + 1e-6L));
            for (Real side : {-1, 1}) {
                const Real thrust = critical[k] * (1 + side * 1e-8L);
                EXPECT_EQ(NegativeEigenvalues(d.System(thrust)), static_cast<int>(k) + (side > 0))
                    << k << " " << static_cast<double>(side);
            }
        }
    }
}

// A long pile on constant Epy: the lowest critical thrust of its discrete system is √(Epy EI) within the error of
// the differences, under every head condition; the solver finds every thrust from 1.001 to 10 times it unstable,
// with and without a distributed load or a soil movement, also where the deflection limit is passed first, and
// solves every one up to 0.98 times it.
TEST(Stability, EveryThrustBeyondTheCriticalOneIsUnstableWhateverTheLoads)
{
    AnalysisData data = WinklerPile(120);
    data.deflectionLimit = 0.5L;
    PileModel pile(data, data.length);
    BeamColumnSolver solver(data.increments);
    const Profile distributed = {{0, 20e3}, {Length, 20e3}}, movement = {{0, 0.02L}, {10, 0}, {Length, 0}};
    const struct {
        const char* name;
        const Profile* distributed;
        const Profile* movement;
    } loads[] = {{"head loads", nullptr, nullptr}, {"distributed load", &distributed, nullptr},
                 {"soil movement", nullptr, &movement}};
    for (const HeadLoads& head : Heads) {
        SCOPED_TRACE(head.name);
        const Real critical = CriticalThrusts(SystemOf(pile, head.condition, head.value2)).front();
        EXPECT_NEAR(critical / LongPileCritical(), 1, 0.01);
        for (const auto& l : loads) {
            SCOPED_TRACE(l.name);
            for (Real fraction : {0.0L, 0.5L, 0.9L, 0.98L}) {
                CaseResult r = solver.Solve(pile, {head.condition, head.value1, head.value2, fraction * critical},
                                            l.distributed, l.movement);
                EXPECT_TRUE(r.ok()) << static_cast<double>(fraction) << ": " << CaseFailureText(r.failure);
            }
            for (Real fraction : {1.001L, 1.002L, 1.005L, 1.02L, 1.05L, 1.5L, 2.0L, 2.1L, 3.5L, 5.0L, 10.0L}) {
                CaseResult r = solver.Solve(pile, {head.condition, head.value1, head.value2, fraction * critical},
                                            l.distributed, l.movement);
                EXPECT_EQ(r.failure, CaseFailure::BeyondBuckling)
                    << static_cast<double>(fraction) << ": " << CaseFailureText(r.failure);
            }
        }
    }
}

// The buckling series of the long pile with its head free or held from turning, in 3 to 20 steps to 1.2 √(Epy EI):
// the thrust where it ends is the critical thrust of the discrete system within the location's tolerance, the
// rows stay the steps k Pmax/N, and the capacity is √(Epy EI) within 3 %.
TEST(Stability, BucklingCapacityIsTheCriticalThrustForAnyNumberOfSteps)
{
    AnalysisData data = WinklerPile(120);
    PileModel pile(data, data.length);
    const Real pmax = 1.2L * LongPileCritical();
    for (int condition : {HeadConditionFromZero::ShearMoment, HeadConditionFromZero::ShearSlope}) {
        const int solverCondition =
            condition == HeadConditionFromZero::ShearMoment ? HeadCondition::ShearMoment : HeadCondition::ShearSlope;
        const Real critical = CriticalThrusts(SystemOf(pile, solverCondition)).front();
        for (int steps : {3, 6, 10, 20}) {
            SCOPED_TRACE(std::to_string(condition) + ", " + std::to_string(steps) + " steps");
            BucklingInput in;
            in.condition = condition;
            in.steps = steps;
            in.shear = 100; // kN
            in.maxLoad = pmax / 1000;
            BucklingResult r = ComputeBuckling(data, in);
            ASSERT_EQ(r.error, 0) << r.problem;
            for (std::size_t k = 0; k < r.rows.size(); ++k)
                EXPECT_NEAR(r.rows[k].thrust / (pmax * static_cast<Real>(k + 1) / steps), 1, 1e-12);
            ASSERT_TRUE(std::isfinite(r.endThrust));
            EXPECT_GE(r.endThrust, critical * (1 - 1e-9L));
            EXPECT_LE(r.endThrust, critical * (1 + 0.005L));
            EXPECT_NE(r.endReason.find("unstable"), std::string::npos) << r.endReason;
            EXPECT_NEAR(r.Capacity() / LongPileCritical(), 1, 0.03);
        }
    }
}

// A short pile a million times stiffer than the long one, 10 m long on the same soil (λL = 0.2): it turns as a rigid
// body about its middle, its springs resisting with Epy L³/12 per unit of rotation and the thrust pushing it over with
// Q L, so that it is unstable from Q = Epy L²/12 = 1e8 N on. Its springs are some 1e-10 of the terms of its bending:
// the count keeps their sign.
TEST(Stability, ARigidPileTipsOverAtTheThrustOfItsSprings)
{
    EngineInput in = ElasticPileInput(10, 600, 2e14L, 1e9L, 100);
    in.layers.push_back(Layer(16, 0, 10, Subgrade(20000), Subgrade(20000)));
    AnalysisData data = BuildAnalysis(in);
    PileModel pile(data, data.length);
    BeamColumnSolver solver(data.increments);
    const Real critical = Epy() * 10 * 10 / 12;
    for (Real fraction : {0.5L, 0.97L, 1.03L, 2.0L}) {
        CaseResult r = solver.Solve(pile, {HeadCondition::ShearMoment, 100e3, 0, fraction * critical}, nullptr, nullptr);
        EXPECT_EQ(r.failure, fraction < 1 ? CaseFailure::None : CaseFailure::BeyondBuckling)
            << static_cast<double>(fraction) << ": " << CaseFailureText(r.failure);
    }
}
