#pragma once

#include "results/PlotData.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The export of result plots to a workbook file: which plots can be exported, the layout of their data and
// chart sheets, and the writing of the workbook. The dialog that chooses the plots lives in the ui library.

// Worksheet column letters: 1 to 26 are A to Z, 27 to 702 two letters (AA to ZZ); anything else "".
std::string GetExcelCol(int index);

// The plots the export offers, by plot number 1 to 27: the main window's plot and the Graphics command
// whose enabled state tells that the plot has results.
struct ExportablePlot {
    int number;
    std::string_view plot;
    std::string_view command;
};
std::span<const ExportablePlot> ExportablePlots();

// A chart of the workbook holds at most this many series.
inline constexpr int MaxChartSeries = 255;

// One plot as it is written: its data sheet holds every line in columns 2k-1 (x) and 2k (y) from row 6 on,
// with the line's name in row 4; its chart draws the charted lines over rows 6 to 5 + maxPoints.
struct ExportLine {
    std::string name;
    std::vector<TFloatPoint> points;
};

struct ExportSheet {
    std::string caption;
    std::string xTitle;
    std::string yTitle;
    bool depthDown = false; // the plot draws its x axis on top: depth grows downward
    std::vector<ExportLine> lines;
    int maxPoints = 0;
    std::vector<int> chartedLines; // 0-based line indexes of the chart's series, lines with points only
    bool truncated = false;        // more lines with points than a chart holds
};

struct ExportModel {
    std::vector<ExportSheet> sheets;
    std::vector<std::string> skipped; // captions of chosen plots without a single point
    bool truncated = false;
};

// The sheets of the chosen plots, in order; a plot without points is left out and named in `skipped`.
ExportModel BuildExportModel(const std::vector<const TGraphPlot*>& plots);

// Writes the workbook: the "Legend" sheet with a row and links per plot, then "Page_i" and "Plot_i" for
// each plot. The file is written under a temporary name beside the target and renamed over it only when
// complete. Throws std::runtime_error with the reason when the workbook cannot be written.
void WriteExportWorkbook(const ExportModel& model, const std::filesystem::path& target, bool markers);

// The workbook name the export proposes: the input file's name with "_graphs.xlsx", beside it.
std::filesystem::path DefaultExportFile(const std::filesystem::path& inputFile);

// The closing question of an export: where the workbook was written, what was cut or left out, and
// whether to open it now.
std::string ExportFinishedText(const ExportModel& model, const std::filesystem::path& file);
