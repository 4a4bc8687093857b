#pragma once

#include "components/charts/ChartDescription.h"
#include "components/charts/ChartStyle.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>

class QAbstractAxis;
class QChart;

// Draws a chart description with Qt Charts: the style first, then the description's titles, axes,
// legend and series. Everything the chart held before is replaced.
void ApplyChartDescription(QChart& chart, const ChartDescription& description, const ChartStyle& style);

// The numbers of an axis at all its ticks, those that a narrow plot leaves out too; empty for an axis that this
// adapter did not make.
QStringList AxisTickLabels(const QAbstractAxis& axis);

QColor ToQColor(const RgbColour& colour);
RgbColour FromQColor(const QColor& colour);
QFont ToQFont(const ChartFont& font);

// A point marker of `size` pixels across in the series colour.
QImage MarkerImage(ChartMarker marker, const QColor& colour, int size);
