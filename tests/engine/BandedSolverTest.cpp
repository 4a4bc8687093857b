#include "engine/solver/BandedSolver.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

using namespace kalno::engine;

namespace {

// A band system with rows of differing length and a weak diagonal, so that the solve exchanges rows and meets
// rows whose first entry lies right of the column being eliminated.
struct BandCase {
    unsigned seed;
    std::size_t size;
    Real diagonalScale; // small: the pivot is mostly found below the diagonal; large: it is mostly the diagonal
    bool shortRows;     // node-like rows of five entries between full boundary rows
};

// The sign of a dense matrix's determinant, by elimination with complete pivoting.
int DeterminantSign(std::vector<std::vector<Real>> a)
{
    const std::size_t n = a.size();
    int sign = 1;
    std::vector<std::size_t> columns(n);
    for (std::size_t c = 0; c < n; ++c)
        columns[c] = c;
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t pr = k, pc = k;
        for (std::size_t r = k; r < n; ++r)
            for (std::size_t c = k; c < n; ++c)
                if (std::fabs(a[r][c]) > std::fabs(a[pr][pc])) {
                    pr = r;
                    pc = c;
                }
        if (pr != k) {
            std::swap(a[pr], a[k]);
            sign = -sign;
        }
        if (pc != k) {
            for (auto& row : a)
                std::swap(row[pc], row[k]);
            sign = -sign;
        }
        if (a[k][k] < 0)
            sign = -sign;
        for (std::size_t r = k + 1; r < n; ++r) {
            const Real f = a[r][k] / a[k][k];
            for (std::size_t c = k; c < n; ++c)
                a[r][c] -= f * a[k][c];
        }
    }
    return sign;
}

// SolveAgain of `b` with rows given only when the solve asks for them, into values that are NaN until then,
// `atOnce` rows at a time (one by a callback that returns nothing, more by one that returns the next row): the
// same solution to the bit as from the whole right-hand side, or a row was read before it was given (or never),
// or a row given ahead was written before it was asked for.
template <class Scalar>
std::vector<Scalar> SolvedGivingRows(const BandedSolver<4, 4, Scalar>& solver, const std::vector<Scalar>& b,
                                     std::size_t atOnce)
{
    std::vector<Scalar> x(b.size(), std::numeric_limits<Scalar>::quiet_NaN());
    std::size_t next = 0;
    auto give = [&](std::size_t row) {
        EXPECT_EQ(row, next) << "rows in order";
        for (const std::size_t end = std::min(b.size(), row + atOnce); next < end; ++next)
            x[next] = b[next];
        return next;
    };
    if (atOnce == 1)
        solver.SolveAgain(x.data(), [&](std::size_t row) { give(row); });
    else
        solver.SolveAgain(x.data(), give);
    EXPECT_EQ(next, b.size()) << "every row given";
    return x;
}

// Rows given one at a time, and several ahead of where the solve stands.
constexpr std::size_t RowsAtOnce[] = {1, 3, 8};

// Gives row r of `dense`, over the columns first .. last, and its right-hand side: a row of five entries whole,
// by SetRow or by CopyRow from kept entries with its middle one given apart, any other cleared and then entry by
// entry.
template <class Solver>
void GiveRow(Solver& solver, const std::vector<std::vector<Real>>& dense, Real rhs, std::size_t r, std::size_t first,
             std::size_t last, bool whole, bool bySetRow)
{
    using Scalar = std::remove_cvref_t<decltype(solver.Solution()[0])>;
    if (!whole) {
        solver.ClearRow(r);
        for (std::size_t c = first; c <= last; ++c)
            solver.Add(r, c, static_cast<Scalar>(dense[r][c]));
        solver.Rhs(r) = static_cast<Scalar>(rhs);
        return;
    }
    std::array<Scalar, 5> five{};
    for (std::size_t j = 0; j < 5; ++j)
        five[j] = static_cast<Scalar>(dense[r][first + j]);
    if (bySetRow) {
        solver.SetRow(r, first, five, static_cast<Scalar>(rhs));
        return;
    }
    std::array<Scalar, 5> stored{};
    for (std::size_t j = 0; j < 5; ++j)
        stored[j] = j == 2 ? 0 : Solver::Stored(five[j]);
    solver.CopyRow(r, first, stored, 2, five[2], static_cast<Scalar>(rhs));
}

