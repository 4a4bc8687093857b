#include "model/InputTables.h"

#include "model/InputTableDefinitions.h"

#include <gtest/gtest.h>

namespace {

TEST(InputTables, ResetStateOfEveryTable)
{
    InputTables tables;
    ASSERT_EQ(tables.All().size(), 54u);
    for (const TGridTable* table : tables.All()) {
        SCOPED_TRACE(table->Name());
        EXPECT_EQ(table->RowCount(), table->MinRows());
        EXPECT_EQ(table->Units(), 1);
        EXPECT_FALSE(table->Changed());
    }

    // One soft-clay layer with its nested property table of two zero rows.
    ASSERT_EQ(tables.SoilLayer.RowCount(), 1);
    EXPECT_EQ(tables.SoilLayer.GetIntValue(0, 0), 1);
    EXPECT_EQ(tables.SoilLayer.Column<TEnumColumn>(0).Names()[0], "Soft Clay (Matlock)");
    EXPECT_EQ(tables.SoilLayer.GetFloatValue(1, 0), 0);
    EXPECT_EQ(tables.SoilLayer.GetFloatValue(2, 0), 0);
    const TGridTable* nested = tables.SoilLayer.GetDataValue(3, 0);
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->Caption(), "Soft Clay");
    EXPECT_EQ(nested->RowCount(), 2);
    EXPECT_EQ(nested->ColCount(), 3);

    ASSERT_EQ(tables.PYMultipliers.RowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(tables.PYMultipliers.GetFloatValue(0, row), 0);
        EXPECT_EQ(tables.PYMultipliers.GetFloatValue(1, row), 1);
        EXPECT_EQ(tables.PYMultipliers.GetFloatValue(2, row), 1);
    }

    ASSERT_EQ(tables.PileHeadLoadsGridTable.RowCount(), 1);
    EXPECT_EQ(tables.PileHeadLoadsGridTable.GetIntValue(0, 0), 1);
    EXPECT_EQ(tables.PileHeadLoadsGridTable.GetFloatValue(1, 0), 0);
    EXPECT_EQ(tables.PileHeadLoadsGridTable.GetFloatValue(2, 0), 0);
    EXPECT_EQ(tables.PileHeadLoadsGridTable.GetFloatValue(3, 0), 0);
    EXPECT_EQ(tables.PileHeadLoadsGridTable.GetIntValue(4, 0), 1);
    EXPECT_EQ(tables.PileHeadLoadsGridTable.Column<TEnumColumn>(4).Names()[0], "No");

    // Every soil property template holds two rows of zeros.
    for (const std::string& name : InputTableDefinitions()[0].columns[3].templates) {
        const TGridTable& table = tables.Table(name);
        SCOPED_TRACE(name);
        ASSERT_EQ(table.RowCount(), 2);
        for (int c = 0; c < table.ColCount(); ++c)
            if (table.GetColumn(c).Kind() == ColumnKind::Float)
                EXPECT_EQ(table.GetFloatValue(c, 0) + table.GetFloatValue(c, 1), 0);
    }
    EXPECT_EQ(tables.LoadCombosGridTable.GetStringValue(15, 0), "");
    EXPECT_EQ(tables.Custom_Rebar_GridTableChart.GetStringValue(3, 0), "Enter bar name");
}

TEST(InputTables, NestedTablesFollowTheirTemplates)
{
    InputTables tables;
    TGridTable& soil = tables.SoilLayer;
    soil.SetIntValue(0, 0, 13);
    ASSERT_NE(soil.GetDataValue(3, 0), nullptr);
    EXPECT_EQ(soil.GetDataValue(3, 0)->Caption(), "Massive Rock Properties");
    EXPECT_EQ(soil.GetDataValue(3, 0)->ColCount(), 7);
    EXPECT_EQ(tables.Table("MassiveRockProperties").Column<TEnumColumn>(2).Names().size(), 73u);

    // Every load type gives a distributed-load profile of the same template.
    TGridTable& loads = tables.LoadTypesGridTable;
    loads.SetIntValue(0, 0, 13);
    ASSERT_NE(loads.GetDataValue(5, 0), nullptr);
    EXPECT_EQ(loads.GetDataValue(5, 0)->Caption(), "LRFD Distributed Load");

    // A new load type keeps the entered profile, since every type shares the profile template;
    // a new soil model, whose template differs, gets a fresh property table.
    loads.GetDataValue(5, 0)->SetFloatValue(1, 0, 7.5L);
    loads.SetIntValue(0, 0, 2);
    EXPECT_EQ(loads.GetDataValue(5, 0)->GetFloatValue(1, 0), 7.5L);
    soil.GetDataValue(3, 0)->SetFloatValue(1, 0, 99);
    soil.SetIntValue(0, 0, 6);
    EXPECT_EQ(soil.GetDataValue(3, 0)->Caption(), "Sand (Reese, et al.)");
    EXPECT_NE(soil.GetDataValue(3, 0)->GetFloatValue(1, 0), 99);
}

TEST(InputTables, ResetAndAssignmentLeaveTheCustomBarsAlone)
{
    InputTables tables;
    tables.Custom_Rebar_GridTableChart.SetFloatValue(0, 0, 0.05L);
    tables.SoilLayer.SetRowCount(3);
    tables.PYMultipliers.SetFloatValue(1, 1, 0.5L);
    tables.Reset();
    EXPECT_EQ(tables.SoilLayer.RowCount(), 1);
    EXPECT_EQ(tables.PYMultipliers.GetFloatValue(1, 1), 1);
    EXPECT_EQ(tables.Custom_Rebar_GridTableChart.GetFloatValue(0, 0), 0.05L);

    InputTables loaded;
    loaded.SoilLayer.SetRowCount(4);
    loaded.SoilLayer.SetIntValue(0, 3, 6);
    loaded.SoilLayer.SetFloatValue(2, 3, 40);
    tables.AssignValues(loaded);
    ASSERT_EQ(tables.SoilLayer.RowCount(), 4);
    EXPECT_EQ(tables.SoilLayer.GetIntValue(0, 3), 6);
    EXPECT_EQ(tables.SoilLayer.GetFloatValue(2, 3), 40);
    EXPECT_EQ(tables.SoilLayer.GetDataValue(3, 3)->Caption(), "Sand (Reese, et al.)");
    EXPECT_EQ(tables.Custom_Rebar_GridTableChart.GetFloatValue(0, 0), 0.05L);

    // A set read in SI brings its unit system along, nested tables included.
    InputTables si;
    si.SetUnits(2);
    si.SoilLayer.SetFloatValue(2, 0, 12);
    si.SoilLayer.GetDataValue(3, 0)->SetFloatValue(1, 0, 50);
    tables.AssignValues(si);
    EXPECT_EQ(tables.Units(), 2);
    EXPECT_EQ(tables.SoilLayer.GetFloatValue(2, 0), 12);
    EXPECT_EQ(tables.SoilLayer.GetDataValue(3, 0)->GetFloatValue(1, 0), 50);
    EXPECT_EQ(tables.SoilLayer.GetDataValue(3, 0)->Units(), 2);

    tables.SoilLayer.SetRowCount(0);
    tables.RaiseToMinRows();
    EXPECT_EQ(tables.SoilLayer.RowCount(), 1);
    EXPECT_THROW(tables.Table("NoSuchTable"), std::exception);
}

} // namespace
