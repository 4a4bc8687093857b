#include "app/ResultSession.h"

#include "results/ResultLoading.h"

bool ResultSession::ReadPlotData(const std::string& plotFile, const ResultInputs& inputs, std::string* failure)
{
    return ::ReadPlotData(plotFile, false, plots_, store_, inputs, failure);
}

bool ResultSession::ReadCapData(const std::string& titleFile) { return ::ReadCapData(titleFile, false, plots_); }

void ResultSession::InitPlotData() { ::InitPlotData(plots_); }

void ResultSession::FillResultState(AppState& state)
{
    state.plotsWithLines.clear();
    state.plotsWithEmptyRange.clear();
    const char* names[] = {
#define KALNO_PLOT_NAME(name) #name,
        KALNO_RESULT_PLOTS(KALNO_PLOT_NAME)
#undef KALNO_PLOT_NAME
    };
    for (const char* name : names) {
        const TGraphPlot* plot = plots_.Find(name);
        if (!plot || !plot->HasSomethingToDraw())
            continue;
        state.plotsWithLines.insert(name);
        if (plotRangeIsEmpty && plotRangeIsEmpty(*plot))
            state.plotsWithEmptyRange.insert(name);
    }
    state.numResultCases = store_.NumResultCases();
    state.stiffVsDisplacementAvailable = store_.StiffVsDisplacementAvailable;
    state.stiffVsForceAvailable = store_.StiffVsForceAvailable;
    state.interactionDiagramSection1 = checkInteractionDiagram && checkInteractionDiagram(1);
}

std::string ResultSession::RunFinishedStatus() const
{
    // A run of the section only has no load cases to count.
    if (store_.NumLoadCases() == 0)
        return "Analysis completed";
    return "Analysis completed: " + std::to_string(store_.NumResultCases()) + " of " +
           std::to_string(store_.NumLoadCases()) + " load cases converged";
}
