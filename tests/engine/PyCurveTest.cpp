#include "EngineTestSupport.h"

#include "engine/solver/AnalysisData.h"
#include "engine/solver/BeamColumn.h"
#include "engine/soil/ReeseSandFactors.h"
#include "engine/report/ReportWriter.h"
#include "engine/soil/SlopeAndBatter.h"
#include "engine/soil/SoilProfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace kalno::engine;
using namespace kalno::engine::testing;

namespace {

// Conversion constants typed independently of the engine's table, so that a slip there shows here.
constexpr Real KPaPerPsf = 0.04788026L;
constexpr Real KPaPerPsi = 6.894757L;
constexpr Real KnM3PerPcf = 0.15708746L;
constexpr Real KnM3PerPci = 271.447137L;
constexpr Real MPerFt = 0.3048L;
constexpr Real MmPerIn = 25.4L;
constexpr Real KnMPerLbIn = 0.17512685L;

// One soil layer 0..10 m beside a pile 0.6 m wide, described in SI, written in either unit system.
struct SoilCase {
    int model;
    SoilProperties props; // SI input units: kN/m3, kPa, kN/m3, m and kN/m for curves
    bool cyclic = false;
    int cycles = 1;
    Real width = 0.6L; // m
    Real slope = 0;    // deg
    int direction = 0; // loading towards +1 positive or -1 negative deflections
};

EngineInput InputFor(const SoilCase& c, int units)
{
    EngineInput in = ElasticPileInput(10, 1000 * c.width, 2e8L, 1e9L, 100);
    in.cyclic = c.cyclic;
    in.cycles = c.cycles;
    in.groundSlope = c.slope;
    SoilProperties p = c.props;
    Real depthFactor = 1;
    if (units == 1) {
        in.units = 1;
        depthFactor = 1 / MPerFt;
        in.sections[0].length = 10 / MPerFt;
        in.sections[0].widthTop = in.sections[0].widthBottom = 1000 * c.width / MmPerIn;
        p.unitWeight /= KnM3PerPcf;
        p.cohesion /= KPaPerPsf;
        p.subgradeK /= KnM3PerPci;
        p.uniaxialStrength /= KPaPerPsi;
        p.rockModulus /= KPaPerPsi;
        p.residualStrength /= KPaPerPsf;
        for (PyPoint& pt : p.curve) {
            pt.y *= 1000 / MmPerIn;
            pt.p /= KnMPerLbIn;
        }
    }
    in.layers.push_back(Layer(c.model, 0, 10 * depthFactor, p, p));
    return in;
}

// p (kN/m) of the curve at depth x (m) for deflections y (m), from an input in the given unit system.
std::vector<Real> PointsAt(const SoilCase& c, int units, Real x, const std::vector<Real>& ys)
{
    AnalysisData data = BuildAnalysis(InputFor(c, units));
    Real ei = 0, width = 0;
    PileModel::SectionAt(data, x, ei, width);
    PyCurve curve = data.soil.CurveAt(x, width, c.direction);
    std::vector<Real> out;
    for (Real y : ys)
        out.push_back(curve.P(y) / 1000);
    return out;
}

struct HandCase {
    const char* name;
    SoilCase soil;
    Real depth;
    std::vector<Real> y;
    std::vector<Real> p; // by hand, kN/m
};

SoilProperties ClayWithK(Real gamma, Real c, Real eps50, Real k)
{
    SoilProperties p = Clay(gamma, c, eps50);
    p.subgradeK = k;
    return p;
}

SoilProperties Rock(Real qu, Real modulus, Real rqd, Real krm)
{
    SoilProperties p;
    p.unitWeight = 12;
    p.uniaxialStrength = qu;
    p.rockModulus = modulus;
    p.rqd = rqd;
    p.krm = krm;
    return p;
}

SoilProperties CementedSoil(Real gamma, Real c, Real phi, Real k)
{
    SoilProperties p = Sand(gamma, phi, k);
    p.cohesion = c;
    return p;
}

SoilProperties Liquefied(Real gamma, Real spt, Real residual, Real eps50)
{
    SoilProperties p;
    p.unitWeight = gamma;
    p.sptCount = spt;
    p.residualStrength = residual;
    p.eps50 = eps50;
    return p;
}

std::vector<HandCase> HandCases()
{
    // Soft clay, c = 20 kPa, γ' = 8 kN/m3, x = 3 m, b = 0.6 m: ε50 defaults to 0.02, y50 = 2.5 ε50 b = 0.03 m;
    // pu = min((3 + 24/20 + 0.5·3/0.6)·20·0.6, 9·20·0.6) = 80.4 kN/m; p = 40.2 (y/y50)^(1/3).
    // Cyclic: xr = 6cb/(γ'b + Jc) = 4.8649 m, x/xr = 0.61667; at 8 y50 p = 57.888 − 22.190·5/12 = 48.642,
    // from 15 y50 on 0.72 pu x/xr = 35.698.
    // Stiff clay, c = 120 kPa, γ' = 9, x = 2 m: ε50 = 0.005, y50 = 0.0075 m, pu = (3 + 0.15 + 1.6667)·72 = 346.8;
    // p = 173.4 (y/y50)^(1/4); cyclic with N = 100 stretches y50 by 1 + 0.6·2 = 2.2.
    // API sand, φ = 35°, γ' = 10 (submerged k = 85 pci = 23073 kN/m3), x = 2 m: C1 = 2.9704, C2 = 3.4192,
    // C3 = 53.79; pu = min((5.9409 + 2.0515)·20, 53.79·0.6·20) = 159.85; A = 0.9; p = 143.86 tanh(46146 y/143.86).
    // API soft clay with J = 0.25 at x = 3 m: pu = (3 + 1.2 + 1.25)·12 = 65.4, ε50 = 0.01 given: y50 = 0.015.
    // Elastic subgrade k = 20000 kN/m3: p = k b y = 12000 y.
    // User curves top (0,0) (0.01,10) (0.05,30), bottom doubled, at a quarter of the layer: 1.25 × top.
    SoilProperties user = Clay(9, 0);
    user.curve = {{0, 0}, {0.01L, 10}, {0.05L, 30}};
    return {
        {"soft clay static", {1, Clay(8, 20)}, 3, {0.015L, 0.03L, 0.24L, 0.48L}, {31.9067L, 40.2L, 80.4L, 80.4L}},
        {"soft clay cyclic", {1, Clay(8, 20), true, 100}, 3, {0.015L, 0.03L, 0.24L, 0.48L},
         {31.9067L, 40.2L, 48.642L, 35.698L}},
        {"API soft clay J", {2, Clay(8, 20, 0.01L, 0.25L)}, 3, {0.0075L, 0.015L, 0.12L, 0.24L},
         {25.954L, 32.7L, 65.4L, 65.4L}},
        {"stiff clay static", {4, Clay(9, 120)}, 2, {0.00375L, 0.0075L, 0.06L, 0.12L},
         {145.811L, 173.4L, 291.623L, 346.8L}},
        {"stiff clay cyclic", {4, Clay(9, 120), true, 100}, 2, {0.0075L, 0.06L}, {142.378L, 239.451L}},
        {"API sand", {7, Sand(10, 35)}, 2, {0.001L, 0.005L, 0.02L, 0.1L}, {44.6258L, 132.674L, 143.858L, 143.859L}},
        {"elastic subgrade", {16, Subgrade(20000)}, 4, {0.001L, 0.05L}, {12.0L, 600.0L}},
        // Reese sand, φ = 35°, γ' = 10, k = 16300 kN/m3, x = 3 m = 5b (factors at their asymptotes, A = 0.88,
        // B = 0.50 static, 0.55 cyclic): ps = 328.89 (wedge; C1 = 2.97045, C2 = 3.41918), pu = 289.42 at
        // yu = 0.0225 m, ym = 0.01 m. Static: pm = 164.44, m = 9998.1, n = 1.6447, C = 2704.05, the initial line
        // k x y meets the parabola at yk = 6.2032e-4 m (30.334 kN/m); p(5 mm) = 107.89, p(16 mm) on the line m-u
        // = 224.43. Cyclic: pm = 180.89, m = 8682.6, n = 2.0833, yk = 1.4771e-3 (72.232), p(5 mm) = 129.69.
        // With k = 5000 the initial line (15000 y) passes below m: 150.0 at ym, the line m-u (214.43) at 15 mm.
        {"Reese sand static", {6, Sand(10, 35, 16300)}, 3, {6.2032e-4L, 0.005L, 0.01L, 0.016L, 0.0225L, 0.05L},
         {30.334L, 107.89L, 164.44L, 224.43L, 289.42L, 289.42L}},
        {"Reese sand cyclic", {6, Sand(10, 35, 16300), true, 100}, 3, {1.4771e-3L, 0.005L, 0.01L, 0.0225L},
         {72.232L, 129.69L, 180.89L, 289.42L}},
        // Stiff clay with free water, c = ca = 150 kPa, γ' = 9, x = 1.8 m = 3b, ε50 and k by default (0.005;
        // 270 MN/m3 static, 110 MN/m3 cyclic): As = 0.5819, Ac = 0.300, pc = min(953.82, 990) = 953.82 kN/m,
        // y50 = ε50 b = 0.003 m. Static: the line 486000 y meets the parabola at 3.2098e-4 m (156.00); 363.80 at
        // As y50; 504.94 at 10 mm and 309.60 at 20 mm; the residual 0.5 pc √(6 As) − 0.41122 pc − 0.75 pc As =
        // 82.618 (0.41122 = 0.055·5^1.25, printed 0.411).
        // Cyclic, yp = 3.69e-3 m: the line 198000 y meets the parabola at 1.4354e-3 m (284.21), its peak
        // Ac pc = 286.15 at 0.45 yp, 267.79 at 0.6 yp (Ac pc (1 − (1/3)^2.5), printed 0.936 Ac pc), 219.52 at
        // 4 mm, 148.12 from 1.8 yp on.
        {"stiff clay with water static", {3, Clay(9, 150)}, 1.8L, {3.2098e-4L, 1.7457e-3L, 0.01L, 0.02L, 0.05L},
         {156.00L, 363.80L, 504.94L, 309.60L, 82.618L}},
        {"stiff clay with water cyclic", {3, Clay(9, 150), true, 100}, 1.8L,
         {1.4354e-3L, 1.6605e-3L, 2.214e-3L, 0.004L, 0.05L}, {284.21L, 286.15L, 267.79L, 219.52L, 148.12L}},
        // Modified stiff clay, c = 120 kPa, γ' = 9, ε50 = 0.005, x = 1.2 m, k by default for c = 120 kPa
        // (270 MN/m3): pu = (3 + 10.8/120 + 1.0)·72 = 294.48, y50 = 2.5 ε50 b = 0.0075 m; the line 324000 y meets
        // 147.24 (y/y50)^(1/4) at 1.7849e-4 m (57.832); 147.24 at y50, 247.63 at 8 y50, pu from 16 y50. Cyclic
        // with N = 100 and k = 270 MN/m3 given: y50 becomes 0.0165 m, the line unchanged, so they meet at
        // 1.3724e-4 m (44.466).
        {"modified stiff clay static", {5, Clay(9, 120, 0.005L)}, 1.2L, {1.7849e-4L, 0.0075L, 0.06L, 0.12L},
         {57.832L, 147.24L, 247.63L, 294.48L}},
        {"modified stiff clay cyclic", {5, ClayWithK(9, 120, 0.005L, 270000), true, 100}, 1.2L,
         {1.3724e-4L, 0.0165L, 0.132L}, {44.466L, 147.24L, 247.63L}},
        // Weak rock, b = 1 m, qu = 2000 kPa, RQD 50 % (αr = 2/3), Eir = 500 MPa, krm = 0.0005 (yrm = 0.5 mm), the
        // rock from the surface. At xr = 1.5 m: pur = αr qu b (1 + 1.4·1.5) = 4133.3 kN/m, kir = 300 so
        // Kir = 1.5e8 kN/m2, meeting (pur/2)(y/yrm)^(1/4) at yA = 4.1615e-6 m (624.22); 1382.06 at 0.1 mm,
        // 2457.69 at 1 mm, pur from 16 yrm = 8 mm. At xr = 4 m > 3b: pur = 5.2 αr qu b = 6933.3, 4122.58 at 1 mm.
        {"weak rock near the surface", {10, Rock(2000, 500000, 50, 0.0005L), false, 1, 1.0L}, 1.5L,
         {4.1615e-6L, 1e-4L, 1e-3L, 8e-3L, 0.02L}, {624.22L, 1382.06L, 2457.69L, 4133.33L, 4133.33L}},
        {"weak rock below 3b", {10, Rock(2000, 500000, 50, 0.0005L), false, 1, 1.0L}, 4,
         {1e-3L, 8e-3L}, {4122.58L, 6933.33L}},
        // Liquefied sand at z = 2 m beside a 0.3 m pile: A = 2.3105e-4, B = 3.15967, C = 1.81646, Pd = 1.01286;
        // p = Pd A (B y_mm)^C kN/m: 0.12396, 0.65483, 2.3064 and 8.1236 at 10, 25, 50 and 100 mm, and the limit
        // 15 Pd = 15.193 where the law would give 16.967 at 150 mm.
        {"liquefied sand", {8, Liquefied(9, 0, 0, 0), false, 1, 0.3L}, 2, {0.01L, 0.025L, 0.05L, 0.1L, 0.15L},
         {0.12396L, 0.65483L, 2.3064L, 8.1236L, 15.193L}},
        // Hybrid, z = 3 m, b = 0.6 m, γ' = 9 (σ'v = 27 kPa), N = 10, ε50 = 0.05: Sr = 0.09092·27 = 2.4551 kPa,
        // Matlock pu = 13.258 kN/m with y50 = 0.075 m; Pd = 3.6538. The lesser curve: the liquefied one at 10 mm
        // (1.335), the residual one from 25 mm on. The same with Sr = 2.4551 kPa given.
        {"hybrid liquefied sand from N", {9, Liquefied(9, 10, 0, 0.05L)}, 3, {0.01L, 0.025L, 0.05L, 0.1L, 0.3L},
         {1.335L, 4.596L, 5.791L, 7.296L, 10.523L}},
        {"hybrid liquefied sand from Sr", {9, Liquefied(9, 0, 2.4551L, 0.05L)}, 3, {0.01L, 0.025L, 0.15L, 0.3L},
         {1.335L, 4.596L, 8.352L, 10.523L}},
        // Vuggy limestone, qu = 6900 kPa (su = 3450), b = 1 m: 2000 su y to 0.4 mm (2760 kN/m), then 2760 +
        // 100 su (y − 0.4 mm): 2967 at 1 mm, pu = su b = 3450 from 2.4 mm on (held there).
        {"vuggy limestone", {11, Rock(6900, 0, 0, 0), false, 1, 1.0L}, 2, {0.0002L, 0.0004L, 0.001L, 0.0024L, 0.01L},
         {1380.0L, 2760.0L, 2967.0L, 3450.0L, 3450.0L}},
        {"Reese sand soft initial line", {6, Sand(10, 35, 5000)}, 3, {0.01L, 0.015L, 0.03L},
         {150.0L, 214.43L, 289.42L}},
        // Cemented c-φ soil, c = 20 kPa, φ = 35°, γ' = 10, k = 16300, x = 3 m = 5b: pφ = 328.89 (the sand wedge),
        // pc = min((3 + 30/20 + 2.5)·12, 9·12) = 84 kN/m. Static (A 0.88, B 0.50): pu = 373.42 at 22.5 mm,
        // pm = 248.44 at 10 mm, m = 9998.1, n = 2.4849, C = 1585.22; the line 48900 y meets C y^(1/n) at
        // yk = 3.2201 mm (157.46); 187.97 at 5 mm, 308.43 at 16 mm. Cyclic (B 0.55): pm = 264.89, n = 3.0508,
        // yk = 4.0172 mm (196.44), 211.05 at 5 mm, 316.98 at 16 mm.
        {"cemented c-phi static", {15, CementedSoil(10, 20, 35, 16300)}, 3,
         {3.2201e-3L, 0.005L, 0.01L, 0.016L, 0.0225L, 0.05L},
         {157.462L, 187.967L, 248.443L, 308.432L, 373.419L, 373.419L}},
        {"cemented c-phi cyclic", {15, CementedSoil(10, 20, 35, 16300), true, 100}, 3,
         {4.0172e-3L, 0.005L, 0.01L, 0.016L, 0.0225L}, {196.442L, 211.051L, 264.887L, 316.983L, 373.419L}},
        // Reese sand as in the first case on a ground falling 10° towards positive deflections. Loading downhill
        // (D1 = 0.25302, KA = 0.28177) the wedge is 214.548 kN/m: pu = 188.802, pm = 107.274, n = 1.6447 as on
        // level ground, the line meets the parabola at yk = 2.0862e-4 m (10.201); 70.383 at 5 mm, 146.407 at
        // 16 mm. Loading uphill (D3 = 0.51221) the wedge is 605.051 (below the flow 968.28): pu = 532.444,
        // pm = 302.525, yk = 2.9376 mm (143.648), 198.489 at 5 mm, 412.886 at 16 mm.
        {"Reese sand loading downhill", {6, Sand(10, 35, 16300), false, 1, 0.6L, 10, 1}, 3,
         {2.0862e-4L, 0.005L, 0.01L, 0.016L, 0.0225L}, {10.2014L, 70.383L, 107.274L, 146.407L, 188.802L}},
        {"Reese sand loading uphill", {6, Sand(10, 35, 16300), false, 1, 0.6L, 10, -1}, 3,
         {2.9376e-3L, 0.005L, 0.01L, 0.016L, 0.0225L}, {143.648L, 198.489L, 302.525L, 412.886L, 532.444L}},
        // Soft clay as in the first case, loading downhill on a slope of 10°: pu = 80.4/(1 + tan 10°) = 68.348,
        // 27.124 at y50/2, 34.174 at y50; uphill the level-ground curve.
        {"soft clay loading downhill", {1, Clay(8, 20), false, 1, 0.6L, 10, 1}, 3, {0.015L, 0.03L, 0.24L},
         {27.1241L, 34.1742L, 68.3483L}},
        {"soft clay loading uphill", {1, Clay(8, 20), false, 1, 0.6L, 10, -1}, 3, {0.015L, 0.03L, 0.24L},
         {31.9067L, 40.2L, 80.4L}},
    };
}

} // namespace

