#pragma once

class QMdiArea;

// Ctrl+W and Ctrl+F4 close the active child window of `area` wherever the focus stands in the main
// window: also in a plot or a side view, which has no control to take the focus and so never sees the key,
// and on a desktop whose key scheme gives closing only one of the two.
void InstallChildWindowCloseKeys(QMdiArea& area);

// When the last child window of `area` closes in the active main window, the focus goes to the window's first
// control, as when the window is activated: a child deleted on closing leaves it nowhere, and a key pressed
// then reaches no control.
void ReturnFocusWhenChildWindowsClose(QMdiArea& area);
