#pragma once

#include "results/PlotGeometry.h"
#include "results/SoilBandClip.h"
#include "results/SoilProfileInput.h"

#include <optional>
#include <string>
#include <vector>

// The side view of pile and soil as geometry: the pile's section outlines turned by the batter, the
// extent of the drawing, its fit into a window of equal scales, the mapping between world and window
// pixels and the soil bands under the ground line. World X runs across from the pile axis at the head,
// world Y down from the pile head plus the embedment offset, in feet (US units) or metres.

// One outline per pair of consecutive section points (the joints between sections included): the
// corners top left, top right, bottom left and bottom right.
struct PileOutline {
    WorldPoint P0, P1, P2, P3;
};

struct WorldRect {
    Real Left = 0;
    Real Right = 0;
    Real Top = 0;
    Real Bottom = 0;
    bool operator==(const WorldRect&) const = default;
};

// The top and bottom depth and width of every section, in the order of the sections, in feet or metres.
// A section of a type the program does not know has no points.
struct SectionPoints {
    std::vector<Real> Depths;
    std::vector<Real> Widths;
};
SectionPoints SectionGeometry(const SoilProfileInput& input);

// The world depth of the pile head: minus the first layer's top when the ground lies above the head.
Real EmbedmentOffset(const SoilProfileInput& input);

// The outlines of the points, each depth moved down by `offset`, turned about the origin by the batter.
std::vector<PileOutline> PileOutlines(const SectionPoints& points, Real batterDegrees, Real offset);

// The side view of one showing: built afresh from the input each time the window is activated.
struct SideViewModel {
    std::string Error;               // the view cannot be drawn: the message for the user
    Real Offset = 0;                 // the embedment offset
    Real GroundDepth = 0;            // world depth of the ground surface at the pile axis
    Real Tangent = 0;                // of the ground slope
    std::vector<PileOutline> Outlines;
    WorldRect Extent;                // symmetric about the pile axis
};
SideViewModel BuildSideView(const SoilProfileInput& input);

// The world range shown in a window of `width` x `height` pixels: the extent widened in one direction so
// that both scales are equal. Nothing when the window or the extent has no height.
std::optional<WorldRect> FitSideView(const WorldRect& extent, int width, int height);

PixelPoint SideViewWorldToScreen(WorldPoint p, const WorldRect& view, int width, int height);
WorldPoint SideViewScreenToWorld(PixelPoint p, const WorldRect& view, int width, int height);

// A soil layer as drawn: its band under the ground, in world coordinates, and where its label goes.
struct SideViewBand {
    int Layer = 0;  // from 1
    int Code = 0;
    Real Top = 0;   // world depths of the band (the first layer's reaches up to the top of the drawing)
    Real Bottom = 0;
    std::vector<WorldPoint> Polygon;
    std::string Label;
};

// The bands of the layers across the world range from `left` to `right`, the first reaching up to `top`;
// `offset` is added to the layers' depths; labels with the decimal `separator`.
std::vector<SideViewBand> SideViewBands(const SoilProfileInput& input, Real left, Real right, Real top, Real offset,
                                        const GroundLine& ground, char separator);

// " Layer k, a to b ft = name " with the table's depths in two decimals.
std::string SideViewLayerLabel(int layer, Real top, Real bottom, int code, int units, char separator);

// The name of p-y model `code` in the side view; empty for an unknown code.
std::string SideViewModelName(int code);

// " ft" in US units, " m" otherwise.
std::string DepthUnitSuffix(int units);

// The window caption over the drawing: the depth below the pile head of world depth `y`.
std::string SideViewReadout(Real y, Real offset, int units, char separator);

// The bottom line of a layer at world depth `depth`: the part of the range from `left` to `right` that
// lies below the ground. Nothing when the whole line is above the ground.
std::optional<std::pair<Real, Real>> LayerBottomLine(Real left, Real right, Real depth, const GroundLine& ground);

// The short ticks under the ground line, one every `step` pixels from `first` while within `last`
// (the last one drawn may pass it), leaning by `vector`. `rowAt` gives the ground's row at a column.
struct PixelSegment {
    PixelPoint A, B;
};
template <class RowAt>
std::vector<PixelSegment> GroundTicks(int first, int step, int last, PixelPoint vector, RowAt rowAt)
{
    std::vector<PixelSegment> ticks;
    if (step <= 0)
        return ticks;
    int x = first;
    do {
        x += step;
        const int y = rowAt(x);
        ticks.push_back({{x, y}, {x + vector.X, y + vector.Y}});
    } while (x <= last);
    return ticks;
}

// The lean of the ticks: 26.56 degrees below the ground line, on its downhill side.
PixelPoint GroundTickVector(Real slopeDegrees, Real length);