TEST(PyCurves, HandComputedPointsInBothUnitSystems)
{
    for (const HandCase& c : HandCases()) {
        for (int units : {1, 2}) {
            SCOPED_TRACE(std::string(c.name) + (units == 1 ? " USCS" : " SI"));
            Real depth = c.depth;
            std::vector<Real> p = PointsAt(c.soil, units, depth, c.y);
            for (std::size_t i = 0; i < p.size(); ++i)
                EXPECT_NEAR(p[i], c.p[i], 2e-4L * c.p[i]) << "y = " << static_cast<double>(c.y[i]);
        }
    }
}

namespace {

// A joint of a p-y curve and the resistance there (kN/m), which the curve must give on both sides of it.
struct CurveJoint {
    Real y;
    Real p;
};

void ExpectContinuousAtJoints(const PyCurve& curve, const std::vector<CurveJoint>& joints)
{
    for (const CurveJoint& j : joints) {
        SCOPED_TRACE(static_cast<double>(j.y));
        EXPECT_NEAR(curve.P(j.y * (1 - 1e-10L)) / 1000, j.p, 1e-6L * j.p);
        EXPECT_NEAR(curve.P(j.y * (1 + 1e-10L)) / 1000, j.p, 1e-6L * j.p);
    }
}

} // namespace

