#include "app/ShiftSession.h"

#include "model/InputTables.h"
#include "model/ProgramData.h"
#include "platform/DecimalSeparator.h"

#include <gtest/gtest.h>

namespace {

class ShiftOfLayers : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator('.');
        soil.SetRowCount(2);
        soil.SetFloatValue(1, 0, 0);
        soil.SetFloatValue(2, 0, 10);
        soil.SetFloatValue(1, 1, 10);
        soil.SetFloatValue(2, 1, 30);
        py.SetRowCount(2);
        py.SetFloatValue(0, 0, 0);
        py.SetFloatValue(0, 1, 20);
    }
    InputTables tables;
    TGridTable& soil = tables.SoilLayer;
    TGridTable& py = tables.PYMultipliers;
};

TEST_F(ShiftOfLayers, DepthReportAfterAShiftAndNothingStoredBeforeApply)
{
    ShiftSession session(soil, 30);
    session.Shift(5);
    const std::vector<std::string> expected{
        "Summary of Kalno Depths",
        "",
        "Total Pile Length  =     30.000 feet",
        "Depth of Pile Head =      0.000 feet",
        "Depth of Pile Tip  =     30.000 feet",
        "",
        "    Soil          Top Depth       Bottom Depth       Thickness ",
        "    Layer          of Layer         of Layer         of Layer  ",
        "   Number            feet             feet             feet    ",
        "------------     ------------     ------------     ------------",
        "      1                -5.000            5.000           10.000",
        "      2                 5.000           25.000           20.000",
    };
    EXPECT_EQ(session.DepthReport(USCSUnits), expected);
    EXPECT_EQ(session.DepthReport(SIUnits)[8], "   Number           meters           meters           meters   ");
    EXPECT_EQ(session.DepthReport(SIUnits)[2], "Total Pile Length  =     30.000 meters");

    // Until Apply the tables keep their depths: a Cancel has nothing to undo.
    EXPECT_EQ(soil.GetFloatValue(1, 0), 0);
    EXPECT_EQ(py.GetFloatValue(0, 1), 20);
    session.Apply(soil, &py);
    EXPECT_EQ(soil.GetFloatValue(1, 0), -5);
    EXPECT_EQ(soil.GetFloatValue(2, 0), 5);
    EXPECT_EQ(soil.GetFloatValue(1, 1), 5);
    EXPECT_EQ(soil.GetFloatValue(2, 1), 25);
    EXPECT_EQ(py.GetFloatValue(0, 0), -5);
    EXPECT_EQ(py.GetFloatValue(0, 1), 15);
}

TEST_F(ShiftOfLayers, ShiftsAddUpAndThePYDepthsMoveOnlyWhenGiven)
{
    ShiftSession session(soil, 30);
    session.Shift(2);
    session.Shift(-5);
    EXPECT_EQ(session.TotalShift(), -3);
    session.Apply(soil, &py);
    EXPECT_EQ(soil.GetFloatValue(1, 0), 3);
    EXPECT_EQ(soil.GetFloatValue(2, 1), 33);
    EXPECT_EQ(py.GetFloatValue(0, 0), 3);
    EXPECT_EQ(py.GetFloatValue(0, 1), 23);

    ShiftSession again(soil, 30);
    again.Shift(1);
    again.Apply(soil, nullptr);
    EXPECT_EQ(soil.GetFloatValue(1, 0), 2);
    EXPECT_EQ(py.GetFloatValue(0, 1), 23);
}

TEST_F(ShiftOfLayers, ElevationReportStacksTheLayersFromTheGround)
{
    soil.SetFloatValue(1, 0, 2);
    ShiftSession session(soil, 40);
    const std::vector<std::string> report = session.ElevationReport(100, USCSUnits);
    ASSERT_EQ(report.size(), 14u);
    EXPECT_EQ(report[0], "Summary of Elevations Relative to Datum");
    EXPECT_EQ(report[2], "Elevation of Ground Surface =    100.000 feet");
    EXPECT_EQ(report[4], "Total Pile Length           =     40.000 feet");
    EXPECT_EQ(report[5], "Elevation of Pile Head      =    102.000 feet");
    EXPECT_EQ(report[6], "Elevation of Pile Tip       =     62.000 feet");
    EXPECT_EQ(report[8], "    Soil          Top Elev.       Bottom Elev.       Thickness ");
    EXPECT_EQ(report[12], "      1               100.000           92.000            8.000");
    EXPECT_EQ(report[13], "      2                92.000           72.000           20.000");
}

TEST(ShiftPileLength, TotalLengthOrTheSumOfTheSectionsInUse)
{
    TProgramData data;
    data.i_NumSections = 2;
    data.SectionData[1].SectLength = 12;
    data.SectionData[2].SectLength = 8;
    data.SectionData[3].SectLength = 100;
    data.TotalPileLength = 0;
    EXPECT_EQ(PileLengthForShift(data), 20);
    data.TotalPileLength = 25;
    EXPECT_EQ(PileLengthForShift(data), 25);
}

TEST(ShiftReportNumbers, FixedFieldsPadAndFallBackForHugeValues)
{
    SetDecimalSeparator('.');
    EXPECT_EQ(FormatFixedWidth(10, 10, 3, -0.0004L), "     0.000");
    EXPECT_EQ(FormatFixedWidth(4, 10, 3, 12345.5L), "12345.500");
    EXPECT_EQ(FormatFixedWidth(10, 10, 3, 1.5e12L), "    1.5E12");
}

} // namespace
