#include "section/BarSizeLists.h"

#include "components/grid/GridColumn.h"
#include "components/grid/GridEnumColumn.h"
#include "model/InputTables.h"

#include <gtest/gtest.h>

namespace {

TEST(BarSizeList, StandardNames)
{
    const BarSizeList list = BuildBarSizeList(false, {{1.0L, "Custom A"}});
    ASSERT_EQ(149u, list.names.size());
    const std::pair<int, const char*> items[] = {
        {0, "User Defined"}, {1, "US Std. #3"}, {11, "US Std. #18"}, {12, "Can.Std. 10M"}, {19, "Can.Std. 55M"},
        {20, "Euro 6 mm"}, {29, "Euro 40 mm"}, {30, "JD 6"}, {43, "AS12"}, {57, "NZ40"}, {58, "3 mm"},
        {118, "63 mm"}, {119, "63.5 mm (2.5 in.)"}, {132, "76 mm"}, {133, "76.2 mm (3.0 in.)"}, {145, "88 mm"},
        {146, "88.9 mm (3.5 in.)"}, {148, "90 mm"}};
    for (const auto& [index, name] : items)
        EXPECT_EQ(name, list.names[index]) << index;
    EXPECT_FALSE(list.customBarsInMemory);
}

TEST(BarSizeList, CustomBars)
{
    struct Case {
        bool flag;
        std::vector<CustomBarListRow> rows;
        std::size_t size;
        bool flagAfter;
    };
    const Case cases[] = {
        {true, {{0.5L, "Hollow 40"}, {0, "Second"}, {0.7L, "Third"}}, 152, true},  // only row 0's area decides
        {true, {{0, "Hollow 40"}, {0.5L, "Second"}}, 149, false},
        {true, {}, 149, true},
        {false, {{0.5L, "Hollow 40"}}, 149, false},
    };
    for (const Case& c : cases) {
        const BarSizeList list = BuildBarSizeList(c.flag, c.rows);
        EXPECT_EQ(c.size, list.names.size());
        EXPECT_EQ(c.flagAfter, list.customBarsInMemory);
    }
    const BarSizeList list = BuildBarSizeList(true, {{0.5L, "Hollow 40"}, {0, "Second"}, {0.7L, "Third"}});
    EXPECT_EQ("Hollow 40", BarSizeText(list, 149));
    EXPECT_EQ("Third", BarSizeText(list, 151));
    EXPECT_EQ("Unknown bar size (152)", BarSizeText(list, 152));
    EXPECT_EQ("Unknown bar size (151)", BarSizeText(BuildBarSizeList(false, {}), 151));
}

TEST(BarSizeList, TheManualLayoutNamesTheCustomBarsBehindItsOwnStandardNames)
{
    InputTables tables;
    tables.Custom_Rebar_GridTableChart.SetRowCount(2);
    tables.Custom_Rebar_GridTableChart.SetFloatValue(2, 0, 0.5L);
    tables.Custom_Rebar_GridTableChart.SetStringValue(3, 0, "Hollow 40");
    tables.Custom_Rebar_GridTableChart.SetStringValue(3, 1, "Second");
    auto& sizes = tables.RebarLayout.Column<TEnumColumn>(0);
    const std::string standard = sizes.Names()[12];
    const std::size_t before = sizes.Names().size();

    SetLayoutCustomBarNames(sizes, BuildBarSizeList(true, CustomBarListRowsOf(tables.Custom_Rebar_GridTableChart)));
    ASSERT_EQ(sizes.Names().size(), 151u);
    EXPECT_EQ(sizes.Names()[12], standard);
    EXPECT_EQ(sizes.Names()[149], "Hollow 40");
    EXPECT_EQ(sizes.Names()[150], "Second");

    SetLayoutCustomBarNames(sizes, BuildBarSizeList(false, {}));
    EXPECT_EQ(sizes.Names().size(), before);
    EXPECT_EQ(sizes.Names()[149], "");
}

} // namespace
