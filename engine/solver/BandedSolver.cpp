#include "engine/solver/BandedSolver.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <algorithm>
#include <utility>

namespace kalno::engine {

namespace {

// Whether an entry is zero (either sign), read from its sign-exponent and significand words: the same answer as
// comparing it with 0 for every encoding, without the x87 unit's compare.
bool IsZero(const Real& v)
{
    std::uint64_t significand = 0;
    std::uint16_t exponent = 0;
    std::memcpy(&significand, &v, sizeof significand);
    std::memcpy(&exponent, reinterpret_cast<const unsigned char*>(&v) + sizeof significand, sizeof exponent);
    return significand == 0 && (exponent & 0x7fff) == 0;
}

bool IsZero(double v) { return v == 0; }

// Exchanges two runs of entries as their significand and sign-exponent words: the same values, without loading
// and storing them as 80-bit reals. The words are the ten bytes an 80-bit store writes, so that reading an entry
// just stored takes it from the store (a 16-byte read of a 10-byte store would wait for the store to finish).
void SwapEntries(Real* a, Real* b, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        unsigned char* x = reinterpret_cast<unsigned char*>(a + i);
        unsigned char* y = reinterpret_cast<unsigned char*>(b + i);
        std::uint64_t sx, sy;
        std::uint16_t ex, ey;
        std::memcpy(&sx, x, sizeof sx);
        std::memcpy(&ex, x + sizeof sx, sizeof ex);
        std::memcpy(&sy, y, sizeof sy);
        std::memcpy(&ey, y + sizeof sy, sizeof ey);
        std::memcpy(x, &sy, sizeof sy);
        std::memcpy(x + sizeof sy, &ey, sizeof ey);
        std::memcpy(y, &sx, sizeof sx);
        std::memcpy(y + sizeof sx, &ex, sizeof ex);
    }
}

void SwapEntries(double* a, double* b, std::size_t count)
{
    std::swap_ranges(a, a + count, b);
}

// The rows' storage is a ring of `Mask` + 1 entries.
template <std::size_t Mask, class Scalar>
void SubtractRow(Scalar* __restrict ri, const Scalar* __restrict rk, Scalar factor, std::size_t first,
                 std::size_t last)
{
    for (std::size_t c = first; c <= last; ++c)
        ri[c & Mask] -= factor * rk[c & Mask];
}

// Two rows at once, each entry of row k read once for both: the same operations on each entry as one at a time.
template <std::size_t Mask, class Scalar>
void SubtractRows(Scalar* __restrict ri, Scalar* __restrict rj, const Scalar* __restrict rk, Scalar fi, Scalar fj,
                  std::size_t first, std::size_t last)
{
    for (std::size_t c = first; c <= last; ++c) {
        const Scalar p = rk[c & Mask];
        ri[c & Mask] -= fi * p;
        rj[c & Mask] -= fj * p;
    }
}

} // namespace

template <std::size_t Lower, std::size_t Upper, class Scalar>
BandedSolver<Lower, Upper, Scalar>::BandedSolver(std::size_t size)
    : n_(size), a_(size * Ring, 0), rhs_(size, 0), spans_(size), moved_(size), rows_(size), inverses_(size)
{
    steps_.resize(size);
    if constexpr (EliminatesRuns)
        run_.resize(size);
    Clear();
}

template <std::size_t Lower, std::size_t Upper, class Scalar>
void BandedSolver<Lower, Upper, Scalar>::Clear()
{
    // All-zero bytes are the real +0: cleared as memory, not stored entry by entry as 80-bit reals.
    std::memset(static_cast<void*>(a_.data()), 0, a_.size() * sizeof(Scalar));
    std::memset(static_cast<void*>(rhs_.data()), 0, rhs_.size() * sizeof(Scalar));
    for (std::size_t r = 0; r < n_; ++r)
        spans_[r] = {r, r};
    std::fill(moved_.begin(), moved_.end(), 0);
    keptBegin_ = keptEnd_ = 0;
}

