#include "EngineTestSupport.h"

#include "engine/solver/AnalysisData.h"
#include "engine/solver/BeamColumn.h"
#include "engine/solver/SettlingWatch.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kalno::engine;
using namespace kalno::engine::testing;

namespace {

// A long pile on a constant Winkler foundation: b = 0.6 m, EI = 2e5 kN m2 (E 2e8 kPa, I 1e9 mm4),
// k = 20000 kN/m3, so Epy = 12000 kN/m2 and λ = (Epy/4EI)^¼ = 0.278 /m; L = 30 m gives λL = 8.3.
constexpr Real Width = 600;
constexpr Real Modulus = 2e8L;
constexpr Real Inertia = 1e9L;
constexpr Real K = 20000;
constexpr Real Length = 30;

Real Epy() { return K * 1000 * Width / 1000; }
Real EI() { return Modulus * 1000 * Inertia * 1e-12L; }
Real Lambda() { return std::pow(Epy() / (4 * EI()), Real(0.25)); }

AnalysisData WinklerPile(int increments)
{
    EngineInput in = ElasticPileInput(Length, Width, Modulus, Inertia, increments);
    in.layers.push_back(Layer(16, 0, Length, Subgrade(K), Subgrade(K)));
    return BuildAnalysis(in);
}

CaseResult SolveCase(const AnalysisData& data, LoadCaseSi load)
{
    PileModel pile(data, data.length);
    BeamColumnSolver solver(data.increments);
    return solver.Solve(pile, load, nullptr, nullptr);
}

struct HeadCase {
    const char* name;
    int condition;
    Real value1; // N or m
    Real value2;
    Real y0;     // expected, from Hetényi's semi-infinite beam
    Real slope0;
    Real moment0;
};

std::vector<HeadCase> HetenyiCases()
{
    const Real v = 100e3, m = 50e3;
    const Real l = Lambda(), e = Epy();
    // Free head: y0 = 2Vλ/Epy + 2Mλ²/Epy, θ0 = −(2Vλ²/Epy + 4Mλ³/Epy) (head slope is negative for a positive load).
    Real yFree = 2 * v * l / e + 2 * m * l * l / e;
    Real sFree = -(2 * v * l * l / e + 4 * m * l * l * l / e);
    // Fixed head: y0 = Vλ/Epy, M0 = −V/2λ.
    Real yFixed = v * l / e;
    Real mFixed = -v / (2 * l);
    return {
        {"free head, V and M", 1, v, m, yFree, sFree, m},
        {"fixed head, V and S = 0", 2, v, 0, yFixed, 0, mFixed},
        {"rotational restraint 0 is a free head", 3, v, 0, 2 * v * l / e, -2 * v * l * l / e, 0},
        {"rotational restraint 1e15 is a fixed head", 3, v, 1e15L, yFixed, 0, mFixed},
        {"deflection and moment", 4, yFree, m, yFree, sFree, m},
        {"deflection and zero slope", 5, yFixed, 0, yFixed, 0, mFixed},
    };
}

Real RelativeError(Real value, Real expected, Real scale) { return std::fabs(value - expected) / scale; }

} // namespace

TEST(BeamColumn, HeadConditionsMatchBeamOnElasticFoundation)
{
    AnalysisData data = WinklerPile(200);
    for (const HeadCase& c : HetenyiCases()) {
        SCOPED_TRACE(c.name);
        CaseResult r = SolveCase(data, {c.condition, c.value1, c.value2, 0, false});
        ASSERT_TRUE(r.ok());
        EXPECT_LT(RelativeError(r.headDeflection, c.y0, std::fabs(c.y0)), 0.005L);
        Real slopeScale = std::fabs(c.slope0) > 0 ? std::fabs(c.slope0) : std::fabs(c.y0 * Lambda());
        EXPECT_LT(RelativeError(r.headSlope, c.slope0, slopeScale), 0.005L);
        Real momentScale = std::fabs(c.moment0) > 0 ? std::fabs(c.moment0) : 100e3 / Lambda();
        EXPECT_LT(RelativeError(r.headMoment, c.moment0, momentScale), 0.005L);
        // The head shear is what condition 4 and 5 compute; for the others it is the applied shear.
        if (c.condition <= 3) {
            EXPECT_NEAR(r.headShear, c.value1, 1e-6L * c.value1);
        }
        Equilibrium eq = Residuals(r, 0);
        EXPECT_LT(std::fabs(eq.force), 0.002L * 100e3);
        EXPECT_LT(std::fabs(eq.moment), 0.002L * 100e3 * Length);
        EXPECT_NEAR(r.moment.back(), 0, 1e-6L * 100e3);
    }
}

