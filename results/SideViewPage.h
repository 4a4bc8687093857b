#pragma once

#include "results/PlotGeometry.h"
#include "results/SideViewGeometry.h"

// The side view on a printed page: depths below the pile head at one scale, the drawing one inch in
// from every edge of the paper (never outside the printable area), the pile axis in the middle of
// the drawing. Pixels are those of the printer, counted from the printable area's top-left corner.

struct SideViewPageInput {
    PixelPoint PixelsPerInch;
    PixelRect Paper;      // the whole sheet, in printable-area coordinates (its left and top at or below 0)
    PixelRect Printable;  // from (0, 0)
    Real Top0 = 0;        // the depth at the top of the drawing: the first layer's top when above the head
    Real Bottom = 0;      // the deepest point drawn: the last layer's bottom or the pile's foot
    Real HalfWidth = 0;   // the widest point of the pile from its axis, in world units
};

class SideViewPage {
public:
    explicit SideViewPage(const SideViewPageInput& input);

    const PixelRect& Box() const { return box_; }
    int MinDpi() const { return minDpi_; }
    bool Drawable() const { return scaleY_ > 0; }

    PixelPoint ToPrinter(WorldPoint p) const;
    WorldPoint ToWorld(PixelPoint p) const;
    // The world X of the box's left and right edges, and the depth of its top.
    Real XL() const { return ToWorld({box_.Left, 0}).X; }
    Real XR() const { return ToWorld({box_.Right, 0}).X; }
    Real YT() const { return top0_; }

private:
    PixelRect box_;
    int minDpi_ = 0;
    int centreX_ = 0;
    Real top0_ = 0;
    Real scaleX_ = 0;
    Real scaleY_ = 0;
};

// Where a label of `textWidth` pixels starts: `wanted`, moved left so that it ends inside the box, but
// never left of the box.
int LabelLeft(int wanted, int textWidth, const PixelRect& box);
