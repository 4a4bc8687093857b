#pragma once

#include <string>
#include <vector>

// The layout of the plot file, which the engine writes and the program reads: the kinds its header names and the
// blocks each kind holds, in their order. The header line is `kind units stiffness`: the kind, the unit system of
// the input (1 USCS, 2 SI) and 1 where the block of the pile-head stiffness follows, else 0.
namespace PlotFileKind {
inline constexpr int Lateral = 1;           // the blocks of a lateral analysis, every section elastic
inline constexpr int SectionsOnly = 2;      // the moment-curvature block alone: the analysis of the sections only
inline constexpr int LateralWithCurves = 3; // the moment-curvature block, then those of a lateral analysis
} // namespace PlotFileKind

// The blocks in the order they stand in the file.
enum class PlotBlock { MomentCurvature, PyCurves, PileResponse, HeadSummary, HeadStiffness, Pushover, Buckling };

// Whether a file of the kind holds the block: the moment-curvature block in the kinds that name it, every other
// block in every kind but the sections alone, the pile-head stiffness only where the header says so.
inline bool HoldsBlock(int kind, bool stiffness, PlotBlock block)
{
    if (block == PlotBlock::MomentCurvature)
        return kind == PlotFileKind::SectionsOnly || kind == PlotFileKind::LateralWithCurves;
    return kind != PlotFileKind::SectionsOnly && (block != PlotBlock::HeadStiffness || stiffness);
}

// The blocks a file of the kind holds, in their order.
inline std::vector<PlotBlock> PlotBlocksOf(int kind, bool stiffness)
{
    std::vector<PlotBlock> blocks;
    for (PlotBlock block : {PlotBlock::MomentCurvature, PlotBlock::PyCurves, PlotBlock::PileResponse,
                            PlotBlock::HeadSummary, PlotBlock::HeadStiffness, PlotBlock::Pushover, PlotBlock::Buckling})
        if (HoldsBlock(kind, stiffness, block))
            blocks.push_back(block);
    return blocks;
}

// The header line of a file of the kind.
inline std::string PlotFileHeaderLine(int kind, int units, bool stiffness)
{
    return std::to_string(kind) + " " + std::to_string(units) + (stiffness ? " 1" : " 0");
}
