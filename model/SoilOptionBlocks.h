#pragma once

#include "model/InputFileContext.h"

// The soil-side option blocks: depths of printed p-y curves, pile batter and ground slope, tip shear
// resistance and the p-y modification factors.
void WritePYDepthsBlock(const BlockWriteContext& ctx);
void ReadPYOutputDepthsSection(BlockReadContext& ctx);
void WriteBatterAndSlopeBlock(const BlockWriteContext& ctx);
void ReadBatterAndSlopeSection(BlockReadContext& ctx);
void WriteTipShearBlock(const BlockWriteContext& ctx);
void ReadTipShearSection(BlockReadContext& ctx);
void WriteGroupEffectBlock(const BlockWriteContext& ctx);
void ReadGroupEffectFactorsSection(BlockReadContext& ctx);
