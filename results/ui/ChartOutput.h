#pragma once

#include "results/ChartStyle.h"

#include <QString>

class PageSetup;
class QChartView;
class QPainter;
class QRectF;

// A chart as the user takes it away: printed, saved as a picture, put on the clipboard.

// Draws the chart as shown into `target` of the painter's device, its shape kept.
void RenderChart(QChartView& view, QPainter& painter, const QRectF& target);

// Prints the chart on the page's printer. Each margin is the chart's print margin (a percentage of
// the paper's width or height) or the page setup's margin, whichever is larger.
bool PrintChart(PageSetup& page, QChartView& view, const ChartStyle& style);

// Writes the chart as shown: PNG, or SVG when the name ends in ".svg". False when it cannot be written.
bool SaveChartPicture(QChartView& view, const QString& fileName);

// The chart as a picture on the clipboard.
void CopyChart(QChartView& view);
