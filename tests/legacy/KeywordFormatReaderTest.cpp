#include "LegacyTestSupport.h"

#include "legacy/UpgradeOlderData.h"
#include "model/InputTables.h"

namespace {

class KeywordFormats : public LegacyFileFolder {};

TEST_F(KeywordFormats, Format7ScalarBlocks)
{
    const LoadedInput in = LoadOld(LegacyFixture("Scalars.kn7d"));
    const TProgramData& d = *in.data;
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(d.FileVersion, TKalnoVersion::KNvKalno7);
    EXPECT_EQ(d.Title1, "Project Name: Old pier");
    EXPECT_EQ(d.Title4, "Engineer: A. Smith");
    EXPECT_EQ(d.Title5, "END"); // a title line, not the end of the data

    // The batter block after END is not read.
    EXPECT_EQ(d.GroundSlope, 5);
    EXPECT_EQ(d.Batter, -2.5);

    EXPECT_EQ(d.i_Kmatrix_Computation_Method, 2);
    EXPECT_EQ(d.i_Num_K_points, 15);
    EXPECT_EQ(d.i_Kmatrix_Distribution_Method, 1);
    EXPECT_EQ(d.Kmatrix_Max_Deflection, static_cast<Real>(0.75));
    EXPECT_EQ(d.Kmatrix_Max_Rotation, static_cast<Real>(0.0125));

    EXPECT_EQ(d.i_PushoverAnalysis_BC_Type, 1);
    EXPECT_EQ(d.i_PushoverAnalysis_Distribution_Method, 2);
    EXPECT_EQ(d.i_PushoverNumberSteps, 3);
    const TGridTable& pushover = in.tables->PushOverDeflectionsGridTable;
    ASSERT_EQ(pushover.RowCount(), 3);
    EXPECT_EQ(pushover.GetFloatValue(0, 0), 0.5);
    EXPECT_EQ(pushover.GetFloatValue(0, 1), 1.5);
    EXPECT_EQ(pushover.GetFloatValue(0, 2), 4);
    EXPECT_EQ(d.Pushover_Axial_Thrust, 12000);

    EXPECT_EQ(d.i_PileBuckling_BCType, 2);
    EXPECT_EQ(d.i_BucklingNumberSteps, 2); // 2.5, halves to even
    EXPECT_EQ(d.BucklingShearForce, 1000);
    EXPECT_EQ(d.BucklingMoment, -5000);
    EXPECT_EQ(d.BucklingPileheadSlope, static_cast<Real>(0.001));
    EXPECT_EQ(d.BucklingRotationalStiffness, 3.5e8L);
    EXPECT_EQ(d.BucklingMaxCompressionLoad, 900000);
}

TEST_F(KeywordFormats, Format6SkipsTheBlocksItDoesNotKnow)
{
    // Read as format 6 for its header line, whatever its name says.
    const std::string text = ReadTextFile(LegacyFixture("Scalars.kn6d"));
    for (const char* name : {"old.kn6d", "renamed.kn10d", "renamed.kn8d"}) {
        SCOPED_TRACE(name);
        const LoadedInput in = LoadOld(Write(name, text));
        const TProgramData& d = *in.data;
        const TProgramData defaults;
        EXPECT_EQ(d.FileVersion, TKalnoVersion::KNvKalno6);
        EXPECT_EQ(d.Title5, "END");
        EXPECT_EQ(d.Batter, -2.5);
        // ComputeKmatrix YES in format 6 means method 0 with 10 points; the stiffness block is skipped.
        EXPECT_TRUE(d.b_ComputeFoundationStiffness);
        EXPECT_EQ(d.i_Kmatrix_Computation_Method, 0);
        EXPECT_EQ(d.i_Num_K_points, 10);
        EXPECT_EQ(d.i_Kmatrix_Distribution_Method, defaults.i_Kmatrix_Distribution_Method);
        EXPECT_EQ(d.Kmatrix_Max_Deflection, defaults.Kmatrix_Max_Deflection);
        EXPECT_EQ(d.i_PushoverAnalysis_BC_Type, defaults.i_PushoverAnalysis_BC_Type);
        EXPECT_EQ(d.i_PushoverAnalysis_Distribution_Method, defaults.i_PushoverAnalysis_Distribution_Method);
        EXPECT_EQ(d.Pushover_Axial_Thrust, defaults.Pushover_Axial_Thrust);
        EXPECT_EQ(in.tables->PushOverDeflectionsGridTable.RowCount(), 1);
        EXPECT_EQ(d.i_BucklingNumberSteps, defaults.i_BucklingNumberSteps);
        EXPECT_EQ(d.BucklingMaxCompressionLoad, defaults.BucklingMaxCompressionLoad);
        EXPECT_FALSE(d.b_ComputePushoverAnalysis);
        EXPECT_FALSE(d.b_ComputePileBucklingAnalysis);
    }
}

TEST_F(KeywordFormats, KeywordLoop)
{
    const std::string title = "1\n2\n3\n4\n5\n";
    // Keywords are matched whole after a-z are upper-cased; blanks around them make an ordinary line.
    EXPECT_EQ(LoadOld(Write("a.kn7d", "Title\n" + title)).data->Title1, "1");
    EXPECT_EQ(LoadOld(Write("a.kn9d", "title\n" + title)).data->Title5, "5");
    const std::string slope = "PILE BATTER AND SLOPE\n1\n2\n";
    EXPECT_EQ(LoadOld(Write("a.kn7d", "TITLE \n" + title + slope)).data->Title1, TProgramData().Title1);
    EXPECT_EQ(LoadOld(Write("a.kn7d", " TITLE\n" + title + slope)).data->Title1, TProgramData().Title1);

    // A repeated block overwrites; END inside a block is a value line; without END reading goes to the end.
    LoadedInput in = LoadOld(Write("b.kn8d", "PILE BATTER AND SLOPE\n1\n2\nTITLE\nEND\n2\n3\n4\n5\n"
                                             "PILE BATTER AND SLOPE\n7\n8\n"));
    EXPECT_EQ(in.data->GroundSlope, 7);
    EXPECT_EQ(in.data->Batter, 8);
    EXPECT_EQ(in.data->Title1, "END");

    // The stiffness block is three lines long unless its method is 2; integers round halves to even.
    in = LoadOld(Write("c.kn9d", "FOUNDATION STIFFNESS\n1\n3.5\n0\nPILE BATTER AND SLOPE\n4\n6\n"));
    EXPECT_EQ(in.data->i_Kmatrix_Computation_Method, 1);
    EXPECT_EQ(in.data->i_Num_K_points, 4);
    EXPECT_EQ(in.data->Kmatrix_Max_Deflection, 0);
    EXPECT_EQ(in.data->GroundSlope, 4);

    // Pushover with no user-defined displacement: no value line, and the table gets its least rows back.
    in = LoadOld(Write("d.kn7d", "PILE PUSHOVER ANALYSIS DATA\n0\n2\n0\n75\nEND\n"));
    EXPECT_EQ(in.data->i_PushoverNumberSteps, 0);
    EXPECT_EQ(in.data->Pushover_Axial_Thrust, 75);
    EXPECT_EQ(in.tables->PushOverDeflectionsGridTable.RowCount(), 1);
    // A distribution outside 0..2 reads only fixity, distribution and thrust.
    in = LoadOld(Write("d.kn7d", "PILE PUSHOVER ANALYSIS DATA\n0\n5\n75\n"));
    EXPECT_EQ(in.data->i_PushoverAnalysis_Distribution_Method, 5);
    EXPECT_EQ(in.data->Pushover_Axial_Thrust, 75);

}

// A file of an earlier keyword format without a single block keyword holds no input data: opened, it would
// be an empty problem under its name, which the next save would write over it.
TEST_F(KeywordFormats, AFileWithoutBlocksIsRefused)
{
    const std::pair<const char*, std::string> cases[] = {
        {"empty.kn8d", ""},
        {"prose.kn7d", "Notes on the bridge bent\nsecond line of notes\n"},
        {"header.kn6d", "KALNOP6\nnothing more to say\n"},
        {"end.kn9d", "END\n"},
        // A format-6 file knows no stiffness block: its keyword is just a line.
        {"unknown.kn6d", "KALNOP6\nFOUNDATION STIFFNESS\n2\n"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        const std::string message = ErrorOf(name, text);
        EXPECT_NE(message.find("The file " + Path(name).string() + " is not an input file"), std::string::npos)
            << message;
        EXPECT_NE(message.find("The file was not opened."), std::string::npos) << message;
    }
    // One block is enough.
    EXPECT_EQ(ErrorOf("slope.kn8d", "notes\nPILE BATTER AND SLOPE\n1\n2\n"), "");
}

TEST_F(KeywordFormats, ErrorsNameTheBlockAndTheLine)
{
    struct Case {
        std::string name, text;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"cut.kn7d", "TITLE\n1\n2\n3\n4\n5\nPILE BUCKLING ANALYSIS DATA\n0\n10\n1\n",
         {"Error in line 10 ", "cut.kn7d", "In the PILE BUCKLING ANALYSIS DATA block, which begins in line 7: ",
          "The file ends before its data are complete"}},
        {"count.kn7d", "TITLE\n1\n2\n3\n4\n5\nPILE PUSHOVER ANALYSIS DATA\n0\n2\n3\n0.5\n",
         {"Error in line 10 ", "PILE PUSHOVER ANALYSIS DATA block, which begins in line 7",
          "The number of pushover displacements is 3, but only 1 line follows in the file"}},
        {"huge.kn9d", "PILE PUSHOVER ANALYSIS DATA\n0\n2\n2000000000\n",
         {"line 4 ", "pushover displacements is 2000000000, more than the maximum of 101"}},
        {"word.kn8d", "\n\nPILE BATTER AND SLOPE\n1.5\nsteep\n",
         {"Error in line 5 ", "PILE BATTER AND SLOPE block, which begins in line 3"}},
        {"missing.kn9d", "FOUNDATION STIFFNESS\n2\n\n0\n",
         {"Error in line 3 ", "FOUNDATION STIFFNESS block, which begins in line 1: A value is missing in this line."}},
        {"title.kn7d", "TITLE\n1\n2\n", {"Error in line 3 ", "In the TITLE block, which begins in line 1"}},
        // A keyword on the last line leaves its block without lines.
        {"last.kn8d", "TITLE\n1\n2\n3\n4\n5\nPile Buckling Analysis Data\n",
         {"Error in line 7 ", "PILE BUCKLING ANALYSIS DATA block, which begins in line 7"}},
        // Nothing but the header line: the loop reads a line before it looks for the end.
        {"header.kn6d", "KALNOP6\n", {"Error in line 1 ", "The file ends before its data are complete"}},
        {"soil.kn8d", "TITLE\n1\n2\n3\n4\n5\nSOIL LAYERS\n1\n",
         {"In the SOIL LAYERS block, which begins in line 7", "The file ends before its data are complete"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = ErrorOf(c.name, c.text);
        ASSERT_FALSE(message.empty());
        for (const std::string& part : c.expected)
            EXPECT_NE(message.find(part), std::string::npos) << message;
    }
    const std::string fixture = ErrorOf("cut.kn7d", ReadTextFile(LegacyFixture("CutInPushover.kn7d")));
    EXPECT_NE(fixture.find("Error in line 10 "), std::string::npos) << fixture;
    EXPECT_NE(fixture.find("PILE PUSHOVER ANALYSIS DATA block, which begins in line 7"), std::string::npos);
    // Format 6 does not know the stiffness block: its lines are skipped, so a cut one is no error.
    EXPECT_EQ(ErrorOf("six.kn6d", "KALNOP6\nFOUNDATION STIFFNESS\n2\nPILE BATTER AND SLOPE\n1\n2\n"), "");
}

// An old file saved in the current format reads back with the same values: saving what was read gives
// the same file again, and the same tables.
TEST_F(KeywordFormats, SavedInTheCurrentFormatReadsBack)
{
    for (const char* fixture : {"Scalars.kn6d", "Scalars.kn7d", "PushoverSI.kn8d", "CyclicOptions.kn9d"}) {
        SCOPED_TRACE(fixture);
        messages.messages.clear();
        LoadedInput old = LoadOld(LegacyFixture(fixture));
        old.data->FileName = Path("first.kn10d").string();
        SaveInputFile(*old.data, *old.tables, "", nullptr);
        EXPECT_EQ(old.data->FileVersion, CurrentFileVersion);

        LoadedInput current = Load(Path("first.kn10d"));
        EXPECT_TRUE(messages.messages.empty());
        current.data->FileName = Path("second.kn10d").string();
        SaveInputFile(*current.data, *current.tables, "", nullptr);
        EXPECT_EQ(ReadTextFile(Path("first.kn10d")), ReadTextFile(Path("second.kn10d")));
        EXPECT_EQ(current.data->Title1, old.data->Title1);
        EXPECT_EQ(current.data->Units(), old.data->Units());
        EXPECT_EQ(current.data->b_PrintFullEIReportTable, old.data->b_PrintFullEIReportTable);
        for (std::size_t i = 0; i < old.tables->All().size(); ++i)
            CompareTables(*old.tables->All()[i], *current.tables->All()[i], old.tables->All()[i]->Name());
    }
}

} // namespace
