#pragma once

// Where a window goes on the screen or in the child area of the main window: every window is kept inside
// the area it opens in, so that its title bar and its buttons can be reached, and a non-modal dialog that
// opens a window of its own steps aside, since it would otherwise stay in front of it.

#include <vector>

struct ScreenRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    bool operator==(const ScreenRect&) const = default;
};

// The area two rectangles share, 0 when they do not meet.
long long OverlapArea(const ScreenRect& a, const ScreenRect& b);

// The smallest rectangle that holds both.
ScreenRect Enclosing(const ScreenRect& a, const ScreenRect& b);

// `window` moved so that it covers as little of `keep` as it can and stays within `screen` as far as its
// size allows: where it stands when it covers nothing of `keep`, else beside `keep` on the right, on the
// left, below or above, the first of these that covers nothing, else the one that covers least.
ScreenRect PlaceClearOf(const ScreenRect& window, const ScreenRect& keep, const ScreenRect& screen);

// `window` with its size capped to `area` and then moved the least distance that puts it inside.
ScreenRect FitInside(ScreenRect window, const ScreenRect& area);

// The part of `area`, given in scaled (logical) pixels, that stays within the screen's device pixels when
// scaled by `scale`. The scaled size of a screen is rounded, so that at a fractional scale the whole of it
// may be half a device pixel wider or taller than the screen; a window that filled it would be cut off.
// The device pixels are known only to within that rounding, so the area kept fits the fewest of them that
// round to its size: at a scale other than 1 it may be one scaled pixel short of the screen.
ScreenRect WithinDevicePixels(const ScreenRect& area, double scale);

struct WindowSize {
    int Width = 0;
    int Height = 0;
    // The least width and height the window can be made; 0 where it can take any.
    int MinWidth = 0;
    int MinHeight = 0;
    bool operator==(const WindowSize&) const = default;
};

// The places of windows cascaded in `area`, in the order given (the last one in front): each one `step`
// further right and down than the one before, so that the title bar of every window behind stays in view.
// The sizes are capped so that the whole staircase fits, but never below half of the area nor below a
// window's least width and height; a window that cannot be made narrow enough for its step stands back to
// the left, inside the area, and keeps the top of its step. Windows whose least height leaves room for
// fewer steps start the staircase again sooner. When more windows are open than steps fit, the staircase
// starts again at the top, going on to the right.
std::vector<ScreenRect> CascadePlaces(const std::vector<WindowSize>& sizes, const ScreenRect& area, int step);
