#include "engine/report/CaseTexts.h"

#include "components/Exceptions.h"
#include "engine/common/ParallelCases.h"
#include "engine/report/PlotFileWriter.h"
#include "engine/report/ReportWriter.h"

namespace kalno::engine {

CaseTexts::CaseTexts(const AnalysisData& data, const EngineInput& input)
    : data_(data), input_(input), plot_(data.loads.size()), report_(data.loads.size())
{
}

void CaseTexts::Make(std::size_t c, const CaseOutcome& outcome)
{
    const CaseResult& r = outcome.result;
    const NodeTexts* plotNodes = nullptr;
    const NodeTexts* reportNodes = nullptr;
    if (r.ok()) {
        std::call_once(nodesMade_, [&] {
            try {
                plotNodes_.emplace(NodeTexts::Kind::PlotWords, r.x, data_.scale.length);
                reportNodes_.emplace(NodeTexts::Kind::ReportFields, r.x, ReportDepthUnit(input_));
            } catch (const EMathError&) {
                plotNodes_.reset();
                reportNodes_.reset();
            }
        });
        plotNodes = plotNodes_ ? &*plotNodes_ : nullptr;
        reportNodes = reportNodes_ ? &*reportNodes_ : nullptr;
    }
    // The numbers of the node lines, rounded once for both texts; kept from case to case on the thread.
    thread_local std::vector<OutputText::WordNumber> numbers;
    const std::vector<OutputText::WordNumber>* rounded = nullptr;
    try {
        OutputText lines;
        PlotCaseLines(lines, data_, outcome, c, plotNodes, &numbers);
        plot_[c] = std::move(lines);
        rounded = &numbers;
    } catch (const EMathError&) {
    }
    try {
        OutputText table;
        ReportCaseTable(table, data_, input_, outcome, c, reportNodes, rounded);
        report_[c] = std::move(table);
    } catch (const EMathError&) {
    }
}

const OutputText* CaseTexts::PlotLines(std::size_t c) const { return plot_[c] ? &*plot_[c] : nullptr; }

const OutputText* CaseTexts::ReportTable(std::size_t c) const { return report_[c] ? &*report_[c] : nullptr; }

std::optional<NodeTexts> NodeTextsOfUnmade(const LateralResults& results, NodeTexts::Kind kind, Real depthUnit,
                                           const std::function<const OutputText*(std::size_t c)>& made)
{
    for (std::size_t c = 0; c < results.cases.size(); ++c) {
        const CaseResult& r = results.cases[c].result;
        if (r.ok() && !made(c)) {
            try {
                return NodeTexts(kind, r.x, depthUnit);
            } catch (const EMathError&) {
                return std::nullopt;
            }
        }
    }
    return std::nullopt;
}

void JoinCaseTexts(OutputText& out, std::size_t cases, std::size_t nodes, std::size_t room,
                   const std::function<const OutputText*(std::size_t c)>& made,
                   const std::function<void(OutputText& text, std::size_t c)>& make)
{
    std::vector<const OutputText*> texts(cases);
    std::vector<std::size_t> missing;
    for (std::size_t c = 0; c < cases; ++c)
        if (!(texts[c] = made(c)))
            missing.push_back(c);
    std::vector<OutputText> madeNow(missing.size());
    ForEachIndex(missing.size(), WorkersFor(missing.size() * nodes),
                 [&](int, std::size_t k) { make(madeNow[k], missing[k]); });
    // The texts stay where they were made, for a file takes them part by part. The text reserves the room they
    // would take in it all the same: a run then takes and leaves the storage of its outputs as one that copied
    // them would, rather than leave the top of the heap free, which the allocator hands back to the system and
    // the next run faults in again.
    std::size_t bytes = room;
    for (std::size_t k = 0; k < missing.size(); ++k)
        texts[missing[k]] = &madeNow[k];
    for (const OutputText* text : texts)
        bytes += text->str().size();
    out.Reserve(bytes);
    std::size_t k = 0;
    for (std::size_t c = 0; c < cases; ++c) {
        if (k < missing.size() && missing[k] == c)
            out.Join(std::move(madeNow[k++]));
        else
            out.Join(*texts[c]);
    }
}

} // namespace kalno::engine
