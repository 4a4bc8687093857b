#pragma once

#include "platform/ui/DialogRunner.h"
#include "results/SoilPropertyCharts.h"

#include <QPrinter>
#include <QWidget>

#include <array>
#include <functional>

class QChart;
class QChartView;
class QPushButton;
class QScrollArea;

// The window "Soil Properties": the soil profile and the soil property charts the layers' models call
// for, in a grid filling the window, rebuilt from the current input at every activation, and printed
// on one page. The grid scrolls where the window is smaller than the charts can be read at.
class TSoil_Property_Form : public QWidget {
    Q_OBJECT
public:
    explicit TSoil_Property_Form(std::function<SoilProfileInput()> input, QWidget* parent = nullptr);

    void SetDialogRunner(DialogRunner run) { run_ = std::move(run); }

    // Shows the window centred on its parent, at half the screen's size or more, and fills it.
    void Open();
    // Rebuilds every chart from the current input and lays out the shown ones.
    void FormActivate();
    void PrintButtonClick();
    // Prints the shown charts, in their grid order, on one page of the printer. Whether it was printed.
    bool PrintCharts(QPrinter& printer);

    const SoilPropertyCharts& Charts() const { return charts_; }
    QChartView* View(SoilChart chart) const { return views_[static_cast<std::size_t>(chart)]; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillProfile();
    void ApplyLayout();
    void PlaceCharts();

    std::function<SoilProfileInput()> input_;
    SoilPropertyCharts charts_;
    QScrollArea* scroll_;
    QWidget* grid_;
    std::array<QChartView*, SoilChartCount> views_{};
    QPushButton* print_;
    QPushButton* close_;
    DialogRunner run_;
    QPrinter printer_{QPrinter::HighResolution};
};
