#pragma once

#include "results/PlotData.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The measures of a plot picture: the areas of the drawing, the mapping between data and device
// pixels, the automatic data ranges, the tick spacing, the tick labels and the marker outlines. All in
// device pixels and independent of the device, so the screen, the printer and saved pictures share them.

// A device rectangle as the drawing code addresses it: Right and Bottom are the first pixels outside.
struct PixelRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const PixelRect&) const = default;
};

struct PixelPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// The drawing-area record of a plot picture, without the canvas it is painted on.
struct DrawArea {
    PixelRect Bounds;      // the whole picture
    PixelRect GraphArea;   // the one graph, or the span of the three graphs
    PixelRect GraphArea1, GraphArea2, GraphArea3;
    PixelRect LayersArea;  // the soil-layer column
    PixelPoint PixelsPerInch;
    int FontHeight = 0;    // pixel height of the device's own font, the base of every text size
    bool MessedUp = false;     // the picture goes into a saved image
    bool PrintLegend = false;  // the legend box is part of the picture
    int LegendReserve = 0;     // pixels right of the graphs kept for a legend beside them
};

// The size a plot window opens at in a child area of the given size when it is not maximised: four
// fifths of each side, about two thirds of the area, so that a restored or cascaded window is readable.
PixelPoint PlotWindowSize(int areaWidth, int areaHeight);

// Nearest integer, halves to even; values beyond the int range are held at its ends.
int Nearest(Real value);

// Pixel height of the device's own font: the window font (14 pixels at 96 pixels per inch) on screen,
// 8 points on the printer and in saved pictures.
int ScreenFontHeight(int pixelsPerInchY);
int PaperFontHeight(int pixelsPerInchY);

// The font unit F: the device font's height times `sizeFont` tenths.
int ScaleFontSize(int fontHeight, int sizeFont);

// The areas of one plot on a drawing of `bounds` with font unit `fontUnit`: graph area, soil-layer column
// and the three-graph split, from the plot's flags and user title. `rightReserve` pixels are kept free
// right of them (the on-screen legend list stands there).
DrawArea PlotLayout(const TGraphPlot& plot, PixelRect bounds, PixelPoint pixelsPerInch, int fontHeight,
                    int rightReserve = 0);

// The soil-layer column and the three-graph split cut from the graph area of `area`, whose bounds,
// resolution and font height are set; every layout ends with it.
void SplitGraphArea(const TGraphPlot& plot, DrawArea& area);

// Data to device pixels within `area` for the data range `range`. With `xOnTop` the range's Top is at
// the area's upper edge (depth growing downward).
PixelPoint LogicToPixel(Real x, Real y, const PixelRect& area, const TFloatRect& range, bool xOnTop);

// Device pixels to data within `area`; a column left or right of the area gives (0, 0). The row is
// not limited to the area. An area without width or height maps to the range's first edge.
TFloatPoint PixelToLogic(PixelPoint pixel, const PixelRect& area, const TFloatRect& range, bool xOnTop);

// The same over the three graphs: (0, 0) outside them and in the gaps, else in the graph hit.
TFloatPoint PixelToLogic3(PixelPoint pixel, const DrawArea& area, const TFloatRect ranges[3], bool xOnTop);

// Automatic range of one axis: from the data's extremes widened to include 0, ±0.01 around a single
// value, then rounded outward to a step of the range's order (a tenth of it below a mantissa of 3).
void RoundAxisRange(Real& low, Real& high);

// Automatic data range of the main lines (graph 1), of Lines2 (graph 2) or of Lines3 (graph 3).
TFloatRect ComputeLogicBounds(const TGraphPlot& plot, int graph = 1);

// Tick fields of one graph: the minor spacing in data units, and the first and last tick index of each
// axis counted from 0 (every fifth index is a major tick).
struct TickMarks {
    TFloatPoint MarkSpacing;
    PixelPoint Start;
    PixelPoint Finish;
};

// The pixel length along its axis of a tick label in the font it is drawn in.
using LabelLength = std::function<int(const std::string& label)>;

// Ticks for `area` showing `range`, with about one major tick per `perTick` font units (6 for one
// graph, 4 in the three-graph layout). With `labelLength` the major step grows (1, 2, 5, 10 ...) until
// the labels of neighbouring major ticks keep a gap of half a font unit, so that they never overlap.
// Nothing when the area is too small for ticks or the range is empty.
std::optional<TickMarks> ComputeMarks(const PixelRect& area, const TFloatRect& range, int perTick, int fontUnit,
                                      const LabelLength& labelLength = {});

// The tick indexes of [start, finish] whose values lie within [low, high], so that a view far from 0
// walks only the ticks it shows. `first` > `last` when there are none.
struct IndexRange {
    long long first = 0;
    long long last = -1;
};
IndexRange VisibleTicks(long long start, long long finish, Real spacing, Real low, Real high);

// A tick label: general format with 4 significant digits, a two-digit exponent, the user's separator.
std::string TickLabel(Real value);

// The same digits always in the exponent form when `exponentForm` is set ("5E03", "1.5E04"; 0 stays "0"),
// with `digits` significant digits in place of 4.
std::string TickLabel(Real value, bool exponentForm, int digits = 4);

// The significant digits of the labels of one axis, the major ticks of `majorStep` within [low, high]: 4,
// or as many more as it takes for every two neighbouring labels to read differently (1000.0 to 1000.5 in
// steps of 0.1 would read "1000" five times with four).
int TickLabelDigits(Real low, Real high, Real majorStep, bool exponentForm);

// Whether the labels of one axis, the major ticks of `majorStep` within [low, high], are all written in the
// exponent form: so when any of them needs it, so that one axis never reads "5000" next to "1E04".
bool ExponentAxis(Real low, Real high, Real majorStep);

// Outline of marker `shape` centred on (x, y): a triangle pointing down, an upright square, then regular
// polygons of shape + 1 corners with a corner on top; the last vertex closes the outline.
std::vector<PixelPoint> MarkerVertices(int x, int y, int shape, PixelPoint pixelsPerInch);

// Whether point j of a curve carries a marker in marker mode `markers` (0 = none).
bool HasMarker(int j, int markers);

// Pen width of the curves: one device pixel per 300 pixels per inch, plus one, times `widthLine`.
int CurvePenWidth(PixelPoint pixelsPerInch, int widthLine);

// Whether the drawing is large enough for anything but the white background (one inch either way).
bool DrawingHasRoom(const DrawArea& area);
