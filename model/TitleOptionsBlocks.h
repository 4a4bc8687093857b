#pragma once

#include "model/InputFileContext.h"

// The format mark and the TITLE block: five title lines taken whole.
void WriteTitleBlock(const BlockWriteContext& ctx);
void ReadTitleSection(BlockReadContext& ctx);

// The OPTIONS block, up to "END OPTIONS".
void WriteOptionsBlock(const BlockWriteContext& ctx);
void ReadOptionsSection(BlockReadContext& ctx);
