#include "EngineTestSupport.h"
#include "engine/section/BendingStiffnessUpdate.h"
#include "engine/section/MomentCurvature.h"
#include "engine/section/SectionFibers.h"
#include "engine/section/SectionMaterials.h"
#include "model/BarLayouts.h"
#include "model/InputCodes.h"
#include "model/SectionRec.h"
#include "model/StrandTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

using namespace kalno::engine;
using namespace kalno::engine::testing;

namespace {

constexpr Real Pi = std::numbers::pi_v<Real>;
constexpr Real Psi = 6894.757293168361L;
constexpr Real Ksi = 1000 * Psi;
constexpr Real Mpa = 1e6L;

// Stress-strain points of the published laws, worked by hand from their equations: Hognestad (1951) at
// f'c = 4000 psi, Mander et al. (1988) at f'cc = 44.160 MPa from f'co = 30 MPa, Mander (1983) hardening with
// P = 2, and the 270 ksi power formula of Devalapura & Tadros (1992) and the PCI 250 ksi two-part formula.
TEST(SectionMaterials, StressesMatchTheHandWorkedPointsOfEachLaw)
{
    struct Point {
        const char* law;
        Material material;
        Real strain;
        Real expected;
        Real unit;
    };
    Material hognestad = HognestadConcrete(4000 * Psi, 474.34L * Psi);
    Material mander = ManderConcrete(30 * Mpa, 44.160L * Mpa, 3 * Mpa, 0.012064L, 420 * Mpa, 0.09L);
    // Mander's own modulus is 5000 √f'co MPa: the points below are worked with it.
    mander.modulus = 27386 * Mpa;
    mander.manderR = mander.modulus / (mander.modulus - mander.peak / mander.peakStrain);
    Material hardening = HardeningRebar(420 * Mpa, 200000 * Mpa, 630 * Mpa, 0.008L, 0.10L);
    Point points[] = {
        {"Hognestad", hognestad, 0.0005L, 1563.6L, Psi},  {"Hognestad", hognestad, 0.0010L, 2649.4L, Psi},
        {"Hognestad", hognestad, 0.0030L, 3103.2L, Psi},  {"Hognestad", hognestad, 0.0038L, 2890.0L, Psi},
        {"Hognestad tension", hognestad, -0.0001L, -360.50L, Psi},
        {"Hognestad cracked", hognestad, -0.0002L, 0, Psi},
        {"Mander", mander, 0.001L, 21.764L, Mpa},          {"Mander", mander, 0.004L, 42.124L, Mpa},
        {"Mander", mander, 0.0067201L, 44.160L, Mpa},       {"Mander", mander, 0.010L, 43.171L, Mpa},
        {"hardening", hardening, 0.002L, 400.00L, Mpa},     {"hardening", hardening, 0.010L, 429.03L, Mpa},
        {"hardening", hardening, 0.050L, 567.97L, Mpa},     {"hardening tension", hardening, -0.100L, -630.00L, Mpa},
        {"270 strand", StrandSteel(1, 0.005L), 0, -142.23L, Ksi},
        {"270 strand", StrandSteel(1, 0.0086L), 0, -227.22L, Ksi},
        {"270 strand", StrandSteel(1, 0.015L), 0.005L, -243.04L, Ksi},
        {"270 strand", StrandSteel(1, 0.035L), 0, -270.00L, Ksi},
        {"250 strand", StrandSteel(0, 0.015L), 0, -245.35L, Ksi},
        {"250 strand", StrandSteel(0, 0.005L), 0, -142.50L, Ksi},
    };
    for (const Point& p : points)
        EXPECT_NEAR(p.material.Stress(p.strain) / p.unit, p.expected, std::fabs(p.expected) * 2e-4L + 0.02L)
            << p.law << " at " << double(p.strain);
    EXPECT_NEAR(mander.crushing, 0.01846L, 1e-5L);
}

// The circular-spiral example of Mander et al.: ds 500 mm, 12 mm spiral of 113.1 mm2 at 75 mm, fyh 420 MPa,
// ρcc 0.02 give ρs 0.012064, f'l 2.4223 MPa and f'cc 44.160 MPa; and the equal-confinement formula at the
// confinement ratios f'l/f'co of 0.1 and 0.3 (f'cc/f'co 1.5650 and 2.2912).
TEST(SectionMaterials, ManderConfinedStrengthAtPublishedConfinementRatios)
{
    Real rhoS = 0;
    Real fl = CircularConfinement(113.1L, 75, 12, 500, 0.02L, 420 * Mpa, true, rhoS);
    EXPECT_NEAR(rhoS, 0.012064L, 1e-6L);
    EXPECT_NEAR(fl / Mpa, 2.4223L, 2e-4L);
    EXPECT_NEAR(ManderConfinedStrength(30 * Mpa, fl) / Mpa, 44.160L, 5e-3L);
    EXPECT_NEAR(ManderConfinedStrength(1, 0.1L), 1.5650L, 1e-4L);
    EXPECT_NEAR(ManderConfinedStrength(1, 0.3L), 2.2912L, 1e-4L);
}

// ACI 318 nominal moment of a doubly reinforced rectangle by the Whitney block and strain compatibility at
// εcu = 0.003 under a thrust, the compression bars net of the concrete they displace; all in psi, in, lb.
Real WhitneyMoment(Real b, Real d, Real dc, Real as, Real asc, Real fc, Real fy, Real es, Real thrust = 0)
{
    Real beta = 0.85L;
    auto steel = [&](Real strain) { return std::clamp(es * strain, -fy, fy); };
    auto force = [&](Real c) {
        Real a = beta * c;
        return 0.85L * fc * a * b + asc * (steel(0.003L * (c - dc) / c) - (a > dc ? 0.85L * fc : 0)) +
               as * steel(0.003L * (c - d) / c);
    };
    Real lo = 0.1L, hi = 24 / beta;
    for (int i = 0; i < 200; ++i) {
        Real c = (lo + hi) / 2;
        (force(c) > thrust ? hi : lo) = c;
    }
    Real c = (lo + hi) / 2, a = beta * c, h = 24;
    return 0.85L * fc * a * b * (h / 2 - a / 2) +
           asc * (steel(0.003L * (c - dc) / c) - (a > dc ? 0.85L * fc : 0)) * (h / 2 - dc) -
           as * steel(0.003L * (c - d) / c) * (d - h / 2);
}

TEST(MomentCurvature, ReinforcedRectangleAgainstTransformedSectionWhitneyBlockAndSquashLoad)
{
    SectionFibers f = Build(*Rectangle(1), 1);
    const Real inch = 0.0254L, lbin = 4.4482216152605L * inch;
    Real fc = 4000, ec = 57000 * std::sqrt(fc), n = 29e6L / ec, fr = 7.5L * std::sqrt(fc);
    Real as = 3 * 0.79L, y = 12 - 2.5L;
    Real itr = 16 * std::pow(24.0L, 3) / 12 + 2 * (n - 1) * as * y * y; // in^4
    EXPECT_NEAR(f.section.InitialStiffness() / (ec * itr * Psi * std::pow(inch, 4)), 1, 1e-3L);

    MomentCurvatureCurve curve = ComputeMomentCurvature(f.section, 0, f.limits);
    ASSERT_TRUE(curve.ok());
    EXPECT_NEAR(curve.points.front().Stiffness() / (ec * itr * Psi * std::pow(inch, 4)), 1, 2e-3L);
    Real mcr = 0;
    ASSERT_TRUE(CrackingMoment(f.section, 0, mcr));
    // Hognestad's parabola is a little softer than Ec on the compression side, which lowers the fibre value
    // by about half a percent.
    EXPECT_NEAR(mcr / lbin / (fr * itr / 12), 1, 0.01L);
    // The design codes' gross-section value ignores the bars and lies well below.
    EXPECT_GT(mcr / lbin / (fr * 16 * 24 * 24 / 6), 1.1L);

    Real whitney = WhitneyMoment(16, 21.5L, 2.5L, as, as, fc, 60000, 29e6L);
    EXPECT_NEAR(curve.capacity / lbin / whitney, 1, 0.03L);

    Real p0 = 0.85L * fc * (16 * 24 - 2 * as) + 60000 * 2 * as;
    EXPECT_NEAR(f.section.CompressionCapacity() / 4.4482216152605L / p0, 1, 1e-3L);
    EXPECT_NEAR(f.section.TensionCapacity() / 4.4482216152605L / (-60000 * 2 * as), 1, 1e-9L);
    // Mn under a thrust near the balanced region still lies within the Whitney check's reach: a curve exists.
    EXPECT_FALSE(ComputeMomentCurvature(f.section, 1.01L * f.section.CompressionCapacity(), f.limits).ok());
}

// The balanced point of the same rectangle by hand: the tension bars yield (εy = 60/29 000) as the concrete
// reaches 0.003, so c = 0.003 d / (0.003 + εy) = 12.724 in. With the Whitney block (a = 10.815 in) the concrete
// carries 588.3 kips, the compression bars 2.37 (60 − 3.4) = 134.1 kips and the tension bars 142.2 kips:
// Pb = 580.2 kips and Mb = 588.3 (12 − a/2) + (134.1 + 142.2) 9.5 = 6503 in-kips. With the section's own
// Hognestad concrete integrated over the same strains (f''c = 3400 psi, ε0 = 0.001886, tension to fr), the
// compression bars net of that concrete: Pb = 526.07 kips and Mb = 6231.2 in-kips. Hognestad's block carries
// less than Whitney's where the concrete governs, so the fibre section meets the second and lies within 8 % of
// the first; its interaction diagram bends out most near Pb.
TEST(MomentCurvature, RectangleBalancedPointByHand)
{
    SectionFibers f = Build(*Rectangle(1), 1);
    const Real kip = 4448.2216152605L, inchKip = kip * 0.0254L;
    EXPECT_NEAR(WhitneyMoment(16, 21.5L, 2.5L, 2.37L, 2.37L, 4000, 60000, 29e6L, 580.2e3L) / 6503e3L, 1, 2e-3L);
    const Real pb = 526.07L * kip;
    MomentCurvatureCurve balanced = ComputeMomentCurvature(f.section, pb, f.limits);
    ASSERT_TRUE(balanced.ok());
    EXPECT_NEAR(balanced.capacity / inchKip / 6231.2L, 1, 0.01L);
    EXPECT_NEAR(balanced.capacity / inchKip / 6503, 1, 0.08L);
    Real phi = 0, eps0 = 0;
    ASSERT_TRUE(SolveCurvatureForStrain(f.section, f.section.Top(), 0.003L, pb, phi, eps0));
    EXPECT_NEAR((eps0 - phi * 9.5L * 0.0254L) / (-60.0L / 29000), 1, 0.01L); // the tension bars at yield
    Real best = 0, bestThrust = 0;
    for (Real ratio = -0.9L; ratio <= 0.9L; ratio += 0.05L) {
        Real thrust = ratio > 0 ? ratio * f.section.CompressionCapacity() : -ratio * f.section.TensionCapacity();
        MomentCurvatureCurve c = ComputeMomentCurvature(f.section, thrust, f.limits);
        ASSERT_TRUE(c.ok()) << double(ratio);
        if (c.capacity > best) {
            best = c.capacity;
            bestThrust = thrust;
        }
    }
    EXPECT_NEAR(bestThrust / pb, 1, 0.25L);
    EXPECT_NEAR(best / balanced.capacity, 1, 0.03L);
}

// The rectangle plain and confined by hoops, and a cased shaft with an H core, given in inches and psi or in
// millimetres and kPa: the same curves in SI.
TEST(MomentCurvature, SameSectionInUscsAndSiGivesTheSameCurve)
{
    auto hooped = [](int units) {
        Real len = units == 1 ? 1 : 25.4L, stress = units == 1 ? 1 : Psi / 1000;
        auto r = Rectangle(units);
        r->b_SectConfined = true;
        r->i_SectConfRebarType = 2;
        r->i_SectConfLegsX = 3;
        r->i_SectConfLegsY = 2;
        r->SectConfBarDiam = 0.5L * len;
        r->SectConfBarArea = 0.2L * len * len;
        r->SectConfSpacing = 4 * len;
        r->SectConfFyBar = 60000 * stress;
        return r;
    };
    auto cored = [](int units) {
        Real len = units == 1 ? 1 : 25.4L, stress = units == 1 ? 1 : Psi / 1000;
        auto r = Record(SectionType::CasedShaftWithCore);
        r->SectWidthDiameter = 36 * len;
        r->SectCasingWallThick = 0.5L * len;
        r->SectFyCasing = 36000 * stress;
        r->SectPileCasingModulus = 29e6L * stress;
        r->i_CoreType = 2;
        r->SectRectWidth = r->SectRectDepth = 10 * len;
        r->FlangeThickness = r->WebThickness = 0.5L * len;
        r->SectFyCore = 50000 * stress;
        r->SectEmodCore = 29e6L * stress;
        r->SectFpc = 4000 * stress;
        r->b_UseDefaultConcTensileStrength = true;
        r->b_SectRebarInCircle = true;
        r->i_SectNumBars = 12;
        r->i_SectNumBarsInBundle = 1;
        r->SectBarDiam = 1.128L * len;
        r->SectBarArea = 1.0L * len * len;
        r->SectRebarCover = 3 * len;
        r->SectFyBar = 60000 * stress;
        r->SectRebarModulus = 29e6L * stress;
        return r;
    };
    const std::function<std::unique_ptr<SectionRec>(int)> sections[] = {
        [](int units) { return Rectangle(units); }, hooped, cored};
    for (const auto& section : sections) {
        SectionFibers us = Build(*section(1), 1), si = Build(*section(2), 2);
        for (Real thrust : {Real(0), Real(1.5e6L), Real(-5e5L)}) {
            MomentCurvatureCurve a = ComputeMomentCurvature(us.section, thrust, us.limits);
            MomentCurvatureCurve b = ComputeMomentCurvature(si.section, thrust, si.limits);
            ASSERT_TRUE(a.ok() && b.ok());
            ASSERT_EQ(a.points.size(), b.points.size());
            EXPECT_NEAR(a.capacity / b.capacity, 1, 1e-9L);
            for (std::size_t i = 0; i < a.points.size(); ++i) {
                EXPECT_NEAR(a.points[i].curvature / b.points[i].curvature, 1, 1e-9L);
                EXPECT_NEAR(a.points[i].moment / b.points[i].moment, 1, 1e-8L) << i;
            }
        }
    }
}

// A 610 mm steel pipe with a 12.7 mm wall, fy 345 MPa: first yield at fy S and a plateau at fy Z.
TEST(MomentCurvature, SteelPipeYieldsAtFySAndReachesFyZ)
{
    auto r = Record(4);
    r->SectWidthDiameter = 610;
    r->SectCasingWallThick = 12.7L;
    r->SectFyCasing = 345000;
    r->SectPileCasingModulus = 2e8L;
    SectionFibers f = Build(*r, 2);
    Real d = 0.610L, di = d - 2 * 0.0127L, fy = 345 * Mpa, e = 200000 * Mpa;
    Real s = Pi * (std::pow(d, 4) - std::pow(di, 4)) / (32 * d);
    Real z = (std::pow(d, 3) - std::pow(di, 3)) / 6;
    MomentCurvatureCurve curve = ComputeMomentCurvature(f.section, 0, f.limits);
    ASSERT_TRUE(curve.ok());
    EXPECT_NEAR(curve.points.back().moment / (fy * z), 1, 0.01L);
    EXPECT_NEAR(curve.capacity / (fy * z), 1, 0.01L);
    Real phiY = fy / (e * d / 2);
    Real eps0 = 0, n = 0, my = 0;
    ASSERT_TRUE(SolveCentroidStrain(f.section, phiY, 0, 0, eps0));
    f.section.Resultants(eps0, phiY, n, my);
    EXPECT_NEAR(my / (fy * s), 1, 0.01L);
    EXPECT_NEAR(f.section.InitialStiffness() / (e * Pi * (std::pow(d, 4) - std::pow(di, 4)) / 64), 1, 1e-3L);
}

// A drilled shaft whose spiral is Mander's worked example: the core concrete carries his f'cc.
TEST(MomentCurvature, DrilledShaftCoreTakesTheConfinedStrengthOfItsSpiral)
{
    auto r = Record(1);
    r->SectWidthDiameter = 600;
    r->SectFpc = 30000;
    r->b_UseDefaultConcTensileStrength = true;
    r->b_SectRebarInCircle = true;
    r->i_SectNumBars = 10;
    r->i_SectNumBarsInBundle = 1;
    r->SectBarDiam = 22.36L;
    r->SectBarArea = 0.02L * Pi * 250 * 250 / 10;
    r->SectRebarCover = 56;
    r->SectFyBar = 420000;
    r->SectRebarModulus = 2e8L;
    r->b_SectConfined = true;
    r->i_SectConfRebarType = 1;
    r->SectConfBarDiam = 12;
    r->SectConfBarArea = 113.1L;
    r->SectConfSpacing = 75;
    r->SectConfFyBar = 420000;
    r->SectConfEsuBar = 0.09L;
    SectionFibers f = Build(*r, 2);
    bool found = false;
    for (const Material& m : f.section.materials())
        if (m.kind == MaterialKind::ConfinedConcrete) {
            found = true;
            // Mander's f'co is the cylinder strength; the section's unconfined concrete peaks at 0.85 f'c.
            EXPECT_NEAR(m.peak / Mpa, 44.160L, 0.01L);
            EXPECT_NEAR(m.crushing, 0.01846L, 2e-5L);
        }
    EXPECT_TRUE(found);
    MomentCurvatureCurve curve = ComputeMomentCurvature(f.section, 1e6L, f.limits);
    ASSERT_TRUE(curve.ok());
    EXPECT_GT(curve.capacity, 0);
}

// Prestressed piles of 14 in with 8 strands of 0.5 in 270 ksi and 200 kip of effective prestress: the moment
// that brings the bottom fibre back to zero stress is Pe Itr / (Atr yt) of the transformed section. The
// concrete is given as a user curve straight at Ec, so that the hand formula's linear concrete holds exactly.
TEST(MomentCurvature, PrestressedPileDecompressionMoment)
{
    struct Case {
        int type;
        int pattern; // 0 circle, 1 square
        Real voidDiameter;
        Real area, inertia; // gross concrete, in2 and in4
    };
    const Real w = 14, v = 6;
    const Case cases[] = {
        {7, 1, 0, w * w, std::pow(w, 4) / 12},
        {5, 0, 0, Pi * w * w / 4, Pi * std::pow(w, 4) / 64},
        {6, 0, v, Pi * (w * w - v * v) / 4, Pi * (std::pow(w, 4) - std::pow(v, 4)) / 64},
        {8, 1, v, w * w - Pi * v * v / 4, std::pow(w, 4) / 12 - Pi * std::pow(v, 4) / 64},
        // Regular octagon of side a = w (√2 − 1): A = 2 (1 + √2) a², I = (11 + 8√2) a⁴ / 12.
        {9, 1, 0, 2 * (1 + std::sqrt(Real(2))) * std::pow(w * (std::sqrt(Real(2)) - 1), 2),
         (11 + 8 * std::sqrt(Real(2))) / 12 * std::pow(w * (std::sqrt(Real(2)) - 1), 4)},
    };
    for (const Case& c : cases) {
        auto r = Record(c.type);
        r->SectWidthDiameter = w;
        r->SectCoreVoidDiameter = c.voidDiameter;
        r->SectChamfer = 0;
        r->SectFpc = 6000;
        r->b_UseDefaultConcTensileStrength = true;
        r->i_StrandFamilyType = 1;
        r->i_StrandSizeNdxInFamily = 3;
        r->i_SectNumStrands = 8;
        r->i_StrandPatternType = c.pattern;
        r->SectStrandCover = 2.5L;
        r->SectPrestressForce = 250000;
        r->SectPrestressLoss = 0.2L;
        r->b_AutoPositionStrands = true;
        r->b_InputConcreteStressStrain = true;
        r->i_SectConcSSpnts = 2;
        r->SectConcStrain[1] = 0;
        r->SectConcStress[1] = 0;
        r->SectConcStrain[2] = 0.003L;
        r->SectConcStress[2] = 0.003L * 57000 * std::sqrt(Real(6000));
        SectionFibers f = Build(*r, 1);
        int index = StrandTableIndex(1, 3);
        Real aps = StrandArea(index), dps = StrandDiameter(index);
        BarLayout layout = c.pattern == 0 ? PlaceBarsInCircle(8, 1, w, 2.5L, dps) : PlaceStrandsInSquare(8, w, 2.5L, dps);
        ASSERT_TRUE(layout.Placed());
        Real ec = 57000 * std::sqrt(Real(6000)), n = 28.5e6L / ec;
        Real atr = c.area + (n - 1) * 8 * aps, itr = c.inertia, pe = 200000;
        for (const SectionPoint& p : layout.positions)
            itr += (n - 1) * aps * p.y * p.y;
        Real expected = pe * itr / (atr * w / 2); // in-lb
        Real phi = 0, eps0 = 0, axial = 0, moment = 0;
        ASSERT_TRUE(SolveCurvatureForStrain(f.section, f.section.Bottom(), 0, 0, phi, eps0));
        f.section.Resultants(eps0, phi, axial, moment);
        EXPECT_NEAR(moment / (4.4482216152605L * 0.0254L) / expected, 1, 0.01L) << "type " << c.type;
    }
}

} // namespace

