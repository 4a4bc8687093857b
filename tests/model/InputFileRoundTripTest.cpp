/*
 * Reads input files into program data and tables, writes them again, and compares the text, the
 * data values and the table cells. SaveInputFile writes to the path held in the data's FileName,
 * so a test that loads a fixture sets that name before saving, while InputFileText gives the same
 * text without a file. Table cells are addressed column first, then row, both from 0, and a cell
 * fetched with GetDataValue is a table of its own. Where a row count decides whether later cells
 * exist, it is checked with ASSERT, which stops the test before an index runs past the end.
 */
#include "InputFileTestSupport.h"

#include "components/Exceptions.h"

#include "model/LoadingBlock.h"
#include "model/LrfdBlocks.h"
#include "model/UnitConversion.h"

#include <functional>
#include <memory>
#include <tuple>

namespace {

// The parameter is the file name of a fixture, extension included.
class InputFileRoundTrip : public InputFileFolder, public ::testing::WithParamInterface<const char*> {};

// Save, load, save gives the same bytes; and a load of what was saved gives back every value.
TEST_P(InputFileRoundTrip, SaveLoadSaveKeepsEverything)
{
    LoadedInput first = Load(Fixture(GetParam()));
    // The message list is checked straight after the first load, so it speaks for the fixture
    // alone and not for the files saved below.
    EXPECT_TRUE(messages.messages.empty());
    // The name is changed before the save because it is the save target; the test's own folder
    // takes the output and the fixture stays as it is.
    first.data->FileName = Path("first.kn10d").string();
    SaveInputFile(*first.data, *first.tables, "", nullptr);

    LoadedInput second = Load(Path("first.kn10d"));
    second.data->FileName = Path("second.kn10d").string();
    SaveInputFile(*second.data, *second.tables, "", nullptr);

    // The two saved files are compared with each other and not with the fixture, which may be laid
    // out differently from what the writer gives. A value lost on the first load would be missing
    // from both files, so this check shows stability; the content of the fixtures is checked by
    // the tests with fixed values.
    EXPECT_EQ(ReadTextFile(Path("first.kn10d")), ReadTextFile(Path("second.kn10d")));
    // The two data objects were saved under different names on purpose. Both names are made equal
    // here so that the comparison below answers for the remaining values only.
    second.data->FileName = first.data->FileName;
    second.data->TitleFileName = first.data->TitleFileName;
    EXPECT_TRUE(*first.data == *second.data);
    // The tables are paired by their position in All(), which relies on both sets listing them in
    // the same order. The table's name goes along to label a mismatch.
    for (std::size_t i = 0; i < first.tables->All().size(); ++i)
        CompareTables(*first.tables->All()[i], *second.tables->All()[i], first.tables->All()[i]->Name());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, InputFileRoundTrip,
                         ::testing::Values("LateralUSCS.kn10d", "LrfdSI.kn10d", "BendingStiffnessOnly.kn10d"));

// Renewed tables hold what new ones hold, so that a problem read into them is the problem read into new ones,
// whatever the tables held before: another unit system, other layers and models, nested tables of other rows.
class RenewedTables : public InputFileFolder,
                      public ::testing::WithParamInterface<std::tuple<const char*, const char*>> {};

// Compares units, changed flag and contents of each pair of tables. The ASSERT on the sizes
// returns from this helper only, so the calling test goes on after it; its purpose is to keep the
// loop from indexing a shorter list.
void CompareWithNewTables(const InputTables& tables, const InputTables& fresh)
{
    ASSERT_EQ(tables.All().size(), fresh.All().size());
    for (std::size_t i = 0; i < fresh.All().size(); ++i) {
        const TGridTable& table = *tables.All()[i];
        const TGridTable& expected = *fresh.All()[i];
        EXPECT_EQ(table.Units(), expected.Units()) << expected.Name();
        EXPECT_EQ(table.Changed(), expected.Changed()) << expected.Name();
        CompareTables(table, expected, expected.Name());
    }
}

TEST_P(RenewedTables, ReadTheNextProblemAsNewTablesDo)
{
    // The first file fills the tables that are to be used again; the second is the problem read
    // into them.
    const auto [before, after] = GetParam();
    const InputFileServices services;
    LoadedInput first = Load(Fixture(before));
    // The tables are taken out of the loaded input, so first.tables must not be used after this.
    std::unique_ptr<InputTables> tables = std::move(first.tables);
    tables->Renew();
    // Checked before anything is read, so that a value left behind by Renew shows here and not
    // only as a difference after the next load.
    CompareWithNewTables(*tables, InputTables());

    const std::filesystem::path next = Fixture(after);
    // The bytes are read once and given to both loads with the same path, which leaves the tables
    // passed in as the only difference between the two.
    const std::string bytes = ReadWholeFile(next);
    // The renewed tables are handed over to the reader and come back as reused.tables; the local
    // pointer is not to be used again.
    const LoadedInput reused = ReadDataFromBytes(next, bytes, TKalnoVersion::KNvKalno10, services, std::move(tables));
    const LoadedInput fresh = ReadDataFromBytes(next, bytes, TKalnoVersion::KNvKalno10, services);
    // Equal text is not enough by itself, because the writer leaves out blocks that the analysis
    // type does not use. A bending stiffness problem writes no soil layers, for example, so layers
    // left over from the file before would show only in the table comparison that follows.
    EXPECT_EQ(InputFileText(*reused.data, *reused.tables), InputFileText(*fresh.data, *fresh.tables));
    CompareWithNewTables(*reused.tables, *fresh.tables);
}

// The first two pairs read the same two files in both orders, since leftovers may show in one
// direction only. The last pair reads a file again into tables that held that very file, where
// stale values would be equal to the right ones but flags and row handling are still compared.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, RenewedTables,
    ::testing::Values(std::make_tuple("LrfdSI.kn10d", "LateralUSCS.kn10d"),
                      std::make_tuple("LateralUSCS.kn10d", "LrfdSI.kn10d"),
                      std::make_tuple("LateralUSCS.kn10d", "BendingStiffnessOnly.kn10d"),
                      std::make_tuple("SectionsSteelPrestressed.kn10d", "SectionsConcrete.kn10d"),
                      std::make_tuple("LrfdSI.kn10d", "LrfdSI.kn10d")));

