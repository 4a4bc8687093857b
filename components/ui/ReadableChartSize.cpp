#include "components/ui/ReadableChartSize.h"

#include "components/ui/ChartAdapter.h"
#include "components/ui/ValueAxisNumbers.h"

#include <QAbstractAxis>
#include <QChart>
#include <QFontMetrics>
#include <QLegend>
#include <QLegendMarker>
#include <QTextDocument>
#include <QValueAxis>

#include <algorithm>

namespace {

// The room Qt Charts keeps round an axis's numbers and title, and round the plot, beyond the texts themselves.
constexpr int AxisPadding = 12;
constexpr int PlotPadding = 20;
// The least plot without a horizontal or vertical axis to measure it by.
constexpr int LeastPlotSide = 40;

// The numbers an axis shows at its ticks: those of an axis the chart adapter made, or of a value axis.
QStringList TickTexts(const QAbstractAxis& axis)
{
    const QStringList made = AxisTickLabels(axis);
    if (!made.isEmpty())
        return made;
    QStringList texts;
    if (const auto* values = qobject_cast<const QValueAxis*>(&axis)) {
        const QByteArray format = values->labelFormat().isEmpty() ? QByteArray("%g") : values->labelFormat().toLatin1();
        for (const double value : ValueAxisTickValues(*values))
            texts << QString::asprintf(format.constData(), value);
    }
    return texts;
}

} // namespace

QSize ReadableChartSize(const QChart& chart)
{
    const QMargins margins = chart.margins();
    int width = margins.left() + margins.right() + PlotPadding;
    int height = margins.top() + margins.bottom() + PlotPadding;
    int plotWidth = LeastPlotSide, plotHeight = LeastPlotSide;
    if (!chart.title().isEmpty()) {
        QTextDocument title;
        title.setDefaultFont(chart.titleFont());
        title.setHtml(chart.title());
        title.setDocumentMargin(0);
        height += static_cast<int>(title.size().height()) + 2 * AxisPadding;
        plotWidth = std::max(plotWidth, static_cast<int>(title.idealWidth()));
    }
    for (const QAbstractAxis* axis : chart.axes()) {
        if (!axis->isVisible())
            continue;
        const QFontMetrics labels(axis->labelsFont());
        const QFontMetrics title(axis->titleFont());
        const bool titled = axis->isTitleVisible() && !axis->titleText().isEmpty();
        const int titleLength = titled ? title.horizontalAdvance(axis->titleText()) + AxisPadding : 0;
        const int titleThickness = titled ? title.height() + AxisPadding / 2 : 0;
        const QStringList texts = axis->labelsVisible() ? TickTexts(*axis) : QStringList();
        int widest = 0;
        for (const QString& text : texts)
            widest = std::max(widest, labels.horizontalAdvance(text));
        const int steps = std::max(1, static_cast<int>(texts.size()) - 1);
        if (axis->orientation() == Qt::Horizontal) {
            height += labels.height() + titleThickness + AxisPadding;
            // Every second number at least, apart by half a line: a narrower plot keeps only zero's.
            const int numbers = texts.size() > 1 ? (steps + 1) / 2 * (widest + labels.height() / 2) : widest;
            plotWidth = std::max({plotWidth, titleLength, numbers});
        } else {
            width += widest + titleThickness + AxisPadding;
            // Every number, one line each: a lower plot drops those that would touch.
            plotHeight = std::max({plotHeight, titleLength, steps * (labels.height() + 2)});
        }
    }
    // A legend at the side takes at most two fifths of the chart's width; a longer one stands below the plot, an
    // entry a row, two lines each and one more (the windows' rule for their legends).
    QLegend* legend = chart.legend();
    if (legend && legend->isVisible() && legend->isAttachedToChart()) {
        const QSizeF preferred = legend->effectiveSizeHint(Qt::PreferredSize);
        if (legend->alignment() & (Qt::AlignLeft | Qt::AlignRight)) {
            const int side = static_cast<int>(preferred.width());
            if (side <= (width + plotWidth + side) * 2 / 5) {
                width += side;
            } else {
                const int entries = static_cast<int>(legend->markers().size());
                height += (2 * entries + 1) * QFontMetrics(legend->font()).height();
            }
        } else {
            height += static_cast<int>(preferred.height());
        }
    }
    return {width + plotWidth, height + plotHeight};
}
