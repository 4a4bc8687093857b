#include "app/AnalysisRunTables.h"

#include "app/ModelDocument.h"
#include "model/InputTables.h"

#include <gtest/gtest.h>

namespace {

TEST(AnalysisRunTables, ValuesAreReadFromTheirColumns)
{
    InputTables tables;
    TGridTable& loads = tables.PileHeadLoadsGridTable;
    loads.SetRowCount(2);
    loads.SetIntValue(0, 1, 3);
    loads.SetFloatValue(1, 1, 12);
    loads.SetFloatValue(2, 1, 34);
    loads.SetFloatValue(3, 1, 560);

    TGridTable& movements = tables.MultipleSoilMovementProfilesGridTableChart;
    movements.SetRowCount(2);
    movements.GetDataValue(0, 1)->SetRowCount(5);
    tables.MultipleDistributedLoadsGridTableChart.SetRowCount(3);

    tables.Interaction_Diagram_AxialThrustLoadsGridTable.SetRowCount(2);
    tables.Interaction_Diagram_AxialThrustLoadsGridTable.SetFloatValue(0, 1, -75);
    tables.Interaction_Diagram_AxialThrustLoadsPercentageGridTable.SetFloatValue(0, 0, 0.4L);

    tables.LoadTypesGridTable.SetIntValue(0, 0, 3);
    tables.LoadTypesGridTable.SetFloatValue(1, 0, 7);
    tables.LoadTypesGridTable.SetFloatValue(2, 0, 90);
    tables.LoadCombosGridTable.SetFloatValue(2, 0, 1.4L);
    tables.LoadCombosGridTable.SetFloatValue(13, 0, 0.85L);
    tables.LoadCombosGridTable.SetFloatValue(14, 0, 0.5L);

    const RunTableValues values = RunTableValuesOf(tables);
    ASSERT_EQ(values.pileHeadLoads.size(), 2u);
    EXPECT_EQ(values.pileHeadLoads[0].condition, 1);
    EXPECT_EQ(values.pileHeadLoads[1].condition, 3);
    EXPECT_EQ(values.pileHeadLoads[1].load1, 12);
    EXPECT_EQ(values.pileHeadLoads[1].load2, 34);
    EXPECT_EQ(values.pileHeadLoads[1].axialLoad, 560);

    const int templateRows = movements.GetDataValue(0, 0)->RowCount();
    EXPECT_EQ(values.soilMovementProfilePoints, (std::vector<int>{templateRows, 5}));
    EXPECT_EQ(values.distributedLoadProfilePoints.size(), 3u);

    EXPECT_EQ(values.axialThrustLoads, (std::vector<Real>{0, -75}));
    EXPECT_EQ(values.axialThrustPercentages, std::vector<Real>{0.4L});

    ASSERT_EQ(values.lrfdLoads.size(), 1u);
    EXPECT_EQ(values.lrfdLoads[0].loadType, 3);
    EXPECT_EQ(values.lrfdLoads[0].horizontal, 7);
    EXPECT_EQ(values.lrfdLoads[0].vertical, 90);
    ASSERT_EQ(values.lrfdCombos.size(), 1u);
    EXPECT_EQ(values.lrfdCombos[0].factors[2], 1.4L);
    EXPECT_EQ(values.lrfdCombos[0].factors[0], 0);
    EXPECT_EQ(values.lrfdCombos[0].momentResistanceFactor, 0.85L);
}

TEST(AnalysisRunTables, DocumentsGiveTheValuesOfTheLiveTables)
{
    ModelDocumentFactory factory;
    auto document = factory.CreateNew("New Kalno (USCS units).kn10d");
    factory.Tables().PileHeadLoadsGridTable.SetFloatValue(3, 0, 250);
    const RunTableValues values = document->RunTables();
    ASSERT_EQ(values.pileHeadLoads.size(), 1u);
    EXPECT_EQ(values.pileHeadLoads[0].axialLoad, 250);
}

} // namespace
