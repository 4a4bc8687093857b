#pragma once

#include "components/charts/ChartDescription.h"
#include "components/charts/ChartStyle.h"

#include <QColor>
#include <QFont>
#include <QImage>

class QChart;

// Draws a chart description with Qt Charts: the style first, then the description's titles, axes,
// legend and series. Everything the chart held before is replaced.
void ApplyChartDescription(QChart& chart, const ChartDescription& description, const ChartStyle& style);

QColor ToQColor(const RgbColour& colour);
RgbColour FromQColor(const QColor& colour);
QFont ToQFont(const ChartFont& font);

// A point marker of `size` pixels across in the series colour.
QImage MarkerImage(ChartMarker marker, const QColor& colour, int size);