// Adds nothing to its base; it gives the tests below a suite name of their own.
class InputFileContent : public InputFileFolder {};

// The expected values are those of the fixture, so the fixture and this list have to be changed
// together. The table checks go down into nested tables to show that rows are filled in the right
// layer, load case and curve.
TEST_F(InputFileContent, LateralFixtureReadsEveryBlock)
{
    const LoadedInput in = Load(Fixture("LateralUSCS.kn10d"));
    const TProgramData& d = *in.data;
    const InputTables& t = *in.tables;
    // The title is the same word as a block heading. The reader has to take it as title text by
    // its place in the file; if it looked for the heading here, the options would start too early.
    EXPECT_EQ(d.Title3, "OPTIONS");
    EXPECT_EQ(d.Title5, "Description: Drilled shaft with all soil-side options");
    EXPECT_TRUE(d.UnitsApplied);
    EXPECT_FALSE(d.b_UseinSoilsofSameType);
    EXPECT_FALSE(d.b_ComputeInterBatterandSoilMovement);
    EXPECT_TRUE(d.b_UseCyclicLoading);
    EXPECT_EQ(d.i_NumCyclesOfLoading, 12);
    EXPECT_TRUE(d.b_ComputeUsingMultipleDistributedLoads);
    EXPECT_TRUE(d.b_ComputeUsingMultipleSoilMovements);
    EXPECT_EQ(d.i_NumPileIncrements, 150);
    EXPECT_EQ(d.i_IterationsLimit, 400);
    EXPECT_EQ(d.MaximumDeflectionLimit, 50);
    // The cast matters where Real is wider than double: 2.5e-5 has no exact binary form, so a long
    // double literal would be a slightly different number from the double expected here. Values
    // such as -2.5 or 5.5 are exact and need no cast.
    EXPECT_EQ(d.ConvergenceTolerance, static_cast<Real>(2.5e-5));
    EXPECT_EQ(d.i_LinePrintingIncrement, 2);
    EXPECT_TRUE(d.b_PrintFullEIReportTable);
    EXPECT_EQ(d.i_ShearSteelTypeIndex, 1);
    EXPECT_EQ(d.i_LRFDRuleIndex, 1);
    EXPECT_EQ(d.GroundSlope, 5);
    EXPECT_EQ(d.Batter, -2.5);
    EXPECT_TRUE(d.b_PrintPYCurvesForVerification);
    EXPECT_EQ(d.i_Kmatrix_Computation_Method, 2);
    EXPECT_EQ(d.Kmatrix_Max_Rotation, static_cast<Real>(0.01));
    EXPECT_EQ(d.i_PushoverNumberSteps, 3);
    EXPECT_EQ(d.Pushover_Axial_Thrust, 25000);
    EXPECT_EQ(d.BucklingPileheadSlope, static_cast<Real>(0.001));
    EXPECT_EQ(d.BucklingRotationalStiffness, 5e9);
    EXPECT_EQ(d.BucklingMaxCompressionLoad, 2e6);
    EXPECT_EQ(d.FileVersion, TKalnoVersion::KNvKalno10);

    ASSERT_EQ(t.SoilLayer.RowCount(), 5);
    EXPECT_EQ(t.SoilLayer.GetFloatValue(2, 0), 5.5);
    // Column 3 of a layer holds its property table. This reads column 1, row 1 of the first
    // layer's properties, the bottom row of the two.
    EXPECT_EQ(t.SoilLayer.GetDataValue(3, 0)->GetFloatValue(1, 1), 600.5);
    // Each row of the Piedmont and massive rock layers keeps its own choices.
    const TGridTable& piedmont = *t.SoilLayer.GetDataValue(3, 1);
    EXPECT_EQ(piedmont.GetIntValue(1, 0), 2);
    EXPECT_EQ(piedmont.GetIntValue(1, 1), 3);
    const TGridTable& rock = *t.SoilLayer.GetDataValue(3, 2);
    EXPECT_EQ(rock.GetIntValue(2, 0), 8);
    EXPECT_EQ(rock.GetIntValue(2, 1), 10);
    EXPECT_EQ(rock.GetFloatValue(4, 1), 70);
    // User curves nest one level deeper: the layer's property table has a row for the top and one
    // for the bottom, and column 1 of each row holds a table of points. The checks below read the
    // last point of the top curve and the first point of the bottom one.
    const TGridTable& curves = *t.SoilLayer.GetDataValue(3, 4);
    EXPECT_EQ(curves.GetFloatValue(0, 1), 126);
    ASSERT_EQ(curves.GetDataValue(1, 0)->RowCount(), 3);
    EXPECT_EQ(curves.GetDataValue(1, 0)->GetFloatValue(1, 2), 120);
    EXPECT_EQ(curves.GetDataValue(1, 1)->GetFloatValue(0, 1), 1.0);

    EXPECT_EQ(t.TipShearResistanceGridTable.RowCount(), 3);
    EXPECT_EQ(t.TipShearResistanceGridTable.GetFloatValue(1, 2), 1800);
    EXPECT_EQ(t.PYMultipliers.GetFloatValue(1, 0), 0.8);
    ASSERT_EQ(t.PileHeadLoadsGridTable.RowCount(), 2);
    EXPECT_EQ(t.PileHeadLoadsGridTable.GetIntValue(0, 1), 4);
    EXPECT_EQ(t.PileHeadLoadsGridTable.GetFloatValue(2, 0), 250000);
    EXPECT_EQ(t.PileHeadLoadsGridTable.GetIntValue(4, 0), 2);
    ASSERT_EQ(t.MultipleDistributedLoadsGridTableChart.RowCount(), 2);
    // The row is the load case and column 0 holds that case's profile, so this is the second point
    // of the second case's profile.
    EXPECT_EQ(t.MultipleDistributedLoadsGridTableChart.GetDataValue(0, 1)->GetFloatValue(1, 1), 7.125);
    EXPECT_EQ(t.py_Output_Depths.GetFloatValue(0, 1), 10);
    ASSERT_EQ(t.MultipleSoilMovementProfilesGridTableChart.RowCount(), 2);
    EXPECT_EQ(t.MultipleSoilMovementProfilesGridTableChart.GetDataValue(0, 1)->RowCount(), 3);
    EXPECT_EQ(t.PushOverDeflectionsGridTable.GetFloatValue(0, 2), 2.0);
    // Covers the tables this fixture does not fill too: a load may not leave a table with fewer
    // rows than its own minimum.
    for (const TGridTable* table : t.All())
        EXPECT_GE(table->RowCount(), table->MinRows()) << table->Name();
}

