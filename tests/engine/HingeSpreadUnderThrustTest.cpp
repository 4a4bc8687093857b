// An elastic-plastic pile on linear springs under a thrust of 93750 kN, its head deflection given: as the head
// deflection grows, the hinge spreads to the node above it, and the curvature of the node that yielded first passes
// the last point of its curve and then falls back below it. A smaller head deflection then exceeds the section's
// capacity while a larger one does not; checked against an independent dense solve of the same difference
// equations, whose curve goes on beyond its last point along its last piece, so that the dense equilibrium tells
// by how much a node passes it.

#include "DensePile.h"
#include "EngineTestSupport.h"

#include "engine/section/MomentCurvature.h"
#include "engine/solver/AnalysisData.h"
#include "engine/solver/BeamColumn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace kalno::engine;
using namespace kalno::engine::testing;

namespace {

// A 939 mm elastic-plastic pile, 13.67 m long in 60 increments, on springs of 76587 kN/m3, under 93750 kN with its
// head deflection given and no head moment; its plastic moment 18196 kN m, its curve ending at 20 times the yield
// curvature.
struct SpreadingHinge : PlasticPileUnderThrust {
    static constexpr Real Thrust = 93750.175611031637e3L; // N
    static constexpr Real PlasticMoment = 18196427.016693325L;

    // In SI input units, or where `uscs` in US customary units.
    static AnalysisData Build(bool uscs)
    {
        EngineInput in = ElasticPileInput(13.667893087034976L, 939.43896786437074L, 96926788.079172418L,
                                          36120140897.866969L, 60);
        in.tolerance = 3.0950654734986193e-08L;
        in.deflectionLimit = 0.74430615337373679L;
        const SoilProperties soil = Subgrade(76586.570151226915L);
        in.layers.push_back(Layer(16, 0, 13.667893087034976L, soil, soil));
        return BuildAnalysis(uscs ? InUsCustomaryUnits(in) : in);
    }

    explicit SpreadingHinge(bool uscs = false)
        : PlasticPileUnderThrust(Build(uscs), HeadCondition::DeflectionMoment, Thrust, PlasticMoment)
    {
    }

    // The largest curvature of the nodes at y, as a share of the curve's last.
    Real LargestCurvatureShare(const std::vector<Real>& y) const
    {
        Real largest = 0;
        for (std::size_t k = 0; k + 4 < y.size(); ++k)
            largest = std::max(largest, std::fabs(y[k + 1] - 2 * y[k + 2] + y[k + 3]) / (pile.step() * pile.step()));
        return largest / curve.points.back().curvature;
    }

    // The dense equilibrium carried from y at `from` to `to` in steps of `step`, each stable; false where a step
    // does not converge or finds an unstable one.
    bool Carry(std::vector<Real>& y, Real from, Real to, Real step)
    {
        const int steps = static_cast<int>(std::ceil(std::fabs(to - from) / step));
        for (int k = 1; k <= steps; ++k) {
            loading.value1 = from + (to - from) * k / steps;
            if (!DenseNewton(loading, y, 1, 80, 1e-10L) || TangentNegatives(loading, y, 1, Thrust) != 0)
                return false;
        }
        return true;
    }
};

// The engine's solution of `engine` at the head deflection `head`, carried to the dense equilibrium of `dense` there,
// which it matches within 1e-4 of the head deflection; empty where the engine or the dense solve fails.
std::vector<Real> DenseOfSolved(const SpreadingHinge& engine, SpreadingHinge& dense, Real head)
{
    const CaseResult r = engine.Solve(head);
    EXPECT_TRUE(r.ok()) << CaseFailureText(r.failure);
    if (!r.ok())
        return {};
    std::vector<Real> y = WithImaginaryNodes(r.y);
    if (!dense.Carry(y, head, head, 1))
        return {};
    for (std::size_t k = 0; k < r.y.size(); ++k)
        EXPECT_NEAR(r.y[k], y[k + 2], 1e-4L * head) << "node " << k;
    return y;
}

} // namespace

// At 151.6 mm the engine finds the section past its capacity; at 155.6 mm it solves. The dense equilibrium carried
// down from the engine's solution at 155.6 mm stays stable, its first hinge's node at 0.97 of the curve's last
// curvature there and past it at 151.6 mm; carried up from the engine's solution at 150.0 mm, where the node above
// the hinge has yet to yield, it passes the curve's last curvature by 150.5 mm. Either way the pile at 151.6 mm bends
// a node beyond its curve, and at 155.6 mm none.
TEST(HingeSpreadUnderThrust, ASectionPastItsCapacityAtASmallerHeadDeflectionIsWithinItAtALarger)
{
    SpreadingHinge c;
    std::vector<Real> y = DenseOfSolved(c, c, 0.155648L);
    ASSERT_FALSE(y.empty());
    EXPECT_LT(c.LargestCurvatureShare(y), 0.99L);

    ASSERT_TRUE(c.Carry(y, 0.155648L, 0.151552L, 0.0001L));
    EXPECT_GT(c.LargestCurvatureShare(y), 1.005L);
    EXPECT_EQ(c.Solve(0.151552L).failure, CaseFailure::SectionCapacity);

    const CaseResult smaller = c.Solve(0.150L);
    ASSERT_TRUE(smaller.ok()) << CaseFailureText(smaller.failure);
    std::vector<Real> one = WithImaginaryNodes(smaller.y);
    ASSERT_TRUE(c.Carry(one, 0.150L, 0.1505L, 0.00005L));
    EXPECT_GT(c.LargestCurvatureShare(one), 1.005L);
}

// The same pile in US customary units: section capacity at 151.6 mm; at 155.6 mm solved on the dense equilibrium of
// the pile in SI, within 1e-4 of the head deflection.
TEST(HingeSpreadUnderThrust, TheSameInUsCustomaryUnits)
{
    SpreadingHinge uscs(true), si;
    EXPECT_EQ(uscs.Solve(0.151552L).failure, CaseFailure::SectionCapacity);
    EXPECT_FALSE(DenseOfSolved(uscs, si, 0.155648L).empty());
}
