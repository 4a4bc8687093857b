/*
 * Draws plots into an in-memory picture and checks single pixels or counts of pixels by colour, so
 * neither a window nor a stored reference picture is needed. A test fills a plot, takes its
 * initial view and lays it out for the picture's size. Render then paints with that same view and
 * layout, and LogicToPixel turns a known data point into the pixel to look at. View, layout and
 * picture size have to agree, or the probes land on the wrong pixels. The legend test goes through
 * RenderPlotImage, which is given no layout, so the test works out the layout again for itself.
 */
#include "results/PlotColours.h"
#include "results/SoilLayerColumn.h"
#include "results/ui/PlotRenderer.h"
#include "tests/support/PyModelCodes.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// One inch is 96 pixels at this resolution, which makes the 95-pixel-wide drawing further down
// just too narrow.
constexpr int Dpi = 96;

// A depth plot of two curves in a known range, with two soil layers (the second of a code of no model).
void FillDepthPlot(TGraphPlot& plot)
{
    plot.XCaption = "Lateral Pile Deflection";
    plot.XUnits = "L";
    plot.YCaption = "Depth Below Pile Head";
    plot.YUnits = "L2";
    plot.Markers = 0;
    plot.WidthLine = 2;
    plot.SetLineCount(2);
    plot.SetCount(11);
    for (int j = 0; j <= 10; ++j) {
        // The first curve falls from x 1 at depth 0 to x 0 at depth 40, the second from 0.5 to 0.
        // At j = 5 they stand at (0.5, 20) and (0.25, 20), far enough apart for a probe to tell
        // them from each other.
        plot.Data(0, j) = {Real(10 - j) / 10, Real(j * 4)};
        plot.Data(1, j) = {Real(10 - j) / 20, Real(j * 4)};
    }
    plot.ShowLayers = true;
    plot.SetLayerLineCount(2);
    plot.LayerLines(0).SetCount(1);
    // A layer's point holds its soil code and the depth of its bottom: the first layer ends at 10,
    // the second reaches from there to 40.
    plot.LayerLines(0).Data(0) = {6, 10};
    plot.LayerLines(1).SetCount(1);
    plot.LayerLines(1).Data(0) = {static_cast<Real>(CodeOfNoPyModel()), 40};
}

DrawArea ScreenArea(const TGraphPlot& plot, int width, int height)
{
    return PlotLayout(plot, {0, 0, width, height}, {Dpi, Dpi}, ScreenFontHeight(Dpi));
}

QImage Render(const TGraphPlot& plot, const PlotView& view, const DrawArea& area, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red); // whatever the renderer leaves unpainted shows
    QPainter painter(&image);
    PlotRenderer(painter, area, plot, view).DrawPlot();
    return image;
}

// Counts the Right and Bottom edges as inside, so a curve pixel on the border itself is not taken
// for one that escaped the clipping.
bool Contains(const PixelRect& r, int x, int y)
{
    return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
}

TEST(PlotRenderer, CurvesAreDrawnInTheirColoursWithinTheGraph)
{
    TGraphPlot plot;
    FillDepthPlot(plot);
    const PlotView view = InitialPlotView(plot);
    const DrawArea area = ScreenArea(plot, 900, 700);
    const QImage image = Render(plot, view, area, 900, 700);

    // The range is 0..1 across and 0..40 down: the second curve (blue) runs from x 0.5 at the top to 0.
    const PixelPoint start = LogicToPixel(0.45L, 4, area.GraphArea, view.LogicBounds, true);
    // Both probes are data points of the second curve: j = 1 gives x 9/20 = 0.45 at depth 4, and j
    // = 5 gives x 5/20 = 0.25 at depth 20.
    const PixelPoint middle = LogicToPixel(0.25L, 20, area.GraphArea, view.LogicBounds, true);
    EXPECT_EQ(image.pixelColor(middle.X, middle.Y), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(start.X, start.Y), QColor(0, 0, 255));

    int blueOutside = 0, blueInside = 0, red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c == QColor(255, 0, 0))
                ++red;
            // The comparison is exact, so a pixel blended with its surroundings counts on neither
            // side.
            if (c == QColor(0, 0, 255))
                ++(Contains(area.GraphArea, x, y) ? blueInside : blueOutside);
        }
    EXPECT_EQ(red, 0) << "the background covers the whole drawing";
    EXPECT_GT(blueInside, 100);
    EXPECT_EQ(blueOutside, 0) << "curves are clipped to the graph";

    // The soil layer of no model is a solid black band below the first layer's bottom.
    const int band = LogicToPixel(0, 35, area.GraphArea, view.LogicBounds, true).Y;
    EXPECT_EQ(image.pixelColor((area.LayersArea.Left + area.LayersArea.Right) / 2, band + 3), QColor(Qt::black));
    // The frame around the graph is black, the titles put ink above the graph.
    EXPECT_EQ(image.pixelColor(area.GraphArea.Left, (area.GraphArea.Top + area.GraphArea.Bottom) / 2),
              QColor(Qt::black));
    int ink = 0;
    // Looks at the strip from the top edge down to one title font height; each pixel that is not
    // white adds 1 to the ink.
    for (int y = 0; y < ScaleFontSize(area.FontHeight, plot.SizeFont); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_GT(ink, 50);
}

