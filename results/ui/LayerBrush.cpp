#include "results/ui/LayerBrush.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

namespace {

Qt::BrushStyle HatchStyle(LayerHatch hatch)
{
    switch (hatch) {
    case LayerHatch::BDiagonal: return Qt::BDiagPattern;
    case LayerHatch::FDiagonal: return Qt::FDiagPattern;
    case LayerHatch::Vertical: return Qt::VerPattern;
    case LayerHatch::Cross: return Qt::CrossPattern;
    case LayerHatch::DiagCross: return Qt::DiagCrossPattern;
    case LayerHatch::Horizontal: return Qt::HorPattern;
    case LayerHatch::Solid: break;
    }
    return Qt::SolidPattern;
}

} // namespace

QBrush LayerBrush(const LayerFill& fill, int pixelsPerInch)
{
    const QBrush pattern(QColor(fill.Colour.Red, fill.Colour.Green, fill.Colour.Blue), HatchStyle(fill.Hatch));
    if (fill.Hatch == LayerHatch::Solid || pixelsPerInch <= 96)
        return pattern;
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(Qt::white);
    QPainter(&tile).fillRect(tile.rect(), pattern);
    QBrush texture(tile);
    const qreal scale = pixelsPerInch / 96.0;
    texture.setTransform(QTransform::fromScale(scale, scale));
    return texture;
}