TEST(BeamColumn, ErrorFallsFourfoldWhenTheStepHalves)
{
    const HeadCase free = HetenyiCases()[0];
    Real errors[2];
    int steps[2] = {100, 200};
    for (int k = 0; k < 2; ++k) {
        CaseResult r = SolveCase(WinklerPile(steps[k]), {1, free.value1, free.value2, 0, false});
        ASSERT_TRUE(r.ok());
        errors[k] = std::fabs(r.headDeflection - free.y0);
    }
    Real ratio = errors[0] / errors[1];
    EXPECT_GT(ratio, 3.5L);
    EXPECT_LT(ratio, 4.5L);
}

TEST(BeamColumn, AxialLoadAmplifiesDeflection)
{
    // Hetényi's beam-column on a Winkler foundation: EI y'''' + Q y'' + Epy y = 0 has the decaying solution
    // y = e^{-αx}(A cos βx + B sin βx) with α² = λ² − Q/4EI and β² = λ² + Q/4EI while Q < 2√(Epy EI).
    // A free head under shear V (M(0) = 0, EI y'''(0) + Q y'(0) = V) fixes A = y0, which grows without bound as
    // Q approaches √(Epy EI), the buckling load of a long free-headed pile. Past it the equations still have a
    // solution, on the branch that unloads (against the load just past it), and the case has none.
    AnalysisData data = WinklerPile(400);
    const Real v = 100e3;
    const Real pcr = std::sqrt(Epy() * EI());
    Real previous = 0;
    for (Real fraction : {0.0L, 0.3L, 0.6L, 0.9L}) {
        SCOPED_TRACE(static_cast<double>(fraction));
        Real q = fraction * pcr;
        CaseResult r = SolveCase(data, {1, v, 0, q, false});
        ASSERT_TRUE(r.ok());
        Real lam2 = Lambda() * Lambda();
        Real s = q / (4 * EI());
        Real alpha = std::sqrt(lam2 - s), beta = std::sqrt(lam2 + s);
        // y''(0) = A(α² − β²) − 2αβ B = 0; y'(0) = −αA + βB; y'''(0) = A(−α³ + 3αβ²) + B(3α²β − β³).
        Real bOverA = (alpha * alpha - beta * beta) / (2 * alpha * beta);
        Real d1 = -alpha + beta * bOverA;
        Real d3 = (-alpha * alpha * alpha + 3 * alpha * beta * beta) +
                  bOverA * (3 * alpha * alpha * beta - beta * beta * beta);
        Real y0 = v / (EI() * d3 + q * d1);
        EXPECT_LT(RelativeError(r.headDeflection, y0, y0), 0.005L);
        EXPECT_GT(r.headDeflection, previous);
        previous = r.headDeflection;
        Equilibrium eq = Residuals(r, q);
        EXPECT_LT(std::fabs(eq.force), 0.002L * v);
        EXPECT_LT(std::fabs(eq.moment), 0.003L * v * Length);
    }
    for (Real fraction : {1.05L, 1.6L}) {
        CaseResult r = SolveCase(data, {1, v, 0, fraction * pcr, false});
        EXPECT_EQ(r.failure, CaseFailure::BeyondBuckling) << static_cast<double>(fraction);
    }
}

