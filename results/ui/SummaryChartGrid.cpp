/*
 * Keeps six chart views in a scrolling grid of two rows and three columns and draws the same views
 * onto a printed page. The visibility flags steer both: Layout places the views by them, and Print
 * skips the charts they hide. Callers fill a chart first and then call KeepChartsReadable or
 * SetChartVisible, since both measure the charts as they stand. The free functions give the
 * windows around the grid their size, fonts and button row.
 */
#include "results/ui/SummaryChartGrid.h"

#include "components/ui/ReadableChartSize.h"
#include "components/ui/ScreenFit.h"

#include "results/ChartPageGrid.h"
#include "results/PageBox.h"
#include "results/ui/ChartOutput.h"
#include "results/ui/PrintSheet.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Column and row of each chart on the screen.
constexpr std::array<std::pair<int, int>, 6> places{{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 2}, {1, 2}}};

} // namespace

ChartStyle SmallChartStyle()
{
    ChartStyle style;
    style.TitleFont = {"Arial", 12, {}, true, false};
    style.SubtitleFont = {"Arial", 10, {}, false, false};
    style.AxisTitleFont = {"Arial", 11, {}, false, false};
    style.AxisLabelFont = {"Arial", 10, {}, false, false};
    style.LegendFont = {"Arial", 10, {}, false, false};
    return style;
}

void PlaceOverParent(QWidget& window)
{
    // On an available area of 1920 by 1080, half is 960 by 540, so the lower limits win and the
    // window becomes 1100 by 720. An empty area leaves the window as it is.
    const QRect area = AvailableScreenArea(window);
    if (area.isEmpty())
        return;
    // Half the screen, but never so small that six charts cannot show their numbers; on a smaller screen,
    // the whole of it.
    window.resize(std::max(area.width() / 2, 1100), std::max(area.height() / 2, 720));
    const QWidget* parent = window.parentWidget();
    CentreFrameOver(window, parent ? parent->geometry() : area);
    // Comes last because the lower limits above may exceed a small screen, and centring over a
    // parent near an edge may push the window past it.
    FitToScreen(window);
}

SummaryChartGrid::SummaryChartGrid(QWidget* parent) : QWidget(parent)
{
    // The charts fill the window and scroll where it is smaller than their readable sizes.
    auto* area = new QScrollArea(this);
    area->setObjectName("ChartScrollArea");
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    // The inner widget grows with the viewport, but not below the minimum its layout derives from
    // the views; from there on the area scrolls.
    area->setWidgetResizable(true);
    auto* charts = new QWidget(area);
    area->setWidget(charts);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
    grid_ = new QGridLayout(charts);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(4);
    for (int c = 0; c < 6; ++c) {
        auto* chart = new QChart;
        chart->legend()->hide();
        auto* view = new QChartView(chart, charts);
        view->setObjectName(QString("Chart%1").arg(c + 1));
        view->setRenderHint(QPainter::Antialiasing);
        views_[static_cast<std::size_t>(c)] = view;
    }
    for (int column = 0; column < 3; ++column)
        grid_->setColumnStretch(column, 1);
    grid_->setRowStretch(0, 1);
    grid_->setRowStretch(1, 1);
    // Needs all six views in place, because Layout measures and places each of them.
    Layout();
}

QChart* SummaryChartGrid::Chart(int chart) const { return View(chart)->chart(); }

void SummaryChartGrid::SetChartVisible(int chart, bool visible)
{
    visible_[static_cast<std::size_t>(chart - 1)] = visible;
    Layout();
}

void SummaryChartGrid::KeepChartsReadable()
{
    for (QChartView* view : views_)
        view->setMinimumSize(ReadableChartSize(*view->chart()));
}

// Rebuilds the grid from the visibility flags. All views are taken out before any is added back,
// because one chart's row span depends on whether another is hidden. Taking a view out of the
// layout doesn't delete it; it stays a child of the inner widget.
void SummaryChartGrid::Layout()
{
    KeepChartsReadable();
    for (QChartView* view : views_)
        grid_->removeWidget(view);
    for (std::size_t c = 0; c < views_.size(); ++c) {
        QChartView* view = views_[c];
        view->setVisible(visible_[c]);
        if (!visible_[c])
            continue;
        // The pair is read as row first, then column: index 4 holds {0, 2}, which puts Chart5 in
        // the top row of the third column.
        const auto [row, column] = places[c];
        // The chart below this one: Chart1 over Chart3, Chart2 over Chart4, Chart5 over Chart6.
        const std::size_t below = c == 0 ? 2 : c == 1 ? 3 : c == 4 ? 5 : c;
        // With Chart3 hidden, index 0 finds its partner 2 invisible and Chart1 spans both rows.
        // The lower charts name themselves as partner and so keep one row, even when the chart
        // above them is hidden.
        const int rows = below != c && !visible_[below] ? 2 : 1;
        grid_->addWidget(view, row, column, rows, 1);
    }
}

bool SummaryChartGrid::Print(QPrinter& printer, const std::array<int, 6>& order) const
{
    const PrintSheet sheet = SheetOf(printer);
    const PixelPoint dpi{sheet.PixelsPerInch, sheet.PixelsPerInch};
    // Six slots are asked for however many charts are shown, so a chart's place on the page
    // doesn't depend on the others' visibility.
    const std::vector<PixelRect> cells =
        ChartPageSlots(6, InchInsidePaper(sheet.Paper, sheet.Printable, dpi), dpi);
    // Charts filled just before printing lay out their legends' entries only when the posted layout requests
    // are handled; the page must carry the legends the window shows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (std::size_t i = 0; i < cells.size() && i < order.size(); ++i) {
        const int chart = order[i];
        // Skipping still moves on to the next cell, which leaves this one blank instead of closing
        // the gap.
        if (!visible_[static_cast<std::size_t>(chart - 1)])
            continue;
        const PixelRect& cell = cells[i];
        RenderChart(*View(chart), painter, QRectF(cell.Left, cell.Top, cell.Width(), cell.Height()));
    }
    return painter.end();
}

// Installs the window's top-level layout, so the window must not have one yet. A stretch before
// the first control and after each one spreads them evenly, and the grid's stretch factor of 1
// gives it the spare height.
void LayOutChartsAboveControls(QWidget& window, SummaryChartGrid& grid, std::initializer_list<QWidget*> controls)
{
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    for (QWidget* control : controls) {
        bottom->addWidget(control);
        bottom->addStretch();
    }
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(2, 2, 2, 6);
    layout->addWidget(&grid, 1);
    layout->addLayout(bottom);
}