TEST_F(InputFileContent, LrfdFixtureInSI)
{
    const LoadedInput in = Load(Fixture("LrfdSI.kn10d"));
    const TProgramData& d = *in.data;
    const InputTables& t = *in.tables;
    // The unit system is kept by the data and by the tables separately, so both are checked; if
    // they disagreed, numbers and unit names would no longer belong together.
    EXPECT_EQ(d.Units(), SIUnits);
    EXPECT_EQ(t.Units(), SIUnits);
    EXPECT_EQ(d.MaximumDeflectionLimit, 2.54);
    // A section the file does not carry holds the SI value of its default strength.
    EXPECT_NEAR(d.SectionData[2].SectFpc, 27579.03L, 0.01L);
    EXPECT_FALSE(d.b_UseCyclicLoading);
    EXPECT_EQ(d.i_NumCyclesOfLoading, 1);
    EXPECT_TRUE(d.b_UseLRFD);
    EXPECT_TRUE(d.b_Using_LRFD_Distributed_Loads);
    ASSERT_EQ(t.LoadTypesGridTable.RowCount(), 3);
    // The words of a line are counted from 0: load number, type, shear, moment, vertical load. The
    // table keeps the vertical load in column 2 and the moment in column 3, so the two change
    // places on reading, and 200 and 1500 are different enough to show a missed swap.
    EXPECT_EQ(t.LoadTypesGridTable.GetFloatValue(3, 0), 200);  // word 3 is the moment
    EXPECT_EQ(t.LoadTypesGridTable.GetFloatValue(2, 0), 1500); // word 4 the vertical load
    EXPECT_EQ(t.LoadTypesGridTable.GetIntValue(4, 0), 1);
    EXPECT_EQ(t.LoadTypesGridTable.GetIntValue(4, 1), 2);
    // Column 5 of a load row holds the distributed load table of that load.
    EXPECT_EQ(t.LoadTypesGridTable.GetDataValue(5, 1)->GetFloatValue(1, 1), 2.5);
    EXPECT_EQ(t.LoadTypesGridTable.GetIntValue(0, 2), 5);
    ASSERT_EQ(t.LoadCombosGridTable.RowCount(), 2);
    // Columns 0 to 12 hold load factors, 13 and 14 resistance factors, and 15 the name of the
    // combination.
    EXPECT_EQ(t.LoadCombosGridTable.GetFloatValue(0, 0), 1.25);
    EXPECT_EQ(t.LoadCombosGridTable.GetFloatValue(14, 1), 0.9);
    EXPECT_EQ(t.LoadCombosGridTable.GetStringValue(15, 0), "Strength I");
    // The leading blanks belong to the name, so a reader that trimmed it would change the file on
    // the next save.
    EXPECT_EQ(t.LoadCombosGridTable.GetStringValue(15, 1), "  Extreme event");
    EXPECT_EQ(t.SoilMovementGridChartTable.GetFloatValue(1, 0), 25);
    EXPECT_EQ(d.i_PushoverNumberSteps, 20);
    EXPECT_EQ(d.Pushover_Min_Deflection, static_cast<Real>(0.0001));
}

TEST_F(InputFileContent, WriterFollowsTheAnalysisType)
{
    const LoadedInput in = Load(Fixture("BendingStiffnessOnly.kn10d"));
    EXPECT_EQ(in.data->i_AnalysisType, 2);
    EXPECT_EQ(in.data->i_AxialThrustLoads, 3);
    EXPECT_EQ(in.data->MinimumValue, 100000);
    EXPECT_EQ(in.data->MaximumValue, 500000); // the extremes, not the first and last rows
    const std::string text = InputFileText(*in.data, *in.tables, nullptr);
    EXPECT_NE(text.find("\r\nAXIAL THRUST LOADING\r\n"), std::string::npos);
    EXPECT_EQ(text.find("SOIL LAYERS"), std::string::npos);
    // The first LOADING that ends a line has to be the tail of the axial thrust heading: "THRUST "
    // is 7 characters, so the word starts 7 after the start of THRUST. A separate LOADING heading
    // before it would be found first and break the equality.
    EXPECT_EQ(text.find("LOADING\r\n"), text.find("THRUST LOADING\r\n") + 7);

    const LoadedInput lrfd = Load(Fixture("LrfdSI.kn10d"));
    const std::string lrfdText = InputFileText(*lrfd.data, *lrfd.tables, nullptr);
    EXPECT_NE(lrfdText.find("\r\nLRFD LOADS\r\n"), std::string::npos);
    // The line ends on both sides restrict the search to a heading that is the whole line, so a
    // longer heading ending in LOADING does not match.
    EXPECT_EQ(lrfdText.find("\r\nLOADING\r\n"), std::string::npos);
    EXPECT_NE(lrfdText.find("\r\n  1   1.25 1.75 0.00"), std::string::npos);
    EXPECT_NE(lrfdText.find(" Load#, Type#, Shear (kN), Moment (kN-m)"), std::string::npos);
    EXPECT_EQ(lrfdText.substr(lrfdText.size() - 5), "END\r\n");

    // Any other analysis type gives no block after the sections, whatever the flags ask for.
    for (const int type : {1, 4}) {
        // The loaded input is const, but that covers the holder and not the data it points to, so
        // the type can be changed in place. The LRFD flags of the fixture stay set, which shows
        // that the type alone decides.
        lrfd.data->i_AnalysisType = type;
        const std::string other = InputFileText(*lrfd.data, *lrfd.tables, nullptr);
        // The text from END OPTIONS to its end must be just these two lines. If the heading were
        // missing, substr would throw on npos and the test would fail as well.
        EXPECT_EQ(other.substr(other.find("\r\nEND OPTIONS\r\n")), "\r\nEND OPTIONS\r\nEND\r\n") << type;
    }
}

