#include "EngineTestSupport.h"

#include "engine/analyses/BucklingAnalysis.h"
#include "engine/analyses/HeadAnalyses.h"
#include "engine/analyses/LateralAnalysis.h"
#include "engine/analyses/PileHeadStiffness.h"
#include "engine/analyses/PushoverAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace kalno::engine;
using namespace kalno::engine::testing;

namespace {

// A long pile on a constant elastic subgrade: b = 0.6 m, EI = 2e5 kN m2, k = 20000 kN/m3, so Epy = 12000 kN/m2
// and λ = (Epy/4EI)^¼ = 0.350 /m; L = 30 m gives λL = 10.5, a semi-infinite beam for the head.
constexpr Real Length = 30;
constexpr Real Ei = 2e5L * 1e3L; // N m2
constexpr Real Epy = 12000e3L;   // N/m2

Real Lambda() { return std::pow(Epy / (4 * Ei), Real(0.25)); }

EngineInput WinklerInput(int increments = 200)
{
    EngineInput in = ElasticPileInput(Length, 600, 2e8L, 1e9L, increments);
    in.layers.push_back(Layer(16, 0, Length, Subgrade(20000), Subgrade(20000)));
    in.loads = {{1, 100, 50, 0, false}}; // kN, kN-m
    return in;
}

Real Relative(Real value, Real expected) { return std::fabs(value / expected - 1); }

// Hetényi's semi-infinite beam on an elastic foundation (Matlock & Reese's sign convention: V and M each give a
// positive head deflection, the head slope is then negative). Free head: y = 2Vλ/Epy + 2Mλ²/Epy and
// θ = −slope = 2Vλ²/Epy + 4Mλ³/Epy. Inverting that flexibility, with θ the rotation that does work with M:
// K22 = 4EIλ³, K23 = K32 = −2EIλ², K33 = 2EIλ. The fixed head (slope 0) gives V = 4EIλ³ y and the pinned head
// (M = 0) V = Epy y/(2λ) = 2EIλ³ y.
TEST(PileHeadStiffness, LinearPileMatchesTheBeamOnElasticFoundation)
{
    const Real l = Lambda();
    const Real k22 = 4 * Ei * l * l * l, k23 = -2 * Ei * l * l, k33 = 2 * Ei * l;
    struct Case {
        const char* name;
        StiffnessInput controls;
    };
    const Case cases[] = {
        {"loads of case 1, logarithmic", {0, 0, 6, 0, 0}},
        {"loads of case 1, arithmetic", {0, 1, 5, 0, 0}},
        {"displacements of case 1, logarithmic", {1, 0, 6, 0, 0}},
        {"given displacements, arithmetic", {2, 1, 4, 0.01L, 0.002L}},
    };
    AnalysisData data = BuildAnalysis(WinklerInput());
    LateralResults lateral = RunLateralAnalysis(data);
    ASSERT_TRUE(lateral.cases[0].result.ok());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StiffnessResult r = ComputeHeadStiffness(data, c.controls, &lateral.cases[0].result);
        ASSERT_EQ(r.error, 0) << r.problem;
        ASSERT_EQ(r.rows.size(), static_cast<std::size_t>(c.controls.points));
        for (const StiffnessRow& row : r.rows) {
            EXPECT_LT(Relative(row.k22, k22), 0.005L);
            EXPECT_LT(Relative(row.k23, k23), 0.005L);
            EXPECT_LT(Relative(row.k32, k23), 0.005L);
            EXPECT_LT(Relative(row.k33, k33), 0.005L);
            EXPECT_LT(std::fabs(row.k23 - row.k32), 0.005L * std::fabs(k23));
        }
        // The points climb to the loads or displacements of case 1 (or the given ones) at the last row.
        const StiffnessRow& last = r.rows.back();
        if (c.controls.method == 0) {
            EXPECT_NEAR(last.shear, 100e3L, 1e-6L);
            EXPECT_NEAR(last.moment, 50e3L, 1e-6L);
            EXPECT_NEAR(r.rows.front().shear, c.controls.distribution == 0 ? 1e3L : 20e3L, 1e-6L);
        } else if (c.controls.method == 1) {
            EXPECT_NEAR(last.deflection, lateral.cases[0].result.headDeflection, 1e-15L);
            EXPECT_NEAR(last.rotation, -lateral.cases[0].result.headSlope, 1e-15L);
        } else {
            EXPECT_NEAR(last.deflection, 0.01L, 1e-15L);
            EXPECT_NEAR(last.rotation, 0.002L, 1e-15L);
            EXPECT_NEAR(r.rows.front().deflection, 0.0025L, 1e-15L);
        }
    }
}

