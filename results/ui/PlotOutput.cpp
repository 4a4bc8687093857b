/*
 * Sends a plot to the printer or to a picture file, in both cases by computing a `DrawArea` for
 * the target and letting `PlotRenderer` draw into it. A picture is first completed in memory: SVG
 * is painted into a buffer, PNG is encoded into it, and a bitmap is assembled from the pixels of
 * the rendered image. Only the finished bytes go to `WritePictureFile`, so a failure on the way
 * returns before the file is touched.
 */
#include "results/ui/PlotOutput.h"

#include "platform/ui/PageSetup.h"

#include <QBuffer>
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
    // One resolution serves both axes, and the layout and the paper font height are derived from
    // it too.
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

// The picture is drawn in memory and written by the program's file saver, so that a failed write leaves
// an old file of the name as it was.
PictureOutcome SavePlotPicture(const std::filesystem::path& fileName, PictureFormat format, const TGraphPlot& plot,
                               const PlotView& view, const PictureSize& size, BitmapColours colours)
{
    const DrawArea area = PictureLayout(plot, size);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == PictureFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        // Size and view box are equal, so one drawing unit of the SVG is one pixel of the layout.
        svg.setSize(QSize(size.Width, size.Height));
        svg.setViewBox(QRect(0, 0, size.Width, size.Height));
        svg.setResolution(size.PixelsPerInch);
        svg.setTitle(QString::fromStdString(plot.Caption));
        QPainter painter;
        if (!painter.begin(&svg))
            return PictureOutcome::NotWritten;
        PlotRenderer(painter, area, plot, view).DrawPlot();
        // The painter has to end before `bytes` is used, because the generator writes its document
        // to the buffer when painting ends.
        if (!painter.end())
            return PictureOutcome::NotWritten;
    } else {
        const QImage image = RenderPlotImage(plot, view, size.Width, size.Height, size.PixelsPerInch);
        // A null image means that its size was not valid or its memory could not be allocated.
        if (image.isNull())
            return PictureOutcome::TooLarge;
        if (format == PictureFormat::Bitmap) {
            // In this format a pixel is one 32-bit `QRgb`, which the cast of the scan line below
            // relies on.
            const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
            std::vector<std::uint32_t> pixels;
            // The factors are widened before the multiplication, so that the product of a large
            // picture does not overflow `int`.
            pixels.reserve(static_cast<std::size_t>(rgb.width()) * static_cast<std::size_t>(rgb.height()));
            for (int y = 0; y < rgb.height(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
                pixels.insert(pixels.end(), line, line + rgb.width());
            }
            const std::string file = BitmapFileBytes(pixels, rgb.width(), rgb.height(), colours, size.PixelsPerInch);
            bytes = QByteArray(file.data(), static_cast<qsizetype>(file.size()));
        } else if (!image.save(&buffer, "PNG")) {
            return PictureOutcome::NotWritten;
        }
    }
    return WritePictureFile(fileName, bytes) ? PictureOutcome::Saved : PictureOutcome::NotWritten;
}
