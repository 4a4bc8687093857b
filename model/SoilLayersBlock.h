#pragma once

#include "model/InputFileContext.h"

#include <functional>

// The SOIL LAYERS block: the layer table and each layer's property table.
void WriteSoilLayersBlock(const BlockWriteContext& ctx);
void ReadSoilLayersSection(BlockReadContext& ctx);

// The layer lines of a SOIL LAYERS block, for every format that lays its layers out as this one does:
// `modelCode` gives the model 1..17 of a layer (counted from 1) from the number its line names, and
// raises EInputFileError naming the layer where that number names none.
void ReadSoilLayers(BlockReadContext& ctx, const std::function<int(int number, int layer)>& modelCode);
