/*
 * Checks the text file of a pile-head load test: levels of deflection and shear, each with a
 * moment profile and a deflection profile over depth. The data go from a grid table through
 * LoadTestLevelsOf and LoadTestDataFileText to text, and back through ParseLoadTestDataFile and
 * StoreLoadTestLevels into a table and two flags of the program data. The tests cover the exact
 * lines, the round trip, conversion from the other unit system and the line that a parse error
 * names.
 */
#include "app/LoadTestDataFile.h"

#include "components/Exceptions.h"
#include "components/files/TextFile.h"
#include "model/InputTables.h"
#include "model/ProgramData.h"

#include <gtest/gtest.h>

namespace {

void Fill(TGridTable& table, int row, Real deflection, Real shear, std::vector<LoadTestProfilePoint> moments,
          std::vector<LoadTestProfilePoint> deflections)
{
    // The table only grows here, so filling row 0 again would keep the rows after it.
    if (table.RowCount() <= row)
        table.SetRowCount(row + 1);
    table.SetFloatValue(0, row, deflection);
    table.SetFloatValue(1, row, shear);
    // Column 2 holds the nested table of moments and column 3 that of deflections. The pairs carry
    // pointers to the parameters, so the points are not copied, and each nested table gets its
    // rows before they are written.
    for (auto [column, points] : {std::pair{2, &moments}, std::pair{3, &deflections}}) {
        TGridTable* nested = table.GetDataValue(column, row);
        nested->SetRowCount(static_cast<int>(points->size()));
        for (int r = 0; r < nested->RowCount(); ++r) {
            nested->SetFloatValue(0, r, (*points)[static_cast<std::size_t>(r)].depth);
            nested->SetFloatValue(1, r, (*points)[static_cast<std::size_t>(r)].value);
        }
    }
}

class LoadTestFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each load has one profile of a single point, the deflections here and the moments in the
        // next row, which the file shows as a count of 0.
        Fill(table, 0, 0.25L, 1500, {{0, 0}, {5.5L, 120000}, {10, -3.25e-7L}}, {{0, 0.25L}});
        Fill(table, 1, 0.0000123L, 2500, {{1, 2}}, {{0, 0.5L}, {20, 0}});
    }
    InputTables tables;
    // Refers into tables, which therefore has to be declared before it.
    TGridTable& table = tables.LoadTestPileheadShearVsDeflectionGridTableChart;
};

TEST_F(LoadTestFile, WritesTheFormatLineByLine)
{
    const std::vector<std::string> lines = SplitTextLines(LoadTestDataFileText(LoadTestLevelsOf(table), USCSUnits));
    // A positive number keeps a blank where the minus sign would stand, so the columns line up
    // with the negative moment at X(3).
    const std::vector<std::string> expected{
        "1  : US Customary Units",
        "2  : number of shear loads",
        " 2.50000000000000E-0001  1.50000000000000E+0003  : y(1), V(1)",
        "3  : number of M vs. X values for Load 1",
        " 0.00000000000000E+0000  0.00000000000000E+0000  : X(1) ft, M(1) in-lbs",
        " 5.50000000000000E+0000  1.20000000000000E+0005  : X(2) ft, M(2) in-lbs",
        " 1.00000000000000E+0001 -3.25000000000000E-0007  : X(3) ft, M(3) in-lbs",
        "0  : No lateral deflection data",
        " 1.23000000000000E-0005  2.50000000000000E+0003  : y(2), V(2)",
        "0  : No bending moment data",
        "2  : number of M vs. X values for Load 2",
        " 0.00000000000000E+0000  5.00000000000000E-0001  : X(1) ft, y(1) inch",
        " 2.00000000000000E+0001  0.00000000000000E+0000  : X(2) ft, y(2) inch",
    };
    EXPECT_EQ(lines, expected);
    const std::string si = LoadTestDataFileText(LoadTestLevelsOf(table), SIUnits);
    // With a start position of 0, rfind can match only at the very beginning, so the units must be
    // on the first line.
    EXPECT_EQ(si.rfind("2  : SI Units\r\n", 0), 0u);
    EXPECT_NE(si.find("  : X(3) m, M(3) kN-m\r\n"), std::string::npos);
    EXPECT_NE(si.find("  : X(2)m, y(2) m\r\n"), std::string::npos);
}

