#include "engine/solver/Stability.h"

#include "model/InputCodes.h"

#include <algorithm>

namespace kalno::engine {

int NegativeEigenvalues(const StabilitySystem& system)
{
    const int n = system.increments;
    const Real h = system.step, h2 = h * h, h4 = h2 * h2, qh2 = system.thrust * h2;
    const Real* r = system.bending;
    const int c = system.condition;
    const bool givenDeflection = HeadCondition::GivesDeflection(c);
    Real alpha = HeadCondition::GivesSlope(c) ? 2 : 0;
    if (c == HeadCondition::ShearRotationalStiffness) {
        const Real kh = system.rotationalStiffness * h;
        alpha = kh / (r[0] + kh / 2);
    }
    const Real turn = r[0] * alpha;
    // The entries of S in row i: on the diagonal, and one and two columns right of it.
    auto curvature = [&](int j) { return j >= 1 && j < n ? r[j] : Real(0); };
    auto diagonal = [&](int i) {
        Real spring = system.springs[i] * h4;
        if (i == 0 || i == n)
            spring /= 2;
        if (i == n)
            spring += h2 * h * system.tipStiffness;
        const Real edges = Real((i > 0) + (i < n));
        return curvature(i - 1) + 4 * curvature(i) + curvature(i + 1) + (i <= 1 ? turn : Real(0)) - edges * qh2 +
               spring;
    };
    auto first = [&](int i) {
        return i + 1 > n ? Real(0) : -2 * (curvature(i) + curvature(i + 1)) - (i == 0 ? turn : Real(0)) + qh2;
    };
    auto second = [&](int i) { return i + 2 > n ? Real(0) : curvature(i + 1); };
    // Symmetric elimination without exchanges, row by row, keeping only the two rows below the pivot that it
    // changes: its pivots have the signs of the eigenvalues in number (Sylvester's law of inertia).
    const int start = givenDeflection ? 1 : 0;
    int negative = 0;
    Real pivotRow = diagonal(start), pivotRight = first(start), below = start + 1 <= n ? diagonal(start + 1) : 0;
    for (int k = start; k <= n; ++k) {
        const Real pivot = pivotRow;
        if (!(pivot > 0)) {
            ++negative;
            if (pivot == 0)
                return negative;
        }
        const Real right = second(k);
        const Real l1 = pivotRight / pivot, l2 = right / pivot;
        const Real nextRow = below - l1 * pivotRight;
        const Real nextRight = k + 1 <= n ? first(k + 1) - l1 * right : 0;
        below = k + 2 <= n ? diagonal(k + 2) - l2 * right : 0;
        pivotRow = nextRow;
        pivotRight = nextRight;
    }
    return negative;
}

} // namespace kalno::engine
