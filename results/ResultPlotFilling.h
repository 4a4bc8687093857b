#pragma once

#include "results/PlotFileReader.h"
#include "results/ResultInputs.h"
#include "results/ResultPlots.h"
#include "results/ResultStore.h"

// Sets the axis titles of the result plots for the file's unit system (1 US, 2 SI, 3 generic; any
// other value changes nothing).
void SetResultAxisTitles(ResultPlots& plots, int fileUnits);

// Fills the result plots from a store just read: axis titles, p-y curves, section and interaction
// plots, depth plots with layer bands, load-test and soil-movement lines, load summary, stiffness,
// pushover and buckling plots. Sets the stiffness availability flags of the store when the file
// carried stiffness results.
void FillResultPlots(ResultPlots& plots, ResultStore& store, const PlotFileHeader& header, const ResultInputs& inputs);
