#pragma once

#include "app/BatterLoadCalculator.h"

#include <QDialog>

#include <functional>

class QChartView;
class QLabel;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QSpinBox;
class QValueAxis;
class TDataEdit;
class TGridTable;
class TProgramData;

// "Battered Pile Load Calculator": turns horizontal and vertical pile-head forces into the transverse and
// axial forces of the battered pile, charts them against the batter angle, and writes them into the
// pile-head load cases. Shown without blocking the main window.
class TPileBatterLoadingCalculatorForm : public QDialog {
    Q_OBJECT
public:
    explicit TPileBatterLoadingCalculatorForm(QWidget* parent = nullptr);

    // Takes the batter of the data and the load cases it writes into; `changed` is called after every
    // write into the load table.
    void FormActivate(const TProgramData& data, TGridTable& loads, std::function<void()> changed);
    void Compute_Forces_ButtonClick();
    void Paste_to_Load_Case_ButtonClick();
    void Read_Load_Case_ButtonClick();
    void Rotate_All_ButtonClick();
    void Button2Click() { Abandon(); }
    // Closes and lets go of the load table (the data is about to be replaced).
    void Abandon();

private:
    void HideResult();

    TGridTable* loads_ = nullptr;
    std::function<void()> changed_;
    Real batter_ = 0;
    int units_ = 1;
    RotatedForces forces_;
    TDataEdit* horizontal_;
    TDataEdit* vertical_;
    QLabel* label3_;
    QLabel* label4_;
    QPushButton* pasteButton_;
    QSpinBox* pasteCase_;
    QSpinBox* readCase_;
    QChartView* chart_;
    QLineSeries* transverse_;
    QLineSeries* axial_;
    QScatterSeries* transverseValue_;
    QScatterSeries* axialValue_;
    QValueAxis* forceAxis_;
};
