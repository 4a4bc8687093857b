#include "model/InputTables.h"

#include "InputFileTestSupport.h"
#include "InputTableCount.h"

#include "components/grid/GridEnumColumn.h"
#include "model/InputTableDefinitions.h"
#include "model/PyModels.h"

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(InputTables, ResetStateOfEveryTable)
{
    InputTables tables;
    ASSERT_EQ(tables.All().size(), InputTableCount());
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
            if (table.GetColumn(c).Kind() == ColumnKind::Float) {
                EXPECT_EQ(table.GetFloatValue(c, 0) + table.GetFloatValue(c, 1), 0);
            }
    }
    EXPECT_EQ(tables.LoadCombosGridTable.GetStringValue(15, 0), "");
    EXPECT_EQ(tables.Custom_Rebar_GridTableChart.GetStringValue(3, 0), "Enter bar name");
}

// A layer's properties in the columns of its property table: unit weight, cohesion, E50 (soft clay).
void EnterSoftClay(TGridTable& layers)
{
    layers.SetIntValue(0, 0, PyModelCode::SoftClay);
    TGridTable& clay = *layers.GetDataValue(3, 0);
    const Real values[2][3] = {{110, 400, 0.02L}, {115, 600, 0.01L}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            clay.SetFloatValue(c, r, values[r][c]);
}

TEST(InputTables, AnotherPyModelKeepsTheLayersPropertiesOfTheSameQuantity)
{
    struct Case {
        int model;
        bool discards;
        // The new table's columns with their expected top and bottom values; the others hold zeros.
        std::vector<std::tuple<int, Real, Real>> kept;
    };
    const Case cases[] = {
        // Unit weight, cohesion and E50 under the same headings (one heading ends "c." here, "c," there).
        {PyModelCode::StiffClayWithoutWater, false, {{0, 110, 115}, {1, 400, 600}, {2, 0.02L, 0.01L}}},
        {PyModelCode::StiffClayWithWater, false, {{0, 110, 115}, {1, 400, 600}, {2, 0.02L, 0.01L}}},
        {PyModelCode::CementedSilt, false, {{0, 110, 115}, {1, 400, 600}, {3, 0.02L, 0.01L}}},
        // Sand has no cohesion: the unit weight alone goes on, and the cohesion would be lost.
        {PyModelCode::ApiSand, true, {{0, 110, 115}}},
        {PyModelCode::ElasticSubgrade, true, {{0, 110, 115}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        InputTables tables;
        EnterSoftClay(tables.SoilLayer);
        EXPECT_EQ(tables.SoilLayer.TypeChangeDiscards(0, c.model), c.discards);
        tables.SoilLayer.SetIntValue(0, 0, c.model);
        const TGridTable& now = *tables.SoilLayer.GetDataValue(3, 0);
        for (int column = 0; column < now.ColCount(); ++column) {
            if (now.GetColumn(column).Kind() != ColumnKind::Float)
                continue;
            Real top = 0;
            Real bottom = 0;
            for (const auto& [k, t, b] : c.kept)
                if (k == column) {
                    top = t;
                    bottom = b;
                }
            EXPECT_EQ(now.GetFloatValue(column, 0), top) << "column " << column;
            EXPECT_EQ(now.GetFloatValue(column, 1), bottom) << "column " << column;
        }
    }

    // A layer of untouched properties loses nothing, and the question names its layer.
    InputTables fresh;
    EXPECT_FALSE(fresh.SoilLayer.TypeChangeDiscards(0, PyModelCode::ApiSand));
    EXPECT_EQ(fresh.SoilLayer.TypeChangeQuestion(), "Changing the model of layer %d discards its entered properties.");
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

// Renewed tables are those of a new set again, whatever one change made of them: the change of one cell of a
// nested table alone, of the sign of a zero, of the unit system, of a row count, of a row's model, of a text, of
// the custom bars, or an editor's mark.
TEST(InputTables, RenewedTablesAreThoseOfANewSet)
{
    const std::vector<std::pair<const char*, std::function<void(InputTables&)>>> changes = {
        {"nested cell", [](InputTables& t) { t.SoilLayer.GetDataValue(3, 0)->SetFloatValue(1, 1, 250); }},
        {"negative zero", [](InputTables& t) { t.PYMultipliers.SetFloatValue(0, 1, -0.0L); }},
        {"units", [](InputTables& t) { t.SetUnits(2); }},
        {"rows", [](InputTables& t) { t.PileHeadLoadsGridTable.SetRowCount(4); }},
        {"model", [](InputTables& t) { t.SoilLayer.SetIntValue(0, 0, PyModelCode::WeakRock); }},
        {"text", [](InputTables& t) { t.LoadCombosGridTable.SetStringValue(15, 0, "Service"); }},
        {"custom bars", [](InputTables& t) { t.Custom_Rebar_GridTableChart.SetFloatValue(0, 0, 0.05L); }},
        {"editor", [](InputTables& t) { t.Rows.SetChanged(true); }},
    };
    const InputTables fresh;
    InputTables tables;
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change(tables);
        tables.Renew();
        for (std::size_t i = 0; i < fresh.All().size(); ++i) {
            const TGridTable& table = *tables.All()[i];
            EXPECT_EQ(table.Units(), 1) << table.Name();
            EXPECT_FALSE(table.Changed()) << table.Name();
            CompareTables(table, *fresh.All()[i], table.Name());
        }
        EXPECT_EQ(tables.SoilLayer.GetDataValue(3, 0)->Units(), 1);
        EXPECT_FALSE(std::signbit(tables.PYMultipliers.GetFloatValue(0, 1)));
    }
}

} // namespace
