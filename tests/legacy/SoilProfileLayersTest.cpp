/*
 * Checks how soil data given as points by depth becomes a table of soil layers. The helpers fill a
 * TSoilData and register the depths as layer transitions; ConvertSoilProfileToLayers then makes
 * one row for each interval between neighbouring transitions. A row holds the model code, the top
 * and bottom depths, and in column 3 a nested property table whose row 0 is the layer top and row
 * 1 its bottom. Problems that still allow a conversion are collected as messages in the fixture,
 * while others throw EInputFileError.
 */
#include "legacy/SoilProfileLayers.h"

#include "../model/InputFileTestSupport.h"
#include "model/InputTables.h"

#include <gtest/gtest.h>

namespace {

using enum TLookupDirection;

// Adds the translated code at both ends, so the code is constant over the line. Where two lines
// meet, as at 10 ft in ClayOverSand, the depth carries two points and the code steps there. The
// entry in SoilLines keeps the file's own code beside the translated one.
void AddSoilLine(TSoilData& soil, int fileCode, Real top, Real bottom)
{
    const int code = PositionalSoilModelCode(fileCode);
    soil.LayerTransitions.EnsureTransition(top);
    soil.LayerTransitions.EnsureTransition(bottom);
    soil.SoilTypes.AddPoint(top, code);
    soil.SoilTypes.AddPoint(bottom, code);
    soil.SoilLines.push_back({top, bottom, fileCode, code});
}

void AddUnitWeight(TSoilData& soil, Real depth, Real gamma)
{
    soil.LayerTransitions.EnsureTransition(depth);
    soil.EffUnitWt.AddPoint(depth, gamma);
}

// Calling this twice for one depth makes a step, and the order of the calls matters: the first
// call gives the values just above the depth, the second those just below. RQD is the same 0.5 at
// each point, since no test here reads it back.
void AddStrength(TSoilData& soil, Real depth, Real c, Real phi, Real strain)
{
    soil.LayerTransitions.EnsureTransition(depth);
    soil.ShearStrength.AddPoint(depth, c);
    soil.PhiAngle.AddPoint(depth, phi);
    soil.Strain.AddPoint(depth, strain);
    soil.RQD.AddPoint(depth, 0.5L);
}

// Soft clay over sand: soil codes 1 and 4 from 0 to 10 and 10 to 20 ft, a strength pair for each, unit
// weights at 0, 10 and 20.
TSoilData ClayOverSand()
{
    TSoilData soil;
    AddSoilLine(soil, 1, 0, 10);
    AddSoilLine(soil, 4, 10, 20);
    AddUnitWeight(soil, 0, 50);
    AddUnitWeight(soil, 10, 60);
    AddUnitWeight(soil, 20, 70);
    AddStrength(soil, 0, 1000, 0, 0.02L);
    AddStrength(soil, 10, 1400, 0, 0.01L);
    AddStrength(soil, 10, 0, 30, 0);
    AddStrength(soil, 20, 0, 36, 0);
    // These points go in without registering a transition, which is enough because 0, 10 and 20
    // are already registered by the soil lines. The pair at 10 ft is a step from 0 in the clay to
    // 90 in the sand.
    soil.KValues.AddPoint(0, 0);
    soil.KValues.AddPoint(10, 0);
    soil.KValues.AddPoint(10, 90);
    soil.KValues.AddPoint(20, 120);
    return soil;
}

TFunction Curve(const std::vector<TFloatPoint>& points)
{
    TFunction f;
    for (const TFloatPoint& p : points)
        f.AddPoint(p.x, p.y);
    return f;
}

// Reads the curve nested in column 1 of a property table, for the layer top (row 0) or bottom (row
// 1). A missing curve table gives an empty vector, so the size assertion in the calling test fails
// instead of a null pointer being followed.
std::vector<TFloatPoint> CurveRows(const TGridTable& props, int row)
{
    const TGridTable* points = props.GetDataValue(1, row);
    std::vector<TFloatPoint> rows;
    for (int k = 0; points && k < points->RowCount(); ++k)
        rows.push_back({points->GetFloatValue(0, k), points->GetFloatValue(1, k)});
    return rows;
}

class SoilProfileLayers : public ::testing::Test {
protected:
    // Dereferences the nested table without a null check, so the row must exist. The tests assert
    // RowCount before they call this.
    const TGridTable& Props(int row) const { return *tables.SoilLayer.GetDataValue(3, row); }
    // GoogleTest builds a new fixture for each test, so layers and messages never carry over from
    // one test to the next.
    InputTables tables;
    RecordedMessages messages;
};

TEST_F(SoilProfileLayers, FileCodesNameTheCurrentModels)
{
    // Paired by index with the file codes below, so both arrays must keep the same length and
    // order. File code 4 becomes 6, for example, while 0, 1, 12, 17, 18 and -2 stay as they are; 5
    // and 17 both end as 17.
    const int expected[] = {0, 1, 3, 4, 6, 17, 11, 15, 7, 10, 8, 5, 12, 17, 18, -2};
    const int codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18, -2};
    for (std::size_t i = 0; i < std::size(codes); ++i)
        EXPECT_EQ(PositionalSoilModelCode(codes[i]), expected[i]) << "file code " << codes[i];
}