TEST(PileHeadStiffness, PointFractions)
{
    std::vector<Real> log = StiffnessFractions(0, 3), even = StiffnessFractions(1, 4);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_NEAR(log[0], 0.01L, 1e-15L);
    EXPECT_NEAR(log[1], 0.1L, 1e-15L);
    EXPECT_NEAR(log[2], 1, 1e-15L);
    EXPECT_EQ(even, (std::vector<Real>{0.25L, 0.5L, 0.75L, 1}));
}

TEST(PileHeadStiffness, FailedPointOrZeroRotationEndsTheSeriesWithItsReason)
{
    AnalysisData data = BuildAnalysis(WinklerInput());
    // Case 1 with a fixed head has no rotation to scale; a deflection beyond the limit has no solution.
    CaseResult fixedHead = RunLateralAnalysis(data).cases[0].result;
    fixedHead.headSlope = 0;
    StiffnessResult fixed = ComputeHeadStiffness(data, {1, 1, 3, 0, 0}, &fixedHead);
    EXPECT_EQ(fixed.error, 0);
    EXPECT_TRUE(fixed.incomplete);
    EXPECT_TRUE(fixed.rows.empty());
    EXPECT_NE(fixed.problem.find("rotation of load case 1 is zero"), std::string::npos) << fixed.problem;
    // 50 m in three even steps against a limit of 10 m: the first point has no solution.
    StiffnessResult far = ComputeHeadStiffness(data, {2, 1, 3, 50, 0.01L}, nullptr);
    EXPECT_EQ(far.error, 0);
    EXPECT_TRUE(far.incomplete);
    EXPECT_TRUE(far.rows.empty());
    EXPECT_NE(far.problem.find("at point 1: the pile-head deflection alone has no solution: the pile-head deflection "
                               "exceeds the deflection limit."),
              std::string::npos)
        << far.problem;
}

// A uniform distributed load w, or a uniform soil movement, moves the free pile bodily by u = w/Epy or by the
// movement, with no bending, and the head loads add their own deflection to it; every step of the series carries
// that of load case 1, so a head pushed to y takes the shear of y − u.
void UniformLoadOrMovement(EngineInput& in, int kind)
{
    if (kind == 1) {
        in.distributedLoads = ProfileUse::One;
        in.distributedProfiles = {{{0, 30}, {Length, 30}}}; // kN/m
    } else if (kind == 2) {
        in.soilMovements = ProfileUse::One;
        in.soilMovementProfiles = {{{0, 5}, {Length, 5}}}; // mm
    }
}
Real UniformOffset(int kind) { return kind == 1 ? 30e3L / Epy : kind == 2 ? 0.005L : 0; }

TEST(Pushover, LinearPileGivesThePinnedAndFixedHeadStiffness)
{
    const Real l = Lambda();
    for (int kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        EngineInput input = WinklerInput();
        UniformLoadOrMovement(input, kind);
        const Real u = UniformOffset(kind);
        AnalysisData data = BuildAnalysis(input);
        PushoverInput in;
        in.head = 2;
        in.distribution = 0;
        in.steps = 5;
        in.minDeflection = 0.01L;
        in.maxDeflection = 0.1L;
        PushoverResult r = ComputePushover(data, in);
        ASSERT_EQ(r.error, 0) << r.problem;
        ASSERT_EQ(r.pinned.size(), 5u);
        ASSERT_EQ(r.fixed.size(), 5u);
        for (std::size_t k = 0; k < 5; ++k) {
            EXPECT_NEAR(r.pinned[k].deflection, 0.01L * std::pow(Real(10), Real(k) / 4), 1e-15L);
            EXPECT_LT(Relative(r.pinned[k].shear / (r.pinned[k].deflection - u), 2 * Ei * l * l * l), 0.005L);
            EXPECT_LT(Relative(r.fixed[k].shear / (r.fixed[k].deflection - u), 4 * Ei * l * l * l), 0.005L);
            EXPECT_NEAR(r.pinned[k].headMoment, 0, 1e-6L * r.pinned[k].shear);
            EXPECT_NEAR(r.fixed[k].slope, 0, 1e-12L);
        }
    }
}

