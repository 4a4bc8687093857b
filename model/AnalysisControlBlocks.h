#pragma once

#include "model/InputFileContext.h"
#include "platform/Real.h"

class TGridTable;

// The limits of a list of thrusts or factors entered by hand: the smallest and the largest value of
// column 0, whatever the row order, so that a generated mode chosen later spans the same range. An
// empty table leaves both as they are.
void TakeLimitsFromRows(const TGridTable& table, Real& minimum, Real& maximum);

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
