#include "section/ui/M_EI_Crv_Chart_dlg.h"

#include "platform/Messages.h"
#include "platform/Services.h"
#include "components/ui/ChartAdapter.h"
#include "section/ui/MaterialChartWindow.h"
#include "section/UserEICurve.h"

#include <QChart>

TM_EI_Crv_Chart_dlg::TM_EI_Crv_Chart_dlg(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("M_EI_Crv_Chart_dlg");
    setWindowTitle(Title);
    chart_ = BuildMaterialChartWindow(*this, "M_EI_Crv_Chart", "OK_Button");
}

void TM_EI_Crv_Chart_dlg::Fill(const SectionRec& section)
{
    const UserEIChartData data = UserEIChartOf(section);
    for (const std::string& error : data.errors)
        Services::Messages().Error(error);
    if (data.points.empty())
        return;
    ChartDescription description;
    description.Title = Title;
    ChartAxis& stiffness = description.Axis(ChartAxisId::Bottom);
    stiffness.Caption = "Bending Stiffness";
    stiffness.Visible = true;
    ChartAxis& moment = description.Axis(ChartAxisId::Left);
    moment.Caption = "Moment";
    moment.Visible = true;
    ChartSeries series;
    series.Title = "User-input EI vs. Moment Curve";
    series.Axis = ChartAxisId::Bottom;
    series.Colour = {0, 0, 255};
    series.MarkersVisible = true;
    series.MarkerSize = 6;
    for (const EIMoment& p : data.points)
        series.Add(static_cast<double>(p.ei), static_cast<double>(p.moment));
    description.Series.push_back(series);
    ApplyChartDescription(*chart_, description, ChartStyle{});
}
