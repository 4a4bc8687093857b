#pragma once

#include "results/PlotData.h"
#include "results/PlotGeometry.h"
#include "results/ui/PlotRenderer.h"

#include <QWidget>

class QListWidget;

// The plot window: one plot component drawn by the plot renderer, with its legend list. The window
// fixes the data ranges and the legend when it is made; the layout follows every resize.
class TPlotForm : public QWidget {
    Q_OBJECT
public:
    explicit TPlotForm(TGraphPlot& plot, QWidget* parent = nullptr);

    TGraphPlot& Data() { return plot_; }
    const DrawArea& DrawWindow() const { return drawWindow_; }
    const PlotView& View() const { return view_; }
    const TFloatRect& MaxLogicBounds() const { return maxLogicBounds_; }
    QListWidget* Legend() const { return legend_; }

    // The layout of the drawing area for the window's size; `resetLegend` moves the legend list to the
    // graph's bottom-right corner, and the list is always kept inside the window.
    void FormResize(bool resetLegend);

    // The legend list's place in the window, as the printed legend box takes it over.
    LegendPlacement LegendPlace() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void FillLegend();
    void LegendDoubleClicked();

    TGraphPlot& plot_;
    PlotView view_;
    TFloatRect maxLogicBounds_;
    DrawArea drawWindow_;
    QListWidget* legend_;
    // The list goes to the graph's corner at every layout until the window is first painted, so that it
    // lands there at the size the window opens with.
    bool legendPending_ = true;
};
