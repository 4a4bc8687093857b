#include "results/ResultPlotFilling.h"
#include "results/ResultPlots.h"
#include "results/ui/PlotForm.h"
#include "results/ui/PlotMenu.h"
#include "results/ui/PlotWindows.h"

#include <QCoreApplication>
#include <QWidget>
#include <QEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

void FillCurves(TGraphPlot& plot, int lines)
{
    plot.SetLineCount(lines);
    plot.SetCount(3);
    for (int i = 0; i < lines; ++i)
        for (int j = 0; j < 3; ++j)
            plot.Data(i, j) = {Real(j * (i + 1)), Real(j * 10)};
}

class PlotWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        area.resize(1000, 800);
        area.show();
    }
    QMdiArea area;
    PlotWindows windows{&area};
};

TEST_F(PlotWindowsTest, APlotHasOneWindowWhileItIsOpen)
{
    TGraphPlot plot;
    plot.Caption = "Deflection vs. Depth";
    FillCurves(plot, 2);
    EXPECT_FALSE(windows.AnyOpen());
    TPlotForm& form = windows.Show(plot);
    EXPECT_EQ(&windows.Show(plot), &form);
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_TRUE(windows.FormExists(plot));
    EXPECT_TRUE(windows.AnyOpen());
    QMdiSubWindow* sub = area.subWindowList().front();
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(sub->windowTitle(), "Deflection vs. Depth");

    // Restored, it is readable: about two thirds of the area.
    sub->showNormal();
    EXPECT_GE(sub->width() * sub->height(), area.viewport()->width() * area.viewport()->height() * 6 / 10);
    EXPECT_LE(sub->width(), area.viewport()->width());
    EXPECT_LE(sub->height(), area.viewport()->height());

    // A minimised window hides its legend list with it, and comes back with it.
    sub->showMinimized();
    EXPECT_FALSE(form.Legend()->isVisible());
    windows.Show(plot);
    EXPECT_FALSE(sub->isMinimized());
    EXPECT_TRUE(form.Legend()->isVisible());

    // Closed by the user: the next Show makes a new window.
    sub->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(windows.FormExists(plot));
    EXPECT_FALSE(windows.AnyOpen());
    windows.Show(plot);
    EXPECT_TRUE(windows.FormExists(plot));
    windows.Hide(plot);
    EXPECT_FALSE(windows.AnyOpen());
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(PlotWindowsTest, WindowLayoutAndLegendFollowThePlot)
{
    TGraphPlot plot;
    FillCurves(plot, 25);
    TPlotForm& form = windows.Show(plot);
    const auto home = [&form] {
        const PixelRect& r = form.LegendLayout().List;
        return QRect(r.Left, r.Top, r.Width(), r.Height());
    };
    // The window opens with its list beside the graph, level with the graph's bottom.
    QCoreApplication::processEvents();
    form.grab();
    QRect list = form.Legend()->geometry();
    const DrawArea& a = form.DrawWindow();
    EXPECT_TRUE(form.LegendLayout().Beside);
    EXPECT_EQ(list, home());
    EXPECT_GT(list.left(), a.GraphArea.Right);
    EXPECT_EQ(list.y() + list.height(), a.GraphArea.Bottom);
    // A list in its place follows it when the window is resized.
    form.resize(form.width() + 50, form.height() + 50);
    EXPECT_EQ(form.Legend()->geometry(), home());
    EXPECT_NE(form.Legend()->pos(), list.topLeft());
    // One moved away stays, kept inside the graph or its own place, clear of the axis labels.
    form.Legend()->move(0, 0);
    form.resize(900, 700);
    EXPECT_EQ(form.Legend()->pos(), QPoint(a.GraphArea.Left, a.GraphArea.Top));
    form.Legend()->move(form.width(), form.height());
    form.resize(800, 650);
    EXPECT_EQ(form.Legend()->geometry().right() + 1, form.LegendLayout().List.Right);
    EXPECT_EQ(form.Legend()->geometry().bottom() + 1, a.GraphArea.Bottom);
    form.resize(900, 700);
    // The graph gives up only the list's width and the gap before it.
    const DrawArea full = PlotLayout(plot, {0, 0, form.width(), form.height()},
                                     {form.logicalDpiX(), form.logicalDpiY()}, ScreenFontHeight(form.logicalDpiY()));
    EXPECT_EQ(a.GraphArea.Left, full.GraphArea.Left);
    EXPECT_EQ(a.GraphArea.Top, full.GraphArea.Top);
    EXPECT_EQ(a.GraphArea.Bottom, full.GraphArea.Bottom);
    EXPECT_EQ(form.LegendLayout().List.Right, full.GraphArea.Right);
    EXPECT_LT(a.GraphArea.Right, full.GraphArea.Right - form.Legend()->width());
    EXPECT_FALSE(a.PrintLegend);

    // At most 20 curves take part; the legend lists them, each marked as shown.
    ASSERT_EQ(form.Legend()->count(), 20);
    EXPECT_EQ(form.Legend()->item(0)->text(), "Curve #1 *");
    EXPECT_FALSE(plot.Lines(20).Active);
    EXPECT_TRUE(form.Legend()->isVisible());

    // A new layout with the legend reset puts the list back in its place.
    form.FormResize(true);
    EXPECT_EQ(form.Legend()->geometry(), home());

    // Double-clicking an entry hides its curve and drops the mark.
    form.Legend()->setCurrentRow(1);
    emit form.Legend()->itemDoubleClicked(form.Legend()->item(1));
    EXPECT_FALSE(plot.Lines(1).Visible);
    EXPECT_EQ(form.Legend()->item(1)->text(), "Curve #2");
}

// The soil movement drawn beside the load cases' deflections is named for what it is in the window's legend.
TEST_F(PlotWindowsTest, TheSoilMovementLineOfTheCurvatureComboIsNamed)
{
    ResultStore store;
    store.NumNodes = 3;
    for (int c = 0; c < 2; ++c) {
        ResultStore::LoadCase& loadCase = store.LoadCases.emplace_back();
        loadCase.HasResponse = true;
        loadCase.Nodes = {{0, 0.5L, 10, 1, 0, 1e6L}, {5, 0.2L, 20, 2, 0, 1e6L}, {10, 0, 0, 0, 0, 1e6L}};
        store.ResultCaseIndex.push_back(c);
        store.LoadSummaries.push_back({Real(c + 1), 0.5L, 20});
    }
    ResultInputs inputs;
    inputs.Units = 1;
    inputs.b_ComputeUsingOneSoilMovement = true;
    inputs.SoilMovement = {{0, 1}, {10, 0}};
    ResultPlots plots;
    FillResultPlots(plots, store, {1, 1, false}, inputs);

    TPlotForm& form = windows.Show(plots.y_Curv_M_ComboPlot);
    std::vector<std::string> legend;
    for (int i = 0; i < form.Legend()->count(); ++i)
        legend.push_back(form.Legend()->item(i)->text().toStdString());
    ASSERT_EQ(legend.size(), 3u);
    EXPECT_EQ(legend[0].rfind("Load Case 1", 0), 0u) << legend[0];
    EXPECT_EQ(legend[2].rfind("Soil Movement, All Cases", 0), 0u) << legend[2];
    for (const std::string& entry : legend)
        EXPECT_EQ(entry.find("Curve #"), std::string::npos) << entry;
}

TEST_F(PlotWindowsTest, AWindowIsNamedByItsPlot)
{
    TGraphPlot unnamed;
    unnamed.Name = "V_M_y_ComboPlot";
    FillCurves(unnamed, 1);
    windows.Show(unnamed);
    EXPECT_EQ(area.subWindowList().front()->windowTitle(), "V_M_y_ComboPlot");
}

TEST_F(PlotWindowsTest, APlotWithoutLinesOrLegendShowsNoList)
{
    TGraphPlot empty;
    EXPECT_FALSE(windows.Show(empty).Legend()->isVisible());
    TGraphPlot noLegend;
    noLegend.ShowLegend = false;
    FillCurves(noLegend, 1);
    EXPECT_FALSE(windows.Show(noLegend).Legend()->isVisible());
}

} // namespace

