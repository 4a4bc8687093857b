/*
 * Divides a page box into equal cells for printed charts, using whole pixels.
 */
#include "results/ChartPageGrid.h"

std::vector<PixelRect> ChartPageSlots(int count, const PixelRect& box, PixelPoint dpi)
{
    std::vector<PixelRect> slots;
    if (count <= 0)
        return slots;
    if (count == 1) {
        slots.push_back(box);
        return slots;
    }
    const int gapX = Nearest(0.25 * dpi.X), gapY = Nearest(0.25 * dpi.Y);
    // Three charts need (3 + 1) / 2 = 2 rows, the last cell staying empty; division remainders are
    // left at the right and bottom edges.
    const int rows = (count + 1) / 2;
    const int width = (box.Width() - gapX) / 2;
    const int height = (box.Height() - (rows - 1) * gapY) / rows;
    for (int i = 0; i < count; ++i) {
        const int left = box.Left + (i % 2) * (width + gapX);
        const int top = box.Top + (i / 2) * (height + gapY);
        slots.push_back({left, top, left + width, top + height});
    }
    return slots;
}
