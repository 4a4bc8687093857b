#pragma once

#include "results/ResultInputs.h"
#include "results/ResultStore.h"

#include <string>

// The name of the buckling capacity line in the plot window and the charts: "Buckling Capacity = 1,234,568
// lbs, Southwell fit governs". The plot file gives the capacity that governs: the fit's 1/a, the thrust after
// the last row where the series ended, the pile found unstable, or the axial capacity of the pile where a section
// crushes under a smaller load; the line says which, as the report does.
std::string BucklingCapacityCaption(const ResultStore& store, const ResultInputs& inputs);