TEST_F(LoadTestFile, RoundTripInBothSystemsAndFlagsOnlySet)
{
    for (int units : {USCSUnits, SIUnits}) {
        SCOPED_TRACE(units);
        const std::string text = LoadTestDataFileText(LoadTestLevelsOf(table), units);
        InputTables fresh;
        TProgramData data;
        StoreLoadTestLevels(ParseLoadTestDataFile(text, units), fresh.LoadTestPileheadShearVsDeflectionGridTableChart,
                            data);
        const TGridTable& read = fresh.LoadTestPileheadShearVsDeflectionGridTableChart;
        ASSERT_EQ(read.RowCount(), 2);
        // The file is read in the units it was written in, so nothing is converted, and its digits
        // are enough for an exact comparison.
        EXPECT_EQ(read.GetFloatValue(0, 1), static_cast<Real>(0.0000123L));
        EXPECT_EQ(read.GetDataValue(2, 0)->GetFloatValue(1, 2), static_cast<Real>(-3.25e-7L));
        // A profile of one point is written as none and read back as one row of zeros.
        ASSERT_EQ(read.GetDataValue(3, 0)->RowCount(), 1);
        EXPECT_EQ(read.GetDataValue(3, 0)->GetFloatValue(1, 0), 0);
        EXPECT_EQ(read.GetDataValue(2, 1)->GetFloatValue(0, 0), 0);
        // One load with a profile is enough for its flag: load 1 gives the moments and load 2 the
        // deflections.
        EXPECT_TRUE(data.b_InputLoadTestMomentVsDepthData);
        EXPECT_TRUE(data.b_InputLoadTestDeflectionVsDepthData);
        // The row of zeros that stands for a missing profile is again a single point, so it is
        // written as none and the text repeats exactly.
        EXPECT_EQ(LoadTestDataFileText(LoadTestLevelsOf(read), units), text);
    }
    // The file below has neither profile. The flag that was set stays set and the other stays
    // clear, so storing never resets a flag.
    TProgramData data;
    data.b_InputLoadTestMomentVsDepthData = true;
    StoreLoadTestLevels(ParseLoadTestDataFile("1\r\n1\r\n1 2\r\n0\r\n0\r\n", USCSUnits), table, data);
    EXPECT_TRUE(data.b_InputLoadTestMomentVsDepthData);
    EXPECT_FALSE(data.b_InputLoadTestDeflectionVsDepthData);
}

TEST(LoadTestFileUnits, AFileOfTheOtherSystemIsConverted)
{
    // Each input is one whole unit of the other system, so a wrong factor shows in its own check:
    // 0.0254 m is 1 inch, 0.3048 m is 1 ft, and 1 kN-m is about 8850.75 in-lbs.
    const char* si = "2  : SI Units\r\n1\r\n0.0254 1 : y, V\r\n2\r\n0.3048 1\r\n1 0\r\n0\r\n";
    const std::vector<LoadTestLevel> inUSCS = ParseLoadTestDataFile(si, USCSUnits);
    ASSERT_EQ(inUSCS.size(), 1u);
    EXPECT_NEAR(static_cast<double>(inUSCS[0].deflection), 1, 1e-15);
    EXPECT_NEAR(static_cast<double>(inUSCS[0].shear), 224.808943, 1e-9);
    EXPECT_NEAR(static_cast<double>(inUSCS[0].moments[0].depth), 1, 1e-15);
    EXPECT_NEAR(static_cast<double>(inUSCS[0].moments[0].value), 8850.745787401575, 1e-9);

    const std::vector<LoadTestLevel> same = ParseLoadTestDataFile(si, SIUnits);
    EXPECT_EQ(same[0].deflection, static_cast<Real>(0.0254L));
    const std::vector<LoadTestLevel> inSI = ParseLoadTestDataFile("1\r\n1\r\n1 1\r\n0\r\n0\r\n", SIUnits);
    EXPECT_EQ(inSI[0].deflection, static_cast<Real>(0.0254L));
    // This is 1 / 224.808943, the inverse of the factor above. The exact pound-force in kN differs
    // from it in the tenth digit and would fail this comparison.
    EXPECT_EQ(inSI[0].shear, static_cast<Real>(0.004448221617233438974L));
}

TEST(LoadTestFileErrors, FaultsNameTheirLine)
{
    // In turn: an unknown unit code, 51 loads, a shear that is no number, 51 moment points, 202
    // deflection points, a text that ends before its second load, and a line with one number where
    // two are needed.
    const std::pair<const char*, const char*> cases[] = {
        {"3  : no units\r\n1\r\n", "line 1"},
        {"1\r\n51  : too many\r\n", "line 2"},
        {"1\r\n1\r\n0.5 x  : y, V\r\n", "line 3"},
        {"1\r\n1\r\n0.5 1\r\n51\r\n", "line 4"},
        {"1\r\n1\r\n0.5 1\r\n0\r\n202\r\n", "line 5"},
        {"1\r\n2\r\n0.5 1\r\n0\r\n0\r\n", "line 6"},
        {"1\r\n1\r\n0.5\r\n", "line 3"},
    };
    for (auto [text, line] : cases) {
        SCOPED_TRACE(text);
        try {
            ParseLoadTestDataFile(text, USCSUnits);
            // Reached only when parsing returns; an exception of another type is not caught here
            // and fails the test by itself.
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_NE(std::string(e.what()).find(line), std::string::npos) << e.what();
        }
    }
}

} // namespace
