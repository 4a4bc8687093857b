#include "results/ui/ChartOutput.h"

#include "platform/ui/PageSetup.h"
#include "results/ui/PictureFile.h"

#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGraphicsScene>
#include <QPainter>
#include <QSvgGenerator>

void RenderChart(QChartView& view, QPainter& painter, const QRectF& target)
{
    view.scene()->render(&painter, target, view.chart()->sceneBoundingRect(), Qt::KeepAspectRatio);
}

bool PrintChart(PageSetup& page, QChartView& view, const ChartStyle& style)
{
    QPrinter& printer = page.Printer();
    printer.setDocName(view.chart()->title());
    const QPoint border = page.UsePrintableArea();
    const int res = printer.resolution();
    const QRect paper = printer.pageLayout().fullRectPixels(res);
    const PageMargins& margins = page.Margins();
    auto edge = [&](int percent, PageMargins::Side side, int length) {
        return std::max(length * percent / 100, margins.Margin(side) * res / 1000);
    };
    const int left = edge(style.PrintMargins[0], PageMargins::Left, paper.width());
    const int top = edge(style.PrintMargins[1], PageMargins::Top, paper.height());
    const int right = edge(style.PrintMargins[2], PageMargins::Right, paper.width());
    const int bottom = edge(style.PrintMargins[3], PageMargins::Bottom, paper.height());
    const QRectF area(left - border.x(), top - border.y(), paper.width() - left - right, paper.height() - top - bottom);
    if (area.width() <= 0 || area.height() <= 0)
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    RenderChart(view, painter, area);
    return painter.end();
}

bool SaveChartPicture(QChartView& view, const QString& fileName)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (fileName.endsWith(".svg", Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(view.size());
        svg.setViewBox(QRect(QPoint(0, 0), view.size()));
        svg.setTitle(view.chart()->title());
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        RenderChart(view, painter, QRectF(QPointF(0, 0), view.size()));
        if (!painter.end())
            return false;
    } else if (!view.grab().save(&buffer, "PNG")) {
        return false;
    }
    return WritePictureFile(fileName.toStdString(), bytes);
}

void CopyChart(QChartView& view) { QApplication::clipboard()->setImage(view.grab().toImage()); }
