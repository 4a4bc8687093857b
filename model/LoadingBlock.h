#pragma once

#include "model/InputFileContext.h"

#include <string>

class InputTables;

// The LOADING block: the pile-head load cases and the distributed lateral load profiles.
void WriteLoadingBlock(const BlockWriteContext& ctx);
void ReadLoadingSection(BlockReadContext& ctx);

// The file carries "compute top y vs. L" as No for every displacement condition. The notice the user
// gets before saving when some such load case asks for it; empty when none does.
std::string LoadingSaveNotice(const InputTables& tables);
