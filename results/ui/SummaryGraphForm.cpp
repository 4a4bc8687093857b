/*
 * Shows up to six summary charts chosen by the run's inputs and prints them on one page.
 * SelectSummaryGraphs turns the inputs into six slots, and FillSummaryCharts builds, applies and
 * shows a chart for each usable slot and hides the rest. Activation and printing go through both
 * steps, while the legend box repeats only the fill with the slots already chosen. The box is read
 * at every fill, and resizing the window clears it.
 */
#include "results/ui/SummaryGraphForm.h"

#include "components/charts/ChartStyle.h"
#include "components/ui/ChartAdapter.h"
#include "components/ui/NamedWidgets.h"
#include "results/ui/SummaryChartGrid.h"
#include "platform/Messages.h"
#include "platform/Services.h"

#include <QChart>
#include <QCheckBox>
#include <QLegend>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <filesystem>

TSummary_Graph_Form::TSummary_Graph_Form(Sources sources, QWidget* parent)
    : QDialog(parent), sources_(std::move(sources))
{
    setObjectName("Summary_Graph_Form");
    setWindowTitle("Summary of Results");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    grid_ = new SummaryChartGrid(this);
    // Made in their order on screen, which Tab follows.
    QPushButton* print = NamedButton(this, "Print_Button", "Print");
    legends_ = NamedCheckBox(this, "ShowAllLegendsCheckBox", "Show All Legends");
    QPushButton* close = NamedButton(this, "Close_Button", "Close");
    // With auto-default off, Enter on the focused Print button doesn't press it but goes to the
    // dialog's default button, Close.
    for (QPushButton* button : {print, close})
        button->setAutoDefault(false);
    close->setDefault(true);

    LayOutChartsAboveControls(*this, *grid_, {print, legends_, close});

    connect(print, &QPushButton::clicked, this, &TSummary_Graph_Form::Print_ButtonClick);
    connect(close, &QPushButton::clicked, this, &TSummary_Graph_Form::Close_ButtonClick);
    connect(legends_, &QCheckBox::toggled, this, &TSummary_Graph_Form::ShowAllLegendsCheckBoxClick);
}

void TSummary_Graph_Form::FormActivate()
{
    PlaceOverParent(*this);
    SelectSummaryGraphs();
}

void TSummary_Graph_Form::SelectSummaryGraphs()
{
    // The leading :: is needed: inside the class the plain name finds this method, not the free
    // function. Without a selection the slots, charts and title stay as they were.
    const std::optional<SummarySlots> chosen = ::SelectSummaryGraphs(sources_.store.RunInputs.Summary);
    if (!chosen)
        return;
    slots_ = *chosen;
    FillSummaryCharts();
    setWindowTitle(QString::fromStdString("Results for " + std::filesystem::path(sources_.fileName()).filename().string()));
}

void TSummary_Graph_Form::FillSummaryCharts()
{
    const ChartSources chartSources = RunChartSources(sources_.store, {2, false});
    const ChartStyle style = SmallChartStyle();
    for (int chart = 1; chart <= 6; ++chart) {
        const int kind = slots_[static_cast<std::size_t>(chart - 1)];
        // A buckling chart needs two rows at least; with fewer it is hidden like an empty slot.
        const bool shown = kind >= SummaryChart::Deflection && kind < SummaryChart::None &&
                           (kind != SummaryChart::Buckling || sources_.store.BucklingCount() > 1);
        if (shown) {
            // A reference into the stored array, so the changes below are kept with the window. A
            // hidden slot is not rebuilt and keeps its earlier description.
            ChartDescription& description = descriptions_[static_cast<std::size_t>(chart - 1)];
            description = BuildSummaryChart(kind, chartSources, legends_->isChecked());
            // Even with the box checked, the kind of chart and the numbers of result cases and
            // sections may still rule a legend out.
            if (legends_->isChecked() &&
                SummaryLegendHidden(kind, sources_.store.NumResultCases(), sources_.store.McNumSections()))
                description.LegendVisible = false;
            ApplyChartDescription(*grid_->Chart(chart), description, style);
        }
        // Follows the filling because it lays the grid out again and thereby measures the chart's
        // new content for its minimum size.
        grid_->SetChartVisible(chart, shown);
    }
}

void TSummary_Graph_Form::ShowAllLegendsCheckBoxClick() { FillSummaryCharts(); }

// Clearing a checked box emits toggled, which refills the charts; with the box already clear
// nothing is emitted and a resize costs no refill. Activation may resize the window too, and so
// clear the box before it fills the charts.
void TSummary_Graph_Form::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Unchecking the box fills the charts again, without the legends.
    legends_->setChecked(false);
}

bool TSummary_Graph_Form::PrintCharts(QPrinter& printer)
{
    // Selects and fills again, so that the page carries the store's present results and not those
    // of the last activation.
    SelectSummaryGraphs();
    // This is the screen's order read row by row: 1, 2, 5 on top and 3, 4, 6 below. On the page's
    // two columns it gives the rows 1 2, 5 3 and 4 6.
    return grid_->Print(printer, {1, 2, 5, 3, 4, 6});
}

void TSummary_Graph_Form::Print_ButtonClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    if (RunDialog(sources_.runDialog, dialog) != QDialog::Accepted)
        return;
    if (!PrintCharts(printer))
        Services::Messages().Error("The summary charts could not be printed.");
}

void TSummary_Graph_Form::Close_ButtonClick() { hide(); }
