/*
 * Loads pile files of the positional formats 4 and 5 and checks the program data and tables they
 * produce. Most tests read one fixture and follow its values through the unit changes: depths from
 * inches to feet, soil values to pounds and feet, section sizes left in inches. They also check
 * what the reader has to work out, such as bar positions, covers and layer boundaries. The last
 * test loads the same problems in both formats and compares the results, after evening out the
 * fields that may differ. Each load is expected to leave the format warning and nothing else.
 */
#include "LegacyTestSupport.h"

#include "components/numbers/NumberUtils.h"
#include "model/InputTables.h"
#include "model/RebarTables.h"
#include "model/StrandTables.h"

#include <cmath>
#include <numbers>

namespace {

// Adds a search through the messages to the legacy folder fixture, for tests that look for a
// message by how it starts.
class PositionalFormats : public LegacyFileFolder {
protected:
    // True when some message begins with the given text, wherever it stands in the list. It does
    // not show that the message is the sole one, so the tests check the count beside it.
    bool Said(const std::string& start) const
    {
        for (const std::string& text : MessageTexts())
            if (text.rfind(start, 0) == 0)
                return true;
        return false;
    }
};

// Slack for results of scaling, division or roots, which need not come out exact in binary. Values
// that should arrive unchanged are mostly compared exactly.
constexpr Real Tolerance = 1e-9L;

TEST_F(PositionalFormats, Format5ElasticPile)
{
    const LoadedInput in = LoadOld(LegacyFixture("ElasticPile5.knd"));
    const TProgramData& d = *in.data;
    const InputTables& t = *in.tables;
    // One message is the format warning, so this also proves that the fixture gives no other
    // complaint. As an assertion it stops the test before values of a doubtful load are compared.
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_TRUE(Said("Warning - Possible change in input format\r\rThe input file is written in Kalno file format 5."));
    EXPECT_EQ(d.FileVersion, TKalnoVersion::KNvKalno5);
    EXPECT_EQ(d.Title1, "Elastic pile with two sections");
    EXPECT_EQ(d.Units(), USCSUnits);
    EXPECT_TRUE(d.UnitsApplied);
    EXPECT_EQ(d.i_AnalysisType, 3);
    EXPECT_EQ(d.i_NumPileIncrements, 80);
    EXPECT_EQ(d.XLN, 40);
    EXPECT_EQ(d.Slope, 2);
    EXPECT_EQ(d.GroundSlope, 2);
    // This is 1 although the movement table checked at the end has two rows, so it must not be
    // used as that table's row count.
    EXPECT_EQ(d.i_NumSoilMovementPoints, 1);
    EXPECT_TRUE(d.b_ComputeUsingOneSoilMovement);

    // Two lines at 240 in start the second section; no section of length 0 between them.
    ASSERT_EQ(d.i_NumSections, 2);
    // Sections are numbered from 1. The depth of 240 inches becomes 20 ft, and the two lengths of
    // 20 add up to the pile length of 40.
    const SectionRec& top = d.SectionData[1];
    const SectionRec& bottom = d.SectionData[2];
    EXPECT_EQ(top.i_SectionType, 11);
    EXPECT_EQ(top.i_Geometric_Shape, 2);
    EXPECT_EQ(top.SectLength, 20);
    EXPECT_EQ(top.SectEWidthTop, 24);
    // Section values stay in inches: a solid circle 24 wide has an inertia of pi * 24^4 / 64,
    // about 16286, and an area of about 452.
    EXPECT_EQ(top.SectEInertiaBot, 16286);
    EXPECT_EQ(top.SectEAreaTop, 452);
    EXPECT_EQ(top.ElasticSectionModulus, 4000000);
    EXPECT_EQ(bottom.SectLength, 20);
    EXPECT_EQ(bottom.SectWidthDiameter, 18);
    EXPECT_TRUE(d.ElasticSectionsOnly);

    // Soil code 2 is stiff clay with free water; unit weights and strengths rescaled to feet.
    const TGridTable& layers = t.SoilLayer;
    ASSERT_EQ(layers.RowCount(), 1);
    // Column 0 holds the model number and not the file's code, which is why code 2 shows up as 3.
    EXPECT_EQ(layers.GetIntValue(0, 0), 3);
    EXPECT_EQ(layers.GetFloatValue(1, 0), 0);
    EXPECT_EQ(layers.GetFloatValue(2, 0), 40);
    const TGridTable& props = *layers.GetDataValue(3, 0);
    // A cubic foot has 12^3 = 1728 cubic inches, so 0.0347 becomes about 59.96. Row 0 is the top
    // of the layer and row 1 its bottom.
    EXPECT_NEAR(props.GetFloatValue(0, 0), 0.0347L * 1728, Tolerance);
    EXPECT_NEAR(props.GetFloatValue(0, 1), 0.0405L * 1728, Tolerance);
    // Strengths grow by 144, the square inches in a square foot: 10 gives 1440 and 20 gives 2880.
    // The strain below has no unit and keeps its value.
    EXPECT_EQ(props.GetFloatValue(1, 0), 1440);
    EXPECT_EQ(props.GetFloatValue(1, 1), 2880);
    EXPECT_NEAR(props.GetFloatValue(2, 1), 0.004L, Tolerance);
    EXPECT_EQ(props.GetFloatValue(3, 0), 100);
    EXPECT_EQ(props.GetFloatValue(3, 1), 100);

    EXPECT_TRUE(d.b_UsePYMod);
    ASSERT_GE(t.PYMultipliers.RowCount(), 1); // raised to the table's least row count
    // Depths in the side tables are in feet like the layers, here and in the load, output depth
    // and movement tables.
    EXPECT_EQ(t.PYMultipliers.GetFloatValue(0, 0), 20);
    EXPECT_NEAR(t.PYMultipliers.GetFloatValue(2, 0), 1.2L, Tolerance);

    EXPECT_TRUE(d.b_ComputeUsingOneDistributedLoad);
    EXPECT_TRUE(d.b_UseCyclicLoading);
    EXPECT_EQ(d.i_NumCyclesOfLoading, 50);
    ASSERT_EQ(t.DistributedLateralLoadGridTable.RowCount(), 2);
    EXPECT_EQ(t.DistributedLateralLoadGridTable.GetFloatValue(0, 1), 40);
    EXPECT_EQ(t.DistributedLateralLoadGridTable.GetFloatValue(1, 1), 20);

    const TGridTable& heads = t.PileHeadLoadsGridTable;
    ASSERT_EQ(heads.RowCount(), 1);
    // Column 0 holds the code of the load condition, which decides what the two values after it
    // mean; here the second one is a small slope.
    EXPECT_EQ(heads.GetIntValue(0, 0), 2);
    EXPECT_EQ(heads.GetFloatValue(1, 0), 100);
    EXPECT_NEAR(heads.GetFloatValue(2, 0), 0.001L, Tolerance);
    EXPECT_EQ(heads.GetIntValue(4, 0), 2); // the top deflection against the pile length

    EXPECT_TRUE(d.b_UseTipShearResistance);
    EXPECT_EQ(t.TipShearResistanceGridTable.GetFloatValue(1, 0), 500);
    EXPECT_EQ(d.i_LinePrintingIncrement, 2);
    EXPECT_TRUE(d.b_PrintSummaryOnly);
    EXPECT_TRUE(d.b_PrintPYCurvesForVerification);
    ASSERT_EQ(t.py_Output_Depths.RowCount(), 2);
    EXPECT_EQ(t.py_Output_Depths.GetFloatValue(0, 1), 20);
    EXPECT_EQ(d.i_IterationsLimit, 300);
    // Tighter than the shared slack, which would let an error of one part in 100000 pass for a
    // value this small.
    EXPECT_NEAR(d.ConvergenceTolerance, 0.0001L, 1e-15L);
    EXPECT_EQ(d.MaximumDeflectionLimit, 50);
    ASSERT_EQ(t.SoilMovementGridChartTable.RowCount(), 2);
    EXPECT_EQ(t.SoilMovementGridChartTable.GetFloatValue(0, 1), 40);
    EXPECT_EQ(t.SoilMovementGridChartTable.GetFloatValue(1, 0), 0.5);
}

TEST_F(PositionalFormats, Format5NonlinearBendingAndUserCurves)
{
    const LoadedInput in = LoadOld(LegacyFixture("NonlinearPile5.knd"));
    const TProgramData& d = *in.data;
    EXPECT_EQ(MessageTexts().size(), 1u); // the format warning
    EXPECT_EQ(d.i_AnalysisType, 3);
    ASSERT_EQ(d.i_NumSections, 1);
    const SectionRec& s = d.SectionData[1];
    // Sections with their own M vs. EI data get type 13, where the plain elastic ones above get
    // 11.
    EXPECT_EQ(s.i_SectionType, 13);
    EXPECT_EQ(s.SectLength, 30);
    EXPECT_TRUE(s.b_InpNLEI_InputNonLinearEI);
    EXPECT_TRUE(s.b_InpNLEI_InputMvsEI);
    // Thrusts and points count from 1, and the curve arrays take the point first and the thrust
    // second: [3][1] is the third point of the first curve. The curves may differ in length, here
    // 3 and 2 points.
    ASSERT_EQ(s.i_InpNLEI_Num_AxialThrusts, 2);
    EXPECT_EQ(s.rd_InpNLEI_AxialThrust[2], 100000);
    EXPECT_EQ(s.i_InpNLEI_NumPointsPerThrust[1], 3);
    EXPECT_EQ(s.i_InpNLEI_NumPointsPerThrust[2], 2);
    EXPECT_EQ(s.Sect_InpNLEI_Moment[3][1], 2.0e6L);
    EXPECT_EQ(s.Sect_InpNLEI_EI[3][1], 5.0e11L);
    EXPECT_EQ(s.Sect_InpNLEI_EI[2][2], 6.0e11L);

    // The curve at 10 ft splits the user p-y soil line into two layers.
    const TGridTable& layers = in.tables->SoilLayer;
    ASSERT_EQ(layers.RowCount(), 2);
    EXPECT_EQ(layers.GetIntValue(0, 0), 17);
    EXPECT_EQ(layers.GetIntValue(0, 1), 17);
    // The upper layer ends at the depth of the middle curve, so that curve serves as its bottom.
    EXPECT_EQ(layers.GetFloatValue(2, 0), 10);
    const TGridTable& upper = *layers.GetDataValue(3, 0);
    // Column 1 of a user p-y layer holds a table of its own in each row, one curve for the top and
    // one for the bottom, and each keeps its own number of points.
    const TGridTable& top = *upper.GetDataValue(1, 0);
    ASSERT_EQ(top.RowCount(), 2);
    EXPECT_EQ(top.GetFloatValue(1, 1), 500);
    const TGridTable& atTen = *upper.GetDataValue(1, 1);
    ASSERT_EQ(atTen.RowCount(), 3);
    EXPECT_EQ(atTen.GetFloatValue(1, 2), 1200);
    ASSERT_EQ(in.tables->PileHeadLoadsGridTable.RowCount(), 1);
    EXPECT_EQ(in.tables->PileHeadLoadsGridTable.GetFloatValue(1, 0), 5000);
}

TEST_F(PositionalFormats, Format5SectionDataAndBarSpreading)
{
    const LoadedInput in = LoadOld(LegacyFixture("SectionOnly5.knd"));
    const TProgramData& d = *in.data;
    EXPECT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(d.i_AnalysisType, 2);
    EXPECT_TRUE(d.b_GenerateNonLinearEI);
    // A section-only file has no soil, so the table stays at its least row count. Comparing with
    // MinRows keeps the test right if that count is not 0.
    EXPECT_EQ(in.tables->SoilLayer.RowCount(), in.tables->SoilLayer.MinRows());
    ASSERT_EQ(d.i_NumSections, 2);
    const TGridTable& thrusts = in.tables->Interaction_Diagram_AxialThrustLoadsGridTable;
    ASSERT_EQ(thrusts.RowCount(), 2);
    EXPECT_EQ(thrusts.GetFloatValue(0, 1), 150000);

    // A round prestressed section: two rows of two strands each, spread over 0.8 of the diameter.
    const SectionRec& ps = d.SectionData[1];
    EXPECT_EQ(ps.i_SectionType, 5);
    EXPECT_EQ(ps.SectLength, 0);
    EXPECT_EQ(ps.i_StrandFamilyType, 1);
    EXPECT_EQ(ps.e_StrandType, TPrestressStrandType::ps270);
    EXPECT_EQ(ps.i_SectNumStrands, 4);
    // The strands have positions from the file's rows, so automatic placing must be off or those
    // positions would not count.
    EXPECT_FALSE(ps.b_AutoPositionStrands);
    EXPECT_EQ(ps.SectPrestressForce, 300000);
    // The file measures 2.5 to the centre of the strand. The cover is that less the strand radius,
    // sqrt(0.153 / pi), or about 2.28.
    EXPECT_NEAR(ps.SectStrandCover, 2.5L - std::sqrt(0.153L / std::numbers::pi_v<Real>), Tolerance);
    // The spread is 0.8 * 12 = 9.6, so two strands stand at -4.8 and 4.8. The rows follow in file
    // order, with y at 5 and then -5.
    const Real expected[4][2] = {{-4.8L, 5}, {4.8L, 5}, {-4.8L, -5}, {4.8L, -5}};
    for (int p = 1; p <= 4; ++p) {
        // Bar arrays start at 1 and the expected table at 0, hence p - 1.
        EXPECT_NEAR(ps.are_SectBarXc[p], expected[p - 1][0], Tolerance) << "strand " << p;
        EXPECT_EQ(ps.are_SectBarYc[p], expected[p - 1][1]) << "strand " << p;
        EXPECT_EQ(ps.ia_StrandManualSizeIndexInFamily[p], ps.i_StrandSizeNdxInFamily);
    }
    // Goes back from the stored size to its area through the strand table, which shows that the
    // index names the strand the file meant and is not just the same for all four.
    EXPECT_NEAR(StrandArea(StrandTableIndex(1, ps.i_StrandSizeNdxInFamily)), 0.153L, 1e-9L);

    // A rectangular section 18 wide and 24 deep: its rows become six manual bars of the file's size, spread
    // over 0.8 of its width.
    const SectionRec& rect = d.SectionData[2];
    EXPECT_EQ(rect.i_SectionType, 0);
    EXPECT_EQ(rect.SectRectWidth, 18);
    EXPECT_EQ(rect.SectRectDepth, 24);
    // The bars come from rows, so they are not set in a circle; the pattern for manual bars is
    // used and the bar arrays have to be filled.
    EXPECT_FALSE(rect.b_SectRebarInCircle);
    EXPECT_EQ(rect.i_SectRebarPattern, 2);
    ASSERT_EQ(rect.i_ManualNumBars, 6);
    // The spread is 0.8 * 18 = 14.4, giving three bars at -7.2, 0 and 7.2.
    const Real x[3] = {-7.2L, 0, 7.2L};
    for (int b = 1; b <= 6; ++b) {
        // The remainder starts the second row again at the left: bars 1 and 4 share x[0], bars 3
        // and 6 share x[2].
        EXPECT_NEAR(rect.are_SectBarXc[b], x[(b - 1) % 3], Tolerance) << "bar " << b;
        EXPECT_EQ(rect.are_SectBarYc[b], b <= 3 ? 9 : -9) << "bar " << b;
        EXPECT_EQ(rect.are_SectBarArea[b], 1);
        // The diameter follows from the area, 2 * sqrt(1 / pi) or about 1.128, which fits the #9
        // bar looked up on the next line.
        EXPECT_NEAR(rect.are_SectBarDiam[b], 2 * std::sqrt(1 / std::numbers::pi_v<Real>), Tolerance);
        EXPECT_EQ(StandardRebarName(rect.ia_ManualSectBarNdx[b]), "US Std. #9");
    }
}

TEST_F(PositionalFormats, Format4DrilledShaft)
{
    const LoadedInput in = LoadOld(LegacyFixture("DrilledShaft4.knd"));
    const TProgramData& d = *in.data;
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_TRUE(Said("Warning - Possible change in input format\r\rThe input file is written in Kalno file format 4."));
    EXPECT_EQ(d.FileVersion, TKalnoVersion::KNvKalno4);
    EXPECT_EQ(d.i_AnalysisType, 3);
    // Formats 3 and 4 take the soil movement count from a six-word control line, without the flag.
    EXPECT_EQ(d.i_NumSoilMovementPoints, 0);
    EXPECT_FALSE(d.b_ComputeUsingOneSoilMovement);
    ASSERT_EQ(d.i_NumSections, 1);
    const SectionRec& s = d.SectionData[1];
    EXPECT_EQ(s.i_SectionType, 1);
    EXPECT_EQ(s.SectLength, 30);
    EXPECT_EQ(s.SectFpc, 4000);
    EXPECT_EQ(s.SectRebarModulus, 29000000);
    EXPECT_EQ(s.SectWidthDiameter, 36);
    // This shaft has no rows of bars, so its 12 bars stand in a circle and no manual positions are
    // needed.
    EXPECT_TRUE(s.b_SectRebarInCircle);
    EXPECT_EQ(s.i_SectNumBars, 12);
    // The file gives an area, and the size is found from it: 1.27 is the area of a #10 bar.
    EXPECT_EQ(StandardRebarName(s.i_SectBarSize), "US Std. #10");
    EXPECT_EQ(s.SectBarArea, 1.27L);
    // The 3.5 of the file reaches to the bar's centre. Less the bar radius of about 0.64, the
    // clear cover is about 2.86.
    EXPECT_NEAR(s.SectRebarCover, 3.5L - std::sqrt(1.27L / std::numbers::pi_v<Real>), Tolerance);

    // Clay over sand: the strength step at 10 ft, one unit weight there for both layers.
    const TGridTable& layers = in.tables->SoilLayer;
    ASSERT_EQ(layers.RowCount(), 2);
    EXPECT_EQ(layers.GetIntValue(0, 0), 1);
    EXPECT_EQ(layers.GetIntValue(0, 1), 6);
    // The second layer starts at 10 ft, where the strength lines change from clay to sand.
    EXPECT_EQ(layers.GetFloatValue(1, 1), 10);
    const TGridTable& clay = *layers.GetDataValue(3, 0);
    const TGridTable& sand = *layers.GetDataValue(3, 1);
    // Clay strengths are scaled by 144, so 720 and 1008 stand for 5 and 7 in the file. The sand's
    // friction angles of 32 and 36 are angles and stay as written.
    EXPECT_EQ(clay.GetFloatValue(1, 0), 720);
    EXPECT_EQ(clay.GetFloatValue(1, 1), 1008);
    EXPECT_EQ(clay.GetFloatValue(0, 1), sand.GetFloatValue(0, 0));
    EXPECT_EQ(sand.GetFloatValue(1, 0), 32);
    EXPECT_EQ(sand.GetFloatValue(1, 1), 36);
    EXPECT_EQ(sand.GetFloatValue(2, 0), 0);
    EXPECT_EQ(sand.GetFloatValue(2, 1), 90);
    const TGridTable& heads = in.tables->PileHeadLoadsGridTable;
    ASSERT_EQ(heads.RowCount(), 1);
    EXPECT_EQ(heads.GetFloatValue(3, 0), 20000);
    ASSERT_EQ(in.tables->Interaction_Diagram_AxialThrustLoadsGridTable.RowCount(), 1);
}

// The pile files of formats 4 and 5 differ only where the formats do: the same problem either way.
TEST_F(PositionalFormats, Formats4And5ReadAlike)
{
    const std::string shaft5 = ReadTextFile(LegacyFixture("DrilledShaft5.knd"));
    const std::string elastic5 = ReadTextFile(LegacyFixture("ElasticPile5.knd"));
    const std::string nonlinear5 = ReadTextFile(LegacyFixture("NonlinearPile5.knd"));
    // Changes just the seven characters of the format mark, so both texts of a pair hold the same
    // problem. The text is taken by value, which leaves the format 5 original intact for the other
    // half of the pair.
    const auto asFormat4 = [](std::string text) { return text.replace(text.find("KALNOP5"), 7, "KALNOP4"); };
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {ReadTextFile(LegacyFixture("DrilledShaft4.knd")), shaft5},
        {asFormat4(elastic5), elastic5},
        {asFormat4(nonlinear5), nonlinear5},
    };
    for (const auto& [four, five] : pairs) {
        // Not const, unlike its partner, because some of its fields are overwritten before the
        // comparison.
        LoadedInput a = LoadOld(Write("four.knd", four));
        const LoadedInput b = LoadOld(Write("five.knd", five));
        SCOPED_TRACE(b.data->Title1);
        EXPECT_EQ(a.data->FileVersion, TKalnoVersion::KNvKalno4);
        EXPECT_EQ(b.data->FileVersion, TKalnoVersion::KNvKalno5);
        // Only format 5 takes the soil movement flag from the control line.
        EXPECT_EQ(a.data->i_NumSoilMovementPoints, b.data->i_NumSoilMovementPoints);
        // The flag, version, title and file name may differ between the two loads without the
        // problem differing. They are copied across so that the comparison of the whole data can
        // be strict about every other field it covers. This has to come after the version checks,
        // which would otherwise compare the copied value.
        a.data->b_ComputeUsingOneSoilMovement = b.data->b_ComputeUsingOneSoilMovement;
        a.data->FileVersion = b.data->FileVersion;
        a.data->Title1 = b.data->Title1;
        a.data->FileName = b.data->FileName;
        EXPECT_TRUE(*a.data == *b.data);
        // The tables are held apart from the program data, so they need their own comparison.
        CompareTables(a.tables->SoilLayer, b.tables->SoilLayer, "soil layers");
        CompareTables(a.tables->PileHeadLoadsGridTable, b.tables->PileHeadLoadsGridTable, "pile-head loads");
        CompareTables(a.tables->SoilMovementGridChartTable, b.tables->SoilMovementGridChartTable, "soil movement");
    }
}

} // namespace