TEST_F(InputFileContent, NewDataWritesItsDefaults)
{
    // Nothing is loaded here, so the text below comes entirely from the values the constructors
    // set.
    auto data = std::make_unique<TProgramData>(Path("new.kn10d").string());
    InputTables tables;
    const std::string text = InputFileText(*data, tables, nullptr);
    const std::vector<std::string> lines = TextLines(text);
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], "KALNOP10");
    EXPECT_EQ(lines[1], "TITLE");
    EXPECT_EQ(lines[2], "Project Name: ");
    EXPECT_EQ(lines[7], "OPTIONS");
    EXPECT_EQ(lines[8], "Units USCS");
    // A number has a blank or minus sign, one digit, 14 decimals and an exponent of four digits,
    // so 1.0 with E+0002 is 100. That makes 15 significant digits, which sets how closely a value
    // survives a save.
    EXPECT_NE(text.find("\r\nMaxDeflectionLimit\r\n 1.00000000000000E+0002\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nConvergenceTolerance\r\n 1.00000000000000E-0005\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nPrintSummaryOnly NO\r\n1 = Printing Increment \r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nSOIL LAYERS\r\n1 = number of soil layers\r\n"), std::string::npos);
    EXPECT_NE(text.find("1\t 0.00000000000000E+0000\t 0.00000000000000E+0000 = soil type number for soft clay, "
                        "Xtop (ft), Xbot(ft)\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\nPILE BATTER AND SLOPE\r\n"), std::string::npos);
    EXPECT_NE(text.find("; BC1:Shear (lb), Moment (in-lb);          Axial Load (lb)"), std::string::npos);

    // Converted to SI, the same data writes SI comments and values.
    SetUnits(*data, tables, SIUnits);
    const std::string si = InputFileText(*data, tables, nullptr);
    EXPECT_NE(si.find("\r\nUnits SI\r\n"), std::string::npos);
    // The default of 100 inches becomes 100 x 0.0254 = 2.54 metres, so the value is converted
    // along with the unit name.
    EXPECT_NE(si.find("\r\nMaxDeflectionLimit\r\n 2.54000000000000E+0000\r\n"), std::string::npos);
    EXPECT_NE(si.find("Xtop (m), Xbot(m)"), std::string::npos);
}

// With both profile flags set the file says ALL (the later option line wins), so only the per-case
// profiles may follow; a single profile written before them would be read as the first case's.
TEST_F(InputFileContent, BothProfileFlagsWriteWhatTheReaderTakes)
{
    LoadedInput in = Load(Fixture("LateralUSCS.kn10d"));
    // The fixture has both multiple-profile flags set already; with these two, single and per-case
    // profiles are asked for at once.
    in.data->b_ComputeUsingOneDistributedLoad = true;
    in.data->b_ComputeUsingOneSoilMovement = true;
    // The single tables get rows so that a profile written by mistake would put real lines into
    // the file, where the reader would take them for the first case.
    in.tables->DistributedLateralLoadGridTable.SetRowCount(3);
    in.tables->SoilMovementGridChartTable.SetRowCount(4);
    in.data->FileName = Path("both.kn10d").string();
    SaveInputFile(*in.data, *in.tables, "", nullptr);

    const LoadedInput back = Load(Path("both.kn10d"));
    // The file can state only one of the two choices, so the flag for a single profile does not
    // survive the save, although it was set when saving.
    EXPECT_FALSE(back.data->b_ComputeUsingOneDistributedLoad);
    EXPECT_FALSE(back.data->b_ComputeUsingOneSoilMovement);
    CompareTables(in.tables->MultipleDistributedLoadsGridTableChart, back.tables->MultipleDistributedLoadsGridTableChart,
                  "distributed load profiles");
    CompareTables(in.tables->MultipleSoilMovementProfilesGridTableChart,
                  back.tables->MultipleSoilMovementProfilesGridTableChart, "soil movement profiles");
    // A value from outside the profile tables shows that the reader did not lose its place while
    // taking the profiles.
    EXPECT_EQ(back.data->BucklingMaxCompressionLoad, 2e6);
}

// An LRFD file has no LOADING block to count the load cases by; its per-case soil movement profiles
// still all come back, however many load-case rows the table held when it was saved.
TEST_F(InputFileContent, LrfdSoilMovementProfilesReadBack)
{
    // The load-case table is held at 2 rows below, so the three counts give fewer profiles than
    // rows, as many, and more. A writer or reader that used the row count would lose or invent a
    // profile in the first or the last of them.
    for (const int profiles : {1, 2, 3}) {
        SCOPED_TRACE(profiles);
        LoadedInput in = Load(Fixture("LrfdSI.kn10d"));
        in.data->b_ComputeUsingOneSoilMovement = false;
        in.data->b_ComputeUsingMultipleSoilMovements = true;
        in.tables->PileHeadLoadsGridTable.SetRowCount(2);
        TGridTable& table = in.tables->MultipleSoilMovementProfilesGridTableChart;
        table.SetRowCount(profiles);
        for (int r = 0; r < profiles; ++r) {
            TGridTable& profile = *table.GetDataValue(0, r);
            // Profiles differ in length and in values so that none can stand in for another. The
            // third one has 4 points, with 0, 1.5, 3 and 4.5 in the first column and 30 to 33 in
            // the second.
            profile.SetRowCount(2 + r);
            for (int p = 0; p < profile.RowCount(); ++p) {
                profile.SetFloatValue(0, p, p * 1.5L);
                profile.SetFloatValue(1, p, 10.0L * (r + 1) + p);
            }
        }
        in.data->FileName = Path("lrfd.kn10d").string();
        SaveInputFile(*in.data, *in.tables, "", nullptr);

        LoadedInput back = Load(Path("lrfd.kn10d"));
        EXPECT_TRUE(back.data->b_UseLRFD);
        // The table reference points into the input that was saved, so this compares what was set
        // above with what came back.
        CompareTables(table, back.tables->MultipleSoilMovementProfilesGridTableChart, "soil movement profiles");
        back.data->FileName = Path("again.kn10d").string();
        SaveInputFile(*back.data, *back.tables, "", nullptr);
        // Saving what was read must give the same bytes, which also covers the parts of the file
        // that the table comparison leaves out.
        EXPECT_EQ(ReadTextFile(Path("lrfd.kn10d")), ReadTextFile(Path("again.kn10d")));
    }
}

