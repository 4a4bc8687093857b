#pragma once

class QMdiArea;

// Ctrl+W and Ctrl+F4 close the active child window of `area` wherever the focus stands in the main
// window: also in a plot or a side view, which has no control to take the focus and so never sees the key,
// and on a desktop whose key scheme gives closing only one of the two.
void InstallChildWindowCloseKeys(QMdiArea& area);
