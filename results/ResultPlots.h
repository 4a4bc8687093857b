#pragma once

#include "results/PlotData.h"

#include <string_view>
#include <vector>

// The 52 result plots of the main window, in the order of their definitions.
#define KALNO_RESULT_PLOTS(X) \
    X(pltPY) X(plt_User_py_Curves) X(pltDef) X(pltMom) \
    X(pltShear) X(pltSoil) X(plt_EI_vs_Depth) X(V_M_y_ComboPlot) \
    X(y_Curv_M_ComboPlot) X(plt_SoilMovement_vs_Depth) X(Distributed_Load_Chart) X(p_and_y_Modifiers_vs_Depth_Chart) \
    X(plt_Load_Deflection) X(pltLM) X(plt_Moment_Deflection) X(plt_Ytop_vs_L) \
    X(pltMomEI) X(pltMomEI2) X(pltMomEI3) X(pltMomEI4) \
    X(PltMomEI5) X(pltMomEI_All_Sections) X(pltInputMEi1) X(pltInputMEi2) \
    X(pltInputMEI3) X(pltInputMEI4) X(pltInputMEI5) X(pltMomCurv) \
    X(pltMomCurv2) X(pltMomCurv3) X(pltMomCurv4) X(pltMomCurv5) \
    X(pltMomCurv_All_Sections) X(pltInter) X(pltInter_All) X(pltInter2) \
    X(pltInter3) X(pltInter4) X(pltInter5) X(pltInter_Factored) \
    X(plt_Factored_Interaction) X(plt_K22vsShear) X(plt_K23vsShear) X(plt_K32vsMoment) \
    X(pltK33vsMoment) X(pltK22vsDef) X(pltK23vsRota) X(pltK32vsDef) \
    X(pltK33vsRota) X(plt_Pushover_Deflection) X(plt_Pushover_Moment) X(plt_Pile_Buckling)

// The result plots of the main window, each under its own name, with the captions, curve names,
// axis titles and flags they start with. The main window owns one instance for the program's life;
// the readers and builders replace their content.
class ResultPlots {
public:
    ResultPlots();
    ResultPlots(const ResultPlots&) = delete;
    ResultPlots& operator=(const ResultPlots&) = delete;

#define KALNO_DECLARE_PLOT(name) TGraphPlot name;
    KALNO_RESULT_PLOTS(KALNO_DECLARE_PLOT)
#undef KALNO_DECLARE_PLOT

    const std::vector<TGraphPlot*>& All() { return all_; }
    // The plot of that name, or nullptr.
    TGraphPlot* Find(std::string_view name);

    // Every plot without lines (LineCount 0).
    void InitPlotData();

private:
    std::vector<TGraphPlot*> all_;
};
