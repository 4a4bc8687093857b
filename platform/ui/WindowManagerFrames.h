#pragma once

#include <QMargins>

#include <functional>
#include <optional>

class QWindow;

// The frame a window manager puts round a top-level window, as the window system holds it. Qt learns a
// window's frame again only when the window is moved or resized, and a window manager that frames a
// window where the program placed it moves nothing: what Qt tells of the frame stays that of the window
// not framed yet, as long as the window stands still.

// The margins of the frame round `window`'s client area, in the window's own (scaled) pixels, read from
// the window system at the moment of the call: none (null margins) while the window manager holds the
// window in no frame (not shown yet, or let go when hidden); nothing where the window system does not tell
// the frames (no X server, or a window manager that does not say them), and Qt's word is all there is.
std::optional<QMargins> WindowManagerFrame(const QWindow& window);

// Calls `changed` with each top-level window whose frame the window manager puts on or changes, as the
// window system tells it. Installed once on the application; a later call replaces `changed`.
void WatchWindowManagerFrames(std::function<void(QWindow&)> changed);
