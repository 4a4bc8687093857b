#pragma once

#include <vector>

class QAbstractButton;
class QEvent;
class QPushButton;
class QWidget;

// Whether an event is a press of one of `keys` without modifiers (the keypad's aside).
bool IsPlainKey(const QEvent* event, const std::vector<int>& keys);

// The push button drawn as the default among those `holder` holds in its own window (a dialog it holds
// is a window of its own); null when none is.
QPushButton* DefaultButtonIn(const QWidget& holder);

// Keys that press a window's buttons where the buttons themselves do not take them.

// Escape that no control of the window takes presses the window's Close or Cancel button, so that the
// window closes with Escape exactly as that button closes it.
void PressOnEscape(QWidget& window, QAbstractButton& button);

// Enter on the button while it has the focus presses it, as Space does; for buttons that are kept from
// being the window's default button, so that Enter in the window's boxes does not press them.
void PressOnEnterWhenFocused(QAbstractButton& button);

// In a window that is no dialog (a child window of a workspace), Enter presses the window's default button
// as a dialog's Enter does: the push button that has the focus, else `ok`. The default button, drawn as one,
// follows the focus, so that the button Enter presses is the one that shows it.
void PressDefaultOnEnter(QWidget& window, QPushButton& ok);