template <std::size_t Lower, std::size_t Upper, class Scalar>
__attribute__((always_inline)) inline Scalar
BandedSolver<Lower, Upper, Scalar>::PrepareRows(const SpringRows& springRows)
{
    constexpr std::size_t Mask = Ring - 1;
    Scalar** const rows = rows_.data();
    Span* const spans = spans_.data();
    Scalar* const rhs = rhs_.data();
    // One pass over the rows writes the spring rows and sets the rows' places, the largest diagonal entry and the
    // last column that may hold a non-zero in each row: most rows of the band are shorter than the band, and
    // elimination only ever lengthens a row to the length of the pivot row. The largest diagonal entry is two
    // running maxima, so that each compare waits for half as many before it: the larger of the two is the largest
    // of all (a NaN is never the larger). A row kept as given has its place and span from the last solve.
    auto prepare = [&](std::size_t r) __attribute__((always_inline)) {
        Scalar* rr = &a_[r * Ring];
        rows[r] = rr;
        std::size_t last = std::min(n_ - 1, spans[r].last);
        while (last > r && IsZero(rr[last & Mask]))
            --last;
        spans[r].last = last;
        return std::fabs(rr[r & Mask]);
    };
    const std::size_t springEnd = std::max(springRows.first, springRows.end);
    auto spring = [&](std::size_t r, auto&& write) __attribute__((always_inline)) {
        const std::size_t i = r - springRows.first;
        const Scalar s = springRows.moduli[i] * springRows.factor;
        const std::array<Scalar, 5>& kept = springRows.kept[i];
        return write(r, kept, kept[2] + s, springRows.loads[i] + s * springRows.movements[i]);
    };
    auto copied = [&](std::size_t r) __attribute__((always_inline)) {
        return spring(r, [&](std::size_t row, const std::array<Scalar, 5>& kept, Scalar value, Scalar b) {
            CopyRow(row, row - 2, kept, 2, value, b);
            return prepare(row);
        });
    };
    auto kept = [&](std::size_t r) __attribute__((always_inline)) {
        return spring(r, [&](std::size_t row, const std::array<Scalar, 5>&, Scalar value, Scalar b) {
            const Scalar stored = Stored(value);
            rows[row] = &a_[row * Ring];
            rows[row][row & Mask] = stored;
            rhs[row] = b;
            return std::fabs(stored);
        });
    };
    Scalar largestEven = 0, largestOdd = 0;
    auto over = [&](std::size_t begin, std::size_t end, auto&& diagonal) __attribute__((always_inline)) {
        std::size_t d = begin;
        for (; d + 1 < end; d += 2) {
            largestEven = std::max(largestEven, diagonal(d));
            largestOdd = std::max(largestOdd, diagonal(d + 1));
        }
        if (d < end)
            largestEven = std::max(largestEven, diagonal(d));
    };
    std::size_t keptBegin = springRows.first, keptEnd = springRows.first;
    if (springRows.givenBefore && keptBegin_ < keptEnd_) {
        keptBegin = std::clamp(keptBegin_, springRows.first, springEnd);
        keptEnd = std::clamp(keptEnd_, keptBegin, springEnd);
    }
    keptBegin_ = keptEnd_ = 0;
    over(0, springRows.first, prepare);
    over(springRows.first, keptBegin, copied);
    over(keptBegin, keptEnd, kept);
    over(keptEnd, springEnd, copied);
    over(springEnd, n_, prepare);
    return std::max(largestEven, largestOdd);
}

