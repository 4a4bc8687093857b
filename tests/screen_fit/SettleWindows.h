#pragma once

#include <QRect>

class QWidget;

// Lets the windows shown settle: on a display with a window manager, until each is framed, shown and no
// longer awaits its frame, and the X server holds each where the program holds it, so that no move or
// resize asked of the window manager is still unanswered. It waits for the window system's events, not
// for a time; a window that never settles fails the test after a long guard.
void Settle();

// The frame of a shown top-level window as the user sees it: on a display with a window manager the window
// manager's frame as the X server holds it, read over a connection of the test's own (what Qt tells of a
// frame may be that of the window before it was framed); elsewhere the frame Qt reports.
QRect FrameOnScreen(const QWidget& window);

// Hides `window` and waits until the window manager has let it go, as when a user closes a window and
// opens it again later.
void HideAndLetGo(QWidget& window);
