/*
 * Paints the slope and batter schematic in plain pixel coordinates, with y growing downward and
 * the pile head as the fixed point. DrawBatterSchematic depends only on the painter, the size and
 * the view, and paints from back to front, so each later shape covers the earlier ones. The widget
 * merely holds the latest view: SetView stores it and asks for a repaint, and paintEvent draws it.
 */
#include "app/ui/BatterSchematic.h"

#include "app/BatterDialogFill.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace {

// These sizes are in pixels and do not grow with the widget; the pile length and the ground do.
constexpr double PileHalfWidth = 10;
constexpr double ArrowHalfLength = 30;
constexpr double AxialArrowLength = 60;
constexpr double HeadLength = 15;
constexpr double HeadHalfWidth = 7;
constexpr double MomentRadius = 29;

double Radians(Real degrees) { return static_cast<double>(degrees) * std::numbers::pi / 180; }

// The arrowhead as a filled triangle whose tip is `to`, pointing along `direction` (a unit vector).
void FillHead(QPainter& painter, QPointF to, QPointF direction, const QColor& colour)
{
    // The normal is the direction turned by a quarter. For a tip at (100, 50) pointing right, the
    // base centre is (85, 50) and the other corners are (85, 57) and (85, 43). The painter's pen
    // and brush are left changed, so callers save and restore them.
    const QPointF normal(-direction.y(), direction.x());
    const QPointF base = to - direction * HeadLength;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF{to, base + normal * HeadHalfWidth, base - normal * HeadHalfWidth});
}

} // namespace

void DrawSchematicArrow(QPainter& painter, QPointF from, QPointF to, SchematicArrow kind)
{
    const QColor colour = kind == SchematicArrow::Transverse ? QColor(Qt::red) : QColor(Qt::blue);
    const QPointF delta = to - from;
    const double length = std::hypot(delta.x(), delta.y());
    // Two equal points give no direction, and the division below would be by zero.
    if (length <= 0)
        return;
    const QPointF direction = delta / length;
    painter.save();
    painter.setPen(QPen(colour, 3, Qt::SolidLine, Qt::FlatCap));
    // The shaft ends 14 pixels before the tip while the head is 15 long, so they overlap by one
    // pixel and no gap shows between them.
    painter.drawLine(from, to - direction * (HeadLength - 1));
    FillHead(painter, to, direction, colour);
    painter.restore();
}

void DrawBatterSchematic(QPainter& painter, QSize size, const BatterView& view)
{
    const int W = size.width();
    const int H = size.height();
    // Integer division puts the head on a whole pixel: a width of 321 gives 160.
    const double x0 = W / 2;
    const double y0 = H / 5;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    painter.fillRect(QRect(0, 0, W, H), QColor(0, 255, 255));

    // Only the sign of the elevation counts. A head above the ground moves the surface 20 pixels
    // down the screen, whether it stands 0.5 or 5 above it.
    double ground = y0;
    if (view.pileHeadElevation < 0)
        ground = y0 - 20;
    else if (view.pileHeadElevation > 0)
        ground = y0 + 20;
    // A positive slope raises the left edge and lowers the right one. At 30 degrees and a width of
    // 320 each edge moves by 80 pixels. The sine keeps the shift within half the width even near
    // 90 degrees.
    const double drop = std::round(std::sin(Radians(view.groundSlope)) * W / 2);
    const QPolygonF soil{QPointF(0, ground - drop), QPointF(W, ground + drop), QPointF(W, H), QPointF(0, H)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Qt::yellow));
    painter.drawPolygon(soil);
    // The pattern brush paints only its lines, so the yellow from the first pass shows between
    // them.
    painter.setBrush(QBrush(QColor(128, 128, 0), Qt::DiagCrossPattern));
    painter.drawPolygon(soil);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(QPointF(0, ground - drop), QPointF(W, ground + drop));

    // The pile: 20 pixels wide and 7H/10 long, turned about the centre of its head.
    const double b = Radians(view.batter);
    const double c = std::cos(b), s = std::sin(b);
    // Maps pile coordinates, with y running down the pile from its head, to the screen. A positive
    // batter swings the toe to the left: at 30 degrees a length of 210 puts it 105 pixels left of
    // the head and about 182 below.
    auto turned = [&](double x, double y) { return QPointF(x0 + x * c - y * s, y0 + x * s + y * c); };
    const double length = 7.0 * H / 10;
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(192, 192, 192));
    painter.drawPolygon(QPolygonF{turned(-PileHalfWidth, 0), turned(PileHalfWidth, 0), turned(PileHalfWidth, length),
                                  turned(-PileHalfWidth, length)});

    const QPointF head(x0, y0);
    // In LRFD mode the forces are horizontal and vertical whatever the batter; otherwise the
    // arrows turn with the pile.
    if (view.lrfd) {
        DrawSchematicArrow(painter, QPointF(x0 - ArrowHalfLength, y0), QPointF(x0 + ArrowHalfLength, y0),
                           SchematicArrow::Transverse);
        DrawSchematicArrow(painter, QPointF(x0, y0 - AxialArrowLength), head, SchematicArrow::Axial);
    } else {
        DrawSchematicArrow(painter, turned(-ArrowHalfLength, 0), turned(ArrowHalfLength, 0), SchematicArrow::Transverse);
        DrawSchematicArrow(painter, turned(0, -AxialArrowLength), head, SchematicArrow::Axial);
    }

    // The moment: an arc about the pile head from a point 25 pixels right of and 15 above it, over the top
    // to the left, with its head there.
    const QColor green(0, 128, 0);
    const double startDegrees = std::atan2(15.0, 25.0) * 180 / std::numbers::pi;
    const double endDegrees = 180 - startDegrees;
    painter.setPen(QPen(green, 3, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF circle(x0 - MomentRadius, y0 - MomentRadius, 2 * MomentRadius, 2 * MomentRadius);
    // drawArc counts in sixteenths of a degree, counter-clockwise. The start is about 30.96
    // degrees and the end 149.04; less the 12 degrees left for the arrowhead, the span is about
    // 106.07 degrees, or 1697 units.
    painter.drawArc(circle, static_cast<int>(startDegrees * 16), static_cast<int>((endDegrees - startDegrees - 12) * 16));
    const double end = endDegrees * std::numbers::pi / 180;
    const QPointF tip(x0 + MomentRadius * std::cos(end), y0 - MomentRadius * std::sin(end));
    // Tangent of a counter-clockwise arc on screen (y grows downward).
    FillHead(painter, tip, QPointF(-std::sin(end), -std::cos(end)), green);

    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the rectangle's size, so W - 1 and H - 1 keep
    // the right and bottom edges visible.
    painter.drawRect(QRect(0, 0, W - 1, H - 1));
    painter.restore();
}

BatterSchematicBox::BatterSchematicBox(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(320, 300);
    SetView(view_);
}

void BatterSchematicBox::SetView(const BatterView& view)
{
    view_ = view;
    // Gives assistive tools the picture's content as text, so it has to be renewed with each view.
    setAccessibleName(QString::fromStdString(
        BatterSchematicText(view.groundSlope, view.batter, view.pileHeadElevation, view.lrfd)));
    update();
}

void BatterSchematicBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawBatterSchematic(painter, size(), view_);
}