template <std::size_t Lower, std::size_t Upper, class Scalar>
__attribute__((always_inline)) inline bool
BandedSolver<Lower, Upper, Scalar>::EliminateNodeRows(std::size_t k, Scalar threshold, Scalar keepDiagonal,
                                                      bool keepSteps, bool& negative)
{
    constexpr std::size_t Mask = Ring - 1;
    Scalar** const rows = rows_.data();
    Span* const spans = spans_.data();
    Scalar* const rhs = rhs_.data();
    // The rows of the pile's node equations, where the diagonal is kept: the pivot row ends two columns
    // right of the diagonal, the two rows below it reach column k and those further below do not. The same
    // operations as EliminateColumn, without its search.
    if (keepDiagonal < 1 && k + 4 < n_ && spans[k].last == k + 2 && spans[k + 1].first <= k &&
        spans[k + 2].first <= k && spans[k + 3].first > k && spans[k + 4].first > k) {
        Scalar* r1 = rows[k + 1];
        Scalar* r2 = rows[k + 2];
        Scalar* rk = rows[k];
        const Scalar diagonal = std::fabs(rk[k & Mask]);
        const Scalar below = std::max(std::fabs(r1[k & Mask]), std::fabs(r2[k & Mask]));
        if (diagonal > threshold && diagonal >= keepDiagonal * below && !IsZero(r1[k & Mask]) &&
            !IsZero(r2[k & Mask])) {
            const Scalar inverse = 1 / rk[k & Mask];
            inverses_[k] = inverse;
            negative = negative != (inverse < 0);
            const Scalar f1 = r1[k & Mask] * inverse;
            const Scalar f2 = r2[k & Mask] * inverse;
            ZeroEntries(&r1[k & Mask], 1);
            ZeroEntries(&r2[k & Mask], 1);
            SubtractRows<Mask>(r1, r2, rk, f1, f2, k + 1, k + 2);
            if (keepSteps) {
                Step& step = steps_[k];
                step.pivot = k;
                step.count = 2;
                step.rows[0] = k + 1;
                step.rows[1] = k + 2;
                step.factors[0] = f1;
                step.factors[1] = f2;
            }
            spans[k + 2].last = std::max(spans[k + 2].last, k + 2);
            rhs[k + 2] -= f2 * rhs[k];
            spans[k + 1].last = std::max(spans[k + 1].last, k + 2);
            rhs[k + 1] -= f1 * rhs[k];
            return true;
        }
    }
    return false;
}

template <std::size_t Lower, std::size_t Upper, class Scalar>
__attribute__((always_inline)) inline bool
BandedSolver<Lower, Upper, Scalar>::EliminateColumn(std::size_t k, Scalar threshold, Scalar keepDiagonal,
                                                    bool keepSteps, bool& negative)
{
    constexpr std::size_t Mask = Ring - 1;
    Scalar** const rows = rows_.data();
    Span* const spans = spans_.data();
    Scalar* const rhs = rhs_.data();
    const std::size_t lastRow = std::min(n_ - 1, k + Lower);
    std::size_t pivot = k;
    Scalar best = std::fabs(rows[k][k & Mask]);
    // The places below that may hold a non-zero in column k; an exchange keeps this set, since the place of
    // the pivot row takes row k, which has its turn as the diagonal row behind it.
    std::size_t candidates[Lower];
    std::size_t candidateCount = 0;
    for (std::size_t i = k + 1; i <= lastRow; ++i) {
        if (spans[i].first > k)
            continue;
        candidates[candidateCount++] = i;
        Scalar v = std::fabs(rows[i][k & Mask]);
        if (v > best) {
            best = v;
            pivot = i;
        }
    }
    if (!(best > threshold))
        return false;
    if (pivot != k && keepDiagonal < 1 && std::fabs(rows[k][k & Mask]) >= keepDiagonal * best)
        pivot = k;
    if (pivot != k) {
        moved_[k] = moved_[pivot] = 1;
        negative = !negative;
        std::swap(rows[k], rows[pivot]);
        std::swap(spans[k], spans[pivot]);
        SwapEntries(&rhs[k], &rhs[pivot], 1);
    }
    const Scalar* rk = rows[k];
    const std::size_t lastColumn = spans[k].last;
    const Scalar inverse = 1 / rk[k & Mask];
    inverses_[k] = inverse;
    negative = negative != (inverse < 0);
    // The rows with a non-zero in column k. An entry of column k left in any row is made +0, so that the
    // ring finds it cleared when the place serves a column further right.
    std::size_t below[Lower];
    std::size_t count = 0;
    if (keepSteps)
        steps_[k].pivot = pivot;
    for (std::size_t j = 0; j < candidateCount; ++j) {
        const std::size_t i = candidates[j];
        Scalar& entry = rows[i][k & Mask];
        if (IsZero(entry))
            ZeroEntries(&entry, 1);
        else
            below[count++] = i;
    }
    if (keepSteps)
        steps_[k].count = count;
    for (std::size_t j = 0; j < count; j += 2) {
        const std::size_t i = below[j];
        Scalar* ri = rows[i];
        Scalar fi = ri[k & Mask] * inverse;
        if (keepSteps) {
            steps_[k].rows[j] = i;
            steps_[k].factors[j] = fi;
        }
        ZeroEntries(&ri[k & Mask], 1);
        if (j + 1 < count) {
            const std::size_t i2 = below[j + 1];
            Scalar* rj = rows[i2];
            Scalar fj = rj[k & Mask] * inverse;
            if (keepSteps) {
                steps_[k].rows[j + 1] = i2;
                steps_[k].factors[j + 1] = fj;
            }
            ZeroEntries(&rj[k & Mask], 1);
            SubtractRows<Mask>(ri, rj, rk, fi, fj, k + 1, lastColumn);
            spans[i2].last = std::max(spans[i2].last, lastColumn);
            rhs[i2] -= fj * rhs[k];
        } else {
            SubtractRow<Mask>(ri, rk, fi, k + 1, lastColumn);
        }
        spans[i].last = std::max(spans[i].last, lastColumn);
        rhs[i] -= fi * rhs[k];
    }
    return true;
}

