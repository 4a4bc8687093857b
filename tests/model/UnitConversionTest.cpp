#include "model/UnitConversion.h"

#include "model/InputTables.h"
#include "model/ProgramData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Every real cell of a table and of the tables nested in it.
void VisitCells(TGridTable& table, const std::function<void(TGridTable&, int, int)>& visit)
{
    for (int c = 0; c < table.ColCount(); ++c)
        for (int r = 0; r < table.RowCount(); ++r) {
            if (table.GetColumn(c).Kind() == ColumnKind::Float)
                visit(table, c, r);
            else if (table.GetColumn(c).Kind() == ColumnKind::Table && table.GetDataValue(c, r))
                VisitCells(*table.GetDataValue(c, r), visit);
        }
}

std::vector<Real> AllCells(InputTables& tables)
{
    std::vector<Real> values;
    for (TGridTable* table : tables.All())
        VisitCells(*table, [&](TGridTable& t, int c, int r) { values.push_back(t.GetFloatValue(c, r)); });
    return values;
}

class UnitConversion : public ::testing::Test {
protected:
    std::unique_ptr<TProgramData> data = std::make_unique<TProgramData>();
    InputTables tables;
};

TEST_F(UnitConversion, RoundTripReturnsEveryTableValue)
{
    tables.SoilLayer.SetRowCount(17);
    for (int r = 0; r < 17; ++r)
        tables.SoilLayer.SetIntValue(0, r, r + 1);
    tables.PileHeadLoadsGridTable.SetRowCount(6);
    for (int r = 0; r < 6; ++r)
        tables.PileHeadLoadsGridTable.SetIntValue(0, r, r + 1);
    tables.MultipleDistributedLoadsGridTableChart.SetRowCount(3);
    long long n = 0;
    for (TGridTable* table : tables.All())
        VisitCells(*table, [&](TGridTable& t, int c, int r) {
            ++n;
            t.SetFloatValue(c, r, (1 + n % 89) * std::pow(10.0L, static_cast<int>(n % 11) - 5));
        });
    const std::vector<Real> before = AllCells(tables);

    SetUnits(*data, tables, SIUnits);
    EXPECT_EQ(tables.Units(), SIUnits);
    const std::vector<Real> inSI = AllCells(tables);
    SetUnits(*data, tables, USCSUnits);
    const std::vector<Real> after = AllCells(tables);

    ASSERT_EQ(before.size(), after.size());
    std::size_t changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        ASSERT_LE(std::fabs(after[i] - before[i]), 1e-14L * std::fabs(before[i])) << "cell " << i;
        changed += inSI[i] != before[i];
    }
    EXPECT_GT(changed, before.size() / 2);
    for (const TGridTable* table : tables.All())
        EXPECT_EQ(table->Units(), USCSUnits) << table->Name();
}

TEST_F(UnitConversion, LoadCaseValuesFollowTheirCondition)
{
    struct Case {
        int condition;
        Real first;
        Real second;
    };
    const Real F = 0.004448222L, L = 0.0254L;
    const Case cases[] = {{1, F, F * L}, {2, F, 1}, {3, F, F * L}, {4, L, F * L}, {5, L, 1}, {7, 1, 1}};
    TGridTable& loads = tables.PileHeadLoadsGridTable;
    loads.SetRowCount(6);
    for (int r = 0; r < 6; ++r) {
        loads.SetIntValue(0, r, cases[r].condition);
        loads.SetFloatValue(1, r, 100);
        loads.SetFloatValue(2, r, 1000);
        loads.SetFloatValue(3, r, 50);
    }
    SetUnits(*data, tables, SIUnits);
    for (int r = 0; r < 6; ++r) {
        SCOPED_TRACE(cases[r].condition);
        EXPECT_NEAR(loads.GetFloatValue(1, r), 100 * cases[r].first, 1e-15L);
        EXPECT_NEAR(loads.GetFloatValue(2, r), 1000 * cases[r].second, 1e-12L);
        EXPECT_NEAR(loads.GetFloatValue(3, r), 50 / 224.8089237L, 1e-12L);
    }
    EXPECT_NEAR(data->SectionData[1].SectLength, 15.24L, 1e-14L);
}

TEST_F(UnitConversion, PairsWithoutFactorsSwitchEveryTable)
{
    tables.SoilLayer.SetFloatValue(2, 0, 10);
    tables.PileHeadLoadsGridTable.SetFloatValue(1, 0, 10);
    SetUnits(*data, tables, 7);
    EXPECT_EQ(data->Units(), NoUnits);
    for (const TGridTable* table : tables.All())
        EXPECT_EQ(table->Units(), NoUnits) << table->Name();
    EXPECT_EQ(tables.SoilLayer.GetFloatValue(2, 0), 10);
    EXPECT_EQ(tables.PileHeadLoadsGridTable.GetFloatValue(1, 0), 10);
    EXPECT_EQ(data->SectionData[1].SectFpc, 4000);

    SetUnits(*data, tables, 0);
    EXPECT_EQ(data->Units(), USCSUnits);
    EXPECT_EQ(tables.Units(), USCSUnits);
    EXPECT_EQ(tables.SoilLayer.GetFloatValue(2, 0), 10);
}

} // namespace
