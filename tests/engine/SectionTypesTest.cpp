#include "EngineTestSupport.h"
#include "engine/analyses/LateralAnalysis.h"
#include "engine/section/MomentCurvature.h"
#include "engine/input/Validation.h"
#include "engine/section/SectionFibers.h"
#include "engine/section/SectionMaterials.h"
#include "model/BarLayouts.h"
#include "model/InputCodes.h"
#include "model/SectionRec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

using namespace kalno::engine;
using namespace kalno::engine::testing;

namespace {

constexpr Real Pi = std::numbers::pi_v<Real>;
constexpr Real Psi = 6894.757293168361L;
constexpr Real Inch = 0.0254L;
constexpr Real Mpa = 1e6L;

// Rolled shapes from the dimensions of the input file, fillets left out: the elastic stiffness E I and the
// plateau of the curve fy Z against the plate sums worked by hand (in, in^4, in^3). The symmetric shapes'
// plastic moduli are the closed forms bf tf (d − tf) + tw (d − 2tf)² / 4 and tf bf² / 2 + (d − 2tf) tw² / 4;
// the channel about its weak axis and the tee have their plastic axis off the centroid (0.2924 in from the
// channel's back, 0.3156 in below the tee's top). The tabulated W8X31 moduli of the AISC manual (Ix 110, Zx
// 30.4, Iy 37.1, Zy 14.1, with fillets) lie within 2 % of the plate sums.
TEST(SectionTypes, RolledShapesReachTheirHandWorkedPlasticMoments)
{
    struct Case {
        const char* what;
        int type, family;
        const char* name;
        Real width, depth, flange, web;
        Real area, inertia, plastic;
    };
    const Case cases[] = {
        {"W8X31 strong", SectionType::RolledShapeStrong, 0, "W8X31", 8, 8, 0.435L, 0.285L, 8.99205L, 108.29720L, 29.94833L},
        {"W8X31 weak", SectionType::RolledShapeWeak, 0, "W8X31", 8, 8, 0.435L, 0.285L, 8.99205L, 37.13375L, 14.06478L},
        {"HP10X42 strong", SectionType::RolledShapeStrong, 3, "HP10X42", 10.1L, 9.70L, 0.420L, 0.415L,
         2 * 10.1L * 0.420L + 0.415L * (9.70L - 0.84L),
         (10.1L * std::pow(9.70L, 3) - (10.1L - 0.415L) * std::pow(9.70L - 0.84L, 3)) / 12,
         10.1L * 0.420L * (9.70L - 0.420L) + 0.415L * std::pow(9.70L - 0.84L, 2) / 4},
        {"C10X20 weak", SectionType::RolledShapeWeak, 4, "C10X20", 2.74L, 10, 0.436L, 0.379L, 5.84879L, 3.50569L, 3.07368L},
        {"tee strong", SectionType::RolledShapeStrong, 7, "WT", 8, 4, 0.5L, 0.3L, 5.05L, 4.48194L, 2.56555L},
        {"HSS6X4 strong", SectionType::RolledShapeStrong, 11, "HSS6X4X1/4", 6, 4, 0.233L, 0.233L, 4.44284L, 11.64564L, 6.72125L},
    };
    for (const Case& c : cases) {
        auto r = Record(c.type);
        r->AISCitype = c.family;
        r->AISCname = c.name;
        r->SectRectWidth = c.width;
        r->SectRectDepth = c.depth;
        r->FlangeThickness = c.flange;
        r->WebThickness = c.web;
        r->SectFyCasing = 50000;
        r->SectPileCasingModulus = 29e6L;
        SectionFibers f = Build(*r, 1);
        const Real fy = 50000 * Psi, e = 29e6L * Psi;
        EXPECT_NEAR(f.section.CompressionCapacity() / (fy * c.area * Inch * Inch), 1, 1e-3L) << c.what;
        EXPECT_NEAR(f.section.InitialStiffness() / (e * c.inertia * std::pow(Inch, 4)), 1, 3e-3L) << c.what;
        MomentCurvatureCurve curve = ComputeMomentCurvature(f.section, 0, f.limits);
        ASSERT_TRUE(curve.ok()) << c.what;
        EXPECT_NEAR(curve.capacity / (fy * c.plastic * std::pow(Inch, 3)), 1, 0.01L) << c.what;
        EXPECT_NEAR(f.width / Inch, c.type == SectionType::RolledShapeStrong ? c.width : c.depth, 1e-9L) << c.what;
    }
    // The tabulated W8X31 (A 9.13 in2, Ix 110 in4) agrees with its plates; an area twice as large is noted.
    for (Real area : {Real(9.13L), Real(18.26L)}) {
        auto w = Record(SectionType::RolledShapeStrong);
        w->AISCname = "W8X31";
        w->SectRectWidth = w->SectRectDepth = 8;
        w->FlangeThickness = 0.435L;
        w->WebThickness = 0.285L;
        w->SectEAreaTop = area;
        w->SectEInertiaTop = 110;
        w->SectFyCasing = 50000;
        w->SectPileCasingModulus = 29e6L;
        EXPECT_EQ(Build(*w, 1).notes.size(), area > 10 ? 1u : 0u);
    }
    // A pipe of the shapes database is a ring of the section's diameter and wall: Z = (D³ − (D − 2t)³) / 6.
    auto pipe = Record(SectionType::RolledShapeStrong);
    pipe->AISCitype = 12;
    pipe->AISCname = "Pipe12STD";
    pipe->SectWidthDiameter = 12.75L;
    pipe->SectCasingWallThick = 0.375L;
    pipe->SectFyCasing = 35000;
    pipe->SectPileCasingModulus = 29e6L;
    SectionFibers f = Build(*pipe, 1);
    MomentCurvatureCurve curve = ComputeMomentCurvature(f.section, 0, f.limits);
    ASSERT_TRUE(curve.ok());
    Real z = (std::pow(12.75L, 3) - std::pow(12.0L, 3)) / 6;
    EXPECT_NEAR(curve.capacity / (35000 * Psi * z * std::pow(Inch, 3)), 1, 0.01L);
    // A family without dimensions is refused rather than computed on zeros.
    pipe->AISCitype = 0;
    SectionFibers none;
    EXPECT_EQ(BuildSectionFibers(*pipe, UnitScale::ForUnits(1), 0.003L, none), 127);
}

// A 36 in cased shaft, wall 0.5 in (fy 36 ksi), f'c 4000 psi, 12 bars of 1 in2 at 3 in cover inside the casing
// (fy 60 ksi), and a steel core: a 12.75 by 0.5 in pipe, empty or filled, or a 10 by 10 in H of 0.5 in plates
// (fy 50 ksi). By hand: P0 = 0.85 f'c Ac + Σ fy As and EI = Es (Icasing + Icore) + Ec Ic + (Es − Ec) Σ Ab y²,
// with Σ y² = n R² / 2 for n bars on a circle of radius R.
TEST(SectionTypes, CasedShaftWithCoreAgainstItsSquashLoadAndTransformedStiffness)
{
    const Real d = 36, t = 0.5L, inside = d - 2 * t, fc = 4000, es = 29e6L, ec = 57000 * std::sqrt(fc);
    const Real bars = 12, ab = 1.0L, db = 1.128L, radius = inside / 2 - 3 - db / 2;
    const Real aCasing = Pi * (d * d - inside * inside) / 4, iCasing = Pi * (std::pow(d, 4) - std::pow(inside, 4)) / 64;
    struct Case {
        const char* what;
        int core;
        bool filled;
        Real coreArea, coreInertia, coreOutsideArea, coreOutsideInertia; // steel; and the concrete it takes up
    };
    const Real dk = 12.75L, wk = 0.5L, di = dk - 2 * wk;
    const Real pipeA = Pi * (dk * dk - di * di) / 4, pipeI = Pi * (std::pow(dk, 4) - std::pow(di, 4)) / 64;
    const Real hA = 10 * 10 - 9.5L * 9, hI = (10 * 1000 - 9.5L * 729) / 12;
    const Case cases[] = {
        {"empty pipe", 0, false, pipeA, pipeI, Pi * dk * dk / 4, Pi * std::pow(dk, 4) / 64},
        {"filled pipe", 0, true, pipeA, pipeI, pipeA, pipeI},
        {"H strong", 1, false, hA, hI, hA, hI},
    };
    for (const Case& c : cases) {
        auto r = Record(SectionType::CasedShaftWithCore);
        r->SectWidthDiameter = d;
        r->SectCasingWallThick = t;
        r->SectFyCasing = 36000;
        r->SectPileCasingModulus = es;
        r->i_CoreType = c.core;
        r->SectCoreDiameter = dk;
        r->SectCoreWallThick = wk;
        r->b_FillCoreWithConcrete = c.filled;
        r->SectRectWidth = 10;
        r->SectRectDepth = 10;
        r->FlangeThickness = 0.5L;
        r->WebThickness = 0.5L;
        r->SectFyCore = 50000;
        r->SectEmodCore = es;
        r->SectFpc = fc;
        r->b_UseDefaultConcTensileStrength = true;
        r->b_SectRebarInCircle = true;
        r->i_SectNumBars = int(bars);
        r->i_SectNumBarsInBundle = 1;
        r->SectBarDiam = db;
        r->SectBarArea = ab;
        r->SectRebarCover = 3;
        r->SectFyBar = 60000;
        r->SectRebarModulus = es;
        SectionFibers f = Build(*r, 1);
        const Real concreteArea = Pi * inside * inside / 4 - c.coreOutsideArea - bars * ab;
        const Real p0 = 0.85L * fc * concreteArea + 36000 * aCasing + 50000 * c.coreArea + 60000 * bars * ab;
        EXPECT_NEAR(f.section.CompressionCapacity() / (p0 * 4.4482216152605L), 1, 2e-3L) << c.what;
        const Real concreteInertia = Pi * std::pow(inside, 4) / 64 - c.coreOutsideInertia;
        const Real ei = es * (iCasing + c.coreInertia) + ec * concreteInertia + (es - ec) * bars * ab * radius * radius / 2;
        EXPECT_NEAR(f.section.InitialStiffness() / (ei * Psi * std::pow(Inch, 4)), 1, 3e-3L) << c.what;
        MomentCurvatureCurve curve = ComputeMomentCurvature(f.section, 0, f.limits);
        EXPECT_TRUE(curve.ok() && curve.capacity > 0) << c.what;
    }
}

// Mander's confinement of a rectangle by hoops and ties, worked by hand: a 600 mm square, bars of 25 mm on a
// 4 by 4 perimeter grid at 40 mm cover, hoops of 12 mm (113.1 mm2) at 100 mm, fyh 420 MPa, f'co 30 MPa. The core
// to the hoop centreline is 532 mm, the twelve clear spaces 140 mm (Σ w'² = 235 200 mm²), ρcc = 0.020813 and
// ke = 0.74029. Four legs each way give ρx = ρy = 0.0085038, f'l = 2.6440 MPa and f'cc = 45.252 MPa, with
// εcu = 0.004 + 1.4 (ρx + ρy) fyh εsu / f'cc = 0.023889 at εsu = 0.09. With two legs across the width the
// pressures are 2.6440 and 1.3220 MPa: the smaller gives f'cc = 38.300 MPa (εcu = 0.021625), and the report says so.
TEST(SectionTypes, RectangularHoopsConfineTheCoreByMandersEffectiveness)
{
    RectangularConfinementPressure p =
        RectangularConfinement(532, 532, 100, 12, 4 * 113.1L, 4 * 113.1L, 235200, 0.0208127L, 420 * Mpa);
    EXPECT_NEAR(p.effectiveness, 0.740293L, 2e-6L);
    EXPECT_NEAR(p.rhoX, 0.00850376L, 1e-8L);
    EXPECT_NEAR(p.flX / Mpa, 2.64402L, 1e-4L);

    struct Case {
        int legsX;
        Real fcc, ecu;
        bool note;
    };
    for (const Case& c : {Case{4, 45.252L, 0.023889L, false}, Case{2, 38.300L, 0.021625L, true}}) {
        auto r = Record(SectionType::Rectangular);
        r->SectRectWidth = 600;
        r->SectRectDepth = 600;
        r->SectFpc = 30000;
        r->b_UseDefaultConcTensileStrength = true;
        r->i_SectRebarPattern = 1;
        r->i_SectNumBars = 12;
        r->i_SectRebarNumberX = 4;
        r->i_SectRebarNumberY = 4;
        r->i_SectNumBarsInBundle = 1;
        r->SectBarDiam = 25;
        r->SectBarArea = Pi * 25 * 25 / 4;
        r->SectRebarCover = 40;
        r->SectRebarOffset = 0;
        r->SectFyBar = 420000;
        r->SectRebarModulus = 2e8L;
        r->b_SectConfined = true;
        r->i_SectConfRebarType = 2;
        r->i_SectConfLegsX = c.legsX;
        r->i_SectConfLegsY = 4;
        r->SectConfBarDiam = 12;
        r->SectConfBarArea = 113.1L;
        r->SectConfSpacing = 100;
        r->SectConfFyBar = 420000;
        r->SectConfEsuBar = 0.09L;
        SectionFibers f = Build(*r, 2);
        int confined = 0;
        for (const Material& m : f.section.materials())
            if (m.kind == MaterialKind::ConfinedConcrete) {
                ++confined;
                EXPECT_NEAR(m.peak / Mpa, c.fcc, 2e-3L) << c.legsX;
                EXPECT_NEAR(m.crushing, c.ecu, 2e-6L) << c.legsX;
            }
        EXPECT_EQ(confined, 1);
        EXPECT_EQ(f.notes.empty(), !c.note);
        // The squash load stays the design codes' 0.85 f'c (Ag − Ast) + fy Ast, confined core or not.
        const Real ast = 12 * Pi * 25 * 25 / 4 * 1e-6L;
        EXPECT_NEAR(f.section.CompressionCapacity() / (0.85L * 30 * Mpa * (0.36L - ast) + 420 * Mpa * ast), 1, 2e-3L);
        MomentCurvatureCurve curve = ComputeMomentCurvature(f.section, 2e6L, f.limits);
        EXPECT_TRUE(curve.ok());
    }
}

// An elastic-plastic pile on a constant Winkler foundation (b 0.6 m, EI 2e5 kN m2, k 20 000 kN/m3, so
// λ = 0.278 /m) under a head shear of 100 kN. Hetényi's free-headed semi-infinite beam gives y0 = 2 V λ / Epy and
// Mmax = V e^(−π/4) sin(π/4) / λ = 0.3224 V / λ. With the plastic moment well above it the pile is elastic;
// with the plastic moment below it a hinge forms: the largest moment stays on the plastic branch, between Mp
// and the end of the curve at 1.019 Mp, and the head deflects more. Far below it the moment the pile needs
// lies beyond the curve: the case fails.
TEST(SectionTypes, ElasticPlasticPileYieldsAtItsPlasticMoment)
{
    const Real width = 600, modulus = 2e8L, inertia = 1e9L, k = 20000, v = 100;
    const Real epy = k * width / 1000, ei = modulus * inertia * 1e-12L, lambda = std::pow(epy / (4 * ei), Real(0.25));
    const Real y0 = 2 * v * lambda / epy, mmax = v * std::exp(-Pi / 4) * std::sin(Pi / 4) / lambda; // m, kN m
    for (Real ratio : {Real(2), Real(0.9), Real(0.7), Real(0.4)}) {
        EngineInput in = ElasticPileInput(30, width, modulus, inertia, 200);
        in.tolerance = 1e-9L;
        in.layers.push_back(Layer(16, 0, 30, Subgrade(k), Subgrade(k)));
        in.loads.push_back({1, v, 0, 0, false});
        auto record = Record(SectionType::ElasticPlastic);
        record->SectTopMomentCapacity = record->SectBotMomentCapacity = ratio * mmax;
        in.sections[0].type = SectionType::ElasticPlastic;
        in.sections[0].record = std::move(record);
        AnalysisData data = BuildAnalysis(in);
        LateralResults r = RunLateralAnalysis(data);
        ASSERT_EQ(r.sectionCurves.error, 0);
        const CaseResult& c = r.cases[0].result;
        if (ratio < 0.5L) {
            EXPECT_EQ(c.failure, CaseFailure::SectionCapacity);
            continue;
        }
        ASSERT_TRUE(c.ok()) << ratio << " " << c.iterations;
        const Real moment = std::fabs(c.maxMoment) / 1000, deflection = c.headDeflection;
        if (ratio > 1) {
            EXPECT_NEAR(deflection / y0, 1, 5e-3L);
            EXPECT_NEAR(moment / mmax, 1, 5e-3L);
        } else {
            EXPECT_GE(moment, 0.999L * ratio * mmax);
            EXPECT_LE(moment, 1.019L * ratio * mmax);
            EXPECT_GT(deflection, 1.01L * y0);
        }
    }
}

} // namespace

