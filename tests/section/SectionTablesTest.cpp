/*
 * Checks the functions that carry bars, strands, grout points and nonlinear stiffness between a
 * SectionRec and the grid tables of InputTables. A test fills one side, calls a Show, Copy, Read
 * or Store function and looks at the other, in several cases against a copy of the record taken
 * beforehand. The Store functions that can refuse return an optional message, so EXPECT_FALSE on
 * the result means the table was accepted. Table rows count from 0 and the record's arrays from 1:
 * row 23 is element 24.
 */
#include "section/SectionTables.h"

#include "components/grid/GridTable.h"
#include "model/InputTables.h"
#include "model/RebarTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr int Uscs = 1;
constexpr int Si = 2;
constexpr int Bar8 = 6;

class SectionTables : public ::testing::Test {
protected:
    InputTables tables;
    std::unique_ptr<SectionRec> s = std::make_unique<SectionRec>();
    RebarCatalogue rebars;

    // Writes the four input cells of a bar. The size cell holds the index plus 1, so index 0, a
    // bar given by its area, is stored as 1. Columns 4 and 5, diameter and weight, are left for
    // ReadBarLayoutFromTable to fill.
    void BarRow(int row, int sizeIndex, Real x, Real y, Real area)
    {
        TGridTable& t = tables.RebarLayout;
        t.SetIntValue(0, row, sizeIndex + 1);
        t.SetFloatValue(1, row, x);
        t.SetFloatValue(2, row, y);
        t.SetFloatValue(3, row, area);
    }
};

TEST_F(SectionTables, GeneratedBundlesTakeARowEachWithNoiseCleared)
{
    std::vector<SectionPoint> positions;
    // The first x is 3e-7, the size of rounding noise, and must come out as exactly 0 in both the
    // table and the record.
    for (int i = 0; i < 24; ++i)
        positions.push_back({i == 0 ? 3e-7L : i, -2.5L});
    // A manual count that differs from the 24 generated bars shows that the copy leaves it as it
    // was.
    s->i_ManualNumBars = 5;
    CopyAutoBarLayoutToTable(positions, Bar8, 0, rebars, Uscs, tables.RebarLayout, *s);
    const TGridTable& t = tables.RebarLayout;
    ASSERT_EQ(t.RowCount(), 24);
    EXPECT_EQ(t.GetFloatValue(1, 0), 0);
    EXPECT_EQ(s->are_SectBarXc[1], 0);
    EXPECT_EQ(t.GetIntValue(0, 23), Bar8 + 1);
    EXPECT_EQ(t.GetFloatValue(2, 23), -2.5L);
    EXPECT_NEAR(t.GetFloatValue(3, 5), 0.79L, 1e-12L);
    EXPECT_NEAR(s->are_SectBarDiam[24], 1.0L, 1e-12L);
    EXPECT_EQ(s->i_ManualNumBars, 5);
}

TEST_F(SectionTables, UserDefinedBarTakesItsDiameterAndSteelWeightFromItsArea)
{
    BarRow(0, 0, 1, 2, 0.79L);
    ReadBarLayoutFromTable(tables.RebarLayout, *s, rebars, Uscs);
    EXPECT_EQ(s->i_ManualNumBars, 1);
    // The diameter follows from A = pi d^2 / 4: 0.79 gives d = 1.003, not the 1.0 of the
    // catalogue's bar of that area.
    EXPECT_NEAR(s->are_SectBarDiam[1], std::sqrt(4 * 0.79L / std::numbers::pi_v<Real>), 1e-15L);
    EXPECT_NEAR(tables.RebarLayout.GetFloatValue(4, 0), s->are_SectBarDiam[1], 1e-15L);
    // 490 lb per cubic foot: 2.69 lb/ft of bar, in the table's pounds per inch.
    EXPECT_NEAR(tables.RebarLayout.GetFloatValue(5, 0) * 12, 2.688L, 1e-3L);
    // 7850 kg per cubic metre: a 645 mm2 bar weighs 5.06 kg/m, 0.0497 kN/m.
    EXPECT_NEAR(BarUnitWeight(645, Si), 0.04965L, 1e-5L);
}

