#pragma once

#include "legacy/DepthFunctions.h"

class ReadMessageSink;
class TGridTable;

// The model code of the current soil list that a soil code of formats 3 to 5 names; a code those
// formats do not have is returned as it is.
int PositionalSoilModelCode(int fileCode);

// Cuts the profile into the rows of the soil layer table at its boundary depths: each layer takes
// its model from the soil line it lies in, and its property rows from the profile's functions at its
// top (from below) and its bottom (from above). A layer between soil lines takes the model of the
// soil line above it, and a user p-y layer of a file without curves keeps empty point tables: both
// are reported. A layer that no soil line can give a model raises EInputFileError.
void ConvertSoilProfileToLayers(const TSoilData& soil, TGridTable& layers, ReadMessageSink& messages);
