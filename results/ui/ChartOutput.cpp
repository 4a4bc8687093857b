/*
 * Sends a chart view to the printer, to a picture file or to the clipboard. Printing lays the
 * chart out afresh for the paper, while pictures and the clipboard keep the layout on screen.
 */
#include "results/ui/ChartOutput.h"

#include "platform/ui/PageSetup.h"
#include "results/PlotOutputLayout.h"
#include "results/ui/PictureFile.h"

#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>
#include <QSvgGenerator>

void RenderChart(QChartView& view, QPainter& painter, const QRectF& target)
{
    view.scene()->render(&painter, target, view.chart()->sceneBoundingRect(), Qt::KeepAspectRatio);
}

void RenderChartLaidOut(QChartView& view, QPainter& painter, const QRectF& target, int pixelsPerInch)
{
    QChart& chart = *view.chart();
    const QRectF shown = chart.geometry();
    // The chart is laid out in screen pixels and enlarged while painting, so text keeps its
    // physical size. If ScreenPixelsPerInch were 96, a target 6000 dots wide at 600 per inch would
    // be laid out 960 wide.
    const qreal scale = qreal(pixelsPerInch) / ScreenPixelsPerInch;
    const QSizeF laidOut(target.width() / scale, target.height() / scale);
    chart.resize(laidOut);
    // Applies the new size at once; a pending layout would otherwise wait for the event loop and
    // the old arrangement be painted.
    if (chart.layout())
        chart.layout()->activate();
    view.scene()->render(&painter, target, QRectF(chart.scenePos(), laidOut), Qt::IgnoreAspectRatio);
    // Puts the chart on screen back to its former geometry.
    chart.setGeometry(shown);
    if (chart.layout())
        chart.layout()->activate();
}

bool PrintChart(PageSetup& page, QChartView& view)
{
    QPrinter& printer = page.Printer();
    printer.setDocName(view.chart()->title());
    const QPoint border = page.UsePrintableArea();
    const int res = printer.resolution();
    const QRect printable = printer.pageLayout().paintRectPixels(res);
    const PixelRect bounds =
        PrintBounds(page.Margins(), {res, res}, {border.x(), border.y()}, printable.width(), printable.height());
    // Margins that leave no room end the job before painting starts.
    if (bounds.Width() <= 0 || bounds.Height() <= 0)
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    RenderChartLaidOut(view, painter, QRectF(bounds.Left, bounds.Top, bounds.Width(), bounds.Height()), res);
    return painter.end();
}

bool SaveChartPicture(QChartView& view, const QString& fileName, PictureFormat format)
{
    // The picture is built in memory first, so a failed rendering never touches the file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == PictureFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(view.size());
        svg.setViewBox(QRect(QPoint(0, 0), view.size()));
        svg.setTitle(view.chart()->title());
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        RenderChart(view, painter, QRectF(QPointF(0, 0), view.size()));
        // The painter must end before the bytes are used, as that completes the SVG.
        if (!painter.end())
            return false;
    } else if (!view.grab().save(&buffer, format == PictureFormat::Png ? "PNG" : "BMP")) {
        return false;
    }
    return WritePictureFile(fileName.toStdString(), bytes);
}

void CopyChart(QChartView& view) { QApplication::clipboard()->setImage(view.grab().toImage()); }
