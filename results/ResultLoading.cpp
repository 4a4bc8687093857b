#include "results/ResultLoading.h"

#include "platform/DecimalSeparator.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "results/GraphTitleFile.h"
#include "results/PlotFileReader.h"
#include "results/ResultPlotBuilders.h"
#include "results/ResultPlotFilling.h"

namespace {

// Without a valid graph-title file the default names of a former input must not name the new lines.
void ClearDefaultNames(ResultPlots& p)
{
    for (TGraphPlot* plot : {&p.pltPY, &p.pltDef, &p.pltMom, &p.pltShear, &p.pltSoil, &p.plt_Load_Deflection, &p.pltLM,
                             &p.plt_Moment_Deflection, &p.plt_Ytop_vs_L, &p.pltMomEI, &p.pltMomCurv, &p.pltInter,
                             &p.plt_K22vsShear, &p.plt_K23vsShear, &p.plt_K32vsMoment, &p.pltK33vsMoment})
        plot->DefLineNames.clear();
}

// The names of the graph-title file are those the user saw, edited ones included. The fill names
// most lines itself, which would hide them; where the file's names match the new lines one for one,
// the edited ones are the lines' names again. A name the file took from the fill (a p-y curve's depth,
// a level's thrust) is the fill's to give: once the input has changed it would name a line wrongly.
void RestoreSavedNames(ResultPlots& plots)
{
    for (TGraphPlot* plot : GraphTitlePlots(plots)) {
        const std::size_t count = static_cast<std::size_t>(plot->LineCount());
        std::vector<std::string> filled(count);
        for (std::size_t i = 0; i < count; ++i)
            filled[i] = plot->Lines(static_cast<int>(i)).LineName();
        if (plot->TitleFileFillNames.empty())
            plot->TitleFileFillNames = filled;
        if (plot->DefLineNames.size() != count || plot->TitleFileFillNames.size() != count)
            continue;
        for (std::size_t i = 0; i < count; ++i)
            if (plot->DefLineNames[i] != plot->TitleFileFillNames[i])
                plot->Lines(static_cast<int>(i)).SetLineName(plot->DefLineNames[i]);
    }
}

} // namespace

void InitPlotData(ResultPlots& plots)
{
    plots.InitPlotData();
}

bool ReadPlotData(const std::string& plotFile, bool report, ResultPlots& plots, ResultStore& store,
                  const ResultInputs& inputs, std::string* failure)
{
    PlotReadStatus status;
    {
        PeriodDecimalSeparatorScope periodSeparator;
        plots.InitPlotData();
        GeneratePlotUserInputpyCurves(plots, inputs);
        status = ReadPlotFile(plotFile, store);
    }
    store.RunInputs = inputs;
    if (status.Header.Units >= 1 && status.Header.Units <= 3)
        store.RunInputs.Units = store.RunInputs.EngrUnits = status.Header.Units;
    if (status.Outcome == PlotReadOutcome::NoData)
        return true;
    if (status.Ok()) {
        FillResultPlots(plots, store, status.Header, store.RunInputs);
        for (TGraphPlot* plot : plots.All())
            plot->SetUnits(status.Header.Units);
    } else {
        if (failure)
            *failure = status.Message;
        if (report)
            Services::Messages().Error(status.Message);
    }
    if (inputs.b_CaptionValid)
        RestoreSavedNames(plots);
    else
        ClearDefaultNames(plots);
    return status.Ok();
}

bool ReadCapData(const std::string& titleFile, bool report, ResultPlots& plots)
{
    if (ReadGraphTitleFile(titleFile, plots) == GraphTitleReadOutcome::Read)
        return true;
    if (report)
        Services::Messages().Error("An error occurred when reading the graphics title (.kn10t) file");
    return false;
}