TEST(Pushover, DeflectionsOfEachDistribution)
{
    PushoverInput in;
    in.steps = 5;
    in.minDeflection = 1;
    in.maxDeflection = 9;
    in.distribution = 1;
    EXPECT_EQ(PushoverDeflections(in), (std::vector<Real>{1, 3, 5, 7, 9}));
    in.distribution = 2;
    in.deflections = {0.3L, 0.1L, 0.2L};
    EXPECT_EQ(PushoverDeflections(in), (std::vector<Real>{0.1L, 0.2L, 0.3L}));
}

// A steel pipe 610 x 12.7 mm of fy 240 MPa in soft clay: pushed far enough to yield, so that both the soil and
// the section are nonlinear.
EngineInput NonlinearPipeInClay()
{
    const Real d = 610, t = 12.7L;
    const Real i = std::numbers::pi_v<Real> * (std::pow(d, 4) - std::pow(d - 2 * t, 4)) / 64;
    EngineInput in = ElasticPileInput(20, d, 2e8L, i, 100);
    in.tolerance = 1e-9L;
    in.layers.push_back(Layer(1, 0, 20, Clay(8, 30), Clay(8, 60)));
    MakeSteelPipe(in, d, t, 2.4e5L, 2e8L);
    return in;
}

// The pinned head reaches 0.2 m with its largest moment near the plastic moment fy Z = 1090 kN m; the fixed head
// passes it between 0.02 and 0.08 m, where its series ends, as the plain load case fails there too.
TEST(Pushover, EachNonlinearPointEqualsThePlainLoadCase)
{
    EngineInput in = NonlinearPipeInClay();
    in.pushover.head = 2;
    in.pushover.distribution = 1;
    in.pushover.steps = 4;
    in.pushover.minDeflection = 0.02L;
    in.pushover.maxDeflection = 0.2L;
    in.pushover.thrust = 800;
    AnalysisData data = BuildAnalysis(in);
    PushoverResult push = ComputePushover(data, in.pushover);
    ASSERT_EQ(push.error, 0) << push.problem;
    ASSERT_EQ(push.pinned.size(), 4u);
    ASSERT_EQ(push.fixed.size(), 1u);

    // The same deflections as plain load cases: condition 4 with M = 0, condition 5 with S = 0, same thrust.
    for (Real y : PushoverDeflections(in.pushover)) {
        in.loads.push_back({4, y, 0, 800, false});
        in.loads.push_back({5, y, 0, 800, false});
    }
    LateralResults cases = RunLateralAnalysis(BuildAnalysis(in));
    for (std::size_t k = 0; k < 4; ++k) {
        for (int fixed = 0; fixed < 2; ++fixed) {
            SCOPED_TRACE(std::to_string(k) + (fixed ? " fixed" : " pinned"));
            const std::vector<PushoverRow>& rows = fixed ? push.fixed : push.pinned;
            const CaseResult& c = cases.cases[2 * k + fixed].result;
            ASSERT_EQ(c.ok(), k < rows.size());
            if (!c.ok())
                continue;
            EXPECT_EQ(rows[k].step, static_cast<int>(k + 1));
            EXPECT_NEAR(rows[k].deflection, c.headDeflection, 1e-12L);
            EXPECT_LT(Relative(rows[k].shear, c.headShear), 1e-9L);
            EXPECT_LT(Relative(rows[k].maxMoment, c.maxMoment), 1e-9L);
            EXPECT_NEAR(rows[k].slope, c.headSlope, 1e-9L * std::fabs(c.headSlope) + 1e-15L);
            // The head condition holds exactly: a pinned head has no moment, a fixed head no slope.
            EXPECT_EQ(fixed ? rows[k].slope : rows[k].headMoment, 0);
        }
    }
    // At the last pinned step the section has softened where the moment is largest.
    const CaseResult& last = cases.cases[6].result;
    EXPECT_LT(*std::min_element(last.ei.begin(), last.ei.end()), 0.5L * last.ei.back());
}

