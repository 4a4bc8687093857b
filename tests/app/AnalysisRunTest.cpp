#include "tests/app/AnalysisRunSupport.h"

#include "app/EngineMessages.h"
#include "components/files/TextEncoding.h"
#include "platform/Clock.h"
#include "platform/Services.h"

#include <algorithm>
#include <chrono>

namespace fs = std::filesystem;

namespace {

using Events = std::vector<std::string>;

std::string Names(const std::string& input)
{
    const std::string stem = input.substr(0, input.size() - std::string(".kn10d").size());
    return input + "\r\n" + stem + ".kn10o\r\n" + stem + ".kn10p\r\n" + stem + ".kn10r\r\nJo Engineer\r\nPile Works\r\n";
}

TEST_F(AnalysisRunFixture, SuccessfulRunPassesTheFileListAndReadsTheNewPlotFile)
{
    temp.WriteBytes("data/pile.kn10p", "old plot file");
    Engine(0, {"2 1 0", "0"});
    CompRunClick(context);

    EXPECT_EQ(EngineLog(), "call 10004 1 0\n" + Names(document.data.FileName) + "end\n");
    EXPECT_EQ(results.readFile, PlotFile().string());
    EXPECT_EQ(results.readText, "2 1 0\r\n0\r\n");
    EXPECT_EQ(events.list, (Events{"hide all", "deactivate child", "save", "begin wait", "end wait", "init plots",
                                   "read plots", "summary window", "run ended"}));
    EXPECT_TRUE(services.messages.Messages().empty());
    EXPECT_EQ(document.saves, 1);
    ExpectCleanedUp();
}

TEST_F(AnalysisRunFixture, ARefusedTableEntryStopsTheRunBeforeTheChecksAndTheSave)
{
    window.refusedEntry = true;
    document.data.i_NumSections = 0; // would fail the checks with a message
    CompRunClick(context);
    EXPECT_EQ(events.list, (Events{"hide all", "deactivate child"}));
    EXPECT_TRUE(services.messages.Messages().empty());
    EXPECT_EQ(document.saves, 0);
}

TEST_F(AnalysisRunFixture, EngineReceivesTheSeparatorCodeAndAnalysisType1BecomesLateral)
{
    SetDecimalSeparator(',');
    document.data.i_AnalysisType = 1;
    document.data.b_ComputeFoundationStiffness = true;
    document.data.i_Kmatrix_Computation_Method = 1;
    Engine(0);
    CompRunClick(context);
    EXPECT_EQ(EngineLog().substr(0, 15), "call 10004 2 0\n");
    EXPECT_EQ(document.data.i_AnalysisType, 3);
    EXPECT_EQ(events.list[events.list.size() - 2], "stiffness window");
    ExpectCleanedUp();
}

struct CodeCase {
    int code;
    bool lrfd;
    int batchFile; // 0: interactive
    bool readsPlot;
    std::vector<std::string> boxes; // the kind and the start of each box, in order
    std::string logLine;
    bool resultsWindow;
};

std::string BoxOf(const RecordedMessage& m)
{
    const char* kind = m.kind == MessageKind::Error     ? "error: "
                       : m.kind == MessageKind::Warning ? "warning: "
                                                        : "information: ";
    return kind + m.text;
}

// Each box starts with the expected text, in order.
void ExpectBoxes(const std::vector<RecordedMessage>& messages, const std::vector<std::string>& expected)
{
    ASSERT_EQ(messages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(BoxOf(messages[i]).starts_with(expected[i])) << BoxOf(messages[i]);
}

const std::string LrfdNote = "information: The LRFD analysis was completed. Its";

class ReturnCodeTest : public AnalysisRunFixture, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(ReturnCodeTest, MessageLogLineAndPlotFileFollowTheBand)
{
    const CodeCase& c = GetParam();
    document.data.b_UseLRFD = c.lrfd;
    document.tables.lrfdLoads = {{1, 5, 100}};
    document.tables.lrfdCombos = {LrfdComboRow{{1.25L}, 0.9L, 0, {}}};
    batch.BatchRunActive = c.batchFile != 0;
    batch.BatchFileNumber = c.batchFile;
    Engine(c.code);
    CompRunClick(context);

    ExpectBoxes(services.messages.Messages(), c.boxes);
    EXPECT_EQ(std::count(events.list.begin(), events.list.end(), "read plots"), c.readsPlot ? 1 : 0);
    EXPECT_EQ(std::count(events.list.begin(), events.list.end(), "summary window"), c.resultsWindow ? 1 : 0);
    if (c.logLine.empty())
        EXPECT_TRUE(batch.RunMessagesMemo.empty());
    else
        EXPECT_EQ(batch.RunMessagesMemo, std::vector<std::string>{c.logLine});
    EXPECT_EQ(events.list.back(), "run ended");
    ExpectCleanedUp();
}

const std::string Version = "error: Version Mis-match Error\r\rThe version num";
const std::string Unrecognized = "error: Unrecognized execution errors were encou";

INSTANTIATE_TEST_SUITE_P(
    Bands, ReturnCodeTest,
    ::testing::Values(
        CodeCase{0, false, 0, true, {}, "", true}, CodeCase{0, true, 0, true, {LrfdNote}, "", true},
        CodeCase{0, true, 4, true, {}, "File 4 was processed without errors in 0.000 seconds.", false},
        CodeCase{-400, true, 0, true, {"error: The LRFD analysis has ended with one or mor"}, "", true},
        CodeCase{-401, true, 0, true, {"warning: This analysis ended with a warning conditio", LrfdNote}, "", true},
        CodeCase{-305, false, 0, true, {"warning: Warning\r\rThe limit on number of values for "}, "", true},
        CodeCase{-300, false, 6, true, {},
                 "File 6 was processed without errors in 0.000 seconds and generated Warning Message No. 300", false},
        CodeCase{-500, false, 5, true, {},
                 "File 5 was processed in 0.000 seconds and ended with an error: The analysis ended with one or more load "
                 "cases with no solution. (Warning Message No. 500)",
                 false},
        CodeCase{-501, false, 5, true, {},
                 "File 5 was processed in 0.000 seconds and ended with an error: The analysis ended with all load cases "
                 "with no solution. (Warning Message No. 501)",
                 false},
        CodeCase{-400, true, 8, true, {},
                 "File 8 was processed in 0.000 seconds and ended with an error: The LRFD analysis has ended with one or "
                 "more load cases developing bending moments exceeding moment failure conditions. (Warning Message No. 400)",
                 false},
        CodeCase{150, false, 0, false, {"error: Input Data Error No. 50 \r\rAn error was foun"}, "", false},
        CodeCase{150, false, 7, false, {}, "File 7 generated Input Error Message No. 50", false},
        CodeCase{123, false, 0, false, {"error: Input Data Error No. 23\r\rThe computation eng"}, "", false},
        CodeCase{1500, false, 0, false, {"error: Input Data Error No. 1400\r\rThe computation e"}, "", false},
        CodeCase{1500, false, 2, false, {}, "File 2 generated Input Error Message No. 1400", false},
        CodeCase{210, false, 0, false, {"error: Runtime Error No. 10 \r\rPROBLEM:  Kalno was un"}, "", false},
        CodeCase{99, false, 0, false, {Version}, "", false},
        CodeCase{-5, false, 0, true, {Unrecognized}, "", false},
        CodeCase{-5000, false, 0, true, {Unrecognized}, "", false},
        CodeCase{300, false, 0, false, {Unrecognized}, "", false}));

TEST_F(AnalysisRunFixture, RuntimeErrorInABatchNamesTheFile)
{
    batch.BatchRunActive = true;
    batch.BatchFileNumber = 3;
    Engine(205);
    CompRunClick(context);
    EXPECT_EQ(batch.RunMessagesMemo, std::vector<std::string>{"File 3 generated Runtime Error Message No. 5. File 3 "
                                                              "is " + document.data.FileName});
    EXPECT_TRUE(services.messages.Messages().empty());
    ExpectCleanedUp();
}

TEST_F(AnalysisRunFixture, UnrecognizedCodeBoxNamesTheCode)
{
    Engine(-5);
    CompRunClick(context);
    ASSERT_EQ(services.messages.Texts().size(), 1u);
    EXPECT_EQ(services.messages.Texts()[0], "Unrecognized execution errors were encountered.\r\rValue of returned "
                                            "error code = -5\r\rSee the output report for more details.");
}

// Only the engine's outcomes go to the batch log instead of a box: the version mismatch appears as its box
// and waits, and the log keeps a line of it.
TEST_F(AnalysisRunFixture, BatchRunShowsTheBoxesThatAreNoOutcome)
{
    batch.BatchRunActive = true;
    batch.BatchFileNumber = 9;
    Engine(99);
    CompRunClick(context);
    ASSERT_EQ(batch.RunMessagesMemo.size(), 1u);
    EXPECT_EQ(batch.RunMessagesMemo[0], "File 9: Version Mis-match Error The version numbers of the main program and "
                                        "the computation DLL do not match. Please re-install the program.");
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_EQ(services.messages.Messages()[0].kind, MessageKind::Error);
    EXPECT_TRUE(services.messages.Messages()[0].text.starts_with("Version Mis-match Error"));
}

TEST_F(AnalysisRunFixture, UnreadablePlotFileIsReportedBeforeTheCodesMessage)
{
    document.data.b_UseLRFD = true;
    document.tables.lrfdLoads = {{1, 5, 100}};
    document.tables.lrfdCombos = {LrfdComboRow{{1.25L}, 0.9L, 0, {}}};
    results.readSucceeds = false;
    Engine(0);
    CompRunClick(context);
    ExpectBoxes(services.messages.Messages(), {"error: An error occured when opening the plot output file", LrfdNote});
    ExpectCleanedUp();
}

// The box after an LRFD run says which checks the report shows as made and whether every case passed them;
// the lines are those the engine writes in its LRFD section.
TEST_F(AnalysisRunFixture, TheLrfdBoxNamesTheChecksMadeAndPassed)
{
    document.data.b_UseLRFD = true;
    document.tables.lrfdLoads = {{1, 5, 100}};
    document.tables.lrfdCombos = {LrfdComboRow{{1.25L}, 0.9L, 0, {}}};
    const std::string moment =
        "    Moment check at the critical node, 1.65 m: |Mu| 328.239 kN-m, phi_m Mn 1714.52 kN-m, ratio 0.191446: passes.";
    const std::string shearPasses =
        "    Shear check at the critical node, 3.6 m: |Vu| 134.42 kN, phi_v Vn 900 kN, ratio 0.149355: passes.";
    const std::string shearFails =
        "    Shear check at the critical node, 3.6 m: |Vu| 934.42 kN, phi_v Vn 900 kN, ratio 1.03824: FAILS.";
    const std::string noShear = "    Shear check: no shear capacity is given or computed; not checked.";
    const std::string noMoment = "    Moment check: no node lies in a section with a moment capacity; not checked.";
    const struct {
        const char* name;
        std::vector<std::string> lines;
        MessageKind kind;
        std::vector<std::string> says;
    } cases[] = {
        {"no shear capacity", {moment, noShear, moment, noShear}, MessageKind::Information,
         {"All cases pass the moment check", "No shear check was made"}},
        {"both checks pass", {moment, shearPasses, moment, shearPasses}, MessageKind::Information,
         {"All cases pass the moment check", "All cases pass the shear check"}},
        {"shear fails in one case", {moment, shearPasses, moment, shearFails}, MessageKind::Warning,
         {"All cases pass the moment check", "One or more cases FAIL the shear check"}},
        {"elastic pile", {noMoment, noShear}, MessageKind::Information,
         {"No moment check was made", "No shear check was made"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string report = "LRFD Performance by Load Case Combination\r\n";
        for (const std::string& line : c.lines)
            report += line + "\r\n";
        temp.WriteBytes("data/pile.kn10o", report);
        services.messages.Clear();
        Engine(0);
        CompRunClick(context);
        const auto& shown = services.messages.Messages();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown[0].kind, c.kind);
        EXPECT_EQ(shown[0].text.find("all cases passing"), std::string::npos);
        for (const std::string& phrase : c.says)
            EXPECT_NE(shown[0].text.find(phrase), std::string::npos) << phrase << " in " << shown[0].text;
    }
}

TEST_F(AnalysisRunFixture, RunTimeIsMeasuredAroundTheCall)
{
    class SteppingClock : public FixedClock {
    public:
        std::chrono::steady_clock::time_point Now() override
        {
            Advance(std::chrono::milliseconds(1250));
            return FixedClock::Now();
        }
    } clock;
    ClockService* previous = Services::SetClock(&clock);
    batch.BatchRunActive = true;
    batch.BatchFileNumber = 1;
    Engine(0);
    CompRunClick(context);
    Services::SetClock(previous);
    EXPECT_EQ(batch.RunMessagesMemo, std::vector<std::string>{"File 1 was processed without errors in 1.250 seconds."});
}

TEST_F(AnalysisRunFixture, MissingLibraryKeepsTheOldPlotFile)
{
    temp.WriteBytes("data/pile.kn10p", "old plot file");
    context.engineLibrary = temp.Path() / "program" / EngineLibraryFileName;
    Engine(0);
    CompRunClick(context);
    EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{"Failure to load library libKalno10CE.so"});
    EXPECT_EQ(temp.ReadBytes("data/pile.kn10p"), "old plot file");
    EXPECT_FALSE(fs::exists(dataFolder / "testengine.log"));
    EXPECT_EQ(events.list, (Events{"hide all", "deactivate child", "save", "run ended"}));
    ExpectCleanedUp();
}

TEST_F(AnalysisRunFixture, MissingEntryPointIsReportedAfterTheCleanUp)
{
    temp.WriteBytes("data/pile.kn10p", "old plot file");
    context.engineLibrary = KALNO_TEST_ENGINE_NO_ENTRY;
    CompRunClick(context);
    EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{"Failure to find function KGO in library"});
    EXPECT_FALSE(fs::exists(PlotFile()));
    EXPECT_EQ(events.list, (Events{"hide all", "deactivate child", "save", "begin wait", "end wait", "run ended"}));
    ExpectCleanedUp();
}

TEST_F(AnalysisRunFixture, LibraryIsLoadedByItsAbsolutePathAndFreedOnEveryPath)
{
    services.UseFakeLibraries();
    static int calls = 0;
    calls = 0;
    const auto kgo = +[](std::int32_t, std::int32_t) -> std::int32_t {
        ++calls;
        return 0;
    };
    const fs::path engine = temp.Path() / "program" / EngineLibraryFileName;
    const fs::path noEntry = temp.Path() / "other" / EngineLibraryFileName;
    services.libraries.AddLibrary(engine, {{"KGO", reinterpret_cast<void*>(kgo)}});
    services.libraries.AddLibrary(noEntry, {});

    context.engineLibrary = engine;
    CompRunClick(context);
    context.engineLibrary = noEntry;
    CompRunClick(context);

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(services.libraries.OpenCount(), 0);
    EXPECT_EQ(services.libraries.Calls(),
              (Events{"load " + engine.string(), "find KGO", "free " + engine.string(), "load " + noEntry.string(),
                      "find KGO", "free " + noEntry.string()}));
    ExpectCleanedUp();
}

TEST(EngineLibraryPath, IsAbsoluteBesideTheProgram)
{
    const fs::path path = EngineLibraryPath("relative/bin");
    EXPECT_TRUE(path.is_absolute());
    EXPECT_EQ(path.filename(), "libKalno10CE.so");
    EXPECT_EQ(path.parent_path(), fs::absolute("relative/bin"));
}

TEST_F(AnalysisRunFixture, NewDataWithTheSaveDialogCancelledIsNotRun)
{
    document.data.FileName = DefaultUSCSFileName;
    Engine(0);
    CompRunClick(context);
    EXPECT_EQ(events.list, (Events{"hide all", "deactivate child", "save"}));
    EXPECT_TRUE(services.messages.Messages().empty());
    EXPECT_EQ(document.saves, 0);
    EXPECT_FALSE(fs::exists(elsewhere / NamesFileName));
    EXPECT_FALSE(fs::exists(dataFolder / "testengine.log"));
    EXPECT_EQ(fs::current_path(), elsewhere);
}

TEST_F(AnalysisRunFixture, NewDataSavedUnderANameIsRun)
{
    document.data.FileName = DefaultUSCSFileName;
    document.saveAsName = (dataFolder / "pile.kn10d").string();
    Engine(0);
    CompRunClick(context);
    EXPECT_EQ(document.saves, 1);
    EXPECT_EQ(EngineLog(), "call 10004 1 0\n" + Names(*document.saveAsName) + "end\n");
}

TEST_F(AnalysisRunFixture, FileListThatCannotBeWrittenStopsTheRun)
{
    fs::create_directory(dataFolder / NamesFileName);
    Engine(0);
    CompRunClick(context);
    ASSERT_EQ(services.messages.Texts().size(), 1u);
    EXPECT_TRUE(services.messages.Texts()[0].starts_with("An Access Violation has occurred when trying to run an "
                                                         "analysis.\r\rThis error can be caused by trying to write"));
    EXPECT_FALSE(fs::exists(dataFolder / "testengine.log"));
    EXPECT_EQ(fs::current_path(), elsewhere);
}

TEST_F(AnalysisRunFixture, LineBreakInAFileListLineStopsTheRun)
{
    document.userCompany = "Pile\nWorks";
    Engine(0);
    CompRunClick(context);
    ASSERT_EQ(services.messages.Texts().size(), 1u);
    EXPECT_TRUE(services.messages.Texts()[0].starts_with("The input file name, the user name or the organization "
                                                         "contains a line break"));
    EXPECT_FALSE(fs::exists(dataFolder / "testengine.log"));
    ExpectCleanedUp();
}

// The file list is Windows-1252 wherever that holds every name exactly. A name it cannot hold (a character
// outside it, bytes that are no UTF-8) makes the whole list the names' own bytes after the UTF-8 mark; so
// does a list whose Windows-1252 bytes would begin like the mark.
TEST_F(AnalysisRunFixture, TheFileListHoldsEveryNameExactly)
{
    struct Case {
        std::string name;
        std::string company;
        std::string expectedList;
    };
    const std::string folder = dataFolder.string() + "/";
    const auto list = [&](const std::string& name, const std::string& company) {
        const std::string stem = name.substr(0, name.size() - std::string(".kn10d").size());
        return folder + name + "\r\n" + folder + stem + ".kn10o\r\n" + folder + stem + ".kn10p\r\n" + folder + stem +
               ".kn10r\r\nJo Engineer\r\n" + company + "\r\n";
    };
    const Case cases[] = {
        {"Caf\xC3\xA9 pile.kn10d", "Pile Works", list("Caf\xE9 pile.kn10d", "Pile Works")},
        {"pile.kn10d", "Pile Works \xE2\x82\xAC", list("pile.kn10d", "Pile Works \x80")},
        {"\xCE\xA9mega pile.kn10d", "Pile Works", "\xEF\xBB\xBF" + list("\xCE\xA9mega pile.kn10d", "Pile Works")},
        {"caf\xE9 pile.kn10d", "Pile Works", "\xEF\xBB\xBF" + list("caf\xE9 pile.kn10d", "Pile Works")},
        {"pile.kn10d", "\xE7\x94\xB0\xE4\xB8\xAD", "\xEF\xBB\xBF" + list("pile.kn10d", "\xE7\x94\xB0\xE4\xB8\xAD")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + c.company);
        fs::remove(dataFolder / "testengine.log");
        document.data.FileName = folder + c.name;
        document.userCompany = c.company;
        Engine(0);
        CompRunClick(context);
        EXPECT_EQ(EngineLog(), "call 10004 1 0\n" + c.expectedList + "end\n");
        ExpectCleanedUp();
    }
    EXPECT_TRUE(services.messages.Messages().empty());

    // A bare name that begins with what Windows-1252 would write as the mark.
    EXPECT_EQ(MarkedTextBytes(NamesFileText("\xC3\xAF\xC2\xBB\xC2\xBFpile.kn10d", "", "")).substr(0, 6),
              "\xEF\xBB\xBF\xC3\xAF\xC2");
}

// Runs in one folder take turns: a run that finds another running there waits for it, under the panel that
// says so, and then runs on its own file list; the list an ended run left is replaced.
TEST_F(AnalysisRunFixture, RunsInOneFolderTakeTurns)
{
    temp.WriteBytes("data/" + std::string(NamesFileName), "left by an ended run\r\n");
    Engine(0);
    const pid_t second = StartSecondRun();
    window.onWaitForTurn = [this] { ReleaseSecondRun(); };
    CompRunClick(context);
    EXPECT_EQ(SecondRunOutcome(second), 0);

    const std::string other = (dataFolder / "other.kn10d").string();
    EXPECT_EQ(EngineLog(), "call 10004 1 0\n" + Names(other) + "end\ncall 10004 1 0\n" + Names(document.data.FileName) +
                               "end\n");
    EXPECT_EQ(events.list, (Events{"hide all", "deactivate child", "save", "wait for turn", "end wait", "begin wait",
                                   "end wait", "init plots", "read plots", "summary window", "run ended"}));
    EXPECT_TRUE(services.messages.Messages().empty());
    ExpectCleanedUp();
}

// A run that the other run in its folder keeps waiting longer than it waits is refused with a message, and
// writes no file list.
TEST_F(AnalysisRunFixture, ARunThatWaitsTooLongForItsTurnIsRefused)
{
    Engine(0);
    context.turnWait = std::chrono::milliseconds(100);
    const pid_t second = StartSecondRun();
    CompRunClick(context);
    ReleaseSecondRun();
    EXPECT_EQ(SecondRunOutcome(second), 0);

    ASSERT_EQ(services.messages.Texts().size(), 1u);
    EXPECT_EQ(services.messages.Texts()[0],
              "Another analysis is running in the folder " + dataFolder.string() +
                  ".\r\rRuns in one folder take turns: please run this analysis again when the other one has ended.");
    EXPECT_EQ(EngineLog(), "call 10004 1 0\n" + Names((dataFolder / "other.kn10d").string()) + "end\n");
    ExpectCleanedUp();
}

TEST_F(AnalysisRunFixture, NoThrustEndsTheRunBeforeTheEngine)
{
    document.data.i_AnalysisType = 2;
    document.data.i_AxialThrustLoads = 0;
    document.tables.axialThrustLoads = {100, 200};
    Engine(0);
    CompRunClick(context);
    EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{"No loading data has been defined."});
    EXPECT_FALSE(fs::exists(dataFolder / "testengine.log"));
    EXPECT_EQ(events.list.back(), "save");
    ExpectCleanedUp();
}

