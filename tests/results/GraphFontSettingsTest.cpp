#include "results/GraphFontSettings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(GraphFontSettings, DefaultsWriteTheTwentyEightLines)
{
    const std::string text = WriteGraphFontFile(GraphFontSettings{});
    EXPECT_EQ(text.rfind("GraphTitleFont Name Arial\r\nGraphTitleFont CharSet 1\r\nGraphTitleFont Color -16777208\r\n"
                                   "GraphTitleFont Size 10\r\nGraphTitleFont Style Normal\r\nAxisTitleFont Name Arial\r\n",
                        0),
              0u);
    EXPECT_NE(text.find("\r\nFooterFont Style Normal\r\n\r\nLineWidth 1\r\nApplyFontsToAllGraphs false\r\n"),
              std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 28);
}

TEST(GraphFontSettings, RoundTripAndTheReadingRules)
{
    GraphFontSettings settings;
    settings.AxisTitleFont = {"Times New Roman", 1, 0x0000ff, 14, true, false};
    settings.LegendFont.Italic = true;
    settings.FooterFont = {"Courier New", 1, 255, 8, true, true};
    settings.FooterText = "Project 12, pile A";
    settings.LineWidth = 7;
    settings.ApplyFontsToAllGraphs = true;
    GraphFontSettings read;
    ASSERT_TRUE(ReadGraphFontFile(WriteGraphFontFile(settings), read).Ok);
    EXPECT_EQ(read, settings);

    // "Normal" makes bold fonts regular; "True" is not the switch's word; 25 is read as it stands.
    std::string text = WriteGraphFontFile(GraphFontSettings{});
    text.replace(text.find("LineWidth 1"), 11, "LineWidth 25");
    text.replace(text.find("ApplyFontsToAllGraphs false"), 27, "ApplyFontsToAllGraphs True");
    GraphFontSettings bold;
    bold.GraphTitleFont.Bold = true;
    bold.ApplyFontsToAllGraphs = true;
    ASSERT_TRUE(ReadGraphFontFile(text, bold).Ok);
    EXPECT_FALSE(bold.GraphTitleFont.Bold);
    EXPECT_FALSE(bold.ApplyFontsToAllGraphs);
    EXPECT_EQ(bold.LineWidth, 25);
}

TEST(GraphFontSettings, ABadNumberOrAShortFileStopsWithTheValuesBeforeKept)
{
    std::string text = WriteGraphFontFile(GraphFontSettings{});
    text.replace(text.find("AxisTitleFont Size 10"), 21, "AxisTitleFont Size ten");
    text.replace(0, text.find("\r\n"), "GraphTitleFont Name Verdana");
    GraphFontSettings settings;
    const GraphFontRead result = ReadGraphFontFile(text, settings);
    EXPECT_FALSE(result.Ok);
    EXPECT_NE(result.Message.find("line 9"), std::string::npos);
    EXPECT_EQ(settings.GraphTitleFont.Name, "Verdana");

    GraphFontSettings shortRead;
    EXPECT_FALSE(ReadGraphFontFile("GraphTitleFont Name Arial\r\n", shortRead).Ok);
}

TEST(GraphFontSettings, ColourNumbersAreBlueGreenRedWithSystemColoursNegative)
{
    EXPECT_EQ(DecodeColourNumber(0x0000ff).Rgb, (RgbColour{255, 0, 0}));
    EXPECT_EQ(DecodeColourNumber(0xff8000).Rgb, (RgbColour{0, 128, 255}));
    EXPECT_TRUE(DecodeColourNumber(-16777208).System);
    EXPECT_EQ(DecodeColourNumber(-16777208).SystemIndex, 8);
    EXPECT_EQ(ColourNumber({0, 128, 255}), 0xff8000);

    GraphFontSettings settings;
    settings.AxisNumberFont = {"Verdana", 1, 0x00ff00, 12, false, true};
    const ChartStyle style = WithGraphFonts(ChartStyle{}, settings, [](int) { return RgbColour{1, 2, 3}; }, 96);
    EXPECT_EQ(style.AxisLabelFont, (ChartFont{"Verdana", 16, {0, 255, 0}, false, true}));
    EXPECT_EQ(style.TitleFont.Colour, (RgbColour{1, 2, 3}));
}

} // namespace