// One solver takes load cases one after another as a run does, each of them on the rows of its own thrust, loads
// and soil movement: Hetényi's free head under a shear without and with a thrust, as above, and the bodily
// movement of the pile with a uniform load w (y = w/Epy) or a uniform soil movement d (y = d), in an order where
// each case changes what the one before it had.
TEST(BeamColumn, OneSolverTakesEachCaseOnItsOwnRows)
{
    AnalysisData data = WinklerPile(400);
    PileModel pile(data, data.length);
    BeamColumnSolver solver(data.increments);
    const Real v = 100e3, w = 30e3, d = 0.025L, pcr = std::sqrt(Epy() * EI());
    const Profile load = {{0, w}, {Length, w}}, movement = {{0, d}, {Length, d}};
    auto headUnderShear = [&](Real q) {
        const Real lam2 = Lambda() * Lambda(), s = q / (4 * EI());
        const Real alpha = std::sqrt(lam2 - s), beta = std::sqrt(lam2 + s);
        const Real bOverA = (alpha * alpha - beta * beta) / (2 * alpha * beta);
        const Real d1 = -alpha + beta * bOverA;
        const Real d3 = (-alpha * alpha * alpha + 3 * alpha * beta * beta) +
                        bOverA * (3 * alpha * alpha * beta - beta * beta * beta);
        return v / (EI() * d3 + q * d1);
    };
    const struct {
        const char* name;
        Real shear, thrust;
        const Profile* distributed;
        const Profile* movement;
        Real expected; // head deflection
    } cases[] = {
        {"shear", v, 0, nullptr, nullptr, headUnderShear(0)},
        {"shear and thrust", v, 0.6L * pcr, nullptr, nullptr, headUnderShear(0.6L * pcr)},
        {"uniform load", 0, 0, &load, nullptr, w / Epy()},
        {"shear again", v, 0, nullptr, nullptr, headUnderShear(0)},
        {"soil movement", 0, 0, nullptr, &movement, d},
        {"shear once more", v, 0, nullptr, nullptr, headUnderShear(0)},
        {"soil movement under a thrust", 0, 0.3L * pcr, nullptr, &movement, d},
        {"shear and thrust again", v, 0.6L * pcr, nullptr, nullptr, headUnderShear(0.6L * pcr)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CaseResult r = solver.Solve(pile, {1, c.shear, 0, c.thrust, false}, c.distributed, c.movement);
        ASSERT_TRUE(r.ok()) << CaseFailureText(r.failure);
        EXPECT_LT(RelativeError(r.headDeflection, c.expected, c.expected), 0.005L);
    }
}

// A pile held at the tip by a shear spring alone (the soil beside it a tiny fraction of the spring) under a
// fixed-head shear V of 1.5 times the spring's largest resistance, which nothing can carry: the spring's secant
// Vmax/y makes each iterate's tip deflection y_k = V/kt = 1.5 y_(k−1), from V over the first segment's slope, and the
// head deflection adds the guided cantilever's V L³/3EI. The secant iteration runs away until the limit is in sight,
// and the Newton solve finds no equilibrium either. With the deflection limit between the last two iterates of the
// secant iteration, the last one is beyond it: the case fails on its deflection; with the limit above it, on
// convergence. Either way the iterations are used up.
TEST(BeamColumn, ADivergingCaseFailsOnTheLargestIterate)
{
    const Real v = 150e3, vMax = 100e3, first = 1e-3L, length = 10; // N, N, m, m
    EngineInput in = ElasticPileInput(length, Width, Modulus, Inertia, 40);
    in.iterationLimit = 30;
    in.layers.push_back(Layer(16, 0, length, Subgrade(1e-8L), Subgrade(1e-8L)));
    in.useTipShear = true;
    in.tipShear = {{0, 0}, {first, vMax / 1e3L}};
    const Real cantilever = v * length * length * length / (3 * EI());
    auto iterate = [&](int k) { return v / (vMax / first) * std::pow(Real(1.5), k - 1) + cantilever; };
    const int last = in.iterationLimit - SettlingWatch::Reserved(in.iterationLimit);
    const struct {
        Real limit;
        CaseFailure failure;
    } cases[] = {{std::sqrt(iterate(last - 1) * iterate(last)), CaseFailure::ExcessiveDeflection},
                 {std::sqrt(iterate(last) * iterate(last + 1)), CaseFailure::NotConverged}};
    for (const auto& c : cases) {
        in.deflectionLimit = c.limit;
        CaseResult r = SolveCase(BuildAnalysis(in), {2, v, 0, 0, false});
        EXPECT_EQ(r.failure, c.failure) << CaseFailureText(r.failure) << ", limit " << static_cast<double>(c.limit);
        EXPECT_EQ(r.iterations, 30);
    }
}

// A pile that nothing restrains has a singular system; so has one that the soil holds as a rigid body but whose
// springs lie below the round-off of its bending terms (E 1E30 times that of steel), and that one is told apart by
// what the springs and the head condition hold of its shift and turn.
TEST(BeamColumn, PileWithoutRestraintIsSingularAndOneTooStiffForItsSoilIsToldApart)
{
    const struct {
        const char* name;
        Real modulus, soilTop, soilBottom;
        int condition;
        CaseFailure failure;
    } cases[] = {
        {"no soil beside the pile", Modulus, 20, 30, 1, CaseFailure::Singular},
        {"no soil beside a rigid pile", Modulus * 1e30L, 20, 30, 1, CaseFailure::Singular},
        {"a rigid pile, free head", Modulus * 1e30L, 0, 30, 1, CaseFailure::TooStiffForSoil},
        {"a rigid pile, fixed head", Modulus * 1e30L, 0, 30, 2, CaseFailure::TooStiffForSoil},
        {"a rigid pile, rotational restraint", Modulus * 1e30L, 0, 30, 3, CaseFailure::TooStiffForSoil},
        {"a rigid pile, head moment and deflection", Modulus * 1e30L, 0, 30, 4, CaseFailure::TooStiffForSoil},
        {"a rigid pile, soil over its lower half", Modulus * 1e30L, 5, 30, 1, CaseFailure::TooStiffForSoil},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EngineInput in = ElasticPileInput(10, Width, c.modulus, Inertia, 50);
        in.layers.push_back(Layer(16, c.soilTop, c.soilBottom, Subgrade(K), Subgrade(K)));
        const Real second = c.condition == 3 ? 1e5L : 0;
        const Real first = c.condition == 4 ? 0.01L : 1000;
        CaseResult r = SolveCase(BuildAnalysis(in), {c.condition, first, second, 0, false});
        EXPECT_EQ(r.failure, c.failure) << CaseFailureText(r.failure);
    }
}

TEST(BeamColumn, ShortPileMatchesFiniteBeamOnElasticFoundation)
{
    // Hetényi's finite beam with free ends under an end load P: y(0) = (2Pλ/k)·(sinh λL cosh λL − sin λL cos λL)
    // / (sinh² λL − sin² λL), which tends to 2Pλ/k for a long beam and to the rigid 4P/(kL) for a short one.
    for (Real lambdaL : {0.8L, 1.5L, 3.0L}) {
        SCOPED_TRACE(static_cast<double>(lambdaL));
        Real length = lambdaL / Lambda();
        EngineInput in = ElasticPileInput(length, Width, Modulus, Inertia, 200);
        in.layers.push_back(Layer(16, 0, length, Subgrade(K), Subgrade(K)));
        CaseResult r = SolveCase(BuildAnalysis(in), {1, 100e3, 0, 0, false});
        ASSERT_TRUE(r.ok());
        Real a = lambdaL;
        Real shape = (std::sinh(a) * std::cosh(a) - std::sin(a) * std::cos(a)) /
                     (std::sinh(a) * std::sinh(a) - std::sin(a) * std::sin(a));
        Real expected = 2 * 100e3 * Lambda() / Epy() * shape;
        EXPECT_LT(RelativeError(r.headDeflection, expected, expected), 0.005L);
        Equilibrium eq = Residuals(r, 0);
        EXPECT_LT(std::fabs(eq.force), 0.002L * 100e3);
        EXPECT_LT(std::fabs(eq.moment), 0.002L * 100e3 * length);
    }
}

TEST(BeamColumn, SoilDiscontinuityOnANodeKeepsSecondOrderConvergence)
{
    // The observed order log2((y60 − y120)/(y120 − y240)) of the head deflection: a node on the ground surface or
    // a layer boundary that took the whole spring of the soil below gave an order near 1.
    struct Profile {
        const char* name;
        std::vector<SoilLayerInput> layers;
        LoadCaseInput load;
    };
    const std::vector<Profile> profiles{
        {"head 1 m above the ground", {Layer(16, 1, 20, Subgrade(K), Subgrade(K))}, {1, 100, 0, 0, false}},
        {"soft clay over sand over stiff clay",
         {Layer(1, 0, 3, Clay(8, 20), Clay(8, 30)), Layer(7, 3, 8, Sand(10, 35), Sand(10, 35)),
          Layer(4, 8, 20, Clay(9, 150), Clay(9, 150))},
         {1, 150, 0, 0, false}},
    };
    for (const Profile& p : profiles) {
        SCOPED_TRACE(p.name);
        Real y[4];
        int increments[4] = {60, 120, 240, 480};
        for (int k = 0; k < 4; ++k) {
            EngineInput in = ElasticPileInput(20, Width, Modulus, Inertia, increments[k]);
            in.layers = p.layers;
            in.loads = {p.load};
            AnalysisData data = BuildAnalysis(in);
            CaseResult r = SolveCase(data, data.loads[0]);
            ASSERT_TRUE(r.ok());
            y[k] = r.headDeflection;
        }
        for (int k = 0; k + 2 < 4; ++k) {
            Real order = std::log2((y[k] - y[k + 1]) / (y[k + 1] - y[k + 2]));
            EXPECT_GT(order, 1.8L) << increments[k];
            EXPECT_LT(order, 2.2L) << increments[k];
        }
    }
}

TEST(BeamColumn, GivenHeadShearIsCarriedWhereTheStiffnessChangesAtTheEnds)
{
    // The shear of the node equations, (M(i+1) − M(i−1))/2h, must be the applied head shear and the tip's own
    // shear even where EI differs between the end node and its neighbour (a cracked head, a taper, a short end
    // section); the soil then balances the whole head load.
    const int n = 200;
    const Real step = Length / n;
    struct Pile {
        const char* name;
        Real length;
        std::vector<std::pair<Real, Real>> sections; // length m, I mm4
        Real inertiaBottom;                         // of a single tapered section, else 0
    };
    const std::vector<Pile> piles = {
        {"stiffer head section one step long", Length, {{step, 4 * Inertia}, {Length - step, Inertia}}, 0},
        {"taper from 4 I at the head to I at the tip", Length, {{Length, 4 * Inertia}}, Inertia},
        // A node on a section boundary takes the section below it: only a section shorter than a step holds the
        // tip node alone.
        {"short pile with a stiffer tip section half a step long", 6, {{6 - 3.0L / n, Inertia}, {3.0L / n, 4 * Inertia}}, 0},
    };
    const Real v = 100e3;
    for (const Pile& p : piles) {
        EngineInput in = ElasticPileInput(p.length, Width, Modulus, Inertia, n);
        in.sections.clear();
        for (const auto& [length, inertia] : p.sections) {
            SectionInput s = ElasticPileInput(length, Width, Modulus, inertia, n).sections.front();
            if (p.inertiaBottom > 0)
                s.inertiaBottom = p.inertiaBottom;
            in.sections.push_back(s);
        }
        in.layers.push_back(Layer(16, 0, p.length, Subgrade(K), Subgrade(K)));
        const AnalysisData data = BuildAnalysis(in);
        for (LoadCaseSi load : {LoadCaseSi{1, v, 50e3, 0, false}, LoadCaseSi{2, v, 0, 0, false},
                                LoadCaseSi{3, v, 1e8L, 0, false}}) {
            SCOPED_TRACE(std::string(p.name) + ", condition " + std::to_string(load.condition));
            CaseResult r = SolveCase(data, load);
            ASSERT_TRUE(r.ok());
            EXPECT_NEAR(r.shear.front(), v, 0.002L * v);
            EXPECT_NEAR(r.shear.back(), r.tipForce, 1e-6L * v);
            Equilibrium eq = Residuals(r, 0);
            EXPECT_LT(std::fabs(eq.force), 0.002L * v);
            EXPECT_LT(std::fabs(eq.moment), 0.002L * v * p.length);
        }
    }
}

// On a linear subgrade the secant modulus is the same at every deflection. The second solve has the moduli of the
// first but for their rounding, so its change is round-off while the one before it is the whole deflection; the
// third solve repeats the system of the second, and its change, round-off again after a round-off change, ends
// the iteration. Coarse and fine piles, whose systems double solves to more and fewer digits.
TEST(BeamColumn, LinearSoilStopsAtItsThirdSolve)
{
    for (int increments : {50, 200, 500}) {
        AnalysisData data = WinklerPile(increments);
        for (const HeadCase& c : HetenyiCases()) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(increments);
            CaseResult r = SolveCase(data, {c.condition, c.value1, c.value2, 0, false});
            ASSERT_TRUE(r.ok());
            EXPECT_EQ(r.iterations, 3);
        }
    }
}

