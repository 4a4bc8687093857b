#include "results/PlotLegend.h"
#include "results/SoilLayerColumn.h"
#include "tests/support/PyModelCodes.h"

#include <gtest/gtest.h>

namespace {

constexpr PixelPoint Dpi96{96, 96};

TEST(PlotLegend, WindowActivatesAtMostTwentyCurvesWhenLimited)
{
    TGraphPlot plot;
    plot.SetLineCount(25);
    plot.Lines(3).Active = false;
    ActivateLinesForWindow(plot);
    EXPECT_EQ(LegendEntries(plot).size(), 20u);
    EXPECT_TRUE(plot.Lines(3).Active);
    EXPECT_FALSE(plot.Lines(20).Active);

    plot.LimitActive = false;
    ActivateLinesForWindow(plot);
    EXPECT_EQ(LegendEntries(plot).size(), 25u);
}

TEST(PlotLegend, EntriesNameActiveCurvesThroughTheCaptionHandler)
{
    TGraphPlot plot;
    plot.CurveName = "Load Case ";
    plot.SetLineCount(3);
    plot.Lines(1).Active = false;
    plot.Lines(2).SetLineName("Measured");
    plot.onGetCaption = [](int index, std::string& text) {
        if (index == 0)
            text += " (top)";
    };
    const std::vector<LegendEntry> entries = LegendEntries(plot);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Tag, 0);
    EXPECT_EQ(entries[0].Text, "Load Case 1 (top)");
    EXPECT_EQ(entries[1].Tag, 2);
    EXPECT_EQ(entries[1].Text, "Measured");

    // Entries of curves that are hidden, or that a later read took away, are not visible.
    plot.Lines(0).Visible = false;
    std::vector<LegendEntry> stale = entries;
    stale.push_back({7, "gone"});
    const std::vector<LegendEntry> visible = VisibleLegendEntries(plot, stale);
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0].Tag, 2);
}

TEST(PlotLegend, BoxFollowsTheListsPlaceAndHoldsVisibleRows)
{
    TGraphPlot plot;
    plot.SetLineCount(4);
    plot.Lines(1).Active = false;
    plot.Lines(2).Visible = false;
    const std::vector<LegendEntry> entries = LegendEntries(plot); // tags 0, 2, 3
    const PixelRect graph{100, 100, 700, 500};

    // The list in the middle of its window puts the box in the middle of the graph area.
    LegendBoxLayout box = LegendBoxGeometry(graph, {500, 400, 1000, 800}, plot, entries, 60, 15, Dpi96);
    EXPECT_EQ(box.Box, (PixelRect{400, 300, 400 + 60 + 18, 300 + 2 * (15 + 3) + 3}));
    ASSERT_EQ(box.Rows.size(), 2u);
    EXPECT_EQ(box.Rows[0].Tag, 0);
    EXPECT_EQ(box.Rows[0].ColourSlot, 0);
    EXPECT_EQ(box.Rows[0].Marker, (PixelPoint{406, 303 + 7}));
    EXPECT_EQ(box.Rows[0].Text, (PixelPoint{412, 303}));
    // The hidden curve leaves no row; the next keeps its entry's colour and its own marker shape.
    EXPECT_EQ(box.Rows[1].Tag, 3);
    EXPECT_EQ(box.Rows[1].ColourSlot, 2);
    EXPECT_EQ(box.Rows[1].Text.Y, 303 + 18);
    // A list near the window's right or bottom edge gives a box that still ends inside the graph.
    box = LegendBoxGeometry(graph, {990, 790, 1000, 800}, plot, entries, 60, 15, Dpi96);
    EXPECT_EQ(box.Box.Right, 700);
    EXPECT_EQ(box.Box.Bottom, 500);

    // Without a visible curve the box is empty and 3/16 inch wide.
    for (int i = 0; i < plot.LineCount(); ++i)
        plot.Lines(i).Visible = false;
    box = LegendBoxGeometry(graph, {0, 0, 1000, 800}, plot, entries, 0, 15, Dpi96);
    EXPECT_EQ(box.Box, (PixelRect{100, 100, 118, 103}));
    // Without a window the box sits in the graph's bottom-right corner.
    box = LegendBoxGeometry(graph, {}, plot, entries, 0, 15, Dpi96);
    EXPECT_EQ(box.Box, (PixelRect{682, 497, 700, 500}));
    EXPECT_TRUE(box.Rows.empty());
}

