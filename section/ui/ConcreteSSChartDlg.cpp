#include "section/ui/ConcreteSSChartDlg.h"

#include "platform/Messages.h"
#include "platform/Services.h"
#include "components/ui/ChartAdapter.h"
#include "section/ui/MaterialChartWindow.h"
#include "model/SectionRec.h"
#include "section/ConcreteCurve.h"

#include <QAbstractAxis>
#include <QChart>

TConcreteSSChartDlg::TConcreteSSChartDlg(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("ConcreteSSChartDlg");
    setWindowTitle("Concrete Stress-Strain Curve");
    chart_ = BuildMaterialChartWindow(*this, "ConcreteSSChart", "OKButton");
}

void TConcreteSSChartDlg::Fill(const SectionRec& section, int units)
{
    const ConcreteChartData data = ConcreteChartOf(section, units);
    if (data.error) {
        Services::Messages().Error(*data.error);
        return;
    }
    if (data.stressAxisTitle)
        stressAxisTitle_ = *data.stressAxisTitle;
    if (data.points.empty() && !section.b_InputConcreteStressStrain) {
        // No strength: the axis takes its title and the previous curve stays.
        for (QAbstractAxis* axis : chart_->axes(Qt::Vertical))
            axis->setTitleText(QString::fromStdString(stressAxisTitle_));
        return;
    }
    ChartDescription description;
    description.LegendVisible = false;
    ChartAxis& strain = description.Axis(ChartAxisId::Bottom);
    strain.Caption = "Strain";
    strain.Visible = true;
    strain.LabelFormat = "0.####";
    ChartAxis& stress = description.Axis(ChartAxisId::Left);
    stress.Caption = stressAxisTitle_;
    stress.Visible = true;
    ChartSeries series;
    series.Title = data.seriesTitle;
    series.Axis = ChartAxisId::Bottom;
    series.Colour = {0, 0, 0};
    series.MarkerColour = RgbColour{255, 0, 0};
    series.MarkersVisible = true;
    series.MarkerSize = 6;
    for (const StrainStress& p : data.points)
        series.Add(static_cast<double>(p.strain), static_cast<double>(p.stress));
    description.Series.push_back(series);
    ApplyChartDescription(*chart_, description, ChartStyle{});
}
