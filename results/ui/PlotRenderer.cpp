/*
 * Draws a plot with a `QPainter`, the same way for window, printer and picture; only the
 * `DrawArea` differs. The constructor fixes the font unit and pen width and makes room for a
 * printed legend beside the graph, so it already needs a painter active on its device to measure
 * text. `DrawPlot` then paints in layers from the background up to the frames. Text goes through
 * `SelectRotatedFont`, which sets the font and angle that `TextWidth`, `TextHeight` and `TextOut`
 * use until the next selection. `RenderPlotImage` wraps the whole sequence for an image in memory.
 */
#include "results/ui/PlotRenderer.h"

#include "components/ui/QtString.h"
#include "results/PlotColours.h"
#include "results/PlotOutputLayout.h"
#include "results/PolylineClip.h"
#include "results/SoilLayerColumn.h"
#include "results/ui/LayerBrush.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace {

QColor ToQColor(RgbColour c)
{
    return QColor(c.Red, c.Green, c.Blue);
}

// A rectangle addressed with its right and bottom edges outside it, as the drawing code uses them.
QRect Outline(int left, int top, int right, int bottom)
{
    // `QRect` made from two points includes both of them: left 10 and right 20 cover the pixels 10
    // to 19, a width of 10.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// Weights from `Bold` up select the bold font, and lower ones the normal font. The angle is only
// compared with `Upward`; any other value draws level text.
constexpr int Normal = 400;
constexpr int Bold = 700;
constexpr int Upward = 900;

} // namespace

PlotView InitialPlotView(const TGraphPlot& plot)
{
    PlotView view;
    view.LogicBounds = ComputeLogicBounds(plot, 1);
    view.LogicBounds2 = ComputeLogicBounds(plot, 2);
    view.LogicBounds3 = ComputeLogicBounds(plot, 3);
    view.Legend = LegendEntries(plot);
    return view;
}

PlotRenderer::PlotRenderer(QPainter& painter, const DrawArea& area, const TGraphPlot& plot, const PlotView& view)
    : p_(painter), a_(area), plot_(plot), view_(view), fontUnit_(ScaleFontSize(area.FontHeight, plot.SizeFont)),
      penWidth_(CurvePenWidth(area.PixelsPerInch, plot.WidthLine))
{
    if (a_.PrintLegend && view_.LegendPlace.Beside && DrawingHasRoom(a_)) {
        const int count = static_cast<int>(VisibleLegendEntries(plot_, view_.Legend).size());
        // This call selects the legend font, so it must come before `TextHeight` is asked for the
        // row height.
        const int width = LegendTextWidth();
        const LegendBoxColumns box =
            LegendBoxBeside(count, a_.GraphArea.Height(), width, TextHeight(), a_.PixelsPerInch);
        // When this yields false, `DrawLegendBox` places the box by the view's `LegendPlace`
        // instead of beside the graph.
        legendBeside_ = NarrowForLegendBox(plot_, a_, box.Width);
    }
}

// Returns the widest visible entry in pixels, or 0 if there is none. It leaves the legend's font
// selected, and its callers count on that for the text height and the drawing that follow.
int PlotRenderer::LegendTextWidth()
{
    SelectRotatedFont(0, Normal, plot_.SizeFont);
    int width = 0;
    for (const LegendEntry& entry : VisibleLegendEntries(plot_, view_.Legend))
        width = std::max(width, TextWidth(Q(entry.Text)));
    return width;
}

void PlotRenderer::SelectRotatedFont(int angle, int weight, int scale)
{
    font_ = QFont("Times New Roman");
    font_.setStyleHint(QFont::Serif);
    // `scale` is in tenths: a font height of 16 at scale 15 gives 24 pixels. The lower limit of 1
    // is there because Qt does not accept a pixel size of zero.
    font_.setPixelSize(std::max(1, a_.FontHeight * scale / 10));
    font_.setWeight(weight >= Bold ? QFont::Bold : QFont::Normal);
    angle_ = angle;
    // The painter's font and `font_` are set together, so that text is measured in the font it is
    // drawn in.
    p_.setFont(font_);
}

int PlotRenderer::TextWidth(const QString& text) const
{
    // Measured for the painter's own device, since the widths on a printer can differ from those
    // on the screen.
    return QFontMetrics(font_, p_.device()).horizontalAdvance(text);
}

int PlotRenderer::TextHeight() const
{
    return QFontMetrics(font_, p_.device()).height();
}

