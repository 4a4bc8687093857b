#include "LegacyTestSupport.h"

#include "legacy/LegacySoilLayers.h"
#include "model/InputTables.h"

#include <array>

namespace {

class LegacySoilLayers : public LegacyFileFolder {
protected:
    std::string Layers(const std::string& layerLines) { return "SOIL LAYERS\n" + layerLines + "END\n"; }
};

// Words of each property line, by model 1..16.
constexpr std::array<int, 16> WordsPerModel = {3, 4, 4, 3, 4, 3, 3, 1, 4, 5, 2, 6, 7, 2, 5, 2};

TEST_F(LegacySoilLayers, Format9FixtureHasOneLayerPerModel)
{
    const LoadedInput in = LoadOld(LegacyFixture("SoilModels.kn9d"));
    EXPECT_TRUE(messages.messages.empty());
    const TGridTable& layers = in.tables->SoilLayer;
    ASSERT_EQ(layers.RowCount(), 17);
    for (int m = 1; m <= 17; ++m) {
        SCOPED_TRACE("model " + std::to_string(m));
        const int r = m - 1;
        EXPECT_EQ(layers.GetIntValue(0, r), m);
        EXPECT_EQ(layers.GetFloatValue(1, r), (m - 1) * 5);
        // Each bottom is the next layer's top: the gap after layer 1 (bottom 4, next top 5) closes.
        EXPECT_EQ(layers.GetFloatValue(2, r), m * 5);
        const TGridTable* props = layers.GetDataValue(3, r);
        ASSERT_NE(props, nullptr);
        ASSERT_EQ(props->RowCount(), 2);
        if (m == 17)
            continue;
        ASSERT_EQ(props->ColCount(), WordsPerModel[static_cast<std::size_t>(m - 1)]);
        for (int row = 0; row < 2; ++row)
            for (int k = 0; k < props->ColCount(); ++k) {
                if (props->GetColumn(k).Kind() != ColumnKind::Float)
                    continue;
                EXPECT_EQ(props->GetFloatValue(k, row), m * 10 + k + 1 + 0.5 * row) << "row " << row << " col " << k;
            }
    }
    // The test type of the Piedmont model is taken as written, the rock type of massive rock from 0.
    const TGridTable& piedmont = *layers.GetDataValue(3, 11);
    EXPECT_EQ(piedmont.GetIntValue(1, 0), 1);
    EXPECT_EQ(piedmont.GetIntValue(1, 1), 2);
    const TGridTable& rock = *layers.GetDataValue(3, 12);
    EXPECT_EQ(rock.GetIntValue(2, 0), 1);
    EXPECT_EQ(rock.GetIntValue(2, 1), 4);

    const TGridTable& curves = *layers.GetDataValue(3, 16);
    EXPECT_EQ(curves.GetFloatValue(0, 0), 125);
    EXPECT_EQ(curves.GetFloatValue(0, 1), 126);
    const TGridTable* top = curves.GetDataValue(1, 0);
    const TGridTable* bottom = curves.GetDataValue(1, 1);
    ASSERT_TRUE(top && bottom);
    ASSERT_EQ(top->RowCount(), 2);
    ASSERT_EQ(bottom->RowCount(), 3);
    EXPECT_EQ(top->GetFloatValue(0, 1), 0.5);
    EXPECT_EQ(top->GetFloatValue(1, 1), 40);
    EXPECT_EQ(bottom->GetFloatValue(0, 2), 1.2);
    EXPECT_EQ(bottom->GetFloatValue(1, 2), 90);
    // The block after the layers is read: the curves took exactly their lines.
    EXPECT_EQ(in.data->GroundSlope, 1.5);
}

TEST_F(LegacySoilLayers, OldModelNumbersByFormat)
{
    // Old numbers 1..16 and the models formats 6/7 and 8 give them; 0 where the format lacks the number.
    struct Row {
        int old, format67, format8;
    };
    const Row rows[] = {{1, 1, 1},   {2, 3, 3},   {3, 4, 4},   {4, 5, 5},   {5, 6, 6},   {6, 7, 7},
                        {7, 8, 8},   {8, 10, 10}, {9, 11, 11}, {10, 12, 12}, {11, 15, 15}, {12, 14, 14},
                        {13, 16, 16}, {14, 17, 17}, {15, 2, 2},  {16, 0, 13}, {17, 0, 0},  {0, 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE("old number " + std::to_string(row.old));
        for (int format : {6, 7, 8}) {
            const int expected = format == 8 ? row.format8 : row.format67;
            EXPECT_EQ(MapSoilModelCode(format, row.old).value_or(0), expected) << "format " << format;
        }
    }
    EXPECT_FALSE(MapSoilModelCode(9, 1).has_value());
}

TEST_F(LegacySoilLayers, OldNumbersReadTheLayoutOfTheirModel)
{
    // Old 15 is the soft clay with J in formats 6 and 7: four words a line.
    for (const char* name : {"j.kn6d", "j.kn7d"}) {
        SCOPED_TRACE(name);
        const LoadedInput in = LoadOld(Write(name, Layers("1\n15 0 10\n100 400 0.02 0.5\n101 500 0.02 0.25\n")));
        const TGridTable& layers = in.tables->SoilLayer;
        ASSERT_EQ(layers.RowCount(), 1);
        EXPECT_EQ(layers.GetIntValue(0, 0), 2);
        EXPECT_EQ(layers.GetDataValue(3, 0)->GetFloatValue(3, 1), 0.25);
    }
    // Old 16 is massive rock in format 8, seven words a line and the rock type counted from 0.
    const LoadedInput in =
        LoadOld(Write("rock.kn8d", Layers("1\n16 0 10\n150 5000 2 0.3 50 1e6 5e5\n151 6000 0 0.3 60 2e6 6e5\n")));
    const TGridTable& layers = in.tables->SoilLayer;
    EXPECT_EQ(layers.GetIntValue(0, 0), 13);
    EXPECT_EQ(layers.GetDataValue(3, 0)->GetIntValue(2, 0), 3);
    EXPECT_EQ(layers.GetDataValue(3, 0)->GetFloatValue(6, 1), 6e5);
}

TEST_F(LegacySoilLayers, NumbersWithoutAModelAreRefusedNamingTheLayer)
{
    const std::string first = "2\n1 0 10\n100 400 0.02\n100 500 0.02\n";
    struct Case {
        const char* name;
        const char* number;
        const char* range;
    };
    for (const Case& c : {Case{"a.kn6d", "16", "(1 to 15)"}, Case{"b.kn7d", "0", "(1 to 15)"},
                          Case{"c.kn8d", "17", "(1 to 16)"}, Case{"d.kn9d", "18", "(1 to 17)"},
                          Case{"e.kn8d", "-1", "(1 to 16)"}}) {
        SCOPED_TRACE(c.name);
        // Never the previous layer's model: the second layer is refused.
        const std::string error =
            ErrorOf(c.name, Layers(first + c.number + " 10 20\n100 400 0.02\n100 500 0.02\n"));
        EXPECT_NE(error.find("SOIL LAYERS"), std::string::npos) << error;
        EXPECT_NE(error.find(std::string("soil type number ") + c.number + " of layer 2 names no soil model"),
                  std::string::npos)
            << error;
        EXPECT_NE(error.find(c.range), std::string::npos) << error;
    }
}

TEST_F(LegacySoilLayers, Counts)
{
    // No layer: the block ends after its count line; the pass leaves the table its one fresh row.
    const LoadedInput none = LoadOld(Write("none.kn9d", "SOIL LAYERS\n0\nPILE BATTER AND SLOPE\n2\n0\n"));
    EXPECT_EQ(none.tables->SoilLayer.RowCount(), 1);
    EXPECT_EQ(none.data->GroundSlope, 2);
    // 2.5 is taken as 2 layers.
    const LoadedInput two = LoadOld(Write(
        "two.kn9d", Layers("2.5\n1 0 10\n1 2 3\n1 2 3\n6 10 20\n1 30 60\n1 32 60\n")));
    ASSERT_EQ(two.tables->SoilLayer.RowCount(), 2);
    EXPECT_EQ(two.tables->SoilLayer.GetIntValue(0, 1), 6);

    std::string many = "41\n";
    for (int i = 0; i < 41; ++i)
        many += "1 " + std::to_string(i) + " " + std::to_string(i + 1) + "\n1 2 3\n1 2 3\n";
    EXPECT_NE(ErrorOf("many.kn9d", Layers(many)).find("soil layers is 41, more than the maximum of 40"),
              std::string::npos);
    // A curve of no points: the bottom line follows the top line.
    const LoadedInput flat = LoadOld(Write("flat.kn8d", "SOIL LAYERS\n1\n14 0 10\n120 0\n121 1\n0.5 30\n"
                                                        "PILE BATTER AND SLOPE\n2\n0\n"));
    const TGridTable& curves = *flat.tables->SoilLayer.GetDataValue(3, 0);
    EXPECT_EQ(flat.tables->SoilLayer.GetIntValue(0, 0), 17);
    EXPECT_EQ(curves.GetFloatValue(0, 1), 121);
    EXPECT_EQ(curves.GetDataValue(1, 1)->GetFloatValue(1, 0), 30);
    EXPECT_EQ(flat.data->GroundSlope, 2);
    // A curve of more points than its table holds.
    std::string curve = "1\n17 0 10\n120 31\n";
    for (int i = 0; i < 31; ++i)
        curve += std::to_string(i) + " " + std::to_string(i) + "\n";
    curve += "120 0\n";
    EXPECT_NE(ErrorOf("curve.kn9d", Layers(curve)).find("p-y curve points is 31, more than the maximum of 30"),
              std::string::npos);
}

} // namespace