class ThrustLevelFixture : public AnalysisRunFixture {
protected:
    ThrustLevelFixture()
    {
        document.tables.pileHeadLoads = {{1, 10, 0, 100}, {1, 10, 0, 200}, {1, 10, 0, 100}};
        document.data.i_NumSections = 2;
        SectionRec& s = document.data.SectionData[2];
        s.i_SectionType = 13;
        s.b_InpNLEI_InputMvsEI = true;
        s.i_InpNLEI_Num_AxialThrusts = 1;
        s.rd_InpNLEI_AxialThrust[1] = 40;
        s.i_InpNLEI_NumPointsPerThrust[1] = 3;
        for (int p = 1; p <= 3; ++p) {
            s.Sect_InpNLEI_Moment[p][1] = 10.0L * p;
            s.Sect_InpNLEI_EI[p][1] = 1000.0L / p;
        }
        Engine(0);
    }
    const SectionRec& Section() { return document.data.SectionData[2]; }
};

TEST_F(ThrustLevelFixture, YesCompletesTheSectionAndEndsWithoutRunning)
{
    services.messages.Answer(MessageAnswer::Yes);
    CompRunClick(context);
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_EQ(services.messages.Messages()[0].kind, MessageKind::Warning);
    EXPECT_EQ(services.messages.Messages()[0].text, ThrustLevelQuestion(2));
    EXPECT_TRUE(services.messages.Texts()[0].starts_with("There is an inconsistency problem with the data for pile "
                                                         "section 2.\r\r"));
    EXPECT_EQ(Section().i_InpNLEI_Num_AxialThrusts, 2);
    EXPECT_EQ(Section().rd_InpNLEI_AxialThrust[2], 80);
    EXPECT_EQ(Section().i_InpNLEI_NumPointsPerThrust[2], 3);
    EXPECT_EQ(Section().Sect_InpNLEI_Moment[3][2], 30);
    EXPECT_EQ(Section().Sect_InpNLEI_EI[2][2], 500);
    EXPECT_TRUE(document.changed);
    EXPECT_FALSE(fs::exists(dataFolder / "testengine.log"));
    ExpectCleanedUp();
}

