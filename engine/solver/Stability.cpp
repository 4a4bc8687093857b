#include "engine/solver/Stability.h"

#include "model/InputCodes.h"

#include <algorithm>
#include <cmath>

namespace kalno::engine {

namespace {

// Symmetric elimination of S without exchanges, row by row from the first unknown, keeping only the two rows below
// the pivot that it changes: its pivots have the signs of the eigenvalues in number (Sylvester's law of inertia).
// `pivotAt(k, pivot)` is told each pivot and ends the elimination where it returns false; `multipliers(k, l1, l2)`
// is told those of its column, L(k+1, k) and L(k+2, k). `shiftShare` times the largest diagonal entry of S is added
// to each: the signs of the pivots then count the eigenvalues below minus that. Returns the first unknown.
template <class PivotAt, class Multipliers>
int Eliminate(const StabilitySystem& system, PivotAt pivotAt, Multipliers multipliers, Real shiftShare = 0)
{
    const int n = system.increments;
    const Real h = system.step, h2 = h * h, h4 = h2 * h2, qh2 = system.thrust * h2;
    const Real* r = system.bending;
    const int c = system.condition;
    Real alpha = HeadCondition::GivesSlope(c) ? 2 : 0;
    if (c == HeadCondition::ShearRotationalStiffness) {
        const Real kh = system.rotationalStiffness * h;
        alpha = kh / (r[0] + kh / 2);
    }
    const Real turn = r[0] * alpha;
    // The entries of S in row i: on the diagonal, and one and two columns right of it.
    auto curvature = [&](int j) { return j >= 1 && j < n ? r[j] : Real(0); };
    auto unshifted = [&](int i) {
        Real spring = system.springs[i] * h4;
        if (i == 0 || i == n)
            spring /= 2;
        if (i == n)
            spring += h2 * h * system.tipStiffness;
        const Real edges = Real((i > 0) + (i < n));
        return curvature(i - 1) + 4 * curvature(i) + curvature(i + 1) + (i <= 1 ? turn : Real(0)) - edges * qh2 +
               spring;
    };
    Real shift = 0;
    for (int i = 0; shiftShare > 0 && i <= n; ++i)
        shift = std::max(shift, std::fabs(unshifted(i)));
    shift *= shiftShare;
    auto diagonal = [&](int i) { return unshifted(i) + shift; };
    auto first = [&](int i) {
        return i + 1 > n ? Real(0) : -2 * (curvature(i) + curvature(i + 1)) - (i == 0 ? turn : Real(0)) + qh2;
    };
    auto second = [&](int i) { return i + 2 > n ? Real(0) : curvature(i + 1); };
    const int start = HeadCondition::GivesDeflection(c) ? 1 : 0;
    Real pivotRow = diagonal(start), pivotRight = first(start), below = start + 1 <= n ? diagonal(start + 1) : 0;
    for (int k = start; k <= n; ++k) {
        const Real pivot = pivotRow;
        if (!pivotAt(k, pivot))
            break;
        const Real right = second(k);
        const Real l1 = pivotRight / pivot, l2 = right / pivot;
        multipliers(k, l1, l2);
        const Real nextRow = below - l1 * pivotRight;
        const Real nextRight = k + 1 <= n ? first(k + 1) - l1 * right : 0;
        below = k + 2 <= n ? diagonal(k + 2) - l2 * right : 0;
        pivotRow = nextRow;
        pivotRight = nextRight;
    }
    return start;
}

} // namespace

int NegativeEigenvalues(const StabilitySystem& system)
{
    int negative = 0;
    Eliminate(
        system,
        [&](int, Real pivot) {
            if (pivot > 0)
                return true;
            ++negative;
            return pivot != 0;
        },
        [](int, Real, Real) {});
    return negative;
}

int ClearlyNegativeEigenvalues(const StabilitySystem& system)
{
    int negative = 0;
    Eliminate(
        system,
        [&](int, Real pivot) {
            negative += pivot > 0 ? 0 : 1;
            return pivot != 0;
        },
        [](int, Real, Real) {}, RoundOffEigenvalue);
    return negative;
}

bool NegativeMode(const StabilitySystem& system, std::vector<Real>& mode)
{
    const std::size_t count = static_cast<std::size_t>(system.increments) + 1;
    std::vector<Real> below(count, 0), twoBelow(count, 0);
    int negativeAt = -1;
    const int start = Eliminate(
        system,
        [&](int k, Real pivot) {
            negativeAt = pivot > 0 ? -1 : k;
            return pivot > 0;
        },
        [&](int k, Real l1, Real l2) {
            below[static_cast<std::size_t>(k)] = l1;
            twoBelow[static_cast<std::size_t>(k)] = l2;
        });
    if (negativeAt < 0)
        return false;
    // Lᵀ v = e_k from row k upwards: vᵀ S v = vᵀ L D Lᵀ v is then the pivot of row k.
    mode.assign(count, 0);
    mode[static_cast<std::size_t>(negativeAt)] = 1;
    Real largest = 1;
    for (int i = negativeAt - 1; i >= start; --i) {
        const std::size_t k = static_cast<std::size_t>(i);
        mode[k] = -(below[k] * mode[k + 1] + (k + 2 < count ? twoBelow[k] * mode[k + 2] : 0));
        largest = std::max(largest, std::fabs(mode[k]));
    }
    for (Real& v : mode)
        v /= largest;
    return true;
}

} // namespace kalno::engine
