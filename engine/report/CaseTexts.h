#pragma once

#include "engine/analyses/LateralAnalysis.h"
#include "engine/common/EngineInput.h"
#include "engine/common/OutputText.h"
#include "engine/report/NodeTexts.h"
#include "engine/solver/AnalysisData.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace kalno::engine {

// The lines of each load case in the plot file and its table in the report, made on the thread that solved the
// case while other cases are still being solved: the threads that find no case left to solve write the texts of
// the cases done instead of waiting for the last ones. The writers join them in the order of the cases.
class CaseTexts {
public:
    CaseTexts(const AnalysisData& data, const EngineInput& input);

    // Makes the texts of case c; threads may make those of different cases at once. A text that meets a value
    // that is not a number stays unmade: the writer makes it again and raises the error where the run expects it.
    void Make(std::size_t c, const CaseOutcome& outcome);

    // The texts made of case c, or none.
    const OutputText* PlotLines(std::size_t c) const;
    const OutputText* ReportTable(std::size_t c) const;

private:
    const AnalysisData& data_;
    const EngineInput& input_;
    std::vector<std::optional<OutputText>> plot_;
    std::vector<std::optional<OutputText>> report_;
    // The node texts of the first case made with a response, for every case.
    std::once_flag nodesMade_;
    std::optional<NodeTexts> plotNodes_;
    std::optional<NodeTexts> reportNodes_;
};

// The node texts of the first case with a response whose texts made(c) does not give, for the cases whose texts
// are made now; none where every case's are made.
std::optional<NodeTexts> NodeTextsOfUnmade(const LateralResults& results, NodeTexts::Kind kind, Real depthUnit,
                                           const std::function<const OutputText*(std::size_t c)>& made);

// Joins the text of each of `cases` cases of `nodes` nodes to `out` in the order of the cases (OutputText::Join):
// the text made beforehand where made(c) gives one, which must outlive `out`, else one that make(text, c) makes
// now, side by side on threads of their own; `room` more bytes are reserved for what follows.
void JoinCaseTexts(OutputText& out, std::size_t cases, std::size_t nodes, std::size_t room,
                   const std::function<const OutputText*(std::size_t c)>& made,
                   const std::function<void(OutputText& text, std::size_t c)>& make);

} // namespace kalno::engine
