#include "components/ui/ChartAdapter.h"
#include "components/ui/QtString.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr const char* FooterItemKey = "chartFooter";
// The chart's bottom margin without a legend stacked in it: the footer's room.
constexpr const char* FooterMarginKey = "footerBottomMargin";
// Every number of an axis at its ticks, and how many ticks apart the shown numbers stand.
constexpr const char* TickLabelsKey = "tickLabels";
constexpr const char* TickValuesKey = "tickValues";
constexpr const char* LabelEveryKey = "labelEvery";

Qt::Alignment AxisAlignment(ChartAxisId id)
{
    switch (id) {
    case ChartAxisId::Left: return Qt::AlignLeft;
    case ChartAxisId::Right: return Qt::AlignRight;
    case ChartAxisId::Top: return Qt::AlignTop;
    case ChartAxisId::Bottom: return Qt::AlignBottom;
    }
    return Qt::AlignLeft;
}

Qt::Alignment LegendAlignment(ChartLegendAlignment alignment)
{
    switch (alignment) {
    case ChartLegendAlignment::Top: return Qt::AlignTop;
    case ChartLegendAlignment::Left: return Qt::AlignLeft;
    case ChartLegendAlignment::Right: return Qt::AlignRight;
    case ChartLegendAlignment::Bottom: break;
    }
    return Qt::AlignBottom;
}

// The title with the subtitle as a second, smaller line. The highest number of a vertical axis stands half
// above the plot area: over a plot without a top axis an empty line of half that number's height keeps the
// title clear of it.
QString TitleHtml(const ChartDescription& description, const ChartStyle& style)
{
    const bool vertical = description.Axis(ChartAxisId::Left).Visible || description.Axis(ChartAxisId::Right).Visible;
    const int clearance = !description.Title.empty() && vertical && !description.Axis(ChartAxisId::Top).Visible
                              ? style.AxisLabelFont.PixelSize / 2 + 2
                              : 0;
    const QString spacer = clearance > 0 ? QString("<br><span style=\"font-size:%1px;\">&nbsp;</span>").arg(clearance)
                                         : QString();
    if (description.Subtitle.empty())
        return spacer.isEmpty() ? Q(description.Title).toHtmlEscaped()
                                : QString("<div align=\"center\">%1%2</div>").arg(Q(description.Title).toHtmlEscaped(), spacer);
    return QString("<div align=\"center\">%1<br><span style=\"font-size:%2px; font-weight:%3;\">%4</span>%5</div>")
        .arg(Q(description.Title).toHtmlEscaped())
        .arg(style.SubtitleFont.PixelSize)
        .arg(style.SubtitleFont.Bold ? "bold" : "normal")
        .arg(Q(description.Subtitle).toHtmlEscaped(), spacer);
}

// The end numbers of a horizontal axis stand half outside the plot area: the right margin makes room for the
// widest of them, so that a long number (an EI of 400,000,000) is neither cut at the chart's edge nor drawn
// beyond it.
void MakeRoomForEndLabels(QChart& chart, const std::array<QCategoryAxis*, 4>& axes, const ChartStyle& style)
{
    if (!chart.property("baseRightMargin").isValid())
        chart.setProperty("baseRightMargin", chart.margins().right());
    const int base = chart.property("baseRightMargin").toInt();
    const QFontMetrics metrics(ToQFont(style.AxisLabelFont));
    int overhang = 0;
    for (ChartAxisId id : {ChartAxisId::Top, ChartAxisId::Bottom}) {
        QCategoryAxis* axis = axes[static_cast<std::size_t>(id)];
        if (!axis || !axis->isVisible())
            continue;
        for (const QString& label : axis->categoriesLabels())
            overhang = std::max(overhang, metrics.horizontalAdvance(label) / 2 + 4);
    }
    QMargins margins = chart.margins();
    margins.setRight(std::max(base, overhang));
    chart.setMargins(margins);
}

// The footer is a text item of the chart itself, so that it is drawn wherever the chart is rendered.
void PlaceFooter(QChart& chart, QGraphicsSimpleTextItem* footer)
{
    const QRectF box = footer->boundingRect();
    const QRectF area = chart.boundingRect();
    footer->setPos(area.center().x() - box.width() / 2, area.bottom() - box.height() - 4);
}

