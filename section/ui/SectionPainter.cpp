/*
 * Paints a scene's world-coordinate shapes as pixels inside a given area. PaintScene first builds
 * a SceneMapping from the scene and the area, then draws the items in their stored order, so a
 * later item covers an earlier one. The bending axis and the label come last, on top of the items,
 * and they are painted even when the scene has no scale. Colours pass through ColourOf, which lets
 * the caller supply the face colour.
 */
#include "section/ui/SectionPainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace {

int Nearest(Real value)
{
    // std::nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<double>(value)));
}

} // namespace

SceneMapping::SceneMapping(const SectionScene& scene, const QRect& area) : area_(area)
{
    // The last column is width - 1, hence the subtraction. An area 281 wide from column 0 has its
    // centre at 140; with an extentWidth of 9 that limits the scale, the scale is 279 / 9 = 31,
    // and x = 4.5 gives 139.5, rounded to 140, so it lands on column 280, the last one.
    cx_ = (area.width() - 1) / 2;
    cy_ = scene.origin == SectionScene::Origin::Centre ? (area.height() - 1) / 2 : 0;
    // Without an extent the scale stays 0, and an area under two pixels is held at 0 instead of
    // going negative. Scaled() is then false and PaintScene skips the items.
    if (scene.HasExtent())
        scale_ = std::max<Real>(0, std::min((area.width() - 2) / scene.extentWidth, (area.height() - 2) / scene.extentHeight));
}

QPoint SceneMapping::ToPixel(SectionPoint p) const
{
    return {area_.left() + cx_ + Nearest(p.x * scale_), area_.top() + cy_ - Nearest(p.y * scale_)};
}

QColor ColourOf(SceneColour colour, const QColor& face)
{
    switch (colour) {
    case SceneColour::Black: return Qt::black;
    case SceneColour::Silver: return QColor(192, 192, 192);
    case SceneColour::Red: return QColor(255, 0, 0);
    case SceneColour::Maroon: return QColor(128, 0, 0);
    case SceneColour::Aqua: return QColor(0, 255, 255);
    case SceneColour::Blue: return QColor(0, 0, 255);
    case SceneColour::White: return Qt::white;
    case SceneColour::Yellow: return QColor(255, 255, 0);
    // Face has no fixed colour: it leaves the switch and takes the colour the caller passed.
    case SceneColour::Face: break;
    }
    return face;
}

void PaintScene(QPainter& painter, const SectionScene& scene, const QRect& area, const QColor& face,
                const QColor& background)
{
    painter.save();
    painter.setClipRect(area);
    if (background.isValid())
        painter.fillRect(area, background);
    const SceneMapping map(scene, area);
    // One screen pixel wide on every device, so that a printed outline keeps its weight.
    const int penWidth = painter.device() ? std::max(1, painter.device()->logicalDpiX() / 96) : 1;
    // On a 600 dpi printer penWidth is 600 / 96 = 6; at 72 dpi the division gives 0 and the
    // maximum keeps it at 1.
    if (map.Scaled()) {
        for (const ScenePrimitive& p : scene.items) {
            painter.setPen(QPen(ColourOf(p.pen, face), penWidth));
            // A pattern brush paints only its lines, so the disc is filled with the face colour
            // first; otherwise the items beneath would show between the hatch lines.
            if (p.hatched) {
                painter.setBrush(face);
                painter.drawEllipse(QRect(map.ToPixel({p.centre.x - p.diameter / 2, p.centre.y + p.diameter / 2}),
                                          map.ToPixel({p.centre.x + p.diameter / 2, p.centre.y - p.diameter / 2})));
                painter.setBrush(QBrush(ColourOf(p.fill, face).darker(140), Qt::DiagCrossPattern));
            } else {
                painter.setBrush(ColourOf(p.fill, face));
            }
            switch (p.kind) {
            case ScenePrimitive::Kind::Disc:
                // A disc without a diameter would still give a rectangle of one pixel, so it is
                // left out.
                if (p.diameter > 0)
                    painter.drawEllipse(QRect(map.ToPixel({p.centre.x - p.diameter / 2, p.centre.y + p.diameter / 2}),
                                              map.ToPixel({p.centre.x + p.diameter / 2, p.centre.y - p.diameter / 2})));
                break;
            case ScenePrimitive::Kind::Rectangle:
                painter.drawRect(QRect(map.ToPixel({p.centre.x - p.half.x, p.centre.y + p.half.y}),
                                       map.ToPixel({p.centre.x + p.half.x, p.centre.y - p.half.y})));
                break;
            case ScenePrimitive::Kind::Polygon: {
                QPolygon polygon;
                for (const SectionPoint& point : p.points)
                    polygon << map.ToPixel(point);
                painter.drawPolygon(polygon);
                break;
            }
            }
        }
    }
    // The axis runs across the whole area, not just the scene's extent.
    if (scene.bendingAxis) {
        painter.setPen(QPen(ColourOf(SceneColour::Blue, face), penWidth, Qt::DashDotLine));
        painter.drawLine(area.left(), map.CentreRow(), area.right(), map.CentreRow());
    }
    if (!scene.label.empty()) {
        QFont font = painter.font();
        font.setPointSize(10);
        font.setBold(true);
        painter.setFont(font);
        // Measuring for the painter's own device keeps the boxes fitted to the text on a printer
        // too.
        const QFontMetrics metrics(font, painter.device());
        const int h = metrics.height();
        // Two lines of height 16 in an area 280 high from row 0 start at 140 - 3 * 16 / 2 = 116
        // and 148, and the block ends at 164.
        const int n = static_cast<int>(scene.label.size());
        // The lines stand one line height apart, centred on the area.
        int top = area.top() + area.height() / 2 - (2 * n - 1) * h / 2;
        painter.setPen(Qt::black);
        for (const std::string& line : scene.label) {
            const QString text = QString::fromStdString(line);
            const int w = metrics.horizontalAdvance(text);
            const QRect box(area.left() + area.width() / 2 - w / 2, top, w, h);
            painter.fillRect(box, ColourOf(scene.labelBackground, face));
            painter.drawText(box, Qt::AlignCenter, text);
            top += 2 * h;
        }
    }
    painter.restore();
}
