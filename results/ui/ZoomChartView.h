#pragma once

#include <QChartView>

#include <functional>

class QRubberBand;

// A chart view that zooms as the user drags a rectangle over the plot with the left mouse button and
// returns to the whole chart at a right click. The owner redraws: it gets the rectangle as fractions of
// the plot area (from the left and from the top), so that the zoomed chart keeps round axis numbers.
class ZoomChartView : public QChartView {
    Q_OBJECT
public:
    explicit ZoomChartView(QChart* chart, QWidget* parent = nullptr);

    std::function<void(const QRectF& fractions)> zoomed;
    std::function<void()> reset;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRubberBand* band_;
    QPoint origin_;
    bool dragging_ = false;
};
