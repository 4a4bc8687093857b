#pragma once

#include "components/charts/ChartStyle.h"

#include <QWidget>

#include <array>
#include <initializer_list>

class QChart;
class QChartView;
class QGridLayout;
class QPainter;
class QPrinter;

// Sizes a results window to half the screen, with room enough for six charts, centred on its parent.
void PlaceOverParent(QWidget& window);

// The fonts of the small charts of the results windows.
ChartStyle SmallChartStyle();

// Six small charts in three columns of two, as the summary and stiffness windows show them: Chart1 over
// Chart3, Chart2 over Chart4, Chart5 over Chart6. A chart whose partner below is hidden stretches over
// its place. The grid fills its place and scrolls where that is smaller than the charts can be read at.
class SummaryChartGrid : public QWidget {
    Q_OBJECT
public:
    explicit SummaryChartGrid(QWidget* parent = nullptr);

    // Chart 1 to 6.
    QChartView* View(int chart) const { return views_[static_cast<std::size_t>(chart - 1)]; }
    QChart* Chart(int chart) const;
    // Shows or hides chart 1 to 6 and lays the grid out again.
    void SetChartVisible(int chart, bool visible);
    // Keeps each chart at least the size at which its titles and numbers read whole, once it is filled; the
    // grid scrolls where the window is smaller.
    void KeepChartsReadable();

    // Prints the shown charts on one page, two columns and three rows one inch inside the paper with
    // quarter-inch gaps, the cells filled row by row with the charts in `order`; a hidden chart leaves its
    // cell empty. False when the printer cannot be started.
    bool Print(QPrinter& printer, const std::array<int, 6>& order) const;

private:
    void Layout();

    QGridLayout* grid_;
    std::array<QChartView*, 6> views_{};
    std::array<bool, 6> visible_{true, true, true, true, true, true};
};

// A results window's body: `grid` above a row of `controls`, spaced evenly with room at both ends.
void LayOutChartsAboveControls(QWidget& window, SummaryChartGrid& grid, std::initializer_list<QWidget*> controls);
