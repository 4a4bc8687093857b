#pragma once

#include "model/InputFileContext.h"

// The SOIL MOVEMENTS block: one profile for all load cases, or one per load case. It is written in pieces:
// piece 0 the keyword (and the one profile of all cases), piece k the profile of load case k when each case
// has its own.
int SoilMovementsBlockPieces(const TProgramData& data, const InputTables& tables);
void WriteSoilMovementsPiece(const BlockWriteContext& ctx, int piece);
void ReadSoilMovementsSection(BlockReadContext& ctx);
