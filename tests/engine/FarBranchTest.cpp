// Past the peak of a pile's resistance to a head shear, where the soil near the surface softens and the soil below
// takes the shear again once the pile deflects far enough, the pile snaps to that far branch. Checked against an
// independent dense solve of the same difference equations, its tangent system's every eigenvalue.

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

// A 1222 mm elastic-plastic pile, 16.96 m long in 112 increments, in soft clay under cyclic loading, whose resistance
// falls past its peak near the surface; its head restrained against rotation by 13167 kN m/rad, no thrust.
AnalysisData SoftClayPile()
{
    EngineInput in = ElasticPileInput(16.958733258368063L, 1221.7649984800869L, 67952080.0657195L,
                                      57656328077.150614L, 112);
    in.tolerance = 8.7868263745322243e-08L;
    in.deflectionLimit = 2.2036661102020647L;
    in.cyclic = true;
    in.cycles = 100;
    const SoilProperties clay = Clay(8.9057863275079985L, 17.483432651540191L);
    in.layers.push_back(Layer(1, 0, 16.958733258368063L, clay, clay));
    return BuildAnalysis(in);
}

} // namespace

// The resistance peaks at about 675.8 kN with the head at 0.52 m (solved there); a shear just beyond it found the
// path of the loads ending at the peak and called the soil failed, while 678 kN and more solved on the far branch,
// the head at 1.89 m and beyond. Each shear past the peak is solved on the far branch: an equilibrium of the dense
// equations within 1e-4 of its head deflection, whose tangent system has no negative eigenvalue. (The nodes near
// the tip, which hardly move, keep swinging about the origin of the clay's curve by 1e-11 m in the dense solve, which
// is taken where its changes fall to 1e-10 of the head deflection.)
TEST(FarBranch, ShearsPastThePeakOfTheSoilsResistanceAreCarriedWhereTheDeeperSoilTakesThem)
{
    const AnalysisData data = SoftClayPile();
    const PileModel pile(data, data.length);
    const MomentCurvatureCurve curve = ElasticPlasticCurve(data.sections[0].eiTop, 9158783.7228389141L);
    const std::vector<const MomentCurvatureCurve*> curves{&curve};
    constexpr Real Rotational = 13167.473744142615e3L; // N m/rad
    DenseLoading loading = PileLoading(pile, HeadCondition::ShearRotationalStiffness, 0);
    loading.pile.rotational = Rotational;
    loading.bending = [&](int, Real c, Real& secant, Real& tangent) {
        CurveBending(curve, pile.step(), c, secant, tangent);
    };
    BeamColumnSolver solver(pile.increments());
    for (Real kilonewtons : {675.84L, 676.0L, 678.0L}) {
        SCOPED_TRACE(::testing::Message() << kilonewtons << " kN");
        const CaseResult r = solver.Solve(
            pile, {HeadCondition::ShearRotationalStiffness, kilonewtons * 1000, Rotational, 0}, nullptr, nullptr, &curves);
        ASSERT_TRUE(r.ok()) << CaseFailureText(r.failure);
        loading.value1 = kilonewtons * 1000;
        std::vector<Real> y = WithImaginaryNodes(r.y);
        ASSERT_TRUE(DenseNewtonOnSteeperSlopes(loading, y, 1e-10L));
        EXPECT_GT(y[2], 1.8L);
        EXPECT_EQ(TangentNegatives(loading, y, 1, 0), 0);
        for (std::size_t k = 0; k < r.y.size(); ++k)
            ASSERT_NEAR(r.y[k], y[k + 2], 1e-4L * y[2]) << "node " << k;
    }
}