// Stiff clay with free water, static, in the hand example above (pc = 953.82 kN/m, y50 = 0.003 m, As = 0.5819,
// ks x = 486 000 kN/m2): on both sides of each joint of the curve its value there, from a script of the
// published equations. The initial line meets the first parabola at 3.2098e-4 m (155.997 kN/m); the second
// parabola starts at As y50 (363.798); the falling line at 6 As y50 (498.889, where 0.055·5^1.25 = 0.41122 of
// pc has been lost); the residual at 18 As y50 (82.6185). The printed constants, rounded, would step the curve by
// 0.21 kN/m at the third joint (0.411 for 0.41122) and by 0.18 kN/m at the last (1.225 for 0.5 √6).
TEST(PyCurves, StiffClayWithFreeWaterStaticCurveIsContinuousAtEveryJoint)
{
    const Real pc = 953.82e3L, y50 = 0.003L, as = 0.5819L, ya = as * y50;
    const PyCurve curve = PyCurve::StiffClayFreeWater(pc, y50, as, false, 486000e3L);
    const std::vector<CurveJoint> joints = {{0.25L * pc * pc / (y50 * 486000e3L * 486000e3L), 155.99667L},
                  {ya, 363.79825L},
                  {6 * ya, 498.88935L},
                  {18 * ya, 82.618459L}};
    ExpectContinuousAtJoints(curve, joints);
    EXPECT_NEAR(curve.P(0.1L) / 1000, 82.618459L, 1e-6L * 82.618459L);
}

// Stiff clay with free water, cyclic, in the same example (Ac = 0.300, kc x = 198 000 kN/m2, yp = 4.1 Ac y50 =
// 3.69e-3 m): the parabola ends at 0.6 yp at Ac pc (1 - (1/3)^2.5) = 267.78973 kN/m, where the falling line
// starts; the line ends at 1.8 yp at 148.12347 kN/m, where the constant residual starts. Values from a script
// of the published equations; the printed 0.936 for 0.93585 would step the curve by 0.043 kN/m at both joints.
TEST(PyCurves, StiffClayWithFreeWaterCyclicCurveIsContinuousAtEveryJoint)
{
    const Real pc = 953.82e3L, y50 = 0.003L, ac = 0.3L, yp = 4.1L * ac * y50;
    const PyCurve curve = PyCurve::StiffClayFreeWater(pc, y50, ac, true, 198000e3L);
    const std::vector<CurveJoint> joints = {{0.6L * yp, 267.78973L}, {1.8L * yp, 148.12347L}};
    ExpectContinuousAtJoints(curve, joints);
    EXPECT_NEAR(curve.P(0.1L) / 1000, 148.12347L, 1e-6L * 148.12347L);
}

// The report's echo of a layer says where its factors come from: Reese sand's A and B are digitised readings of
// charts, and the cemented c-φ curve is a combination of the sand curve and the clay wedge, not a published
// criterion.
TEST(PyCurves, ReportSaysWhereTheSandFactorsAndTheCementedCurveComeFrom)
{
    const struct {
        int model;
        SoilProperties props;
        const char* said;
    } cases[] = {{6, Sand(10, 35, 16300), "digitised readings of the charts of Reese, Cox & Koop (1974)"},
                 {15, CementedSoil(10, 20, 35, 16300), "this combination is not a published criterion"}};
    for (const auto& c : cases) {
        const EngineInput in = InputFor({c.model, c.props}, 2);
        ReportContext context;
        context.input = &in;
        const std::string report = BuildReport(context);
        EXPECT_NE(report.find(c.said), std::string::npos) << c.model;
    }
}