TEST_F(SectionTables, EmptyRowsAreDroppedButASingleRowStays)
{
    tables.RebarLayout.SetRowCount(4);
    BarRow(0, 0, 0, 0, 0);
    BarRow(1, 0, 0, 0, 0);
    BarRow(2, 3, 4.5L, -1, 0.2L);
    BarRow(3, 0, 0, 0, 0);
    // Rows 0, 1 and 3 are all zeros and go; row 2 moves up to become row 0 and element 1, and its
    // size cell 4 is read back as index 3.
    StoreManualBarLayout(tables.RebarLayout, *s);
    EXPECT_EQ(tables.RebarLayout.RowCount(), 1);
    EXPECT_EQ(s->i_ManualNumBars, 1);
    EXPECT_EQ(s->ia_ManualSectBarNdx[1], 3);
    EXPECT_EQ(s->are_SectBarXc[1], 4.5L);
    EXPECT_EQ(s->are_SectBarArea[1], 0.2L);

    BarRow(0, 0, 0, 0, 0);
    StoreManualBarLayout(tables.RebarLayout, *s);
    EXPECT_EQ(tables.RebarLayout.RowCount(), 1);
    EXPECT_EQ(s->i_ManualNumBars, 0);
}

TEST_F(SectionTables, ManualLayoutsShownAndStoredComeBackUnchanged)
{
    s->i_ManualNumBars = 3;
    s->i_SectNumStrands = 3;
    s->i_SectMPNumBars = 2;
    for (int j = 1; j <= 3; ++j) {
        s->ia_ManualSectBarNdx[j] = j == 2 ? 0 : Bar8;
        // Thirds and sevenths have no finite binary or decimal form, so the exact comparison below
        // fails if a value is rounded on its way through the table.
        s->are_SectBarXc[j] = j / 3.0L;
        s->are_SectBarYc[j] = -j / 7.0L;
        s->are_SectBarArea[j] = 0.79L;
        s->are_SectBarDiam[j] = 1.0L / 3;
        s->ia_StrandManualSizeIndexInFamily[j] = j - 2;
    }
    const auto before = std::make_unique<SectionRec>(*s);
    ShowManualBarsInTable(*s, tables.RebarLayout);
    StoreManualBarLayout(tables.RebarLayout, *s);
    TGridTable& strands = FamilyStrandTable(tables, 3);
    EXPECT_EQ(&strands, &tables.PSLayout145smooth);
    ShowStrandLayoutInTable(*s, strands);
    StoreStrandLayout(strands, *s);
    ShowMicropileBarsInTable(*s, tables.MPBarLayoutGridTable);
    StoreMicropileBars(tables.MPBarLayoutGridTable, *s);
    EXPECT_TRUE(*s == *before);
    // A family outside the list is read from, and shown in, the Grade 270 table.
    for (const int family : {-1, 7, 9})
        EXPECT_EQ(&FamilyStrandTable(tables, family), &tables.PSLayout270ksi) << family;
}

TEST_F(SectionTables, GeneratedStrandsFillTheTableAndLeaveTheSection)
{
    const auto before = std::make_unique<SectionRec>(*s);
    CopyAutoStrandLayoutToTable({{-4, -4}, {4, 1e-8L}}, 2, tables.PSLayout270ksi);
    EXPECT_EQ(tables.PSLayout270ksi.RowCount(), 2);
    EXPECT_EQ(tables.PSLayout270ksi.GetIntValue(0, 1), 3);
    EXPECT_EQ(tables.PSLayout270ksi.GetFloatValue(2, 1), 0);
    EXPECT_TRUE(*s == *before);
}

TEST_F(SectionTables, GroutCurveOutsideTwoToOneHundredPointsIsRefused)
{
    s->i_SectGroutSSpnts = 2;
    s->SectGroutStrain[2] = 0.003L;
    s->SectGroutStress[2] = 4;
    ShowGroutCurveInTable(*s, tables.GroutGridTable);
    ASSERT_EQ(tables.GroutGridTable.RowCount(), 2);
    tables.GroutGridTable.SetRowCount(3);
    tables.GroutGridTable.SetFloatValue(0, 2, 0.004L);
    EXPECT_FALSE(StoreGroutCurve(tables.GroutGridTable, *s));
    EXPECT_EQ(s->i_SectGroutSSpnts, 3);
    EXPECT_EQ(s->SectGroutStrain[3], 0.004L);

    // A refused table must leave the record whole, so the count has to be tested before a point is
    // written.
    tables.GroutGridTable.SetRowCount(101);
    const auto before = std::make_unique<SectionRec>(*s);
    const std::optional<std::string> refused = StoreGroutCurve(tables.GroutGridTable, *s);
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("101"), std::string::npos);
    EXPECT_TRUE(*s == *before);
}