void ApplyFooter(QChart& chart, const ChartDescription& description, const ChartStyle& style)
{
    QGraphicsSimpleTextItem* footer = nullptr;
    for (QGraphicsItem* item : chart.childItems())
        if (item->data(0).toString() == FooterItemKey)
            footer = static_cast<QGraphicsSimpleTextItem*>(item);
    if (!footer) {
        footer = new QGraphicsSimpleTextItem(&chart);
        footer->setData(0, FooterItemKey);
        footer->setZValue(10);
        QObject::connect(&chart, &QChart::geometryChanged, &chart, [&chart, footer] { PlaceFooter(chart, footer); });
    }
    footer->setText(Q(description.Footer));
    footer->setFont(ToQFont(style.FooterFont));
    footer->setBrush(ToQColor(style.FooterFont.Colour));
    footer->setVisible(!description.Footer.empty());
    QMargins margins = chart.margins();
    margins.setBottom(description.Footer.empty() ? 8 : static_cast<int>(footer->boundingRect().height()) + 8);
    chart.setMargins(margins);
    chart.setProperty(FooterMarginKey, margins.bottom());
    PlaceFooter(chart, footer);
}

// A legend at the top or bottom lays its entries out in one row and cuts their texts short when they
// do not fit; such a legend goes to the right side instead, where the entries stand one under another.
// The right side is at most 40 % of the chart wide, and cuts longer texts short too: entries too long for
// it stand one under another below the plot, in a legend placed by hand in the chart's bottom margin.
void FitLegend(QChart& chart)
{
    QLegend* legend = chart.legend();
    QMargins margins = chart.margins();
    const QVariant footerMargin = chart.property(FooterMarginKey);
    if (footerMargin.isValid())
        margins.setBottom(footerMargin.toInt());
    if (!legend->isAttachedToChart())
        legend->attachToChart();
    const auto preferred = static_cast<Qt::Alignment>(chart.property("preferredLegendAlignment").toInt());
    if (!(preferred & (Qt::AlignTop | Qt::AlignBottom))) {
        chart.setMargins(margins);
        legend->setAlignment(preferred);
        return;
    }
    const QFontMetrics metrics(legend->font());
    int needed = 0, widest = 0, rows = 0;
    for (QLegendMarker* marker : legend->markers())
        if (marker->isVisible() || marker->series()->name().size() > 0) {
            const int width = metrics.horizontalAdvance(marker->label()) + 3 * metrics.height();
            needed += width;
            widest = std::max(widest, width);
            ++rows;
        }
    // A detached legend aligned to the top lays its entries out in rows from the top of its rectangle,
    // starting a new row where the rectangle's width ends: one as wide as the widest entry holds one entry
    // a row. An entry stands in its text's height and a margin on either side, which two text heights hold.
    // Entries so many that the stack would take more than two fifths of the chart stay at the right side.
    const int height = rows * 2 * metrics.height() + metrics.height();
    const qreal chartWidth = chart.size().width();
    // One row has the chart's width less its side margins.
    const qreal rowWidth = chartWidth - margins.left() - margins.right();
    if (needed <= rowWidth || widest <= chartWidth * 0.4 - metrics.height() || !legend->isVisible() ||
        height > chart.size().height() * 0.4) {
        chart.setMargins(margins);
        legend->setAlignment(needed <= rowWidth ? preferred : Qt::AlignRight);
        return;
    }
    const qreal width = std::min<qreal>(widest + 2 * metrics.height(), chartWidth);
    margins.setBottom(margins.bottom() + height);
    chart.setMargins(margins);
    legend->setAlignment(Qt::AlignTop);
    legend->detachFromChart();
    legend->setGeometry(QRectF((chartWidth - width) / 2, chart.size().height() - margins.bottom(), width, height));
}

// A plot too narrow for the numbers of all its ticks along a horizontal axis shows the numbers of
// every second, fifth or tenth tick only (zero keeps its number), so that no two numbers run together.
void ThinHorizontalLabels(QChart& chart)
{
    const qreal width = chart.plotArea().width();
    if (width <= 0)
        return;
    for (QAbstractAxis* a : chart.axes(Qt::Horizontal)) {
        auto* axis = qobject_cast<QCategoryAxis*>(a);
        if (!axis)
            continue;
        const QStringList labels = axis->property(TickLabelsKey).toStringList();
        const QVariantList values = axis->property(TickValuesKey).toList();
        const qreal span = axis->max() - axis->min();
        if (labels.size() < 3 || labels.size() != values.size() || !(span > 0))
            continue;
        const QFontMetrics metrics(axis->labelsFont());
        int widest = 0;
        for (const QString& label : labels)
            widest = std::max(widest, metrics.horizontalAdvance(label));
        const qreal pixels = width * (values[1].toDouble() - values[0].toDouble()) / span;
        int every = 1;
        while (every < labels.size() && pixels * every < widest + metrics.height() / 2)
            every = every == 1 ? 2 : every == 2 ? 5 : every * 2;
        if (axis->property(LabelEveryKey).toInt() == every)
            continue;
        axis->setProperty(LabelEveryKey, every);
        qsizetype zero = 0;
        for (qsizetype i = 0; i < values.size(); ++i)
            if (values[i].toDouble() == 0)
                zero = i;
        for (const QString& label : axis->categoriesLabels())
            axis->remove(label);
        for (qsizetype i = 0; i < labels.size(); ++i)
            if ((i - zero) % every == 0)
                axis->append(labels[i], values[i].toDouble());
    }
}

