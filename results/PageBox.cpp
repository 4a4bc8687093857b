#include "results/PageBox.h"

#include <algorithm>

PixelRect InchInsidePaper(const PixelRect& paper, const PixelRect& p, PixelPoint dpi)
{
    PixelRect box{std::clamp(paper.Left + dpi.X, p.Left, p.Right), std::clamp(paper.Top + dpi.Y, p.Top, p.Bottom),
                  std::clamp(paper.Right - dpi.X, p.Left, p.Right), std::clamp(paper.Bottom - dpi.Y, p.Top, p.Bottom)};
    // Paper too small for the margins leaves an empty box.
    box.Right = std::max(box.Right, box.Left);
    box.Bottom = std::max(box.Bottom, box.Top);
    return box;
}
