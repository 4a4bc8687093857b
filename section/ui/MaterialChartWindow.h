#pragma once

class QChart;
class QWidget;

// Lays out a material chart window: the chart filling it and an OK button below that closes it, as Escape
// does and Enter on the button.
QChart* BuildMaterialChartWindow(QWidget& window, const char* chartName, const char* okName);
