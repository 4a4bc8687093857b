#pragma once

#include "results/PlotData.h"
#include "results/ResultInputs.h"
#include "results/ResultPlots.h"
#include "results/ResultStore.h"

#include <string>

// Builders that fill single result plots from the result store and the input tables. Every builder
// that gives a plot more than 20 lines clears its LimitActive; none sets it again.

// Short name of a p-y model code (1 to 18) for the soil layer bands; empty for other codes.
std::string SoilLayerShortName(int code);

// Soil layer lines of a depth plot: one line of one point per layer (x the model code, y the bottom).
void SetSoilLayerBands(TGraphPlot& plot, const ResultInputs& inputs);

// One section's curves (s from 0): EI against moment, or moment against curvature; one line per thrust
// level named "Thrust = ..." with the unit of the data's system.
void FillSectionEIvsMomentPlot(const ResultStore& store, int s, TGraphPlot& plot, int dataUnits);
void FillSectionMomentCurvaturePlot(const ResultStore& store, int s, TGraphPlot& plot, int dataUnits);
// The curves of the first `count` sections together, section by section.
void FillAllSectionsEIvsMomentPlot(const ResultStore& store, int count, TGraphPlot& plot, int dataUnits);
void FillAllSectionsMomentCurvaturePlot(const ResultStore& store, int count, TGraphPlot& plot, int dataUnits);

// Unfactored interaction diagram: jsect 0 draws every section, k (from 1) section k alone.
void LoadInteractionPlot(const ResultStore& store, int jsect, TGraphPlot& plot);
// Factored interaction diagram: four lines per section, strength reduction 1.0, 0.65, 0.70 and 0.75.
void LoadFactoredInteractionPlot(const ResultStore& store, TGraphPlot& plot);
// Every interaction plot: all sections, sections 1 to 5 alone when there are at least two, factored.
void GeneratePlotInterAll(const ResultStore& store, ResultPlots& plots);

// plt_User_py_Curves: the upper and lower curve of every soil layer with user-input p-y curves.
void GeneratePlotUserInputpyCurves(ResultPlots& plots, const ResultInputs& inputs);

// Measured load-test curves on the deflection, moment and load-deflection plots.
void GeneratePlotDeflectionAndTests(ResultPlots& plots, const ResultInputs& inputs);
void GeneratePlotMomentsAndTests(ResultPlots& plots, const ResultInputs& inputs);
void GeneratePlotLoadDeflectionTopAndTests(ResultPlots& plots, const ResultInputs& inputs);

// plt_SoilMovement_vs_Depth: the deflection of every result case (when a plot file was read), then
// the soil movement profiles.
void GeneratePlotsSoilMovement(ResultPlots& plots, const ResultStore& store, const ResultInputs& inputs,
                               bool plotFileExists);

// What a graph command does after building its plot: show the plot, or show an information text.
struct PlotCommandResult {
    bool Show = false;
    std::string Information;
};

// Distributed_Load_Chart from the distributed-load tables (or the LRFD load definitions).
PlotCommandResult BuildDistributedLoadPlot(ResultPlots& plots, const ResultInputs& inputs);
// p_and_y_Modifiers_vs_Depth_Chart: p-multiplier, y-multiplier and their ratio against depth.
PlotCommandResult BuildPYModifiersPlot(ResultPlots& plots, const ResultInputs& inputs);
