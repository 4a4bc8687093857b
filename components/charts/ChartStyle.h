#pragma once

#include "components/charts/LineColours.h"

#include <array>
#include <optional>
#include <string>

// The look of a chart beside its data: fonts, colours, grids and legend placement. Every chart build
// starts from the chart's design style, then takes the template of its chart type when one is applied,
// then the builder's description; so nothing of the chart type shown before survives.

struct ChartFont {
    std::string Family = "Arial";
    int PixelSize = 13;
    RgbColour Colour;
    bool Bold = false;
    bool Italic = false;
    bool operator==(const ChartFont&) const = default;
};

enum class ChartLegendAlignment { Bottom, Top, Left, Right };

struct ChartStyle {
    ChartFont TitleFont{"Arial", 18, {}, true, false};
    ChartFont SubtitleFont{"Arial", 14, {}, false, false};
    ChartFont AxisTitleFont{"Arial", 16, {}, false, false};
    ChartFont AxisLabelFont{"Arial", 13, {}, false, false};
    ChartFont LegendFont{"Arial", 13, {}, false, false};
    ChartFont FooterFont{"Arial", 11, {}, false, false};
    RgbColour Background{255, 255, 255};
    RgbColour PlotArea{255, 255, 255};
    RgbColour GridColour{0, 0, 0};
    bool GridDotted = true;
    std::array<bool, 4> GridVisible{true, true, true, true}; // by ChartAxisId
    ChartLegendAlignment LegendAlignment = ChartLegendAlignment::Bottom;
    bool operator==(const ChartStyle&) const = default;
};

// Design style of the presentation window's charts: the left one on a white back wall, the right one
// on its light cyan wall. A printed chart fills the page within the page margins, so a style holds no
// margins of its own; templates that still carry them are read without them.
ChartStyle PresentationDesignStyle(bool rightChart);

// A chart template: the style written as "key = value" lines under a first line naming the format.
// Reading keeps only the known keys with valid values over `base`; it refuses a text without the first
// line. Unknown keys and bad values are skipped, so a damaged template cannot break a chart.
std::string WriteChartTemplate(const ChartStyle& style);
std::optional<ChartStyle> ReadChartTemplate(const std::string& text, const ChartStyle& base);
