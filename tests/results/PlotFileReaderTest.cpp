#include "results/PlotFileReader.h"

#include "ResultFixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(PlotFileReader, GoldenFileInUsUnits)
{
    ResultStore store;
    PlotReadStatus status = ReadPlotFileText(GoldenPlotText(), store);
    ASSERT_EQ(status.Outcome, PlotReadOutcome::Read) << status.Line;
    EXPECT_EQ(status.Header.Kind, 3);
    EXPECT_EQ(status.Header.Units, 1);
    EXPECT_TRUE(status.Header.Stiffness);

    // Block 1, stored as written; a capacity of 0 becomes the largest positive moment.
    ASSERT_EQ(store.McNumSections(), 2);
    ASSERT_EQ(store.McNumThrusts(0), 2);
    EXPECT_EQ(store.McNumPoints(0, 0), 3);
    EXPECT_EQ(store.Mc[0].Levels[0].MomentCapacity, 40);
    EXPECT_EQ(store.Mc[0].Levels[1].Thrust, 100);
    EXPECT_EQ(store.Mc[0].Levels[1].MomentCapacity, 350);
    EXPECT_EQ(store.Mc[0].Levels[1].Points[1].EI, 600);
    EXPECT_EQ(store.Mc[0].Levels[1].Points[1].Curvature, 0.0008L);
    EXPECT_EQ(store.McNumThrusts(1), 1);
    EXPECT_EQ(store.Mc[1].Levels[0].Thrust, 50);

    // Block 2, stored as written (depth in inches).
    ASSERT_EQ(store.PyNumCurves(), 2);
    EXPECT_EQ(store.Py[0].Depth, 120);
    EXPECT_EQ(store.Py[0].Direction, 1);
    EXPECT_EQ(store.Py[1].Direction, 2);
    ASSERT_EQ(store.Py[1].Points.size(), 3u);
    EXPECT_EQ(store.Py[1].Points[2].P, -90);

    // Block 3: the second load case has no response; US depths to feet, moments and shears to kips.
    ASSERT_EQ(store.NumLoadCases(), 3);
    EXPECT_EQ(store.NumNodes, 3);
    ASSERT_EQ(store.NumResultCases(), 2);
    EXPECT_EQ(store.ResultCaseIndex[0], 0);
    EXPECT_EQ(store.ResultCaseIndex[1], 2);
    EXPECT_FALSE(store.LoadCases[1].HasResponse);
    EXPECT_EQ(store.LoadCases[1].Nodes[1].Depth, 0);
    const auto& first = store.LoadCases[0].Nodes[1];
    EXPECT_EQ(first.Depth, 10);
    EXPECT_EQ(first.Deflection, 0.2L);
    EXPECT_EQ(first.Moment, 2.5L);
    EXPECT_EQ(first.Shear, 5);
    EXPECT_EQ(first.SoilReaction, 50);
    EXPECT_EQ(first.EI, 2e10L);
    EXPECT_EQ(first.SoilModulus, 250);
    // A node line of 6 words carries no EI.
    EXPECT_EQ(store.ResultCase(1).Nodes[1].EI, 2.5e10L);
    EXPECT_EQ(store.ResultCase(1).Nodes[2].EI, 0);
    EXPECT_EQ(store.ResultCase(1).Nodes[2].Depth, 20);

    // Top deflection against length: 2.0, 1.5, -0.3, 0.1 keeps two rows, the others zero.
    EXPECT_TRUE(store.LoadCases[0].YtopVsLPresent);
    EXPECT_EQ(store.LoadCases[0].YtopVsLCount, 2);
    EXPECT_EQ(store.LoadCases[0].YtopRows[1].Length, 40);
    const auto& third = store.LoadCases[2];
    EXPECT_EQ(third.YtopVsLCount, 2);
    ASSERT_EQ(third.YtopRows.size(), 4u);
    EXPECT_EQ(third.YtopRows[1].Deflection, 1.5L);
    EXPECT_EQ(third.YtopRows[2].Length, 0);
    EXPECT_EQ(third.YtopRows[2].Deflection, 0);
    EXPECT_EQ(third.YtopRows[3].Deflection, 0);
    EXPECT_FALSE(store.LoadCases[1].YtopVsLPresent);

    // Block 4, by result case.
    ASSERT_EQ(store.LoadSummaries.size(), 2u);
    EXPECT_EQ(store.LoadSummaries[0].Load, 10);
    EXPECT_EQ(store.LoadSummaries[0].MaxMoment, -250);
    EXPECT_EQ(store.LoadSummaries[1].TopDeflection, 1);

    // Block 5; the availability flags are the plots' business.
    ASSERT_EQ(store.StiffNumPoints(), 2);
    EXPECT_EQ(store.Stiffness[1].K33, 5500);
    EXPECT_EQ(store.Stiffness[1].Rotation, 0.02L);
    EXPECT_FALSE(store.StiffVsDisplacementAvailable);

    // Block 6: mode 2, the fixed-head rows after the pinned ones, moments as absolute values.
    EXPECT_EQ(store.PushoverPinnedCount, 3);
    EXPECT_EQ(store.PushoverFixedCount, 2);
    EXPECT_EQ(store.PushoverHeadMode, 2);
    ASSERT_EQ(store.PushoverCount(), 5);
    EXPECT_EQ(store.Pushover[0].MaxMoment, 5000);
    EXPECT_EQ(store.Pushover[3].Shear, 1500);
    EXPECT_EQ(store.Pushover[3].MaxMoment, 7000);

    // Block 7.
    ASSERT_EQ(store.BucklingCount(), 2);
    EXPECT_EQ(store.BucklingCapacity, 1234567.8L);
    EXPECT_EQ(store.BucklingFitA, 0.001L);
    EXPECT_EQ(store.Buckling[1].Thrust, 200000);
}