TEST_F(SoilProfileLayers, TwoSoilLinesGiveTwoLayers)
{
    ConvertSoilProfileToLayers(ClayOverSand(), tables.SoilLayer, messages);
    EXPECT_TRUE(messages.messages.empty());
    const TGridTable& layers = tables.SoilLayer;
    ASSERT_EQ(layers.RowCount(), 2);
    EXPECT_EQ(layers.GetIntValue(0, 0), 1);
    EXPECT_EQ(layers.GetFloatValue(1, 0), 0);
    EXPECT_EQ(layers.GetFloatValue(2, 0), 10);
    EXPECT_EQ(layers.GetIntValue(0, 1), 6);
    EXPECT_EQ(layers.GetFloatValue(1, 1), 10);
    EXPECT_EQ(layers.GetFloatValue(2, 1), 20);

    const TGridTable& clay = Props(0);
    EXPECT_EQ(clay.GetFloatValue(0, 0), 50);
    EXPECT_EQ(clay.GetFloatValue(0, 1), 60); // the one unit weight at 10 ft, for both layers
    EXPECT_EQ(clay.GetFloatValue(1, 0), 1000);
    EXPECT_EQ(clay.GetFloatValue(1, 1), 1400); // the upper side of the strength step
    EXPECT_EQ(clay.GetFloatValue(2, 1), 0.01L);

    const TGridTable& sand = Props(1);
    // Sand has columns for unit weight, friction angle and k; the clay above has unit weight,
    // cohesion and strain. The same column number therefore means different things depending on
    // the model code.
    ASSERT_EQ(sand.ColCount(), 3);
    EXPECT_EQ(sand.GetFloatValue(0, 0), 60);
    EXPECT_EQ(sand.GetFloatValue(1, 0), 30); // the lower side
    EXPECT_EQ(sand.GetFloatValue(1, 1), 36);
    EXPECT_EQ(sand.GetFloatValue(2, 0), 90);
    EXPECT_EQ(sand.GetFloatValue(2, 1), 120);
}