template <std::size_t Lower, std::size_t Upper, class Scalar>
bool BandedSolver<Lower, Upper, Scalar>::Solve(Scalar relativePivot, Scalar keepDiagonal, const SpringRows& springRows)
{
    const Scalar largestDiagonal = PrepareRows(springRows);
    Scalar threshold = relativePivot * largestDiagonal;
    if (largestDiagonal == 0)
        return false;
    bool negative = false;
    runBegin_ = runEnd_ = 0;
    const bool keepSteps = !std::is_same_v<Scalar, long double> || keepSteps_;
    bool runTried = false;
    // A row whose first entry lies right of column k has a zero there: it can be neither the pivot (a zero is
    // never the larger) nor need elimination. A row that an exchange moves down has had its turn as the
    // diagonal row, so its first entry lies left of every later column asked about.
    for (std::size_t k = 0; k < n_; ++k) {
        if constexpr (EliminatesRuns) {
            // One run at most: where it stops at a diagonal the rule would not keep, the solve goes on by the
            // general step from there to the end.
            if (keepDiagonal < 1 && !runTried) {
                const std::size_t end = EliminateRun(k, threshold, keepDiagonal, negative);
                if (end != k) {
                    runTried = true;
                    runBegin_ = k;
                    runEnd_ = end;
                    // The steps before the run reach no row beyond the second below their column, and those after
                    // it none before its end, which the run leaves written: the rows between stay as given.
                    keptBegin_ = std::min(k + 2, end);
                    keptEnd_ = end;
                    k = end;
                }
            }
        }
        if (EliminateNodeRows(k, threshold, keepDiagonal, keepSteps, negative))
            continue;
        if (!EliminateColumn(k, threshold, keepDiagonal, keepSteps, negative))
            return false;
    }
    negativeDeterminant_ = negative;
    keptDiagonal_ = keepDiagonal < 1;
    Substitute(rhs_.data());
    return true;
}

template <std::size_t Lower, std::size_t Upper, class Scalar>
void BandedSolver<Lower, Upper, Scalar>::Substitute(Scalar* x) const
{
    constexpr std::size_t Mask = Ring - 1;
    for (std::size_t k = n_; k-- > 0;) {
        if (k + 1 == runEnd_) {
            SubstituteRun(x);
            k = runBegin_;
            continue;
        }
        const Scalar* rk = rows_[k];
        const std::size_t lastColumn = spans_[k].last;
        Scalar sum = x[k];
        for (std::size_t c = k + 1; c <= lastColumn; ++c)
            sum -= rk[c & Mask] * x[c];
        // Where exchanges are few, by the inverse of the pivot that elimination worked out, which takes the
        // division off the chain of the substitution, each value waiting for the last.
        x[k] = keptDiagonal_ ? sum * inverses_[k] : sum / rk[k & Mask];
    }
}

