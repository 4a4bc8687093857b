#pragma once

#include <QMenu>

#include <vector>

class QAction;
class QActionGroup;
class TPlotForm;

// The "&Plot" menu of a plot window: the window's toggles and commands, then one item per curve of
// the legend, in legend order. It shows the plot's state each time it opens.
class TPlotMenu : public QMenu {
    Q_OBJECT
public:
    explicit TPlotMenu(TPlotForm& form);

    // The curve items again, one per legend entry.
    void SetCurves();
    const std::vector<QAction*>& CurveItems() const { return curves_; }

    // The check marks and shown items of the plot's current state, as opening the menu sets them.
    void PlotMenuClick();

    QAction* Item(const char* name) const;

private:
    QAction* AddItem(QMenu* menu, const char* name, const char* caption, void (TPlotForm::*command)());
    QMenu* AddChoices(const char* name, const char* caption, const std::vector<std::pair<const char*, int>>& choices,
                      void (TPlotForm::*command)(int));

    TPlotForm& form_;
    QMenu* markers_ = nullptr;
    std::vector<QAction*> curves_;
};
