#pragma once

#include "platform/Real.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <emmintrin.h>
#include <type_traits>
#include <vector>

namespace kalno::engine {

// LU factorisation with partial pivoting of a band matrix with `Lower` sub- and `Upper` super-diagonals. The
// storage is allocated once for the largest size and reused for every solve. The band is fixed at compile time,
// so that the window of candidate pivot rows is a constant of the loops.
//
// A row exchange exchanges the places of two rows, not their entries. A row pushed down by exchanges keeps its
// storage and its entries move right with it, so each row's storage is a ring: entry (r, c) lies at c modulo the
// ring's size. While column k is eliminated every row still to be eliminated has its non-zeros in columns
// k .. k + Lower + Upper, and every entry left of them is an exact +0, so the ring reuses the place of a column
// only once that column is done with and cleared.
//
// `Scalar` is the arithmetic of the whole solve: the extended real, or double where round-off far below that of
// the extended real's inputs is not needed and speed is.
template <std::size_t Lower, std::size_t Upper, class Scalar = Real>
class BandedSolver {
public:
    explicit BandedSolver(std::size_t size);

    std::size_t size() const { return n_; }
    void Clear();
    // Clears one row and its right-hand side.
    void ClearRow(std::size_t row)
    {
        ZeroEntries(&a_[row * Ring], Ring);
        ZeroEntries(&rhs_[row], 1);
        spans_[row] = {row, row};
        moved_[row] = 0;
    }
    // Gives a row the values in the columns from `first` on, zero elsewhere, and its right-hand side, in one
    // pass over the row: each entry becomes 0 + value, what Add gives on a cleared row.
    template <std::size_t Count>
    void SetRow(std::size_t row, std::size_t first, const std::array<Scalar, Count>& values, Scalar rhs)
    {
        Scalar* entries = &a_[row * Ring];
        ClearOutside(row, first, first + Count - 1);
        for (std::size_t j = 0; j < Count; ++j)
            entries[(first + j) % Ring] = Stored(values[j]);
        spans_[row] = {first, first + Count - 1};
        rhs_[row] = rhs;
    }
    // What SetRow stores for a value: kept, such entries go into a row again as bytes, by CopyRow.
    static Scalar Stored(Scalar value) { return Scalar(0) + value; }
    // SetRow for entries that Stored gave, copied as they are, except entry `computed`, which takes `value`.
    template <std::size_t Count>
    void CopyRow(std::size_t row, std::size_t first, const std::array<Scalar, Count>& stored, std::size_t computed,
                 Scalar value, Scalar rhs)
    {
        Scalar* entries = &a_[row * Ring];
        ClearOutside(row, first, first + Count - 1);
        for (std::size_t j = 0; j < Count; ++j)
            if (j != computed)
                CopyEntry(&entries[(first + j) % Ring], &stored[j]);
        entries[(first + computed) % Ring] = Stored(value);
        spans_[row] = {first, first + Count - 1};
        rhs_[row] = rhs;
    }
    // Adds to entry (row, column); the column must lie within the band of the row.
    void Add(std::size_t row, std::size_t column, Scalar value)
    {
        a_[row * Ring + column % Ring] += value;
        Span& s = spans_[row];
        s.first = std::min(s.first, column);
        s.last = std::max(s.last, column);
    }
    Scalar& Rhs(std::size_t row) { return rhs_[row]; }