TEST(PlotFileReader, GoldenFileInSiUnitsIsStoredAsWritten)
{
    ResultStore store;
    ASSERT_TRUE(ReadPlotFileText(GoldenPlotText(2), store).Ok());
    const auto& node = store.LoadCases[0].Nodes[1];
    EXPECT_EQ(node.Depth, 120);
    EXPECT_EQ(node.Moment, 2500);
    EXPECT_EQ(node.Shear, 5000);
    EXPECT_EQ(store.LoadCases[0].YtopRows[1].Length, 480);
    EXPECT_EQ(store.LoadSummaries[0].Load, 10000);
    EXPECT_EQ(store.LoadSummaries[0].MaxMoment, -250000);
    EXPECT_EQ(store.Mc[0].Levels[0].MomentCapacity, 40);
    EXPECT_EQ(store.Py[0].Depth, 120);
}

TEST(PlotFileReader, LayoutVariants)
{
    ResultStore store;
    // Empty and header-only files are no error and leave the store empty.
    for (const char* text : {"", "3 1 1\r\n", "1 1 0\n\n"}) {
        store.Mc.emplace_back();
        EXPECT_EQ(ReadPlotFileText(text, store).Outcome, PlotReadOutcome::NoData) << text;
        EXPECT_EQ(store.McNumSections(), 0);
    }

    // Kind 2 holds only block 1.
    ASSERT_TRUE(ReadPlotFileText("2 2 0\n1\n1\n1 10 0\n-3 1 1\n", store).Ok());
    EXPECT_EQ(store.McNumSections(), 1);
    EXPECT_EQ(store.Mc[0].Levels[0].MomentCapacity, 0);

    // Kind 1 has no block 1; counts of 0 and a pushover line without its mode word; no block 5 when
    // the stiffness flag is 0, whatever follows.
    ASSERT_TRUE(ReadPlotFileText("1 2 0\n0\n0 0\n0 0\n0\n", store).Ok());
    EXPECT_EQ(store.McNumSections(), 0);
    EXPECT_EQ(store.NumLoadCases(), 0);
    EXPECT_EQ(store.PushoverCount(), 0);
    EXPECT_EQ(store.StiffNumPoints(), 0);
    EXPECT_FALSE(store.StiffVsForceAvailable);

    // Mode 1 reads the fixed rows from position 0; an unknown mode reads none.
    ASSERT_TRUE(ReadPlotFileText("1 2 0\n0\n0 0\n4 1 1\n0 0 0.5 10 -20\n0\n", store).Ok());
    ASSERT_EQ(store.PushoverCount(), 1);
    EXPECT_EQ(store.Pushover[0].MaxMoment, 20);
    ASSERT_TRUE(ReadPlotFileText("1 2 0\n0\n0 0\n4 1 7\n0\n", store).Ok());
    EXPECT_EQ(store.PushoverCount(), 0);

    // EI on node index 100 and up needs only 14 words; index 99 needs 15.
    std::string text = "1 2 0\n0\n1 101\n1 1\n";
    for (int i = 0; i < 101; ++i)
        text += std::to_string(i) + " 0 0 0 0 7 1 1 1 1 1 1 1 1\n"; // 14 words
    text += "0\n0 0 0 0\n0 0\n0\n";
    ASSERT_TRUE(ReadPlotFileText(text, store).Ok());
    EXPECT_EQ(store.LoadCases[0].Nodes[99].EI, 0);
    EXPECT_EQ(store.LoadCases[0].Nodes[100].EI, 7);
    // A count written as a real is rounded, halves to even.
    ASSERT_TRUE(ReadPlotFileText("2 2 0\n1\n1\n2.5 10 0\n1 1 1\n2 2 2\n", store).Ok());
    EXPECT_EQ(store.McNumPoints(0, 0), 2);
}