// A load case whose distributed-load profile has no points is written with a count of 0 and reads back
// with no points, so that save, open, save gives the same bytes.
TEST_F(InputFileContent, EmptyDistributedLoadProfileReadsBackEmpty)
{
    LoadedInput in = Load(Fixture("LateralUSCS.kn10d"));
    in.data->b_ComputeUsingOneDistributedLoad = false;
    in.data->b_ComputeUsingMultipleDistributedLoads = true;
    // Two load cases to go with the two profiles, as the profiles are written one for each case.
    in.tables->PileHeadLoadsGridTable.SetRowCount(2);
    TGridTable& profiles = in.tables->MultipleDistributedLoadsGridTableChart;
    profiles.SetRowCount(2);
    // The empty profile comes first on purpose: if its count of 0 were misread, the reader would
    // take lines of the second profile for it, and the checks on that profile would fail too.
    profiles.GetDataValue(0, 0)->SetRowCount(0);
    profiles.GetDataValue(0, 1)->SetRowCount(3);
    // The value is in the last row, so it reads back right only if all three points were taken.
    // 7.25 is exact in binary, which allows an exact comparison.
    profiles.GetDataValue(0, 1)->SetFloatValue(1, 2, 7.25L);
    in.data->FileName = Path("first.kn10d").string();
    SaveInputFile(*in.data, *in.tables, "", nullptr);

    LoadedInput back = Load(Path("first.kn10d"));
    const TGridTable& read = back.tables->MultipleDistributedLoadsGridTableChart;
    ASSERT_EQ(read.RowCount(), 2);
    EXPECT_EQ(read.GetDataValue(0, 0)->RowCount(), 0);
    ASSERT_EQ(read.GetDataValue(0, 1)->RowCount(), 3);
    EXPECT_EQ(read.GetDataValue(0, 1)->GetFloatValue(1, 2), 7.25L);
    back.data->FileName = Path("second.kn10d").string();
    SaveInputFile(*back.data, *back.tables, "", nullptr);
    EXPECT_EQ(ReadTextFile(Path("first.kn10d")), ReadTextFile(Path("second.kn10d")));
}

// Every p-y model writes its layer line and property lines and reads them back, in both unit systems;
// the user p-y curves with points on top and none at the bottom.
TEST_F(InputFileContent, EverySoilModelReadsBack)
{
    for (const int units : {USCSUnits, SIUnits}) {
        SCOPED_TRACE(units);
        auto data = std::make_unique<TProgramData>(Path("soil.kn10d").string());
        InputTables tables;
        // The units are set before the table is filled, so the numbers below are values in that
        // system and are not converted afterwards.
        SetUnits(*data, tables, units);
        TGridTable& layers = tables.SoilLayer;
        layers.SetRowCount(17);
        for (int r = 0; r < 17; ++r) {
            // The model number goes in before the property table is fetched, because the number
            // and kinds of the property columns depend on the model. The rows take the models 1 to
            // 17 in order.
            layers.SetIntValue(0, r, r + 1);
            layers.SetFloatValue(1, r, r * 1.5L);
            layers.SetFloatValue(2, r, (r + 1) * 1.5L);
            TGridTable& props = *layers.GetDataValue(3, r);
            for (int row = 0; row < 2; ++row)
                for (int c = 0; c < props.ColCount(); ++c) {
                    // The value depends on layer, column and row, so a shifted or swapped property
                    // shows: layer row 3, column 1, bottom row gets 30 + 1 + 0.25 = 31.25. Choices
                    // get 2 at the top and 3 at the bottom, so a bottom row that repeated the top
                    // one would be noticed. Columns of other kinds, such as nested point tables,
                    // are left for separate treatment.
                    if (props.GetColumn(c).Kind() == ColumnKind::Float)
                        props.SetFloatValue(c, row, 10.0L * r + c + row * 0.25L);
                    else if (props.GetColumn(c).Kind() == ColumnKind::Enum)
                        props.SetIntValue(c, row, 2 + row);
                }
        }
        // Row 16 is model 17, the user p-y curves, whose point tables the loop above did not fill.
        TGridTable& curves = *layers.GetDataValue(3, 16);
        curves.GetDataValue(1, 0)->SetRowCount(3);
        curves.GetDataValue(1, 0)->SetFloatValue(1, 2, 42.5L);
        // The bottom curve has no points, so its property line must end in a count of 0 and no
        // point lines may follow; the text search for "0 = bot gamma" below looks for that.
        curves.GetDataValue(1, 1)->SetRowCount(0);
        SaveInputFile(*data, tables, "", nullptr);

        const std::string text = ReadTextFile(Path("soil.kn10d"));
        const std::string feet = units == USCSUnits ? "ft" : "m";
        // The number before the comment is the layer's bottom. Row r ends at (r + 1) x 1.5, so
        // 13.5 belongs to row 8, which is model 9 and starts at 12.0.
        EXPECT_NE(text.find("\t 1.35000000000000E+0001 = soil type number for hybrid liquefied sand, Xtop (" + feet +
                            "), Xbot (" + feet + ")\r\n"),
                  std::string::npos);
        EXPECT_NE(text.find(units == USCSUnits
                                ? " = bot gamma (pcf), c (psf) , phi (deg), epsilon_50, k (pci) for cemented silt\r\n"
                                : " = bot gamma (kN/m3), c (kPa) , phi (deg), epsilon_50, k (kN/m3) for cemented silt\r\n"),
                  std::string::npos);
        EXPECT_NE(text.find(units == USCSUnits ? "\t0 = bot gamma (pcf), # input p-y points\r\n"
                                               : "\t0 = bot gamma (kN/m3), # input p-y points\r\n"),
                  std::string::npos);

        // The layers are compared in the units they were saved in, so no conversion can blur a
        // difference.
        const LoadedInput back = Load(Path("soil.kn10d"));
        CompareTables(tables.SoilLayer, back.tables->SoilLayer, "soil layers");
    }
}

