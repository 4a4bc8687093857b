#pragma once

#include "model/InputFileContext.h"

// Axial thrusts of the interaction diagrams (the current block and its older form, which is only read),
// and the controls of the pile-head stiffness, pushover and buckling analyses.
void WriteAxialThrustLoadingBlock(const BlockWriteContext& ctx);
void ReadAxialThrustLoadingSection(BlockReadContext& ctx);
void ReadAxialThrustLoadsSection(BlockReadContext& ctx);
void WriteFoundationStiffnessBlock(const BlockWriteContext& ctx);
void ReadFoundationStiffnessSection(BlockReadContext& ctx);
void WritePushoverBlock(const BlockWriteContext& ctx);
void ReadPushoverSection(BlockReadContext& ctx);
void WriteBucklingBlock(const BlockWriteContext& ctx);
void ReadBucklingSection(BlockReadContext& ctx);
