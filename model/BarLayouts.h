#pragma once

#include "platform/Real.h"

#include <optional>
#include <vector>

// A bar or strand centre in the plane of a section: the section's length unit, origin at the centre of
// the section, x to the right, y upwards (the bending axis is y = 0).
struct SectionPoint {
    Real x = 0;
    Real y = 0;
    bool operator==(const SectionPoint&) const = default;
};

// The most bars or strands a section record holds.
inline constexpr int MaxLayoutPositions = 300;

enum class LayoutStatus {
    Placed,
    // A count, the bundle code, the section size or the cover is out of range: nothing is placed.
    Invalid,
    // The bars or strands do not fit inside the section with its cover: nothing is placed.
    DoesNotFit,
};

// What a layout generator gives: the centres, and for bar layouts the clear distance between
// neighbouring bars when the layout has neighbours. `clearSpacing` is the figure the cage memo shows, taken
// between the layout's neighbours by its own rule (a single row or column of a grid gives minus the bar
// diameter); `closestGap` is the clear distance between the two closest bars of the layout, negative
// exactly when two bars overlap, and is what tells whether a cage can be built.
struct BarLayout {
    LayoutStatus status = LayoutStatus::Invalid;
    std::vector<SectionPoint> positions;
    std::optional<Real> clearSpacing;
    std::optional<Real> closestGap;

    bool Placed() const { return status == LayoutStatus::Placed; }
};

// n bundles of `bundle` bars (1, 2 or 3) on one circle inside a round section, the cover measured to the
// bar surface; the first bundle on the +x axis, the others counter-clockwise. One bundle stands at the
// centre of the section.
BarLayout PlaceBarsInCircle(int n, int bundle, Real sectionDiameter, Real cover, Real barDiameter);

// Bundles on the perimeter of an nx by ny grid (nx along the width, every grid point when either count
// is 2 or less), walked row by row from the bottom, left to right. n is only checked to lie in 1..300.
BarLayout PlaceBarsInRectangle(int n, int nx, int ny, Real width, Real depth, Real cover, Real barDiameter, int bundle);

// n strands around a square inside a section of the given width, counter-clockwise from the bottom-left
// corner, an odd remainder of n / 4 putting the last strand at the centre. The "Square" pattern puts the
// two extra strands of a remainder of 2 or 3 on the top and bottom faces, the weak pattern on the sides.
// Fewer than 4 strands make no square.
BarLayout PlaceStrandsInSquare(int n, Real width, Real cover, Real strandDiameter);
BarLayout PlaceStrandsInWeakSquare(int n, Real width, Real cover, Real strandDiameter);

// The diameter of a solid round bar of the given area.
Real BarDiameterFromArea(Real area);