TEST_F(SoilProfileLayers, AValueInsideASoilLineSplitsIt)
{
    TSoilData soil = ClayOverSand();
    // The new transition at 5 ft cuts the clay into 0-5 and 5-10, both with code 1. Strength has
    // no point there, so it is interpolated: 1000 + (1400 - 1000) * 5 / 10 = 1200.
    AddUnitWeight(soil, 5, 52);
    ConvertSoilProfileToLayers(soil, tables.SoilLayer, messages);
    EXPECT_TRUE(messages.messages.empty());
    const TGridTable& layers = tables.SoilLayer;
    ASSERT_EQ(layers.RowCount(), 3);
    EXPECT_EQ(layers.GetIntValue(0, 0), 1);
    EXPECT_EQ(layers.GetIntValue(0, 1), 1);
    EXPECT_EQ(layers.GetIntValue(0, 2), 6);
    EXPECT_EQ(layers.GetFloatValue(2, 0), 5);
    EXPECT_EQ(Props(0).GetFloatValue(0, 1), 52);
    EXPECT_EQ(Props(1).GetFloatValue(0, 0), 52);
    EXPECT_EQ(Props(0).GetFloatValue(1, 1), 1200); // strength interpolated at 5 ft
}

// A single depth bounds no interval, so the result is an empty table and no exception, even though
// there are no soil lines either.
TEST_F(SoilProfileLayers, OneBoundaryGivesNoLayers)
{
    TSoilData soil;
    AddUnitWeight(soil, 3, 50);
    ConvertSoilProfileToLayers(soil, tables.SoilLayer, messages);
    EXPECT_EQ(tables.SoilLayer.RowCount(), 0);
}

TEST_F(SoilProfileLayers, LiquefiedSandTakesOnlyItsUnitWeight)
{
    TSoilData soil;
    AddSoilLine(soil, 10, 0, 8);
    AddUnitWeight(soil, 0, 40);
    AddUnitWeight(soil, 8, 48);
    // The strength given here must not reach the table: code 8 gets a single column, the unit
    // weight.
    AddStrength(soil, 0, 500, 20, 0.01L);
    ConvertSoilProfileToLayers(soil, tables.SoilLayer, messages);
    ASSERT_EQ(tables.SoilLayer.RowCount(), 1);
    EXPECT_EQ(tables.SoilLayer.GetIntValue(0, 0), 8);
    ASSERT_EQ(Props(0).ColCount(), 1);
    EXPECT_EQ(Props(0).GetFloatValue(0, 0), 40);
    EXPECT_EQ(Props(0).GetFloatValue(0, 1), 48);
}

TEST_F(SoilProfileLayers, UserCurvesAreInterpolatedByDepth)
{
    TSoilData soil;
    AddSoilLine(soil, 5, 0, 10);
    soil.PYCurves.AddFunction(0, Curve({{0, 0}, {1, 10}}));
    soil.PYCurves.AddFunction(10, Curve({{0, 0}, {0.5L, 20}, {2, 40}}));
    // Registers 5 ft without any value, which forces a layer boundary where the curve has to be
    // interpolated.
    soil.LayerTransitions.EnsureTransition(5);
    ConvertSoilProfileToLayers(soil, tables.SoilLayer, messages);
    ASSERT_EQ(tables.SoilLayer.RowCount(), 2);
    EXPECT_EQ(tables.SoilLayer.GetIntValue(0, 1), 17);
    const std::vector<TFloatPoint> top = CurveRows(Props(0), 0);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[1].x, 1);
    EXPECT_EQ(top[1].y, 10);
    // At 5 ft: the mean of the two curves at 0, 0.5, 1 and 2 (the first curve extrapolated to 20 at 2;
    // the second one at 1 is 20 + 20 / 3).
    const std::vector<TFloatPoint> mid = CurveRows(Props(1), 0);
    ASSERT_EQ(mid.size(), 4u);
    // The merged curve takes the deflections of both neighbours. At 0.5 the upper curve gives 5
    // and the lower one 20, hence 12.5.
    EXPECT_EQ(mid[1].x, 0.5L);
    EXPECT_DOUBLE_EQ(static_cast<double>(mid[1].y), 12.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(mid[2].y), (10 + 20 + 20.0 / 3) / 2);
    EXPECT_DOUBLE_EQ(static_cast<double>(mid[3].y), 30);
    // At 10 ft a curve is given, so its own three points are used unchanged.
    const std::vector<TFloatPoint> bottom = CurveRows(Props(1), 1);
    ASSERT_EQ(bottom.size(), 3u);
    EXPECT_EQ(bottom[2].y, 40);
}

