/*
 * Draws the soil layers, ground line and pile of a side view, for the window and for a printed
 * page. PaintSideView maps world points with a range its caller has fitted, while
 * PaintSideViewPage works out its own layout from the sheet; PrintSideView runs the latter with a
 * painter on the printer. Both drawings take their bands and labels from SideViewBands and leave
 * the painter's state as they found it. On screen the depths include model.Offset; on the page
 * they do not, so there the offset is taken off the pile outlines.
 */
#include "results/ui/SideViewPainter.h"

#include "components/ui/QtString.h"
#include "platform/DecimalSeparator.h"
#include "results/SideViewPage.h"
#include "results/SoilLayerColumn.h"
#include "results/ui/LayerBrush.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

const QColor Silver(192, 192, 192);
const QColor Green(0, 128, 0);

// The fill of a layer band or of the pile: the hatch, or an outline only.
void SetBandBrush(QPainter& p, int code, bool omitHatches, int pixelsPerInch)
{
    p.setBrush(omitHatches ? QBrush(Qt::NoBrush) : LayerBrush(SoilLayerFill(code), pixelsPerInch));
}

// Text with its top-left corner at (x, y), over an opaque white background.
void TextOut(QPainter& p, int x, int y, const QString& text)
{
    // drawText expects the baseline, hence the ascent, measured for the painter's own device
    // because a printer's metrics differ from the screen's. The white background comes from the
    // opaque mode the callers set.
    p.drawText(x, y + QFontMetrics(p.font(), p.device()).ascent(), text);
}

QFont DrawingFont(int pixelSize)
{
    QFont font("Arial");
    // Qt refuses a pixel size of zero or less.
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

// Shared by screen and page, which differ only in the mapping they pass. The points keep their
// order, as it decides the edges drawn.
template <class ToDevice>
QPolygon DevicePolygon(const std::vector<WorldPoint>& points, ToDevice toDevice)
{
    QPolygon polygon;
    for (const WorldPoint& w : points) {
        const PixelPoint p = toDevice(w);
        polygon << QPoint(p.X, p.Y);
    }
    return polygon;
}

void DrawSegments(QPainter& p, const std::vector<PixelSegment>& ticks)
{
    for (const PixelSegment& t : ticks)
        p.drawLine(t.A.X, t.A.Y, t.B.X, t.B.Y);
}

} // namespace