// The residual of every row of `dense` with the solution `x`, in the extended real, is round-off of its right-hand
// side.
template <class Scalar>
void ExpectSolves(const std::vector<Scalar>& x, const std::vector<std::vector<Real>>& dense,
                  const std::vector<Real>& rhs)
{
    for (std::size_t r = 0; r < dense.size(); ++r) {
        Real sum = 0;
        for (std::size_t c = 0; c < dense.size(); ++c)
            sum += dense[r][c] * x[c];
        EXPECT_NEAR(static_cast<double>(sum), static_cast<double>(rhs[r]), 1e-9) << "row " << r;
    }
}

// Random band systems solved in the arithmetic `Scalar`, checked by their residuals in the extended real.
template <class Scalar>
void SolveRandomBandSystems()
{
    using Solver = BandedSolver<4, 4, Scalar>;
    const BandCase cases[] = {{1, 9, 1, false}, {2, 40, 1e-3L, false}, {3, 40, 1e-3L, true}, {4, 120, 1e-9L, true},
                              {5, 13, 1e-6L, true}, {6, 60, 4, true}};
    // Partial pivoting, and exchanges only under a diagonal below a hundredth of the largest entry beneath it.
    for (const Real keepDiagonal : {Real(1), Real(0.01L)})
    for (const BandCase& bc : cases) {
        SCOPED_TRACE(bc.seed);
        SCOPED_TRACE(static_cast<double>(keepDiagonal));
        std::mt19937 random(bc.seed);
        std::uniform_real_distribution<double> value(-1, 1);
        const std::size_t n = bc.size;
        std::vector<std::vector<Real>> dense(n, std::vector<Real>(n, 0));
        std::vector<Real> rhs(n);
        Solver solver(n);
        solver.Clear();
        for (std::size_t r = 0; r < n; ++r) {
            // Short rows are given whole, the others entry by entry.
            const bool whole = bc.shortRows && r >= 2 && r + 2 < n;
            const std::size_t first = whole ? r - 2 : r >= 4 ? r - 4 : 0;
            const std::size_t last = whole ? r + 2 : std::min(n - 1, r + 4);
            for (std::size_t c = first; c <= last; ++c) {
                Scalar v = static_cast<Scalar>(value(random));
                if (c == r)
                    v *= bc.diagonalScale;
                dense[r][c] = v;
            }
            rhs[r] = value(random);
            GiveRow(solver, dense, rhs[r], r, first, last, whole, r % 2 == 1);
        }
        ASSERT_TRUE(solver.Solve(static_cast<Scalar>(1e-15L), static_cast<Scalar>(keepDiagonal)));
        EXPECT_EQ(solver.NegativeDeterminant(), DeterminantSign(dense) < 0);
        const std::vector<Scalar>& x = solver.Solution();
        ExpectSolves(x, dense, rhs);
        // Solved again for the same right-hand side with the kept steps of the elimination: the same operations
        // on the same values, so the same solution to the bit.
        const std::vector<Scalar> b(rhs.begin(), rhs.end());
        std::vector<Scalar> again = b;
        solver.SolveAgain(again.data());
        for (std::size_t r = 0; r < n; ++r)
            EXPECT_EQ(again[r], x[r]) << "row " << r;
        for (const std::size_t atOnce : RowsAtOnce) {
            SCOPED_TRACE(atOnce);
            const std::vector<Scalar> given = SolvedGivingRows(solver, b, atOnce);
            for (std::size_t r = 0; r < n; ++r)
                EXPECT_EQ(given[r], x[r]) << "row " << r;
        }
    }
}

TEST(BandedSolver, SolvesBandSystemsWithRowExchanges)
{
    SolveRandomBandSystems<Real>();
    SolveRandomBandSystems<double>();
}