struct FailureCase {
    const char* name;
    std::string text;
    PlotReadOutcome outcome;
    const char* messagePart;
};

TEST(PlotFileReader, DefectiveFilesFail)
{
    const std::string response = "1 1 0\n0\n1 2\n1 1\n";
    const FailureCase cases[] = {
        {"after a case line with response", response, PlotReadOutcome::Truncated, "pile response is missing"},
        {"before the number of load cases", "1 1 0\n0\n", PlotReadOutcome::Truncated, "number of load cases"},
        {"inside block 1", "3 1 0\n1\n1\n2 10 0\n1 1 1\n", PlotReadOutcome::Truncated, "moment-curvature"},
        {"after the section count", "2 1 0\n1\n", PlotReadOutcome::Truncated, "moment-curvature"},
        {"inside the p-y curves", "1 1 0\n1\n10 2 1\n0 0\n", PlotReadOutcome::Truncated, "computed p-y values"},
        {"before the load summary", "1 1 0\n0\n1 1\n1 1\n0 0 0 0 0 0\n0\n", PlotReadOutcome::Truncated,
         "load-deflection"},
        {"inside the stiffness rows", "1 1 1\n0\n0 0\n2\n1 2 3 4 5 6 7 8\n", PlotReadOutcome::Truncated,
         "pile-head stiffness"},
        {"before the pushover line", "1 1 0\n0\n0 0\n", PlotReadOutcome::Truncated, "pushover"},
        {"before the buckling line", "1 1 0\n0\n0 0\n0 0\n", PlotReadOutcome::Truncated, "buckling"},
        {"a word of letters", "1 1 0\nabc\n", PlotReadOutcome::FormatError, "graphics output file."},
        {"a number with a comma", "1 1 0\n0\n0 0\n0 0\n1 1,5 0 0\n0 0 0\n", PlotReadOutcome::FormatError,
         "kn10p"},
        {"a missing word", response + "0 0 0 0\n", PlotReadOutcome::FormatError, "kn10p"},
        {"a blank line inside", "1 1 0\n\n0 0\n0 0\n0\n", PlotReadOutcome::FormatError, "kn10p"},
        {"too many sections", "2 1 0\n22\n", PlotReadOutcome::FormatError, "kn10p"},
        {"too many points per p-y curve", "1 1 0\n1\n10 19 1\n", PlotReadOutcome::FormatError, "kn10p"},
        {"too many nodes", "1 1 0\n0\n1 502\n", PlotReadOutcome::FormatError, "kn10p"},
        {"too many pushover rows", "1 1 0\n0\n0 0\n150 53 2\n", PlotReadOutcome::FormatError, "kn10p"},
        {"a huge count", "1 1 0\n1E300\n", PlotReadOutcome::FormatError, "kn10p"},
        {"infinity", "1 1 0\n0\n0 0\n0 0\n1 inf 0 0\n0 0 0\n", PlotReadOutcome::FormatError, "kn10p"},
    };
    for (const FailureCase& c : cases) {
        ResultStore store;
        PlotReadStatus status = ReadPlotFileText(c.text, store);
        EXPECT_EQ(status.Outcome, c.outcome) << c.name;
        EXPECT_FALSE(status.Ok()) << c.name;
        EXPECT_NE(status.Message.find(c.messagePart), std::string::npos) << c.name << ": " << status.Message;
        EXPECT_EQ(status.Message.find("1234"), std::string::npos) << c.name;
    }
}

std::string Repeat(const std::string& line, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line;
    return text;
}