namespace {

// The envelope of a curve that dips twice, the second time to its end: level at the largest moment so far
// until the curve regains it, on the segment where it does (by hand: 2.5 + 1.5 t = 3 at t = 1/3), and level
// to the curve's last curvature. Status, thrust and capacity are the curve's.
TEST(MomentCurvature, NonDecreasingEnvelopeIsLevelAcrossEachDip)
{
    MomentCurvatureCurve c;
    c.thrust = 7;
    c.capacity = 4;
    c.points = {{1, 1}, {3, 2}, {2, 3}, {2.5L, 4}, {4, 5}, {3.5L, 6}, {3, 7}};
    const MomentCurvatureCurve e = NonDecreasingEnvelope(c);
    const std::vector<std::pair<Real, Real>> expected = {{1, 1}, {3, 2}, {3, 4 + 1 / 3.0L}, {4, 5}, {4, 7}};
    ASSERT_EQ(e.points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(e.points[i].moment, expected[i].first, 1e-15L) << i;
        EXPECT_NEAR(e.points[i].curvature, expected[i].second, 1e-15L) << i;
    }
    EXPECT_EQ(e.thrust, 7);
    EXPECT_EQ(e.capacity, 4);
    EXPECT_TRUE(e.ok());
    // A rising curve is its own envelope.
    c.points = {{1, 1}, {2, 2}, {2, 3}, {5, 4}};
    EXPECT_EQ(NonDecreasingEnvelope(c).points.size(), 4u);
}

} // namespace