TEST_F(InputFileContent, SavingWritesTheGraphTitlesBeside)
{
    auto data = std::make_unique<TProgramData>(Path("pile.kn10d").string());
    InputTables tables;
    SaveInputFile(*data, tables, "Deflection\r\n2\r\nCase 1\r\nCase 2\r\nMoment\r\n0\r\n", nullptr);
    // The title file takes the input file's name with another extension, and the save stores that
    // path in the data.
    EXPECT_EQ(data->TitleFileName, Path("pile.kn10t").string());
    EXPECT_EQ(ReadTextFile(Path("pile.kn10t")), "Deflection\r\n2\r\nCase 1\r\nCase 2\r\nMoment\r\n0\r\n");

    // A name without an extension gets one for the title file. The titles are empty in this save,
    // and the title file is still created.
    data->FileName = Path("noextension").string();
    // An older version is set to show that a successful save changes it to the version of the form
    // it has just written.
    data->FileVersion = TKalnoVersion::KNvKalno6;
    SaveInputFile(*data, tables, "", nullptr);
    EXPECT_TRUE(std::filesystem::exists(Path("noextension.kn10t")));
    EXPECT_EQ(data->FileVersion, TKalnoVersion::KNvKalno10);
}

TEST_F(InputFileContent, AFailedSaveLeavesFileAndDataAlone)
{
    auto data = std::make_unique<TProgramData>(Path("pile.kn10d").string());
    InputTables tables;
    SaveInputFile(*data, tables, "", nullptr);
    // Kept as the reference for the failing saves below; each must leave these bytes in place.
    const std::string before = ReadTextFile(Path("pile.kn10d"));

    // A NaN has no written form the reader could take, so the save is refused.
    data->Batter = std::numeric_limits<Real>::quiet_NaN();
    // Set to a version that a successful save would replace, so that the check below can tell
    // whether the failed one touched the data.
    data->FileVersion = TKalnoVersion::KNvKalno9;
    EXPECT_THROW(SaveInputFile(*data, tables, "", nullptr), EInputFileError);
    EXPECT_EQ(ReadTextFile(Path("pile.kn10d")), before);
    EXPECT_EQ(data->FileVersion, TKalnoVersion::KNvKalno9);

    data->Batter = 0;
    // The folder does not exist, so the file cannot be created. Only the common exception base is
    // expected here, as the kind of error is not the point.
    data->FileName = (Path("missing") / "pile.kn10d").string();
    EXPECT_THROW(SaveInputFile(*data, tables, "", nullptr), std::exception);

    // The graph-title file cannot be written (a folder has its name): the input file is not replaced either,
    // and the message names the title file and says that the input file was not saved.
    data->FileName = Path("pile.kn10d").string();
    // Without a changed title the new text would equal the old one, and a file that had been
    // replaced would not be noticed.
    data->Title1 = "changed";
    // The first save left a title file under this name; it has to go before a folder can take the
    // name.
    std::filesystem::remove(Path("pile.kn10t"));
    std::filesystem::create_directory(Path("pile.kn10t"));
    // The exception is caught by hand because its message is examined; reaching the line after the
    // save counts as a failure.
    try {
        SaveInputFile(*data, tables, "", nullptr);
        ADD_FAILURE() << "saved";
    } catch (const EInOutError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(Path("pile.kn10t").string()), std::string::npos) << message;
        EXPECT_NE(message.find("The input file " + Path("pile.kn10d").string() + " was not saved."),
                  std::string::npos)
            << message;
    }
    EXPECT_EQ(ReadTextFile(Path("pile.kn10d")), before);
}

// The largest and smallest doubles are written so that the reader takes them again; a value beyond the
// double range is cut to the largest written value instead of making the file unreadable.
TEST_F(InputFileContent, ExtremeValuesReopen)
{
    // The largest double is about 1.797693134862316e308. Rounded to the 15 digits of the written
    // form it becomes 1.79769313486232e308, which is already beyond the range, so the writer has
    // to stop at ...231e308.
    const Real largest = std::numeric_limits<double>::max();
    const Real smallest = std::numeric_limits<double>::denorm_min();
    auto data = std::make_unique<TProgramData>(Path("edge.kn10d").string());
    InputTables tables;
    TGridTable& layers = tables.SoilLayer;
    layers.SetFloatValue(1, 0, largest);
    layers.SetFloatValue(2, 0, -largest);
    data->Batter = smallest;
    // Far beyond any double; it must come back as the same largest written value as the layer
    // depths.
    data->GroundSlope = 1e400L;
    SaveInputFile(*data, tables, "", nullptr);

    const LoadedInput back = Load(Path("edge.kn10d"));
    EXPECT_EQ(back.tables->SoilLayer.GetFloatValue(1, 0), 1.79769313486231e308);
    EXPECT_EQ(back.tables->SoilLayer.GetFloatValue(2, 0), -1.79769313486231e308);
    // Compared as doubles, since the 15 written digits of the smallest value lead back to the same
    // double but need not match it in a wider Real.
    EXPECT_EQ(static_cast<double>(back.data->Batter), static_cast<double>(smallest));
    EXPECT_EQ(back.data->GroundSlope, 1.79769313486231e308);
}

