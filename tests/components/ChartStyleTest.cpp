#include "components/charts/ChartStyle.h"

#include "components/charts/ChartDescription.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ChartStyle, TemplateRoundTripAndDefensiveReading)
{
    ChartStyle style = PresentationDesignStyle(true);
    style.TitleFont = {"Times New Roman", 22, {10, 20, 30}, false, true};
    style.GridVisible[2] = false;
    style.LegendAlignment = ChartLegendAlignment::Right;
    style.Background = {1, 2, 3};
    const std::string text = WriteChartTemplate(style);
    EXPECT_EQ(ReadChartTemplate(text, ChartStyle{}), style);

    // Unknown keys, bad values and out-of-range numbers leave the base's values.
    const ChartStyle base = PresentationDesignStyle(false);
    const auto read = ReadChartTemplate("Kalno chart template 1\nTitleFont.Size = 9999\nPlotArea = red\n"
                                        "Evil.Key = 1\nLegend = Top\nPrintMargins = 1 2 3\nGrid.Top = false\n",
                                        base);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->TitleFont.PixelSize, base.TitleFont.PixelSize);
    EXPECT_EQ(read->PlotArea, base.PlotArea);
    EXPECT_EQ(read->LegendAlignment, ChartLegendAlignment::Top);
    EXPECT_FALSE(read->GridVisible[2]);
    EXPECT_FALSE(ReadChartTemplate("TitleFont.Size = 10\n", base));
    EXPECT_FALSE(ReadChartTemplate("", base));
}

TEST(ChartDescription, ExponentLabelsOnlyForCompactAxesWithLongNumbers)
{
    const std::pair<double, const char*> labels[] = {
        {0, "0"}, {5e5, "5E5"}, {-2.5e7, "-2.5E7"}, {1.234e6, "1.23E6"}, {9.999e5, "1E6"}, {1e5, "1E5"}};
    for (const auto& [value, text] : labels)
        EXPECT_EQ(ExponentLabel(value), text) << value;
    ChartAxis axis;
    ChartTicks ticks{-2e5, 0, 5e4, 5};
    EXPECT_FALSE(ExponentLabels(axis, ticks));
    axis.CompactLabels = true;
    EXPECT_TRUE(ExponentLabels(axis, ticks));
    EXPECT_FALSE(ExponentLabels(axis, ChartTicks{0, 5e4, 1e4, 6}));
}

TEST(ChartDescription, AxisNumbersReadApartWhateverTheFormatAllows)
{
    ChartAxis deflection;
    deflection.LabelFormat = "###,##0.####";
    EXPECT_EQ(AxisTickTexts(deflection, ChartTicks{0, 4e-5, 2e-5, 3}),
              (std::vector<std::string>{"0.00000", "0.00002", "0.00004"}));
    EXPECT_EQ(AxisTickTexts(deflection, ChartTicks{0, 20000, 10000, 3}),
              (std::vector<std::string>{"0", "10,000", "20,000"}));
    ChartAxis curvature;
    curvature.LabelFormat = "###,###,###,##0.0##############";
    EXPECT_EQ(AxisTickTexts(curvature, ChartTicks{-2e-8, 2e-8, 2e-8, 3}),
              (std::vector<std::string>{"-2E-8", "0", "2E-8"}));
    ChartAxis compact;
    compact.CompactLabels = true;
    EXPECT_EQ(AxisTickTexts(compact, ChartTicks{0, 4e5, 2e5, 3}), (std::vector<std::string>{"0", "2E5", "4E5"}));
}

