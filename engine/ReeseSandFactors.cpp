#include "engine/ReeseSandFactors.h"

#include <algorithm>
#include <array>

namespace kalno::engine {

namespace {

// The factors against x/b, linear between rows and constant beyond x/b = 5; every value of the
// criterion's charts lives in this one table so that a better reading of a chart changes one place.
//  - A static: every other point of the digitisation of the chart in Reese & Van Impe (2001) by Shin, McGann,
//    Arduino & Mackenzie-Helnwein (University of Washington, OpenSees workshop script get_pyParam.tcl).
//  - A cyclic: no digitisation was found; the published chart is nearly constant near 0.88, in line with the
//    constant 0.9 that O'Neill & Murchison (1983) adopted for cyclic loading, and 0.88 is used throughout.
//  - B static and cyclic: no digitisation was found. Only the surface value of the static chart (about 2.15)
//    and the printed asymptotes 0.50 and 0.55 are known; the rows between follow the shape of the static A
//    chart, B = B(5) + (A(x/b) - A(5)) (B(0) - B(5)) / (A(0) - A(5)), with B(0) = 0.85 for cyclic loading.
//    These two columns are a placeholder until the B chart is read.
struct Row {
    Real depthOverWidth;
    Real aStatic;
    Real aCyclic;
    Real bStatic;
    Real bCyclic;
};

constexpr std::array<Row, 21> Rows{{
    {0.00L, 2.8460L, 0.88L, 2.150L, 0.850L}, {0.25L, 2.6242L, 0.88L, 1.964L, 0.816L},
    {0.50L, 2.4271L, 0.88L, 1.798L, 0.786L}, {0.75L, 2.2546L, 0.88L, 1.653L, 0.760L},
    {1.00L, 2.0575L, 0.88L, 1.488L, 0.730L}, {1.25L, 1.8973L, 0.88L, 1.353L, 0.705L},
    {1.50L, 1.7372L, 0.88L, 1.219L, 0.681L}, {1.75L, 1.5893L, 0.88L, 1.095L, 0.658L},
    {2.00L, 1.4415L, 0.88L, 0.971L, 0.636L}, {2.25L, 1.3368L, 0.88L, 0.883L, 0.620L},
    {2.50L, 1.2074L, 0.88L, 0.774L, 0.600L}, {2.75L, 1.1211L, 0.88L, 0.702L, 0.587L},
    {3.00L, 1.0349L, 0.88L, 0.629L, 0.574L}, {3.25L, 0.9979L, 0.88L, 0.598L, 0.568L},
    {3.50L, 0.9610L, 0.88L, 0.567L, 0.562L}, {3.75L, 0.9363L, 0.88L, 0.547L, 0.558L},
    {4.00L, 0.8994L, 0.88L, 0.516L, 0.553L}, {4.25L, 0.8871L, 0.88L, 0.505L, 0.551L},
    {4.50L, 0.8809L, 0.88L, 0.500L, 0.550L}, {4.75L, 0.8809L, 0.88L, 0.500L, 0.550L},
    {5.00L, 0.88L, 0.88L, 0.50L, 0.55L},
}};

} // namespace

ReeseSandFactors ReeseSandFactorsAt(Real depthOverWidth, bool cyclic)
{
    Real r = std::clamp(depthOverWidth, Rows.front().depthOverWidth, Rows.back().depthOverWidth);
    std::size_t i = 0;
    while (i + 2 < Rows.size() && r > Rows[i + 1].depthOverWidth)
        ++i;
    const Row& lo = Rows[i];
    const Row& hi = Rows[i + 1];
    Real t = (r - lo.depthOverWidth) / (hi.depthOverWidth - lo.depthOverWidth);
    auto lerp = [t](Real a, Real b) { return a + (b - a) * t; };
    if (cyclic)
        return {lerp(lo.aCyclic, hi.aCyclic), lerp(lo.bCyclic, hi.bCyclic)};
    return {lerp(lo.aStatic, hi.aStatic), lerp(lo.bStatic, hi.bStatic)};
}

} // namespace kalno::engine
