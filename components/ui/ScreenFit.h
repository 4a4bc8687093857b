#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QApplication;
class QLayout;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

// Every window opens inside the available area of the screen it opens on, and every child window of a
// workspace inside that workspace: a window designed for a larger screen, or centred over a window near
// the bottom, is capped to the area and moved into it, so that its title bar, its OK button and the status
// bar can be reached.

// The available area of the screen that holds most of `window` (its parent's screen before it is shown).
QRect AvailableScreenArea(const QWidget& window);

// Caps the frame of a top-level window to the available area of its screen and moves it inside. A window
// whose frame the window manager has not put on yet is fitted with the frame it gave the last window, and
// fitted again with its own once it is framed and shown, as the window system's events tell.
void FitToScreen(QWidget& window);

// Whether a shown window still awaits its frame: fitted before the window manager framed it, and not yet
// found fitted with the frame it has, once the window manager has placed it.
bool AwaitsItsFrame(const QWidget& window);

// Caps a child window of a workspace to the workspace and moves it inside, title bar in view.
void FitToWorkspace(QMdiSubWindow& child);

// Sizes a child window of a workspace to what its content asks for, capped to the workspace, and keeps
// it inside. A child so sized grows again when its content grows (a page first shown), until the user
// sizes it.
void FitToContent(QMdiSubWindow& child);

// Moves a window that belongs to `window.parentWidget()` so that it opens centred over that parent; the
// fitting on show then keeps it inside the screen.
void CentreOverParent(QWidget& window);

// Moves a top-level window of its present size so that its frame stands centred over `over`, the same
// whether the window manager has framed it already or not yet (a window not framed yet is moved by its
// client area), so that a window placed each time it is shown opens at one place every time.
void CentreFrameOver(QWidget& window, const QRect& over);

// Makes a top-level window at least as wide as its title needs in the title bar, beside the window
// manager's icon and buttons, so that the title is not cut; never wider than its screen's available area.
void KeepTitleWhole(QWidget& window);

// The body of a window that may be taller than the screen: `content` in an area that scrolls when the
// window is capped, so that the buttons below it stay in view. The area asks for the whole size of its
// content, so that on a screen large enough the window opens as designed, without scroll bars.
QWidget* ScrollingBody(QLayout* content, QWidget* parent);

// Fits every top-level window as it is shown. Installed once on the application.
class ScreenFitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

void InstallScreenFitter(QApplication& app);

// Keeps the child windows of a workspace inside it: when one is shown or restored from maximised or
// minimised, and when the workspace becomes smaller.
class WorkspaceFitter : public QObject {
public:
    explicit WorkspaceFitter(QMdiArea& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QMdiSubWindow& child);
    // The workspace while it is whole: the filter is its child and still sees the events of the workspace's
    // own destruction, when it is no longer a workspace.
    QMdiArea* Area() const;
    QPointer<QWidget> area_;
    QPointer<QWidget> viewport_;
};
