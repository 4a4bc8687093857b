/*
 * Exercises the path from text to chart: lines are split and parsed into at most two numbers,
 * pasted or read from a file into the first two float columns of a table, and read back out as a
 * series, its bounds and its pixel positions. The paste tests share one small two-column table, so
 * they set the row count they need before checking what a paste did to it. The decimal separator
 * is shared state outside the table, so the test that switches it to a comma puts the period back
 * before it ends.
 */
#include "GridTestSupport.h"

#include "components/Exceptions.h"
#include "components/grid/GridChartData.h"
#include "components/grid/GridFloatColumn.h"
#include "components/grid/GridIntColumn.h"
#include "components/grid/GridTable.h"
#include "components/grid/GridTableContext.h"
#include "platform/DecimalSeparator.h"
#include "tests/support/ExceptionMessage.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(GridChartData, ParseLineCases)
{
    // Reading stops after two numbers, so "1.0, 2.0, 3.0" counts 2. One comma with blanks
    // separates, but an empty field ends the line: "1.0,,2.0" gives only 1.0. With a period as
    // separator "1,5 2,5" is 1 and 5, the rest unread.
    const struct {
        const char* line;
        char separator;
        int count;
        Real first;
        Real second;
    } cases[] = {
        {"1.5 2.5", '.', 2, 1.5L, 2.5L},
        {"  \t1.5\t\t2.5  ", '.', 2, 1.5L, 2.5L},
        {"1.0, 2.0, 3.0", '.', 2, 1.0L, 2.0L},
        {"1.0,2.0 3.0", '.', 2, 1.0L, 2.0L},
        {"Depth Load", '.', 0, 0, 0},
        {"1.0,,2.0", '.', 1, 1.0L, 0},
        {"7", '.', 1, 7, 0},
        {"1.5e2 -3\r", '.', 2, 150, -3},
        {"", '.', 0, 0, 0},
        {"1,5 2,5", ',', 2, 1.5L, 2.5L},  // a comma that is the decimal separator belongs to the number
        {"1.5 2.5", ',', 0, 0, 0},
        {"1,5 2,5", '.', 2, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const LineNumbers numbers = ParseLine(c.line, c.separator);
        ASSERT_EQ(numbers.count, c.count);
        // Values past count are not compared, so the zeros in such table rows are only fillers.
        if (c.count > 0) {
            EXPECT_EQ(numbers.values[0], c.first);
        }
        if (c.count > 1) {
            EXPECT_EQ(numbers.values[1], c.second);
        }
    }
    // Zero means that a separator was not found, and the smallest of the other positions wins: {0,
    // 7, 3, 0} gives 3, although 7 stands before it.
    EXPECT_EQ(FirstSeparator({0, 7, 3, 0}), 3);
    EXPECT_EQ(FirstSeparator({0, 0}), 0);
}

TEST(GridChartData, PastedLinesEndAtAnyLineEnd)
{
    using Lines = std::vector<std::string>;
    // A line end closes a line and does not open another, so a trailing one adds no empty line,
    // and "\r\n" counts as one end. A blank line in the middle is kept.
    EXPECT_EQ(SplitPastedLines("1 2\r\n3 4\r\n"), (Lines{"1 2", "3 4"}));
    EXPECT_EQ(SplitPastedLines("1 2\r\n3 4"), (Lines{"1 2", "3 4"}));
    EXPECT_EQ(SplitPastedLines("1 2\n3 4\n"), (Lines{"1 2", "3 4"}));
    EXPECT_EQ(SplitPastedLines("1 2\r3 4"), (Lines{"1 2", "3 4"}));
    EXPECT_EQ(SplitPastedLines("1 2"), (Lines{"1 2"}));
    EXPECT_EQ(SplitPastedLines("a\n\nb"), (Lines{"a", "", "b"}));
    EXPECT_TRUE(SplitPastedLines("").empty());
}

// A p-y curve table: two float columns, 2 to 50 rows.
class CurveTable : public ::testing::Test {
protected:
    CurveTable()
    {
        table.Add<TFloatColumn>().SetHeading({"y"});
        table.Add<TFloatColumn>().SetHeading({"p"});
        table.SetMinRows(2);
        table.SetMaxRows(50);
        table.SetRowCount(2);
    }
    // The context is declared before the table because members are built in this order and the
    // table is constructed from it.
    GridTableContext context;
    TGridTable table{context, GridFamily::Chart};
};

TEST_F(CurveTable, PastesFillEveryLineWhateverTheLineEnds)
{
    for (const char* text : {"1 10\r\n2 20\r\n3 30\r\n", "1 10\r\n2 20\r\n3 30", "1 10\n2 20\n3 30\n", "1 10\n2 20\n3 30",
                             "1 10\r2 20\r3 30\r"}) {
        // Back to two rows, so that the third line has to add a row. The flag is reset after that,
        // so that only the paste can have set it.
        table.SetRowCount(2);
        table.ResetChanged();
        EXPECT_EQ(PasteValues(table, text), 3);
        EXPECT_EQ(FirstTwoColumns(table), (FloatPairs{{1, 10}, {2, 20}, {3, 30}}));
        EXPECT_TRUE(table.Changed());
    }
    // Empty text is an error, whereas text without numbers just returns 0 and changes nothing, as
    // the next test shows.
    EXPECT_EQ(MessageOf<std::runtime_error>([&] { PasteValues(table, ""); }),
              "There is no text on the Clipboard to paste");
}

TEST_F(CurveTable, TrimsToTheLinesReadButNeverBelowMinRows)
{
    // Six rows of 99 make it visible if a paste leaves old rows or old values behind.
    table.SetRowCount(6);
    for (int r = 0; r < 6; ++r)
        table.SetFloatValue(0, r, 99);
    EXPECT_EQ(PasteValues(table, "Heading\n1.5 2.5\nnot a number\n"), 1);
    EXPECT_EQ(FirstTwoColumns(table), (FloatPairs{{1.5L, 2.5L}, {0, 0}})); // the second row is a fresh default row

    EXPECT_EQ(PasteValues(table, "1 2\n3 4\n5 6\n7 8\n"), 4);
    EXPECT_EQ(table.RowCount(), 4);

    table.ResetChanged();
    // With no line of numbers the table is not trimmed to its minimum either: four rows stay.
    EXPECT_EQ(PasteValues(table, "nothing here"), 0);
    EXPECT_EQ(table.RowCount(), 4);
    EXPECT_FALSE(table.Changed());
}

TEST_F(CurveTable, StopsAtMaxRowsOrNotAtAll)
{
    std::string text;
    for (int i = 1; i <= 60; ++i)
        text += std::to_string(i) + " " + std::to_string(2 * i) + "\n";
    EXPECT_EQ(PasteValues(table, text), 50);
    EXPECT_EQ(table.RowCount(), 50);
    // Line i holds i and 2i, so the last row that fits, index 49, holds 50 and 100.
    EXPECT_EQ(table.GetFloatValue(1, 49), 100);

    // A maximum of 0 means no limit.
    table.SetMaxRows(0);
    EXPECT_EQ(PasteValues(table, text), 60);
    EXPECT_EQ(table.RowCount(), 60);
}

TEST_F(CurveTable, FilesAlwaysUsePeriods)
{
    TempFolder folder;
    const auto file = folder.WriteBytes("curve.txt", "y p\r\n0.5 1.25\r\n1,5 2\r\n");
    // The file is still read with periods, so its line "1,5 2" gives 1 and 5, while the pasted
    // "0,5 1,25" follows the setting and gives 0.5 and 1.25.
    SetDecimalSeparator(',');
    EXPECT_EQ(ReadValuesFromFile(table, file), 2);
    EXPECT_EQ(FirstTwoColumns(table), (FloatPairs{{0.5L, 1.25L}, {1, 5}}));
    EXPECT_EQ(PasteValues(table, "0,5 1,25"), 1);
    EXPECT_EQ(table.GetFloatValue(1, 0), 1.25L);
    SetDecimalSeparator('.');
    EXPECT_THROW(ReadValuesFromFile(table, folder / "missing.txt"), EInOutError);
}

TEST(GridChartDataColumns, ValuesNeedFloatColumns)
{
    GridTableContext context;
    TGridTable table(context, GridFamily::Chart);
    table.Add<TFloatColumn>();
    table.Add<TIntColumn>();
    table.SetRowCount(1);
    EXPECT_EQ(MessageOf<EInvalidCast>([&] { PasteValues(table, "1 2\n3 4"); }), "Data of wrong type");
    // The column types are refused before rows are added: two lines of text would have made two
    // rows.
    EXPECT_EQ(table.RowCount(), 1);
}

TEST(GridChartDataPlot, SeriesKeepsRowOrderAndUnitTitles)
{
    GridTableContext context;
    TGridTable table(context, GridFamily::Chart);
    auto& x = table.Add<TFloatColumn>();
    x.SetHeading({"Deflection"});
    x.SetUnitsString("L");
    auto& y = table.Add<TFloatColumn>();
    y.SetHeading({"Depth Below Head ", "of the pile"});
    y.SetUnitsString("L2");
    ChartOptions options;
    options.visibleChart = true;
    options.xColumn = 0;
    options.yColumn = 1;
    options.invertedYAxis = true;
    table.SetChart(options);
    table.SetRowCount(3);
    // The x values are out of order on purpose, so a series sorted by x would fail.
    const Real values[3][2] = {{3, 0}, {1, 5}, {2, 10}};
    for (int r = 0; r < 3; ++r) {
        table.SetFloatValue(0, r, values[r][0]);
        table.SetFloatValue(1, r, values[r][1]);
    }
    const ChartSeries series = ChartSeriesOf(table);
    EXPECT_EQ(series.points, (std::vector<std::pair<Real, Real>>{{3, 0}, {1, 5}, {2, 10}}));
    // The axes' titles without the blanks that pad the headings in the table.
    EXPECT_EQ(series.xTitle, "Deflection (in)");
    // The title is the first heading line alone. The unit belongs to the last line, so a heading
    // of two lines gives a title without one.
    EXPECT_EQ(series.yTitle, "Depth Below Head");
    EXPECT_FALSE(series.invertedX);
    EXPECT_TRUE(series.invertedY);
}

TEST(GridChartDataPlot, BoundsAndMapping)
{
    GridTableContext context;
    TGridTable table(context, GridFamily::Chart);
    for (int c = 0; c < 4; ++c)
        table.Add<TFloatColumn>();
    ChartOptions options;
    options.rowsOption = true;
    options.xColumn = 0;
    options.yColumn = 1;
    options.x2Column = 2;
    options.y2Column = 3;
    table.SetChart(options);
    EXPECT_FALSE(DataBounds(table).has_value());
    table.SetRowCount(2);
    // Columns 2 and 3 give a row its second point: x spans 0, -2, 10 and 4, and y spans 0, 1, 5
    // and 8.
    const Real rows[2][4] = {{0, 0, 10, 5}, {-2, 1, 4, 8}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            table.SetFloatValue(c, r, rows[r][c]);
    const auto bounds = DataBounds(table);
    ASSERT_TRUE(bounds.has_value());
    EXPECT_EQ(bounds->xMin, -2);
    EXPECT_EQ(bounds->xMax, 10);
    EXPECT_EQ(bounds->yMin, 0);
    EXPECT_EQ(bounds->yMax, 8);
    // A margin of 20 on all sides leaves 100 by 80 pixels, with y growing upwards. The point (4,
    // 4) lies halfway on both axes: 20 + 6/12 * 100 = 70 and 20 + 4/8 * 80 = 60.
    EXPECT_EQ(MapPoint(*bounds, -2, 8, 140, 120), (std::pair<int, int>{20, 20}));
    EXPECT_EQ(MapPoint(*bounds, 10, 0, 140, 120), (std::pair<int, int>{120, 100}));
    EXPECT_EQ(MapPoint(*bounds, 4, 4, 140, 120), (std::pair<int, int>{70, 60}));

    // Both x values of the one row are now 1. A range of no width gives no bounds, as MapPoint
    // could not scale by it.
    table.SetRowCount(1);
    table.SetFloatValue(0, 0, 1);
    table.SetFloatValue(2, 0, 1);
    EXPECT_FALSE(DataBounds(table).has_value());
}

} // namespace
