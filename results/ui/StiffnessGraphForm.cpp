/*
 * Shows six pile-head stiffness charts in one window and prints them on one page. FormActivate
 * places the window, has the descriptions built from the result store for the wanted mode, keeps a
 * copy and applies each to its chart in the grid. Printing rebuilds nothing: it draws whatever the
 * last successful FormActivate left in the grid, so that call has to come first.
 */
#include "results/ui/StiffnessGraphForm.h"

#include "components/ui/NamedWidgets.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "components/charts/ChartStyle.h"
#include "results/StiffnessWindowCharts.h"
#include "components/ui/ChartAdapter.h"
#include "results/ui/SummaryChartGrid.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

TStiffness_2Graph_Form::TStiffness_2Graph_Form(const ResultStore& store, DialogRunner runDialog, QWidget* parent)
    : QDialog(parent), store_(store), runDialog_(std::move(runDialog))
{
    setObjectName("Stiffness_2Graph_Form");
    setWindowTitle("Pile-Head Stiffness");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    grid_ = new SummaryChartGrid(this);
    QPushButton* print = NamedButton(this, "Print_Button", "Print");
    QPushButton* close = NamedButton(this, "Close_Button", "Close");
    LayOutChartsAboveControls(*this, *grid_, {print, close});
    connect(print, &QPushButton::clicked, this, &TStiffness_2Graph_Form::Print_ButtonClick);
    connect(close, &QPushButton::clicked, this, &TStiffness_2Graph_Form::Close_ButtonClick);
}

void TStiffness_2Graph_Form::FormActivate(int stiffGraphMode)
{
    PlaceOverParent(*this);
    const auto charts = StiffnessWindowCharts(store_, stiffGraphMode);
    // Without charts for this mode the window has already been moved and sized, but keeps the
    // charts and descriptions of the previous fill.
    if (!charts)
        return;
    const ChartStyle style = SmallChartStyle();
    descriptions_ = *charts;
    for (int chart = 1; chart <= 6; ++chart)
        ApplyChartDescription(*grid_->Chart(chart), descriptions_[static_cast<std::size_t>(chart - 1)], style);
    // The readable sizes are measured from the charts' content, so this has to follow the loop
    // that fills them.
    grid_->KeepChartsReadable();
}

bool TStiffness_2Graph_Form::PrintCharts(QPrinter& printer) { return grid_->Print(printer, {1, 2, 3, 4, 5, 6}); }

void TStiffness_2Graph_Form::Print_ButtonClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    if (RunDialog(runDialog_, dialog) != QDialog::Accepted)
        return;
    if (!PrintCharts(printer))
        Services::Messages().Error("The pile-head stiffness charts could not be printed.");
}

void TStiffness_2Graph_Form::Close_ButtonClick() { hide(); }
