#include "engine/BandedSolver.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kalno::engine {

BandedSolver::BandedSolver(std::size_t size, int lower, int upper)
    : n_(size),
      kl_(static_cast<std::size_t>(lower)),
      ku_(static_cast<std::size_t>(upper)),
      width_(2 * kl_ + ku_ + 1),
      a_(size * width_, 0),
      rhs_(size, 0)
{
}

void BandedSolver::Clear()
{
    std::fill(a_.begin(), a_.end(), Real(0));
    std::fill(rhs_.begin(), rhs_.end(), Real(0));
}

bool BandedSolver::Solve(Real relativePivot)
{
    Real largestDiagonal = 0;
    for (std::size_t i = 0; i < n_; ++i)
        largestDiagonal = std::max(largestDiagonal, std::fabs(at(i, i)));
    Real threshold = relativePivot * largestDiagonal;
    if (largestDiagonal == 0)
        return false;

    for (std::size_t k = 0; k < n_; ++k) {
        std::size_t lastRow = std::min(n_ - 1, k + kl_);
        std::size_t lastColumn = std::min(n_ - 1, k + ku_ + kl_);
        std::size_t pivot = k;
        Real best = std::fabs(at(k, k));
        for (std::size_t i = k + 1; i <= lastRow; ++i) {
            Real v = std::fabs(at(i, k));
            if (v > best) {
                best = v;
                pivot = i;
            }
        }
        if (!(best > threshold))
            return false;
        if (pivot != k) {
            for (std::size_t c = k; c <= lastColumn; ++c)
                std::swap(at(k, c), at(pivot, c));
            std::swap(rhs_[k], rhs_[pivot]);
        }
        Real diagonal = at(k, k);
        for (std::size_t i = k + 1; i <= lastRow; ++i) {
            Real factor = at(i, k) / diagonal;
            if (factor == 0)
                continue;
            at(i, k) = 0;
            for (std::size_t c = k + 1; c <= lastColumn; ++c)
                at(i, c) -= factor * at(k, c);
            rhs_[i] -= factor * rhs_[k];
        }
    }
    for (std::size_t k = n_; k-- > 0;) {
        std::size_t lastColumn = std::min(n_ - 1, k + ku_ + kl_);
        Real sum = rhs_[k];
        for (std::size_t c = k + 1; c <= lastColumn; ++c)
            sum -= at(k, c) * rhs_[c];
        rhs_[k] = sum / at(k, k);
    }
    return true;
}

} // namespace kalno::engine