TEST(ChartDescription, LabelDecimalsAndTicks)
{
    EXPECT_EQ(LabelDecimals("###,##0.####", 0.25), 2);
    EXPECT_EQ(LabelDecimals("###,##0.####", 0.00001), 4);
    EXPECT_EQ(LabelDecimals("###,###,###,##0.0###", 10), 1);
    EXPECT_EQ(LabelDecimals("", 0.5), 1);
    EXPECT_EQ(LabelDecimals("#,##0", 0.5), 0);
    EXPECT_TRUE(LabelGroups("###,##0.####"));
    EXPECT_FALSE(LabelGroups("0.0"));

    const ChartTicks ticks = NiceTicks({0.13, 9.7, false}, false, false);
    EXPECT_EQ(ticks.Low, 0);
    EXPECT_EQ(ticks.High, 10);
    EXPECT_EQ(ticks.Step, 2);
    const ChartTicks kept = NiceTicks({0, 9.7, false}, true, false);
    EXPECT_EQ(kept.Low, 0);

    const std::vector<double> values = TickValues({-0.6, 0.6, 0.2, 7});
    ASSERT_EQ(values.size(), 7u);
    EXPECT_EQ(values[3], 0.0);
    EXPECT_FALSE(std::signbit(values[3]));

    ChartDescription description;
    description.Series.emplace_back().Points = {{0, 0.3}, {0, 9.2}};
    description.Axis(ChartAxisId::Left).TickInterval = 2.5;
    const ChartTicks own = AxisTicks(description, ChartAxisId::Left);
    EXPECT_EQ(own.Low, 0);
    EXPECT_EQ(own.High, 10);
    EXPECT_EQ(own.Step, 2.5);
    description.Axis(ChartAxisId::Left).TickInterval = 1e-9; // too many ticks: a round step instead
    EXPECT_EQ(AxisTicks(description, ChartAxisId::Left).Step, 2);
}

TEST(ChartDescription, ZoomTakesThePartOfEachAxisUnderTheRectangle)
{
    ChartDescription description;
    ChartSeries& series = description.Series.emplace_back();
    series.Axis = ChartAxisId::Top;
    series.Points = {{0, 0}, {10, 100}};
    description.Axis(ChartAxisId::Left).Inverted = true; // depth downwards: the top of the area is 0
    // The upper left quarter of the area.
    const ChartDescription zoomed = ZoomedDescription(description, 0, 0.5, 0, 0.5);
    EXPECT_EQ(zoomed.Axis(ChartAxisId::Top).Minimum, 0);
    EXPECT_EQ(zoomed.Axis(ChartAxisId::Top).Maximum, 5);
    EXPECT_EQ(zoomed.Axis(ChartAxisId::Left).Minimum, 0);
    EXPECT_EQ(zoomed.Axis(ChartAxisId::Left).Maximum, 50);
    EXPECT_FALSE(zoomed.Axis(ChartAxisId::Left).AutoMinimum);
    description.Axis(ChartAxisId::Left).Inverted = false;
    EXPECT_EQ(ZoomedDescription(description, 0, 0.5, 0, 0.5).Axis(ChartAxisId::Left).Minimum, 50);
}

TEST(ChartDescription, SkippedPointsAndCsv)
{
    ChartDescription description;
    ChartSeries& series = description.Series.emplace_back();
    series.Title = "Load, \"A\"";
    series.Axis = ChartAxisId::Bottom;
    series.Add(1, 2);
    series.Add(1.0 / 0.0 * 1, 3);
    series.Add(0.0 / 0.0 * 1, 3);
    description.Axis(ChartAxisId::Bottom).Caption = "x";
    description.Axis(ChartAxisId::Left).Caption = "y";
    EXPECT_EQ(series.Points.size(), 1u);
    EXPECT_EQ(ChartDataCsv(description), "\"Load, \"\"A\"\"\",\r\nx,y\r\n1,2\r\n");

    // A series on the right axis: its columns name the bottom and right axes; shorter series leave blanks.
    ChartSeries& right = description.Series.emplace_back();
    right.Axis = ChartAxisId::Right;
    right.Points = {{0.5, 1e-7}, {2, 3}};
    description.Axis(ChartAxisId::Right).Caption = "r";
    EXPECT_EQ(ChartDataCsv(description), "\"Load, \"\"A\"\"\",,Series 2,\r\nx,y,x,r\r\n1,2,0.5,1E-7\r\n,,2,3\r\n");
}

} // namespace
