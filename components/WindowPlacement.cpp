#include "components/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace {

// `window` shifted into `screen`; a window larger than the screen keeps its top-left corner on it.
ScreenRect WithinScreen(ScreenRect window, const ScreenRect& screen)
{
    window.Left = std::max(screen.Left, std::min(window.Left, screen.Right() - window.Width));
    window.Top = std::max(screen.Top, std::min(window.Top, screen.Bottom() - window.Height));
    return window;
}

} // namespace

long long OverlapArea(const ScreenRect& a, const ScreenRect& b)
{
    const long long w = std::min(a.Right(), b.Right()) - std::max(a.Left, b.Left);
    const long long h = std::min(a.Bottom(), b.Bottom()) - std::max(a.Top, b.Top);
    return w > 0 && h > 0 ? w * h : 0;
}

ScreenRect Enclosing(const ScreenRect& a, const ScreenRect& b)
{
    const int left = std::min(a.Left, b.Left);
    const int top = std::min(a.Top, b.Top);
    return {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

ScreenRect PlaceClearOf(const ScreenRect& window, const ScreenRect& keep, const ScreenRect& screen)
{
    const ScreenRect here = WithinScreen(window, screen);
    if (OverlapArea(here, keep) == 0)
        return here;
    auto at = [&](int left, int top) { return WithinScreen({left, top, window.Width, window.Height}, screen); };
    const ScreenRect candidates[] = {
        at(keep.Right(), window.Top),
        at(keep.Left - window.Width, window.Top),
        at(window.Left, keep.Bottom()),
        at(window.Left, keep.Top - window.Height),
    };
    ScreenRect best = here;
    long long least = OverlapArea(here, keep);
    for (const ScreenRect& c : candidates) {
        const long long covered = OverlapArea(c, keep);
        if (covered < least) {
            best = c;
            least = covered;
        }
        if (least == 0)
            break;
    }
    return best;
}

ScreenRect FitInside(ScreenRect window, const ScreenRect& area)
{
    window.Width = std::min(window.Width, std::max(0, area.Width));
    window.Height = std::min(window.Height, std::max(0, area.Height));
    return WithinScreen(window, area);
}

ScreenRect WithinDevicePixels(const ScreenRect& area, double scale)
{
    if (!(scale > 0))
        return area;
    // The fewest device pixels the screen can have whose scaled size rounds to the one given.
    const auto fewest = [scale](int side) { return static_cast<long long>(std::ceil((side - 0.5) * scale - 1e-9)); };
    // The most scaled pixels whose device size, rounded as a window's is, stays within those.
    const auto most = [scale](int side, long long pixels) {
        int fit = side;
        while (fit > 0 && std::llround(fit * scale) > pixels)
            --fit;
        return fit;
    };
    ScreenRect fitted = area;
    fitted.Width = most(area.Width, fewest(area.Width));
    fitted.Height = most(area.Height, fewest(area.Height));
    return fitted;
}

std::vector<ScreenRect> CascadePlaces(const std::vector<WindowSize>& sizes, const ScreenRect& area, int step)
{
    std::vector<ScreenRect> places;
    if (sizes.empty())
        return places;
    step = std::max(1, step);
    const int steps = static_cast<int>(sizes.size()) - 1;
    const int widest = std::max(area.Width / 2, area.Width - steps * step);
    const int tallest = std::max(area.Height / 2, area.Height - steps * step);
    int largestHeight = 0;
    int largestWidth = 0;
    for (const WindowSize& size : sizes) {
        largestWidth = std::max(largestWidth, std::min(size.Width, widest));
        largestHeight = std::max(largestHeight, std::max(std::min(size.Height, tallest), size.MinHeight));
    }
    const int perRound = std::max(1, std::min(area.Height - largestHeight, area.Width - largestWidth) / step + 1);
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        const int within = static_cast<int>(k) % perRound;
        // A window held wider by its least size keeps the top of its step, so that the title bars stay in
        // view, and stands back to the left as far as the area needs. The staircase goes on to the right
        // when it starts again at the top, so that a window of the next round stands clear of the title
        // bars of the one before.
        const ScreenRect place{area.Left + static_cast<int>(k) * step, area.Top + within * step,
                               std::max(std::min(sizes[k].Width, widest), sizes[k].MinWidth),
                               std::max(std::min(sizes[k].Height, tallest), sizes[k].MinHeight)};
        places.push_back(FitInside(place, area));
    }
    return places;
}