// The axis numbers are labels of our own at the tick values, in the label format's decimals.
QCategoryAxis* MakeAxis(const ChartDescription& description, const ChartStyle& style, ChartAxisId id)
{
    const ChartAxis& a = description.Axis(id);
    auto* axis = new QCategoryAxis;
    const ChartTicks ticks = AxisTicks(description, id);
    // A hair wider than the ticks, so that rounding drops no end label.
    const double slack = ticks.Step * 1e-7;
    axis->setRange(ticks.Low - slack, ticks.High + slack);
    axis->setStartValue(ticks.Low - slack);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The locale's separators where they are plain characters; a grouping by a wide blank becomes a blank.
    const QLocale locale;
    auto plain = [](const QString& text, char fallback) {
        return text.size() == 1 && text[0].unicode() < 128 ? text[0].toLatin1() : fallback;
    };
    const std::vector<double> tickValues = TickValues(ticks);
    const std::vector<std::string> texts =
        AxisTickTexts(a, ticks, plain(locale.decimalPoint(), '.'), plain(locale.groupSeparator(), ' '));
    QStringList labels;
    QVariantList values;
    for (std::size_t i = 0; i < tickValues.size() && i < texts.size(); ++i) {
        const QString label = Q(texts[i]);
        if (!axis->categoriesLabels().contains(label)) {
            axis->append(label, tickValues[i]);
            labels << label;
            values << tickValues[i];
        }
    }
    axis->setProperty(TickLabelsKey, labels);
    axis->setProperty(TickValuesKey, values);
    axis->setProperty(LabelEveryKey, 1);
    axis->setMinorTickCount(0);
    // Whole numbers: an axis of large values in a small chart would otherwise show "200,0...".
    axis->setTruncateLabels(false);
    axis->setTitleText(Q(a.Caption).trimmed());
    axis->setTitleVisible(!Q(a.Caption).trimmed().isEmpty());
    axis->setTitleFont(ToQFont(style.AxisTitleFont));
    axis->setTitleBrush(ToQColor(style.AxisTitleFont.Colour));
    axis->setLabelsFont(ToQFont(style.AxisLabelFont));
    axis->setLabelsBrush(ToQColor(style.AxisLabelFont.Colour));
    const bool grid = style.GridVisible[static_cast<std::size_t>(id)];
    axis->setGridLineVisible(grid);
    QPen gridPen(ToQColor(style.GridColour));
    gridPen.setStyle(style.GridDotted ? Qt::DotLine : Qt::SolidLine);
    gridPen.setWidth(0);
    axis->setGridLinePen(gridPen);
    axis->setVisible(a.Visible);
    return axis;
}

} // namespace

QStringList AxisTickLabels(const QAbstractAxis& axis) { return axis.property(TickLabelsKey).toStringList(); }

QColor ToQColor(const RgbColour& colour) { return QColor(colour.Red, colour.Green, colour.Blue); }

RgbColour FromQColor(const QColor& colour) { return {colour.red(), colour.green(), colour.blue()}; }

QFont ToQFont(const ChartFont& font)
{
    QFont result(Q(font.Family));
    result.setPixelSize(std::max(1, font.PixelSize));
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    return result;
}

