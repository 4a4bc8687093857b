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

using Matrix = std::vector<std::vector<Real>>;

// The difference equations of the beam-column as they are stated, in their own units: at node i,
// (M(i−1) − 2 M(i) + M(i+1))/h² + Q (y(i−1) − 2 y(i) + y(i+1))/h² + Es(i) y(i), M(j) = R(j) c(j)/h² with
// c(j) = y(j−1) − 2 y(j) + y(j+1) and R beyond the ends that of the end node; at the head two of the moment M(0),
// the shear V = (M(1) − M(−1))/2h + Q (y(1) − y(−1))/2h, the slope (y(1) − y(−1))/2h, M(0) − kθ S(0) and the
// deflection y(0); at the tip M(n) = 0 and its shear less kt y(n). Unknowns y(−2) .. y(n+2), dense.
struct Discrete {
    int n = 0;
    Real h = 0, q = 0;
    std::vector<Real> r, es;
    Real tip = 0;
    int condition = HeadCondition::ShearMoment;
    Real rotational = 0;

    StabilitySystem System(Real thrust) const
    {
        StabilitySystem s;
        s.increments = n;
        s.step = h;
        s.thrust = thrust;
        s.bending = r.data();
        s.springs = es.data();
        s.tipStiffness = tip;
        s.condition = condition;
        s.rotationalStiffness = rotational;
        return s;
    }
};

Matrix FullSystem(const Discrete& d, Real q)
{
    const int n = d.n, size = n + 5;
    const Real h = d.h, h2 = h * h;
    Matrix a(static_cast<std::size_t>(size), std::vector<Real>(static_cast<std::size_t>(size), 0));
    auto at = [&](int row, int node) -> Real& { return a[static_cast<std::size_t>(row)][static_cast<std::size_t>(node + 2)]; };
    auto R = [&](int j) { return d.r[static_cast<std::size_t>(std::clamp(j, 0, n))]; };
    // Adds factor × M(j) to a row, and factor × y(j − 1) − 2 y(j) + y(j + 1) over h² for the thrust.
    auto moment = [&](int row, int j, Real factor) {
        at(row, j - 1) += factor * R(j) / h2;
        at(row, j) += -2 * factor * R(j) / h2;
        at(row, j + 1) += factor * R(j) / h2;
    };
    auto curvature = [&](int row, int j, Real factor) {
        at(row, j - 1) += factor / h2;
        at(row, j) += -2 * factor / h2;
        at(row, j + 1) += factor / h2;
    };
    auto shear = [&](int row, int j) { // (M(j+1) − M(j−1))/2h + Q (y(j+1) − y(j−1))/2h
        moment(row, j + 1, 1 / (2 * h));
        moment(row, j - 1, -1 / (2 * h));
        at(row, j + 1) += q / (2 * h);
        at(row, j - 1) -= q / (2 * h);
    };
    auto slope = [&](int row, int j, Real factor) {
        at(row, j + 1) += factor / (2 * h);
        at(row, j - 1) -= factor / (2 * h);
    };
    for (int i = 0; i <= n; ++i) {
        const int row = i + 2;
        for (int j : {i - 1, i, i + 1})
            moment(row, j, (j == i ? -2 : 1) / h2);
        curvature(row, i, q);
        at(row, i) += d.es[static_cast<std::size_t>(i)];
    }
    switch (d.condition) {
    case HeadCondition::ShearMoment:
        moment(0, 0, 1);
        shear(1, 0);
        break;
    case HeadCondition::ShearSlope:
        slope(0, 0, 1);
        shear(1, 0);
        break;
    case HeadCondition::ShearRotationalStiffness:
        moment(0, 0, 1);
        slope(0, 0, -d.rotational);
        shear(1, 0);
        break;
    case HeadCondition::DeflectionMoment:
        at(0, 0) = 1;
        moment(1, 0, 1);
        break;
    default:
        at(0, 0) = 1;
        slope(1, 0, 1);
        break;
    }
    moment(n + 3, n, 1);
    shear(n + 4, n);
    at(n + 4, n) -= d.tip;
    return a;
}

