#pragma once

// An independent solver of the beam-column's difference equations on nonlinear springs: the dense equations of
// DenseDifferenceSystem.h with each node's spring p(u) and its exact slope, solved by Newton's method, and the path
// of the lateral loads times λ under the whole thrust followed from the straight pile by pseudo-arc-length
// continuation, which passes the limit points of the load (where λ turns back) that load control cannot.

#include "DenseDifferenceSystem.h"

#include "engine/common/EngineInput.h"

#include <functional>

namespace kalno::engine::testing {

// p(y) of a piecewise-linear curve through the origin and `points`, constant beyond the last, and its slope.
struct PiecewiseCurve {
    std::vector<PyPoint> points; // SI
    void At(Real y, Real& p, Real& slope) const
    {
        const Real u = std::fabs(y);
        Real y0 = 0, p0 = 0;
        for (const PyPoint& q : points) {
            if (u <= q.y) {
                slope = (q.p - p0) / (q.y - y0);
                p = (p0 + slope * (u - y0)) * (y < 0 ? -1 : 1);
                return;
            }
            y0 = q.y;
            p0 = q.p;
        }
        slope = 0;
        p = p0 * (y < 0 ? -1 : 1);
    }
};

// An elastic pile (the stiffnesses, tip spring and head condition of `pile`; its `es` are set to the springs'
// slopes) under `thrust` and the lateral loads times λ: head values, per node a distributed load (force per length)
// and a soil movement. `spring(i, u)` gives node i's resistance at deflection u relative to the soil and its slope.
struct DenseLoading {
    Discrete pile;
    Real thrust = 0;
    std::function<void(int node, Real u, Real& p, Real& slope)> spring;
    Real value1 = 0, value2 = 0; // at λ = 1; for a rotational restraint, value2 is pile.rotational and not scaled
    std::vector<Real> load, movement;
    // Where given, a pile whose bending is nonlinear: node j's secant and tangent stiffness R of M = R c / h² at the
    // second difference c of its deflections; else the pile's R. The Jacobian is exact where the end nodes bend on a
    // straight piece of their curves, as under a given moment of zero and at the tip.
    std::function<void(int node, Real c, Real& secant, Real& tangent)> bending;

    std::size_t Size() const { return static_cast<std::size_t>(pile.n) + 5; }
    Real Movement(int i) const { return movement.empty() ? Real(0) : movement[static_cast<std::size_t>(i)]; }