TEST(PyCurves, ReeseSandShallowCurveMeetsItsCharacteristicPoints)
{
    // φ = 35°, γ' = 10, b = 0.6 m at x = 0.6 m (x/b = 1), k = 16300: the wedge gives ps = 23.003 kN/m; with
    // A = 2.0575 and B = 1.488, pu = 47.328 and pm = 34.228, n = 1.25 B/(A − B) = 3.266 and m = 1048.0. The
    // parabola 140.20 y^(1/n) meets the initial line 9780 y at yk = 2.2021e-3 m (21.536 kN/m).
    PyCurve curve = PyCurve::ReeseSand(47328, 34228, 0.01L, 0.0225L, 9780e3L);
    EXPECT_NEAR(curve.P(0.002L) / 1000, 19.56L, 1e-3L);
    EXPECT_NEAR(curve.P(2.2021e-3L) / 1000, 21.536L, 2e-3L);
    EXPECT_NEAR(curve.P(2.2021e-3L * 0.999L) / curve.P(2.2021e-3L * 1.001L), 1, 2e-3L);
    EXPECT_NEAR(curve.P(0.01L) / 1000, 34.228L, 1e-3L);
    EXPECT_NEAR(curve.P(0.015L) / 1000, 39.468L, 1e-3L);
    EXPECT_NEAR(curve.P(-0.0225L) / 1000, 47.328L, 1e-3L);
    EXPECT_NEAR(curve.Ultimate() / 1000, 47.328L, 1e-6L);
    // Where pu does not exceed pm the curve stays at pu rather than turning down.
    PyCurve flat = PyCurve::ReeseSand(30000, 34228, 0.01L, 0.0225L, 9780e3L);
    EXPECT_NEAR(flat.P(0.001L), 9780, 1e-6L);
    EXPECT_NEAR(flat.P(0.05L), 30000, 1e-6L);

    // The chart factors: the digitised static A at x/b = 1, the published asymptotes beyond x/b = 5. The cyclic
    // A and both B at a digitised row (x/b = 1.5: 1.08, 1.26, 0.86) and halfway between the rows of x/b = 3 and
    // 4 (A cyclic (0.93 + 0.88)/2 = 0.905, B static (0.70 + 0.54)/2 = 0.62, B cyclic (0.69 + 0.56)/2 = 0.625),
    // where the static A is its own row's 0.9610.
    EXPECT_NEAR(ReeseSandFactorsAt(1, false).a, 2.0575L, 1e-9L);
    const struct {
        Real depth, aStatic, bStatic, aCyclic, bCyclic;
    } rows[] = {{1.5L, 1.7372L, 1.26L, 1.08L, 0.86L}, {3.5L, 0.9610L, 0.62L, 0.905L, 0.625L}};
    for (const auto& r : rows) {
        SCOPED_TRACE(static_cast<double>(r.depth));
        EXPECT_NEAR(ReeseSandFactorsAt(r.depth, false).a, r.aStatic, 1e-12L);
        EXPECT_NEAR(ReeseSandFactorsAt(r.depth, false).b, r.bStatic, 1e-12L);
        EXPECT_NEAR(ReeseSandFactorsAt(r.depth, true).a, r.aCyclic, 1e-12L);
        EXPECT_NEAR(ReeseSandFactorsAt(r.depth, true).b, r.bCyclic, 1e-12L);
    }
    for (Real depth : {5.0L, 12.0L}) {
        EXPECT_NEAR(ReeseSandFactorsAt(depth, false).a, 0.88L, 1e-9L);
        EXPECT_NEAR(ReeseSandFactorsAt(depth, false).b, 0.50L, 1e-9L);
        EXPECT_NEAR(ReeseSandFactorsAt(depth, true).a, 0.88L, 1e-9L);
        EXPECT_NEAR(ReeseSandFactorsAt(depth, true).b, 0.55L, 1e-9L);
    }
}

TEST(PyCurves, DefaultEps50IsInterpolatedOverTheLayer)
{
    // Soft clay 0..10 m, c from 20 to 30 kPa, ε50 not given: 0.02 at the top (c < 25), 0.01 at the bottom, so
    // 0.015 at 5 m where c = 25 kPa: y50 = 2.5·0.015·0.6 = 0.0225 m and pu = (3 + 40/25 + 0.5·5/0.6)·25·0.6
    // = 131.5 kN/m, p(y50) = pu/2. Choosing the band at each depth made p jump by 2^(1/3) at 5 m.
    SoilCase c{1, Clay(8, 20)};
    EngineInput in = InputFor(c, 2);
    in.layers[0].atBottom = Clay(8, 30);
    AnalysisData data = BuildAnalysis(in);
    EXPECT_NEAR(data.soil.CurveAt(5, 0.6L).P(0.0225L) / 1000, 65.75L, 1e-3L);
    Real above = data.soil.CurveAt(4.99L, 0.6L).P(0.01L);
    Real below = data.soil.CurveAt(5.01L, 0.6L).P(0.01L);
    EXPECT_NEAR(below / above, 1, 0.005L);
}

TEST(PyCurves, UserCurvesInterpolateBetweenTopAndBottom)
{
    SoilProperties top = Clay(9, 0), bottom = Clay(9, 0);
    top.curve = {{0, 0}, {0.01L, 10}, {0.05L, 30}};
    bottom.curve = {{0, 0}, {0.01L, 20}, {0.05L, 60}};
    for (int units : {1, 2}) {
        SCOPED_TRACE(units);
        SoilCase c{17, top};
        EngineInput in = InputFor(c, units);
        SoilCase lower{17, bottom};
        in.layers[0].atBottom = InputFor(lower, units).layers[0].atBottom;
        AnalysisData data = BuildAnalysis(in);
        PyCurve curve = data.soil.CurveAt(2.5L, 0.6L);
        // t = 0.25: p = 0.75 p_top + 0.25 p_bot; constant beyond the last point.
        EXPECT_NEAR(curve.P(0.005L) / 1000, 6.25L, 1e-4L);
        EXPECT_NEAR(curve.P(0.03L) / 1000, 25.0L, 1e-4L);
        EXPECT_NEAR(curve.P(0.2L) / 1000, 37.5L, 1e-4L);
    }
}

TEST(PyCurves, SandCoefficientsMatchClosedForms)
{
    // The wedge and flow coefficients at 30° (Reese, Cox & Koop 1974): C1 = 1.912, C2 = 2.667, C3 = 28.75.
    SandCoefficients c = SoilProfile::SandCoefficientsFor(30);
    EXPECT_NEAR(c.c1, 1.9117L, 1e-3L);
    EXPECT_NEAR(c.c2, 2.6667L, 1e-3L);
    EXPECT_NEAR(c.c3, 28.745L, 1e-2L);
    bool outside = false;
    Real above = SoilProfile::DefaultSandK(35, 18000, outside);
    EXPECT_FALSE(outside);
    // The University of Washington digitisation of the API chart: 140 pci above the water table at 35°, and
    // 33 pci submerged at 30° (the DNV values give 29.0), between its points by linear interpolation.
    EXPECT_NEAR(above / 1000, 140 * KnM3PerPci, 0.1L);
    EXPECT_NEAR(SoilProfile::DefaultSandK(30, 9000, outside) / 1000, 33 * KnM3PerPci, 0.1L);
    EXPECT_NEAR(SoilProfile::DefaultSandK(29.15L, 9000, outside) / 1000, 15 * KnM3PerPci, 0.1L);
    EXPECT_FALSE(outside);
    SoilProfile::DefaultSandK(28.5L, 9000, outside);
    EXPECT_TRUE(outside);
    SoilProfile::DefaultSandK(45, 9000, outside);
    EXPECT_TRUE(outside);
}