// Solves a x = b for small dense systems, with partial pivoting; b holds several columns.
Matrix Solve(Matrix a, Matrix b)
{
    const std::size_t m = a.size();
    for (std::size_t k = 0; k < m; ++k) {
        std::size_t p = k;
        for (std::size_t i = k + 1; i < m; ++i)
            if (std::fabs(a[i][k]) > std::fabs(a[p][k]))
                p = i;
        std::swap(a[k], a[p]);
        std::swap(b[k], b[p]);
        for (std::size_t i = k + 1; i < m; ++i) {
            const Real l = a[i][k] / a[k][k];
            for (std::size_t j = k; j < m; ++j)
                a[i][j] -= l * a[k][j];
            for (std::size_t j = 0; j < b[i].size(); ++j)
                b[i][j] -= l * b[k][j];
        }
    }
    for (std::size_t k = m; k-- > 0;)
        for (std::size_t j = 0; j < b[k].size(); ++j) {
            Real s = b[k][j];
            for (std::size_t i = k + 1; i < m; ++i)
                s -= a[k][i] * b[i][j];
            b[k][j] = s / a[k][k];
        }
    return b;
}

// The real nodes' system after the head and tip rows (and, where the head deflection is given, the head node's
// row) have eliminated the imaginary nodes (and the head deflection): a Schur complement of the full system.
Matrix Condensed(const Discrete& d, Real q)
{
    const Matrix full = FullSystem(d, q);
    const int n = d.n;
    const bool given = HeadCondition::GivesDeflection(d.condition);
    std::vector<int> eliminated = {0, 1, n + 3, n + 4}, rows = {0, 1, n + 3, n + 4}, kept, equations;
    if (given) {
        eliminated.push_back(2);
        rows.push_back(2);
    }
    for (int c = 0; c < n + 5; ++c)
        if (std::find(eliminated.begin(), eliminated.end(), c) == eliminated.end())
            kept.push_back(c);
    for (int r = 0; r < n + 5; ++r)
        if (std::find(rows.begin(), rows.end(), r) == rows.end())
            equations.push_back(r);
    auto block = [&](const std::vector<int>& rs, const std::vector<int>& cs) {
        Matrix b(rs.size(), std::vector<Real>(cs.size()));
        for (std::size_t i = 0; i < rs.size(); ++i)
            for (std::size_t j = 0; j < cs.size(); ++j)
                b[i][j] = full[static_cast<std::size_t>(rs[i])][static_cast<std::size_t>(cs[j])];
        return b;
    };
    const Matrix x = Solve(block(rows, eliminated), block(rows, kept));
    Matrix a = block(equations, kept);
    const Matrix coupling = block(equations, eliminated);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < a.size(); ++j)
            for (std::size_t k = 0; k < eliminated.size(); ++k)
                a[i][j] -= coupling[i][k] * x[k][j];
    return a;
}

// The symmetric matrix S of A = D S, D diagonal and positive, found from the ratios of A's mirrored entries; the
// test fails where A is not of that form.
Matrix Symmetric(const Matrix& a)
{
    const std::size_t m = a.size();
    std::vector<Real> dd(m, 1);
    for (std::size_t i = 0; i + 1 < m; ++i) {
        EXPECT_GT(a[i][i + 1] * a[i + 1][i], 0) << i;
        dd[i + 1] = dd[i] * a[i + 1][i] / a[i][i + 1];
    }
    Matrix s = a;
    Real largest = 0;
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = 0; j < m; ++j) {
            s[i][j] /= dd[i];
            largest = std::max(largest, std::fabs(s[i][j]));
        }
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_LE(std::fabs(s[i][j] - s[j][i]), 1e-12L * largest) << i << " " << j;
    return s;
}

