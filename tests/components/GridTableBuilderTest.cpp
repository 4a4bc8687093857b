/*
 * Builds tables from definition records and checks the result, then breaks one record at a time
 * and checks the refusal. Valid supplies the same four definitions each time, and the tests
 * address them by their place in that list: layers 0, Clay 1, Sand 2, Loads 3. Templates are given
 * by name and have to be tables of the holder's family, and identifiers must be unique per family
 * within a context. A refused build raises ETableDefinitionError with the table, and where it
 * applies the column, in the message.
 */
#include "components/grid/GridFloatColumn.h"
#include "components/grid/GridIntColumn.h"
#include "components/grid/GridStringColumn.h"
#include "components/grid/GridTable.h"
#include "components/grid/GridTableBuilder.h"
#include "components/grid/GridTableContext.h"
#include "tests/support/ExceptionMessage.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A layer table with a nested column over two templates, and the two templates.
std::vector<TableDef> Valid()
{
    TableDef layers;
    layers.name = "Layers";
    layers.family = GridFamily::Chart;
    layers.identifier = 1;
    layers.caption = "Soil Layers";
    layers.topLeft = Pad("Layer", 8);
    layers.comments = "Enter the layers from the top down.";
    layers.minRows = 1;
    layers.maxRows = 40;
    layers.hardwiredButton = false;
    layers.helpPicture = "layers.png";
    layers.chart.visibleChart = true;
    layers.chart.xColumn = 1;
    layers.chart.yColumn = 2;
    // Template i belongs to choice i of column 0, so both lists have two entries. The top-depth
    // column 1 needs the float column 2 beside it.
    layers.columns = {ColumnDef::Enum({Pad("Type", 10)}, {"Clay", "Sand"}), ColumnDef::Float({"Top"}, "L2", 0, true),
                      ColumnDef::Float({"Bottom"}, "L2"), ColumnDef::Table({"Properties"}, {"Clay", "Sand"})};
    TableDef clay;
    clay.name = "Clay";
    clay.family = GridFamily::Chart;
    clay.identifier = 2;
    clay.caption = "Clay";
    clay.minRows = clay.maxRows = 2;
    clay.columns = {ColumnDef::Float({"c"}, "F/L2^2", 5)};
    // The copy takes over Clay's family, limits and columns; name and identifier have to change,
    // since neither may occur twice among the chart tables.
    TableDef sand = clay;
    sand.name = "Sand";
    sand.identifier = 6;
    sand.caption = "Sand";
    TableDef plain;
    plain.name = "Loads";
    plain.identifier = 1;
    plain.minRows = 3;
    plain.columns = {ColumnDef::Int({"n"}, 4, 0, 9), ColumnDef::String({"Note"}, "none", 2).Hidden()};
    return {layers, clay, sand, plain};
}

TEST(GridTableBuilder, BuildsSettingsColumnsAndRows)
{
    GridTableContext context;
    auto tables = BuildGridTables(context, Valid());
    ASSERT_EQ(tables.size(), 4u);
    const TGridTable& layers = *tables[0];
    EXPECT_EQ(layers.Name(), "Layers");
    EXPECT_EQ(layers.Family(), GridFamily::Chart);
    EXPECT_EQ(layers.Identifier(), 1);
    EXPECT_EQ(layers.Caption(), "Soil Layers");
    EXPECT_EQ(layers.TopLeft(), "Layer   ");
    EXPECT_EQ(layers.Comments(), "Enter the layers from the top down.");
    EXPECT_EQ(layers.MaxRows(), 40);
    EXPECT_FALSE(layers.HardwiredButton());
    EXPECT_EQ(layers.HelpPicture(), "layers.png");
    EXPECT_TRUE(layers.Chart().visibleChart);
    EXPECT_EQ(layers.Chart().yColumn, 2);
    EXPECT_EQ(layers.GetColumn(0).GetDisplayHeadings(0).size(), 10u);
    EXPECT_TRUE(layers.Column<TFloatColumn>(1).TopDepth());
    EXPECT_EQ(layers.Column<TFloatColumn>(2).UnitsString(), "L2");
    EXPECT_EQ(layers.RowCount(), 1);
    // The nested table has two rows from the start, and row 1, read here, holds the default 5 of
    // the Clay template.
    EXPECT_EQ(layers.GetDataValue(3, 0)->GetFloatValue(0, 1), 5);

    const TGridTable& loads = *tables[3];
    EXPECT_EQ(loads.Identifier(), 1); // plain and chart identifiers overlap freely
    EXPECT_EQ(loads.RowCount(), 3);
    EXPECT_EQ(loads.GetIntValue(0, 2), 4);
    EXPECT_EQ(loads.Column<TIntColumn>(0).Maximum(), 9);
    EXPECT_FALSE(loads.GetColumn(1).Visible());
    EXPECT_EQ(loads.GetStringValue(1, 0), "none");
    EXPECT_EQ(loads.Column<TStringColumn>(1).MinWidth(), 2);
}

