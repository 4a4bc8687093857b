#include "results/GraphTitleFile.h"

#include <gtest/gtest.h>

namespace {

// A title file of `records` records, record r with caption "Title r" and r % 3 names.
std::string TitleText(int records)
{
    std::string text;
    for (int r = 0; r < records; ++r) {
        text += "Title " + std::to_string(r) + "\r\n" + std::to_string(r % 3) + "\r\n";
        for (int i = 0; i < r % 3; ++i)
            text += "Name " + std::to_string(r) + "." + std::to_string(i) + "\r\n";
    }
    return text;
}

TEST(GraphTitleFile, RoundTrip)
{
    ResultPlots plots;
    plots.pltPY.UserCaption = "";
    plots.pltDef.UserCaption = "   ";
    plots.pltDef.CurveName = "Load Case ";
    plots.pltDef.SetLineCount(3);
    plots.pltDef.Lines(1).SetLineName("Edited name");
    plots.pltDef.DefLineNames = {"", "unused", "Third"};
    plots.pltK33vsRota.UserCaption = "Last plot";
    plots.pltK33vsRota.SetLineCount(1);
    const std::string text = GraphTitleFileText(plots);
    EXPECT_EQ(text.substr(0, 15), "\r\n0\r\n   \r\n3\r\n\r\n");

    ResultPlots read;
    read.pltDef.SetLineCount(5);
    ASSERT_EQ(ReadGraphTitleText(text, read), GraphTitleReadOutcome::Read);
    EXPECT_EQ(read.pltDef.UserCaption, "   ");
    EXPECT_EQ(read.pltDef.DefLineNames, (std::vector<std::string>{"", "Edited name", "Third"}));
    EXPECT_EQ(read.pltK33vsRota.UserCaption, "Last plot");
    EXPECT_EQ(read.pltK33vsRota.DefLineNames, (std::vector<std::string>{"Curve #1"}));
    for (TGraphPlot* plot : read.All())
        EXPECT_EQ(plot->LineCount(), 0) << plot->Name;
    // Writing again gives the same file.
    for (TGraphPlot* plot : GraphTitlePlots(read))
        plot->SetLineCount(static_cast<int>(plot->DefLineNames.size()));
    EXPECT_EQ(GraphTitleFileText(read), text);
}

TEST(GraphTitleFile, LineBreaksInCaptionsAndNamesKeepTheRecordsInPlace)
{
    ResultPlots plots;
    plots.pltPY.UserCaption = "p-y\r\ncurves";
    plots.pltDef.UserCaption = "Deflection";
    plots.pltDef.SetLineCount(1);
    plots.pltDef.Lines(0).SetLineName("Case\n1");
    plots.pltK33vsRota.UserCaption = "Last plot";

    ResultPlots read;
    ASSERT_EQ(ReadGraphTitleText(GraphTitleFileText(plots), read), GraphTitleReadOutcome::Read);
    EXPECT_EQ(read.pltPY.UserCaption, "p-y  curves");
    EXPECT_EQ(read.pltDef.UserCaption, "Deflection");
    EXPECT_EQ(read.pltDef.DefLineNames, (std::vector<std::string>{"Case 1"}));
    EXPECT_EQ(read.pltK33vsRota.UserCaption, "Last plot");
}

TEST(GraphTitleFile, FifteenRecordsLeaveTheLastFourPlots)
{
    ResultPlots plots;
    plots.pltK22vsDef.UserCaption = "kept";
    plots.pltK22vsDef.DefLineNames = {"kept name"};
    plots.pltPY.UserCaptionOnTop = false;
    ASSERT_EQ(ReadGraphTitleText(TitleText(15), plots), GraphTitleReadOutcome::Read);
    EXPECT_EQ(plots.pltK22vsDef.UserCaption, "kept");
    EXPECT_EQ(plots.pltK22vsDef.DefLineNames.size(), 1u);
    EXPECT_FALSE(plots.pltK22vsDef.UserCaptionOnTop);
    EXPECT_EQ(plots.pltK33vsMoment.UserCaption, "Title 14");
    EXPECT_EQ(plots.pltK33vsMoment.DefLineNames, (std::vector<std::string>{"Name 14.0", "Name 14.1"}));
    EXPECT_TRUE(plots.pltK33vsMoment.UserCaptionOnTop);
    EXPECT_FALSE(plots.pltPY.UserCaptionOnTop); // pltPY keeps its own placement
    EXPECT_EQ(plots.pltPY.UserCaption, "Title 0");

    ResultPlots all;
    ASSERT_EQ(ReadGraphTitleText(TitleText(19), all), GraphTitleReadOutcome::Read);
    EXPECT_EQ(all.pltK33vsRota.UserCaption, "Title 18");
}

TEST(GraphTitleFile, CountLines)
{
    struct Case {
        const char* text;
        GraphTitleReadOutcome outcome;
        std::size_t pyNames;
    };
    const Case cases[] = {
        {"T\n3 x\na\nb\nc\n", GraphTitleReadOutcome::Read, 3},
        {"T\n\t2\na\nb\n", GraphTitleReadOutcome::Read, 2},
        {"T\n\n1\na\n", GraphTitleReadOutcome::Read, 1},      // a blank count line moves on once
        {"T\n-2\nD\n0\n", GraphTitleReadOutcome::Read, 0},
        {"T\nx\n", GraphTitleReadOutcome::BadCount, 0},
        {"T\n2.5\na\nb\n", GraphTitleReadOutcome::BadCount, 0},
        {"T\n", GraphTitleReadOutcome::BadCount, 0},           // a caption without its count
        {"T\n4\na\nb\n", GraphTitleReadOutcome::Missing, 2},  // fewer names than announced
        {"T\n99999999999\n", GraphTitleReadOutcome::BadCount, 0},
    };
    for (const Case& c : cases) {
        ResultPlots plots;
        EXPECT_EQ(ReadGraphTitleText(c.text, plots), c.outcome) << c.text;
        EXPECT_EQ(plots.pltPY.UserCaption, "T") << c.text;
        EXPECT_EQ(plots.pltPY.DefLineNames.size(), c.pyNames) << c.text;
    }
    // After a bad count in a later record the plots read before keep their new titles.
    ResultPlots plots;
    EXPECT_EQ(ReadGraphTitleText("P\n1\nname\nD\nbad\n", plots), GraphTitleReadOutcome::BadCount);
    EXPECT_EQ(plots.pltPY.DefLineNames, (std::vector<std::string>{"name"}));
    EXPECT_EQ(plots.pltDef.UserCaption, "D");
    EXPECT_EQ(ReadGraphTitleFile("/nonexistent/file.kn10t", plots), GraphTitleReadOutcome::IoError);
}

} // namespace
