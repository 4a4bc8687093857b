#include "engine/report/NodeTexts.h"

#include "engine/common/OutputText.h"
#include "engine/common/SameBits.h"
#include "engine/report/ReportWriter.h"

#include <algorithm>
#include <charconv>

namespace kalno::engine {

NodeTexts::NodeTexts(Kind kind, const std::vector<Real>& x, Real depthUnit) : x_(x)
{
    depths_.reserve(x.size());
    for (const Real depth : x)
        depths_.push_back(DepthText(kind, depth, depthUnit));
    if (kind == Kind::PlotWords) {
        indices_.reserve(x.size());
        for (std::size_t node = 0; node < x.size(); ++node)
            indices_.push_back(IndexText(node));
    }
}

bool NodeTexts::MadeFor(const std::vector<Real>& x) const
{
    // A depth that differs from the one whose text is kept in its last bit has a text of its own.
    return x.size() == x_.size() && SameBits(x, x_, x.size());
}

std::string NodeTexts::DepthText(Kind kind, Real x, Real depthUnit)
{
    // Written into the text itself rather than made apart and copied: the texts of a run's nodes are many.
    std::string text;
    if (kind == Kind::ReportFields) {
        OutputText::AppendField(text, x / depthUnit, ReportFieldWidth, ReportFieldDigits);
        return text;
    }
    OutputText::AppendNumber(text, x / depthUnit);
    text += ' ';
    return text;
}

std::string NodeTexts::IndexText(std::size_t node)
{
    // A whole number below 10^12 is its digits at twelve significant digits; nodes number a few hundred.
    char text[24] = " ";
    return std::string(text, std::to_chars(text + 1, text + sizeof text, node).ptr);
}

} // namespace kalno::engine
