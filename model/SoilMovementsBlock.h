#pragma once

#include "model/InputFileContext.h"

// The SOIL MOVEMENTS block: one profile for all load cases, or one per load case.
void WriteSoilMovementsBlock(const BlockWriteContext& ctx);
void ReadSoilMovementsSection(BlockReadContext& ctx);
