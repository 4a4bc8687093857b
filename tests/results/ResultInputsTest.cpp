#include "results/ResultInputs.h"

#include "model/InputTables.h"
#include "model/ProgramData.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultInputs, SettingsComeFromTheDataModel)
{
    TProgramData data;
    data.i_NumSections = 2;
    data.SectionData[1].SectLength = 20;
    data.SectionData[2].SectLength = 15;
    data.SectionData[3].SectLength = 99; // not in use
    data.b_CaptionValid = true;
    data.b_ComputeUsingMultipleSoilMovements = true;
    data.b_UsePYMod = true;
    data.TotalPileLength = 33;
    ResultInputs inputs = ResultSettingsFrom(data);
    EXPECT_EQ(inputs.Units, 1);
    EXPECT_EQ(inputs.EngrUnits, 1);
    EXPECT_TRUE(inputs.b_CaptionValid);
    EXPECT_TRUE(inputs.b_ComputeUsingMultipleSoilMovements);
    EXPECT_FALSE(inputs.b_ComputeUsingOneSoilMovement);
    EXPECT_TRUE(inputs.b_UsePYMod);
    EXPECT_FALSE(inputs.b_UseLRFD);
    EXPECT_EQ(inputs.TotalPileLength, 33);
    EXPECT_EQ(inputs.SectionLengths, (std::vector<Real>{20, 15}));
}

// Fills a two-column real table with rows (x, y).
void SetPairs(TGridTable& table, const ResultInputs::Table& rows)
{
    table.SetRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < table.RowCount(); ++row) {
        table.SetFloatValue(0, row, rows[static_cast<std::size_t>(row)].x);
        table.SetFloatValue(1, row, rows[static_cast<std::size_t>(row)].y);
    }
}

TEST(ResultInputs, EachSectionKeepsItsOwnNonlinearEIInput)
{
    TProgramData data;
    data.i_NumSections = 3;
    SectionRec& byEI = data.SectionData[2];
    byEI.i_SectionType = 13;
    byEI.b_InpNLEI_InputMvsEI = true;
    byEI.i_InpNLEI_Num_AxialThrusts = 2;
    byEI.rd_InpNLEI_AxialThrust[1] = 100;
    byEI.rd_InpNLEI_AxialThrust[2] = 200;
    byEI.i_InpNLEI_NumPointsPerThrust[1] = 1;
    byEI.i_InpNLEI_NumPointsPerThrust[2] = 2;
    byEI.Sect_InpNLEI_Moment[1][1] = 10, byEI.Sect_InpNLEI_EI[1][1] = 1000;
    byEI.Sect_InpNLEI_Moment[1][2] = 20, byEI.Sect_InpNLEI_EI[1][2] = 2000;
    byEI.Sect_InpNLEI_Moment[2][2] = 30, byEI.Sect_InpNLEI_EI[2][2] = 3000;
    SectionRec& byCurvature = data.SectionData[3];
    byCurvature.i_SectionType = 13;
    byCurvature.b_InpNLEI_InputMvsCurv = true;
    byCurvature.i_InpNLEI_Num_AxialThrusts = 1;
    byCurvature.i_InpNLEI_NumPointsPerThrust[1] = 2;
    byCurvature.Sect_InpNLEI_Moment[1][1] = 0, byCurvature.Sect_InpNLEI_Curvature[1][1] = 0;
    byCurvature.Sect_InpNLEI_Moment[2][1] = 50, byCurvature.Sect_InpNLEI_Curvature[2][1] = 0.01L;

    const ResultInputs inputs = ResultSettingsFrom(data);
    ASSERT_EQ(inputs.SectionNonlinearEI.size(), 3u);
    EXPECT_TRUE(inputs.SectionNonlinearEI[0].empty());
    ASSERT_EQ(inputs.SectionNonlinearEI[1].size(), 2u);
    EXPECT_EQ(inputs.SectionNonlinearEI[1][1].Thrust, 200);
    EXPECT_EQ(inputs.SectionNonlinearEI[1][1].MomentEI.size(), 2u);
    EXPECT_EQ(inputs.SectionNonlinearEI[1][1].MomentEI[1].y, 3000);
    // Moment against curvature: EI = M / curvature, the point of zero curvature left out.
    ASSERT_EQ(inputs.SectionNonlinearEI[2][0].MomentEI.size(), 1u);
    EXPECT_NEAR(static_cast<double>(inputs.SectionNonlinearEI[2][0].MomentEI[0].y), 5000, 1e-9);
}

