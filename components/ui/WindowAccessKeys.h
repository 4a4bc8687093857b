#pragma once

#include <QString>

#include <vector>

class QWidget;

// Gives the buttons, check boxes, radio buttons and number boxes (through their labels) of a window access
// keys of their own, in the order given, so that Alt with a letter reaches each of them; `taken` holds the
// keys the window gives otherwise. Captions that carry a key keep it.
void GiveAccessKeys(const std::vector<QWidget*>& controls, const QString& taken = {});
