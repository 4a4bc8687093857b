#pragma once

#include "engine/solver/AnalysisData.h"
#include "engine/analyses/LateralAnalysis.h"
#include "engine/common/OutputText.h"
#include "engine/report/CaseTexts.h"

#include <string>
#include <vector>

namespace kalno::engine {

// The plot file of a lateral analysis: kind 1 when every section is elastic, kind 3 with the moment-curvature
// block of the nonlinear sections first; no stiffness block. Computed p-y curves, the response of every load case, the pile-head summary and the empty
// pushover and buckling blocks. Values are in the input's unit system: lengths and deflections in inches or
// metres, moments in in-lb or kN-m, forces in lb or kN, p in lb/in or kN/m, EI in lb-in2 or kN-m2.
// The lines of the cases that `made` holds are taken from it.
std::string BuildPlotFile(const AnalysisData& data, const LateralResults& results, const CaseTexts* made = nullptr);
// The same text in the parts it is made of, for a file that takes them where they stand: the lines of the cases
// that `made` holds stay there, which must outlive the text.
OutputText PlotFileText(const AnalysisData& data, const LateralResults& results, const CaseTexts* made = nullptr);

// The first numbers of a node's line in block 3, in their order there, which the report's table of the case
// shows too.
enum NodeWord : std::size_t { Deflection, Moment, Shear, Reaction, Stiffness, Slope, Modulus, KeptNodeWords };

// The lines of load case c in block 3: its number and response flag, its nodes, its rows of head deflection
// against length. The depth and index words of `nodes` (NodeTexts::Kind::PlotWords) serve where they are those of
// the case's nodes. The first KeptNodeWords numbers of each node's line go to the start of `kept`, where there is
// one, node after node; a case without a solution leaves it empty.
void PlotCaseLines(OutputText& part, const AnalysisData& data, const CaseOutcome& outcome, std::size_t c,
                   const NodeTexts* nodes = nullptr, std::vector<OutputText::WordNumber>* kept = nullptr);

// Block 1: every section with its thrust levels and curves (none for an elastic section).
void WriteMomentCurvatureBlock(OutputText& out, const AnalysisData& data, const SectionCurves& curves);
bool HasMomentCurvature(const SectionCurves& curves);

} // namespace kalno::engine
