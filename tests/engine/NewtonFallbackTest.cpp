// The cases where the secant iteration does not settle, solved by the Newton solve that goes on from its last
// iterate, against an independent solution of the same difference equations.

#include "DenseLoadPath.h"
#include "EngineTestSupport.h"

#include "engine/solver/AnalysisData.h"
#include "engine/solver/BeamColumn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace kalno::engine;
using namespace kalno::engine::testing;

namespace {

constexpr Real Inch = 0.0254L, Kip = 4448.2216152605L; // m, N

// A uniform elastic pile of n increments with a free head under shear V, every node on the same spring p(y):
// the difference equations EI (y(i−2) − 4 y(i−1) + 6 y(i) − 4 y(i+1) + y(i+2)) + h⁴ p(y(i)) = 0, with M = 0 and
// the shear V at the head, M = 0 and V = 0 at the tip, solved by Newton's method on the dense system with the
// exact slope of the curve, the load applied in steps, to the last digits of the extended real.
std::vector<Real> DirectNewton(const PiecewiseCurve& curve, Real ei, Real length, int n, Real shear)
{
    const std::size_t size = static_cast<std::size_t>(n) + 5;
    const Real h = length / n, h2 = h * h, h3 = h2 * h, h4 = h2 * h2;
    std::vector<Real> y(size, 0);
    auto col = [](int i) { return static_cast<std::size_t>(i + 2); };
    constexpr int Steps = 5;
    for (int step = 1; step <= Steps; ++step) {
        const Real v = shear * step / Steps;
        for (int newton = 0; newton < 100; ++newton) {
            std::vector<std::vector<Real>> j(size, std::vector<Real>(size, 0));
            std::vector<Real> f(size, 0);
            auto put = [&](std::size_t row, int node, Real value) {
                j[row][col(node)] += value;
                f[row] += value * y[col(node)];
            };
            // Head: moment ei (y(−1) − 2 y(0) + y(1)) = 0; shear ei (−y(−2) + 2 y(−1) − 2 y(1) + y(2)) = 2 h³ V.
            put(0, -1, ei), put(0, 0, -2 * ei), put(0, 1, ei);
            put(1, -2, -ei), put(1, -1, 2 * ei), put(1, 1, -2 * ei), put(1, 2, ei);
            f[1] -= 2 * h3 * v;
            for (int i = 0; i <= n; ++i) {
                const std::size_t row = col(i);
                put(row, i - 2, ei), put(row, i - 1, -4 * ei), put(row, i, 6 * ei), put(row, i + 1, -4 * ei),
                    put(row, i + 2, ei);
                Real p = 0, slope = 0;
                curve.At(y[col(i)], p, slope);
                f[row] += h4 * p;
                j[row][col(i)] += h4 * slope;
            }
            const std::size_t m = col(n) + 1, s = col(n) + 2;
            put(m, n - 1, ei), put(m, n, -2 * ei), put(m, n + 1, ei);
            put(s, n - 2, -ei), put(s, n - 1, 2 * ei), put(s, n + 1, -2 * ei), put(s, n + 2, ei);
            Matrix rhs(size, std::vector<Real>(1));
            for (std::size_t k = 0; k < size; ++k)
                rhs[k][0] = -f[k];
            const Matrix dy = Solve(j, rhs);
            Real change = 0, largest = 0;
            for (std::size_t k = 0; k < size; ++k) {
                y[k] += dy[k][0];
                change = std::max(change, std::fabs(dy[k][0]));
                largest = std::max(largest, std::fabs(y[k]));
            }
            if (change <= 1e-14L * largest)
                break;
        }
    }
    return std::vector<Real>(y.begin() + 2, y.begin() + 2 + n + 1);
}

} // namespace

// An elastic pile in one layer of user p-y curves that stiffen, their slope forty times greater beyond 0.96 in:
// the secant of a deflection lies below the tangent there, and the secant iteration swings about the solution
// without settling. With an elastic pile and a monotone curve the solution is unique; each load solves, within
// 1e-4 of the independent solution at every node, whatever the iteration limit, and in few iterations.
TEST(NewtonFallback, AStiffeningCurveSolvesEveryLoad)
{
    // 24 in pile, EI = 29e6 psi × 2500 in4, 40 ft long in 100 increments; the curve rises at 1000 lb/in² to
    // 0.96 in, then at 40 000 lb/in² to 6 in, and stays level beyond.
    // The helper's pile, its values read in US customary units.
    EngineInput in = ElasticPileInput(40, 24, 29e6L, 2500, 100);
    in.units = 1;
    in.sections[0].areaTop = in.sections[0].areaBottom = 40;
    in.tolerance = 1e-5L;
    in.deflectionLimit = 100;
    SoilProperties curve;
    curve.unitWeight = 110;
    curve.curve = {{0, 0}, {0.96L, 960}, {6, 960 + 40000 * (6 - 0.96L)}};
    in.layers.push_back(Layer(17, 0, 40, curve, curve));
    PiecewiseCurve reference;
    for (const PyPoint& p : curve.curve)
        if (p.y > 0)
            reference.points.push_back({p.y * Inch, p.p * 4.4482216152605L / Inch});
    const Real ei = 29e6L * 6894.757293168361L * 2500 * std::pow(Inch, 4);
    AnalysisData data = BuildAnalysis(in);
    PileModel pile(data, data.length);
    BeamColumnSolver solver(data.increments);
    for (Real kips : {39.0L, 50.8L, 66.0L, 145.0L, 188.0L}) {
        const std::vector<Real> y = DirectNewton(reference, ei, data.length, data.increments, kips * Kip);
        const Real scale = std::fabs(y.front());
        for (int limit : {100, 500, 1000}) {
            SCOPED_TRACE(::testing::Message() << kips << " kips, limit " << limit);
            data.iterationLimit = limit;
            const CaseResult r = solver.Solve(pile, {1, kips * Kip, 0, 0, false}, nullptr, nullptr);
            ASSERT_TRUE(r.ok()) << CaseFailureText(r.failure) << " after " << r.iterations;
            EXPECT_LE(r.iterations, 100);
            ASSERT_EQ(r.y.size(), y.size());
            for (std::size_t k = 0; k < y.size(); ++k)
                ASSERT_LT(std::fabs(r.y[k] - y[k]), 1e-4L * scale) << "node " << k;
        }
    }
}
