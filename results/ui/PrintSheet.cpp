/*
 * Converts a printer's page layout into paper and printable rectangles measured in pixels from the
 * printable area's corner.
 */
#include "results/ui/PrintSheet.h"

#include <QPageLayout>
#include <QPrinter>

PrintSheet SheetOf(const QPrinter& printer)
{
    const int res = printer.resolution();
    const QPageLayout layout = printer.pageLayout();
    const QRect paper = layout.fullRectPixels(res);
    const QRect printable = layout.paintRectPixels(res);
    const QPoint origin = printable.topLeft();
    // QRect's right() and bottom() are the last pixel inside, so one is added to reach the edge
    // itself.
    return {res,
            {paper.left() - origin.x(), paper.top() - origin.y(), paper.right() + 1 - origin.x(),
             paper.bottom() + 1 - origin.y()},
            {0, 0, printable.width(), printable.height()}};
}
