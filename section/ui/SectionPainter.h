#pragma once

#include "section/SectionScene.h"

#include <QColor>
#include <QPoint>
#include <QRect>

class QPainter;

// Maps a scene's world coordinates onto a paint area: one scale for both axes, the origin at the
// area's centre column and at its centre row (a section) or top row (a profile), y upwards. Pixels are
// rounded to the nearest, halves to even.
class SceneMapping {
public:
    SceneMapping(const SectionScene& scene, const QRect& area);

    bool Scaled() const { return scale_ > 0; }
    double Scale() const { return static_cast<double>(scale_); }
    QPoint ToPixel(SectionPoint p) const;
    int CentreRow() const { return area_.top() + cy_; }

private:
    QRect area_;
    Real scale_ = 0;
    int cx_ = 0;
    int cy_ = 0;
};

// Paints a scene into the area: on screen and on the printer alike. The area is first filled with
// `background` unless that colour is invalid. Painting reads the scene only.
void PaintScene(QPainter& painter, const SectionScene& scene, const QRect& area, const QColor& face,
                const QColor& background);

QColor ColourOf(SceneColour colour, const QColor& face);
