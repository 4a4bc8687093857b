#pragma once

#include "section/ControlState.h"

class QTabWidget;
class QWidget;

// Puts the state that the editor's rules decided onto the controls found by object name under root.
// A name that is a page of `pages` shows, hides or captions that tab. A name without a control is
// passed over: the rules also name labels and spinners that this window folds into its entry boxes.
// Values for boxes are put in only when applyValues is set.
void ApplyControlState(QWidget& root, QTabWidget& pages, const ControlState& state, bool applyValues = true);
