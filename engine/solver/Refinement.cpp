#include "engine/solver/BeamColumn.h"

#include "engine/common/SameBits.h"
#include "engine/solver/AllFinite.h"

#include <algorithm>
#include <array>
#include <cmath>

// The iterative refinement of the beam-column's solves: of the solution in double from the node rows kept in the
// extended real, and of the extended solution from the residual in difference form.
namespace kalno::engine {

namespace {

// The rows of a stretch of one stiffness whose residuals the refinement works out at once, their terms kept in
// registers: enough to load the terms once for many rows, few enough that the solve of the correction overlaps.
constexpr std::size_t RepeatedRowsAtOnce = 8;

} // namespace

void BeamColumnSolver::SplitNodeRows(std::size_t count)
{
    split_.resize(count);
    unloaded_ = true;
    for (std::size_t k = 0; k < count; ++k)
        unloaded_ = unloaded_ && extended_.loadTerms[k] == 0 && !std::signbit(extended_.loadTerms[k]) &&
                    extended_.ys[k] == 0;
    splitExact_ = true;
    repeated_.resize(count);
    const std::size_t terms = unloaded_ ? 5 : 7;
    // A node's first two terms mostly repeat the last of the node two before and the fourth of the one before
    // (the stiffness between them): where their bits do, so does their split.
    for (std::size_t k = 0; k < count; ++k) {
        const std::array<Real, 5>& row = extended_.nodeRows[k];
        for (std::size_t j = 0; j < terms; ++j) {
            if (j == 0 && k >= 2 && SameBits(row[0], extended_.nodeRows[k - 2][4]))
                split_[k][0] = split_[k - 2][4];
            else if (j == 1 && k >= 1 && SameBits(row[1], extended_.nodeRows[k - 1][3]))
                split_[k][1] = split_[k - 1][3];
            else
                splitExact_ = split_[k][j].Split(j < 5 ? row[j] : j == 5 ? extended_.loadTerms[k] : extended_.ys[k]) &&
                              splitExact_;
        }
        bool repeated = k >= 1 && SameBits(row[0], row[4]) && SameBits(row[1], row[3]);
        for (std::size_t j = 0; repeated && j < 5; ++j)
            repeated = SameBits(row[j], extended_.nodeRows[k - 1][j]);
        repeated_[k] = repeated;
    }
    for (std::size_t k = count; k-- > 0;)
        if (repeated_[k])
            repeated_[k] += k + 1 < count ? repeated_[k + 1] : 0;
}

void BeamColumnSolver::Refine(const PileModel& pile)
{
    const int n = pile.increments();
    const std::size_t count = static_cast<std::size_t>(n) + 1;
    const Real h2 = pile.step() * pile.step();
    const Real h4 = h2 * h2;
    const std::vector<double>& y = fast_.y;
    std::vector<double>& r = correction_;
    r.resize(count + 4);
    if (!splitFresh_) {
        SplitNodeRows(count);
        splitFresh_ = true;
    }
    // Without load terms and movements, and with finite springs, every node's right-hand side, the +0 load term
    // plus the spring times a zero movement, is +0: the residual is +0 less the sum of its terms.
    bool finiteSprings = std::isfinite(h4);
    for (std::size_t k = 0; k < count; ++k)
        finiteSprings &= std::isfinite(fast_.es[k]);
    const bool unloaded = unloaded_ && finiteSprings;
    // Node k's residual from its kept terms, its load term and its movement, as `term(0 .. 6)` gives them.
    auto residual = [&](std::size_t k, auto term) {
        const Real spring = static_cast<Real>(fast_.es[k]) * h4;
        const Real sum = term(0) * y[k] + term(1) * y[k + 1] + (term(2) + spring) * y[k + 2] + term(3) * y[k + 3] +
                         term(4) * y[k + 4];
        r[k + 2] = static_cast<double>((unloaded ? Real(0) : term(5) + spring * term(6)) - sum);
    };
    auto given = [&](std::size_t k, std::size_t j) {
        if (splitExact_)
            return split_[k][j].Value();
        return j < 5 ? extended_.nodeRows[k][j] : j == 5 ? extended_.loadTerms[k] : extended_.ys[k];
    };
    // Each row's residual as the solve of the correction comes to it, inlined into its loop. The rows of a stretch
    // of one stiffness repeat the terms of the row before, the first and last the same, the second and fourth:
    // several of them at once keep the three values in registers, where each row would load its five terms.
    auto give = [&](std::size_t row) __attribute__((always_inline)) {
        if (row < 2 || row >= count + 2) {
            const std::size_t b = row < 2 ? row : row - count, first = row < 2 ? 0 : count - 1;
            Real sum = boundary_.rhs[b];
            for (std::size_t j = 0; j < 5; ++j)
                sum -= boundary_.entries[b][j] * y[first + j];
            r[row] = static_cast<double>(sum);
            return row + 1;
        }
        std::size_t k = row - 2;
        if (!repeated_[k]) {
            residual(k, [&](std::size_t j) { return given(k, j); });
            return row + 1;
        }
        const std::size_t end = k + std::min<std::size_t>(repeated_[k], RepeatedRowsAtOnce);
        const Real outer = given(k - 1, 0), inner = given(k - 1, 1), middle = given(k - 1, 2);
        for (; k < end; ++k)
            residual(k, [&](std::size_t j) {
                return j == 0 || j == 4 ? outer : j == 1 || j == 3 ? inner : j == 2 ? middle : given(k, j);
            });
        return end + 2;
    };
    fast_.system.SolveAgain(r.data(), give);
    for (std::size_t i = 0; i < count + 4; ++i)
        fast_.y[i] += r[i];
}

void BeamColumnSolver::RefineExtended(const PileModel& pile, const LoadCaseSi& load)
{
    const int n = pile.increments();
    const std::size_t count = static_cast<std::size_t>(n) + 1;
    const Real h2 = pile.step() * pile.step();
    const Real h4 = h2 * h2;
    const Real qh2 = load.axial * h2;
    const std::vector<Real>& y = extended_.y;
    // The second differences c(j) = y(j−1) − 2 y(j) + y(j+1) at nodes −1 .. n+1, as the difference of two first
    // differences: neighbouring deflections of a pile that moves nearly as a whole subtract exactly.
    std::vector<Real>& c = curvatures_;
    c.resize(count + 2);
    for (std::size_t j = 0; j < count + 2; ++j)
        c[j] = (y[j + 2] - y[j + 1]) - (y[j + 1] - y[j]);
    auto curvature = [&](int j) { return c[static_cast<std::size_t>(j + 1)]; };
    auto moment = [&](int j) { return ei_[static_cast<std::size_t>(std::clamp(j, 0, n))] * curvature(j); };
    std::vector<Real>& r = extendedCorrection_;
    r.resize(count + 4);
    for (std::size_t b = 0; b < 4; ++b) {
        const DifferenceRow& d = boundary_.differences[b];
        const std::size_t at = static_cast<std::size_t>(d.node + 2);
        const Real sum = d.curvatures[0] * curvature(d.node - 1) + d.curvatures[1] * curvature(d.node) +
                         d.curvatures[2] * curvature(d.node + 1) + d.central * (y[at + 1] - y[at - 1]) +
                         d.direct * y[at];
        r[b < 2 ? b : b + count] = boundary_.rhs[b] - sum;
    }
    Real mBefore = moment(-1), m = moment(0);
    for (int i = 0; i <= n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const Real mAfter = moment(i + 1);
        const Real spring = extended_.es[k] * h4;
        const Real bending = (mBefore - 2 * m) + mAfter + qh2 * curvature(i);
        r[k + 2] = (extended_.loadTerms[k] + spring * extended_.ys[k]) - (bending + spring * y[k + 2]);
        mBefore = m;
        m = mAfter;
    }
    extended_.system.SolveAgain(r.data());
    if (AllFinite(r, count + 4))
        for (std::size_t k = 0; k < count + 4; ++k)
            extended_.y[k] += r[k];
}

} // namespace kalno::engine