TEST_F(InputFileContent, LoadFactorsKeepTheDigitsTheTableHolds)
{
    const LoadedInput in = Load(Fixture("LrfdSI.kn10d"));
    const std::string before = InputFileText(*in.data, *in.tables, nullptr);
    EXPECT_NE(before.find("\r\n  1   1.25 1.75 0.00 0.00"), std::string::npos);

    TGridTable& combos = in.tables->LoadCombosGridTable;
    // The usual field has room for two decimals. It gives way where it would change the value:
    // 0.525 keeps its third decimal and 12.5 becomes 12.50, one character wider. The factors after
    // them must still be set apart by blanks, which the expected line shows.
    combos.SetFloatValue(0, 0, 0.525L); // a third decimal that the field of two would round away
    combos.SetFloatValue(1, 0, 12.5L);  // wider than its field, two decimals
    combos.SetFloatValue(13, 0, 0.9L);
    in.data->FileName = Path("factors.kn10d").string();
    SaveInputFile(*in.data, *in.tables, "", nullptr);
    const std::string text = ReadTextFile(Path("factors.kn10d"));
    EXPECT_NE(text.find("\r\n  1   0.525 12.50 0.00 0.00"), std::string::npos);
    EXPECT_NE(text.find(" 0.90 "), std::string::npos);

    const LoadedInput back = Load(Path("factors.kn10d"));
    // 0.525 has no exact binary form and was set as a long double, so the comparison is made in
    // double; 12.5 is exact and needs no cast.
    EXPECT_EQ(static_cast<double>(back.tables->LoadCombosGridTable.GetFloatValue(0, 0)), 0.525);
    EXPECT_EQ(back.tables->LoadCombosGridTable.GetFloatValue(1, 0), 12.5);
}

TEST_F(InputFileContent, LoadCombinationFileReadsBack)
{
    const LoadedInput in = Load(Fixture("LrfdSI.kn10d"));
    in.tables->LoadCombosGridTable.SetFloatValue(1, 1, 12.5L); // wider than its field
    in.tables->LoadCombosGridTable.SetFloatValue(2, 1, -1.5L);
    SaveLRFDCombinationFile(Path("combos.LRFD"), *in.tables);
    const std::vector<std::string> lines = TextLines(ReadTextFile(Path("combos.LRFD")));
    // A title line, a heading, the number of combinations, and one line for each of the two
    // combinations.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Load and Resistance Factors for " + Path("combos.LRFD").string());
    EXPECT_EQ(lines[2], "2");
    // Factors the fixed fields would round keep their digits.
    EXPECT_EQ(lines[3], " 1.25 1.75 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.90 0.75 Strength I");

    // Read into a new set of tables, so the values cannot come from the ones that were saved. The
    // reader returns the first line of the file, the title.
    InputTables back;
    EXPECT_EQ(ReadLRFDCombinationFile(Path("combos.LRFD"), back), lines[0]);
    ASSERT_EQ(back.LoadCombosGridTable.RowCount(), 2);
    EXPECT_EQ(back.LoadCombosGridTable.GetFloatValue(0, 0), 1.25);
    EXPECT_EQ(back.LoadCombosGridTable.GetFloatValue(1, 0), 1.75);
    EXPECT_EQ(back.LoadCombosGridTable.GetFloatValue(1, 1), 12.5);
    EXPECT_EQ(back.LoadCombosGridTable.GetFloatValue(2, 1), -1.5);
    EXPECT_EQ(back.LoadCombosGridTable.GetFloatValue(14, 1), 0.9);
    EXPECT_EQ(back.LoadCombosGridTable.GetStringValue(15, 0), "Strength I");
    EXPECT_EQ(back.LoadCombosGridTable.GetStringValue(15, 1), "  Extreme event");

    // Factors that fit their fields are written in the fixed form.
    in.tables->LoadCombosGridTable.SetFloatValue(0, 0, 1.2L);
    in.tables->LoadCombosGridTable.SetFloatValue(1, 0, 1.6L);
    SaveLRFDCombinationFile(Path("combos.LRFD"), *in.tables);
    EXPECT_EQ(TextLines(ReadTextFile(Path("combos.LRFD")))[3],
              " 1.2 1.6 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.90 0.75 Strength I");
}

// The 15 factors of a combination may stand over several lines: line ends and blanks between them are
// skipped, and the name is the rest of the line of the last factor.
TEST_F(InputFileContent, LoadCombinationFactorsOverSeveralLines)
{
    // The first combination is split after 7 factors, with 8 on the next line. The second has 1
    // factor, an empty line, 13 factors with a tab among them, and the last factor on the line
    // that also holds the name.
    const std::string text = "title\r\nheading\r\n2\r\n"
                             " 1.25 1.75 0.0 0.0 0.0 0.0 0.0\r\n0.0 0.0 0.0 0.0 0.0 0.0 0.90 0.75 Strength I\r\n"
                             "0.9\r\n\r\n 1.0\t1.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 1.00\r\n0.85  Extreme\r\n";
    WriteTextFile(Path("split.LRFD"), text);
    InputTables tables;
    EXPECT_EQ(ReadLRFDCombinationFile(Path("split.LRFD"), tables), "title");
    const TGridTable& combos = tables.LoadCombosGridTable;
    ASSERT_EQ(combos.RowCount(), 2);
    EXPECT_EQ(combos.GetFloatValue(1, 0), 1.75);
    EXPECT_EQ(combos.GetFloatValue(7, 0), 0);
    EXPECT_EQ(combos.GetFloatValue(13, 0), 0.9);
    EXPECT_EQ(combos.GetFloatValue(14, 0), 0.75);
    EXPECT_EQ(combos.GetStringValue(15, 0), "Strength I");
    EXPECT_EQ(combos.GetFloatValue(0, 1), 0.9);
    EXPECT_EQ(combos.GetFloatValue(2, 1), 1.0);
    EXPECT_EQ(combos.GetFloatValue(13, 1), 1.0);
    EXPECT_EQ(combos.GetFloatValue(14, 1), 0.85);
    // Two blanks stand between 0.85 and the name. One is the separator and the other stays part of
    // the name.
    EXPECT_EQ(combos.GetStringValue(15, 1), " Extreme");

    // A file that ends before the last factor is refused, naming the file, and leaves the table alone.
    WriteTextFile(Path("short.LRFD"), "title\r\nheading\r\n1\r\n 1.2 1.6 0.0\r\n0.0\r\n");
    try {
        ReadLRFDCombinationFile(Path("short.LRFD"), tables);
        ADD_FAILURE() << "read";
    } catch (const EInputFileError& e) {
        EXPECT_NE(std::string(e.what()).find(Path("short.LRFD").string()), std::string::npos) << e.what();
    }
    // The reference still shows the table of the split file: two rows, not the one that the short
    // file announces.
    EXPECT_EQ(combos.RowCount(), 2);
}

