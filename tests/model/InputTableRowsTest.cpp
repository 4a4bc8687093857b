/*
 * Ties the named column numbers to the real tables and checks the functions that turn table rows
 * into plain structs and lists. The first test compares the names with the kind and heading of the
 * columns in a new set of tables. The second writes cells through those names and reads them back
 * through the row functions. The first is needed for the second to mean anything: a name with a
 * wrong number could shift writing and reading together, and the values would still agree.
 */
#include "model/InputTableRows.h"

#include "components/grid/GridEnumColumn.h"
#include "model/InputTables.h"
#include "model/PyModels.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Joins the heading's lines with nothing between them, so a searched part that runs over a line
// end matches only with the blanks the lines themselves hold.
std::string HeadingOf(const TGridTable& table, int column)
{
    std::string text;
    for (const std::string& line : table.GetColumn(column).Heading())
        text += line;
    return text;
}

// Each named column stands where the table's definition puts a column of its kind and heading, so that a
// column moved in the definitions fails here instead of being read as its neighbour.
TEST(InputTableRows, NamedColumnsMatchTheDefinitions)
{
    InputTables t;
    // The table is held by reference, so one table can stand in many cases without a copy, but t
    // has to outlive the list.
    struct Case {
        const TGridTable& table;
        int column;
        ColumnKind kind;
        const char* headingPart;
    };
    // The heading part must tell a column from its neighbours of the same kind. Top and Bottom of
    // a soil layer are both Float, so only "of Top of" against "of Bottom of" would reveal a swap.
    const std::vector<Case> cases = {
        {t.SoilLayer, SoilLayerColumn::Model, ColumnKind::Enum, "p-y Curve Type"},
        {t.SoilLayer, SoilLayerColumn::Top, ColumnKind::Float, "of Top of Soil Layer"},
        {t.SoilLayer, SoilLayerColumn::Bottom, ColumnKind::Float, "of Bottom of Soil Layer"},
        {t.SoilLayer, SoilLayerColumn::Properties, ColumnKind::Table, "Soil Properties"},
        {t.PileHeadLoadsGridTable, PileHeadLoadColumn::Condition, ColumnKind::Enum, "Loading Condition"},
        {t.PileHeadLoadsGridTable, PileHeadLoadColumn::Load1, ColumnKind::Float, "Condition (1)"},
        {t.PileHeadLoadsGridTable, PileHeadLoadColumn::Load2, ColumnKind::Float, "Condition (2)"},
        {t.PileHeadLoadsGridTable, PileHeadLoadColumn::AxialLoad, ColumnKind::Float, "Axial Load"},
        {t.PileHeadLoadsGridTable, PileHeadLoadColumn::TopDeflectionVsLength, ColumnKind::Enum, "Top y vs. L"},
        {t.LoadTypesGridTable, LrfdLoadColumn::Type, ColumnKind::Enum, "Load Type"},
        {t.LoadTypesGridTable, LrfdLoadColumn::Horizontal, ColumnKind::Float, "Horiz. Load"},
        {t.LoadTypesGridTable, LrfdLoadColumn::Vertical, ColumnKind::Float, "Vert. Load"},
        {t.LoadTypesGridTable, LrfdLoadColumn::Moment, ColumnKind::Float, "Moment"},
        {t.LoadTypesGridTable, LrfdLoadColumn::UseDistributedLoad, ColumnKind::Enum, "Use Distributed Load?"},
        {t.LoadTypesGridTable, LrfdLoadColumn::DistributedLoad, ColumnKind::Table, "Distributed Forces"},
        {t.LoadCombosGridTable, 0, ColumnKind::Float, "Dead"},
        {t.LoadCombosGridTable, LrfdLoadTypeCount - 1, ColumnKind::Float, "Special"},
        {t.LoadCombosGridTable, LrfdComboColumn::MomentResistanceFactor, ColumnKind::Float, "for Moment"},
        {t.LoadCombosGridTable, LrfdComboColumn::ShearResistanceFactor, ColumnKind::Float, "for Shear"},
        {t.LoadCombosGridTable, LrfdComboColumn::Name, ColumnKind::String, "Load Combination Name"},
        {t.PYMultipliers, PyModifierColumn::Depth, ColumnKind::Float, "Distance from Pile Head"},
        {t.LoadTestPileheadShearVsDeflectionGridTableChart, LoadTestColumn::Deflection, ColumnKind::Float, "Deflection"},
        {t.LoadTestPileheadShearVsDeflectionGridTableChart, LoadTestColumn::Shear, ColumnKind::Float, "Shear"},
        {t.LoadTestPileheadShearVsDeflectionGridTableChart, LoadTestColumn::MomentVsDepth, ColumnKind::Table, "Bending Moment"},
        {t.LoadTestPileheadShearVsDeflectionGridTableChart, LoadTestColumn::DeflectionVsDepth, ColumnKind::Table, "Lateral Deflection"},
        {t.MultipleDistributedLoadsGridTableChart, ProfileColumn, ColumnKind::Table, "Distributed Loading"},
        {t.MultipleSoilMovementProfilesGridTableChart, ProfileColumn, ColumnKind::Table, "Soil Movement"},
        {t.TipShearResistanceGridTable, PointXColumn, ColumnKind::Float, "Tip Displacement"},
        {t.TipShearResistanceGridTable, PointYColumn, ColumnKind::Float, "Tip Shear"},
        {t.PushOverDeflectionsGridTable, ValueColumn, ColumnKind::Float, "Deflection"},
        {t.RebarLayout, BarLayoutColumn::Size, ColumnKind::Enum, "Bar Size"},
        {t.RebarLayout, BarLayoutColumn::X, ColumnKind::Float, "X Coordinate"},
        {t.RebarLayout, BarLayoutColumn::Y, ColumnKind::Float, "Y Coordinate"},
        {t.RebarLayout, BarLayoutColumn::Area, ColumnKind::Float, "Bar Area"},
        {t.RebarLayout, BarLayoutColumn::Diameter, ColumnKind::Float, "Bar Diameter"},
        {t.RebarLayout, BarLayoutColumn::Weight, ColumnKind::Float, "Bar Weight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.Name() + " column " + std::to_string(c.column));
        // Asserted rather than expected, because the lines below fetch the column by this number.
        ASSERT_LT(c.column, c.table.ColCount());
        EXPECT_EQ(c.table.GetColumn(c.column).Kind(), c.kind);
        // A part of the heading is enough here, so blanks or units around it may change; the whole
        // heading is printed on a failure.
        EXPECT_NE(HeadingOf(c.table, c.column).find(c.headingPart), std::string::npos) << HeadingOf(c.table, c.column);
    }
    // The cases would not notice a column added at the end, so the counts are pinned too. For the
    // combinations the name must be the last column.
    EXPECT_EQ(t.PYMultipliers.ColCount(), 3);
    EXPECT_EQ(t.LoadCombosGridTable.ColCount(), LrfdComboColumn::Name + 1);
    // The stored values of a No/Yes choice are the numbers of its items.
    const std::vector<std::string>& noYes =
        t.PileHeadLoadsGridTable.Column<TEnumColumn>(PileHeadLoadColumn::TopDeflectionVsLength).Names();
    ASSERT_EQ(noYes.size(), 2u);
    // Stored choices count from 1 and the list of names from 0, hence the 1 taken off: No is
    // stored as 1 and found at index 0.
    EXPECT_EQ(noYes[static_cast<int>(NoYesChoice::No) - 1], "No");
    EXPECT_EQ(noYes[static_cast<int>(NoYesChoice::Yes) - 1], "Yes");
}

TEST(InputTableRows, RowsReadEveryNamedValue)
{
    InputTables t;
    TGridTable& loads = t.PileHeadLoadsGridTable;
    // Row 0 keeps its defaults and row 1 gets the entered values, so the reading is checked for
    // both. Each column of row 1 gets a value of its own, which makes a mix-up of two fields
    // visible.
    loads.SetRowCount(2);
    loads.SetIntValue(PileHeadLoadColumn::Condition, 1, 4);
    loads.SetFloatValue(PileHeadLoadColumn::Load1, 1, 0.25L);
    loads.SetFloatValue(PileHeadLoadColumn::Load2, 1, -3000);
    loads.SetFloatValue(PileHeadLoadColumn::AxialLoad, 1, 1e5L);
    loads.SetIntValue(PileHeadLoadColumn::TopDeflectionVsLength, 1, static_cast<int>(NoYesChoice::Yes));
    const std::vector<PileHeadLoadRow> rows = PileHeadLoadRows(loads);
    ASSERT_EQ(rows.size(), 2u);
    // The untouched choice holds the stored value 1, which is No and must come out as false, not
    // as true for being nonzero.
    EXPECT_FALSE(rows[0].topDeflectionVsLength);
    EXPECT_EQ(rows[1].condition, 4);
    EXPECT_EQ(rows[1].load1, 0.25L);
    EXPECT_EQ(rows[1].load2, -3000);
    EXPECT_EQ(rows[1].axialLoad, 1e5L);
    EXPECT_TRUE(rows[1].topDeflectionVsLength);

    TGridTable& combos = t.LoadCombosGridTable;
    combos.SetRowCount(1);
    // Column 1 lies among the load factors, which start at column 0, so the value has to come back
    // as factors[1].
    combos.SetFloatValue(1, 0, 1.75L);
    // The comparison below is exact. It holds because both sides use the same literal; 0.9 has no
    // exact binary form, so leaving out the L on one side could make them differ.
    combos.SetFloatValue(LrfdComboColumn::ShearResistanceFactor, 0, 0.9L);
    combos.SetStringValue(LrfdComboColumn::Name, 0, "Strength I");
    const std::vector<LrfdComboRow> combo = LrfdComboRows(combos);
    ASSERT_EQ(combo.size(), 1u);
    EXPECT_EQ(combo[0].factors[1], 1.75L);
    EXPECT_EQ(combo[0].shearResistanceFactor, 0.9L);
    // Never entered, so it must still be 0; a reading that took the shear factor for it would give
    // 0.9.
    EXPECT_EQ(combo[0].momentResistanceFactor, 0);
    EXPECT_EQ(combo[0].name, "Strength I");

    // Nothing was entered in this table: a new set already holds one soft clay layer with its
    // nested property table.
    const std::vector<SoilLayerRow> layers = SoilLayerRows(t.SoilLayer);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].model, PyModelCode::SoftClay);
    ASSERT_NE(layers[0].properties, nullptr);
    EXPECT_EQ(layers[0].properties->Caption(), "Soft Clay");

    TGridTable& thrusts = t.Interaction_Diagram_AxialThrustLoadsGridTable;
    thrusts.SetRowCount(3);
    for (int r = 0; r < 3; ++r)
        thrusts.SetFloatValue(ValueColumn, r, 10 * (r + 1));
    EXPECT_EQ(ValuesOf(thrusts), (std::vector<Real>{10, 20, 30}));
    // The second argument caps the number of rows read. Of the three values, 2 gives the first
    // two, -1 gives none, and 9 gives the three there are instead of reading past the end.
    EXPECT_EQ(ValuesOf(thrusts, 2), (std::vector<Real>{10, 20}));
    EXPECT_TRUE(ValuesOf(thrusts, -1).empty());
    EXPECT_EQ(ValuesOf(thrusts, 9).size(), 3u);
    // A null table counts as one without points, so a caller can pass on the pointer of a nested
    // table that is absent.
    EXPECT_TRUE(PointsOf(nullptr).empty());
}

} // namespace
