#include "results/ui/PlotOutput.h"

#include "platform/ui/PageSetup.h"

#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

bool PrintPlot(PageSetup& page, const TGraphPlot& plot, const PlotView& view)
{
    QPrinter& printer = page.Printer();
    printer.setDocName(QString::fromStdString(plot.Caption));
    const QPoint border = page.UsePrintableArea();
    const int res = printer.resolution();
    const QRect printable = printer.pageLayout().paintRectPixels(res);
    const PixelPoint ppi{res, res};
    const PixelRect bounds =
        PrintBounds(page.Margins(), ppi, {border.x(), border.y()}, printable.width(), printable.height());
    const DrawArea area = PrintPlotLayout(plot, bounds, ppi, PaperFontHeight(res));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    PlotRenderer(painter, area, plot, view).DrawPlot();
    return painter.end();
}

PictureFormat PictureFormatOf(const std::filesystem::path& fileName)
{
    const QString extension = QString::fromStdString(fileName.extension().string()).toLower();
    if (extension == ".png")
        return PictureFormat::Png;
    if (extension == ".svg")
        return PictureFormat::Svg;
    return PictureFormat::Bitmap;
}

PictureOutcome SavePlotPicture(const std::filesystem::path& fileName, const TGraphPlot& plot, const PlotView& view,
                               const PictureSize& size)
{
    const QString name = QString::fromStdString(fileName.string());
    const DrawArea area = PictureLayout(plot, size);
    const PictureFormat format = PictureFormatOf(fileName);
    if (format == PictureFormat::Svg) {
        QSvgGenerator svg;
        svg.setFileName(name);
        svg.setSize(QSize(size.Width, size.Height));
        svg.setViewBox(QRect(0, 0, size.Width, size.Height));
        svg.setResolution(size.PixelsPerInch);
        svg.setTitle(QString::fromStdString(plot.Caption));
        QPainter painter;
        if (!painter.begin(&svg))
            return PictureOutcome::NotWritten;
        PlotRenderer(painter, area, plot, view).DrawPlot();
        return painter.end() ? PictureOutcome::Saved : PictureOutcome::NotWritten;
    }
    const QImage image = RenderPlotImage(plot, view, size.Width, size.Height, size.PixelsPerInch);
    if (image.isNull())
        return PictureOutcome::TooLarge;
    return image.save(name, format == PictureFormat::Png ? "PNG" : "BMP") ? PictureOutcome::Saved
                                                                          : PictureOutcome::NotWritten;
}