TEST(Pushover, FirstStepWithoutSolutionGives248)
{
    AnalysisData data = BuildAnalysis(WinklerInput());
    PushoverInput in;
    in.head = 0;
    in.distribution = 1;
    in.steps = 2;
    in.minDeflection = 20; // beyond the deflection limit of 10 m
    in.maxDeflection = 30;
    EXPECT_EQ(ComputePushover(data, in).error, 248);
}

// Buckling of the free end of a semi-infinite beam-column on a Winkler foundation: EI y'''' + Q y'' + Epy y = 0
// decays as e^{−αx}(A cos βx + B sin βx) with α² = λ² − Q/4EI, β² = λ² + Q/4EI. With M(0) = 0 and
// EI y'''(0) + Q y'(0) = V the head deflection is y0 = V/(EI d3 + Q d1) with d1 = −α + βB/A,
// d3 = −α³ + 3αβ² + (3α²β − β³) B/A and B/A = (α² − β²)/(2αβ); the denominator vanishes at Q = 2EIλ² = √(Epy EI),
// half the infinite beam's 2√(Epy EI), and with no thrust y0 = 2Vλ/Epy. The pile: EI 5.863e10 lb-in2, 24 in wide,
// 80 ft long, on a subgrade of 50 pci (Epy 1200 psi): λL = 8.1, and √(Epy EI) = 8.388e6 lb. Southwell's fit must
// find it within 3 % whatever the number of steps, with the series below the buckling load or ending past it.
TEST(Buckling, FreeHeadOfALongPileBucklesAtTheSemiInfiniteBeamColumnLoad)
{
    const Real ei = 5.863e10L, epy = 1200, v = 10000;
    EngineInput pile = ElasticPileInput(80, 24, 2.9e7L, ei / 2.9e7L, 400);
    pile.units = 1;
    pile.deflectionLimit = 100;
    pile.layers.push_back(Layer(16, 0, 80, Subgrade(50), Subgrade(50)));
    AnalysisData data = BuildAnalysis(pile);
    const Real pcr = std::sqrt(epy * ei), lambda = std::pow(epy / (4 * ei), Real(0.25));
    const Real newtons = 4.4482216152605L, inches = 0.0254L; // per lb, per in: the results are in SI
    for (int steps : {3, 6, 10, 20}) {
        for (Real largest : {0.7L, 1.2L}) {
            SCOPED_TRACE(std::to_string(steps) + " steps to " + std::to_string(static_cast<double>(largest)) + " Pcr");
            BucklingInput in;
            in.condition = 0;
            in.steps = steps;
            in.shear = v;
            in.maxLoad = largest * pcr;
            BucklingResult r = ComputeBuckling(data, in);
            ASSERT_EQ(r.error, 0) << r.problem;
            EXPECT_LT(Relative(r.Capacity() / newtons, pcr), 0.03L) << static_cast<double>(r.Capacity() / newtons / pcr);
            EXPECT_LT(Relative(r.reference.deflection / inches, 2 * v * lambda / epy), 0.002L);
            // Past the buckling load the series ends within the step beyond it, where the thrust that bounds the
            // capacity is located: the buckling load of the differences, within their error of the closed form's.
            EXPECT_EQ(std::isfinite(r.UnstableThrust()), largest > 1);
            if (largest > 1) {
                EXPECT_LT(Relative(r.UnstableThrust() / newtons, pcr), 0.005L);
                EXPECT_LE(r.Capacity(), r.UnstableThrust());
            }
            // The fit passes near the rows it was made from.
            for (const BucklingRow& row : r.rows) {
                const Real d = row.deflection - r.reference.deflection;
                EXPECT_LT(Relative(d / (r.a * d + r.b), row.thrust), 0.03L) << static_cast<double>(row.thrust / newtons / pcr);
            }
        }
    }
}