TEST(ResultInputs, TablesAreCopiedFromTheInputTables)
{
    TProgramData data;
    InputTables tables;
    TGridTable& layers = tables.SoilLayer;
    layers.SetRowCount(2);
    layers.SetIntValue(0, 1, 17);
    layers.SetFloatValue(1, 1, 10);
    layers.SetFloatValue(2, 1, 25);
    TGridTable* properties = layers.GetDataValue(3, 1);
    ASSERT_NE(properties, nullptr);
    SetPairs(*properties->GetDataValue(1, 0), {{0, 0}, {0.5L, 40}});
    SetPairs(*properties->GetDataValue(1, 1), {{0, 0}, {0.5L, 60}, {1, 80}});

    TGridTable& loadTests = tables.LoadTestPileheadShearVsDeflectionGridTableChart;
    loadTests.SetRowCount(1);
    loadTests.SetFloatValue(0, 0, 0.3L);
    loadTests.SetFloatValue(1, 0, 9000);
    SetPairs(*loadTests.GetDataValue(3, 0), {{0, 0.3L}, {10, 0.1L}});

    SetPairs(tables.SoilMovementGridChartTable, {{0, 2}, {8, 0}});
    tables.MultipleSoilMovementProfilesGridTableChart.SetRowCount(2);
    SetPairs(*tables.MultipleSoilMovementProfilesGridTableChart.GetDataValue(0, 1), {{0, 5}, {4, 1}, {9, 0}});
    tables.LoadTypesGridTable.SetRowCount(2);
    tables.LoadTypesGridTable.SetIntValue(4, 1, 2);
    SetPairs(*tables.LoadTypesGridTable.GetDataValue(5, 1), {{0, 3}, {5, 3}});
    tables.PYMultipliers.SetRowCount(1);
    tables.PYMultipliers.SetFloatValue(0, 0, 4);
    tables.PYMultipliers.SetFloatValue(1, 0, 0.7L);
    tables.PYMultipliers.SetFloatValue(2, 0, 2);

    ResultInputs inputs = ResultInputsFrom(data, tables);
    ASSERT_EQ(inputs.SoilLayers.size(), 2u);
    EXPECT_EQ(inputs.SoilLayers[0].Code, 1);
    EXPECT_TRUE(inputs.SoilLayers[0].UpperPy.empty());
    EXPECT_EQ(inputs.SoilLayers[1].Code, 17);
    EXPECT_EQ(inputs.SoilLayers[1].Bottom, 25);
    ASSERT_EQ(inputs.SoilLayers[1].UpperPy.size(), 2u);
    EXPECT_EQ(inputs.SoilLayers[1].UpperPy[1].y, 40);
    ASSERT_EQ(inputs.SoilLayers[1].LowerPy.size(), 3u);
    EXPECT_EQ(inputs.SoilLayers[1].LowerPy[2].x, 1);

    ASSERT_EQ(inputs.LoadTests.size(), 1u);
    EXPECT_EQ(inputs.LoadTests[0].Shear, 9000);
    ASSERT_EQ(inputs.LoadTests[0].DeflectionVsDepth.size(), 2u);
    EXPECT_EQ(inputs.LoadTests[0].DeflectionVsDepth[1].x, 10);

    EXPECT_EQ(inputs.SoilMovement.size(), 2u);
    ASSERT_EQ(inputs.SoilMovementProfiles.size(), 2u);
    EXPECT_EQ(inputs.SoilMovementProfiles[1].size(), 3u);
    ASSERT_EQ(inputs.LrfdLoadTypes.size(), 2u);
    EXPECT_FALSE(inputs.LrfdLoadTypes[0].UseDistributedLoad);
    EXPECT_TRUE(inputs.LrfdLoadTypes[1].UseDistributedLoad);
    EXPECT_EQ(inputs.LrfdLoadTypes[1].DistributedLoad[1].x, 5);
    ASSERT_EQ(inputs.PyModifiers.size(), 1u);
    EXPECT_EQ(inputs.PyModifiers[0].PMultiplier, 0.7L);
    EXPECT_EQ(inputs.PyModifiers[0].YMultiplier, 2);
}

} // namespace
