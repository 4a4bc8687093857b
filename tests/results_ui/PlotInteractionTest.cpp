/*
 * Feeds synthesized mouse events and menu triggers to a plot window and checks the visible range,
 * the window title, the legend list and the plot's own settings. The fixture holds the plot and
 * the form built on it, so whatever must be in force when the window opens is set on the plot
 * before Open. Pixel and Logic convert through the form's current graph area and range, which
 * makes a converted point good only until the next zoom. The last test leaves the fixture aside
 * and builds one form per table row to check the legend's columns.
 */
#include "platform/TestServices.h"
#include "results/PlotZoom.h"
#include "results/ui/PlotForm.h"
#include "results/ui/PlotMenu.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// Curve i runs through (0, 0), (i + 1, 10) and (2 * (i + 1), 20), so no two curves coincide and
// the x values end at 2 * lines: 4 for two curves, 50 for 25.
void FillCurves(TGraphPlot& plot, int lines)
{
    // The window title is later compared with this text literally, both alone and as the start of
    // the pointer readout.
    plot.Caption = "Bending Moment vs. Depth";
    // Both sizes are set before the loop below writes Data for each i below lines and each j below
    // 3.
    plot.SetLineCount(lines);
    plot.SetCount(3);
    for (int i = 0; i < lines; ++i)
        for (int j = 0; j < 3; ++j)
            plot.Data(i, j) = {Real(j * (i + 1)), Real(j * 10)};
}

// Delivers one event to target synchronously, so a test can check the result on the next line. The
// point is local to target; the global position is worked out at each call, which matters when a
// drag has moved the widget in the meantime.
void Mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    // Qt reports the buttons still down after the event: a press or a move includes the button
    // given, a release no longer does. A move sent with Qt::NoButton thus counts as hovering.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The form is declared after the plot and the services and is therefore destroyed before them, so
// the plot it was built on outlives it.
class PlotInteractionTest : public ::testing::Test {
protected:
    // Fills the plot first and then builds the form, so settings such as ShowThree or ShowLegend
    // must already be made when this is called.
    void Open(int lines)
    {
        FillCurves(plot, lines);
        form = std::make_unique<TPlotForm>(plot);
        form->resize(900, 700);
        form->show();
        // Lets the pending show, resize and layout events run, since the tests measure the
        // geometry straight away.
        QApplication::processEvents();
    }
    // Yields whole pixels, so converting back with Logic comes only near the value put in.
    QPoint Pixel(Real x, Real y) const
    {
        const PixelPoint p = LogicToPixel(x, y, form->DrawWindow().GraphArea, form->View().LogicBounds, plot.XOnTop);
        return {p.X, p.Y};
    }
    // The inverse of Pixel under the same area and range. Expected values are built with it from
    // whole pixels, so they carry the same rounding as the positions the form receives.
    TFloatPoint Logic(QPoint pixel) const
    {
        return PixelToLogic({pixel.x(), pixel.y()}, form->DrawWindow().GraphArea, form->View().LogicBounds,
                            plot.XOnTop);
    }

    TestServices services;
    TGraphPlot plot;
    std::unique_ptr<TPlotForm> form;
};

