#pragma once

#include "platform/Real.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kalno::engine {

// The texts of a pile's nodes that the lines of every load case repeat: each node's depth, the first word of its
// line in the plot file (with the blank after it) or the first field of its row in the report, and its index, the
// last word of the plot file's line (with the blank before it). Made once for the cases of a run, whose nodes
// stand at the same depths, rather than once for every case.
class NodeTexts {
public:
    enum class Kind { PlotWords, ReportFields };

    // The texts of nodes at the SI depths x, in `depthUnit` SI metres.
    NodeTexts(Kind kind, const std::vector<Real>& x, Real depthUnit);

    // Whether the texts are those of nodes at the depths x, bit for bit.
    bool MadeFor(const std::vector<Real>& x) const;

    std::string_view Depth(std::size_t node) const { return depths_[node]; }
    std::string_view Index(std::size_t node) const { return indices_[node]; }

    // The texts themselves, for a node of a case whose nodes stand elsewhere.
    static std::string DepthText(Kind kind, Real x, Real depthUnit);
    static std::string IndexText(std::size_t node);

private:
    std::vector<Real> x_;
    std::vector<std::string> depths_;
    std::vector<std::string> indices_;
};

} // namespace kalno::engine