namespace {

// The conditions behind the section warnings, each from its hand figures:
// - at 0.95 of the squash load the uniform strain of 0.0038 gives the Hognestad concrete only 0.85 of its peak,
//   0.85 (3400) (384 − 4.74) + 60 000 (4.74) = 1380 kips < 0.95 (1573.9) = 1495 kips: the extreme fibre cannot
//   reach the ultimate strain, and the curve ends short of it with a positive capacity (-305);
// - a pile whose strands all stand 4 in above the axis is bent backwards by its prestress: the first moments of
//   its curve are negative, left out (-306);
// - six bars of 0.11 in2 crack at about fr Ig / yt = 474 (1536) = 729 in-kips but hold only about
//   As fy (d − a/2) = 0.33 (60) (21.4) = 424 in-kips at the nominal strain (-355);
// - the section of 0.79 in2 bars does none of these at zero thrust.
TEST(SectionTypes, CurvesFlagTheConditionsOfTheSectionWarnings)
{
    SectionFibers normal = Build(*Rectangle(1), 1);
    MomentCurvatureCurve plain = ComputeMomentCurvature(normal.section, 0, normal.limits);
    ASSERT_TRUE(plain.ok());
    EXPECT_FALSE(plain.shortened || plain.negativeMoments || plain.peakBeforeNominal);

    const Real kip = 4448.2216152605L;
    EXPECT_NEAR(normal.section.CompressionCapacity() / kip, 0.85L * 4 * (384 - 4.74L) + 60 * 4.74L, 1);
    MomentCurvatureCurve high = ComputeMomentCurvature(normal.section, 0.95L * normal.section.CompressionCapacity(), normal.limits);
    ASSERT_TRUE(high.ok());
    EXPECT_TRUE(high.shortened);
    EXPECT_GT(high.capacity, 0);

    SectionFibers light = Build(*Rectangle(1, 0.11L), 1);
    MomentCurvatureCurve weak = ComputeMomentCurvature(light.section, 0, light.limits);
    ASSERT_TRUE(weak.ok());
    EXPECT_TRUE(weak.peakBeforeNominal);
    EXPECT_LT(weak.capacity / (kip * 0.0254L), 0.7L * 729);

    auto pile = Record(SectionType::SquarePrestressed);
    pile->SectWidthDiameter = 14;
    pile->SectFpc = 6000;
    pile->b_UseDefaultConcTensileStrength = true;
    pile->i_StrandFamilyType = 1;
    pile->b_AutoPositionStrands = false;
    pile->i_SectNumStrands = 4;
    for (int j = 1; j <= 4; ++j) {
        pile->ia_StrandManualSizeIndexInFamily[j] = 3;
        pile->are_SectBarXc[j] = -4.5L + 3 * (j - 1);
        pile->are_SectBarYc[j] = 4;
    }
    pile->SectPrestressForce = 100000;
    pile->SectPrestressLoss = 0.2L;
    SectionFibers eccentric = Build(*pile, 1);
    MomentCurvatureCurve backwards = ComputeMomentCurvature(eccentric.section, 0, eccentric.limits);
    ASSERT_TRUE(backwards.ok());
    EXPECT_TRUE(backwards.negativeMoments);
    for (const CurvePoint& p : backwards.points)
        EXPECT_GT(p.moment, 0);
}

} // namespace

