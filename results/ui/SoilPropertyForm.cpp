#include "results/ui/SoilPropertyForm.h"

#include "components/ui/ButtonKeys.h"
#include "components/ui/NamedWidgets.h"
#include "components/ui/ReadableChartSize.h"
#include "components/ui/ScreenFit.h"
#include "components/ui/ValueAxisNumbers.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "results/ChartPageGrid.h"
#include "results/PageBox.h"
#include "components/ui/ChartAdapter.h"
#include "results/ui/ChartOutput.h"
#include "results/ui/PrintSheet.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QValueAxis>

#include <algorithm>

namespace {

constexpr const char* LegendWidthKey = "profileLegendWidth";
constexpr const char* LegendPlacedKey = "profileLegendPlaced";
constexpr const char* BaseBottomMarginKey = "profileBaseBottomMargin";

// The layer names stand whole beside the bands, in a window or a printed cell however narrow. The chart
// gives a legend at its side at most two fifths of its width and cuts longer names short: a legend that
// needs more stands below the bands, one name a row, and the bands give up that height.
void PlaceProfileLegend(QChart& chart)
{
    QLegend& legend = *chart.legend();
    const qreal needed = chart.property(LegendWidthKey).toReal();
    const int base = chart.property(BaseBottomMarginKey).toInt();
    QMargins margins = chart.margins();
    const QSizeF size = chart.size();
    if (needed <= size.width() * 0.4 || !legend.isVisible()) {
        if (!legend.isAttachedToChart())
            legend.attachToChart();
        legend.setAlignment(Qt::AlignRight);
        margins.setBottom(base);
        chart.setMargins(margins);
        return;
    }
    // Detached and aligned to the top, the legend lays out one entry a row in a rectangle as wide as the
    // widest entry.
    legend.detachFromChart();
    legend.setAlignment(Qt::AlignTop);
    const QFontMetrics metrics(legend.font());
    const qreal height = (2.0 * static_cast<qreal>(chart.series().size()) + 1) * metrics.height();
    const qreal width = std::min(needed, size.width());
    margins.setBottom(base + static_cast<int>(height));
    chart.setMargins(margins);
    legend.setGeometry(QRectF((size.width() - width) / 2, size.height() - height - base, width, height));
}

// The charts are small: every text a size below the usual chart's, the top axis without grid lines.
ChartStyle SoilChartStyle()
{
    ChartStyle style;
    style.AxisTitleFont = {"Arial", 11, {}, false, false};
    style.AxisLabelFont = {"Arial", 10, {}, false, false};
    style.LegendFont = {"Arial", 10, {}, false, false};
    style.GridVisible[static_cast<std::size_t>(ChartAxisId::Top)] = false;
    return style;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption)
{
    QPushButton* button = NamedButton(parent, name, caption);
    QFont font("Arial");
    font.setPixelSize(13);
    button->setFont(font);
    button->setFixedSize(61, 21);
    return button;
}

} // namespace

TSoil_Property_Form::TSoil_Property_Form(std::function<SoilProfileInput()> input, QWidget* parent)
    : QWidget(parent, Qt::Window), input_(std::move(input))
{
    setObjectName("Soil_Property_Form");
    setWindowTitle("Soil Properties");
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("ChartScrollArea");
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(true);
    scroll_->setPalette(white);
    grid_ = new QWidget(scroll_);
    grid_->setPalette(white);
    grid_->installEventFilter(this);
    scroll_->setWidget(grid_);
    static const char* const names[SoilChartCount] = {"Soil_Profile_Chart", "Chart1", "Chart2", "Chart3",
                                                      "Chart4",             "Chart6", "Chart7", "Chart8"};
    for (int i = 0; i < SoilChartCount; ++i) {
        auto* chart = new QChart;
        chart->setBackgroundRoundness(0);
        // The number of the last tick is centred on the right edge of the plot: room for half of it.
        const int halfLabel = QFontMetrics(ToQFont(SoilChartStyle().AxisLabelFont)).horizontalAdvance("00,000") / 2;
        chart->setMargins(QMargins(2, 2, halfLabel + 2, 2));
        auto* view = new QChartView(chart, grid_);
        view->setObjectName(names[i]);
        view->setRenderHint(QPainter::Antialiasing);
        view->setFrameShape(QFrame::NoFrame);
        view->hide();
        views_[static_cast<std::size_t>(i)] = view;
    }
    print_ = Button(this, "PrintButton", "Print");
    close_ = Button(this, "CloseButton", "Close");
    connect(print_, &QPushButton::clicked, this, &TSoil_Property_Form::PrintButtonClick);
    connect(close_, &QPushButton::clicked, this, &QWidget::hide);
    PressOnEscape(*this, *close_);
}