TEST_F(ThrustLevelFixture, NoLeavesTheSectionAsItWas)
{
    services.messages.Answer(MessageAnswer::No);
    CompRunClick(context);
    EXPECT_EQ(Section().i_InpNLEI_Num_AxialThrusts, 1);
    EXPECT_FALSE(document.changed);
    EXPECT_FALSE(fs::exists(dataFolder / "testengine.log"));
    ExpectCleanedUp();
}

TEST_F(ThrustLevelFixture, ZeroLevelGetsASecondLevelOf100)
{
    document.data.SectionData[2].rd_InpNLEI_AxialThrust[1] = 0;
    services.messages.Answer(MessageAnswer::Yes);
    CompRunClick(context);
    EXPECT_EQ(Section().rd_InpNLEI_AxialThrust[2], 100);
}

TEST_F(ThrustLevelFixture, OneDistinctThrustAsksNothing)
{
    document.tables.pileHeadLoads = std::vector<PileHeadLoadRow>(7, {1, 10, 0, 5});
    CompRunClick(context);
    EXPECT_TRUE(services.messages.Messages().empty());
    EXPECT_EQ(EngineLog().substr(0, 4), "call");
}

TEST_F(ThrustLevelFixture, BatchRunAsksTheQuestionAndSkipsTheFileOnNo)
{
    batch.BatchRunActive = true;
    batch.BatchFileNumber = 2;
    services.messages.Answer(MessageAnswer::No);
    CompRunClick(context);
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_EQ(services.messages.Messages()[0].buttons, MessageButtons::YesNo);
    ASSERT_EQ(batch.RunMessagesMemo.size(), 1u);
    EXPECT_TRUE(batch.RunMessagesMemo[0].ends_with(" The file was not run."));
    EXPECT_TRUE(batch.RunMessagesMemo[0].starts_with("File 2: There is an inconsistency problem"));
    EXPECT_EQ(Section().i_InpNLEI_Num_AxialThrusts, 1);
    ExpectCleanedUp();
}

TEST_F(AnalysisRunFixture, OldPlotFileThatCannotBeDeletedStopsBeforeTheCall)
{
    fs::create_directories(PlotFile() / "held");
    Engine(0);
    CompRunClick(context);
    ASSERT_EQ(services.messages.Texts().size(), 1u);
    EXPECT_TRUE(services.messages.Texts()[0].starts_with("An Access Violation has occurred"));
    EXPECT_FALSE(fs::exists(dataFolder / "testengine.log"));
    EXPECT_EQ(std::count(events.list.begin(), events.list.end(), "read plots"), 0);
    EXPECT_EQ(events.list.back(), "run ended");
    ExpectCleanedUp();
}

} // namespace