// With the head rotation held (slope 0) the same solution has B = αA/β and V = EI y'''(0) = 4EIαλ² y0, so
// y0 = V/(4EIαλ²): it grows as 1/√(1 − Q/2√(Epy EI)), with no pole at √(Epy EI). The pile's free tip, though, is
// the free end of a semi-infinite beam-column too, and buckles at √(Epy EI): steps of 0.16 Pcr stay short of it,
// steps of 0.18 Pcr end after 0.9 Pcr, found unstable at 1.08 Pcr, and the thrust where the series ends is located
// between them, at √(Epy EI) within the error of the differences. That thrust bounds the capacity, though the fit
// of the rows below it, which sees only the head, lies far above.
TEST(Buckling, RestrainedHeadRowsFollowTheBeamColumnClosedFormUntilTheTipBuckles)
{
    AnalysisData data = BuildAnalysis(WinklerInput(400));
    const Real l = Lambda(), pcr = std::sqrt(Epy * Ei), v = 100e3L;
    BucklingInput in;
    in.condition = 1;
    in.steps = 6;
    in.shear = 100;
    in.slope = 0;
    // A rotational restraint far stiffer than the pile is the same head.
    BucklingInput restrained = in;
    restrained.condition = 2;
    restrained.rotationalStiffness = 1e15L;
    for (Real largest : {0.96L, 1.08L}) {
        for (BucklingInput head : {in, restrained}) {
            SCOPED_TRACE(std::to_string(head.condition) + " to " + std::to_string(static_cast<double>(largest)));
            head.maxLoad = largest * pcr / 1e3L;
            BucklingResult r = ComputeBuckling(data, head);
            ASSERT_EQ(r.error, 0) << r.problem;
            ASSERT_EQ(r.rows.size(), largest < 1 ? 6u : 5u);
            EXPECT_LT(Relative(r.reference.deflection, v / (4 * Ei * l * l * l)), 0.01L);
            for (const BucklingRow& row : r.rows) {
                Real alpha = std::sqrt(l * l - row.thrust / (4 * Ei));
                EXPECT_LT(Relative(row.deflection, v / (4 * Ei * alpha * l * l)), 0.01L)
                    << static_cast<double>(row.thrust / pcr);
            }
            if (largest < 1)
                continue;
            EXPECT_LT(Relative(r.UnstableThrust(), pcr), 0.005L);
            EXPECT_GT(r.fittedCapacity, largest * pcr);
            EXPECT_EQ(r.Governs(), BucklingBound::Unstable);
            EXPECT_EQ(r.Capacity(), r.UnstableThrust());
            EXPECT_NE(r.endReason.find("buckling load"), std::string::npos) << r.endReason;
        }
    }
}

// With a uniform distributed load or soil movement on load case 1 (see the pushover) the free pile moves by u at
// any thrust (y'' = 0): a buckling row lies u above the free-head beam-column closed form, its reference with no
// thrust at u + 2Vλ/Epy, and the fit, which sees only the deflection beyond that, still finds √(Epy EI).
TEST(Buckling, StepsCarryTheDistributedLoadAndSoilMovementOfLoadCase1)
{
    const Real l = Lambda(), pcr = std::sqrt(Epy * Ei), v = 100e3L;
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        EngineInput in = WinklerInput(400);
        UniformLoadOrMovement(in, kind);
        const Real u = UniformOffset(kind);
        BucklingInput b;
        b.condition = 0;
        b.steps = 5;
        b.shear = 100;
        b.maxLoad = 0.9L * pcr / 1e3L;
        BucklingResult r = ComputeBuckling(BuildAnalysis(in), b);
        ASSERT_EQ(r.error, 0) << r.problem;
        ASSERT_EQ(r.rows.size(), 5u);
        EXPECT_LT(Relative(r.reference.deflection, u + 2 * v * l / Epy), 0.005L);
        for (const BucklingRow& row : r.rows) {
            const Real q = row.thrust, alpha = std::sqrt(l * l - q / (4 * Ei)), beta = std::sqrt(l * l + q / (4 * Ei));
            const Real ba = (alpha * alpha - beta * beta) / (2 * alpha * beta);
            const Real d1 = -alpha + beta * ba;
            const Real d3 = -alpha * alpha * alpha + 3 * alpha * beta * beta + (3 * alpha * alpha * beta - beta * beta * beta) * ba;
            EXPECT_LT(Relative(row.deflection - u, v / (Ei * d3 + q * d1)), 0.01L) << static_cast<double>(q / pcr);
        }
        EXPECT_LT(Relative(r.Capacity(), pcr), 0.03L) << static_cast<double>(r.Capacity() / pcr);
    }
}