QImage MarkerImage(ChartMarker marker, const QColor& colour, int size)
{
    size = std::max(3, size);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size - 1, c = s / 2;
    QPen pen(colour, std::max(1.0, size / 6.0));
    painter.setPen(pen);
    painter.setBrush(colour);
    auto polygon = [&](std::initializer_list<QPointF> points) { painter.drawPolygon(QPolygonF(points)); };
    switch (marker) {
    case ChartMarker::Rectangle: painter.drawRect(QRectF(0.5, 0.5, s - 1, s - 1)); break;
    case ChartMarker::Circle: painter.drawEllipse(QRectF(0.5, 0.5, s - 1, s - 1)); break;
    case ChartMarker::Triangle: polygon({{c, 0}, {s, s}, {0, s}}); break;
    case ChartMarker::DownTriangle: polygon({{0, 0}, {s, 0}, {c, s}}); break;
    case ChartMarker::LeftTriangle: polygon({{0, c}, {s, 0}, {s, s}}); break;
    case ChartMarker::RightTriangle: polygon({{0, 0}, {s, c}, {0, s}}); break;
    case ChartMarker::Diamond: polygon({{c, 0}, {s, c}, {c, s}, {0, c}}); break;
    case ChartMarker::Cross:
        painter.drawLine(QPointF(c, 0), QPointF(c, s));
        painter.drawLine(QPointF(0, c), QPointF(s, c));
        break;
    case ChartMarker::DiagonalCross:
        painter.drawLine(QPointF(0, 0), QPointF(s, s));
        painter.drawLine(QPointF(0, s), QPointF(s, 0));
        break;
    case ChartMarker::Star: {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? c * 0.45 : c;
            const double angle = -M_PI / 2 + i * M_PI / 5;
            star << QPointF(c + r * std::cos(angle), c + r * std::sin(angle));
        }
        painter.drawPolygon(star);
        break;
    }
    }
    return image;
}

void ApplyChartDescription(QChart& chart, const ChartDescription& description, const ChartStyle& style)
{
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    chart.setBackgroundBrush(ToQColor(style.Background));
    chart.setBackgroundRoundness(0);
    chart.setPlotAreaBackgroundVisible(true);
    chart.setPlotAreaBackgroundBrush(ToQColor(style.PlotArea));
    chart.setLocalizeNumbers(true);
    chart.setTitle(TitleHtml(description, style));
    chart.setTitleFont(ToQFont(style.TitleFont));
    chart.setTitleBrush(ToQColor(style.TitleFont.Colour));
    ApplyFooter(chart, description, style);

    // An axis is made when it is shown or carries a series; the vertical axis is the left one unless
    // a series asks for the right.
    std::array<QCategoryAxis*, 4> axes{};
    auto axisFor = [&](ChartAxisId id) {
        QCategoryAxis*& axis = axes[static_cast<std::size_t>(id)];
        if (!axis) {
            axis = MakeAxis(description, style, id);
            chart.addAxis(axis, AxisAlignment(id));
        }
        return axis;
    };
    for (ChartAxisId id : {ChartAxisId::Left, ChartAxisId::Right, ChartAxisId::Top, ChartAxisId::Bottom})
        if (description.Axis(id).Visible)
            axisFor(id);

    QLegend* legend = chart.legend();
    legend->setVisible(description.LegendVisible);
    if (!chart.property("preferredLegendAlignment").isValid()) {
        QObject::connect(&chart, &QChart::geometryChanged, &chart, [&chart] { FitLegend(chart); });
        QObject::connect(&chart, &QChart::plotAreaChanged, &chart, [&chart] { ThinHorizontalLabels(chart); });
    }
    chart.setProperty("preferredLegendAlignment", static_cast<int>(LegendAlignment(style.LegendAlignment)));
    legend->setMarkerShape(QLegend::MarkerShapeRectangle);
    legend->setFont(ToQFont(style.LegendFont));
    legend->setLabelColor(ToQColor(style.LegendFont.Colour));
    legend->setShowToolTips(true);

    for (const ChartSeries& s : description.Series) {
        auto* series = new QLineSeries;
        series->setName(Q(s.Title));
        QPen pen(ToQColor(s.Colour));
        pen.setWidth(std::max(1, s.PenWidth));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        series->setPen(pen);
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(s.Points.size()));
        for (const ChartPoint& p : s.Points)
            points.append(QPointF(p.x, p.y));
        series->replace(points);
        if (s.MarkersVisible) {
            const int size = s.MarkerSize + std::max(0, s.PenWidth - 3);
            series->setMarkerSize(size);
            series->setLightMarker(MarkerImage(s.Marker, ToQColor(s.MarkerColour.value_or(s.Colour)), size));
        }
        chart.addSeries(series);
        const bool right = s.Axis == ChartAxisId::Right;
        series->attachAxis(axisFor(right ? ChartAxisId::Bottom : s.Axis));
        series->attachAxis(axisFor(right ? ChartAxisId::Right : ChartAxisId::Left));
        for (QLegendMarker* marker : legend->markers(series))
            marker->setVisible(!s.Title.empty());
    }
    MakeRoomForEndLabels(chart, axes, style);
    FitLegend(chart);
    ThinHorizontalLabels(chart);
    // Reversed after the series are attached: a series attached to an axis reversed before drawing
    // would keep the axis's former direction.
    for (std::size_t a = 0; a < axes.size(); ++a)
        if (axes[a])
            axes[a]->setReverse(description.Axes[a].Inverted);
}
