#pragma once

#include "components/charts/LineColours.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// A chart described without any drawing library: titles, four axes, the legend and line series with
// their points. The chart builders fill it from the results; a window adapter draws it. Values are
// doubles, the precision at which they are drawn.

enum class ChartAxisId { Left = 0, Right = 1, Top = 2, Bottom = 3 };

// Point marker shapes of the line series.
enum class ChartMarker { Rectangle, Circle, Triangle, DownTriangle, Cross, DiagonalCross, Star, Diamond,
                         LeftTriangle, RightTriangle };

struct ChartPoint {
    double x = 0;
    double y = 0;
    bool operator==(const ChartPoint&) const = default;
};

struct ChartAxis {
    std::string Caption;
    bool Visible = false;
    bool Inverted = false;
    // A fixed end replaces the data's extreme at that end.
    bool AutoMinimum = true;
    bool AutoMaximum = true;
    double Minimum = 0;
    double Maximum = 0;
    double TickInterval = 0; // the step between labelled ticks; 0 or less: a round step for the range
    // Value format in the picture notation "###,##0.####": '0' a digit always shown, '#' an optional one,
    // ',' grouping. Empty: whole numbers or the decimals the tick spacing needs.
    std::string LabelFormat;
    // Numbers of six digits or more before the point in powers of ten ("-2.5E7"), for an axis that shares a
    // narrow chart with another vertical axis and has no room for long numbers.
    bool CompactLabels = false;
};

struct ChartSeries {
    std::string Title;
    // The horizontal axis (top or bottom) against the left axis; Right puts the series on the bottom
    // and right axes.
    ChartAxisId Axis = ChartAxisId::Top;
    RgbColour Colour;
    // The markers take the line's colour unless given one of their own.
    std::optional<RgbColour> MarkerColour;
    ChartMarker Marker = ChartMarker::Rectangle;
    bool MarkersVisible = false;
    int PenWidth = 3;
    int MarkerSize = 9; // pixels across
    std::vector<ChartPoint> Points;

    // Adds a point in drawing order; a point with an infinite or undefined coordinate is left out.
    void Add(double x, double y);
};

struct ChartDescription {
    std::string Title;
    std::string Subtitle; // a second title line; empty for none
    std::string Footer;
    std::array<ChartAxis, 4> Axes;
    bool LegendVisible = true;
    std::vector<ChartSeries> Series;
    // The chart takes the presentation fonts when they are switched on for every graph.
    bool TakesPresentationFonts = false;

    ChartAxis& Axis(ChartAxisId id) { return Axes[static_cast<std::size_t>(id)]; }
    const ChartAxis& Axis(ChartAxisId id) const { return Axes[static_cast<std::size_t>(id)]; }
};

// Colour of series colour index i: the curve colour cycle of the plot windows for 0 <= i <= 99, black from
// 100 on.
RgbColour SeriesColor(int index);
// Marker of marker index i by i mod 10 for 0 <= i <= 99; the rectangle from 100 on.
ChartMarker SeriesMarker(int index);

struct ChartRange {
    double Low = 0;
    double High = 0;
    bool Empty = true; // no point on the axis
};

// Extremes of the points drawn against an axis: the left axis carries every series not on the right
// axis vertically, the right axis its own; the top and bottom axes their series horizontally.
ChartRange DataRange(const ChartDescription& description, ChartAxisId axis);

// The range an axis shows: fixed ends as set, automatic ends from the data (0 to 1 without data, a
// small span around a single value).
ChartRange AxisRange(const ChartDescription& description, ChartAxisId axis);

// For the bottom and then the left axis: an axis whose minimum (fixed, or the data's) is zero or more
// starts at 0; an axis going below zero keeps its automatic minimum.
void ApplyZeroFloor(ChartDescription& description);

// Ticks of a shown range: round ends at a 1, 2 or 5 step that hold the range, a fixed end kept as set.
struct ChartTicks {
    double Low = 0;
    double High = 1;
    double Step = 0.2;
    int Count = 6; // tick marks including both ends
};
ChartTicks NiceTicks(const ChartRange& range, bool keepLow, bool keepHigh, int wantedIntervals = 5);
// The ticks of an axis as it is shown: its own tick interval when it has one that gives at most 100
// intervals, a round step otherwise.
ChartTicks AxisTicks(const ChartDescription& description, ChartAxisId axis);

// The labelled values of the ticks from Low to High in steps of Step; a value within rounding of zero
// is zero, so that no label reads "-0.0".
std::vector<double> TickValues(const ChartTicks& ticks);

// Decimals of the axis numbers: those the tick step needs, at least the format's '0' digits after the
// point and at most its '0' and '#' digits; without a format, the step's decimals up to 6.
int LabelDecimals(const std::string& format, double step);
// Whether the format groups thousands.
bool LabelGroups(const std::string& format);
// The numbers of an axis at its ticks: in powers of ten where it asks for compact labels of large numbers;
// otherwise in the decimals its format gives the step, with more where neighbouring ticks would read alike
// (the rule of every chart and plot, components/numbers/AxisNumbers.h). `group` is the thousands separator the
// format's grouping writes.
std::vector<std::string> AxisTickTexts(const ChartAxis& axis, const ChartTicks& ticks, char separator = '.',
                                       char group = ',');
// Whether an axis's numbers go in powers of ten: it asks for compact labels and its ticks reach 100 000.
bool ExponentLabels(const ChartAxis& axis, const ChartTicks& ticks);
// A tick value in powers of ten with at most three significant digits: "0", "5E5", "-2.5E7".
std::string ExponentLabel(double value);

// The description zoomed to a part of its plot area, given as fractions of the area's width from the
// left (x0 < x1) and of its height from the top (y0 < y1): every axis shown gets fixed round ends
// around that part of its current range.
ChartDescription ZoomedDescription(const ChartDescription& description, double x0, double x1, double y0, double y1);

// Writes the series as comma-separated text: one pair of columns (x, y) per series under its title.
std::string ChartDataCsv(const ChartDescription& description);