namespace {

// Every section type of this stage passes the input checks and carries a pile in clay: a cased shaft with an
// H core, an elastic-plastic section, a rolled W shape and a rectangle with hoops, each 20 m long.
TEST(SectionTypes, NewTypesPassTheChecksAndCarryAPile)
{
    auto core = Record(SectionType::CasedShaftWithCore);
    core->SectWidthDiameter = 914;
    core->SectCasingWallThick = 12.7L;
    core->SectFyCasing = 248000;
    core->SectPileCasingModulus = 2e8L;
    core->i_CoreType = 1;
    core->SectRectWidth = core->SectRectDepth = 254;
    core->FlangeThickness = core->WebThickness = 12.7L;
    core->SectFyCore = 345000;
    core->SectEmodCore = 2e8L;
    core->SectFpc = 28000;
    core->b_UseDefaultConcTensileStrength = true;
    core->b_SectRebarInCircle = true;
    core->i_SectNumBars = 12;
    core->i_SectNumBarsInBundle = 1;
    core->SectBarDiam = 25.4L;
    core->SectBarArea = 510;
    core->SectRebarCover = 75;
    core->SectFyBar = 414000;
    core->SectRebarModulus = 2e8L;
    auto plastic = Record(SectionType::ElasticPlastic);
    plastic->SectTopMomentCapacity = plastic->SectBotMomentCapacity = 800;
    auto rolled = Record(SectionType::RolledShapeStrong);
    rolled->AISCname = "W14X90";
    rolled->SectRectWidth = 369;
    rolled->SectRectDepth = 356;
    rolled->FlangeThickness = 18;
    rolled->WebThickness = 11.2L;
    rolled->SectFyCasing = 345000;
    rolled->SectPileCasingModulus = 2e8L;
    auto hoops = Rectangle(2);
    hoops->b_SectConfined = true;
    hoops->i_SectConfRebarType = 2;
    hoops->i_SectConfLegsX = hoops->i_SectConfLegsY = 3;
    hoops->SectConfBarDiam = 12.7L;
    hoops->SectConfBarArea = 129;
    hoops->SectConfSpacing = 100;
    hoops->SectConfFyBar = 414000;
    std::shared_ptr<SectionRec> records[] = {std::move(core), std::move(plastic), std::move(rolled), std::move(hoops)};
    for (const auto& record : records) {
        EngineInput in = ElasticPileInput(20, 600, 2e8L, 1e9L, 100);
        in.tolerance = 1e-7L;
        in.layers.push_back(Layer(1, 0, 20, Clay(8, 40), Clay(8, 80)));
        in.loads.push_back({1, 100, 50, 200, false});
        record->SectLength = 20;
        in.sections[0].type = record->i_SectionType;
        in.sections[0].record = record;
        ValidationResult v = ValidateInput(in);
        EXPECT_TRUE(v.errors.empty()) << record->i_SectionType << ": " << (v.errors.empty() ? "" : v.errors[0].text);
        AnalysisData data = BuildAnalysis(in);
        EXPECT_EQ(data.sectionError, 0) << record->i_SectionType << ": " << data.sectionProblem;
        LateralResults r = RunLateralAnalysis(data);
        ASSERT_EQ(r.sectionCurves.error, 0) << record->i_SectionType;
        EXPECT_TRUE(r.cases[0].result.ok()) << record->i_SectionType;
        EXPECT_GT(r.cases[0].result.headDeflection, 0) << record->i_SectionType;
    }
}

} // namespace

