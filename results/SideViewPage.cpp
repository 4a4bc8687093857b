#include "results/SideViewPage.h"

#include "results/PageBox.h"

#include <algorithm>
#include <cmath>

SideViewPage::SideViewPage(const SideViewPageInput& in)
{
    const int dpiX = std::max(1, in.PixelsPerInch.X), dpiY = std::max(1, in.PixelsPerInch.Y);
    minDpi_ = std::min(dpiX, dpiY);
    box_ = InchInsidePaper(in.Paper, in.Printable, {dpiX, dpiY});
    centreX_ = (box_.Left + box_.Right) / 2;
    top0_ = in.Top0;
    const Real range = in.Bottom - in.Top0;
    if (!(range > 0) || box_.Width() <= 0 || box_.Height() <= 0)
        return;
    const Real ratio = Real(dpiX) / dpiY;
    Real sy = box_.Height() / range;
    // A pile turned far by its batter is narrowed to the box rather than run off the sheet.
    if (in.HalfWidth > 0)
        sy = std::min(sy, (box_.Width() / 2.0) / (in.HalfWidth * ratio));
    scaleY_ = sy;
    scaleX_ = sy * ratio;
}

PixelPoint SideViewPage::ToPrinter(WorldPoint p) const
{
    return {Nearest(p.X * scaleX_) + centreX_, Nearest((p.Y - top0_) * scaleY_) + box_.Top};
}

WorldPoint SideViewPage::ToWorld(PixelPoint p) const
{
    if (!Drawable())
        return {0, top0_};
    return {(p.X - centreX_) / scaleX_, (p.Y - box_.Top) / scaleY_ + top0_};
}

int LabelLeft(int wanted, int textWidth, const PixelRect& box)
{
    return std::max(box.Left, std::min(wanted, box.Right - textWidth));
}
