#pragma once

#include "results/PlotLegend.h"

#include <QMenu>

#include <vector>

class QAction;
class TGraphPlot;

// The "&Plot" menu of a plot window: the window's toggles and commands, then one item per curve of
// the legend, in legend order. It shows the plot's state each time it opens. The window answers its items:
// a toggle or command item and a choice of a submenu by their names (`Item`, `Choices`), a curve item by
// `CurveChosen`.
class TPlotMenu : public QMenu {
    Q_OBJECT
public:
    // `legendOffered`: the window offers "Show Legend".
    TPlotMenu(QWidget* parent, const TGraphPlot& plot, bool legendOffered);

    // The curve items again, one per entry of `legend`.
    void SetCurves(const std::vector<LegendEntry>& legend);
    const std::vector<QAction*>& CurveItems() const { return curves_; }

    // The check marks and shown items of the plot's current state, as opening the menu sets them.
    void PlotMenuClick();

    QAction* Item(const char* name) const;
    // The submenu of choices `name`; each choice carries its value as its data.
    QMenu* Choices(const char* name) const;

signals:
    // The curve item of main line `tag` was chosen.
    void CurveChosen(int tag);

private:
    QAction* AddItem(const char* name, const char* caption);
    QMenu* AddChoices(const char* name, const char* caption, const std::vector<std::pair<const char*, int>>& choices);

    const TGraphPlot& plot_;
    QMenu* markers_ = nullptr;
    std::vector<QAction*> curves_;
};