TEST(PlotFileReader, CountsUpToTheCapacities)
{
    const std::string emptyTail = "0 0\n0 0\n0\n"; // no load cases, no pushover, no buckling
    struct Case {
        const char* name;
        int capacity;
        std::function<std::string(int)> file;
    };
    // Each file has one count at `n` and every other block empty.
    const Case cases[] = {
        {"sections", ResultStore::MaxSections, [](int n) { return "2 1 0\n" + std::to_string(n) + "\n" + Repeat("0\n", n); }},
        {"thrust levels", ResultStore::MaxThrustLevels,
         [](int n) { return "2 1 0\n1\n" + std::to_string(n) + "\n" + Repeat("0 1 1\n", n); }},
        {"curve points", ResultStore::MaxCurvePoints,
         [](int n) { return "2 1 0\n1\n1\n" + std::to_string(n) + " 1 0\n" + Repeat("1 2 3\n", n); }},
        {"p-y curves", ResultStore::MaxPyCurves,
         [&](int n) { return "1 1 0\n" + std::to_string(n) + "\n" + Repeat("1 0 1\n", n) + emptyTail; }},
        {"p-y points", ResultStore::MaxPyPoints,
         [&](int n) { return "1 1 0\n1\n1 " + std::to_string(n) + " 1\n" + Repeat("1 2\n", n) + emptyTail; }},
        {"load cases", ResultStore::MaxLoadCases,
         [](int n) { return "1 1 0\n0\n" + std::to_string(n) + " 0\n" + Repeat("1 0\n", n) + "0 0\n0\n"; }},
        {"nodes", ResultStore::MaxNodes,
         [](int n) {
             return "1 1 0\n0\n1 " + std::to_string(n) + "\n1 1\n" + Repeat("1 2 3 4 5\n", n) +
                    "0\n1 2 3 4 5\n0 0\n0\n";
         }},
        {"top deflection rows", ResultStore::MaxYtopRows,
         [](int n) {
             return "1 1 0\n0\n1 0\n1 1\n" + std::to_string(n) + "\n" + Repeat("1 1\n", n) + "1 2 3 4 5\n0 0\n0\n";
         }},
        {"stiffness rows", ResultStore::MaxStiffnessRows,
         [](int n) { return "1 1 1\n0\n0 0\n" + std::to_string(n) + "\n" + Repeat("1 2 3 4 5 6 7 8\n", n) + "0 0\n0\n"; }},
        {"pushover rows", ResultStore::MaxPushoverRows,
         [](int n) { return "1 1 0\n0\n0 0\n" + std::to_string(n) + " 0 0\n" + Repeat("0 0 1 2 3\n", n) + "0\n"; }},
        {"buckling rows", ResultStore::MaxBucklingRows,
         [](int n) { return "1 1 0\n0\n0 0\n0 0\n" + std::to_string(n) + " 1 1 1\n" + Repeat("1 2\n", n); }},
    };
    for (const Case& c : cases) {
        ResultStore store;
        EXPECT_EQ(ReadPlotFileText(c.file(c.capacity), store).Outcome, PlotReadOutcome::Read) << c.name;
        EXPECT_EQ(ReadPlotFileText(c.file(c.capacity + 1), store).Outcome, PlotReadOutcome::FormatError) << c.name;
    }
}

TEST(PlotFileReader, EveryCutOfTheGoldenFileFails)
{
    const std::string text = GoldenPlotText();
    std::size_t lines = 0;
    for (std::size_t pos = 0; (pos = text.find('\n', pos)) != std::string::npos; ++pos) {
        ++lines;
        if (lines < 2 || pos + 1 == text.size())
            continue;
        ResultStore store;
        PlotReadStatus status = ReadPlotFileText(text.substr(0, pos + 1), store);
        EXPECT_EQ(status.Outcome, PlotReadOutcome::Truncated) << "cut after line " << lines;
        // A cut inside a line leaves a line with missing words.
        std::size_t lineStart = text.rfind('\n', pos - 1) + 1;
        std::size_t blank = text.find(' ', lineStart);
        if (blank != std::string::npos && blank < pos) {
            PlotReadStatus midLine = ReadPlotFileText(text.substr(0, blank), store);
            EXPECT_FALSE(midLine.Ok()) << "cut inside line " << lines;
        }
    }
    EXPECT_EQ(lines, 54u);
}

TEST(PlotFileReader, MissingFileIsAnIoError)
{
    ResultStore store;
    store.Py.emplace_back();
    PlotReadStatus status = ReadPlotFile(std::string(KALNO_FIXTURES) + "/no such file.kn10p", store);
    EXPECT_EQ(status.Outcome, PlotReadOutcome::IoError);
    EXPECT_EQ(store.PyNumCurves(), 0);
    EXPECT_TRUE(ReadPlotFile(GoldenPlotPath(), store).Ok());
}

} // namespace