// One solver given system after system, as an iteration gives it: each row given anew, the boundary rows cleared
// and added to, the others whole. The rounds alternate weak diagonals, whose exchanges and fill leave entries
// anywhere in a row's ring, with strong ones, whose run leaves the rows as they were given; each round's residual
// in the extended real shows whether an entry of an earlier system stayed in a row.
template <class Scalar>
void SolveSystemsInOneSolver()
{
    using Solver = BandedSolver<4, 4, Scalar>;
    constexpr std::size_t n = 30;
    Solver solver(n);
    solver.Clear();
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(-1, 1);
    const Real diagonalScales[] = {1e-3L, 8, 8, 1e-6L, 1e-3L, 6, 1, 8};
    for (std::size_t round = 0; round < 16; ++round) {
        SCOPED_TRACE(round);
        const Real diagonalScale = diagonalScales[round % 8];
        const Real keepDiagonal = round < 8 ? Real(0.01L) : Real(1);
        std::vector<std::vector<Real>> dense(n, std::vector<Real>(n, 0));
        std::vector<Real> rhs(n);
        for (std::size_t r = 0; r < n; ++r) {
            const bool whole = r >= 2 && r + 2 < n;
            const std::size_t first = whole ? r - 2 : r >= 4 ? r - 4 : 0;
            const std::size_t last = whole ? r + 2 : std::min(n - 1, r + 4);
            for (std::size_t c = first; c <= last; ++c) {
                Scalar v = static_cast<Scalar>(value(random));
                if (c == r)
                    v = static_cast<Scalar>(v * diagonalScale + (diagonalScale > 1 ? Real(4) : Real(0)));
                // Some rows end short of their band, so that a row moved up by an exchange may fit where the
                // row moved down from it left entries.
                if (whole && c == last && (r + round) % 3 == 0)
                    v = 0;
                dense[r][c] = v;
            }
            rhs[r] = value(random);
            GiveRow(solver, dense, rhs[r], r, first, last, whole, (r + round) % 2 == 1);
        }
        ASSERT_TRUE(solver.Solve(static_cast<Scalar>(1e-15L), static_cast<Scalar>(keepDiagonal)));
        EXPECT_EQ(solver.NegativeDeterminant(), DeterminantSign(dense) < 0);
        ExpectSolves(solver.Solution(), dense, rhs);
    }
}

TEST(BandedSolver, SolvesEverySystemGivenAnewInOneSolver)
{
    SolveSystemsInOneSolver<Real>();
    SolveSystemsInOneSolver<double>();
}

// One solver given systems whose node rows keep their terms off the diagonal from one to the next, as the springs
// of an iteration change only the diagonal: the node rows given as spring rows, which the solve writes itself, a
// row that the last solve kept as given taking its new diagonal and right-hand side alone, and the boundary rows
// entry by entry. Strong diagonals, whose run keeps the rows, alternate with weak ones, whose exchanges and fill
// write into rows anywhere, with partial pivoting, and with new terms off the diagonal; each system's residual in
// the extended real shows whether a row taken as kept held an entry that elimination wrote, or old terms.
TEST(BandedSolver, SolvesSystemsThatChangeOnlyTheirDiagonals)
{
    constexpr std::size_t n = 40, first = 2, end = n - 2;
    using Solver = BandedSolver<4, 4, double>;
    Solver solver(n);
    solver.Clear();
    std::mt19937 random(21);
    std::uniform_real_distribution<double> value(-1, 1);
    std::vector<std::vector<Real>> dense(n, std::vector<Real>(n, 0));
    std::vector<std::array<double, 5>> kept(end - first);
    std::vector<double> moduli(end - first), loads(end - first), movements(end - first);
    constexpr double factor = 0.75;
    auto newTerms = [&] {
        for (std::size_t i = 0; i < kept.size(); ++i)
            for (std::size_t j = 0; j < 5; ++j)
                kept[i][j] = i + first == n - 6 && j == 4 ? 0 : Solver::Stored(value(random));
    };
    newTerms();
    struct Round {
        Real diagonalScale;
        double keepDiagonal;
        bool newTerms;
    };
    const Round rounds[] = {{8, 0.01, false}, {8, 0.01, false}, {6, 0.01, false}, {1e-3L, 0.01, false},
                            {8, 0.01, false}, {8, 0.01, false}, {8, 1, false},    {8, 0.01, false},
                            {8, 0.01, true},  {1e-6L, 0.01, false}, {7, 0.01, false}, {8, 0.01, false}};
    std::size_t keptRows = 0;
    for (std::size_t round = 0; round < std::size(rounds); ++round) {
        SCOPED_TRACE(round);
        const Real scale = rounds[round].diagonalScale;
        if (rounds[round].newTerms)
            newTerms();
        std::vector<Real> rhs(n);
        for (std::size_t r = 0; r < n; ++r) {
            const Real diagonal = scale > 1 ? scale + value(random) : scale * value(random);
            rhs[r] = value(random);
            if (r < first || r >= end) {
                for (std::size_t c = r >= 4 ? r - 4 : 0; c <= std::min(n - 1, r + 4); ++c)
                    dense[r][c] = c == r ? diagonal : value(random);
                GiveRow(solver, dense, rhs[r], r, r >= 4 ? r - 4 : 0, std::min(n - 1, r + 4), false, false);
                continue;
            }
            const std::size_t i = r - first;
            moduli[i] = static_cast<double>((diagonal - kept[i][2]) / factor);
            loads[i] = static_cast<double>(rhs[r]);
            movements[i] = value(random);
            const double spring = moduli[i] * factor;
            for (std::size_t j = 0; j < 5; ++j)
                dense[r][r - 2 + j] = j == 2 ? kept[i][2] + spring : kept[i][j];
            rhs[r] = loads[i] + spring * movements[i];
            keptRows += solver.KeptAsGiven(r) && !rounds[round].newTerms;
        }
        const Solver::SpringRows springRows{first,        end,          kept.data(), moduli.data(), factor,
                                            loads.data(), movements.data(), round > 0 && !rounds[round].newTerms};
        ASSERT_TRUE(solver.Solve(1e-15, rounds[round].keepDiagonal, springRows));
        EXPECT_EQ(solver.NegativeDeterminant(), DeterminantSign(dense) < 0);
        ExpectSolves(solver.Solution(), dense, rhs);
    }
    // Most node rows of the rounds after a strong one with the diagonal kept.
    EXPECT_GT(keptRows, 3 * (n - 4));
}