TEST(GridTableBuilder, RefusesBrokenDefinitions)
{
    using Change = std::function<void(std::vector<TableDef>&)>;
    // Each change breaks a fresh Valid. The second top-depth case removes the last two columns, so
    // column 1 has nothing to its right at all. In "row limits 0 to 0" the fault is minRows alone:
    // Loads sets no maxRows, and with minRows 3 the same 0 is accepted. Names are unique over both
    // families, as the chart table Clay rules out a plain one.
    const std::pair<Change, std::string> cases[] = {
        {[](auto& d) { d[0].columns[3].templates[1] = "Gravel"; },
         "Table Layers: column 3: template Gravel is not defined"},
        {[](auto& d) { d[0].columns[3].templates[1] = "Loads"; },
         "Table Layers: column 3: template Loads is a plain table, not a chart table"},
        {[](auto& d) { d[0].columns[2] = ColumnDef::String({"Bottom"}); },
         "Table Layers: column 1: a TopDepth column needs a float column to its right"},
        {[](auto& d) { d[0].columns.pop_back(); d[0].columns[1].topDepth = true; d[0].columns.pop_back(); },
         "Table Layers: column 1: a TopDepth column needs a float column to its right"},
        {[](auto& d) { d[0].columns[3].templates.pop_back(); },
         "Table Layers: column 3: 1 templates for 2 choices of column 0"},
        {[](auto& d) { d[2].identifier = 2; }, "Table Sand: identifier 2 is taken by another chart table"},
        {[](auto& d) { d[3].name = "Clay"; }, "Table Clay: the name is defined twice"},
        {[](auto& d) { d[3].minRows = 0; }, "Table Loads: row limits 0 to 0"},
        {[](auto& d) { d[1].maxRows = 1; }, "Table Clay: row limits 2 to 1"},
        {[](auto& d) { d[0].chart.yColumn = 3; }, "Table Layers: the chart's x and y columns must be float columns"},
        {[](auto& d) { d[3].chart.invertedXAxis = true; }, "Table Loads: chart options on a plain table"},
        {[](auto& d) { d[3].columns[0].minimum = 10; }, "Table Loads: column 0: minimum above maximum"},
        {[](auto& d) {
             // Layers has Clay as a template and Clay now has Layers, so copying either one would
             // never end.
             d[1].columns = {ColumnDef::Table({"Again"}, {"Layers"})};
         },
         "Table Layers: its nested tables contain the table itself"},
    };
    for (const auto& [change, message] : cases) {
        std::vector<TableDef> definitions = Valid();
        change(definitions);
        GridTableContext context;
        EXPECT_EQ(MessageOf<ETableDefinitionError>([&] { BuildGridTables(context, definitions); }), message);
        // A failed build leaves none of the three chart tables registered.
        EXPECT_TRUE(context.Tables(GridFamily::Chart).empty());
    }
}

TEST(GridTableBuilder, RefusesIdentifiersTheContextHolds)
{
    GridTableContext context;
    // Held in a variable so that the first set stays alive and keeps its identifiers, 1, 2 and 6
    // among the charts, taken during the second build.
    auto first = BuildGridTables(context, Valid());
    EXPECT_THROW(BuildGridTables(context, Valid()), ETableDefinitionError);
}

} // namespace