// A file the reader cannot take whole leaves the table as it was: a bad factor in the second row, and
// more combinations than the table holds.
TEST_F(InputFileContent, LoadCombinationFileRefusedWhole)
{
    const std::string row = " 1.2 1.6 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.90 0.75 Strength I\r\n";
    InputTables tables;
    TGridTable& combos = tables.LoadCombosGridTable;
    // The table holds one row with a factor of 3.5, unlike the 1.2 of the good row in both texts,
    // so a row taken over before the error would be seen.
    combos.SetRowCount(1);
    combos.SetFloatValue(0, 0, 3.5L);
    // The first text fails only after a whole good row, so the reader has to finish reading before
    // it changes the table. The second fails on its count alone, one more than the table's
    // maximum.
    for (const std::string& text : {"t\r\nh\r\n2\r\n" + row + " 1.2 x\r\n",
                                    "t\r\nh\r\n" + std::to_string(combos.MaxRows() + 1) + "\r\n" + row}) {
        WriteTextFile(Path("bad.LRFD"), text);
        EXPECT_THROW(ReadLRFDCombinationFile(Path("bad.LRFD"), tables), std::exception);
        EXPECT_EQ(combos.RowCount(), 1);
        EXPECT_EQ(combos.GetFloatValue(0, 0), 3.5L);
    }
}

TEST_F(InputFileContent, NoticesBeforeSaving)
{
    InputTables tables;
    EXPECT_TRUE(LoadingSaveNotice(tables).empty());
    // Head condition 5 together with 2 in column 4 asks for the top y vs. pile length option where
    // it does not apply, and that is what brings the notice.
    tables.PileHeadLoadsGridTable.SetIntValue(0, 0, 5);
    tables.PileHeadLoadsGridTable.SetIntValue(4, 0, 2);
    EXPECT_EQ(LoadingSaveNotice(tables), "The option to compute top y vs. pile length was turned off for all "
                                         "displacement pile head conditions.");
    auto data = std::make_unique<TProgramData>();
    const std::string text = InputFileText(*data, tables, nullptr);
    // The line ends in 1 where the table holds 2: the writer turns the option off in the text
    // only, and the table keeps its 2, as checked next.
    EXPECT_NE(text.find("1\t5\t 0.00000000000000E+0000\t 0.00000000000000E+0000\t 0.00000000000000E+0000\t1 : Load 1"),
              std::string::npos);
    EXPECT_EQ(tables.PileHeadLoadsGridTable.GetIntValue(4, 0), 2);
    EXPECT_EQ(SaveNotices(*data, tables).size(), 1u);

    // Factors outside their limits, to bring out one message of each kind. The messages come in a
    // fixed order: negative load factor, load factor too large, resistance factor too large.
    tables.LoadCombosGridTable.SetFloatValue(0, 0, -1);
    tables.LoadCombosGridTable.SetFloatValue(1, 0, 9.994L);
    tables.LoadCombosGridTable.SetFloatValue(13, 0, 1.0L);
    tables.LoadCombosGridTable.SetFloatValue(14, 0, 1.01L);
    const std::vector<std::string> errors = LrfdFactorErrors(tables);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "Input Error\r\rLoad factors cannot be negative in sign.\r\rCorrect the input data before "
                         "running an analysis.");
    EXPECT_EQ(errors[1], "Input Error\r\rLoad factors cannot be greater than 10.0.\r\rCorrect the input data before "
                         "running an analysis.");
    EXPECT_EQ(errors[2], "Input Error\r\rResistance factors cannot be greater than 1.0.\r\rCorrect the input data "
                         "before running an analysis.");
}

} // namespace

namespace {

// The parameter is the file name of an example.
class Examples : public InputFileFolder, public ::testing::WithParamInterface<const char*> {};

// The examples open without a message and are written exactly as the program writes them.
TEST_P(Examples, OpenAndAreInTheWrittenForm)
{
    // The examples folder is reached from the fixtures folder by going up two levels, so moving
    // either folder breaks this path.
    const std::filesystem::path file = std::filesystem::path(KALNO_FIXTURES) / ".." / ".." / "examples" / GetParam();
    const LoadedInput in = Load(file);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_GE(in.tables->SoilLayer.RowCount(), 2);
    EXPECT_EQ(in.data->SectionData[1].i_Geometric_Shape, 2);
    // The example must match the writer's text to the last character, so a change in the written
    // form means saving the examples again.
    EXPECT_EQ(InputFileText(*in.data, *in.tables), ReadTextFile(file));
}

INSTANTIATE_TEST_SUITE_P(All, Examples, ::testing::Values("ElasticShaftClayOverSand.kn10d", "LrfdBentSI.kn10d"));

} // namespace

namespace {

// The parameter is a fixture name without its extension, because two file names are built from it.
class WrittenForm : public InputFileFolder, public ::testing::WithParamInterface<const char*> {};

// The fixtures as the program writes them, checked line by line against the layout of each block once
// and kept, so that a change of any comment, number form or line order shows.
TEST_P(WrittenForm, MatchesTheCheckedText)
{
    const std::string name = GetParam();
    const LoadedInput in = Load(Fixture(name + ".kn10d"));
    // The expected text is in a second file beside the fixture, with .written before the
    // extension. When the written form is changed on purpose, that file has to be brought up to
    // date and checked again.
    EXPECT_EQ(InputFileText(*in.data, *in.tables, nullptr), ReadTextFile(Fixture(name + ".written.kn10d")));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, WrittenForm, ::testing::Values("LateralUSCS", "LrfdSI"));

} // namespace