// A 0.9 m pile 25 m long in soft clay over stiff clay over sand, under a thrust and head loads that bring the soft
// clay near its capacity: the relaxed iteration creeps past its steady iterations before it settles, and goes on
// with partial pivoting. Each case ends within twice the tolerance of the solution converged to a ten-thousandth of
// it, at every node.
TEST(BeamColumn, ACaseThatCreepsEndsNearTheTightlyConvergedSolution)
{
    EngineInput in = ElasticPileInput(25, 900, 2.5e7L, 3.22e10L, 500);
    in.tolerance = 2.54e-7L;
    in.layers.push_back(Layer(1, 0, 6, Clay(7, 25), Clay(7, 25)));
    in.layers.push_back(Layer(4, 6, 14, Clay(9, 120), Clay(9, 120)));
    in.layers.push_back(Layer(7, 14, 25, Sand(10, 36), Sand(10, 36)));
    EngineInput tight = in;
    tight.tolerance /= 10000;
    tight.iterationLimit *= 10;
    const AnalysisData data = BuildAnalysis(in), tightData = BuildAnalysis(tight);
    const LoadCaseSi loads[] = {{1, 313e3L, 150e3L, 500e3L, false},
                                {1, 337e3L, 150e3L, 500e3L, false},
                                {1, 349e3L, 150e3L, 500e3L, false},
                                {1, 391e3L, 150e3L, 500e3L, false}};
    for (const LoadCaseSi& load : loads) {
        SCOPED_TRACE(static_cast<double>(load.value1));
        CaseResult r = SolveCase(data, load), t = SolveCase(tightData, load);
        ASSERT_TRUE(r.ok()) << CaseFailureText(r.failure);
        ASSERT_TRUE(t.ok()) << CaseFailureText(t.failure);
        EXPECT_GT(r.iterations, 40) << "the case settles within the steady iterations";
        for (std::size_t k = 0; k < r.y.size(); ++k)
            ASSERT_LT(std::fabs(r.y[k] - t.y[k]), 2 * in.tolerance) << "node " << k;
    }
}