    // Rows that a solve writes itself, as CopyRow would write them, in its pass over the rows before elimination:
    // row `first` + i takes kept[i] over the columns from two left of its diagonal, the middle term with the spring
    // moduli[i] factor added, and the right-hand side loads[i] + spring movements[i]; the pile's node equations.
    // Where the kept terms are those of the last solve (`givenBefore`), a row that solve left as given takes its
    // diagonal entry and right-hand side alone: the node rows of a run of the elimination, which carries the
    // values it works out instead of writing them back. The arrays must stand until the solve returns.
    struct SpringRows {
        std::size_t first = 0, end = 0; // the rows [first, end), none by default; `first` at least 2
        const std::array<Scalar, 5>* kept = nullptr;
        const Scalar* moduli = nullptr;
        Scalar factor = 0;
        const Scalar* loads = nullptr;
        const Scalar* movements = nullptr;
        bool givenBefore = false;
    };
    // Whether the last solve left a row as it was given, but for its right-hand side, which took the solution.
    bool KeptAsGiven(std::size_t row) const { return row >= keptBegin_ && row < keptEnd_; }
    // Factorises and solves in place, the rows as given and `springRows`; the solution is then in Solution().
    // False when the largest candidate pivot of a column is below `relativePivot` times the largest diagonal entry
    // (a singular system: nothing restrains the pile). The diagonal entry stays the pivot while it is at least
    // `keepDiagonal` times the largest entry beneath it: 1 is partial pivoting; less keeps the rows of a system
    // that needs few exchanges short, at the price of an element growth of up to 1 + 1/keepDiagonal per column.
    bool Solve(Scalar relativePivot, Scalar keepDiagonal = 1, const SpringRows& springRows = {});
    const std::vector<Scalar>& Solution() const { return rhs_; }
    // Solves the system that Solve last factorised for another right-hand side, in place: the correction of an
    // iterative refinement, by the steps of its elimination that Solve keeps. `give(row)`
    // writes rhs[row], in the order of the rows, just before the elimination first reads it: where giving a row
    // is work of its own (a residual), it overlaps the elimination's chain of dependent steps. A `give` that
    // returns a row has written every row before that one, which may be several at once: no step reads or writes
    // a row before it is asked for. Without `give`, rhs holds every row already.
    struct AllGiven {
        void operator()(std::size_t) const {}
    };
    template <class Give = AllGiven>
    void SolveAgain(Scalar* rhs, Give&& give = {}) const;
    // Whether the solves from now on keep the steps of their elimination for SolveAgain, as they do unless told
    // otherwise: in the extended real, storing them costs a tenth of the elimination, and most of its solves are
    // never solved again. Double keeps them always.
    void KeepSteps(bool keep) { keepSteps_ = keep; }
    // Whether the determinant of the matrix last solved is negative: an odd number of row exchanges and negative
    // pivots. The sign changes where an eigenvalue of the system passes through zero.
    bool NegativeDeterminant() const { return negativeDeterminant_; }

private:
    // Larger than the span of the non-zeros in elimination, and than the distance from the first column a row
    // is asked about to the last of its band.
    static constexpr std::size_t Ring = std::bit_ceil(2 * Lower + Upper + 1);
    // All-zero bytes are the real +0: stored as 16-byte words, not as 80-bit reals, and without the start-up
    // cost of a string store for so short a run.
    // A double needs no such help.
    static void ZeroEntries(Scalar* entries, std::size_t count)
    {
        if constexpr (std::is_same_v<Scalar, long double>) {
            static_assert(sizeof(Scalar) == sizeof(__m128i));
            for (std::size_t j = 0; j < count; ++j)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(entries + j), _mm_setzero_si128());
        } else {
            std::fill(entries, entries + count, Scalar(0));
        }
    }
    // The same value, moved as a 16-byte word instead of loaded and stored by the 80-bit unit.
    static void CopyEntry(Scalar* to, const Scalar* from)
    {
        if constexpr (std::is_same_v<Scalar, long double>)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
        else
            *to = *from;
    }

    // The columns a row was given entries in since the last Clear (the diagonal at least): every entry outside
    // them is zero. The solve narrows `last` to the row's last non-zero entry and lets elimination lengthen it.
    struct Span {
        std::size_t first;
        std::size_t last;
    };
    // Makes +0 every entry of a row outside the columns first .. last, which the caller gives next. The span of a
    // row that no exchange moved still bounds the non-zeros that it and elimination left in the row's storage; a
    // row whose span lies within the columns given again needs no clearing, so that the node rows of a run, which
    // elimination leaves as they were given, are written without the stores of a whole ring.
    void ClearOutside(std::size_t row, std::size_t first, std::size_t last)
    {
        const Span& s = spans_[row];
        if (moved_[row] || s.first < first || s.last > last) {
            ZeroEntries(&a_[row * Ring], Ring);
            moved_[row] = 0;
        }
    }