TEST(PlotRenderer, HiddenAndInactiveCurvesAreNotDrawn)
{
    TGraphPlot plot;
    FillDepthPlot(plot);
    plot.ShowLayers = false;
    // The first curve still spans 0..1 and 0..40 and passes depth 20 at x 0.5, so the probe at x
    // 0.25 would meet the hidden curve alone.
    plot.Lines(1).Visible = false;
    const PlotView view = InitialPlotView(plot);
    const DrawArea area = ScreenArea(plot, 700, 500);
    const QImage image = Render(plot, view, area, 700, 500);
    const PixelPoint middle = LogicToPixel(0.25L, 20, area.GraphArea, view.LogicBounds, true);
    EXPECT_NE(image.pixelColor(middle.X, middle.Y), QColor(0, 0, 255));
}

TEST(PlotRenderer, DrawingUnderOneInchStaysWhite)
{
    TGraphPlot plot;
    FillDepthPlot(plot);
    const PlotView view = InitialPlotView(plot);
    // The height of 400 is well over an inch: the width by itself must be enough to suppress the
    // drawing. The fatal check below stops at the first wrong pixel instead of reporting up to
    // 38,000.
    const QImage image = Render(plot, view, ScreenArea(plot, 95, 400), 95, 400);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
}

TEST(PlotRenderer, PicturesCarryTheLegendBox)
{
    TGraphPlot plot;
    FillDepthPlot(plot);
    plot.ShowLayers = false;
    PlotView view = InitialPlotView(plot);
    view.LegendPlace = {0, 0, 1000, 1000}; // the list at the window's top-left corner
    const QImage image = RenderPlotImage(plot, view, 800, 600, Dpi);
    const DrawArea area = PlotLayout(plot, {0, 0, 800, 600}, {Dpi, Dpi}, PaperFontHeight(Dpi));
    // The box outline starts at the graph's top-left corner; its second row's text is blue.
    EXPECT_EQ(image.pixelColor(area.GraphArea.Left, area.GraphArea.Top + 20), QColor(Qt::black));
    int blue = 0;
    for (int y = area.GraphArea.Top; y < area.GraphArea.Top + 60; ++y)
        for (int x = area.GraphArea.Left + 12; x < area.GraphArea.Left + 120; ++x) {
            const QColor c = image.pixelColor(x, y);
            // The text is smoothed at its edges, so near-blue pixels count too, unlike in the
            // curve test with its exact colour.
            blue += c.blue() > 150 && c.red() < 100 && c.green() < 100;
        }
    EXPECT_GT(blue, 5);
}

TEST(PlotRenderer, ThreeGraphsAndAPlotWithoutCurves)
{
    TGraphPlot plot;
    FillDepthPlot(plot);
    plot.ShowThree = true;
    plot.SetLineCount2(2);
    plot.SetLineCount3(1); // fewer lines in graph 3 than in the main graph
    plot.SetCount2(11);
    plot.SetCount3(11);
    for (int j = 0; j <= 10; ++j) {
        // The second graph has its own range of 0..10 across; its second curve passes (2.5, 20) at
        // j = 5, the point probed below.
        plot.Data2(0, j) = {Real(j), Real(j * 4)};
        plot.Data2(1, j) = {Real(j) / 2, Real(j * 4)};
        plot.Data3(0, j) = {-Real(j), Real(j * 4)};
    }
    const PlotView view = InitialPlotView(plot);
    const DrawArea area = ScreenArea(plot, 1000, 600);
    const QImage image = Render(plot, view, area, 1000, 600);
    const PixelPoint p = LogicToPixel(2.5L, 20, area.GraphArea2, view.LogicBounds2, true);
    EXPECT_EQ(image.pixelColor(p.X, p.Y), QColor(0, 0, 255));

    TGraphPlot single;
    single.SetLineCount(1);
    single.SetCount(1);
    // One point has no extent in either direction, so the data give no range to scale by; drawing
    // must still complete and leave the corner white.
    single.Data(0, 0) = {3, 4};
    const QImage lone = Render(single, InitialPlotView(single), ScreenArea(single, 500, 400), 500, 400);
    EXPECT_EQ(lone.pixelColor(0, 0), QColor(Qt::white));
}

} // namespace