// (x, y) is the top-left corner of the text cell; upward text runs up from it with its top to the left.
void PlotRenderer::TextOut(int x, int y, const QString& text)
{
    // Qt places text by its baseline, so the ascent is added to get from the top of the cell to
    // the baseline.
    const int ascent = QFontMetrics(font_, p_.device()).ascent();
    if (angle_ == Upward) {
        p_.save();
        p_.translate(x, y);
        // After this turn the text's x axis points up the page and its y axis to the right, so the
        // ascent moves the baseline right of `x`.
        p_.rotate(-90);
        p_.drawText(0, ascent, text);
        p_.restore();
    } else {
        p_.drawText(x, y + ascent, text);
    }
}

// The order decides what covers what: curves go over the grid lines, the legend box with its white
// fill over the curves, and the frames go last over the lines that reach the graph's edge. Without
// room for a graph only the white background is painted. The painter gets its former state back at
// the end.
void PlotRenderer::DrawPlot()
{
    const PixelRect& b = a_.Bounds;
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.fillRect(Outline(b.Left, b.Top, b.Right, b.Bottom), Qt::white);
    p_.setPen(QPen(Qt::black, penWidth_));
    p_.setBrush(Qt::NoBrush);
    if (DrawingHasRoom(a_)) {
        if (plot_.ShowThree)
            DrawTitles3();
        else
            DrawTitles();
        if (plot_.ShowThree) {
            DrawMarks(a_.GraphArea1, view_.LogicBounds, 4);
            DrawMarks(a_.GraphArea2, view_.LogicBounds2, 4);
            DrawMarks(a_.GraphArea3, view_.LogicBounds3, 4);
            // The last argument chooses the plot's first, second or third set of lines.
            DrawLines(a_.GraphArea1, view_.LogicBounds, 1);
            DrawLines(a_.GraphArea2, view_.LogicBounds2, 2);
            DrawLines(a_.GraphArea3, view_.LogicBounds3, 3);
        } else {
            DrawMarks(a_.GraphArea, view_.LogicBounds, 6);
            DrawLines(a_.GraphArea, view_.LogicBounds, 1);
        }
        if (a_.PrintLegend)
            DrawLegendBox();
        if (plot_.ShowLayers)
            DrawSoilLayers();
        if (plot_.ShowThree) {
            DrawFrame(a_.GraphArea1);
            DrawFrame(a_.GraphArea2);
            DrawFrame(a_.GraphArea3);
        } else {
            DrawFrame(a_.GraphArea);
        }
    }
    p_.restore();
}

void PlotRenderer::DrawTitles()
{
    // The titles centre on the drawing less the room of a legend beside the graph.
    PixelRect b = a_.Bounds;
    b.Right -= a_.LegendReserve;
    const int f = fontUnit_;
    const bool user = !plot_.UserCaption.empty();
    SelectRotatedFont(0, Bold, plot_.SizeFont);
    const QString x = Q(AxisTitle(plot_.XCaption, plot_.XUnits, plot_.Units()));
    const int cx = TextWidth(x);
    const int cy = TextHeight();
    int top = plot_.XOnTop ? b.Top : b.Bottom - cy;
    // If the user's caption shares the edge with the axis title, the title moves inward by one and
    // an eighth font units, 18 pixels for a unit of 16. The caption keeps the edge itself.
    if (user && plot_.XOnTop && plot_.UserCaptionOnTop)
        top += f / 8 + f;
    if (user && !plot_.XOnTop && !plot_.UserCaptionOnTop)
        top -= f / 8 + f;
    TextOut((std::abs(b.Right + b.Left) - cx) / 2, top, x);
    if (user) {
        const QString caption = Q(plot_.UserCaption);
        TextOut((std::abs(b.Right + b.Left) - TextWidth(caption)) / 2,
                plot_.UserCaptionOnTop ? b.Top : b.Bottom - TextHeight(), caption);
    }
    SelectRotatedFont(Upward, Bold, plot_.SizeFont);
    const QString y = Q(AxisTitle(plot_.YCaption, plot_.YUnits, plot_.Units()));
    // Upward text starts at its lower end, so half its width is added to the middle: between 0 and
    // 400 a title 100 wide starts at 250 and ends at 150.
    TextOut(b.Left, (b.Bottom + b.Top + TextWidth(y)) / 2, y);
}

