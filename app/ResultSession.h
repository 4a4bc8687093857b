#pragma once

#include "app/CommandState.h"
#include "app/ResultFiles.h"
#include "results/ResultInputs.h"
#include "results/ResultPlots.h"
#include "results/ResultStore.h"

#include <functional>
#include <string>

// The results the main window shows: its result plots and the result store, read from the plot file and
// the graph-title file beside the input, and the facts of them that the command states use.
class ResultSession : public ResultFiles {
public:
    // Both read silently and answer whether the file was read without error.
    // On a failure of the plot file `failure`, when given, receives the message that tells why.
    bool ReadPlotData(const std::string& plotFile, const ResultInputs& inputs, std::string* failure = nullptr) override;
    bool ReadCapData(const std::string& titleFile) override;
    void InitPlotData() override;

    void FillResultState(AppState& state);
    // The status line after a finished run: the load cases of the plot file that carry a response, of all
    // (none named after a run without load cases).
    std::string RunFinishedStatus() const;

    ResultPlots& Plots() { return plots_; }
    ResultStore& Store() { return store_; }

    // The graph commands' tests of a plot whose x or y range is zero and of the interaction diagram of
    // a section; until they are installed no range counts as empty and no interaction diagram as drawable.
    std::function<bool(const TGraphPlot&)> plotRangeIsEmpty;
    std::function<bool(int section)> checkInteractionDiagram;

private:
    ResultPlots plots_;
    ResultStore store_;
};
