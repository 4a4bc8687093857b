#include "results/ui/ZoomChartView.h"

#include <QChart>
#include <QMouseEvent>
#include <QRubberBand>

ZoomChartView::ZoomChartView(QChart* chart, QWidget* parent)
    : QChartView(chart, parent), band_(new QRubberBand(QRubberBand::Rectangle, this))
{
    setRubberBand(QChartView::NoRubberBand);
}

void ZoomChartView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        origin_ = event->position().toPoint();
        dragging_ = true;
        band_->setGeometry(QRect(origin_, QSize()));
        band_->show();
        event->accept();
        return;
    }
    QChartView::mousePressEvent(event);
}

void ZoomChartView::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_) {
        band_->setGeometry(QRect(origin_, event->position().toPoint()).normalized());
        event->accept();
        return;
    }
    QChartView::mouseMoveEvent(event);
}

void ZoomChartView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        band_->hide();
        const QRect drawn = QRect(origin_, event->position().toPoint()).normalized();
        const QRectF area = chart()->plotArea();
        const QRectF picked = QRectF(mapToScene(drawn.topLeft()), mapToScene(drawn.bottomRight())).intersected(area);
        if (drawn.width() > 4 && drawn.height() > 4 && picked.width() > 0 && picked.height() > 0 && zoomed)
            zoomed(QRectF((picked.left() - area.left()) / area.width(), (picked.top() - area.top()) / area.height(),
                          picked.width() / area.width(), picked.height() / area.height()));
        event->accept();
        return;
    }
    if (event->button() == Qt::RightButton && reset) {
        reset();
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}
