#pragma once

#include "platform/ui/DialogRunner.h"
#include "components/charts/ChartDescription.h"
#include "results/ResultStore.h"

#include <QDialog>

#include <array>
#include <functional>

class QPrinter;
class SummaryChartGrid;

// The pile-head stiffness window: the four stiffness terms against the pile-head forces or displacements
// (`StiffGraphMode` 1 or 2), and the moment and shear they give for pure deflection and rotation.
class TStiffness_2Graph_Form : public QDialog {
    Q_OBJECT
public:
    explicit TStiffness_2Graph_Form(const ResultStore& store, DialogRunner runDialog = {}, QWidget* parent = nullptr);

    // Sizes the window to half the screen over the main window and fills it against the forces (mode 1) or
    // the displacements (mode 2).
    void FormActivate(int stiffGraphMode);
    void Print_ButtonClick();
    void Close_ButtonClick();
    // The six charts on one page, as they are shown.
    bool PrintCharts(QPrinter& printer);

    SummaryChartGrid& Grid() const { return *grid_; }
    const ChartDescription& Description(int chart) const { return descriptions_[static_cast<std::size_t>(chart - 1)]; }

private:
    const ResultStore& store_;
    DialogRunner runDialog_;
    std::array<ChartDescription, 6> descriptions_;
    SummaryChartGrid* grid_;
};