// Every eigenvalue of a symmetric matrix, by cyclic Jacobi rotations.
std::vector<Real> Eigenvalues(Matrix a)
{
    const std::size_t m = a.size();
    for (int sweep = 0; sweep < 100; ++sweep) {
        Real off = 0, scale = 0;
        for (std::size_t i = 0; i < m; ++i)
            for (std::size_t j = 0; j < m; ++j)
                (i == j ? scale : off) += a[i][j] * a[i][j];
        if (off <= 1e-36L * scale)
            break;
        for (std::size_t p = 0; p < m; ++p)
            for (std::size_t q = p + 1; q < m; ++q) {
                if (a[p][q] == 0)
                    continue;
                const Real theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
                const Real t = (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
                const Real c = 1 / std::sqrt(t * t + 1), s = t * c;
                for (std::size_t k = 0; k < m; ++k) {
                    const Real kp = a[k][p], kq = a[k][q];
                    a[k][p] = c * kp - s * kq;
                    a[k][q] = s * kp + c * kq;
                }
                for (std::size_t k = 0; k < m; ++k) {
                    const Real pk = a[p][k], qk = a[q][k];
                    a[p][k] = c * pk - s * qk;
                    a[q][k] = s * pk + c * qk;
                }
            }
    }
    std::vector<Real> values(m);
    for (std::size_t i = 0; i < m; ++i)
        values[i] = a[i][i];
    std::sort(values.begin(), values.end());
    return values;
}

// The critical thrusts of the discrete system, ascending: the q at which S(q) = S(0) − q G is singular, from the
// eigenvalues μ of L⁻¹ G L⁻ᵀ with S(0) = L Lᵀ, q = 1/μ. The test fails where S is not linear in the thrust.
std::vector<Real> CriticalThrusts(const Discrete& d)
{
    const Real unit = d.r[0] / (8 * d.h * d.h);
    const Matrix s0 = Symmetric(Condensed(d, 0)), s1 = Symmetric(Condensed(d, unit));
    const Matrix s2 = Symmetric(Condensed(d, 2 * unit));
    const std::size_t m = s0.size();
    Matrix g(m, std::vector<Real>(m)), l(m, std::vector<Real>(m, 0));
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = 0; j < m; ++j) {
            g[i][j] = (s0[i][j] - s1[i][j]) / unit;
            EXPECT_NEAR(s2[i][j], s0[i][j] - 2 * unit * g[i][j], 1e-12L * std::fabs(s0[i][i]) + 1e-12L * unit);
        }
    for (std::size_t j = 0; j < m; ++j) {
        Real diagonal = s0[j][j];
        for (std::size_t k = 0; k < j; ++k)
            diagonal -= l[j][k] * l[j][k];
        EXPECT_GT(diagonal, 0) << "the system without thrust is not positive definite";
        l[j][j] = std::sqrt(diagonal);
        for (std::size_t i = j + 1; i < m; ++i) {
            Real v = s0[i][j];
            for (std::size_t k = 0; k < j; ++k)
                v -= l[i][k] * l[j][k];
            l[i][j] = v / l[j][j];
        }
    }
    // C = L⁻¹ G L⁻ᵀ: forward substitution on the columns of G, then on the rows of the result.
    auto forward = [&](std::vector<Real> b) {
        for (std::size_t i = 0; i < m; ++i) {
            for (std::size_t k = 0; k < i; ++k)
                b[i] -= l[i][k] * b[k];
            b[i] /= l[i][i];
        }
        return b;
    };
    Matrix x(m);
    for (std::size_t j = 0; j < m; ++j) {
        std::vector<Real> column(m);
        for (std::size_t i = 0; i < m; ++i)
            column[i] = g[i][j];
        x[j] = forward(column); // column j of L⁻¹ G, kept as a row
    }
    Matrix c(m, std::vector<Real>(m));
    for (std::size_t i = 0; i < m; ++i) {
        std::vector<Real> row(m);
        for (std::size_t j = 0; j < m; ++j)
            row[j] = x[j][i]; // row i of L⁻¹ G
        const std::vector<Real> solved = forward(row);
        for (std::size_t j = 0; j < m; ++j)
            c[i][j] = solved[j];
    }
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = 0; j < i; ++j)
            c[i][j] = c[j][i] = (c[i][j] + c[j][i]) / 2;
    std::vector<Real> thrusts;
    for (Real mu : Eigenvalues(c))
        if (mu > 1e-14L)
            thrusts.push_back(1 / mu);
    std::sort(thrusts.begin(), thrusts.end());
    return thrusts;
}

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