// Soft clay from 0 to 2 m (γ' 10 kN/m3), a gap to 3 m, then from 3 to 5 m (γ' 8 at its top to 12 at its bottom)
// and from 5 to 9 m (γ' 9): σ'v by hand is 10 z to 20 kPa at 2 m, 20 in the gap, 20 + 9 = 29 at 4 m, 40 at 5 m,
// 40 + 18 = 58 at 7 m and 76 from 9 m down. The layer below and above each depth, within 0.01 m of an edge.
TEST(PyCurves, SoilProfileFindsTheLayersAndTheOverburdenAtEachDepth)
{
    auto layer = [](Real top, Real bottom, Real gammaTop, Real gammaBottom) {
        SoilLayerSi l;
        l.model = PyModelCode::SoftClay;
        l.top = top;
        l.bottom = bottom;
        l.atTop = Clay(gammaTop * 1000, 20000);
        l.atBottom = Clay(gammaBottom * 1000, 20000);
        return l;
    };
    const SoilProfile soil({layer(0, 2, 10, 10), layer(3, 5, 8, 12), layer(5, 9, 9, 9)}, {{0, 10, 0.6L, 0.6L}}, false,
                           1, false, false);
    struct Case {
        Real x;
        int below;
        int above;
        Real overburdenKPa;
    };
    const Case cases[] = {
        {-0.5L, -1, -1, 0}, {0, 0, -1, 0},     {1, 0, 0, 10},   {2, -1, 0, 20},  {2.5L, -1, -1, 20},
        {2.995L, 1, -1, 20}, {4, 1, 1, 29},    {4.995L, 2, 1, 39.940025L}, {5, 2, 1, 40}, {5.005L, 2, 1, 40.045L},
        {7, 2, 2, 58},       {9, -1, 2, 76},   {9.5L, -1, -1, 76},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(soil.LayerBelow(c.x, 0.01L), c.below) << "x " << static_cast<double>(c.x);
        EXPECT_EQ(soil.LayerAbove(c.x, 0.01L), c.above) << "x " << static_cast<double>(c.x);
        EXPECT_NEAR(soil.Overburden(c.x) / 1000, c.overburdenKPa, 1e-9L) << "x " << static_cast<double>(c.x);
    }
}

TEST(PyCurves, LayeringCorrectionUsesTheEquivalentDepth)
{
    // Sand (φ 35°, γ' 10) from 0 to 2 m over soft clay (c 20 kPa, γ' 8). The sand's ultimate resistance
    // integrates to 120.24 kN over its 2 m; the clay as if from the surface, pu = 36 + 14.8 z kN/m, reaches that at
    // 36h + 7.4h² = 120.24, h = 2.2756 m. At 3 m the clay's curve is that of z = 3.2756 m with σ' = 8 z:
    // pu = (3 + 1.3102 + 2.7297)·12 = 84.479 kN/m. Without the correction: (3 + 28/20 + 2.5)·12 = 82.8 kN/m.
    for (bool corrected : {true, false}) {
        EngineInput in = ElasticPileInput(10, 600, 2e8L, 1e9L, 100);
        in.layeringCorrection = corrected;
        in.layers.push_back(Layer(7, 0, 2, Sand(10, 35), Sand(10, 35)));
        in.layers.push_back(Layer(1, 2, 10, Clay(8, 20), Clay(8, 20)));
        AnalysisData data = BuildAnalysis(in);
        EXPECT_NEAR(data.soil.EquivalentTopDepth(1), corrected ? 2.2756L : 2.0L, 1e-3L);
        PyCurve curve = data.soil.CurveAt(3, 0.6L);
        EXPECT_NEAR(curve.Ultimate() / 1000, corrected ? 84.479L : 82.8L, 0.01L);
    }
}

// "Layers of the same type" are layers of one family: the clays, the sands (liquefied or not) and the rocks.
// Without the option a layer under layers of its own family only is left uncorrected; with it, corrected.
TEST(PyCurves, LayeringCorrectionBetweenLayersOfTheSameFamily)
{
    struct Pair {
        int above, below;
        bool sameFamily;
    };
    const Pair pairs[] = {
        {PyModelCode::SoftClay, PyModelCode::StiffClayWithoutWater, true},
        {PyModelCode::ApiSand, PyModelCode::ReeseSand, true},
        {PyModelCode::LiquefiedSand, PyModelCode::ReeseSand, true},
        {PyModelCode::StiffClayWithoutWater, PyModelCode::ApiSand, false},
        {PyModelCode::ReeseSand, PyModelCode::SoftClay, false},
    };
    for (const Pair& p : pairs)
        for (bool sameType : {false, true}) {
            EngineInput in = ElasticPileInput(10, 600, 2e8L, 1e9L, 100);
            in.layeringCorrection = true;
            in.layeringCorrectionSameType = sameType;
            const bool clayAbove = FindPyModel(p.above)->family == SoilFamily::Clay,
                       clayBelow = FindPyModel(p.below)->family == SoilFamily::Clay;
            in.layers.push_back(Layer(p.above, 0, 2, clayAbove ? Clay(8, 20) : Sand(10, 35),
                                      clayAbove ? Clay(8, 20) : Sand(10, 35)));
            in.layers.push_back(Layer(p.below, 2, 10, clayBelow ? Clay(8, 40) : Sand(10, 38),
                                      clayBelow ? Clay(8, 40) : Sand(10, 38)));
            const AnalysisData data = BuildAnalysis(in);
            EXPECT_EQ(data.soil.CorrectionApplies(1), sameType || !p.sameFamily)
                << p.above << " over " << p.below << (sameType ? " with" : " without") << " the option";
            // The report says what a type is and how the equivalent depth takes the pile.
            ReportContext context;
            context.input = &in;
            const std::string report = BuildReport(context);
            const char* between =
                sameType ? "also between layers of the same type" : "only between layers of different types";
            for (const char* said : {between, "the clays, the sands and the rocks are one family each",
                                     "with the pile's width at each depth"})
                EXPECT_NE(report.find(said), std::string::npos) << said;
        }
}

TEST(PyCurves, LayeringCorrectionTakesTheRocksAsOneFamilyAndAModelOfNoFamilyAlone)
{
    // Without the correction between layers of the same type: the hybrid liquefied sand is a sand, vuggy limestone
    // and weak rock are rocks, and cemented silt, of no family, is of the same type as itself alone.
    SoilProperties clay;
    clay.unitWeight = 8000;
    clay.cohesion = 20000;
    clay.eps50 = 0.02L;
    SoilProperties sand;
    sand.unitWeight = 10000;
    sand.frictionAngle = 35;
    SoilProperties rock;
    rock.unitWeight = 20000;
    rock.uniaxialStrength = 2e6L;
    rock.rockModulus = 5e8L;
    rock.rqd = 50;
    rock.krm = 0.0005L;
    SoilProperties silt = sand;
    silt.cohesion = 20000;
    const struct {
        int above;
        SoilProperties aboveProps;
        int below;
        SoilProperties belowProps;
        bool corrected;
    } cases[] = {
        {PyModelCode::LiquefiedSandHybrid, sand, PyModelCode::ApiSand, sand, false},
        {PyModelCode::StrongRock, rock, PyModelCode::WeakRock, rock, false},
        {PyModelCode::SoftClay, clay, PyModelCode::WeakRock, rock, true},
        {PyModelCode::CementedSilt, silt, PyModelCode::CementedSilt, silt, false},
        {PyModelCode::ReeseSand, sand, PyModelCode::CementedSilt, silt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.above << " over " << c.below);
        // A gap between the layers keeps two rocks from being one rock mass.
        std::vector<SoilLayerSi> layers = {{c.above, 0, 2, c.aboveProps, c.aboveProps},
                                           {c.below, 2.5L, 10, c.belowProps, c.belowProps}};
        for (bool sameType : {true, false}) {
            SoilProfile soil(layers, {{0, 10, 0.6L, 0.6L}}, false, 1, true, sameType);
            EXPECT_EQ(soil.CorrectionApplies(1), sameType || c.corrected) << "same type " << sameType;
        }
    }
}