TEST_F(SoilProfileLayers, AnInterpolatedCurveMustFitItsTable)
{
    // Two curves of 16 points each at deflections apart: the curve between them has 32.
    TSoilData soil;
    AddSoilLine(soil, 5, 0, 10);
    TFunction upper, lower;
    for (int k = 0; k < 16; ++k) {
        upper.AddPoint(k, k * 10);
        lower.AddPoint(k + 0.5L, k * 20);
    }
    soil.PYCurves.AddFunction(0, upper);
    soil.PYCurves.AddFunction(10, lower);
    // With transitions at 0 and 10 only, both ends take a given curve of 16 points, so this call
    // must not throw. The transition at 5 ft added next is what calls for the merged curve.
    ConvertSoilProfileToLayers(soil, tables.SoilLayer, messages);
    soil.LayerTransitions.EnsureTransition(5);
    try {
        ConvertSoilProfileToLayers(soil, tables.SoilLayer, messages);
        ADD_FAILURE() << "a curve of 32 points was taken";
    } catch (const EInputFileError& e) {
        EXPECT_NE(std::string(e.what()).find("at the bottom of soil layer 1 has 32 points, more than the maximum of 30"),
                  std::string::npos)
            << e.what();
    }
}

// Missing curves are reported but not refused: the layer is still made, and its curve table exists
// with the minimum number of rows.
TEST_F(SoilProfileLayers, UserCurveLayerWithoutCurvesIsReported)
{
    TSoilData soil;
    AddSoilLine(soil, 5, 0, 10);
    ConvertSoilProfileToLayers(soil, tables.SoilLayer, messages);
    ASSERT_EQ(tables.SoilLayer.RowCount(), 1);
    const TGridTable* points = Props(0).GetDataValue(1, 0);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->RowCount(), points->MinRows());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].second.find("gives no p-y curve"), std::string::npos);
}

TEST_F(SoilProfileLayers, ALayerBetweenSoilLinesKeepsTheModelAbove)
{
    // Soft clay to 10 ft, sand from 15 ft, a unit weight at 12 ft: interpolating the code would give
    // 1 + (6 - 1) * 2 / 5 = 3, stiff clay, a model neither line names.
    TSoilData soil;
    AddSoilLine(soil, 1, 0, 10);
    AddSoilLine(soil, 4, 15, 20);
    AddUnitWeight(soil, 12, 55);
    ConvertSoilProfileToLayers(soil, tables.SoilLayer, messages);
    const TGridTable& layers = tables.SoilLayer;
    ASSERT_EQ(layers.RowCount(), 4);
    const int codes[] = {1, 1, 1, 6};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(layers.GetIntValue(0, r), codes[r]) << "layer " << r;
    ASSERT_EQ(messages.messages.size(), 2u); // the layers 10-12 and 12-15
    EXPECT_EQ(messages.messages[0].first, ReadMessageKind::Warning);
    EXPECT_NE(messages.messages[0].second.find("from 10 to 12"), std::string::npos);
    EXPECT_NE(messages.messages[1].second.find("from 12 to 15"), std::string::npos);
    EXPECT_NE(messages.messages[1].second.find("soil code 1, from 0 to 10"), std::string::npos);
}

// Two boundaries do make an interval, but with no soil line there is no model to give it, so the
// conversion throws.
TEST_F(SoilProfileLayers, AProfileWithoutSoilLinesIsRefused)
{
    TSoilData soil;
    AddUnitWeight(soil, 0, 50);
    AddUnitWeight(soil, 10, 60);
    EXPECT_THROW(ConvertSoilProfileToLayers(soil, tables.SoilLayer, messages), EInputFileError);
}

} // namespace