void PlotRenderer::DrawTitles3()
{
    PixelRect b = a_.Bounds;
    b.Right -= a_.LegendReserve;
    const PixelPoint ppi = a_.PixelsPerInch;
    const bool user = !plot_.UserCaption.empty();
    SelectRotatedFont(0, Bold, plot_.SizeFont);
    if (user) {
        const QString caption = Q(plot_.UserCaption);
        TextOut((std::abs(b.Right + b.Left) - TextWidth(caption)) / 2,
                plot_.UserCaptionOnTop ? b.Top : b.Bottom - TextHeight(), caption);
    }
    const PixelRect* graphs[3] = {&a_.GraphArea1, &a_.GraphArea2, &a_.GraphArea3};
    const QString xTitles[3] = {Q(AxisTitle(plot_.XCaption, plot_.XUnits, plot_.Units())),
                                Q(AxisTitle(plot_.XCaption2, plot_.XUnits2, plot_.Units())),
                                Q(AxisTitle(plot_.XCaption3, plot_.XUnits3, plot_.Units()))};
    const QString yTitles[3] = {Q(AxisTitle(plot_.YCaption, plot_.YUnits, plot_.Units())),
                                Q(AxisTitle(plot_.YCaption2, plot_.YUnits2, plot_.Units())),
                                Q(AxisTitle(plot_.YCaption3, plot_.YUnits3, plot_.Units()))};
    const int cy = TextHeight();
    // The distances here are fractions of an inch, so they keep their size on paper: at 96 pixels
    // per inch the title stands 6 pixels from the edge, and 24 more if the caption shares that
    // edge.
    int top = plot_.XOnTop ? b.Top + ppi.Y / 16 : b.Bottom - ppi.Y / 16 - cy;
    if (user && plot_.XOnTop && plot_.UserCaptionOnTop)
        top += ppi.Y / 4;
    if (user && !plot_.XOnTop && !plot_.UserCaptionOnTop)
        top -= ppi.Y / 4;
    // The x titles centre on their own graphs, whereas the y titles below centre on the height of
    // the whole drawing.
    for (int k = 0; k < 3; ++k)
        TextOut((std::abs(graphs[k]->Left + graphs[k]->Right) - TextWidth(xTitles[k])) / 2, top, xTitles[k]);
    SelectRotatedFont(Upward, Bold, plot_.SizeFont);
    // At 96 pixels per inch and a font unit of 16, a y title's left edge lies 12 + 32 = 44 pixels
    // left of its graph, which leaves space for the tick labels between them.
    for (int k = 0; k < 3; ++k)
        TextOut(graphs[k]->Left - ppi.X / 8 - 2 * fontUnit_, (b.Bottom + b.Top + TextWidth(yTitles[k])) / 2,
                yTitles[k]);
}