TEST(PyCurves, LayeringCorrectionTakesThePileWidthAtEachDepth)
{
    // The profile above on a pile 0.3 m wide over its top metre and 0.6 m below. With C1 2.9704, C2 3.4192 of
    // 35° the sand's wedge governs throughout and integrates to 10 (C1 z³/3 + C2 b z²/2): 115.113 kN. The clay
    // as if from the surface gives 18 + 12.4 z kN/m over the narrow metre (24.2 kN) and 36 + 14.8 z below, so
    // 24.2 + 36 (h − 1) + 7.4 (h² − 1) = 115.113: h = 2.4734 m. At 3 m on the 0.6 m pile the clay is taken
    // 3.4734 m deep: pu = (3 + 1.3894 + 2.8945)·12 = 87.406 kN/m.
    EngineInput in = ElasticPileInput(1, 300, 2e8L, 1e9L, 100);
    SectionInput lower = in.sections[0];
    lower.length = 9;
    lower.widthTop = lower.widthBottom = 600;
    in.sections.push_back(lower);
    in.layers.push_back(Layer(7, 0, 2, Sand(10, 35), Sand(10, 35)));
    in.layers.push_back(Layer(1, 2, 10, Clay(8, 20), Clay(8, 20)));
    AnalysisData data = BuildAnalysis(in);
    EXPECT_NEAR(data.soil.CurveAt(3, 0.6L).Ultimate() / 1000, 87.406L, 0.01L);
}

// Where every resistance is a polynomial of the depth of at most the second degree along each stretch of the
// pile, Simpson's rule integrates it exactly, and the equivalent depth is the root of the integrals in closed form:
// on uniform, stepped and tapered piles, widening downwards or narrowing, with the ground at the head or below it.
TEST(PyCurves, EquivalentDepthIsTheRootOfTheIntegratedResistances)
{
    const Real gammaSand = 10000, phi = 35, gammaClay = 8000, c = 20000, j = 0.5L, qu = 2e6L, rqd = 50;
    const SandCoefficients k = SoilProfile::SandCoefficientsFor(phi);
    struct Case {
        const char* name;
        int above, below;
        Real ground, thickness; // m: the ground below the head, the upper layer's thickness
        std::vector<PileWidthSpan> pile; // vertical depths below the head
    };
    const Case cases[] = {
        {"sand over clay", PyModelCode::ApiSand, PyModelCode::SoftClay, 0, 2, {{0, 12, 0.6L, 0.6L}}},
        {"sand over clay below the head", PyModelCode::ApiSand, PyModelCode::SoftClay, 1.5L, 2, {{0, 14, 0.6L, 0.6L}}},
        {"clay over sand", PyModelCode::SoftClay, PyModelCode::ApiSand, 0, 3, {{0, 12, 0.6L, 0.6L}}},
        {"clay over weak rock", PyModelCode::SoftClay, PyModelCode::WeakRock, 0, 2, {{0, 12, 0.6L, 0.6L}}},
        {"sand over clay, stepped wider", PyModelCode::ApiSand, PyModelCode::SoftClay, 0, 2,
         {{0, 1, 0.3L, 0.3L}, {1, 12, 0.6L, 0.6L}}},
        {"sand over clay, stepped narrower", PyModelCode::ApiSand, PyModelCode::SoftClay, 0, 2,
         {{0, 1.5L, 0.9L, 0.9L}, {1.5L, 12, 0.6L, 0.6L}}},
        {"sand over clay, tapered wider", PyModelCode::ApiSand, PyModelCode::SoftClay, 0, 2, {{0, 10, 0.4L, 0.8L}}},
        {"clay over sand, tapered narrower", PyModelCode::SoftClay, PyModelCode::ApiSand, 0, 3, {{0, 10, 0.8L, 0.4L}}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        auto width = [&](Real x) {
            const PileWidthSpan* span = &t.pile.back();
            for (const PileWidthSpan& s : t.pile)
                if (x < s.bottom) {
                    span = &s;
                    break;
                }
            const Real share = std::clamp((x - span->top) / (span->bottom - span->top), Real(0), Real(1));
            return span->widthTop + (span->widthBottom - span->widthTop) * share;
        };
        // The resistances at depth z below the ground, x below the head, where no cap or flow governs.
        auto resistance = [&](int model, Real z, Real b) {
            switch (model) {
            case PyModelCode::ApiSand: return (k.c1 * z + k.c2 * b) * gammaSand * z;
            case PyModelCode::WeakRock: return (1 - 2 * rqd / 300) * qu * (b + 1.4L * z);
            default: return 3 * c * b + gammaClay * z * b + j * c * z;
            }
        };
        // ∫ from the ground to depth z below it, piece by piece between the joints, each exact by one panel.
        auto integral = [&](int model, Real z) {
            std::vector<Real> cuts{t.ground};
            for (const PileWidthSpan& s : t.pile)
                if (s.bottom > t.ground && s.bottom < t.ground + z)
                    cuts.push_back(s.bottom);
            cuts.push_back(t.ground + z);
            Real sum = 0;
            for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
                const Real a = cuts[i], b = cuts[i + 1], m = (a + b) / 2;
                // The width of the piece's own span at its ends, as a joint's width jumps there.
                const Real wa = width(std::nextafter(a, b)), wb = width(std::nextafter(b, a));
                const Real wm = (wa + wb) / 2;
                sum += (b - a) / 6 *
                       (resistance(model, a - t.ground, wa) + 4 * resistance(model, m - t.ground, wm) +
                        resistance(model, b - t.ground, wb));
            }
            return sum;
        };
        auto props = [&](int model) {
            SoilProperties p;
            p.unitWeight = model == PyModelCode::ApiSand ? gammaSand : model == PyModelCode::WeakRock ? 20000 : gammaClay;
            p.cohesion = c;
            p.frictionAngle = phi;
            p.uniaxialStrength = qu;
            p.rockModulus = 5e8L;
            p.rqd = rqd;
            p.krm = 0.0005L;
            return p;
        };
        const Real boundary = t.ground + t.thickness;
        std::vector<SoilLayerSi> layers = {{t.above, t.ground, boundary, props(t.above), props(t.above)},
                                           {t.below, boundary, 20, props(t.below), props(t.below)}};
        const SoilProfile soil(layers, t.pile, false, 1, true, true);
        ASSERT_TRUE(soil.CorrectionApplies(1));
        // Newton's method on the closed form, whose slope is the resistance at the depth.
        const Real target = integral(t.above, t.thickness);
        Real h = t.thickness;
        for (int i = 0; i < 50; ++i)
            h -= (integral(t.below, h) - target) / resistance(t.below, h, width(t.ground + h));
        EXPECT_NEAR(soil.EquivalentTopDepth(1), h, 1e-14L * h);
    }
}

