#include "results/SideViewGeometry.h"

#include "components/numbers/NumberText.h"
#include "model/InputCodes.h"
#include "model/PyModels.h"
#include "model/SectionTypes.h"
#include "model/SectionsLines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

Real Radians(Real degrees) { return degrees * std::numbers::pi_v<Real> / 180; }

// The top and bottom width of a section, in inches or millimetres; zero for an elastic section of a
// shape without widths.
std::pair<Real, Real> SectionWidths(const SectionTypeInfo& type, const SoilProfileInput::Section& s)
{
    if (const std::optional<Real> w = ElevationWidthOf(type, s.SectRectWidth, s.SectWidthDiameter, s.AISCitype == AISCPipeFamily))
        return {*w, *w};
    switch (s.i_Geometric_Shape) {
    case RectangularShapeCode:
    case CircularShapeCode:
    case PipeShapeCode: return {s.SectEWidthTop, s.SectEWidthBot};
    case HPileStrongShapeCode: case HPileWeakShapeCode: return {s.SectEWidthTop, s.SectEWidthTop};
    case EmbeddedPoleShapeCode: return {s.SectWidthDiameter, s.SectWidthDiameter};
    default: return {0, 0};
    }
}

WorldPoint Turn(WorldPoint p, Real cosB, Real sinB)
{
    return {p.X * cosB - p.Y * sinB, p.X * sinB + p.Y * cosB};
}

std::string Fixed2(Real value, char separator)
{
    return std::isfinite(value) ? FormatFixed(value, 2, separator) : std::string();
}

} // namespace

SectionPoints SectionGeometry(const SoilProfileInput& input)
{
    SectionPoints points;
    const Real divisor = input.Units == 1 ? 12 : 1000;
    Real depth = 0;
    for (const SoilProfileInput::Section& s : input.Sections) {
        const SectionTypeInfo* type = FindSectionType(s.i_SectionType);
        if (!type)
            continue;
        const auto [top, bottom] = SectionWidths(*type, s);
        points.Depths.push_back(depth);
        depth += s.SectLength;
        points.Depths.push_back(depth);
        points.Widths.push_back(top / divisor);
        points.Widths.push_back(bottom / divisor);
    }
    return points;
}

Real EmbedmentOffset(const SoilProfileInput& input)
{
    if (input.Layers.empty() || input.Layers.front().Top >= 0)
        return 0;
    return -input.Layers.front().Top;
}

std::vector<PileOutline> PileOutlines(const SectionPoints& points, Real batterDegrees, Real offset)
{
    std::vector<PileOutline> outlines;
    const Real b = Radians(batterDegrees);
    const Real c = std::cos(b), s = std::sin(b);
    for (std::size_t j = 0; j + 1 < points.Depths.size(); ++j) {
        const Real y1 = points.Depths[j] + offset, y2 = points.Depths[j + 1] + offset;
        const Real w1 = points.Widths[j], w2 = points.Widths[j + 1];
        outlines.push_back({Turn({-w1 / 2, y1}, c, s), Turn({w1 / 2, y1}, c, s), Turn({-w2 / 2, y2}, c, s),
                            Turn({w2 / 2, y2}, c, s)});
    }
    return outlines;
}

SideViewModel BuildSideView(const SoilProfileInput& input)
{
    SideViewModel model;
    if (input.Layers.empty()) {
        model.Error = "Kalno does not have the data to display any sections";
        return model;
    }
    const Real top1 = input.Layers.front().Top;
    const Real lastBottom = input.Layers.back().Bottom;
    model.Offset = EmbedmentOffset(input);
    model.GroundDepth = top1 + model.Offset;
    model.Tangent = GroundTangent(input.GroundSlope);
    model.Outlines = PileOutlines(SectionGeometry(input), input.Batter, model.Offset);
    WorldRect& e = model.Extent;
    if (model.Outlines.empty()) {
        e = {-10, 10, top1 < 0 ? top1 : 0, lastBottom};
        return model;
    }
    e = {0, 0, top1 < 0 ? top1 : 0, lastBottom};
    for (const PileOutline& o : model.Outlines) {
        e.Left = std::min({e.Left, o.P0.X, o.P2.X});
        e.Right = std::max({e.Right, o.P1.X, o.P3.X});
        // Both corners at each end, so that a pile turned either way keeps its corners in view.
        e.Top = std::min({e.Top, o.P0.Y, o.P1.Y});
        e.Bottom = std::max({e.Bottom, o.P2.Y, o.P3.Y, lastBottom});
    }
    if (std::abs(e.Left) >= std::abs(e.Right))
        e.Right = std::abs(e.Left);
    else
        e.Left = -std::abs(e.Right);
    return model;
}