// A printed box beside the graph: the graph narrows for it, and its rows run down columns no higher
// than the graph, none over a curve or the soil-layer column.
TEST(PlotLegend, BoxBesideTheGraphTakesColumnsAndRoomOfItsOwn)
{
    struct Case {
        int curves;
        bool layers;
        int textWidth;
        bool beside;
        int columns;
    };
    const Case cases[] = {
        {3, false, 60, true, 1},
        {24, false, 60, true, 2},   // 24 rows of 18 pixels do not fit a graph 400 high
        {24, true, 60, true, 2},
        {60, false, 60, true, 3},
        {24, false, 300, false, 2}, // two columns this wide would squeeze the graph
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curves);
        TGraphPlot plot;
        plot.SetLineCount(c.curves);
        plot.ShowLayers = c.layers;
        const std::vector<LegendEntry> entries = LegendEntries(plot);
        DrawArea area = PlotLayout(plot, {0, 0, 1000, 500}, Dpi96, 14);
        const DrawArea before = area;
        const LegendBoxColumns size = LegendBoxBeside(c.curves, area.GraphArea.Height(), c.textWidth, 15, Dpi96);
        EXPECT_EQ(size.Columns, c.columns);
        EXPECT_LE(size.Height, area.GraphArea.Height());
        ASSERT_EQ(NarrowForLegendBox(plot, area, size.Width), c.beside);
        if (!c.beside) {
            EXPECT_EQ(area.GraphArea, before.GraphArea);
            EXPECT_EQ(area.LegendReserve, 0);
            continue;
        }
        EXPECT_GT(area.LegendReserve, size.Width);
        const LegendBoxLayout box = LegendBoxBesideGraph(area, plot, entries, c.textWidth, 15);
        const int clear = c.layers ? area.LayersArea.Right : area.GraphArea.Right;
        EXPECT_GT(box.Box.Left, clear);
        EXPECT_LE(box.Box.Right, 1000);
        EXPECT_EQ(box.Box.Bottom, area.GraphArea.Bottom);
        EXPECT_EQ(area.GraphArea.Top, before.GraphArea.Top);
        if (c.layers) {
            EXPECT_EQ(area.LayersArea.Width(), before.LayersArea.Width());
        }
        ASSERT_EQ(box.Rows.size(), static_cast<std::size_t>(c.curves));
        for (const LegendBoxRow& row : box.Rows) {
            EXPECT_GE(row.Text.Y, box.Box.Top);
            EXPECT_LE(row.Text.Y + 15, box.Box.Bottom);
            EXPECT_GT(row.Marker.X, box.Box.Left);
            EXPECT_LE(row.Text.X + c.textWidth, box.Box.Right);
        }
        // The last entry stands in the last column.
        EXPECT_EQ(box.Rows.back().Text.X - box.Rows.front().Text.X, (c.columns - 1) * (c.textWidth + 18));
    }
}

TEST(SoilLayerColumn, FillsByPyModel)
{
    EXPECT_EQ(SoilLayerFill(1).Hatch, LayerHatch::BDiagonal);
    EXPECT_EQ(SoilLayerFill(1).Colour, (RgbColour{128, 128, 0}));
    EXPECT_EQ(SoilLayerFill(11).Hatch, LayerHatch::Cross);
    EXPECT_EQ(SoilLayerFill(11).Colour, (RgbColour{166, 202, 240}));
    EXPECT_EQ(SoilLayerFill(18).Hatch, LayerHatch::Horizontal);
    for (int code : {0, CodeOfNoPyModel(), -4})
        EXPECT_EQ(SoilLayerFill(code).Hatch, LayerHatch::Solid) << code;
    EXPECT_EQ(SoilLayerFill(CodeOfNoPyModel()).Colour, (RgbColour{0, 0, 0}));
}

// The hatch and colour of every model's band, as the result plots and the side view have always drawn them.
TEST(SoilLayerColumn, EveryModelKeepsItsHatchAndColour)
{
    using H = LayerHatch;
    const struct {
        int code;
        H hatch;
        RgbColour colour;
    } fills[] = {{1, H::BDiagonal, {128, 128, 0}},     {2, H::BDiagonal, {0, 128, 0}},   {3, H::FDiagonal, {192, 192, 192}},
                 {4, H::FDiagonal, {0, 255, 0}},       {5, H::FDiagonal, {128, 128, 128}}, {6, H::Vertical, {192, 192, 192}},
                 {7, H::Vertical, {0, 0, 128}},        {8, H::Vertical, {0, 0, 255}},    {9, H::Vertical, {0, 128, 0}},
                 {10, H::Cross, {0, 255, 255}},        {11, H::Cross, {166, 202, 240}},  {12, H::Cross, {128, 0, 128}},
                 {13, H::Cross, {128, 0, 0}},          {14, H::DiagCross, {255, 0, 255}}, {15, H::DiagCross, {128, 0, 128}},
                 {16, H::Horizontal, {0, 0, 0}},       {17, H::Horizontal, {255, 0, 0}}, {18, H::Horizontal, {0, 0, 255}}};
    for (const auto& f : fills) {
        EXPECT_EQ(SoilLayerFill(f.code).Hatch, f.hatch) << f.code;
        EXPECT_EQ(SoilLayerFill(f.code).Colour, f.colour) << f.code;
    }
}

TEST(SoilLayerColumn, BandsRunFromTheLayersTopToEachBottom)
{
    TGraphPlot plot; // depth downward
    plot.SetLayerLineCount(2);
    plot.LayerLines(0).SetCount(1);
    plot.LayerLines(0).Data(0) = {1, 10};
    plot.LayerLines(0).SetLineName("Soft Clay");
    plot.LayerLines(1).SetCount(1);
    plot.LayerLines(1).Data(0) = {CodeOfNoPyModel() + 0.4L, 40};
    const PixelRect graph{50, 50, 400, 250};
    const PixelRect column{420, 50, 497, 250};
    const TFloatRect range{0, 1, 0, 20};

    std::vector<LayerBand> bands = SoilLayerBands(plot, column, graph, range);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].Rect, (PixelRect{420, 50, 496, 151}));
    EXPECT_EQ(bands[0].Name, "Soft Clay");
    EXPECT_EQ(bands[0].Fill.Hatch, LayerHatch::BDiagonal);
    // The last band ends on its bottom row, here below the column, which the drawing clips.
    EXPECT_EQ(bands[1].Rect, (PixelRect{420, 150, 496, 450}));
    EXPECT_EQ(bands[1].Fill.Hatch, LayerHatch::Solid); // a code of no model
    EXPECT_EQ(bands[1].Top, 150);
    EXPECT_EQ(bands[1].Bottom, 250); // its name stays within the column

    // A first layer below the pile head leaves the top of the column empty.
    plot.LayersTop = 5;
    bands = SoilLayerBands(plot, column, graph, range);
    EXPECT_EQ(bands[0].Rect.Top, 100);

    plot.LayerLines(0).SetCount(0);
    EXPECT_TRUE(SoilLayerBands(plot, column, graph, range).empty());
}

} // namespace