TEST_F(SectionTables, MomentCurvatureGivesTheSecantStiffness)
{
    TGridTable& t = tables.UserInput_Mom_Curv_Thrust_GridTableChart;
    t.SetRowCount(1);
    t.SetFloatValue(0, 0, 100);
    // Cell 1 of a thrust's row holds a table of its own, with moment in column 0 and curvature in
    // column 1.
    TGridTable& curve = *t.GetDataValue(1, 0);
    curve.SetRowCount(3);
    const Real points[][2] = {{0, 0}, {50, 0.001L}, {80, 0.004L}};
    for (int i = 0; i < 3; ++i) {
        curve.SetFloatValue(0, i, points[i][0]);
        curve.SetFloatValue(1, i, points[i][1]);
    }
    EXPECT_FALSE(StoreMomentCurvatureFromTable(t, *s));
    EXPECT_TRUE(s->b_InpNLEI_InputNonLinearEI && s->b_InpNLEI_InputMvsCurv && !s->b_InpNLEI_InputMvsEI);
    EXPECT_EQ(s->i_InpNLEI_Num_AxialThrusts, 1);
    EXPECT_EQ(s->rd_InpNLEI_AxialThrust[1], 100);
    EXPECT_EQ(s->i_InpNLEI_NumPointsPerThrust[1], 3);
    // EI is moment over curvature, indexed by point and then thrust: 50 / 0.001 = 50000 and 80 /
    // 0.004 = 20000. The first point would be 0 / 0, so it takes the second point's value.
    EXPECT_NEAR(s->Sect_InpNLEI_EI[2][1], 50000, 1e-9L);
    EXPECT_NEAR(s->Sect_InpNLEI_EI[3][1], 20000, 1e-9L);
    EXPECT_EQ(s->Sect_InpNLEI_EI[1][1], s->Sect_InpNLEI_EI[2][1]);
}

TEST_F(SectionTables, OnlySectionOneMayAddThrustsUpToTheRecord)
{
    s->i_InpNLEI_Num_AxialThrusts = 2;
    s->i_InpNLEI_NumPointsPerThrust[1] = 2;
    s->i_InpNLEI_NumPointsPerThrust[2] = 2;
    s->Sect_InpNLEI_Moment[2][2] = 7;
    s->Sect_InpNLEI_EI[2][2] = 9;
    TGridTable& t = tables.UserInput_M_EI_Thrust_GridTableChart;
    ShowNonlinearEIInTable(*s, 2, t);
    // For section 2 the table may not grow past the two thrusts it has; for section 1 it may reach
    // 100.
    EXPECT_EQ(t.MaxRows(), 2);
    ASSERT_EQ(t.RowCount(), 2);
    EXPECT_EQ(t.GetDataValue(1, 1)->GetFloatValue(1, 1), 9);
    ShowNonlinearEIInTable(*s, 1, t);
    EXPECT_EQ(t.MaxRows(), 100);

    const auto before = std::make_unique<SectionRec>(*s);
    EXPECT_FALSE(StoreNonlinearEIFromTable(t, *s));
    EXPECT_TRUE(s->b_InpNLEI_InputMvsEI);
    // Storing sets these two flags, so they are put back before the rest of the record is
    // compared.
    s->b_InpNLEI_InputMvsEI = before->b_InpNLEI_InputMvsEI;
    s->b_InpNLEI_InputNonLinearEI = before->b_InpNLEI_InputNonLinearEI;
    EXPECT_TRUE(*s == *before);

    t.SetRowCount(101);
    const std::optional<std::string> refused = StoreNonlinearEIFromTable(t, *s);
    ASSERT_TRUE(refused);
    EXPECT_EQ(s->i_InpNLEI_Num_AxialThrusts, 2);
    t.SetRowCount(0);
    // An empty table gives no message and leaves the thrust count alone.
    EXPECT_FALSE(StoreNonlinearEIFromTable(t, *s));
    EXPECT_EQ(s->i_InpNLEI_Num_AxialThrusts, 2);
}

} // namespace