// Within a layer whose unit weight and strength grow from its top to its bottom, the overburden is that of the
// layers above and the trapezoid of its own unit weight down to the depth, and the mean cohesion of the criterion
// with free water that of the layer's top and the depth: on the layer's top, within it and on its bottom.
TEST(PyCurves, UltimateResistanceTakesTheOverburdenAndMeanCohesionWithinALayer)
{
    const Real b = 0.6L, top = 1, bottom = 9, gammaTop = 6000, gammaBottom = 10000, cTop = 20000, cBottom = 60000;
    SoilProperties sand;
    sand.unitWeight = 9000;
    sand.frictionAngle = 32;
    for (int model : {PyModelCode::SoftClay, PyModelCode::StiffClayWithWater}) {
        SoilProperties upper, lower;
        upper.unitWeight = gammaTop;
        upper.cohesion = cTop;
        lower.unitWeight = gammaBottom;
        lower.cohesion = cBottom;
        const SoilProfile soil({{PyModelCode::ApiSand, 0, top, sand, sand}, {model, top, bottom, upper, lower}},
                               {{0, 10, b, b}}, false, 1, false, true);
        for (Real x : {top, 1.25L, 2.5L, 5.0L, 8.75L, bottom}) {
            SCOPED_TRACE(::testing::Message() << "model " << model << " at " << static_cast<double>(x));
            const Real share = (x - top) / (bottom - top);
            const Real gamma = gammaTop + (gammaBottom - gammaTop) * share, c = cTop + (cBottom - cTop) * share;
            const Real overburden = sand.unitWeight * top + (gammaTop + gamma) / 2 * (x - top);
            const Real mean = (cTop + c) / 2;
            const Real expected = model == PyModelCode::SoftClay
                                      ? std::min((3 + overburden / c + 0.5L * x / b) * c * b, 9 * c * b)
                                      : std::min(2 * mean * b + overburden * b + 2.83L * mean * x, 11 * c * b);
            EXPECT_NEAR(soil.CurveAt(x, b).Ultimate(), expected, 1e-13L * expected);
        }
    }
}

TEST(PyCurves, MatlockReeseCoefficientsForLinearlyGrowingModulus)
{
    // Es = nh x built from user curves (p = 0 at the head, p = nh L y at the tip) against the non-dimensional
    // solution of Matlock & Reese (1960) for a long pile: free head y0 = 2.435 V T³/EI + 1.623 M T²/EI,
    // fixed head y0 = 0.93 V T³/EI, with T = (EI/nh)^(1/5).
    const Real length = 30, nh = 5000; // kN/m3
    EngineInput in = ElasticPileInput(length, 600, 2e8L, 1e9L, 300);
    SoilProperties top, bottom;
    top.unitWeight = bottom.unitWeight = 9;
    top.curve = {{0, 0}, {1, 0}};
    bottom.curve = {{0, 0}, {1, nh * length}};
    in.layers.push_back(Layer(17, 0, length, top, bottom));
    AnalysisData data = BuildAnalysis(in);
    const Real ei = 2e5L * 1000, t = std::pow(ei / (nh * 1000), Real(0.2));
    const Real v = 50e3, m = 40e3;
    PileModel pile(data, data.length);
    BeamColumnSolver solver(data.increments);
    CaseResult freeHead = solver.Solve(pile, {1, v, m, 0, false}, nullptr, nullptr);
    CaseResult fixedHead = solver.Solve(pile, {2, v, 0, 0, false}, nullptr, nullptr);
    ASSERT_TRUE(freeHead.ok());
    ASSERT_TRUE(fixedHead.ok());
    Real yFree = 2.435L * v * t * t * t / ei + 1.623L * m * t * t / ei;
    Real yFixed = 0.93L * v * t * t * t / ei;
    EXPECT_NEAR(freeHead.headDeflection, yFree, 0.01L * yFree);
    EXPECT_NEAR(fixedHead.headDeflection, yFixed, 0.01L * yFixed);
    for (const CaseResult* r : {&freeHead, &fixedHead}) {
        Equilibrium eq = Residuals(*r, 0);
        EXPECT_LT(std::fabs(eq.force), 0.002L * v);
        EXPECT_LT(std::fabs(eq.moment), 0.002L * v * length);
    }
}

TEST(PyCurves, SlopeAndBatterChangeTheUltimateResistanceByDirection)
{
    // Sand wedge in sloping ground, φ = 35°, γ' = 10, b = 0.6 m, x = 1.2 m: pst = 67.393 kN/m on level ground,
    // 45.019 loading downhill and 119.698 loading uphill with a slope of 10° (the flow value, 387 kN/m, is far
    // above). A slope of zero takes the level-ground coefficients unchanged.
    const Real ten = 10 * std::numbers::pi_v<Real> / 180;
    auto wedge = [](const SandCoefficients& k) { return (k.c1 * 1.2L + k.c2 * 0.6L) * 10 * 1.2L; };
    EXPECT_NEAR(wedge(SoilProfile::SandCoefficientsFor(35)), 67.393L, 1e-3L);
    EXPECT_NEAR(wedge(SoilProfile::SandCoefficientsFor(35, ten)), 45.019L, 1e-3L);
    EXPECT_NEAR(wedge(SoilProfile::SandCoefficientsFor(35, -ten)), 119.698L, 1e-3L);
    SandCoefficients level = SoilProfile::SandCoefficientsFor(35, 0), plain = SoilProfile::SandCoefficientsFor(35);
    EXPECT_EQ(level.c1, plain.c1);
    EXPECT_EQ(level.c2, plain.c2);
    // A slope too steep for a wedge to form uphill (tan β tan θ ≥ 1 from 27.5° at φ = 35°) leaves the flow.
    EXPECT_TRUE(SoilProfile::SandCoefficientsFor(35, -30 * std::numbers::pi_v<Real> / 180).wedgeImpossible);

    // The whole profile: API sand 0-2 m over soft clay (c 20, γ' 8) with the correction off. Loading downhill
    // the clay wedge at 3 m (σ'v = 28 kPa) is (3 + 1.4 + 2.5)·12/(1 + tan 10°) = 70.389 kN/m, uphill the level 82.8.
    struct Case {
        Real slope;
        Real batter;
    };
    for (Case c : {Case{0, 0}, Case{10, 0}, Case{0, 10}, Case{-10, -10}}) {
        SCOPED_TRACE("slope " + std::to_string(double(c.slope)) + ", batter " + std::to_string(double(c.batter)));
        EngineInput in = ElasticPileInput(10, 600, 2e8L, 1e9L, 100);
        in.layeringCorrection = false;
        in.groundSlope = c.slope;
        in.batter = c.batter;
        in.layers.push_back(Layer(7, 0, 2, Sand(10, 35), Sand(10, 35)));
        in.layers.push_back(Layer(1, 2, 10, Clay(8, 20), Clay(8, 20)));
        AnalysisData data = BuildAnalysis(in);
        EXPECT_EQ(data.soil.Asymmetric(), c.slope != 0 || c.batter != 0);
        const Real level = data.soil.CurveAt(1.2L, 0.6L).Ultimate();
        const Real clay = data.soil.CurveAt(3, 0.6L).Ultimate() / 1000;
        EXPECT_NEAR(clay, 82.8L, 1e-6L);
        for (int direction : {1, -1}) {
            PyCurve sand = data.soil.CurveAt(1.2L, 0.6L, direction);
            const Real towards = direction * c.slope; // positive: loading downhill
            const Real batter = direction * c.batter;
            if (c.slope == 0 && c.batter == 0) {
                // Level ground and a vertical pile reproduce the direction-free curve exactly.
                for (Real y : {1e-4L, 1e-3L, 0.01L, 0.1L})
                    EXPECT_EQ(sand.P(y), data.soil.CurveAt(1.2L, 0.6L).P(y));
                EXPECT_EQ(data.soil.CurveAt(3, 0.6L, direction).P(0.01L), data.soil.CurveAt(3, 0.6L).P(0.01L));
                continue;
            }
            const Real slopeRatio = towards > 0 ? 45.019L / 67.393L : towards < 0 ? 119.698L / 67.393L : 1;
            const Real batterRatio = BatterResistanceRatio(batter * std::numbers::pi_v<Real> / 180);
            EXPECT_NEAR(sand.Ultimate() / level, slopeRatio * batterRatio, 1e-4L);
            // Kubo's ratio: above 1 where the load pushes the pile into the soil beneath it.
            if (batter != 0) {
                EXPECT_EQ(batterRatio > 1, batter > 0);
            }
            EXPECT_NEAR(data.soil.CurveAt(3, 0.6L, direction).Ultimate() / 1000, towards > 0 ? 70.389L : 82.8L, 1e-3L);
        }
    }
}