void PlotRenderer::DrawMarks(const PixelRect& g, const TFloatRect& range, int perTick)
{
    // The labels are drawn in the plot's normal font, across the x axis and along the y axis, so the
    // text width is their length along both.
    SelectRotatedFont(0, Normal, plot_.SizeFont);
    const auto marks =
        ComputeMarks(g, range, perTick, fontUnit_, [this](const std::string& label) { return TextWidth(Q(label)); });
    // Without marks the graph gets no ticks, grid lines or labels, but its curves and frame are
    // still drawn.
    if (!marks)
        return;
    const PixelPoint ppi = a_.PixelsPerInch;
    const bool onTop = plot_.XOnTop;
    const QPen solid(Qt::black, 1);
    const QPen dotted(Qt::black, 1, Qt::DotLine);
    // An axis whose start and finish coincide gets no ticks.
    if (marks->Start.X != marks->Finish.X) {
        SelectRotatedFont(0, Normal, plot_.SizeFont);
        const Real m = marks->MarkSpacing.x;
        const IndexRange shown = VisibleTicks(marks->Start.X, marks->Finish.X, m, range.Left, range.Right);
        const bool exponent = ExponentAxis(range.Left, range.Right, 5 * m);
        const int digits = TickLabelDigits(range.Left, range.Right, 5 * m, exponent);
        // Ticks run by whole index and the value is computed as `i * m`, so rounding errors do not
        // add up along the axis. Every fifth index gets a grid line and a label: a spacing of 0.2
        // labels 0, 1, 2 and so on, which is why the label format is chosen for a step of `5 * m`.
        for (long long i = shown.first; i <= shown.last; ++i) {
            const Real v = i * m;
            const int c = LogicToPixel(v, range.Top, g, range, onTop).X;
            if (c < g.Left || c > g.Right)
                continue;
            if (i % 5 == 0) {
                p_.setPen(dotted);
                p_.drawLine(c, g.Top, c, g.Bottom);
                const QString label = QString::fromStdString(TickLabel(v, exponent, digits));
                const int cy = TextHeight();
                p_.setPen(solid);
                TextOut(c - TextWidth(label) / 2, onTop ? g.Top - cy - ppi.Y / 32 : g.Bottom + ppi.Y / 16, label);
            }
            p_.setPen(solid);
            // Ticks point into the graph, from whichever edge carries the x axis.
            if (onTop)
                p_.drawLine(c, g.Top, c, g.Top + ppi.Y / 16);
            else
                p_.drawLine(c, g.Bottom, c, g.Bottom - ppi.Y / 16);
        }
    }
    if (marks->Start.Y != marks->Finish.Y) {
        SelectRotatedFont(Upward, Normal, plot_.SizeFont);
        const Real m = marks->MarkSpacing.y;
        const IndexRange shown = VisibleTicks(marks->Start.Y, marks->Finish.Y, m, range.Top, range.Bottom);
        const bool exponent = ExponentAxis(range.Top, range.Bottom, 5 * m);
        const int digits = TickLabelDigits(range.Top, range.Bottom, 5 * m, exponent);
        for (long long i = shown.first; i <= shown.last; ++i) {
            const Real v = i * m;
            const int r = LogicToPixel(range.Left, v, g, range, onTop).Y;
            if (r < g.Top || r > g.Bottom)
                continue;
            if (i % 5 == 0) {
                p_.setPen(dotted);
                p_.drawLine(g.Left, r, g.Right, r);
                const QString label = QString::fromStdString(TickLabel(v, exponent, digits));
                p_.setPen(solid);
                // The label runs upward from half its width below the tick, which centres it
                // there, and stands one text height and a small gap left of the graph.
                TextOut(g.Left - TextHeight() - ppi.X / 32, r + TextWidth(label) / 2, label);
            }
            p_.setPen(solid);
            p_.drawLine(g.Left, r, g.Left + ppi.X / 16, r);
        }
    }
    p_.setPen(QPen(Qt::black, penWidth_));
}