void PaintSideView(QPainter& p, const SoilProfileInput& input, const SideViewModel& model, const WorldRect& view,
                   QSize size, bool omitHatches, const QColor& background)
{
    const int w = size.width(), h = size.height();
    p.save();
    p.fillRect(QRect(QPoint(0, 0), size), background);
    // Polygons and ticks may reach past the drawing; the clip keeps them out of the control
    // column.
    p.setClipRect(QRect(QPoint(0, 0), size));
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(Qt::white);
    // The text grows with the screen's resolution: 12 pixels at 96 dpi, 18 at 144.
    p.setFont(DrawingFont(12 * p.device()->logicalDpiY() / 96));
    const auto toScreen = [&](WorldPoint world) { return SideViewWorldToScreen(world, view, w, h); };
    const GroundLine ground{model.GroundDepth, model.Tangent};
    const std::vector<SideViewBand> bands =
        SideViewBands(input, view.Left, view.Right, view.Top, model.Offset, ground, DecimalSeparator());
    const bool level = input.GroundSlope == 0;
    // Finds the row of the ground at a pixel column: column to world X, ground depth at that X,
    // then back to a row. Only X of the first mapping and Y of the second are used, so the zeros
    // merely fill the other coordinate.
    const auto groundRowAt = [&](int x) { return toScreen({0, ground.YAt(SideViewScreenToWorld({x, 0}, view, w, h).X)}).Y; };
    for (const SideViewBand& band : bands) {
        p.setPen(QPen(Qt::black, 1));
        SetBandBrush(p, band.Code, omitHatches, 96);
        if (!band.Polygon.empty())
            p.drawPolygon(DevicePolygon(band.Polygon, toScreen));
        // Bands number their layers from 1, so band.Layer 1 reads Layers[0].
        const SoilProfileInput::Layer& layer = input.Layers[static_cast<std::size_t>(band.Layer - 1)];
        // The layer's own top still needs the offset, while the band's bottom is used as it stands
        // because the bands were built with it. Rows 100 and 200 put the top of the label at 145.
        const int mt = toScreen({0, layer.Top + model.Offset}).Y, mb = toScreen({0, band.Bottom}).Y;
        TextOut(p, 10, (mt + mb) / 2 - 5, Q(band.Label));
        if (band.Layer == 1) {
            // The ground line with its ticks, once, after the first layer.
            p.setPen(QPen(Green, level ? 3 : 2));
            p.drawLine(0, groundRowAt(0), w, groundRowAt(w));
            p.setPen(QPen(Green, 1));
            DrawSegments(p, level ? GroundTicks(0, 20, w, {10, 5}, groundRowAt)
                                  : GroundTicks(-10, 20, w, GroundTickVector(input.GroundSlope, 22.36), groundRowAt));
        }
        p.setPen(QPen(Qt::black, 1));
        if (const auto line = LayerBottomLine(view.Left, view.Right, band.Bottom, ground)) {
            const PixelPoint a = toScreen({line->first, band.Bottom}), b = toScreen({line->second, band.Bottom});
            p.drawLine(a.X, a.Y, b.X, b.Y);
        }
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(omitHatches ? QBrush(Qt::NoBrush) : QBrush(Silver));
    // The corners are taken as P0, P1, P3, P2 to go round the outline; in numerical order the
    // edges would cross.
    for (const PileOutline& o : model.Outlines)
        p.drawPolygon(DevicePolygon({o.P0, o.P1, o.P3, o.P2}, toScreen));
    p.restore();
}

bool PrintSideView(QPrinter& printer, const SoilProfileInput& input, const SideViewModel& model, bool omitHatches,
                   const std::string& identification)
{
    QPainter painter;
    // The layers are tested first, so that an input without them starts no print job.
    if (input.Layers.empty() || !painter.begin(&printer))
        return false;
    const bool drawn = PaintSideViewPage(painter, SheetOf(printer), input, model, omitHatches, identification);
    // end() stands first because && would skip it after a failed drawing; a failure to finish the
    // job also gives false.
    return painter.end() && drawn;
}

bool PaintSideViewPage(QPainter& p, const PrintSheet& sheet, const SoilProfileInput& input,
                       const SideViewModel& model, bool omitHatches, const std::string& identification)
{
    if (input.Layers.empty())
        return false;
    const int res = sheet.PixelsPerInch;
    SideViewPageInput in;
    in.PixelsPerInch = {res, res};
    in.Paper = sheet.Paper;
    in.Printable = sheet.Printable;
    const Real top1 = input.Layers.front().Top;
    // The page begins at depth 0 or at the first layer's top, whichever is higher: a top of 3
    // gives 0, a top of -2 gives -2.
    in.Top0 = std::min<Real>(top1, 0);
    in.Bottom = input.Layers.back().Bottom;
    for (const PileOutline& o : model.Outlines) {
        // A pile that reaches below the last layer extends the page downwards, and its corner
        // furthest from the axis on either side sets the half width.
        in.Bottom = std::max({in.Bottom, o.P2.Y - model.Offset, o.P3.Y - model.Offset});
        in.HalfWidth = std::max({in.HalfWidth, std::abs(o.P0.X), std::abs(o.P1.X), std::abs(o.P2.X), std::abs(o.P3.X)});
    }
    const SideViewPage page(in);
    // Tested before save(), so this return leaves no painter state to restore.
    if (!page.Drawable())
        return false;

    const int d = page.MinDpi();
    const PixelRect& box = page.Box();
    const auto toPrinter = [&](WorldPoint world) { return page.ToPrinter(world); };
    const GroundLine ground{top1, model.Tangent};
    const bool level = input.GroundSlope == 0;
    p.save();
    p.setClipRect(QRect(0, 0, sheet.Printable.Width(), sheet.Printable.Height()));
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(Qt::white);
    p.setFont(DrawingFont(PaperFontHeight(res)));
    const QFontMetrics metrics(p.font(), p.device());

    const Real xl = page.XL(), xr = page.XR();
    // The cut solves the ground line for X at the drawing's top: with Y0 = 2, a tangent of -0.1
    // and a top of 0, X is (0 - 2) / -0.1 = 20. Level ground is left out, as it would divide by
    // zero.
    WorldPoint gl{xl, ground.YAt(xl)}, gr{xr, ground.YAt(xr)};
    // An end of the ground line above the drawing is cut back to the drawing's top.
    for (WorldPoint* end : {&gl, &gr})
        if (end->Y < page.YT() && model.Tangent != 0)
            *end = {(page.YT() - ground.Y0) / ground.Tangent, page.YT()};
    const auto groundRowAt = [&](int x) { return toPrinter({0, ground.YAt(page.ToWorld({x, 0}).X)}).Y; };
    const std::vector<SideViewBand> bands = SideViewBands(input, xl, xr, page.YT(), 0, ground, DecimalSeparator());
    for (const SideViewBand& band : bands) {
        p.setPen(QPen(Qt::black, std::max(1, d / 80)));
        SetBandBrush(p, band.Code, omitHatches, res);
        if (!band.Polygon.empty())
            p.drawPolygon(DevicePolygon(band.Polygon, toPrinter));
    }
    // The ground line across the drawing, its ticks a fifth of an inch apart.
    const PixelPoint a = toPrinter(gl), b = toPrinter(gr);
    p.setPen(QPen(Green, std::max(1, Nearest(d / 40.0))));
    p.drawLine(a.X, a.Y, b.X, b.Y);
    p.setPen(QPen(Green, std::max(1, Nearest(d / 60.0))));
    const PixelPoint tick = level ? GroundTickVector(0, d / 5.0) : GroundTickVector(input.GroundSlope, d / 10.0);
    // At 600 dpi the ticks begin 60 pixels left of the line's start, step by 120 and are limited
    // to 180 pixels before its end.
    DrawSegments(p, GroundTicks(a.X - res / 10, res / 5, b.X - d / 5 - d / 10, tick, groundRowAt));

    p.setPen(QPen(Qt::black, 1));
    // Without hatches the pile is filled white here, not left open as on screen, so it covers the
    // layer outlines behind it.
    p.setBrush(omitHatches ? QBrush(Qt::white) : QBrush(Silver));
    for (const PileOutline& o : model.Outlines) {
        std::vector<WorldPoint> corners = {o.P0, o.P1, o.P3, o.P2};
        for (WorldPoint& c : corners)
            c.Y -= model.Offset;
        p.drawPolygon(DevicePolygon(corners, toPrinter));
    }
    // The labels over the pile, on their white background, so that a turned pile hides none of them.
    for (const SideViewBand& band : bands) {
        const SoilProfileInput::Layer& layer = input.Layers[static_cast<std::size_t>(band.Layer - 1)];
        const int top = toPrinter({0, layer.Top}).Y, bottom = toPrinter({0, layer.Bottom}).Y;
        const QString label = Q(band.Label);
        // On a negative slope the label is wanted 3.6 inches in from the box's left edge,
        // otherwise a twentieth of an inch; LabelLeft then settles the place from the text's width
        // and the box.
        const int wanted = input.GroundSlope < 0 ? box.Left + Nearest(3.6 * d) : box.Left + d / 20;
        TextOut(p, LabelLeft(wanted, metrics.horizontalAdvance(label), box),
                (top + bottom) / 2 - metrics.height() / 2, label);
    }
    const QString id = Q(identification);
    // Centred under the box: with edges at 600 and 4200 and a text 400 wide, it starts at 2400 -
    // 200 = 2200.
    TextOut(p, (box.Left + box.Right) / 2 - metrics.horizontalAdvance(id) / 2, box.Bottom + d / 10, id);
    p.restore();
    return true;
}