TEST_F(PlotInteractionTest, DraggingZoomsInAndTheRightButtonZoomsOut)
{
    Open(2); // x 0..4, y 0..20
    // Kept as a copy of the limit that the first right click and the last ones are measured
    // against.
    const TFloatRect full = form->MaxLogicBounds();
    // A right click on the full view changes nothing.
    Mouse(form.get(), QEvent::MouseButtonPress, Pixel(1, 5), Qt::RightButton);
    EXPECT_DOUBLE_EQ(double(form->View().LogicBounds.Right), double(full.Right));

    // Drag over the top of the pile; the readout follows the pointer.
    const QPoint from = Pixel(0.5L, 0), to = Pixel(2.5L, 8);
    // The drag starts at depth 0 and ends at depth 8, from x 0.5 to x 2.5, so the new range should
    // be about 2 wide and end at 8.
    Mouse(form.get(), QEvent::MouseButtonPress, from, Qt::LeftButton);
    Mouse(form.get(), QEvent::MouseMove, to, Qt::LeftButton);
    // Taken before the release, because the zoom changes the range and the same pixel would then
    // stand for another point.
    const TFloatPoint at = Logic(to);
    // The readout shows five significant digits, so the expected text is formatted from the
    // rounded pixel position and not from the nominal 2.5.
    EXPECT_TRUE(form->windowTitle().startsWith("Bending Moment vs. Depth X: " + QString::number(double(at.x), 'g', 5)));
    EXPECT_NEAR(double(at.x), 2.5, 0.01);
    EXPECT_TRUE(form->windowTitle().contains(" Y: " + QString::number(double(at.y), 'g', 5))) << form->windowTitle().toStdString();
    // With the pointer gone from the plot, no readout of a place it left stays in the title.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(form.get(), &leave);
    EXPECT_EQ(form->windowTitle(), "Bending Moment vs. Depth");
    // Nothing was released when the pointer left, so the drag begun by the press goes on from
    // here.
    Mouse(form.get(), QEvent::MouseMove, to, Qt::LeftButton);
    // Must be worked out before the release: Logic(from) still needs the full range in the form.
    const TFloatRect expected = ZoomIn(Logic(from), at, full);
    Mouse(form.get(), QEvent::MouseButtonRelease, to, Qt::LeftButton);
    TFloatRect shown = form->View().LogicBounds;
    EXPECT_DOUBLE_EQ(double(shown.Left), double(expected.Left));
    EXPECT_DOUBLE_EQ(double(shown.Right), double(expected.Right));
    EXPECT_DOUBLE_EQ(double(shown.Bottom), double(expected.Bottom));
    EXPECT_NEAR(double(shown.Right - shown.Left), 2, 0.05);
    EXPECT_NEAR(double(shown.Bottom), 8, 0.1);

    // A press and release on one column is no zoom.
    Mouse(form.get(), QEvent::MouseButtonPress, Pixel(1, 2), Qt::LeftButton);
    // Both points have x 1 and differ only in depth, which would leave a range of no width.
    Mouse(form.get(), QEvent::MouseButtonRelease, Pixel(1, 6), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(double(form->View().LogicBounds.Left), double(shown.Left));

    // Right clicks double the range until the full range shows again.
    Mouse(form.get(), QEvent::MouseButtonPress, Pixel(1.5L, 4), Qt::RightButton);
    // shown still holds the range from before this click, so a width of about 2 has to become
    // about 4.
    EXPECT_NEAR(double(form->View().LogicBounds.Right - form->View().LogicBounds.Left), 2 * double(shown.Right - shown.Left), 1e-6);
    // These are more clicks than the doubling needs, which shows that the range stops at the full
    // one instead of growing past it. Pixel is evaluated anew each time, as the range changes
    // between clicks.
    for (int i = 0; i < 5; ++i)
        Mouse(form.get(), QEvent::MouseButtonPress, Pixel(1.5L, 4), Qt::RightButton);
    shown = form->View().LogicBounds;
    EXPECT_NEAR(double(shown.Left), double(full.Left), 1e-9);
    EXPECT_NEAR(double(shown.Right), double(full.Right), 1e-9);
    EXPECT_NEAR(double(shown.Bottom), double(full.Bottom), 1e-9);
}

TEST_F(PlotInteractionTest, TheThreeGraphLayoutIsNotZoomed)
{
    // Set before Open so that the window is laid out with three graphs from the start.
    plot.ShowThree = true;
    Open(2);
    const TFloatRect before = form->View().LogicBounds;
    const PixelRect& g = form->DrawWindow().GraphArea1;
    // The drag covers 55 pixels each way, so it cannot pass for the one-column press that is
    // ignored in the single graph as well.
    Mouse(form.get(), QEvent::MouseButtonPress, {g.Left + 5, g.Top + 5}, Qt::LeftButton);
    Mouse(form.get(), QEvent::MouseButtonRelease, {g.Left + 60, g.Top + 60}, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(double(form->View().LogicBounds.Right), double(before.Right));
    EXPECT_DOUBLE_EQ(double(form->View().LogicBounds.Bottom), double(before.Bottom));
}

TEST_F(PlotInteractionTest, TheLegendListIsDraggedWithinTheWindow)
{
    Open(3);
    // In its place beside the graph, the printed box stands beside the printed graph as well.
    EXPECT_TRUE(form->LegendPlace().Beside);
    // A list widget is a scroll area and gets its mouse events through the viewport, so the drag
    // is sent there and not to the list itself.
    QWidget* viewport = form->Legend()->viewport();
    const QPoint start = form->Legend()->pos();
    Mouse(viewport, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    Mouse(viewport, QEvent::MouseMove, {5 - 100, 5 - 50}, Qt::LeftButton);
    EXPECT_EQ(form->Legend()->pos(), start - QPoint(100, 50));
    // Far past the upper left corner the list has to stop at (0, 0) and not leave the window.
    Mouse(viewport, QEvent::MouseMove, {-2000, -2000}, Qt::LeftButton);
    EXPECT_EQ(form->Legend()->pos(), QPoint(0, 0));
    Mouse(viewport, QEvent::MouseButtonRelease, {-2000, -2000}, Qt::LeftButton);
    // With the button released, a further move must not carry the list along.
    Mouse(viewport, QEvent::MouseMove, {300, 300}, Qt::NoButton);
    EXPECT_EQ(form->Legend()->pos(), QPoint(0, 0));

    // The printed legend box takes over the list's place.
    EXPECT_FALSE(form->LegendPlace().Beside);
    EXPECT_EQ(form->LegendPlace().Left, 0);
    EXPECT_EQ(form->LegendPlace().WindowWidth, form->width());
}

TEST_F(PlotInteractionTest, ThePlotMenuFollowsThePlot)
{
    Open(25);
    TPlotMenu* menu = form->PlotMenu();
    // The menu stops at 20 curve items although the plot has 25 curves. This is an assertion
    // because the lines below index into the list.
    ASSERT_EQ(menu->CurveItems().size(), 20u);
    EXPECT_EQ(menu->CurveItems()[2]->text(), "Curve #3");
    EXPECT_TRUE(menu->Item("PlotLegend")->isVisible());
    EXPECT_FALSE(menu->Item("PlotSoilLayer")->isVisible()); // no layer lines
    EXPECT_FALSE(menu->Item("ShowWallGeometry")->isVisible());

    // A curve item and a double-click on the legend both toggle the curve.
    menu->CurveItems()[2]->trigger();
    // One trigger has to reach three places: the plot's line, the check mark in the menu and the
    // text in the list, where a trailing " *" marks a visible curve.
    EXPECT_FALSE(plot.Lines(2).Visible);
    EXPECT_FALSE(menu->CurveItems()[2]->isChecked());
    EXPECT_EQ(form->Legend()->item(2)->text(), "Curve #3");
    form->Legend()->setCurrentRow(2);
    // The signal is emitted directly, with the current row and the item passed both naming curve
    // 2.
    emit form->Legend()->itemDoubleClicked(form->Legend()->item(2));
    EXPECT_TRUE(plot.Lines(2).Visible);
    EXPECT_TRUE(menu->CurveItems()[2]->isChecked());
    EXPECT_EQ(form->Legend()->item(2)->text(), "Curve #3 *");

    // Show Legend hides the list and remembers it in the plot.
    menu->Item("PlotLegend")->trigger();
    EXPECT_FALSE(plot.ShowLegend);
    EXPECT_FALSE(form->Legend()->isVisible());
    menu->Item("PlotLegend")->trigger();
    EXPECT_TRUE(form->Legend()->isVisible());

    // A font size moves the list back to its place and scales its rows; twenty rows of the larger
    // font no longer fit the graph's height and go on in a second column.
    form->Legend()->move(0, 0);
    QMenu* sizes = menu->Item("FontSize")->menu();
    sizes->actions()[3]->trigger(); // "2 * Default"
    EXPECT_EQ(plot.SizeFont, 20);
    EXPECT_EQ(form->LegendItemHeight(), 33);
    const QRect list = form->Legend()->geometry();
    const LegendListLayout& layout = form->LegendLayout();
    // Twenty entries in two columns make ten rows each.
    EXPECT_EQ(layout.Columns, 2);
    EXPECT_EQ(layout.Rows, 10);
    EXPECT_EQ(list.height(), layout.List.Height());
    // QRect::right() is left + width - 1, so one is added to compare it with an edge that lies
    // just past the last pixel. The bottom check below does the same.
    EXPECT_EQ(list.right() + 1, layout.List.Right);
    EXPECT_GT(list.left(), form->DrawWindow().GraphArea.Right);
    EXPECT_EQ(list.bottom() + 1, form->DrawWindow().GraphArea.Bottom);

    QMenu* markers = menu->Item("PlotMarkers")->menu();
    markers->actions()[4]->trigger(); // "Every 3 Increments"
    EXPECT_EQ(plot.Markers, 3);
    menu->Item("LineWidth")->menu()->actions()[2]->trigger();
    EXPECT_EQ(plot.WidthLine, 2);
}

TEST_F(PlotInteractionTest, SoilLayersAndTheWallAreOfferedWhenThePlotHasThem)
{
    // One layer line and one wall line are enough for both menu items to appear; they are set
    // before Open.
    plot.SetLayerLineCount(1);
    plot.LayerLines(0).SetCount(1);
    plot.LayerLines(0).Data(0) = {1, 20};
    plot.WallLineCount = 1;
    Open(2);
    TPlotMenu* menu = form->PlotMenu();
    // Run before the item states are read, and again after the trigger below.
    menu->PlotMenuClick();
    ASSERT_TRUE(menu->Item("PlotSoilLayer")->isVisible());
    EXPECT_TRUE(menu->Item("ShowWallGeometry")->isVisible());
    // The wall item is visible at once but stays disabled until the soil layers are shown.
    EXPECT_FALSE(menu->Item("ShowWallGeometry")->isEnabled());
    const int graphRight = form->DrawWindow().GraphArea.Right;

    menu->Item("PlotSoilLayer")->trigger();
    menu->PlotMenuClick();
    EXPECT_TRUE(plot.ShowLayers);
    EXPECT_TRUE(menu->Item("PlotSoilLayer")->isChecked());
    EXPECT_TRUE(menu->Item("ShowWallGeometry")->isEnabled());
    // The layers get their area at the cost of the graph's width, so the right edge moves left of
    // the value saved before.
    EXPECT_LT(form->DrawWindow().GraphArea.Right, graphRight);
    EXPECT_GT(form->DrawWindow().LayersArea.Width(), 0);
    menu->Item("ShowWallGeometry")->trigger();
    EXPECT_TRUE(plot.ShowWall);
}

TEST_F(PlotInteractionTest, AWindowOpenedWithoutALegendDoesNotOfferIt)
{
    plot.ShowLegend = false;
    Open(2);
    EXPECT_FALSE(form->PlotMenu()->Item("PlotLegend")->isVisible());
    // Running the menu's click handler must not bring the item back. This differs from hiding the
    // legend after opening, where the item stays and can show it again.
    form->PlotMenu()->PlotMenuClick();
    EXPECT_FALSE(form->PlotMenu()->Item("PlotLegend")->isVisible());
}

} // namespace

TEST(PlotLegendLayout, TheLegendListStandsBesideTheGraphInAsManyColumnsAsItNeeds)
{
    // One window size and curve count with the layout expected of it: whether the list has room of
    // its own right of the graph, and in how many columns.
    struct Case {
        int lines;
        int width, height;
        bool beside;
        int columns;
    };
    const Case cases[] = {
        {3, 900, 700, true, 1},
        {24, 1400, 700, true, 1},   // twelve thrusts of two sections
        {40, 1400, 450, true, 2},   // more entries than the graph is high
        {60, 1800, 400, true, 3},
        {24, 260, 500, false, 1},   // no room beside a narrow graph: the list stays over it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        TGraphPlot plot;
        FillCurves(plot, c.lines);
        plot.LimitActive = false;
        // The thrusts run from 0 up to 8850 kips for 60 curves, so the entries differ in width.
        for (int i = 0; i < c.lines; ++i)
            plot.Lines(i).SetLineName("Section 1, Thrust = " + std::to_string(150 * i) + " kips");
        TPlotForm form(plot);
        form.resize(c.width, c.height);
        form.show();
        QApplication::processEvents();
        const LegendListLayout& layout = form.LegendLayout();
        EXPECT_EQ(layout.Beside, c.beside);
        EXPECT_EQ(layout.Columns, c.columns);
        const QListWidget* list = form.Legend();
        ASSERT_EQ(list->count(), c.lines);
        const PixelRect& g = form.DrawWindow().GraphArea;
        const QRect box = list->geometry();
        EXPECT_LE(box.right() + 1, form.width());
        // The titles centre on the drawing less the list's room.
        EXPECT_EQ(form.DrawWindow().LegendReserve > 0, c.beside);
        if (c.beside) {
            EXPECT_GT(box.left(), g.Right) << "the list covers the curves";
            // The reserved strip at the right edge has to begin no further right than the list
            // does, or the list would reach into the room the titles centre on.
            EXPECT_LE(form.width() - form.DrawWindow().LegendReserve, box.left());
            EXPECT_EQ(box.bottom() + 1, g.Bottom);
            EXPECT_GE(box.top(), g.Top);
        }
        // Every entry shows whole inside the list.
        for (int i = 0; i < list->count(); ++i) {
            // The item rectangle is in viewport coordinates, so lying within the viewport means
            // that the entry can be read without scrolling.
            const QRect item = list->visualItemRect(list->item(i));
            EXPECT_TRUE(list->viewport()->rect().contains(item)) << "entry " << i;
        }
        // Hiding the legend gives its room back to the graph.
        const int right = g.Right;
        form.PlotLegendClick();
        EXPECT_GE(form.DrawWindow().GraphArea.Right, right);
        // Together with the check above, a list that lay over the graph must leave the right edge
        // exactly where it was, as it had taken no room.
        EXPECT_EQ(form.DrawWindow().GraphArea.Right > right, c.beside);
    }
}
