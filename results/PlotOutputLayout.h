#pragma once

#include "platform/PageMargins.h"
#include "results/PlotGeometry.h"

#include <optional>

// The measures of a plot printed on a page or saved as a picture.

// The plot's bounds on a printed page, in the coordinates of the printable area: the page margins
// (thousandths of an inch) in printer pixels, each raised to the printer's unprintable border
// `offset`, taken in from the printable area of `printableWidth` x `printableHeight` pixels.
PixelRect PrintBounds(const PageMargins& margins, PixelPoint pixelsPerInch, PixelPoint offset, int printableWidth,
                      int printableHeight);

// The areas of a printed plot within `bounds`: the margins outside the graph keep room for the tick
// labels and axis titles only (the page margins give the rest), a user title keeps a quarter inch on
// top or half an inch at the bottom; the soil-layer column and the three graphs as on screen.
DrawArea PrintPlotLayout(const TGraphPlot& plot, PixelRect bounds, PixelPoint pixelsPerInch, int fontHeight);

// The largest side of a saved picture, in pixels: far beyond any report, small enough to allocate.
constexpr int MaxPictureSide = 20000;

struct PictureSize {
    int Width = 0;
    int Height = 0;
    int PixelsPerInch = 0;
    bool operator==(const PictureSize&) const = default;
};

// The pixels of a picture of `widthInches` x `heightInches` at `pixelsPerInch`, each rounded to the
// nearest; nothing when a side comes out above MaxPictureSide or below one pixel.
std::optional<PictureSize> PicturePixels(Real widthInches, Real heightInches, Real pixelsPerInch);

// The areas of a saved picture: the screen's layout over the whole picture, with the device font of
// paper, and the legend box.
DrawArea PictureLayout(const TGraphPlot& plot, const PictureSize& size);
