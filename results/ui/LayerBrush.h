#pragma once

#include "results/SoilLayerColumn.h"

#include <QBrush>

// The brush of a soil layer's hatch in its colour. Hatch patterns are device pixels; on a device finer
// than the screen the pattern is drawn once at the screen's size and stretched, so that a printed hatch
// keeps the spacing it has on screen (every paint engine scales a texture, not all scale the built-in
// patterns). Drawn over an opaque white background.
QBrush LayerBrush(const LayerFill& fill, int pixelsPerInch);
