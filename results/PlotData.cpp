#include "results/PlotData.h"

#include "components/units/CaptionText.h"

#include "components/Exceptions.h"
#include "components/numbers/NumberText.h"

#include <cmath>

TLine::TLine(const TGraphPlot& owner) : owner_(&owner)
{
    SetCount(owner.Count());
    value = owner.LineCount() + 1;
}

void TLine::SetCount(int count)
{
    points_.resize(count < 0 ? 0 : static_cast<std::size_t>(count));
}

TFloatPoint& TLine::Data(int j)
{
    if (j < 0 || j >= Count())
        throw EListError("List index out of bounds (" + std::to_string(j) + ")");
    return points_[static_cast<std::size_t>(j)];
}

const TFloatPoint& TLine::Data(int j) const
{
    return const_cast<TLine*>(this)->Data(j);
}

std::string TLine::LineName() const
{
    if (!name_.empty())
        return name_;
    int position = owner_->MainLineIndex(*this);
    if (position >= 0 && position < static_cast<int>(owner_->DefLineNames.size()))
        return owner_->DefLineNames[static_cast<std::size_t>(position)];
    return owner_->CurveName + FormatGeneral(value, 15);
}

void TGraphPlot::Resize(LineList& list, int count)
{
    std::size_t wanted = count < 0 ? 0 : static_cast<std::size_t>(count);
    if (list.size() > wanted)
        list.resize(wanted);
    while (list.size() < wanted)
        list.push_back(std::make_unique<TLine>(*this));
}

void TGraphPlot::SetAllCounts(LineList& list, int count)
{
    for (auto& line : list)
        line->SetCount(count);
}

TLine& TGraphPlot::At(const LineList& list, int i)
{
    if (i < 0 || i >= static_cast<int>(list.size()))
        throw EListError("List index out of bounds (" + std::to_string(i) + ")");
    return *list[static_cast<std::size_t>(i)];
}

TLine& TGraphPlot::AddLine()
{
    SetLineCount(LineCount() + 1);
    return *fData_.back();
}

int TGraphPlot::MainLineIndex(const TLine& line) const
{
    for (std::size_t i = 0; i < fData_.size(); ++i)
        if (fData_[i].get() == &line)
            return static_cast<int>(i);
    return -1;
}

namespace {

void ReplaceAll(std::string& text, const std::string& token, const std::string& replacement)
{
    std::string out;
    std::size_t start = 0;
    for (std::size_t pos; (pos = text.find(token, start)) != std::string::npos; start = pos + token.size())
        out += text.substr(start, pos - start) + replacement;
    text = out + text.substr(start);
}

// Replaces the first kind of token found among `tokens` (most specific first) and no other.
void ReplaceOneKind(std::string& text, const char* const tokens[3], const char* const replacements[3])
{
    for (int k = 0; k < 3; ++k)
        if (text.find(tokens[k]) != std::string::npos) {
            ReplaceAll(text, tokens[k], replacements[k]);
            return;
        }
}

} // namespace

std::string ExpandPlotUnits(const std::string& unitTemplate, int system)
{
    if (system != 1 && system != 2)
        return unitTemplate;
    static const char* const forceTokens[3] = {"F2", "F1", "F"};
    static const char* const lengthTokens[3] = {"L2", "L1", "L"};
    static const char* const forceUs[3] = {"tons", "kips", "lbs"};
    static const char* const forceSi[3] = {"kN", "kN", "kN"};
    static const char* const lengthUs[3] = {"ft", "in", "in"};
    static const char* const lengthSi[3] = {"m", "mm", "m"};
    std::string text = unitTemplate;
    ReplaceOneKind(text, forceTokens, system == 1 ? forceUs : forceSi);
    ReplaceOneKind(text, lengthTokens, system == 1 ? lengthUs : lengthSi);
    return text;
}

std::string AxisTitle(const std::string& caption, const std::string& unitTemplate, int system)
{
    if (unitTemplate.empty())
        return caption;
    // A caption written to be followed by its unit may end in a comma or blanks: the unit in brackets
    // takes their place.
    return CaptionWithUnit(caption, ExpandPlotUnits(unitTemplate, system));
}

long long RoundAwayFromZero(Real x)
{
    return static_cast<long long>(x > 0 ? std::ceil(x) : std::floor(x));
}