// A system whose first diagonal entry is zero, so that the first column must take its pivot from the row below,
// with the solution x = (1, -1, 2, 1/2, -2) worked out by hand. Its determinant, expanded along the first column,
// is minus that of the tridiagonal rest, 5·18 − 5 = 85: negative.
template <class Scalar>
void SolveHandSystem()
{
    const std::vector<std::vector<Real>> a{{0, 2, 1, 0, 0}, {1, 1, 0, 0, 0}, {0, 1, 3, 1, 0}, {0, 0, 1, 4, 1},
                                           {0, 0, 0, 1, 5}};
    const Real b[] = {0, 0, 5.5L, 2, -9.5L};
    const Real x[] = {1, -1, 2, 0.5L, -2};
    for (const Real keepDiagonal : {Real(1), Real(0.01L)}) {
        BandedSolver<4, 4, Scalar> solver(5);
        solver.Clear();
        for (std::size_t r = 0; r < 5; ++r) {
            for (std::size_t c = 0; c < 5; ++c)
                if (a[r][c] != 0)
                    solver.Add(r, c, static_cast<Scalar>(a[r][c]));
            solver.Rhs(r) = static_cast<Scalar>(b[r]);
        }
        ASSERT_TRUE(solver.Solve(static_cast<Scalar>(1e-12L), static_cast<Scalar>(keepDiagonal)));
        EXPECT_TRUE(solver.NegativeDeterminant());
        for (std::size_t r = 0; r < 5; ++r)
            EXPECT_NEAR(static_cast<double>(solver.Solution()[r]), static_cast<double>(x[r]), 1e-14) << r;
        // Another right-hand side with the same factors, that of x = (2, 0, -1, 1, 1/2).
        if constexpr (std::is_same_v<Scalar, double>) {
            double other[] = {-1, 2, -2, 3.5, 3.5};
            const double expected[] = {2, 0, -1, 1, 0.5};
            solver.SolveAgain(other);
            for (std::size_t r = 0; r < 5; ++r)
                EXPECT_NEAR(other[r], expected[r], 1e-14) << r;
        }
    }
    // The last row the sum of the three above it: singular, whatever the pivoting.
    BandedSolver<4, 4, Scalar> singular(4);
    singular.Clear();
    const Scalar rows[4][4] = {{2, 1, 0, 0}, {1, 2, 1, 0}, {0, 1, 2, 1}, {3, 4, 3, 1}};
    for (std::size_t r = 0; r < 4; ++r) {
        for (std::size_t c = 0; c < 4; ++c)
            if (rows[r][c] != 0)
                singular.Add(r, c, rows[r][c]);
        singular.Rhs(r) = 1;
    }
    EXPECT_FALSE(singular.Solve(static_cast<Scalar>(1e-12L)));
}

TEST(BandedSolver, SolvesAHandWorkedSystemInEitherArithmetic)
{
    SolveHandSystem<Real>();
    SolveHandSystem<double>();
}

