#pragma once

#include "model/InputFileContext.h"

#include <string>

class InputTables;

// The LOADING block: the pile-head load cases and the distributed lateral load profiles. It is written in
// pieces: piece 0 the load cases (and the one profile of them all), piece k the profile of load case k when
// each case has its own.
int LoadingBlockPieces(const TProgramData& data, const InputTables& tables);
void WriteLoadingPiece(const BlockWriteContext& ctx, int piece);
void ReadLoadingSection(BlockReadContext& ctx);
// The count line and the load case lines that open the block; returns the number of load cases.
int ReadPileHeadLoadCases(BlockReadContext& ctx);

// The file carries "compute top y vs. L" as No for every displacement condition. The notice the user
// gets before saving when some such load case asks for it; empty when none does.
std::string LoadingSaveNotice(const InputTables& tables);
