/*
 * Fills table columns 0 and 1 from text and turns table columns into chart points, extents and
 * pixels. File and pasted text share one path: SplitPastedLines cuts the lines, ParseLine takes up
 * to two numbers from each, and FillRowsFromLines stores the pairs; only the source and the
 * decimal separator differ. ChartSeriesOf and DataBounds read the columns that the table's chart
 * options name. MapPoint needs bounds as DataBounds gives them, since it divides by both extents.
 */
#include "components/grid/GridChartData.h"

#include "components/units/CaptionText.h"
#include "components/grid/GridFloatColumn.h"
#include "components/grid/GridTable.h"
#include "components/numbers/NumberText.h"
#include "components/numbers/NumberUtils.h"
#include "components/files/TextFile.h"
#include "platform/DecimalSeparator.h"

#include <algorithm>

namespace {

// Counted from 1, so that 0 can mean that the character does not occur.
int PositionOf(std::string_view text, char c)
{
    const std::size_t found = text.find(c);
    return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

// The first line of a column's heading, as the title of the chart's axis: without the blanks that pad it
// in the table, which would make the axis cut the title short.
std::string FirstHeading(const TColumn& column)
{
    return column.DisplayHeadingCount() > 0 ? WithoutOuterBlanks(column.GetDisplayHeadings(0)) : std::string();
}

} // namespace

// For {5, 0, 3} the 5 is taken first, the 0 is passed over and the 3 replaces the 5.
int FirstSeparator(std::initializer_list<int> positions)
{
    int first = 0;
    for (const int p : positions)
        if (p != 0 && (first == 0 || p < first))
            first = p;
    return first;
}

LineNumbers ParseLine(std::string_view line, char decimalSeparator)
{
    LineNumbers result;
    std::size_t position = 0;
    while (result.count < 2) {
        while (position < line.size() && (line[position] == ' ' || line[position] == '\t'))
            ++position;
        const std::string_view rest = line.substr(position);
        // "1,5 2,5" gives 1.5 and 2.5 when the decimal separator is a comma, but 1 and 5 when it
        // is a point, as the first comma then ends a number.
        const int separator = FirstSeparator({PositionOf(rest, ' '), PositionOf(rest, '\t'), PositionOf(rest, '\r'),
                                              decimalSeparator == ',' ? 0 : PositionOf(rest, ',')});
        if (separator == 0) {
            if (!rest.empty())
                if (const std::optional<Real> value = ParseReal(rest, decimalSeparator))
                    result.values[result.count++] = *value;
            break;
        }
        const std::optional<Real> value = ParseReal(rest.substr(0, static_cast<std::size_t>(separator - 1)), decimalSeparator);
        if (!value)
            break;
        result.values[result.count++] = *value;
        // The position counts from 1, so adding it lands just behind the separator: in "12 7" the
        // separator is 3, the number takes 2 characters and the next search starts at index 3.
        position += static_cast<std::size_t>(separator);
    }
    return result;
}

std::vector<std::string> SplitPastedLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        // CR LF is one line end; without this step its LF would add an empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

int FillRowsFromLines(TGridTable& table, const std::vector<std::string>& lines, char decimalSeparator)
{
    // Called only for the EInvalidCast they raise on a column of another type, before any row is
    // touched.
    table.Column<TFloatColumn>(0);
    table.Column<TFloatColumn>(1);
    int filled = 0;
    for (const std::string& line : lines) {
        if (table.MaxRows() > 0 && filled >= table.MaxRows())
            break;
        const LineNumbers numbers = ParseLine(line, decimalSeparator);
        // A line such as a heading is passed over without leaving a gap, because only stored pairs
        // advance `filled`. No row has been added or set until the first pair is found.
        if (numbers.count < 2)
            continue;
        if (filled >= table.RowCount())
            table.AddRowGroup();
        table.SetFloatValue(0, filled, numbers.values[0]);
        table.SetFloatValue(1, filled, numbers.values[1]);
        ++filled;
    }
    if (filled == 0)
        return 0;
    // A group goes only while the rows left still hold all filled ones: with single rows, 10 rows
    // and 7 filled become 7; with groups of 3, 9 rows and 4 filled stay at 6.
    while (table.RowCount() - table.RowGroup() >= filled)
        table.DeleteRowGroup(table.RowCount() - 1);
    while (table.RowCount() < table.MinRows())
        table.AddRowGroup();
    table.SetChanged(true);
    return filled;
}

int ReadValuesFromFile(TGridTable& table, const std::filesystem::path& fileName)
{
    return FillRowsFromLines(table, SplitPastedLines(ReadTextFile(fileName)), '.');
}

int PasteValues(TGridTable& table, std::string_view text)
{
    // Only empty text raises; text without a line of two numbers returns 0 and leaves the table
    // alone.
    if (text.empty())
        throw std::runtime_error("There is no text on the Clipboard to paste");
    return FillRowsFromLines(table, SplitPastedLines(text), DecimalSeparator());
}

ChartSeries ChartSeriesOf(const TGridTable& table)
{
    const ChartOptions& options = table.Chart();
    ChartSeries series;
    for (int r = 0; r < table.RowCount(); ++r)
        series.points.emplace_back(table.GetFloatValue(options.xColumn, r), table.GetFloatValue(options.yColumn, r));
    series.xTitle = FirstHeading(table.GetColumn(options.xColumn));
    series.yTitle = FirstHeading(table.GetColumn(options.yColumn));
    series.invertedX = options.invertedXAxis;
    series.invertedY = options.invertedYAxis;
    return series;
}

std::optional<DataBoundsResult> DataBounds(const TGridTable& table)
{
    if (table.RowCount() == 0)
        return std::nullopt;
    const ChartOptions& options = table.Chart();
    // Starting from the first row rather than from 0 keeps 0 out of the extent unless the data
    // reach it. The loop still begins at row 0, whose X2 and Y2 values are not in yet.
    DataBoundsResult b{table.GetFloatValue(options.xColumn, 0), table.GetFloatValue(options.xColumn, 0),
                       table.GetFloatValue(options.yColumn, 0), table.GetFloatValue(options.yColumn, 0)};
    for (int r = 0; r < table.RowCount(); ++r) {
        for (const int c : {options.xColumn, options.x2Column}) {
            b.xMin = std::min(b.xMin, table.GetFloatValue(c, r));
            b.xMax = std::max(b.xMax, table.GetFloatValue(c, r));
        }
        for (const int c : {options.yColumn, options.y2Column}) {
            b.yMin = std::min(b.yMin, table.GetFloatValue(c, r));
            b.yMax = std::max(b.yMax, table.GetFloatValue(c, r));
        }
    }
    // An extent of zero would make MapPoint divide by zero.
    if (b.xMin == b.xMax || b.yMin == b.yMax)
        return std::nullopt;
    return b;
}

std::pair<int, int> MapPoint(const DataBoundsResult& bounds, Real x, Real y, int width, int height)
{
    // With x from 0 to 10 and a width of 240, x = 5 lands at 20 + 0.5 * 200 = 120.
    const auto px = 20 + FloatRound((x - bounds.xMin) / (bounds.xMax - bounds.xMin) * (width - 40));
    // Measured down from yMax, as pixels count from the top: with y from 0 to 4 and a height of
    // 140, y = 3 lands at 20 + 0.25 * 100 = 45.
    const auto py = 20 + FloatRound((y - bounds.yMax) / (bounds.yMin - bounds.yMax) * (height - 40));
    return {static_cast<int>(px), static_cast<int>(py)};
}
