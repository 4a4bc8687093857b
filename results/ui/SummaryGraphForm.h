#pragma once

#include "platform/ui/DialogRunner.h"
#include "results/ResultInputs.h"
#include "results/ResultStore.h"
#include "results/SummaryCharts.h"

#include <QDialog>

#include <functional>
#include <string>

class QCheckBox;
class QPrinter;
class QPushButton;
class SummaryChartGrid;

// The summary of a run: six small charts chosen by the kind of analysis, "Show All Legends", printing of
// the page of charts. Kept for the program's life and refilled whenever it is shown.
class TSummary_Graph_Form : public QDialog {
    Q_OBJECT
public:
    struct Sources {
        const ResultStore& store; // its run inputs choose the charts
        std::function<std::string()> fileName; // the input file
        DialogRunner runDialog;                // the print dialog; empty runs it
    };

    explicit TSummary_Graph_Form(Sources sources, QWidget* parent = nullptr);

    // Sizes the window to half the screen over the main window, chooses the charts and fills them.
    void FormActivate();
    void SelectSummaryGraphs();
    void FillSummaryCharts();
    void ShowAllLegendsCheckBoxClick();
    void Print_ButtonClick();
    void Close_ButtonClick();
    // The page of charts on the printer, as Print does it after its dialog.
    bool PrintCharts(QPrinter& printer);

    const SummarySlots& Slots() const { return slots_; }
    SummaryChartGrid& Grid() const { return *grid_; }
    const ChartDescription& Description(int chart) const { return descriptions_[static_cast<std::size_t>(chart - 1)]; }
    QCheckBox* ShowAllLegendsCheckBox() const { return legends_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Sources sources_;
    SummarySlots slots_ = EmptySummarySlots;
    std::array<ChartDescription, 6> descriptions_;
    SummaryChartGrid* grid_;
    QCheckBox* legends_;
};
