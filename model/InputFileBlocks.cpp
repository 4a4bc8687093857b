#include "model/InputFileBlocks.h"

#include "model/AnalysisControlBlocks.h"
#include "model/InputCodes.h"
#include "model/LoadingBlock.h"
#include "model/LrfdBlocks.h"
#include "model/ProgramData.h"
#include "model/SoilLayersBlock.h"
#include "model/SoilMovementsBlock.h"
#include "model/SoilOptionBlocks.h"
#include "model/TitleOptionsBlocks.h"

namespace {

bool Always(const TProgramData&) { return true; }
bool Never(const TProgramData&) { return false; }
bool SectionOnly(const TProgramData& d) { return d.i_AnalysisType == AnalysisType::SectionEIOnly; }
bool Lateral(const TProgramData& d) { return d.i_AnalysisType == AnalysisType::Lateral; }
bool LateralLrfd(const TProgramData& d) { return Lateral(d) && d.b_UseLRFD; }
bool LateralUnfactored(const TProgramData& d) { return Lateral(d) && !d.b_UseLRFD; }
bool FoundationStiffness(const TProgramData& d) { return Lateral(d) && d.b_ComputeFoundationStiffness; }
bool Pushover(const TProgramData& d) { return Lateral(d) && d.b_ComputePushoverAnalysis; }
bool Buckling(const TProgramData& d) { return Lateral(d) && d.b_ComputePileBucklingAnalysis; }

const InputFileBlock Blocks[] = {
    {"TITLE", ReadTitleSection, WriteTitleBlock, Always},
    {"OPTIONS", ReadOptionsSection, WriteOptionsBlock, Always},
    {"SECTIONS", nullptr, nullptr, Always, true},
    // The axial thrust levels under their older keyword: read, never written.
    {"AXIAL THRUST LOADS", ReadAxialThrustLoadsSection, nullptr, Never},
    {"AXIAL THRUST LOADING", ReadAxialThrustLoadingSection, WriteAxialThrustLoadingBlock, SectionOnly},
    {"SOIL LAYERS", ReadSoilLayersSection, WriteSoilLayersBlock, Lateral},
    {"PILE BATTER AND SLOPE", ReadBatterAndSlopeSection, WriteBatterAndSlopeBlock, Lateral},
    {"TIP SHEAR", ReadTipShearSection, WriteTipShearBlock, Lateral},
    {"GROUP EFFECT FACTORS", ReadGroupEffectFactorsSection, WriteGroupEffectBlock, Lateral},
    {"LRFD LOADS", ReadLRFDLoadsSection, WriteLRFDLoadsBlock, LateralLrfd},
    {"LRFD FACTORS AND CASES", ReadLRFDFactorsSection, WriteLRFDFactorsBlock, LateralLrfd},
    {"LOADING", ReadLoadingSection, nullptr, LateralUnfactored, false, LoadingBlockPieces, WriteLoadingPiece},
    {"DEPTHS OF PRINTED P-Y CURVES", ReadPYOutputDepthsSection, WritePYDepthsBlock, Lateral},
    {"SOIL MOVEMENTS", ReadSoilMovementsSection, nullptr, Lateral, false, SoilMovementsBlockPieces,
     WriteSoilMovementsPiece},
    {"FOUNDATION STIFFNESS", ReadFoundationStiffnessSection, WriteFoundationStiffnessBlock, FoundationStiffness},
    {"PILE PUSHOVER ANALYSIS DATA", ReadPushoverSection, WritePushoverBlock, Pushover},
    {"PILE BUCKLING ANALYSIS DATA", ReadBucklingSection, WriteBucklingBlock, Buckling},
};

} // namespace

std::span<const InputFileBlock> InputFileBlocks() { return Blocks; }