TEST(PyCurves, LayeringCorrectionReachesWeakRockUnderSoil)
{
    // Soft clay (c 20 kPa, γ' 8) from 0 to 2 m over weak rock (qu 2000 kPa, RQD 50 %, αr = 2/3), b = 0.6 m.
    // The clay's resistance 36 + 14.8 z kN/m integrates to 101.6 kN over 2 m; the rock from its surface,
    // 800 (1 + 1.4 z/0.6), reaches it at 800 h + 933.33 h² = 101.6, h = 0.11229 m. At 2.5 m the rock is taken
    // 0.61229 m deep: pur = 1942.94 kN/m, against 1733.33 at its actual 0.5 m.
    for (bool corrected : {true, false}) {
        EngineInput in = ElasticPileInput(10, 600, 2e8L, 1e9L, 100);
        in.layeringCorrection = corrected;
        in.layers.push_back(Layer(1, 0, 2, Clay(8, 20), Clay(8, 20)));
        in.layers.push_back(Layer(10, 2, 10, Rock(2000, 500000, 50, 0.0005L), Rock(2000, 500000, 50, 0.0005L)));
        AnalysisData data = BuildAnalysis(in);
        EXPECT_NEAR(data.soil.EquivalentTopDepth(1), corrected ? 0.11229L : 2.0L, 1e-5L);
        EXPECT_NEAR(data.soil.CurveAt(2.5L, 0.6L).Ultimate() / 1000, corrected ? 1942.94L : 1733.33L, 0.01L);
    }
}

TEST(PyCurves, BatteredPileMeetsTheSoilAtItsVerticalDepth)
{
    // Soft clay over an elastic subgrade whose top lies 2 m below the head: along a pile battered 60° that
    // depth is reached 4 m from the head. The clay resistance grows with the vertical depth, half the distance
    // along the pile, and the subgrade takes over at 4 m along it.
    EngineInput in = ElasticPileInput(10, 600, 2e8L, 1e9L, 100);
    in.batter = 60;
    in.layers.push_back(Layer(1, 0, 2, Clay(8, 20), Clay(8, 20)));
    in.layers.push_back(Layer(16, 2, 5, Subgrade(20000), Subgrade(20000)));
    in.loads = {{1, 50, 0, 0, false}};
    AnalysisData data = BuildAnalysis(in);
    EXPECT_NEAR(data.verticalPerLength, 0.5L, 1e-15L);
    PileModel pile(data, data.length);
    const PileNode& clay = pile.nodes()[30];   // 3 m along, 1.5 m down: pu = (3 + 12/20 + 1.25)·12 = 58.2 kN/m
    const PileNode& subgrade = pile.nodes()[50]; // 5 m along, 2.5 m down: p = k b y = 12000 y
    EXPECT_NEAR(clay.curve.Ultimate() / 1000, 58.2L, 1e-9L);
    EXPECT_EQ(subgrade.curve.kind(), PyCurve::Kind::Linear);
    EXPECT_NEAR(subgrade.curve.P(0.01L) / 1000, 120.0L, 1e-9L);
    EXPECT_TRUE(pile.nodes()[40].onDiscontinuity);
}

// The folded modulus of a spring against pm/ym p(r)/r from the curve itself, r = max(y, floor)/ym, in the extended
// real: below the floor, on the curve's first part and beyond its joints (8 and 16 y50, the sand's tiny u), with
// multipliers that are not 1. The cyclic soft clay's parts beyond 3 y50 are left to the general secant, and so is
// every curve where no floor keeps the deflection from zero or ym is zero.
TEST(PyCurves, FoldedModulusIsTheSecantOfTheCurve)
{
    const Real pm = 0.7L, ym = 1.3L, floor = 1e-14L * 0.6L;
    const struct {
        const char* name;
        PyCurve curve;
        Real foldedUpTo; // deflection beyond which the general secant stands in
    } cases[] = {
        {"soft clay", PyCurve::SoftClay(180e3L, 0.012L, false, 0), 1e9L},
        {"soft clay, cyclic", PyCurve::SoftClay(180e3L, 0.012L, true, 0.4L), 3 * ym * 0.012L},
        {"stiff clay", PyCurve::StiffClay(900e3L, 0.003L, false, 1), 1e9L},
        {"stiff clay under its initial line", PyCurve::StiffClay(900e3L, 0.003L, false, 1, 2e8L), 1e9L},
        {"API sand", PyCurve::ApiSand(400e3L, 0.9L, 3e7L), 1e9L},
        {"elastic subgrade", PyCurve::Linear(1.2e7L), 1e9L},
        {"no soil", PyCurve(), 1e9L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FoldedSecant folded = c.curve.Folded(pm, ym, floor);
        for (Real y = 1e-17L; y < 2; y *= 1.03L) {
            SCOPED_TRACE(static_cast<double>(y));
            const Real r = std::max(y, floor) / ym;
            const Real expected = pm / ym * c.curve.P(r) / r;
            double modulus = 0;
            const bool given = folded.At(static_cast<double>(y), modulus);
            EXPECT_EQ(given, y < c.foldedUpTo);
            if (given) {
                EXPECT_NEAR(modulus, expected, 1e-13L * expected);
            }
        }
        double modulus = 0;
        EXPECT_FALSE(c.curve.Folded(pm, ym, 0).At(0, modulus)) << "a zero deflection without a floor";
        EXPECT_FALSE(c.curve.Folded(pm, 0, floor).At(1e-3, modulus)) << "ym of zero";
    }
}

// Two stiff-clay springs at once, each lane against pm/ym p(r)/r of its own curve and multipliers at its own
// deflection: one spring under its initial line, the other not, their deflections apart so that one lane can lie
// below the floor or beyond 16 y50 while the other does not. A pair with a spring of another form is refused.
TEST(PyCurves, TwoStiffClaySpringsAtOnceAreEachTheirSecant)
{
    const PyCurve lined = PyCurve::StiffClay(900e3L, 0.003L, false, 1, 2e8L);
    const PyCurve plain = PyCurve::StiffClay(400e3L, 0.008L, false, 1);
    const Real pm[] = {0.7L, 1.2L}, ym[] = {1.3L, 0.8L}, floor[] = {1e-14L * 0.6L, 1e-14L * 0.9L};
    const FoldedSecant springs[] = {lined.Folded(pm[0], ym[0], floor[0]), plain.Folded(pm[1], ym[1], floor[1])};
    const PyCurve* curves[] = {&lined, &plain};
    auto secant = [&](int k, Real y) {
        const Real r = std::max(y, floor[k]) / ym[k];
        return pm[k] / ym[k] * curves[k]->P(r) / r;
    };
    for (Real y = 1e-17L; y < 2; y *= 1.07L) {
        SCOPED_TRACE(static_cast<double>(y));
        for (int first : {0, 1}) {
            const int second = 1 - first;
            const Real ys[] = {y, 37 * y};
            double m0 = 0, m1 = 0;
            ASSERT_TRUE(FoldedSecant::AtTwo(springs[first], springs[second], static_cast<double>(ys[0]),
                                            static_cast<double>(ys[1]), m0, m1));
            EXPECT_NEAR(m0, secant(first, ys[0]), 1e-13L * secant(first, ys[0]));
            EXPECT_NEAR(m1, secant(second, ys[1]), 1e-13L * secant(second, ys[1]));
        }
    }
    const FoldedSecant sand = PyCurve::ApiSand(400e3L, 0.9L, 3e7L).Folded(pm[0], ym[0], floor[0]);
    double m0 = -1, m1 = -1;
    EXPECT_FALSE(FoldedSecant::AtTwo(springs[0], sand, 1e-3, 1e-3, m0, m1));
    EXPECT_FALSE(FoldedSecant::AtTwo(sand, springs[1], 1e-3, 1e-3, m0, m1));
    EXPECT_EQ(m0, -1);
    EXPECT_EQ(m1, -1);
}
