#pragma once

#include <QWidget>

#include <string>

struct SectionRec;
class QChart;

// The concrete stress-strain curve of the shown section, as the user entered it or generated from the
// compressive strength. A window of its own beside the section editor; refilled each time it is shown.
class TConcreteSSChartDlg : public QWidget {
    Q_OBJECT
public:
    explicit TConcreteSSChartDlg(QWidget* parent = nullptr);

    // Draws the section's curve; a user curve of too few points is reported and the chart keeps what it showed.
    void Fill(const SectionRec& section, int units);
    QChart& Chart() const { return *chart_; }

private:
    QChart* chart_ = nullptr;
    std::string stressAxisTitle_ = "Stress, psi";
};