    std::size_t n_;
    std::vector<Scalar> a_;
    std::vector<Scalar> rhs_;
    std::vector<Span> spans_;
    // Per place, whether an exchange took part there since the row was last given: its span may then be that of
    // another row's storage. Not a character type, whose stores the compiler would take to change any pointer
    // that the assembly's loop reads.
    std::vector<std::uint32_t> moved_;
    std::vector<Scalar*> rows_; // the storage of the row in each place, during the solve
    std::vector<Scalar> inverses_; // of the pivots, during the solve
    // Each column's step of the elimination: the place of its pivot row and the multiples of it taken from the
    // rows below.
    struct Step {
        std::size_t pivot;
        std::size_t count;
        std::array<std::size_t, Lower> rows;
        std::array<Scalar, Lower> factors;
    };
    std::vector<Step> steps_;
    // In double, where the diagonal is kept, a run of node-equation rows (the pivot row reaching two columns
    // right of the diagonal, the two rows below it reaching its column) is eliminated without search, exchange
    // or spans, each step's values carried from one column to the next instead of read back from the rows. Each
    // step of the run, and each of the substitution, waits for the one before it: the run keeps the pivot row
    // divided by its pivot, right-hand side included, so that a substitution step waits for one product and one
    // difference, not for two differences and the product by the inverse. Each column of the run keeps the
    // multiples of its pivot row taken from the two rows below, for SolveAgain, and the pivot row, for the
    // substitution. The run is the columns [runBegin_, runEnd_). In the extended real the run's values do not
    // stay in registers, and the run is no faster than the general step.
    static constexpr bool EliminatesRuns = !std::is_same_v<Scalar, long double>;
    struct RunStep {
        Scalar factor1, factor2; // of the rows one and two below
        Scalar upper1, upper2;   // the pivot row's entries right of the diagonal, over the pivot
        Scalar inverse;          // of the pivot
    };
    // The steps of Solve, inlined in it, so that they compile as the one loop they make.
    // The pass over the rows before elimination: the spring rows written, each row's place and last non-zero
    // column set; returns the largest diagonal entry.
    Scalar PrepareRows(const SpringRows& springRows);
    // The step of column k where its rows have the form of the pile's node equations, without search; false,
    // with nothing done, where they have not or the kept diagonal would not do.
    bool EliminateNodeRows(std::size_t k, Scalar threshold, Scalar keepDiagonal, bool keepSteps, bool& negative);
    // The general step of column k, by partial pivoting or the kept diagonal; false where no pivot exceeds the
    // threshold.
    bool EliminateColumn(std::size_t k, Scalar threshold, Scalar keepDiagonal, bool keepSteps, bool& negative);
    // Eliminates the run from column k on, as far as it goes; returns the column after it (k where there is
    // none), whose rows it leaves as the general step would find them.
    std::size_t EliminateRun(std::size_t k, Scalar threshold, Scalar keepDiagonal, bool& negative);
    // The back substitution of the factors that Solve left, in place; of the run's rows alone.
    void Substitute(Scalar* x) const;
    void SubstituteRun(Scalar* x) const;
    std::vector<RunStep> run_;
    std::size_t runBegin_ = 0, runEnd_ = 0;
    std::size_t keptBegin_ = 0, keptEnd_ = 0; // the rows the last solve left as given
    bool keptDiagonal_ = false; // the last Solve substituted with the pivots' inverses
    bool keepSteps_ = true;
    bool negativeDeterminant_ = false;
};

template <std::size_t Lower, std::size_t Upper, class Scalar>
template <class Give>
void BandedSolver<Lower, Upper, Scalar>::SolveAgain(Scalar* rhs, Give&& give) const
{
    std::size_t given = 0;
    // Inlined, so that what a callback keeps in registers over its rows stays there.
    auto giveTo = [&](std::size_t last) __attribute__((always_inline)) {
        while (given <= last && given < n_) {
            if constexpr (std::is_void_v<std::invoke_result_t<Give, std::size_t>>)
                give(given++);
            else
                given = give(given);
        }
    };
    for (std::size_t k = 0; k < n_; ++k) {
        if (k == runBegin_ && runEnd_ > runBegin_) {
            // The same operations as the run's elimination did on the right-hand side, the two values it carries
            // from one column to the next kept out of memory as there.
            giveTo(k + 1);
            Scalar b0 = rhs[k], b1 = rhs[k + 1];
            for (; k < runEnd_; ++k) {
                giveTo(k + 2);
                const RunStep& step = run_[k];
                rhs[k] = b0 * step.inverse;
                const Scalar nextB0 = b1 - step.factor1 * b0;
                b1 = rhs[k + 2] - step.factor2 * b0;
                b0 = nextB0;
            }
            rhs[k] = b0;
            rhs[k + 1] = b1;
        }
        giveTo(k + Lower);
        const Step& step = steps_[k];
        if (step.pivot != k)
            std::swap(rhs[k], rhs[step.pivot]);
        for (std::size_t j = 0; j < step.count; ++j)
            rhs[step.rows[j]] -= step.factors[j] * rhs[k];
    }
    Substitute(rhs);
}

// The band of the beam-column equations: two imaginary nodes beyond each end put the boundary rows four
// columns from the diagonal.
using PileBandSolver = BandedSolver<4, 4>;
using DoublePileBandSolver = BandedSolver<4, 4, double>;

extern template class BandedSolver<4, 4>;
extern template class BandedSolver<4, 4, double>;

} // namespace kalno::engine