namespace {

// A pile standing 5 m free above the ground, its first 5 m an elastic-plastic section tapered from EI 2e5 to
// 4e5 kN m2 and from a plastic moment of 210 to 190 kN m, under a head shear of 38.5 kN. Above the ground the
// moment is V x (the differences of a tapered pile put it half a percent higher); it first passes the plastic
// moment at the last node of the section, 4.95 m down (V x / Mp = 190.58 / 190.20), and stays below it at
// 4.90 m (188.65 / 190.40). Every other node of the section keeps its own elastic EI, linear along the section;
// the yielded node has a lower secant, on the plastic branch of its own curve.
TEST(SectionTypes, TaperedElasticPlasticNodesFollowTheirOwnStiffnessAndPlasticMoment)
{
    const Real v = 38.5L;
    EngineInput in = ElasticPileInput(5, 600, 2e8L, 1e9L, 500);
    in.sections[0].inertiaBottom = 2e9L;
    in.sections[0].type = SectionType::ElasticPlastic;
    auto record = Record(SectionType::ElasticPlastic);
    record->SectTopMomentCapacity = 210;
    record->SectBotMomentCapacity = 190;
    in.sections[0].record = std::move(record);
    SectionInput lower = ElasticPileInput(20, 600, 2e8L, 2e9L, 500).sections[0];
    in.sections.push_back(lower);
    in.tolerance = 1e-9L;
    in.layers.push_back(Layer(16, 5, 25, Subgrade(20000), Subgrade(20000)));
    in.loads.push_back({1, v, 0, 0, false});
    LateralResults r = RunLateralAnalysis(BuildAnalysis(in));
    const CaseResult& c = r.cases[0].result;
    ASSERT_TRUE(c.ok()) << int(c.failure);
    for (std::size_t k = 1; k < c.x.size() && c.x[k] < 4.999L; ++k) {
        const Real x = c.x[k], elastic = 2e5L * (1 + x / 5) * 1000, plastic = (210 - 4 * x) * 1000;
        EXPECT_NEAR(std::fabs(c.moment[k]) / (v * 1000 * x), 1, 0.01L) << x;
        if (x < 4.925L) {
            EXPECT_NEAR(c.ei[k] / elastic, 1, 1e-9L) << x;
        } else {
            EXPECT_LT(c.ei[k], 0.5L * elastic);
            EXPECT_GT(std::fabs(c.moment[k]), plastic);
            EXPECT_LT(std::fabs(c.moment[k]), 1.019L * plastic);
        }
    }
}

} // namespace
