#pragma once

// The beam-column's difference equations as they are stated, assembled densely and independently of the engine's
// band solver and stability test: the full system, its condensation onto the real nodes, the symmetric matrix of
// its energy, every eigenvalue of it by Jacobi rotations and the critical thrusts of the discrete problem.

#include "engine/solver/Stability.h"
#include "model/InputCodes.h"
#include "platform/Real.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kalno::engine::testing {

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

inline Matrix FullSystem(const Discrete& d, Real q)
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
inline Matrix Solve(Matrix a, Matrix b)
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
inline Matrix Condensed(const Discrete& d, Real q)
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
inline Matrix Symmetric(const Matrix& a)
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
inline std::vector<Real> Eigenvalues(Matrix a)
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
inline std::vector<Real> CriticalThrusts(const Discrete& d)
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

} // namespace kalno::engine::testing