TEST(Buckling, LoadAboveTheSectionCapacityIsReducedAndTooFewRowsGive247)
{
    EngineInput nonlinear = NonlinearPipeInClay();
    AnalysisData data = BuildAnalysis(nonlinear);
    const Real capacity = data.fiberSections[0].section.CompressionCapacity();
    // fy A of the pipe: 240 MPa times π(D² − (D − 2t)²)/4.
    const Real area = std::numbers::pi_v<Real> * (0.61L * 0.61L - 0.5846L * 0.5846L) / 4;
    EXPECT_LT(Relative(capacity, 2.4e8L * area), 0.01L);
    BucklingInput in;
    in.steps = 10;
    in.shear = 50;
    in.maxLoad = 2 * capacity / 1e3L;
    BucklingResult r = ComputeBuckling(data, in);
    EXPECT_TRUE(r.loadReduced);
    EXPECT_NEAR(r.largestLoad, capacity, 1e-6L * capacity);
    EXPECT_GE(r.rows.size(), 2u);
    for (const BucklingRow& row : r.rows)
        EXPECT_LE(row.thrust, capacity * (1 + 1e-12L));
    // Up to half of it every step solves, and Southwell's fit lies above fy A, which then governs.
    BucklingInput below = in;
    below.steps = 6;
    below.maxLoad = capacity / 2e3L;
    BucklingResult half = ComputeBuckling(data, below);
    ASSERT_EQ(half.error, 0) << half.problem;
    EXPECT_EQ(half.rows.size(), 6u);
    EXPECT_FALSE(std::isfinite(half.endThrust));
    EXPECT_GT(half.fittedCapacity, capacity);
    EXPECT_EQ(half.Governs(), BucklingBound::Axial);
    EXPECT_EQ(half.Capacity(), capacity);

    // No lateral load: the head does not move, so no row shows the deflection growing.
    BucklingInput still = in;
    still.shear = 0;
    EXPECT_EQ(ComputeBuckling(data, still).error, 247);
    BucklingInput none = in;
    none.maxLoad = 0;
    EXPECT_EQ(ComputeBuckling(data, none).error, 247);
}

// A pile standing free for Lu above the ground: Davisson & Robinson (1965) replace it, for a constant subgrade
// modulus, by a column fixed at 1.4R below the ground, R = (EI/Epy)^¼, so a free head buckles as a cantilever
// of Lu + 1.4R: Pcr = π²EI/(4(Lu + 1.4R)²). Their equivalent length is itself approximate (a few per cent for
// Lu/R of 2.5 and 5), hence the wider band than for the embedded pile.
TEST(Buckling, FreeStandingPileMatchesTheEquivalentCantileverOfDavissonAndRobinson)
{
    const Real r = std::pow(Ei / Epy, Real(0.25));
    for (Real lu : {5.0L, 10.0L}) {
        SCOPED_TRACE(static_cast<double>(lu));
        EngineInput in = ElasticPileInput(30 + lu, 600, 2e8L, 1e9L, 400);
        in.layers.push_back(Layer(16, lu, 30 + lu, Subgrade(20000), Subgrade(20000)));
        const Real le = lu + 1.4L * r;
        const Real pcr = std::numbers::pi_v<Real> * std::numbers::pi_v<Real> * Ei / (4 * le * le);
        BucklingInput b;
        b.steps = 20;
        b.shear = 100;
        b.maxLoad = 0.95L * pcr / 1e3L;
        BucklingResult result = ComputeBuckling(BuildAnalysis(in), b);
        ASSERT_EQ(result.error, 0) << result.problem;
        EXPECT_EQ(result.rows.size(), 20u);
        EXPECT_LT(Relative(result.fittedCapacity, pcr), 0.06L) << static_cast<double>(result.fittedCapacity / pcr);
    }
}

} // namespace