// Systems of the beam-column equations' shape: two head rows over columns 0 .. 4, node rows of five entries
// about a strong diagonal, and two tip rows ending the band; solved in double with the diagonal kept, which
// eliminates the node rows without search, and checked against the extended real's solve of the same system,
// with the diagonal kept and with partial pivoting. A node row whose diagonal is below a hundredth of the entry
// beneath it must be exchanged, and a column without any entry makes the system singular.
TEST(BandedSolver, SolvesPileShapedSystemsWithTheDiagonalKept)
{
    struct PileCase {
        unsigned seed;
        std::size_t size;
        std::size_t weakRow;    // a node row whose diagonal is almost zero (0: none)
        std::size_t emptyColumn; // a column without entries (0: none)
    };
    const PileCase cases[] = {{11, 12, 0, 0}, {12, 505, 0, 0}, {13, 105, 40, 0}, {14, 105, 7, 0},
                              {15, 60, 0, 30}, {16, 9, 0, 0}, {17, 105, 100, 0}};
    for (const PileCase& pc : cases) {
        SCOPED_TRACE(pc.seed);
        std::mt19937 random(pc.seed);
        std::uniform_real_distribution<double> value(-1, 1);
        const std::size_t n = pc.size;
        struct Entry {
            std::size_t row, column;
            double value;
        };
        std::vector<Entry> entries;
        std::vector<double> rhs(n), other(n);
        for (std::size_t r = 0; r < n; ++r) {
            const std::size_t first = r < 2 ? 0 : r + 2 < n ? r - 2 : r + 2 == n ? n - 4 : n - 5;
            const std::size_t last = r < 2 ? 4 : r + 2 < n ? r + 2 : r + 2 == n ? n - 2 : n - 1;
            for (std::size_t c = first; c <= last; ++c) {
                double v = value(random);
                if (c == r && r >= 2 && r + 2 < n)
                    v = r == pc.weakRow ? 1e-10 : 6 + v;
                // Zeros left of the weak row's diagonal, so that elimination leaves it as small as it is given
                // and the row keeps the node rows' shape.
                if (r == pc.weakRow && c < r)
                    v = 0;
                if (c != pc.emptyColumn || pc.emptyColumn == 0)
                    entries.push_back({r, c, v});
            }
            rhs[r] = value(random);
            other[r] = value(random);
        }
        auto give = [&](auto& solver, const std::vector<double>& b) {
            solver.Clear();
            for (const Entry& e : entries)
                solver.Add(e.row, e.column, e.value);
            for (std::size_t r = 0; r < n; ++r)
                solver.Rhs(r) = b[r];
        };
        BandedSolver<4, 4, double> fast(n);
        PileBandSolver kept(n), pivoted(n), keptOther(n);
        give(fast, rhs);
        give(kept, rhs);
        give(pivoted, rhs);
        give(keptOther, other);
        const bool solved = fast.Solve(1e-12, 0.01);
        EXPECT_EQ(solved, pc.emptyColumn == 0);
        EXPECT_EQ(kept.Solve(1e-12L, 0.01L), solved);
        EXPECT_EQ(pivoted.Solve(1e-12L), solved);
        if (!solved)
            continue;
        ASSERT_TRUE(keptOther.Solve(1e-12L, 0.01L));
        EXPECT_EQ(fast.NegativeDeterminant(), kept.NegativeDeterminant());
        EXPECT_EQ(fast.NegativeDeterminant(), pivoted.NegativeDeterminant());
        // The kept factors solve for another right-hand side as the extended real's solve of it does.
        std::vector<std::vector<double>> given;
        for (const std::size_t atOnce : RowsAtOnce)
            given.push_back(SolvedGivingRows(fast, other, atOnce));
        fast.SolveAgain(other.data());
        auto largestOf = [&](const PileBandSolver& s) {
            Real largest = 0;
            for (std::size_t r = 0; r < n; ++r)
                largest = std::max(largest, std::fabs(s.Solution()[r]));
            return static_cast<double>(largest);
        };
        const double scale = largestOf(kept), otherScale = largestOf(keptOther);
        for (std::size_t r = 0; r < n; ++r) {
            EXPECT_NEAR(fast.Solution()[r], static_cast<double>(kept.Solution()[r]), 1e-13 * scale) << r;
            EXPECT_NEAR(fast.Solution()[r], static_cast<double>(pivoted.Solution()[r]), 1e-13 * scale) << r;
            EXPECT_NEAR(other[r], static_cast<double>(keptOther.Solution()[r]), 1e-13 * otherScale) << r;
            for (const std::vector<double>& g : given)
                EXPECT_EQ(g[r], other[r]) << r;
        }
    }
}

TEST(BandedSolver, RefusesSingularSystems)
{
    // A column with no entry at all, and a system of zeros.
    PileBandSolver solver(6);
    solver.Clear();
    for (std::size_t r = 0; r < 6; ++r) {
        for (std::size_t c = r >= 2 ? r - 2 : 0; c <= std::min<std::size_t>(5, r + 2); ++c)
            if (c != 3)
                solver.Add(r, c, 1 + static_cast<Real>(r + c));
        solver.Rhs(r) = 1;
    }
    EXPECT_FALSE(solver.Solve(1e-12L));
    solver.Clear();
    EXPECT_FALSE(solver.Solve(1e-12L));
}

} // namespace