std::optional<WorldRect> FitSideView(const WorldRect& extent, int width, int height)
{
    const Real depth = extent.Bottom - extent.Top;
    if (width <= 0 || height <= 0 || !(depth > 0) || !std::isfinite(depth))
        return std::nullopt;
    WorldRect view = extent;
    const Real across = extent.Right - extent.Left;
    const Real f = across == 0 ? 1 : (Real(width) / height) / (across / depth);
    if (!std::isfinite(f) || f <= 0)
        return std::nullopt;
    if (f >= 1) {
        view.Left *= f;
        view.Right *= f;
    } else {
        view.Top /= f;
        view.Bottom /= f;
    }
    return view;
}

PixelPoint SideViewWorldToScreen(WorldPoint p, const WorldRect& v, int width, int height)
{
    PixelPoint s;
    if (v.Right != v.Left)
        s.X = Nearest(width * (p.X - v.Left) / (v.Right - v.Left));
    if (v.Bottom != v.Top)
        s.Y = Nearest(height * (p.Y - v.Top) / (v.Bottom - v.Top));
    return s;
}

WorldPoint SideViewScreenToWorld(PixelPoint p, const WorldRect& v, int width, int height)
{
    if (width <= 0 || height <= 0)
        return {v.Left, v.Top};
    return {Real(p.X) / width * (v.Right - v.Left) + v.Left, Real(p.Y) / height * (v.Bottom - v.Top) + v.Top};
}

std::string SideViewModelName(int code)
{
    const PyModelInfo* model = FindPyModel(code);
    return model ? model->sideViewName : "";
}

std::string DepthUnitSuffix(int units) { return units == 1 ? " ft" : " m"; }

std::string SideViewLayerLabel(int layer, Real top, Real bottom, int code, int units, char separator)
{
    return " Layer " + std::to_string(layer) + ", " + Fixed2(top, separator) + " to " + Fixed2(bottom, separator) +
           DepthUnitSuffix(units) + " = " + SideViewModelName(code) + " ";
}

std::string SideViewReadout(Real y, Real offset, int units, char separator)
{
    return " Distance below pile head = " + Fixed2(y - offset, separator) + DepthUnitSuffix(units);
}

std::vector<SideViewBand> SideViewBands(const SoilProfileInput& input, Real left, Real right, Real top, Real offset,
                                        const GroundLine& ground, char separator)
{
    std::vector<SideViewBand> bands;
    for (std::size_t k = 0; k < input.Layers.size(); ++k) {
        const SoilProfileInput::Layer& layer = input.Layers[k];
        SideViewBand& band = bands.emplace_back();
        band.Layer = static_cast<int>(k) + 1;
        band.Code = layer.Code;
        band.Top = k == 0 ? std::min(top, layer.Top + offset) : layer.Top + offset;
        band.Bottom = layer.Bottom + offset;
        band.Polygon = SoilBandPolygon(left, right, band.Top, band.Bottom, ground);
        band.Label = SideViewLayerLabel(band.Layer, layer.Top, layer.Bottom, layer.Code, input.Units, separator);
    }
    return bands;
}

std::optional<std::pair<Real, Real>> LayerBottomLine(Real left, Real right, Real depth, const GroundLine& ground)
{
    Real x1 = left, x2 = right;
    if (ground.Tangent != 0) {
        const Real cross = (depth - ground.Y0) / ground.Tangent;
        if (ground.Tangent > 0)
            x2 = std::min(x2, cross);
        else
            x1 = std::max(x1, cross);
    } else if (depth < ground.Y0) {
        return std::nullopt;
    }
    if (!(x2 > x1))
        return std::nullopt;
    return std::pair{x1, x2};
}

PixelPoint GroundTickVector(Real slopeDegrees, Real length)
{
    const Real angle = slopeDegrees < 0 ? slopeDegrees - 26.56 + 180 : slopeDegrees + 26.56;
    return {Nearest(length * std::cos(Radians(angle))), Nearest(length * std::sin(Radians(angle)))};
}
