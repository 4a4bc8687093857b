#pragma once

#include "results/PlotGeometry.h"

class QPrinter;

// A printed page as the drawing code sees it: the printer's resolution, and the paper and its printable
// area in printer pixels counted from the printable area's top-left corner (where a painter starts).
struct PrintSheet {
    int PixelsPerInch = 0;
    PixelRect Paper;
    PixelRect Printable;
};

PrintSheet SheetOf(const QPrinter& printer);
