#include "engine/soil/ReeseSandFactors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace kalno::engine {

namespace {

// The factors against x/b, linear between the values of a column and constant beyond x/b = 5; every value of
// the criterion's charts lives in this one table so that a better reading of a chart changes one place. A
// column has no value (Between) at a row where its reading has none; it is linear across such rows.
//  - A static: every other point of the digitisation of the chart in Reese & Van Impe (2001) by Shin, McGann,
//    Arduino & Mackenzie-Helnwein (University of Washington, OpenSees workshop script get_pyParam.tcl).
//  - A cyclic, B static and B cyclic: a public re-digitisation of the figures of Reese, Cox & Koop (1974) as
//    reprinted in a government handbook, at x/b = 0, 0.5, 1, 1.5, 2, 2.5, 3, 4 and 5, with a stated tolerance of
//    ±0.05 (±0.10 at the ends). Its static A column agrees with the one above within 5 percent. Its ends are the
//    asymptotes printed on the figures: A 0.88 for both loadings, B 0.50 static and 0.55 cyclic.
constexpr Real Between = -1;

struct Row {
    Real depthOverWidth;
    Real aStatic;
    Real aCyclic;
    Real bStatic;
    Real bCyclic;
};

constexpr std::array<Row, 21> Rows{{
    {0.00L, 2.8460L, 0.75L, 2.20L, 0.50L},
    {0.25L, 2.6242L, Between, Between, Between},
    {0.50L, 2.4271L, 0.91L, 1.85L, 0.71L},
    {0.75L, 2.2546L, Between, Between, Between},
    {1.00L, 2.0575L, 1.06L, 1.56L, 0.84L},
    {1.25L, 1.8973L, Between, Between, Between},
    {1.50L, 1.7372L, 1.08L, 1.26L, 0.86L},
    {1.75L, 1.5893L, Between, Between, Between},
    {2.00L, 1.4415L, 1.01L, 1.05L, 0.82L},
    {2.25L, 1.3368L, Between, Between, Between},
    {2.50L, 1.2074L, 0.97L, 0.88L, 0.78L},
    {2.75L, 1.1211L, Between, Between, Between},
    {3.00L, 1.0349L, 0.93L, 0.70L, 0.69L},
    {3.25L, 0.9979L, Between, Between, Between},
    {3.50L, 0.9610L, Between, Between, Between},
    {3.75L, 0.9363L, Between, Between, Between},
    {4.00L, 0.8994L, 0.88L, 0.54L, 0.56L},
    {4.25L, 0.8871L, Between, Between, Between},
    {4.50L, 0.8809L, Between, Between, Between},
    {4.75L, 0.8809L, Between, Between, Between},
    {5.00L, 0.88L, 0.88L, 0.50L, 0.55L},
}};

// The column at relative depth r (within the table's range), linear between the rows that hold a value.
Real ColumnAt(Real Row::*column, Real r)
{
    std::size_t lo = 0;
    for (std::size_t i = 0; i < Rows.size() && Rows[i].depthOverWidth <= r; ++i)
        if (Rows[i].*column != Between)
            lo = i;
    std::size_t hi = lo + 1;
    while (hi < Rows.size() && Rows[hi].*column == Between)
        ++hi;
    if (hi >= Rows.size())
        return Rows[lo].*column;
    Real t = (r - Rows[lo].depthOverWidth) / (Rows[hi].depthOverWidth - Rows[lo].depthOverWidth);
    return Rows[lo].*column + (Rows[hi].*column - Rows[lo].*column) * t;
}

} // namespace

ReeseSandFactors ReeseSandFactorsAt(Real depthOverWidth, bool cyclic)
{
    if (!std::isfinite(depthOverWidth))
        return {std::numeric_limits<Real>::quiet_NaN(), std::numeric_limits<Real>::quiet_NaN()};
    Real r = std::clamp(depthOverWidth, Rows.front().depthOverWidth, Rows.back().depthOverWidth);
    if (cyclic)
        return {ColumnAt(&Row::aCyclic, r), ColumnAt(&Row::bCyclic, r)};
    return {ColumnAt(&Row::aStatic, r), ColumnAt(&Row::bStatic, r)};
}

} // namespace kalno::engine
