#include "InputFileTestSupport.h"

#include <cstdint>
#include <fstream>

#include <clocale>

namespace {

class InputFileErrors : public InputFileFolder {
protected:
    // The message of the error a file gives, or "" when it reads.
    std::string ErrorOf(const std::string& text)
    {
        try {
            Load(Write("case.kn10d", text));
        } catch (const EInputFileError& e) {
            return e.what();
        }
        return {};
    }
};

const char* const Head = "KALNOP10\nTITLE\n1\n2\n3\n4\n5\nOPTIONS\nUnits USCS\nUseSoilMovement ONE\nEND OPTIONS\n";

TEST_F(InputFileErrors, FaultyContentNamesProblemAndLine)
{
    struct Case {
        std::string body;
        std::string expected;
    };
    const Case cases[] = {
        {"OPTIONS\nNumberPileIncrements\nYES\nEND OPTIONS\n", "line 14"},
        {"SOIL LAYERS\n41\n", "The number of soil layers is 41, more than the maximum of 40"},
        {"SOIL LAYERS\n1\n18\t0\t5\n", "soil type number 18 of layer 1 is outside 1 to "},
        {"SOIL LAYERS\n1\n1\t0\n", "line 14"},
        {"SOIL LAYERS\n1\n1\t0\n", "A value is missing in this line."},
        {"SOIL LAYERS\n1\n13\t0\t5\n1\t2\t80\t0\t0\t0\t0\n1\t2\t7\t0\t0\t0\t0\n", "outside 1 to 73"},
        {"SOIL LAYERS\n1\n17\t0\t5\n100\t31\n", "p-y curve points is 31, more than the maximum of 30"},
        {"LOADING\n101\n", "load cases is 101, more than the maximum of 100"},
        {"LOADING\n1\n1\t6\t0\t0\t0\t1\n", "pile-head loading condition 6 is outside 1 to 5"},
        {"LOADING\n1\n1\t1\tNO\t0\t0\t1\n", "line 14"},
        {"LOADING\n1\n1\t1\t0\t0\t0\n", "A value is missing in this line."},
        {"LOADING\n1\n1\t1\t0\t0\t0\t1 : 1e999 after the values\n", "line 14"},
        {"LOADING\n1\n1\t5.5\t0\t0\t0\t1\n", "pile-head loading condition 6 is outside 1 to 5"},
        {"SOIL MOVEMENTS\n51\n", "soil movement points is 51, more than the maximum of 50"},
        {"AXIAL THRUST LOADING\n3\n500\n", "axial thrust loads is 500, more than the maximum of 100"},
        {"PILE PUSHOVER ANALYSIS DATA\n0\n2\n102\n", "pushover displacements is 102, more than the maximum of 101"},
        {"LRFD LOADS\n1\n1\t1\t0\t0\t0\t51\n", "distributed load points is 51, more than the maximum of 50"},
        {"LRFD LOADS\n1\n1\t14\t0\t0\t0\t0\n", "LRFD load type 14 is outside 1 to 13"},
        {"LRFD FACTORS AND CASES\n1\n1 1.0 1.0\n", "line 14"},
        {"TIP SHEAR\n2\n0\t0\t0\n", "line 15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const std::string message = ErrorOf(Head + c.body + "END\n");
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        EXPECT_NE(message.find("case.kn10d"), std::string::npos) << message;
    }
    EXPECT_NE(ErrorOf("TITLE\n1\n2\n3\n").find("The file ends before its data are complete"), std::string::npos);
    EXPECT_FALSE(ErrorOf("OPTIONS\nUseLRFD YES\n").empty());
}

// A file with nothing of an input file in it is refused, naming the file: taken as new data under its name,
// the next save would have replaced it.
TEST_F(InputFileErrors, AFileWithoutInputDataIsRefused)
{
    std::string random(20000, '\0');
    std::uint32_t state = 12345;
    for (char& c : random) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    const std::string program = std::string("\x7f" "ELF\x02\x01\x01", 7) + std::string(9, '\0') + "TITLE\n";
    struct Case {
        std::string content;
        const char* reason;
    };
    const Case cases[] = {
        {"", "none of the blocks of input data was found in it"},
        {"KALNOP10\r\n", "none of the blocks of input data was found in it"},
        {"no keyword at all\nEND\n", "none of the blocks of input data was found in it"},
        {random, "it holds binary data, not text"},
        {program, "it holds binary data, not text"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = Path("x.kn10d");
        {
            std::ofstream out(file, std::ios::binary);
            out << c.content;
        }
        try {
            Load(file);
            ADD_FAILURE() << "read: " << c.reason;
        } catch (const EInputFileError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "The file " + file.string() + " is not an input file: " + c.reason + ".\r\rThe file was not opened.");
        }
    }
}

TEST_F(InputFileErrors, AFileCutShortAnywhereGivesAnErrorOrReads)
{
    const std::vector<std::string> lines = TextLines(ReadTextFile(Fixture("LateralUSCS.kn10d")));
    int failures = 0;
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::vector<std::string> head(lines.begin(), lines.begin() + static_cast<long>(n));
        try {
            Load(Write("cut.kn10d", JoinCrLf(head)));
        } catch (const EInputFileError& e) {
            ++failures;
            // The header line alone holds no block.
            EXPECT_NE(std::string(e.what()).find(n == 1 ? "is not an input file" : "line"), std::string::npos);
        }
    }
    // Cuts inside a block fail; cuts between blocks read as far as the file goes.
    EXPECT_GT(failures, static_cast<int>(lines.size()) / 2);
    EXPECT_LT(failures, static_cast<int>(lines.size()) - 1);
}

TEST_F(InputFileErrors, AnUnreadableFileIsReported)
{
    try {
        Load(Path("missing.kn10d"));
        FAIL() << "a missing file read";
    } catch (const EInputFileError& e) {
        EXPECT_NE(std::string(e.what()).find("missing.kn10d cannot be read"), std::string::npos);
    }
}

TEST_F(InputFileErrors, AnUnknownOptionGivesOneMessageAndReadingGoesOn)
{
    const LoadedInput in =
        Load(Write("opt.kn10d", "OPTIONS\nUseLRFD MAYBE\nIterationsLimit\n250\nComputeInteraction YES\nEND OPTIONS\n"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].first, ReadMessageKind::Error);
    EXPECT_EQ(messages.messages[0].second,
              "An unrecognizable entry was encountered when reading the Options section in the data file.\r\r"
              "The unrecognizable line is:\r\rUseLRFD MAYBE\r\rThis error may be corrected by manually editing the "
              "data file and following the correct input formats.");
    EXPECT_EQ(in.data->i_IterationsLimit, 250);
    // "ComputeInteraction YES" without its code line does not swallow "END OPTIONS".
    EXPECT_TRUE(in.data->b_ComputeAutomaticInteractionDiagram);
    EXPECT_EQ(in.data->i_LRFDRuleIndex, 0);
}

TEST_F(InputFileErrors, OptionValuesAsWritten)
{
    const LoadedInput in = Load(Write("opt.kn10d", "OPTIONS\nLoading CYCLIC\n   12 Cycles of Loading\nPrintSummaryOnly NO\n"
                                                   "2.5\nNumberPileIncrements\n3.5\nUseDistributedLoading ONE\n"
                                                   "UseDistributedLoading ALL\nComputeEIOnly NO\nEND OPTIONS\n"));
    EXPECT_EQ(in.data->i_NumCyclesOfLoading, 12);
    EXPECT_EQ(in.data->i_LinePrintingIncrement, 2);
    EXPECT_EQ(in.data->i_NumPileIncrements, 4);
    EXPECT_FALSE(in.data->b_ComputeUsingOneDistributedLoad);
    EXPECT_TRUE(in.data->b_ComputeUsingMultipleDistributedLoads);
    EXPECT_EQ(in.data->i_AnalysisType, 3);
}

TEST_F(InputFileErrors, KeywordLoop)
{
    // Block keywords are matched in upper case, whole; other lines are skipped; no END reads to the end.
    LoadedInput in = Load(Write("k.kn10d", "blank\n\ntitle\nA\nB\nC\nD\nE\nTITLE \nX\nX\nX\nX\nX\n"
                                           "Pile Batter And Slope\n3\n4\n"));
    EXPECT_EQ(in.data->Title1, "A");
    EXPECT_EQ(in.data->Title5, "E");
    EXPECT_EQ(in.data->GroundSlope, 3);
    EXPECT_EQ(in.data->Batter, 4);
    // A repeated block is read again; text after END is not read.
    in = Load(Write("k.kn10d", "PILE BATTER AND SLOPE\n1\n2\nPILE BATTER AND SLOPE\n5\n6\nEND\nPILE BATTER AND SLOPE\n7\n8\n"));
    EXPECT_EQ(in.data->GroundSlope, 5);
    EXPECT_EQ(in.data->Batter, 6);
    // Group effect factors are read only after OPTIONS asked for them.
    in = Load(Write("k.kn10d", "GROUP EFFECT FACTORS\n1\n1\t0\t0.5\t1\nOPTIONS\nUsePYModifiers YES\nEND OPTIONS\n"));
    EXPECT_EQ(in.tables->PYMultipliers.RowCount(), 2);
    EXPECT_EQ(in.tables->PYMultipliers.GetFloatValue(1, 0), 1);
}

TEST_F(InputFileErrors, UnitsOfTheFileConvertTheDefaults)
{
    const LoadedInput in = Load(Write("si.kn10d", "OPTIONS\nUnits SI\nEND OPTIONS\n"));
    EXPECT_EQ(in.data->Units(), SIUnits);
    EXPECT_TRUE(in.data->UnitsApplied);
    EXPECT_NEAR(in.data->SectionData[2].SectFpc, 27579.03L, 0.01L);
    EXPECT_NEAR(in.data->ConvergenceTolerance, 2.54e-7L, 1e-20L);
    for (const TGridTable* table : in.tables->All())
        EXPECT_EQ(table->Units(), SIUnits) << table->Name();
}

TEST_F(InputFileErrors, BlocksBeforeTheOptionsAreInTheFilesUnits)
{
    const LoadedInput in = Load(Write("early.kn10d", "SOIL LAYERS\n1\n1\t0\t10\n9\t20\t0\n9\t30\t0\n"
                                                     "OPTIONS\nUnits SI\nEND OPTIONS\n"));
    EXPECT_EQ(in.data->Units(), SIUnits);
    EXPECT_EQ(in.tables->SoilLayer.GetFloatValue(2, 0), 10);
    EXPECT_EQ(in.tables->SoilLayer.GetDataValue(3, 0)->GetFloatValue(1, 1), 30);
    EXPECT_NEAR(in.data->SectionData[1].SectLength, 15.24L, 1e-14L);
}

TEST_F(InputFileErrors, NumbersReadTheSameUnderACommaLocale)
{
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale installed";
    const LoadedInput in = Load(Write("c.kn10d", "PILE BATTER AND SLOPE\n1.5\n 2.50000000000000E-0003\n"));
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(in.data->GroundSlope, 1.5);
    EXPECT_EQ(in.data->Batter, static_cast<Real>(0.0025));
}

// A reader of the earlier formats that records what it was given.
class RecordingLegacyReader : public LegacyFormatReader {
public:
    bool Read(TKalnoVersion version, BlockReadContext& ctx) override
    {
        versions.push_back(version);
        nextLine = ctx.reader.Eof() ? "" : ctx.reader.peekLine();
        ctx.data.Title1 = "legacy";
        return true;
    }
    void UpgradeOlderVersionData(TProgramData& data, InputTables&) override
    {
        ++upgrades;
        data.i_AxialThrustLoads = 3;
    }
    std::vector<TKalnoVersion> versions;
    std::string nextLine;
    int upgrades = 0;
};

TEST_F(InputFileErrors, VersionsAndTheHandOffToEarlierFormats)
{
    struct Case {
        TKalnoVersion passed;
        std::string firstLines;
        TKalnoVersion expected;
        int warnings;
        std::string nextLine; // the line the legacy reader starts at
    };
    const Case cases[] = {
        {TKalnoVersion::KNvKalno5, "KALNOP6\nDATA\n", TKalnoVersion::KNvKalno6, 0, "DATA"},
        {TKalnoVersion::KNvKalno10, "KALNOP5\nDATA\n", TKalnoVersion::KNvKalno5, 1, "DATA"},
        {TKalnoVersion::KNvKalno5, "KALNOP4\nDATA\n", TKalnoVersion::KNvKalno4, 1, "DATA"},
        {TKalnoVersion::KNvKalno6, "KALNOP6\nKALNOP5\nDATA\n", TKalnoVersion::KNvKalno5, 1, "DATA"},
        {TKalnoVersion::KNvKalno2, "DATA\n", TKalnoVersion::KNvKalno3, 1, "DATA"},
        {TKalnoVersion::KNvKalno11, "DATA\n", TKalnoVersion::KNvKalno3, 1, "DATA"},
        {TKalnoVersion::knvKalno13, "DATA\n", TKalnoVersion::KNvKalno3, 1, "DATA"},
        {TKalnoVersion::KNvPredecessor, "KALNOP6\n", TKalnoVersion::KNvPredecessor, 0, "KALNOP6"},
        {TKalnoVersion::knvKalno8, "DATA\n", TKalnoVersion::knvKalno8, 0, "DATA"},
        {TKalnoVersion::KNvKalno5, "KALNOP10\nTITLE\nt\n2\n3\n4\n5\n", TKalnoVersion::KNvKalno10, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstLines);
        RecordingLegacyReader legacy;
        RecordedMessages warnings;
        InputFileServices services;
        services.messages = &warnings;
        services.legacy = &legacy;
        const LoadedInput in = ReadDataFromFile(Write("v.knd", c.firstLines), c.passed, services);
        EXPECT_EQ(in.data->FileVersion, c.expected);
        EXPECT_EQ(static_cast<int>(warnings.messages.size()), c.warnings);
        const bool current = c.expected == TKalnoVersion::KNvKalno10;
        EXPECT_EQ(legacy.upgrades, current ? 0 : 1);
        EXPECT_EQ(in.data->Title1, current ? "t" : "legacy");
        if (!current) {
            ASSERT_EQ(legacy.versions.size(), 1u);
            EXPECT_EQ(legacy.versions[0], c.expected);
            EXPECT_EQ(legacy.nextLine, c.nextLine);
        }
    }

    RecordingLegacyReader legacy;
    RecordedMessages warnings;
    InputFileServices services;
    services.messages = &warnings;
    services.legacy = &legacy;
    ReadDataFromFile(Write("v.knd", "KALNOP5\n"), TKalnoVersion::KNvKalno5, services);
    ASSERT_EQ(warnings.messages.size(), 1u);
    EXPECT_EQ(warnings.messages[0].first, ReadMessageKind::Warning);
    // Saving writes a ".kn10d" twin and leaves the file alone: the warning says so, not that it is written over.
    const std::string& text = warnings.messages[0].second;
    EXPECT_NE(text.find("The input file is written in Kalno file format 5."), std::string::npos);
    EXPECT_NE(text.find("written to a new file of the same name with the extension \".kn10d\""), std::string::npos);
    EXPECT_NE(text.find("left unchanged and stays readable by Kalno Version 5."), std::string::npos);
    EXPECT_EQ(text.find("no longer be readable"), std::string::npos);
    EXPECT_EQ(text.find("over-write"), std::string::npos);

    // Without the readers of the earlier formats such a file is refused.
    try {
        Load(Write("old.kn6d", "KALNOP6\n"), TKalnoVersion::KNvKalno6);
        FAIL() << "a format-6 file read without its reader";
    } catch (const EInputFileError& e) {
        EXPECT_NE(std::string(e.what()).find("format 6 cannot be read"), std::string::npos);
    }
}

TEST(InputFileVersions, FromTheExtensionWithoutRegardToCase)
{
    EXPECT_EQ(VersionFromExtension("a.kn10d"), TKalnoVersion::KNvKalno10);
    EXPECT_EQ(VersionFromExtension("/x/a.KN10D"), TKalnoVersion::KNvKalno10);
    EXPECT_EQ(VersionFromExtension("a.Kn9d"), TKalnoVersion::KNvKalno9);
    EXPECT_EQ(VersionFromExtension("a.kn8d"), TKalnoVersion::knvKalno8);
    EXPECT_EQ(VersionFromExtension("a.kn7d"), TKalnoVersion::KNvKalno7);
    EXPECT_EQ(VersionFromExtension("a.kn6d"), TKalnoVersion::KNvKalno6);
    EXPECT_EQ(VersionFromExtension("a.knd"), TKalnoVersion::KNvKalno5);
    EXPECT_EQ(VersionFromExtension("noextension"), TKalnoVersion::KNvKalno5);
}

} // namespace
