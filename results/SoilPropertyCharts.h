#pragma once

#include "components/charts/ChartDescription.h"
#include "results/PlotGeometry.h"
#include "results/SoilProfileInput.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The soil property charts as data: the soil profile (one bar per layer, coloured by its p-y model) and
// the property charts against depth, each with a red series on its top axis and a green one on its
// bottom axis, drawn as straight lines between the values at every layer's top and bottom; which of them
// the layers' models call for, and their grid.

// The charts in the order they are placed in the grid and on the printed page.
enum class SoilChart { Soil_Profile_Chart, Chart1, Chart2, Chart3, Chart4, Chart6, Chart7, Chart8 };
inline constexpr int SoilChartCount = 8;

struct SoilProfileBar {
    std::string Label;
    RgbColour Colour;
    Real Top = 0;
    Real Bottom = 0;
};

struct SoilPropertyCharts {
    std::vector<SoilProfileBar> Bars;
    ChartAxis ProfileDepthAxis;                    // the profile's depth axis: caption and fixed minimum
    std::array<ChartDescription, SoilChartCount> Charts;  // by SoilChart; the profile's entry is unused
    std::vector<SoilChart> Shown;                  // in grid order
};

SoilPropertyCharts BuildSoilPropertyCharts(const SoilProfileInput& input);

// The bar of a layer (from 1) of p-y model `code`, labelled and coloured by its row of the p-y model table, or
// "No Soil" for code 0; nothing for a code that names no model.
std::optional<SoilProfileBar> SoilProfileBarLabel(int layer, int code, Real top, Real bottom);

// The grid of `count` charts: 1 x 1, 1 x 2, 2 x 2, 3 x 2 or 4 x 2 (columns x rows).
struct ChartGridSize {
    int Columns = 1;
    int Rows = 1;
    bool operator==(const ChartGridSize&) const = default;
};
ChartGridSize SoilChartGrid(int count);

// The cells of `count` charts in an area of `width` x `height`: filled column by column, top cell first.
std::vector<PixelRect> SoilChartCells(int count, int width, int height);