template <std::size_t Lower, std::size_t Upper, class Scalar>
std::size_t BandedSolver<Lower, Upper, Scalar>::EliminateRun(std::size_t k, Scalar threshold, Scalar keepDiagonal,
                                                             bool& negative)
{
    constexpr std::size_t Mask = Ring - 1;
    Scalar* const* const rows = rows_.data();
    Span* const spans = spans_.data();
    Scalar* const rhs = rhs_.data();
    RunStep* const run = run_.data();
    // The pivot row ends two columns right of the diagonal, the two rows below it reach column c and those
    // further below do not: no other row takes part in the column's step, nor any other entry of these rows.
    auto nodeColumn = [&](std::size_t c) {
        return c + 4 < n_ && spans[c].last == c + 2 && spans[c + 1].first <= c && spans[c + 2].first <= c &&
               spans[c + 3].first > c && spans[c + 4].first > c;
    };
    const std::size_t begin = k;
    if (!nodeColumn(k))
        return k;
    // What the steps so far made of the pivot row's diagonal and next entry, of the two entries of the row below
    // in the same columns, and of both rows' right-hand sides. The other entries a step reads are as the rows
    // were given, or as the general steps before the run left them.
    Scalar d = rows[k][k & Mask], u1 = rows[k][(k + 1) & Mask];
    Scalar e1 = rows[k + 1][k & Mask], a11 = rows[k + 1][(k + 1) & Mask];
    Scalar b0 = rhs[k], b1 = rhs[k + 1];
    bool negativeSoFar = negative;
    for (; nodeColumn(k); ++k) {
        const Scalar* r1 = rows[k + 1];
        const Scalar* r2 = rows[k + 2];
        const Scalar u2 = rows[k][(k + 2) & Mask];
        const Scalar a12 = r1[(k + 2) & Mask];
        const Scalar e2 = r2[k & Mask], a21 = r2[(k + 1) & Mask], a22 = r2[(k + 2) & Mask];
        const Scalar diagonal = std::fabs(d);
        if (!(diagonal > threshold && diagonal >= keepDiagonal * std::max(std::fabs(e1), std::fabs(e2))))
            break;
        const Scalar inverse = 1 / d;
        negativeSoFar = negativeSoFar != (inverse < 0);
        const Scalar f1 = e1 * inverse, f2 = e2 * inverse;
        run[k] = {f1, f2, u1 * inverse, u2 * inverse, inverse};
        rhs[k] = b0 * inverse;
        const Scalar nextB0 = b1 - f1 * b0;
        b1 = rhs[k + 2] - f2 * b0;
        b0 = nextB0;
        // The product of the two entries is taken while the division runs, so that the next step waits for one
        // product after it, not two.
        d = a11 - e1 * u1 * inverse;
        const Scalar nextU1 = a12 - e1 * u2 * inverse;
        e1 = a21 - e2 * u1 * inverse;
        a11 = a22 - e2 * u2 * inverse;
        u1 = nextU1;
    }
    negative = negativeSoFar;
    if (k == begin)
        return k;
    // The rows of the next pivot and the one below it as the general step would have left them: their entries
    // left of column k cleared (the ring reuses their places), the rest worked out.
    Scalar* rk = rows[k];
    Scalar* r1 = rows[k + 1];
    ZeroEntries(&rk[(k - 1) & Mask], 1);
    if (k >= 2)
        ZeroEntries(&rk[(k - 2) & Mask], 1);
    ZeroEntries(&r1[(k - 1) & Mask], 1);
    rk[k & Mask] = d;
    rk[(k + 1) & Mask] = u1;
    r1[k & Mask] = e1;
    r1[(k + 1) & Mask] = a11;
    rhs[k] = b0;
    rhs[k + 1] = b1;
    spans[k].last = std::max(spans[k].last, k + 1);
    spans[k + 1].last = std::max(spans[k + 1].last, k + 1);
    return k;
}

template <std::size_t Lower, std::size_t Upper, class Scalar>
void BandedSolver<Lower, Upper, Scalar>::SubstituteRun(Scalar* x) const
{
    const RunStep* const run = run_.data();
    for (std::size_t k = runEnd_; k-- > runBegin_;)
        x[k] = x[k] - run[k].upper2 * x[k + 2] - run[k].upper1 * x[k + 1];
}

template class BandedSolver<4, 4>;
template class BandedSolver<4, 4, double>;

} // namespace kalno::engine
