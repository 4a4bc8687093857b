#pragma once

#include "platform/Real.h"

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TGridTable;

// The data side of chart tables: values read from text files and pasted text into columns 0 and 1, and
// what the editor's chart and row plot draw.

// The first numbers of one line of text, at most two.
struct LineNumbers {
    int count = 0;
    Real values[2] = {0, 0};
};

// The smallest of the non-zero 1-based positions; 0 when all are 0.
int FirstSeparator(std::initializer_list<int> positions);

// Up to two numbers at the start of a line. Blanks and tabs before a number are skipped; a number ends at
// a blank, tab, carriage return or comma, except that a comma belongs to the number when it is the decimal
// separator. A number that does not convert ends the line; the rest of a line without a separator is its
// last number when it converts.
LineNumbers ParseLine(std::string_view line, char decimalSeparator);

// The lines of pasted text: a line ends at CR LF, CR or LF, and text after the last line end is a line.
std::vector<std::string> SplitPastedLines(std::string_view text);

// Fills rows 0, 1, ... with the lines that hold two numbers (column 0 the first, column 1 the second),
// adding rows as needed and stopping at MaxRows (0: no limit); then the table keeps exactly the rows filled,
// padded with default rows up to MinRows. A table of no filled line is left as it was. Columns 0 and 1
// must be float columns (EInvalidCast otherwise, before anything changes). Sets the changed state when
// rows were filled, and returns their number.
int FillRowsFromLines(TGridTable& table, const std::vector<std::string>& lines, char decimalSeparator);

// A data file's values; its numbers always use '.'. A file that cannot be read raises EInOutError.
int ReadValuesFromFile(TGridTable& table, const std::filesystem::path& fileName);

// Pasted text's values, with the user's decimal separator. Empty text raises
// "There is no text on the Clipboard to paste".
int PasteValues(TGridTable& table, std::string_view text);

// The chart of a chart table: its X column against its Y column in row order, axis titles from the first
// heading lines (with units captions).
struct ChartSeries {
    std::vector<std::pair<Real, Real>> points;
    std::string xTitle;
    std::string yTitle;
    bool invertedX = false;
    bool invertedY = false;
};
ChartSeries ChartSeriesOf(const TGridTable& table);

// Extent of the row plot: X and X2 columns across, Y and Y2 columns up. None without rows, or when either
// extent is a single value.
struct DataBoundsResult {
    Real xMin;
    Real xMax;
    Real yMin;
    Real yMax;
};
std::optional<DataBoundsResult> DataBounds(const TGridTable& table);

// The pixel of a value in a plot area of the given size with 20-pixel margins; larger y is higher.
std::pair<int, int> MapPoint(const DataBoundsResult& bounds, Real x, Real y, int width, int height);