void TSoil_Property_Form::Open()
{
    // Half the screen, but room enough for eight charts with their axis titles, within the screen.
    const QSize area = (parentWidget() ? parentWidget()->screen() : screen())->availableGeometry().size();
    resize(std::max(area.width() / 2, std::min(1200, area.width() * 9 / 10)),
           std::max(area.height() / 2, std::min(820, area.height() * 9 / 10)));
    if (QWidget* main = parentWidget()) {
        const QPoint centre = main->mapToGlobal(main->rect().center());
        move(centre.x() - width() / 2, centre.y() - height() / 2);
    }
    show();
    raise();
    activateWindow();
    FormActivate();
    // Taller or wider where the charts need it to read whole, as far as the screen allows; beyond it they scroll.
    const QSize wanted = (grid_->minimumSize() + QSize(0, height() - scroll_->height())).expandedTo(size()).boundedTo(area);
    if (wanted != size()) {
        const QPoint centre = geometry().center();
        resize(wanted);
        move(centre.x() - width() / 2, centre.y() - height() / 2);
        FitToScreen(*this);
    }
}

void TSoil_Property_Form::FormActivate()
{
    charts_ = BuildSoilPropertyCharts(input_ ? input_() : SoilProfileInput{});
    const ChartStyle style = SoilChartStyle();
    for (int i = 1; i < SoilChartCount; ++i)
        ApplyChartDescription(*views_[static_cast<std::size_t>(i)]->chart(), charts_.Charts[static_cast<std::size_t>(i)],
                       style);
    FillProfile();
    ApplyLayout();
}

void TSoil_Property_Form::FillProfile()
{
    QChart& chart = *View(SoilChart::Soil_Profile_Chart)->chart();
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    chart.setTitle("Soil Profile");
    QFont title("Arial");
    title.setPixelSize(17);
    title.setBold(true);
    chart.setTitleFont(title);
    chart.setTitleBrush(Qt::black);
    auto* across = new QValueAxis;
    across->setRange(0, 1);
    across->setVisible(false);
    auto* depth = new QValueAxis;
    const ChartStyle style = SoilChartStyle();
    depth->setTitleText(QString::fromStdString(charts_.ProfileDepthAxis.Caption));
    depth->setTitleFont(ToQFont(style.AxisTitleFont));
    depth->setLabelsFont(ToQFont(style.AxisLabelFont));
    depth->setTitleBrush(ToQColor(style.AxisTitleFont.Colour));
    depth->setLabelsBrush(ToQColor(style.AxisLabelFont.Colour));
    depth->setGridLineVisible(false);
    double bottom = charts_.ProfileDepthAxis.Minimum + 1;
    for (const SoilProfileBar& bar : charts_.Bars)
        bottom = std::max<double>(bottom, bar.Bottom);
    const ChartTicks ticks = NiceTicks({charts_.ProfileDepthAxis.Minimum, bottom, false}, true, false);
    depth->setRange(ticks.Low, ticks.High);
    depth->setTickType(QValueAxis::TicksDynamic);
    depth->setTickAnchor(0);
    depth->setTickInterval(ticks.Step);
    KeepValueAxisNumbersApart(*depth);
    chart.addAxis(across, Qt::AlignBottom);
    chart.addAxis(depth, Qt::AlignLeft);
    // One band per layer from its top to its bottom, so that a profile starting above the head or with
    // a gap between layers is drawn where it lies.
    for (const SoilProfileBar& bar : charts_.Bars) {
        // An area series does not own its edge lines: they are made its children, so that removing the
        // band frees them too.
        auto* band = new QAreaSeries;
        auto* upper = new QLineSeries(band);
        auto* lower = new QLineSeries(band);
        upper->append({QPointF(0.025, double(bar.Top)), QPointF(0.975, double(bar.Top))});
        lower->append({QPointF(0.025, double(bar.Bottom)), QPointF(0.975, double(bar.Bottom))});
        band->setUpperSeries(upper);
        band->setLowerSeries(lower);
        band->setName(QString::fromStdString(bar.Label));
        band->setBrush(ToQColor(bar.Colour));
        band->setPen(QPen(Qt::black, 1));
        chart.addSeries(band);
        band->attachAxis(across);
        band->attachAxis(depth);
    }
    depth->setReverse(true);
    QLegend& legend = *chart.legend();
    legend.setVisible(true);
    legend.setAlignment(Qt::AlignRight);
    legend.setFont(ToQFont(style.LegendFont));
    const QFontMetrics metrics(legend.font());
    int widest = 0;
    for (const SoilProfileBar& bar : charts_.Bars)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(bar.Label)));
    chart.setProperty(LegendWidthKey, widest + 5 * metrics.height());
    if (!chart.property(LegendPlacedKey).toBool()) {
        chart.setProperty(LegendPlacedKey, true);
        chart.setProperty(BaseBottomMarginKey, chart.margins().bottom());
        QObject::connect(&chart, &QChart::geometryChanged, &chart, [&chart] { PlaceProfileLegend(chart); });
    }
    PlaceProfileLegend(chart);
}

