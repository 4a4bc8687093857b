#pragma once

#include "results/ResultStore.h"

#include <QDialog>

#include <functional>

class QChart;
class QChartView;

// The bending moment of every load case against depth in one chart, each line green where the moment
// stays within its depth's limit and red where it exceeds it.
class TRainbowGraphForm : public QDialog {
    Q_OBJECT
public:
    explicit TRainbowGraphForm(const ResultStore& store, QWidget* parent = nullptr);

    void FormActivate();
    QChart* TheChart() const;

private:
    const ResultStore& store_;
    QChartView* view_;
};
