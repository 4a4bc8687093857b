#pragma once

#include <QSize>

class QChart;

// The least size at which a chart shows every axis title whole and the numbers of its axes apart: Qt Charts cuts
// a title longer than its side of the plot to "...", and drops the numbers that would run into each other, so
// that a chart in too small a window keeps neither. Measured with the fonts and texts the chart holds: its title,
// its visible axes' titles and numbers, the legend at its side or below, and its margins. A window of small charts
// keeps each at least this size and scrolls where the screen is smaller.
QSize ReadableChartSize(const QChart& chart);
