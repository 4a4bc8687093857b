#pragma once

#include "results/SideViewGeometry.h"
#include "results/ui/PrintSheet.h"

#include <QColor>
#include <QSize>

#include <string>

class QPainter;
class QPrinter;

// Paints the side view of pile and soil: the soil bands hatched by their p-y models, their labels and
// bottom lines, the green ground line with its ticks and the pile in silver; with `omitHatches` the
// bands and the pile as outlines only.

// Onto a window of `size` showing the world range `view`, over the window colour `background`.
void PaintSideView(QPainter& painter, const SoilProfileInput& input, const SideViewModel& model, const WorldRect& view,
                   QSize size, bool omitHatches, const QColor& background);

// Onto one page, at a scale of its own for the page, one inch inside the real paper, with
// `identification` centred under the drawing. Whether there was anything to draw.
bool PaintSideViewPage(QPainter& painter, const PrintSheet& sheet, const SoilProfileInput& input,
                       const SideViewModel& model, bool omitHatches, const std::string& identification);

// The page on the printer. Whether it was printed.
bool PrintSideView(QPrinter& printer, const SoilProfileInput& input, const SideViewModel& model, bool omitHatches,
                   const std::string& identification);
