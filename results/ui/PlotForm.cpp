#include "results/ui/PlotForm.h"

#include "components/NumberText.h"
#include "platform/DecimalSeparator.h"
#include "results/PlotColours.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int LegendItemHeight = 16;

QString EntryText(const TGraphPlot& plot, const LegendEntry& entry)
{
    const bool visible = entry.Tag < plot.LineCount() && plot.Lines(entry.Tag).Visible;
    return QString::fromStdString(entry.Text + (visible ? " *" : ""));
}

} // namespace

TPlotForm::TPlotForm(TGraphPlot& plot, QWidget* parent) : QWidget(parent), plot_(plot)
{
    setObjectName("PlotForm");
    setWindowTitle(plot.Caption.empty() ? QStringLiteral("PlotForm") : QString::fromStdString(plot.Caption));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setMouseTracking(true);
    setMinimumSize(120, 120);
    QFont font("Arial");
    font.setPixelSize(ScreenFontHeight(logicalDpiY()));
    setFont(font);

    ActivateLinesForWindow(plot_);
    view_ = InitialPlotView(plot_);
    maxLogicBounds_ = view_.LogicBounds;

    legend_ = new QListWidget(this);
    legend_->setObjectName("Legend");
    legend_->setFrameShape(QFrame::Box);
    legend_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    legend_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    legend_->setSelectionMode(QAbstractItemView::SingleSelection);
    QFont legendFont("Times New Roman");
    legendFont.setPixelSize(15 * logicalDpiY() / 96);
    legend_->setFont(legendFont);
    connect(legend_, &QListWidget::itemDoubleClicked, this, [this] { LegendDoubleClicked(); });
    FillLegend();
    legend_->setVisible(plot_.HasSomethingToDraw() && plot_.ShowLegend);
    FormResize(true);
}

void TPlotForm::FillLegend()
{
    legend_->clear();
    const QFontMetrics metrics(legend_->font());
    int width = 24;
    for (std::size_t i = 0; i < view_.Legend.size(); ++i) {
        const LegendEntry& entry = view_.Legend[i];
        auto* item = new QListWidgetItem(EntryText(plot_, entry), legend_);
        const RgbColour c = LineColor(static_cast<int>(i));
        item->setForeground(QColor(c.Red, c.Green, c.Blue));
        item->setSizeHint(QSize(0, LegendItemHeight));
        width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(entry.Text + " *")) +
                                    logicalDpiX() / 4);
    }
    legend_->resize(width, static_cast<int>(view_.Legend.size()) * LegendItemHeight + 3);
}

void TPlotForm::LegendDoubleClicked()
{
    const int row = legend_->currentRow();
    if (row < 0 || row >= static_cast<int>(view_.Legend.size()))
        return;
    const int tag = view_.Legend[static_cast<std::size_t>(row)].Tag;
    if (tag >= plot_.LineCount())
        return;
    TLine& line = plot_.Lines(tag);
    line.Visible = !line.Visible;
    legend_->item(row)->setText(EntryText(plot_, view_.Legend[static_cast<std::size_t>(row)]));
    update();
}

void TPlotForm::FormResize(bool resetLegend)
{
    drawWindow_ = PlotLayout(plot_, {0, 0, width(), height()}, {logicalDpiX(), logicalDpiY()},
                             ScreenFontHeight(logicalDpiY()));
    QPoint place = legend_->pos();
    if (resetLegend)
        place = QPoint(drawWindow_.GraphArea.Right - legend_->width(), drawWindow_.GraphArea.Bottom - legend_->height());
    place.setX(std::min(place.x(), width() - legend_->width()));
    place.setX(std::max(place.x(), 0));
    place.setY(std::min(place.y(), height() - legend_->height()));
    place.setY(std::max(place.y(), 0));
    legend_->move(place);
    drawWindow_.MessedUp = false;
    drawWindow_.PrintLegend = false;
    update();
}

LegendPlacement TPlotForm::LegendPlace() const
{
    const QWidget* outer = window();
    return {legend_->x(), legend_->y(), outer->width(), outer->height()};
}

void TPlotForm::paintEvent(QPaintEvent*)
{
    legendPending_ = false;
    QPainter painter(this);
    view_.LegendPlace = LegendPlace();
    PlotRenderer(painter, drawWindow_, plot_, view_).DrawPlot();
}

void TPlotForm::resizeEvent(QResizeEvent*)
{
    FormResize(legendPending_);
}

void TPlotForm::mouseMoveEvent(QMouseEvent* event)
{
    const PixelRect& g = drawWindow_.GraphArea;
    const PixelPoint pixel{std::clamp(event->position().toPoint().x(), g.Left, std::max(g.Left, g.Right)),
                           std::clamp(event->position().toPoint().y(), g.Top, std::max(g.Top, g.Bottom))};
    TFloatPoint p;
    if (plot_.ShowThree) {
        const TFloatRect ranges[3] = {view_.LogicBounds, view_.LogicBounds2, view_.LogicBounds3};
        p = PixelToLogic3(pixel, drawWindow_, ranges, plot_.XOnTop);
    } else {
        p = PixelToLogic(pixel, g, view_.LogicBounds, plot_.XOnTop);
    }
    const char separator = DecimalSeparator();
    setWindowTitle(QString::fromStdString(plot_.Caption + " X: " + FormatGeneral(p.x, 5, separator, 2) +
                                          " Y: " + FormatGeneral(p.y, 5, separator, 2)));
}
