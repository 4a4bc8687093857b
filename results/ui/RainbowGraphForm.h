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
    TRainbowGraphForm(const ResultStore& store, std::function<int()> units, QWidget* parent = nullptr);

    void FormActivate();
    QChart* TheChart() const;

private:
    const ResultStore& store_;
    std::function<int()> units_;
    QChartView* view_;
};
