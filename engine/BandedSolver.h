#pragma once

#include "platform/Real.h"

#include <cstddef>
#include <vector>

namespace kalno::engine {

// LU factorisation with partial pivoting of a band matrix with kl sub- and ku super-diagonals. Row r keeps
// the columns r - kl .. r + ku + kl, so that the fill of row exchanges stays inside the row. The storage is
// allocated once for the largest size and reused for every solve.
class BandedSolver {
public:
    BandedSolver(std::size_t size, int lower, int upper);

    std::size_t size() const { return n_; }
    void Clear();
    // Adds to entry (row, column); the column must lie within the band of the row.
    void Add(std::size_t row, std::size_t column, Real value) { at(row, column) += value; }
    Real& Rhs(std::size_t row) { return rhs_[row]; }

    // Factorises and solves in place; the solution is then in Solution(). False when a pivot is below
    // `relativePivot` times the largest diagonal entry (a singular system: nothing restrains the pile).
    bool Solve(Real relativePivot);
    const std::vector<Real>& Solution() const { return rhs_; }

private:
    Real& at(std::size_t row, std::size_t column) { return a_[row * width_ + (column + kl_ - row)]; }

    std::size_t n_;
    std::size_t kl_;
    std::size_t ku_;
    std::size_t width_;
    std::vector<Real> a_;
    std::vector<Real> rhs_;
    std::vector<std::size_t> rowEnd_;
};

} // namespace kalno::engine
