#pragma once

#include "platform/Real.h"

#include <QPointF>
#include <QSize>
#include <QWidget>

class QPainter;

// What the schematic of the ground slope and batter dialog shows: the angles in degrees, the pile-head
// elevation (positive when the pile head stands above the ground) and the analysis mode, which decides
// how the pile-head forces are drawn.
struct BatterView {
    Real groundSlope = 0;
    Real batter = 0;
    Real pileHeadElevation = 0;
    bool lrfd = false;
};

enum class SchematicArrow { Transverse, Axial };

// Sky, the hatched ground tilted by the slope, the pile turned by the batter about its head, and the
// transverse force, axial force and moment at the pile head.
void DrawBatterSchematic(QPainter& painter, QSize size, const BatterView& view);
// One force arrow: a 3-pixel shaft and a filled head at `to`, turned with the arrow.
void DrawSchematicArrow(QPainter& painter, QPointF from, QPointF to, SchematicArrow kind);

// The paint box of the dialog.
class BatterSchematicBox : public QWidget {
    Q_OBJECT
public:
    explicit BatterSchematicBox(QWidget* parent = nullptr);
    void SetView(const BatterView& view);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BatterView view_;
};
