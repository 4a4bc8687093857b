#include "results/ui/PlotMenu.h"

#include "components/StringUtils.h"
#include "results/ui/PlotForm.h"

#include <QActionGroup>

TPlotMenu::TPlotMenu(TPlotForm& form) : QMenu("&Plot", &form), form_(form)
{
    setObjectName("PlotMenu");
    AddItem(this, "PlotLegend", "Show &Legend", &TPlotForm::PlotLegendClick)->setCheckable(true);
    AddItem(this, "PlotSoilLayer", "Show &Soil Layer", &TPlotForm::PlotSoilLayerClick)->setCheckable(true);
    AddItem(this, "ShowWallGeometry", "Show &Wall Geometry", &TPlotForm::ShowWallGeometryClick)->setCheckable(true);
    markers_ = AddChoices("PlotMarkers", "Show &Markers",
                          {{"&Never", 0}, {nullptr, 0}, {"Every &Increment", 1}, {"Every &2 Increments", 2},
                           {"Every &3 Increments", 3}, {"Every &5 Increments", 5}, {"Every &10 Increments", 10}},
                          &TPlotForm::MarkClick);
    auto* group = new QActionGroup(markers_);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction* choice : markers_->actions())
        if (!choice->isSeparator()) {
            choice->setCheckable(true);
            group->addAction(choice);
        }
    connect(markers_, &QMenu::aboutToShow, this, [this] {
        for (QAction* choice : markers_->actions())
            if (!choice->isSeparator())
                choice->setChecked(choice->data().toInt() == form_.Data().Markers);
    });
    AddChoices("FontSize", "&Font Size",
               {{"&Default", 10}, {nullptr, 0}, {"&1.5 * Default", 15}, {"&2 * Default", 20}, {"2.&5 * Default", 25},
                {"&3 * Default", 30}, {"&4 * Default", 40}},
               &TPlotForm::SizeClick);
    // Every item has an access key of its own in its menu: "Show &Legend" keeps the L.
    AddChoices("LineWidth", "L&ine Width",
               {{"&Default", 1}, {nullptr, 0}, {"&2 * Default", 2}, {"&4 * Default", 4}, {"&6 * Default", 6},
                {"&10 * Default", 10}},
               &TPlotForm::WidthClick);
    AddItem(this, "PlotCaption", "&Graph Title", &TPlotForm::PlotCaptionClick);
    AddItem(this, "mLineName", "&Edit Legend", &TPlotForm::mLineNameClick);
    AddItem(this, "ActiveGraphs", "&Active Curves", &TPlotForm::ActiveGraphsClick);
    addSeparator();
    AddItem(this, "PlotPrint", "&Print...", &TPlotForm::PlotPrintClick);
    AddItem(this, "PlotPage", "Page Set&up", &TPlotForm::PlotPageClick);
    AddItem(this, "PlotSave", "Save &To Disk...", &TPlotForm::PlotSaveClick);
    addSeparator();
    Item("PlotLegend")->setVisible(form_.LegendOffered());
    connect(this, &QMenu::aboutToShow, this, &TPlotMenu::PlotMenuClick);
    SetCurves();
}

QAction* TPlotMenu::AddItem(QMenu* menu, const char* name, const char* caption, void (TPlotForm::*command)())
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    // The command belongs to the form, the connection's context: it does not reach through the menu.
    connect(item, &QAction::triggered, &form_, [form = &form_, command] { (form->*command)(); });
    return item;
}

QMenu* TPlotMenu::AddChoices(const char* name, const char* caption,
                             const std::vector<std::pair<const char*, int>>& choices,
                             void (TPlotForm::*command)(int))
{
    QMenu* menu = addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    for (const auto& [text, value] : choices) {
        if (!text) {
            menu->addSeparator();
            continue;
        }
        QAction* choice = menu->addAction(text);
        choice->setData(value);
        connect(choice, &QAction::triggered, &form_, [form = &form_, command, value = value] { (form->*command)(value); });
    }
    return menu;
}

QAction* TPlotMenu::Item(const char* name) const
{
    for (QAction* item : actions())
        if (item->objectName() == name)
            return item;
    return nullptr;
}

void TPlotMenu::SetCurves()
{
    for (QAction* item : curves_)
        delete item;
    curves_.clear();
    for (const LegendEntry& entry : form_.View().Legend) {
        QAction* item = addAction(QString::fromStdString(LiteralMenuText(entry.Text)));
        item->setCheckable(true);
        const int tag = entry.Tag;
        item->setData(tag);
        connect(item, &QAction::triggered, &form_, [form = &form_, tag] { form->CurveMenuClick(tag); });
        curves_.push_back(item);
    }
    PlotMenuClick();
}

void TPlotMenu::PlotMenuClick()
{
    const TGraphPlot& plot = form_.Data();
    Item("PlotLegend")->setChecked(plot.ShowLegend);
    QAction* layers = Item("PlotSoilLayer");
    layers->setChecked(plot.ShowLayers);
    layers->setVisible(plot.LayerLineCount() > 0);
    QAction* wall = Item("ShowWallGeometry");
    wall->setVisible(plot.WallLineCount > 0);
    wall->setEnabled(plot.ShowLayers);
    wall->setChecked(plot.ShowWall);
    Item("FontSize")->setVisible(plot.ShowFontWidth);
    Item("LineWidth")->setVisible(plot.ShowFontWidth);
    for (QAction* item : curves_) {
        const int tag = item->data().toInt();
        item->setChecked(tag < plot.LineCount() && plot.Lines(tag).Visible);
    }
}