    // The residual of every row at y (nodes −2 .. n+2) and λ, its Jacobian by y (the tangent system, into `tangent`
    // when given) and its derivative by λ.
    std::vector<Real> Residual(const std::vector<Real>& y, Real lambda, Matrix* jacobian = nullptr,
                               std::vector<Real>* byLambda = nullptr, Discrete* tangent = nullptr) const
    {
        Discrete d = pile;
        d.es.assign(static_cast<std::size_t>(pile.n) + 1, 0);
        Discrete secant = d;
        for (int j = 0; bending && j <= pile.n; ++j) {
            const std::size_t k = static_cast<std::size_t>(j);
            bending(j, y[k + 1] - 2 * y[k + 2] + y[k + 3], secant.r[k], d.r[k]);
        }
        const Matrix bare = FullSystem(secant, thrust);
        const std::size_t size = Size();
        std::vector<Real> f(size, 0), dl(size, 0);
        for (std::size_t r = 0; r < size; ++r)
            for (std::size_t c = 0; c < size; ++c)
                f[r] += bare[r][c] * y[c];
        for (int i = 0; i <= pile.n; ++i) {
            const std::size_t row = static_cast<std::size_t>(i + 2);
            Real p = 0, slope = 0;
            spring(i, y[row] - lambda * Movement(i), p, slope);
            d.es[static_cast<std::size_t>(i)] = slope;
            const Real w = load.empty() ? Real(0) : load[static_cast<std::size_t>(i)];
            f[row] += p - lambda * w;
            dl[row] = -slope * Movement(i) - w;
        }
        const int c = pile.condition;
        const bool rotational = c == HeadCondition::ShearRotationalStiffness;
        // The given values of the two head rows, in the order FullSystem writes them.
        const Real first = HeadCondition::GivesDeflection(c) ? value1 : rotational ? 0 : value2;
        const Real second = HeadCondition::GivesDeflection(c) ? value2 : value1;
        f[0] -= lambda * first;
        f[1] -= lambda * second;
        dl[0] = -first;
        dl[1] = -second;
        if (jacobian)
            *jacobian = FullSystem(d, thrust);
        if (byLambda)
            *byLambda = dl;
        if (tangent)
            *tangent = d;
        return f;
    }
};

// The number of negative eigenvalues of the symmetric tangent system at y, λ under the thrust given (every
// eigenvalue by Jacobi rotations).
inline int TangentNegatives(const DenseLoading& loading, const std::vector<Real>& y, Real lambda, Real thrust)
{
    Discrete tangent;
    loading.Residual(y, lambda, nullptr, nullptr, &tangent);
    int negative = 0;
    for (Real e : Eigenvalues(Symmetric(Condensed(tangent, thrust))))
        negative += e < 0;
    return negative;
}

// Newton's method at a fixed λ from y, the Jacobian exact; true where the change falls to the round-off, or to
// `relative` of the largest deflection where the nodes of a clay whose slope is infinite at its origin keep swinging
// about it by that much.
inline bool DenseNewton(const DenseLoading& loading, std::vector<Real>& y, Real lambda, int most = 60,
                        Real relative = 1e-13L)
{
    for (int k = 0; k < most; ++k) {
        Matrix j;
        const std::vector<Real> f = loading.Residual(y, lambda, &j);
        Matrix rhs(f.size(), std::vector<Real>(1));
        for (std::size_t r = 0; r < f.size(); ++r)
            rhs[r][0] = -f[r];
        const Matrix dy = Solve(j, rhs);
        Real change = 0, largest = 0;
        for (std::size_t r = 0; r < y.size(); ++r) {
            y[r] += dy[r][0];
            change = std::max(change, std::fabs(dy[r][0]));
            largest = std::max(largest, std::fabs(y[r]));
        }
        if (!std::isfinite(change))
            return false;
        if (change <= relative * largest || change == 0)
            return true;
    }
    return false;
}

// The path of the loads from the straight pile, by pseudo-arc-length continuation in (y / scale, λ): each point's
// λ, head deflection and deflections, and the first limit point of λ where it lies before λ = 1.
struct DensePath {
    struct Point {
        Real lambda = 0, head = 0;
        std::vector<Real> y;
    };
    std::vector<Point> points;
    bool limit = false;   // λ turned back before it reached 1
    Real limitLambda = 0; // the largest λ before it turned, to the path's step
    bool reached = false; // the path reached λ = 1; points.back() is that equilibrium
};

inline DensePath FollowLoads(const DenseLoading& loading, Real scale, Real largestHead, int mostPoints = 4000)
{
    const std::size_t size = loading.Size();
    DensePath path;
    std::vector<Real> y(size, 0), ty(size, 0);
    Real lambda = 0, tl = 1, ds = 0.02L;
    // The unit tangent at (y, λ): J dy + Fλ dλ = 0, continuing the direction before.
    auto tangent = [&](std::vector<Real>& dirY, Real& dirL, bool first) {
        Matrix j;
        std::vector<Real> fl;
        loading.Residual(y, lambda, &j, &fl);
        Matrix rhs(size, std::vector<Real>(1));
        for (std::size_t r = 0; r < size; ++r)
            rhs[r][0] = -fl[r];
        const Matrix v = Solve(j, rhs); // dy/dλ
        Real norm = 1;
        for (std::size_t r = 0; r < size; ++r)
            norm += v[r][0] * v[r][0] / (scale * scale);
        norm = std::sqrt(norm);
        std::vector<Real> ny(size);
        Real nl = 1 / norm;
        for (std::size_t r = 0; r < size; ++r)
            ny[r] = v[r][0] / norm;
        Real dot = nl * dirL;
        for (std::size_t r = 0; r < size; ++r)
            dot += ny[r] * dirY[r] / (scale * scale);
        if (!first && dot < 0) {
            nl = -nl;
            for (Real& e : ny)
                e = -e;
        }
        dirY = ny;
        dirL = nl;
    };
    tangent(ty, tl, true);
    path.points.push_back({0, 0, y});
    Real best = 0;
    for (int k = 0; k < mostPoints && std::fabs(y[2]) <= largestHead; ++k) {
        std::vector<Real> yt(size);
        for (std::size_t r = 0; r < size; ++r)
            yt[r] = y[r] + ds * ty[r];
        Real lt = lambda + ds * tl;
        bool converged = false;
        for (int it = 0; it < 25 && !converged; ++it) {
            Matrix j;
            std::vector<Real> fl;
            std::vector<Real> f = loading.Residual(yt, lt, &j, &fl);
            // The bordered system: the equations and the arc-length constraint along the predictor's tangent.
            Matrix a(size + 1, std::vector<Real>(size + 1, 0));
            Matrix rhs(size + 1, std::vector<Real>(1, 0));
            Real g = (lt - lambda) * tl - ds;
            for (std::size_t r = 0; r < size; ++r) {
                for (std::size_t c = 0; c < size; ++c)
                    a[r][c] = j[r][c];
                a[r][size] = fl[r];
                rhs[r][0] = -f[r];
                a[size][r] = ty[r] / (scale * scale);
                g += (yt[r] - y[r]) * ty[r] / (scale * scale);
            }
            a[size][size] = tl;
            rhs[size][0] = -g;
            const Matrix d = Solve(a, rhs);
            Real change = std::fabs(d[size][0]), largest = std::fabs(lt);
            for (std::size_t r = 0; r < size; ++r) {
                yt[r] += d[r][0];
                change = std::max(change, std::fabs(d[r][0]) / scale);
                largest = std::max(largest, std::fabs(yt[r]) / scale);
            }
            lt += d[size][0];
            if (!std::isfinite(change))
                break;
            converged = change <= 1e-11L * std::max(largest, Real(1));
        }
        if (!converged) {
            ds /= 2;
            if (ds < 1e-9L)
                break;
            continue;
        }
        if (lt >= 1 && lambda < 1) {
            // Onto λ = 1 from the chord between the two points.
            const Real t = (1 - lambda) / (lt - lambda);
            std::vector<Real> y1(size);
            for (std::size_t r = 0; r < size; ++r)
                y1[r] = y[r] + t * (yt[r] - y[r]);
            if (DenseNewton(loading, y1, 1)) {
                path.points.push_back({1, y1[2], y1});
                path.reached = true;
                return path;
            }
        }
        y = yt;
        lambda = lt;
        path.points.push_back({lambda, y[2], y});
        const Real before = tl;
        tangent(ty, tl, false);
        if (!path.limit && before > 0 && tl < 0) {
            path.limit = true;
            path.limitLambda = std::max(best, lambda);
        }
        best = std::max(best, lambda);
        ds = std::min(ds * 1.3L, Real(0.05L));
    }
    return path;
}

} // namespace kalno::engine::testing
