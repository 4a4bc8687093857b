#pragma once

#include "results/PlotData.h"

#include <QPointer>

#include <map>

class QMdiArea;
class QMdiSubWindow;
class TPlotForm;

// The plot windows of the main window's child area, one per plot at most. A plot has its window from
// its first Show until the window is closed; the next Show makes a new one with fresh ranges.
class PlotWindows {
public:
    explicit PlotWindows(QMdiArea* area) : area_(area) {}
    PlotWindows(const PlotWindows&) = delete;
    PlotWindows& operator=(const PlotWindows&) = delete;

    // Makes the plot's window when it has none (opened maximized), shows it, and restores it when it
    // is minimized.
    TPlotForm& Show(TGraphPlot& plot);
    // Closes and frees the plot's window, when it has one.
    void Hide(const TGraphPlot& plot);

    bool FormExists(const TGraphPlot& plot) const { return Form(plot) != nullptr; }
    TPlotForm* Form(const TGraphPlot& plot) const;
    // Whether any plot window is open (the section editor is refused while one is).
    bool AnyOpen() const;

private:
    QMdiSubWindow* SubWindow(const TGraphPlot& plot) const;

    QMdiArea* area_;
    std::map<const TGraphPlot*, QPointer<QMdiSubWindow>> windows_;
};