namespace {

TEST(PlotWindowsMenu, TheActivePlotWindowsMenuStandsInTheMenuBar)
{
    QMainWindow main;
    main.menuBar()->addMenu("&File");
    main.menuBar()->addMenu("&Window")->setObjectName("ArrangeMenu");
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    main.resize(1000, 800);
    main.show();
    PlotWindows windows(area);
    const auto captions = [&] {
        QStringList list;
        for (QAction* item : main.menuBar()->actions())
            list << item->text();
        return list;
    };

    TGraphPlot first, second;
    FillCurves(first, 2);
    FillCurves(second, 3);
    TPlotForm& a = windows.Show(first);
    EXPECT_EQ(captions(), (QStringList{"&File", "&Plot", "&Window"}));
    EXPECT_EQ(main.menuBar()->actions()[1]->menu(), a.PlotMenu());
    TPlotForm& b = windows.Show(second);
    EXPECT_EQ(captions(), (QStringList{"&File", "&Plot", "&Window"}));
    EXPECT_EQ(main.menuBar()->actions()[1]->menu(), b.PlotMenu());

    windows.Hide(second);
    windows.Hide(first);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(captions(), (QStringList{"&File", "&Window"}));
}

} // namespace

// The child area outlives the list of plot windows in the main window and still reports activations
// while its windows are torn down: nothing may reach the list once it is gone.
TEST(PlotWindowsLifetime, AnActivationAfterTheListIsGoneReachesNothing)
{
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    main.show();
    auto windows = std::make_unique<PlotWindows>(area);
    QMdiSubWindow* first = area->addSubWindow(new QWidget);
    QMdiSubWindow* second = area->addSubWindow(new QWidget);
    first->show();
    second->show();
    area->setActiveSubWindow(first);
    windows.reset();
    area->setActiveSubWindow(second);
    main.close();
    EXPECT_TRUE(main.menuBar()->actions().isEmpty());
}
