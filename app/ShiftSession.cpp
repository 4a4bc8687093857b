#include "app/ShiftSession.h"

#include "components/grid/GridTable.h"
#include "components/numbers/NumberText.h"
#include "model/ProgramData.h"
#include "platform/DecimalSeparator.h"

#include <cmath>

namespace {

constexpr int TopColumn = 1;
constexpr int BottomColumn = 2;
constexpr int PYDepthColumn = 0;

std::string Padded(std::string text, int width)
{
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

std::string Field(Real value) { return FormatFixedWidth(10, 10, 3, value); }

std::string LayerRow(int number, Real top, Real bottom, Real thickness)
{
    return Padded(std::to_string(number), 7) + FormatFixedWidth(22, 12, 3, top) + FormatFixedWidth(17, 12, 3, bottom) +
           FormatFixedWidth(17, 12, 3, thickness);
}

void AddHeading(std::vector<std::string>& lines, const char* first, int units)
{
    lines.emplace_back(first);
    lines.emplace_back("    Layer          of Layer         of Layer         of Layer  ");
    lines.emplace_back(units == USCSUnits ? "   Number            feet             feet             feet    "
                                          : "   Number           meters           meters           meters   ");
    lines.emplace_back("------------     ------------     ------------     ------------");
}

std::string UnitWord(int units) { return units == USCSUnits ? " feet" : " meters"; }

} // namespace

std::string FormatFixedWidth(int width, int precision, int decimals, Real value)
{
    const Real magnitude = std::fabs(value);
    const bool tooLong = magnitude >= 1 && std::floor(std::log10(magnitude)) + 1 > precision;
    return Padded(tooLong ? FormatGeneral(value, precision, DecimalSeparator())
                          : FormatFixed(value, decimals, DecimalSeparator()),
                  width);
}

ShiftSession::ShiftSession(const TGridTable& soilLayers, Real pileLength) : pileLength_(pileLength)
{
    for (int r = 0; r < soilLayers.RowCount(); ++r)
        layers_.push_back({soilLayers.GetFloatValue(TopColumn, r), soilLayers.GetFloatValue(BottomColumn, r)});
}

void ShiftSession::Shift(Real shift)
{
    for (Layer& layer : layers_) {
        layer.top -= shift;
        layer.bottom -= shift;
    }
    totalShift_ += shift;
}

std::vector<std::string> ShiftSession::DepthReport(int units) const
{
    const std::string unit = UnitWord(units);
    std::vector<std::string> lines{"Summary of Kalno Depths", ""};
    lines.push_back("Total Pile Length  = " + Field(pileLength_) + unit);
    lines.push_back("Depth of Pile Head = " + Field(0) + unit);
    lines.push_back("Depth of Pile Tip  = " + Field(pileLength_) + unit);
    lines.emplace_back();
    AddHeading(lines, "    Soil          Top Depth       Bottom Depth       Thickness ", units);
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const Layer& layer = layers_[i];
        lines.push_back(LayerRow(static_cast<int>(i + 1), layer.top, layer.bottom, layer.bottom - layer.top));
    }
    return lines;
}

std::vector<std::string> ShiftSession::ElevationReport(Real groundElevation, int units) const
{
    const std::string unit = UnitWord(units);
    const Real head = groundElevation + (layers_.empty() ? 0 : layers_.front().top);
    std::vector<std::string> lines{"Summary of Elevations Relative to Datum", ""};
    lines.push_back("Elevation of Ground Surface = " + Field(groundElevation) + unit);
    lines.emplace_back();
    lines.push_back("Total Pile Length           = " + Field(pileLength_) + unit);
    lines.push_back("Elevation of Pile Head      = " + Field(head) + unit);
    lines.push_back("Elevation of Pile Tip       = " + Field(head - pileLength_) + unit);
    lines.emplace_back();
    AddHeading(lines, "    Soil          Top Elev.       Bottom Elev.       Thickness ", units);
    Real top = groundElevation;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const Real thickness = layers_[i].bottom - layers_[i].top;
        lines.push_back(LayerRow(static_cast<int>(i + 1), top, top - thickness, thickness));
        top -= thickness;
    }
    return lines;
}

void ShiftSession::Apply(TGridTable& soilLayers, TGridTable* pyMultipliers) const
{
    for (int r = 0; r < soilLayers.RowCount() && r < static_cast<int>(layers_.size()); ++r) {
        soilLayers.SetFloatValue(TopColumn, r, layers_[static_cast<std::size_t>(r)].top);
        soilLayers.SetFloatValue(BottomColumn, r, layers_[static_cast<std::size_t>(r)].bottom);
    }
    if (pyMultipliers && totalShift_ != 0)
        for (int r = 0; r < pyMultipliers->RowCount(); ++r)
            pyMultipliers->SetFloatValue(PYDepthColumn, r, pyMultipliers->GetFloatValue(PYDepthColumn, r) - totalShift_);
}

Real PileLengthForShift(const TProgramData& data)
{
    if (data.TotalPileLength > 0)
        return data.TotalPileLength;
    Real sum = 0;
    for (int i = 1; i <= data.i_NumSections && i <= MaxSections; ++i)
        sum += data.SectionData[i].SectLength;
    return sum;
}