void TSoil_Property_Form::ApplyLayout()
{
    // The buttons keep the 50 pixels below the charts.
    scroll_->setGeometry(0, 0, width(), std::max(0, height() - 50));
    const int count = static_cast<int>(charts_.Shown.size());
    QSize least(0, 0);
    for (const SoilChart shown : charts_.Shown)
        least = least.expandedTo(ReadableChartSize(*View(shown)->chart()));
    const ChartGridSize grid = SoilChartGrid(std::max(count, 1));
    grid_->setMinimumSize(grid.Columns * least.width(), grid.Rows * least.height());
    PlaceCharts();
    const int top = scroll_->height() + 12;
    close_->move((2 * width()) / 3 - close_->width() / 2, top);
    print_->move(std::max(0, width() / 3 - close_->width() / 2), top);
}

void TSoil_Property_Form::PlaceCharts()
{
    const int count = static_cast<int>(charts_.Shown.size());
    const std::vector<PixelRect> cells = SoilChartCells(count, grid_->width(), grid_->height());
    for (QChartView* view : views_)
        view->hide();
    for (int p = 0; p < count; ++p) {
        const PixelRect& c = cells[static_cast<std::size_t>(p)];
        QChartView* view = View(charts_.Shown[static_cast<std::size_t>(p)]);
        view->setGeometry(c.Left, c.Top, c.Width(), c.Height());
        view->show();
    }
}

bool TSoil_Property_Form::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::Resize)
        PlaceCharts();
    return QWidget::eventFilter(watched, event);
}

void TSoil_Property_Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ApplyLayout();
}

void TSoil_Property_Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Every activation shows the input of that moment.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        FormActivate();
}

bool TSoil_Property_Form::PrintCharts(QPrinter& printer)
{
    const PrintSheet sheet = SheetOf(printer);
    const PixelPoint dpi{sheet.PixelsPerInch, sheet.PixelsPerInch};
    const PixelRect box = InchInsidePaper(sheet.Paper, sheet.Printable, dpi);
    const std::vector<PixelRect> cells = ChartPageSlots(static_cast<int>(charts_.Shown.size()), box, dpi);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Each chart is laid out afresh in its cell's shape at the screen's scale, then drawn into the cell.
    const qreal scale = sheet.PixelsPerInch / 96.0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const PixelRect& s = cells[i];
        QChartView& view = *View(charts_.Shown[i]);
        const QSize shown = view.size();
        view.resize(QSize(int(s.Width() / scale), int(s.Height() / scale)));
        QCoreApplication::sendPostedEvents();
        RenderChart(view, painter, QRectF(s.Left, s.Top, s.Width(), s.Height()));
        view.resize(shown);
        QCoreApplication::sendPostedEvents();
    }
    return painter.end();
}

void TSoil_Property_Form::PrintButtonClick()
{
    QPrintDialog dialog(&printer_, this);
    if (RunDialog(run_, dialog) != QDialog::Accepted)
        return;
    printer_.setDocName("Soil Properties");
    if (!PrintCharts(printer_))
        Services::Messages().Error("The soil property charts could not be printed.");
}