void PlotRenderer::DrawLines(const PixelRect& g, const TFloatRect& range, int graph)
{
    const int count = graph == 2 ? plot_.LineCount2() : graph == 3 ? plot_.LineCount3() : plot_.LineCount();
    auto line = [&](int i) -> const TLine& {
        return graph == 2 ? plot_.Lines2(i) : graph == 3 ? plot_.Lines3(i) : plot_.Lines(i);
    };
    // The count is tested first, because `line(0)` needs a line to exist.
    if (count == 0 || line(0).Count() < 2)
        return;
    p_.save();
    // `Outline` leaves out its right and bottom edges, so 1 is added to keep the graph's last
    // column and row inside the clip.
    p_.setClipRect(Outline(g.Left, g.Top, g.Right + 1, g.Bottom + 1));
    int n = 0;
    for (int i = 0; i < count; ++i) {
        // Graphs 2 and 3 follow the flags of the main line of the same index.
        if (i >= plot_.LineCount())
            break;
        const TLine& flags = plot_.Lines(i);
        if (!flags.Active)
            continue;
        const int slot = n++;
        if (!flags.Visible)
            continue;
        const TLine& curve = line(i);
        QPen pen(ToQColor(LineColor(slot)), penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p_.setPen(pen);
        // `points` keeps one entry per data point, also for those outside the graph, because the
        // marker loop below uses the same index for both.
        std::vector<PixelPoint> points;
        for (int j = 0; j < curve.Count(); ++j) {
            const TFloatPoint& d = curve.Data(j);
            points.push_back(LogicToPixel(d.x, d.y, g, range, plot_.XOnTop));
        }
        // Clipped here as well as by the painter: not every device clips (a vector picture may not).
        for (const std::vector<PixelPoint>& run : ClipPolyline(points, g)) {
            QPolygon polyline;
            for (const PixelPoint& v : run)
                polyline << QPoint(v.X, v.Y);
            p_.drawPolyline(polyline);
        }
        for (int j = 0; j < curve.Count(); ++j)
            if (HasMarker(j, plot_.Markers) && Within(points[j], g))
                DrawMarker(points[j], i);
    }
    p_.restore();
}

void PlotRenderer::DrawMarker(PixelPoint centre, int shape)
{
    QPolygon outline;
    for (const PixelPoint& v : MarkerVertices(centre.X, centre.Y, shape, a_.PixelsPerInch))
        outline << QPoint(v.X, v.Y);
    // A polyline is not closed by Qt, so a closed marker needs its first vertex repeated at the
    // end of the list.
    p_.drawPolyline(outline);
}

void PlotRenderer::DrawLegendBox()
{
    // The width is taken first because it also selects the font that `TextHeight` measures and the
    // rows are drawn in.
    const int width = LegendTextWidth();
    const LegendBoxLayout box =
        legendBeside_ ? LegendBoxBesideGraph(a_, plot_, view_.Legend, width, TextHeight())
                      : LegendBoxGeometry(a_.GraphArea, view_.LegendPlace, plot_, view_.Legend, width, TextHeight(),
                                          a_.PixelsPerInch);
    p_.save();
    p_.setPen(QPen(Qt::black, 1));
    p_.setBrush(Qt::white);
    p_.drawRect(Outline(box.Box.Left, box.Box.Top, box.Box.Right, box.Box.Bottom));
    p_.setBrush(Qt::NoBrush);
    for (const LegendBoxRow& row : box.Rows) {
        p_.setPen(QPen(Qt::black, penWidth_));
        DrawMarker(row.Marker, row.Tag);
        p_.setPen(ToQColor(LineColor(row.ColourSlot)));
        // The colour slot doubles as the index into the view's legend, so the entries have to stay
        // in the order of the slots.
        const auto& entry = view_.Legend[static_cast<std::size_t>(row.ColourSlot)];
        TextOut(row.Text.X, row.Text.Y, Q(entry.Text));
    }
    p_.restore();
}

void PlotRenderer::DrawSoilLayers()
{
    const PixelRect& l = a_.LayersArea;
    const std::vector<LayerBand> bands = SoilLayerBands(plot_, l, a_.GraphArea, view_.LogicBounds);
    if (bands.empty())
        return;
    p_.save();
    p_.setClipRect(Outline(l.Left, l.Top, l.Right + 1, l.Bottom + 1));
    // The opaque mode puts white behind the layer names, which keeps them legible over a patterned
    // fill.
    p_.setBackgroundMode(Qt::OpaqueMode);
    p_.setBackground(Qt::white);
    // Scale 10 is the default size, so the layer names do not follow the plot's font size setting.
    SelectRotatedFont(0, Normal, 10);
    for (const LayerBand& band : bands) {
        // Cut to the column here as well: not every device clips.
        const int top = std::max(band.Rect.Top, l.Top);
        const int bottom = std::min(band.Rect.Bottom, l.Bottom + 1);
        // A band outside the column ends up empty and is skipped: in a column from 100 to 300, a
        // band from 50 to 120 is cut to 100 to 120, while one from 20 to 90 gets top 100 and
        // bottom 90.
        if (bottom <= top)
            continue;
        const QRect outline = Outline(band.Rect.Left, top, band.Rect.Right, bottom);
        p_.setPen(Qt::NoPen);
        p_.setBrush(LayerBrush(band.Fill, a_.PixelsPerInch.X));
        // An outline drawn with a pen reaches one pixel further right and down than a fill without
        // one, so the fill is enlarged to meet it.
        p_.drawRect(outline.adjusted(0, 0, 1, 1));
        p_.setPen(QPen(Qt::black, 1));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(outline);
        const QString name = Q(band.Name);
        // The name is centred on `band.Top` and `band.Bottom`, not on the cut rectangle, and the
        // clip cuts off what falls outside the column.
        TextOut(l.Left + (l.Width() - TextWidth(name)) / 2, band.Top + (band.Bottom - band.Top - TextHeight()) / 2,
                name);
    }
    p_.restore();
}

void PlotRenderer::DrawFrame(const PixelRect& g)
{
    p_.setPen(QPen(Qt::black, 1));
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(Outline(g.Left, g.Top, g.Right + 1, g.Bottom + 1));
    // The curve pen is put back, since `DrawPlot` sets it once for the whole drawing.
    p_.setPen(QPen(Qt::black, penWidth_));
}

QImage RenderPlotImage(const TGraphPlot& plot, const PlotView& view, int width, int height, int pixelsPerInch)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The image is null if the size is not valid or memory runs out; callers have to test for it.
    if (image.isNull())
        return image;
    // `QImage` stores its resolution per metre: 96 pixels per inch become 3780.
    image.setDotsPerMeterX(qRound(pixelsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(pixelsPerInch / 0.0254));
    image.fill(Qt::white);
    const DrawArea area = PictureLayout(plot, {width, height, pixelsPerInch});
    QPainter painter(&image);
    PlotRenderer(painter, area, plot, view).DrawPlot();
    return image;
}
