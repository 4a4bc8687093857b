#pragma once

#include "results/ui/PictureFile.h"

#include <QString>

class PageSetup;
class QChartView;
class QPainter;
class QRectF;

// A chart as the user takes it away: printed, saved as a picture, put on the clipboard.

// Draws the chart as shown into `target` of the painter's device, its shape kept.
void RenderChart(QChartView& view, QPainter& painter, const QRectF& target);

// The resolution at which a chart's pixel sizes (fonts, pens, markers) are taken on paper.
inline constexpr int ScreenPixelsPerInch = 96;

// Draws the chart laid out anew for `target` of a device of `pixelsPerInch`, filling it, with its text and
// lines as large as on a screen of ScreenPixelsPerInch; the chart as shown is left as it was.
void RenderChartLaidOut(QChartView& view, QPainter& painter, const QRectF& target, int pixelsPerInch);

// Prints the chart on the page's printer, filling the printable area within the page margins as a printed
// plot does. False when the margins leave no room or the printer cannot print.
bool PrintChart(PageSetup& page, QChartView& view);

// Writes the chart as shown in `format`. False when it cannot be written.
bool SaveChartPicture(QChartView& view, const QString& fileName, PictureFormat format);

// The chart as a picture on the clipboard.
void CopyChart(QChartView& view);
