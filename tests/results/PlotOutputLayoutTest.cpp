/*
 * Checks in pixels where a plot lands on a printed page and in a picture. Printing takes two
 * steps: PrintBounds turns page margins into a rectangle, then PrintPlotLayout takes the room for
 * axis labels and the user caption out of it. Pictures go from inches to a pixel size, then
 * through PictureLayout, which must agree with the screen layout.
 */
#include "results/PlotOutputLayout.h"

#include <gtest/gtest.h>

namespace {

void AddCurve(TGraphPlot& plot)
{
    TLine& line = plot.AddLine();
    line.SetCount(2);
    line.Data(1) = {10, 20};
}

TEST(PlotOutputLayout, PrintMarginsAreRaisedToThePrintersBorder)
{
    // 600 pixels per inch, a border of 150 pixels (a quarter inch), a printable area of 4800 x 6300.
    const PixelPoint ppi{600, 600};
    const PixelPoint border{150, 150};
    // Margins count in thousandths of an inch from the paper's edge, the result from the printable
    // area's: 1000 gives 600 - 150 = 450, and on the right 4800 - 450 = 4350.
    EXPECT_EQ(PrintBounds(PageMargins(1000, 1000, 1000, 1000), ppi, border, 4800, 6300),
              (PixelRect{450, 450, 4350, 5850}));
    // Margins inside the border print from the printable area's edge.
    EXPECT_EQ(PrintBounds(PageMargins(100, 0, 200, 500), ppi, border, 4800, 6300),
              (PixelRect{0, 0, 4800, 6150}));
}

TEST(PlotOutputLayout, APrintedGraphLeavesRoomForLabelsAndTheUserTitle)
{
    TGraphPlot plot;
    AddCurve(plot);
    const PixelPoint ppi{600, 600};
    const int font = PaperFontHeight(600); // 66 pixels
    const PixelRect bounds{450, 450, 4350, 5850};
    // 132 + 75 + 8 = 215 pixels, as the integer division 66 / 8 drops its remainder.
    const int labels = 2 * 66 + 600 / 8 + 66 / 8;
    DrawArea a = PrintPlotLayout(plot, bounds, ppi, font);
    EXPECT_EQ(a.GraphArea, (PixelRect{450 + labels, 450 + labels, 4350, 5850}));
    EXPECT_TRUE(a.PrintLegend);
    EXPECT_FALSE(a.MessedUp);

    plot.UserCaption = "Load case 1";
    plot.UserCaptionOnTop = true;
    EXPECT_EQ(PrintPlotLayout(plot, bounds, ppi, font).GraphArea.Top, 450 + labels + 150);
    plot.UserCaptionOnTop = false;
    plot.XOnTop = false;
    a = PrintPlotLayout(plot, bounds, ppi, font);
    EXPECT_EQ(a.GraphArea.Top, 450);
    // The caption shares this edge with the x labels and takes 300 pixels here against 150 on top:
    // 5850 - 215 - 300 = 5335.
    EXPECT_EQ(a.GraphArea.Bottom, 5850 - labels - 300);

    // Three graphs split the printed graph area as on screen.
    plot.ShowThree = true;
    a = PrintPlotLayout(plot, bounds, ppi, font);
    EXPECT_EQ(a.GraphArea1.Left, a.GraphArea.Left);
    EXPECT_EQ(a.GraphArea3.Right, a.GraphArea.Right);
    EXPECT_LT(a.GraphArea1.Right, a.GraphArea2.Left);
    EXPECT_LT(a.GraphArea2.Right, a.GraphArea3.Left);
}

TEST(PlotOutputLayout, PictureSizeInPixels)
{
    EXPECT_EQ(PicturePixels(6, 4, 72), (PictureSize{432, 288, 72}));
    EXPECT_EQ(PicturePixels(2.5L, 2, 101), (PictureSize{252, 202, 101})); // 252.5 rounds to even
    // A picture too large to make is refused rather than allocated.
    EXPECT_FALSE(PicturePixels(6, 4, 2147483647));
    // At one pixel per inch inches equal pixels, so this pair pins the limit as inclusive.
    EXPECT_FALSE(PicturePixels(MaxPictureSide + 1, 2, 1));
    EXPECT_TRUE(PicturePixels(MaxPictureSide, 2, 1));
}

TEST(PlotOutputLayout, APictureIsLaidOutAsTheScreenWithTheLegendBox)
{
    TGraphPlot plot;
    AddCurve(plot);
    plot.ShowThree = true;
    const DrawArea a = PictureLayout(plot, {432, 288, 72});
    EXPECT_EQ(a.Bounds, (PixelRect{0, 0, 432, 288}));
    EXPECT_EQ(a.GraphArea, PlotLayout(plot, {0, 0, 432, 288}, {72, 72}, PaperFontHeight(72)).GraphArea);
    EXPECT_GT(a.GraphArea3.Left, a.GraphArea2.Right);
    EXPECT_TRUE(a.MessedUp);
    EXPECT_TRUE(a.PrintLegend);
}

} // namespace
