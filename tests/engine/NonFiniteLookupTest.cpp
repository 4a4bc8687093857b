#include "EngineTestSupport.h"

#include "engine/section/BendingStiffnessUpdate.h"
#include "engine/section/SectionFibers.h"
#include "engine/section/SectionMaterials.h"
#include "engine/soil/PyCurve.h"
#include "engine/soil/ReeseSandFactors.h"
#include "engine/soil/SlopeAndBatter.h"
#include "engine/soil/SoilProfile.h"
#include "engine/solver/AnalysisData.h"
#include "engine/solver/BeamColumn.h"
#include "engine/analyses/LateralAnalysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace kalno::engine;
using namespace kalno::engine::testing;

namespace {

// Every comparison with a value that is not a number is false, so that a search of a table for one passes
// every range test and stops at either end; an infinite one lies beyond every point. Each lookup refuses both:
// it gives no value from its table.
TEST(NonFiniteLookup, EveryTableLookupRefusesAValueThatIsNotFinite)
{
    const MomentCurvatureCurve curve = ElasticPlasticCurve(2e8L, 5e5L);
    const std::vector<MomentCurvatureCurve> levels = [] {
        std::vector<MomentCurvatureCurve> table{ElasticPlasticCurve(2e8L, 5e5L), ElasticPlasticCurve(3e8L, 6e5L)};
        table[1].thrust = 1e6L;
        return table;
    }();
    const std::vector<PyPoint> points{{0, 0}, {0.01L, 50}, {0.05L, 80}};
    Material concrete;
    concrete.kind = MaterialKind::UserConcrete;
    concrete.modulus = 25e9;
    concrete.tensile = 3e6;
    concrete.curveStrain = {0, 0.001, 0.002, 0.003};
    concrete.curveStress = {0, 20e6, 30e6, 28e6};
    const std::vector<TipSpringPoint> tip{{0, 0}, {0.01L, 1e4L}, {0.05L, 2e4L}};
    const Profile profile{{0, 1000}, {5, 2000}, {10, 0}};
    EngineInput in = ElasticPileInput(10, 500, 2e8L, 2e9L, 40);
    in.layers.push_back(Layer(16, 0, 10, Subgrade(10000), Subgrade(30000)));
    AnalysisData data = BuildAnalysis(in);
    data.useModifiers = true;
    data.modifiers = {{0, 0.5L, 1}, {5, 1, 1}};

    struct Lookup {
        const char* name;
        std::function<bool(Real)> refuses;
    };
    const std::vector<Lookup> lookups = {
        {"stiffness on a moment-curvature curve",
         [&](Real v) {
             Real ei = -1;
             return !curve.StiffnessAtCurvature(v, ei) && ei == -1;
         }},
        {"next bending stiffness at a curvature",
         [&](Real v) {
             BendingState state;
             return std::isnan(NextBendingStiffness(curve, v, 1e4L, state));
         }},
        {"next bending stiffness at a moment",
         [&](Real v) {
             BendingState state;
             return std::isnan(NextBendingStiffness(curve, 1e-4L, v, state));
         }},
        {"curve of given stiffness at a thrust",
         [&](Real v) {
             const MomentCurvatureCurve c = InterpolateTable(levels, v);
             return !c.ok() && c.points.empty();
         }},
        {"user p-y points", [&](Real v) { return std::isnan(InterpolateCurve(points, v)); }},
        {"user p-y curve", [&](Real v) { return std::isnan(PyCurve::UserPoints(&points, &points, 0.5L).P(v)); }},
        {"user concrete stress", [&](Real v) { return std::isnan(concrete.Stress(static_cast<double>(v))); }},
        {"tip spring", [&](Real v) { return std::isnan(TipSpringSecant(tip, v)); }},
        {"load or movement profile", [&](Real v) { return std::isnan(ProfileValue(profile, v)); }},
        {"section at a depth",
         [&](Real v) {
             Real ei = 0, width = 0;
             int index = 0;
             PileModel::SectionAt(data, v, ei, width, &index);
             return std::isnan(ei) && std::isnan(width) && index == -1;
         }},
        {"p-y multipliers at a depth",
         [&](Real v) {
             Real pm = 0, ym = 0;
             PileModel::ModifiersAt(data, v, pm, ym);
             return std::isnan(pm) && std::isnan(ym);
         }},
        {"sand factors at a relative depth",
         [&](Real v) {
             const ReeseSandFactors f = ReeseSandFactorsAt(v, false);
             return std::isnan(f.a) && std::isnan(f.b);
         }},
        {"sand k at a friction angle",
         [&](Real v) {
             bool outside = false;
             return std::isnan(SoilProfile::DefaultSandK(v, 10000, outside)) && outside;
         }},
        {"batter ratio", [&](Real v) { return std::isnan(BatterResistanceRatio(v)); }},
    };
    const Real nan = std::numeric_limits<Real>::quiet_NaN(), inf = std::numeric_limits<Real>::infinity();
    for (const Lookup& lookup : lookups)
        for (const Real v : {nan, -nan, inf, -inf})
            EXPECT_TRUE(lookup.refuses(v)) << lookup.name << " at " << static_cast<double>(v);
    // A finite value still finds its place in each table, so the refusals above are of the values alone.
    Real ei = 0;
    EXPECT_TRUE(curve.StiffnessAtCurvature(curve.points[50].curvature, ei));
    EXPECT_NEAR(ei, curve.points[50].Stiffness(), 1e-9L * ei);
    EXPECT_NEAR(InterpolateCurve(points, 0.03L), 65, 1e-12L);
    EXPECT_NEAR(TipSpringSecant(tip, 0.03L), 1.5e4L / 0.03L, 1e-6L);
    EXPECT_NEAR(ProfileValue(profile, 7.5L), 1000, 1e-9L);
    EXPECT_NEAR(concrete.Stress(0.0025), 29e6, 1);
}

// An elastic-plastic section of plastic moments 1E30 and 800 kN m at its ends (which validation refuses): at its
// foot the capacity interpolated between them has no digit left, so that the stiffness the curve gives there is
// not a number. The case ends with that reason, rather than reading before the curve or solving on.
TEST(NonFiniteLookup, AStiffnessThatIsNotFiniteEndsTheCaseWithItsReason)
{
    EngineInput in = ElasticPileInput(10, 500, 2e8L, 2e9L, 40);
    in.layers.push_back(Layer(16, 0, 10, Subgrade(10000), Subgrade(30000)));
    in.loads = {{1, 50, 20, 0, false}};
    auto record = std::make_shared<SectionRec>();
    record->SetDefaults();
    record->i_SectionType = 12;
    record->SectTopMomentCapacity = 1e30L;
    record->SectBotMomentCapacity = 800;
    in.sections[0].type = 12;
    in.sections[0].record = record;
    const LateralResults results = RunLateralAnalysis(BuildAnalysis(in));
    ASSERT_EQ(results.cases.size(), 1u);
    EXPECT_EQ(results.cases[0].result.failure, CaseFailure::NonFinite);
    EXPECT_TRUE(results.nonFinite);
}

} // namespace
