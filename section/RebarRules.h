#pragma once

#include "platform/Real.h"

#include <string>

// A section holds at most 300 bars: 300 single bars, 150 two-bar bundles or 100 three-bar bundles.
int MaxBundles(int barsPerBundle);
// The text of the box that says the number of bundles was reduced to the limit.
std::string BundlesReducedMessage(int barsPerBundle);

// Bar-size items too large to form three-bar bundles: US #14 and #18, Canadian 45M and 55M, Euro 40 mm,
// JD 38 and 41, and the millimetre sizes from 23 mm on. One list, whether the size or the bundle changes.
bool BarredFromThreeBarBundles(int barSizeItem);
extern const char* const ThreeBarBundleRefusal;

// The bars on an nx by ny grid: every grid point when either count is 2 or less, else its perimeter.
int RectangleBarCount(int nx, int ny);

// The cover that keeps the cage diameter of the section above in a section of another diameter.
Real ContinuedCover(Real coverAbove, Real diameter, Real diameterAbove);

extern const char* const ManualLayoutQuestion;
extern const char* const UnsymmetricCageWarning;
// The cage memo's text while bars are placed automatically and no cage message applies.
extern const char* const PlainCageText;

// The strain-hardening values (fu/fy, esh, esu) apply only to confined concrete with strain hardening.
constexpr bool StrainHardeningValuesEnabled(bool confined, bool hardening) { return confined && hardening; }
