/*
 * Builds the plot window's menu and keeps its check marks in step with the plot, which it reads
 * through a const reference that must outlive the menu. The constructor lays out the fixed items
 * and gives them object names, and those names are the keys by which `Item` and `Choices` find
 * them later. `SetCurves` appends the curve items behind the last separator and can be called
 * again when the legend changes. `PlotMenuClick` reads the plot's state afresh whenever the menu
 * is about to open, so no other code has to update the marks.
 */
#include "results/ui/PlotMenu.h"

#include "components/StringUtils.h"
#include "results/PlotData.h"

#include <QActionGroup>

TPlotMenu::TPlotMenu(QWidget* parent, const TGraphPlot& plot, bool legendOffered)
    : QMenu("&Plot", parent), plot_(plot)
{
    setObjectName("PlotMenu");
    AddItem("PlotLegend", "Show &Legend")->setCheckable(true);
    AddItem("PlotSoilLayer", "Show &Soil Layer")->setCheckable(true);
    AddItem("ShowWallGeometry", "Show &Wall Geometry")->setCheckable(true);
    markers_ = AddChoices("PlotMarkers", "Show &Markers",
                          {{"&Never", 0}, {nullptr, 0}, {"Every &Increment", 1}, {"Every &2 Increments", 2},
                           {"Every &3 Increments", 3}, {"Every &5 Increments", 5}, {"Every &10 Increments", 10}});
    // At most one choice is checked, and the optional policy also permits none. That is needed
    // because `Markers` may hold a number that is not among the choices.
    auto* group = new QActionGroup(markers_);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction* choice : markers_->actions())
        if (!choice->isSeparator()) {
            choice->setCheckable(true);
            group->addAction(choice);
        }
    // The submenu refreshes its own marks as it opens: with `Markers` at 5 only "Every &5
    // Increments" is checked, with 4 none is.
    connect(markers_, &QMenu::aboutToShow, this, [this] {
        for (QAction* choice : markers_->actions())
            if (!choice->isSeparator())
                choice->setChecked(choice->data().toInt() == plot_.Markers);
    });
    // The values are tenths of the default size, so 15 stands for 1.5 times the default.
    AddChoices("FontSize", "&Font Size",
               {{"&Default", 10}, {nullptr, 0}, {"&1.5 * Default", 15}, {"&2 * Default", 20}, {"2.&5 * Default", 25},
                {"&3 * Default", 30}, {"&4 * Default", 40}});
    // Every item has an access key of its own in its menu: "Show &Legend" keeps the L.
    AddChoices("LineWidth", "L&ine Width",
               {{"&Default", 1}, {nullptr, 0}, {"&2 * Default", 2}, {"&4 * Default", 4}, {"&6 * Default", 6},
                {"&10 * Default", 10}});
    AddItem("PlotCaption", "&Graph Title");
    AddItem("mLineName", "&Edit Legend");
    AddItem("ActiveGraphs", "&Active Curves");
    addSeparator();
    AddItem("PlotPrint", "&Print...");
    AddItem("PlotPage", "Page Set&up");
    AddItem("PlotSave", "Save &To Disk...");
    addSeparator();
    // The item is hidden rather than left out, because `PlotMenuClick` uses the result of
    // `Item("PlotLegend")` without a null check.
    Item("PlotLegend")->setVisible(legendOffered);
    connect(this, &QMenu::aboutToShow, this, &TPlotMenu::PlotMenuClick);
}

QAction* TPlotMenu::AddItem(const char* name, const char* caption)
{
    QAction* item = addAction(caption);
    item->setObjectName(name);
    return item;
}

QMenu* TPlotMenu::AddChoices(const char* name, const char* caption,
                             const std::vector<std::pair<const char*, int>>& choices)
{
    QMenu* menu = addMenu(caption);
    menu->setObjectName(name);
    // The name goes on both objects: `Choices` looks for the submenu itself, `Item` for the action
    // that stands for it in this menu.
    menu->menuAction()->setObjectName(name);
    for (const auto& [text, value] : choices) {
        // A null text stands for a separator, and its number is ignored.
        if (!text) {
            menu->addSeparator();
            continue;
        }
        menu->addAction(text)->setData(value);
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

QMenu* TPlotMenu::Choices(const char* name) const { return findChild<QMenu*>(name, Qt::FindDirectChildrenOnly); }

void TPlotMenu::SetCurves(const std::vector<LegendEntry>& legend)
{
    // Deleting an action also takes it out of the menu; the list is cleared right after, so that
    // no dangling pointer stays in it.
    for (QAction* item : curves_)
        delete item;
    curves_.clear();
    for (const LegendEntry& entry : legend) {
        QAction* item = addAction(QString::fromStdString(LiteralMenuText(entry.Text)));
        item->setCheckable(true);
        // The tag is copied so that the connection does not hold a reference to `entry`, which
        // ends with the loop pass.
        const int tag = entry.Tag;
        item->setData(tag);
        connect(item, &QAction::triggered, this, [this, tag] { emit CurveChosen(tag); });
        curves_.push_back(item);
    }
    // New items start unchecked, so the marks are set at once.
    PlotMenuClick();
}

void TPlotMenu::PlotMenuClick()
{
    const TGraphPlot& plot = plot_;
    Item("PlotLegend")->setChecked(plot.ShowLegend);
    QAction* layers = Item("PlotSoilLayer");
    layers->setChecked(plot.ShowLayers);
    layers->setVisible(plot.LayerLineCount() > 0);
    QAction* wall = Item("ShowWallGeometry");
    wall->setVisible(plot.WallLineCount > 0);
    // The wall can be switched only while the soil layers are shown, but its check mark is kept
    // meanwhile.
    wall->setEnabled(plot.ShowLayers);
    wall->setChecked(plot.ShowWall);
    Item("FontSize")->setVisible(plot.ShowFontWidth);
    Item("LineWidth")->setVisible(plot.ShowFontWidth);
    for (QAction* item : curves_) {
        const int tag = item->data().toInt();
        // The range test comes first, since the plot may hold fewer lines than when the curve
        // items were made.
        item->setChecked(tag < plot.LineCount() && plot.Lines(tag).Visible);
    }
}