// A drilled shaft 1.8 m across with twenty 32 mm bars and no thrust, its concrete in 80 layers as the engine
// cuts a shaft, against the same shaft in 4000 layers. Past cracking the crack front crosses a layer of the
// coarse mesh in every step of curvature; where the whole tension of the layer it reaches went at once, the
// moment zig-zagged from one point to the next (1283, 1307, 1295, 1339 kN-m where the fine mesh goes 1301, 1298,
// 1315, 1353) by up to 1.8 %. Every point agrees with the fine mesh, interpolated to its curvature.
TEST(MomentCurvature, CrackedShaftFollowsAFineFibreMesh)
{
    auto shaft = [](int layers) {
        FiberSection s;
        const Real fc = 31.9L * Mpa, barDiameter = 0.03226L, barCircle = 1.8L - 2 * 0.065L - barDiameter;
        const int concrete = s.AddMaterial(HognestadConcrete(fc, DefaultRupture(fc)));
        const int steel = s.AddMaterial(ElastoPlasticSteel(517 * Mpa, 200000 * Mpa));
        s.AddLayers(Outline::Disc(1.8L), concrete, layers);
        for (int i = 0; i < 20; ++i)
            s.AddPoint(Pi * barDiameter * barDiameter / 4, barCircle / 2 * std::sin(2 * Pi * i / 20), steel, concrete);
        return s;
    };
    const MomentCurvatureCurve coarse = ComputeMomentCurvature(shaft(80), 0, CurveLimits{});
    const MomentCurvatureCurve fine = ComputeMomentCurvature(shaft(4000), 0, CurveLimits{});
    ASSERT_TRUE(coarse.ok());
    ASSERT_TRUE(fine.ok());
    Real cracking = 0;
    ASSERT_TRUE(CrackingMoment(shaft(4000), 0, cracking));
    bool pastCracking = false;
    for (const CurvePoint& p : coarse.points) {
        auto it = std::lower_bound(fine.points.begin(), fine.points.end(), p.curvature,
                                   [](const CurvePoint& q, Real k) { return q.curvature < k; });
        if (it == fine.points.begin() || it == fine.points.end())
            continue;
        const CurvePoint &a = *(it - 1), &b = *it;
        const Real reference = a.moment + (b.moment - a.moment) * (p.curvature - a.curvature) / (b.curvature - a.curvature);
        pastCracking = pastCracking || p.moment > cracking;
        EXPECT_NEAR(p.moment / reference, 1, 0.003L) << p.curvature;
    }
    EXPECT_TRUE(pastCracking);
}
