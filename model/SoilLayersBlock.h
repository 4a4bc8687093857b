#pragma once

#include "model/InputFileContext.h"

// The SOIL LAYERS block: the layer table and each layer's property table.
void WriteSoilLayersBlock(const BlockWriteContext& ctx);
void ReadSoilLayersSection(BlockReadContext& ctx);
