#include "results/PlotOutputLayout.h"

#include <algorithm>
#include <cmath>

PixelRect PrintBounds(const PageMargins& margins, PixelPoint ppi, PixelPoint offset, int printableWidth,
                      int printableHeight)
{
    const auto pixels = [](int thousandths, int perInch, int border) {
        return std::max(Nearest(Real(thousandths) * perInch / 1000), border);
    };
    const int ml = pixels(margins.Margin(PageMargins::Left), ppi.X, offset.X);
    const int mt = pixels(margins.Margin(PageMargins::Top), ppi.Y, offset.Y);
    const int mr = pixels(margins.Margin(PageMargins::Right), ppi.X, offset.X);
    const int mb = pixels(margins.Margin(PageMargins::Bottom), ppi.Y, offset.Y);
    return {ml - offset.X, mt - offset.Y, printableWidth + offset.X - mr, printableHeight + offset.Y - mb};
}

DrawArea PrintPlotLayout(const TGraphPlot& plot, PixelRect bounds, PixelPoint ppi, int fontHeight)
{
    DrawArea a;
    a.Bounds = bounds;
    a.PixelsPerInch = ppi;
    a.FontHeight = fontHeight;
    const int f = ScaleFontSize(fontHeight, plot.SizeFont);
    // The room of the tick labels follows the horizontal resolution on both axes.
    const int labels = 2 * f + ppi.X / 8 + f / 8;
    PixelRect& g = a.GraphArea;
    g = bounds;
    g.Left += labels;
    if (plot.XOnTop)
        g.Top += labels;
    else
        g.Bottom -= labels;
    if (!plot.UserCaption.empty()) {
        if (plot.UserCaptionOnTop)
            g.Top += ppi.Y / 4;
        else
            g.Bottom -= ppi.Y / 2;
    }
    SplitGraphArea(plot, a);
    a.MessedUp = false;
    a.PrintLegend = true;
    return a;
}

std::optional<PictureSize> PicturePixels(Real widthInches, Real heightInches, Real pixelsPerInch)
{
    const Real ppi = std::nearbyint(pixelsPerInch);
    const Real width = std::nearbyint(pixelsPerInch * widthInches);
    const Real height = std::nearbyint(pixelsPerInch * heightInches);
    if (!(width >= 1 && height >= 1 && width <= MaxPictureSide && height <= MaxPictureSide))
        return std::nullopt;
    return PictureSize{static_cast<int>(width), static_cast<int>(height), static_cast<int>(ppi)};
}

DrawArea PictureLayout(const TGraphPlot& plot, const PictureSize& size)
{
    const int ppi = size.PixelsPerInch;
    DrawArea a = PlotLayout(plot, {0, 0, size.Width, size.Height}, {ppi, ppi}, PaperFontHeight(ppi));
    a.MessedUp = true;
    a.PrintLegend = true;
    return a;
}
