#include "section/RebarRules.h"

#include <array>

namespace {
constexpr int MaxBars = 300;
} // namespace

const char* const ThreeBarBundleRefusal =
    "The specified bar size cannot be included in a 3-bar bundle.\r\rThe bundle size has been reset to a 2-bar bundle.";

const char* const ManualLayoutQuestion =
    "Do you want to copy the auto-generated bar layout to the table for editing?\r\r"
    "Note that the rebar will be displayed after the bar size and position table is closed";

const char* const UnsymmetricCageWarning =
    "Use of unsymmetric reinforcement patterns is not recommended for design purposes because unsymmetric cages may "
    "torsionally buckle during concrete placement or during removal of of temporary casing.";

const char* const PlainCageText = "Longitudinal bar development length = ";

int MaxBundles(int barsPerBundle)
{
    return barsPerBundle >= 1 && barsPerBundle <= 3 ? MaxBars / barsPerBundle : MaxBars;
}

std::string BundlesReducedMessage(int barsPerBundle)
{
    return "The number of bundles has been reduced to " + std::to_string(MaxBundles(barsPerBundle)) +
           " because the maximum number of bars allowed is 300.";
}

bool BarredFromThreeBarBundles(int item)
{
    constexpr std::array<int, 7> named = {10, 11, 18, 19, 29, 41, 42};
    for (int barred : named)
        if (item == barred)
            return true;
    return item >= 78 && item <= 148;
}

int RectangleBarCount(int nx, int ny)
{
    return nx <= 2 || ny <= 2 ? nx * ny : 2 * nx + 2 * ny - 4;
}

Real ContinuedCover(Real coverAbove, Real diameter, Real diameterAbove)
{
    return (2 * coverAbove + (diameter - diameterAbove)) / 2;
}
