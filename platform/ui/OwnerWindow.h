#pragma once

#include <QPointer>
#include <QWidget>

// The window a message box or file dialog is raised over, for the time the box is open: the window in use, a
// dialog or tool window of the program's own included, or the given window when none of the program's windows
// is active. The box is modal to it, and when the box has closed the window has the keyboard again, so that
// the user goes on with its controls without reaching for the mouse.
class OwnerWindow {
public:
    explicit OwnerWindow(QWidget* fallback);
    ~OwnerWindow();
    OwnerWindow(const OwnerWindow&) = delete;
    OwnerWindow& operator=(const OwnerWindow&) = delete;

    QWidget* Window() const { return window_; }

private:
    QPointer<QWidget> window_;
};
