#include "results/PlotData.h"

#include "components/Exceptions.h"

#include <gtest/gtest.h>

namespace {

TEST(PlotData, LineAndPointCounts)
{
    TGraphPlot plot;
    plot.SetLineCount(-3);
    EXPECT_EQ(plot.LineCount(), 0);
    plot.SetCount(5);
    EXPECT_EQ(plot.Count(), 0);

    plot.SetLineCount(3);
    ASSERT_EQ(plot.LineCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(plot.Lines(i).Count(), 0);
        EXPECT_EQ(plot.Lines(i).value, i + 1);
        EXPECT_EQ(plot.Lines(i).LineName(), "Curve #" + std::to_string(i + 1));
        EXPECT_TRUE(plot.Lines(i).Visible);
        EXPECT_TRUE(plot.Lines(i).Active);
    }

    plot.SetLineCount(1);
    plot.Lines(0).SetCount(10);
    for (int j = 0; j < 10; ++j)
        plot.Data(0, j) = {Real(j), Real(2 * j)};
    plot.SetLineCount(3);
    EXPECT_EQ(plot.Lines(1).Count(), 10);
    EXPECT_EQ(plot.Lines(2).Count(), 10);
    EXPECT_EQ(plot.Data(2, 9).x, 0);

    // Lines of the other sets take their count and value from the main lines too.
    plot.SetLayerLineCount(2);
    EXPECT_EQ(plot.LayerLines(1).Count(), 10);
    EXPECT_EQ(plot.LayerLines(1).value, 4);

    plot.Lines(0).SetCount(4);
    EXPECT_EQ(plot.Count(), 4);
    EXPECT_EQ(plot.Data(0, 3).y, 6);
    EXPECT_THROW(plot.Data(0, 4), EListError);
    EXPECT_THROW(plot.Lines(3), EListError);
    EXPECT_THROW(plot.Lines(-1), EListError);

    plot.SetCount(-2);
    EXPECT_EQ(plot.Lines(2).Count(), 0);
    EXPECT_TRUE(plot.HasSomethingToDraw());
    plot.SetLineCount(0);
    EXPECT_FALSE(plot.HasSomethingToDraw());
}

TEST(PlotData, LineNameRule)
{
    TGraphPlot plot;
    plot.CurveName = "Load Case ";
    plot.DefLineNames = {"first", "second"};
    plot.SetLineCount(4);
    plot.Lines(0).SetLineName("explicit");
    EXPECT_EQ(plot.Lines(0).LineName(), "explicit");
    EXPECT_EQ(plot.Lines(1).LineName(), "second");
    EXPECT_EQ(plot.Lines(3).LineName(), "Load Case 4");
    plot.Lines(3).value = 2.5L;
    EXPECT_EQ(plot.Lines(3).LineName(), "Load Case 2.5");
    // Default names belong to the main lines only.
    plot.SetLineCount2(1);
    EXPECT_EQ(plot.Lines2(0).LineName(), "Load Case 5");
}

TEST(PlotData, UnitsClamp)
{
    TGraphPlot plot;
    EXPECT_EQ(plot.Units(), 1);
    plot.SetUnits(7);
    EXPECT_EQ(plot.Units(), 3);
    plot.SetUnits(0);
    EXPECT_EQ(plot.Units(), 1);
    plot.SetUnits(2);
    EXPECT_EQ(plot.Units(), 2);
}

TEST(PlotData, ExpandPlotUnits)
{
    struct Case {
        const char* unitTemplate;
        int system;
        const char* expected;
    };
    const Case cases[] = {
        {"F/L", 1, "lbs/in"},          {"F/L", 2, "kN/m"},          {"F/L", 3, "F/L"},
        {"L2", 1, "ft"},               {"L2", 2, "m"},              {"L1", 2, "mm"},
        {"F-L^2", 1, "lbs-in^2"},      {"F-L^2", 2, "kN-m^2"},      {"L-F/Rad.", 1, "in-lbs/Rad."},
        {"L-F/Rad.", 2, "m-kN/Rad."},  {"F2/L2^2", 1, "tons/ft^2"},  {"F1", 1, "kips"},
        // Only one kind of force token is replaced: F1 wins over a plain F in the same template.
        {"F1/F", 1, "kips/F"},          {"L2-L", 1, "ft-L"},         {"", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpandPlotUnits(c.unitTemplate, c.system), c.expected) << c.unitTemplate << " " << c.system;
    EXPECT_EQ(AxisTitle("Depth, ", "L2", 1), "Depth (ft)");
    EXPECT_EQ(AxisTitle("Mobilized Bending Stiffness, EI, ", "F-L^2", 2), "Mobilized Bending Stiffness, EI (kN-m^2)");
    EXPECT_EQ(AxisTitle("Distributed Lateral Load Intensity ", "F/L", 1), "Distributed Lateral Load Intensity (lbs/in)");
    EXPECT_EQ(AxisTitle("Rotation", "", 2), "Rotation");
}

TEST(PlotData, RoundAwayFromZero)
{
    EXPECT_EQ(RoundAwayFromZero(1.2L), 2);
    EXPECT_EQ(RoundAwayFromZero(-1.2L), -2);
    EXPECT_EQ(RoundAwayFromZero(3), 3);
    EXPECT_EQ(RoundAwayFromZero(0), 0);
}

} // namespace
