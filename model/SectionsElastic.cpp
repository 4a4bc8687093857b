#include "model/SectionsElastic.h"

#include "model/SectionsMaterials.h"

#include <array>
#include <vector>

namespace {

constexpr int UndefinedShape = -2;
constexpr int NoShape = 0;
constexpr int CircularShape = 2;
constexpr int LastShape = 9;

// One value line of a shape: the field it carries and its USCS comment; the SI comment follows from
// the USCS one unless given.
struct ShapeLine {
    Real SectionRec::*field;
    const char* uscs;
    const char* si = nullptr;
};

const std::array<const char*, LastShape + 1> ElasticHeaders = {
    "",
    " = Elastic rectangular section",
    " = Elastic circular section",
    " = Elastic pipe section",
    " = Elastic strong H section",
    " = Elastic weak H section",
    " = Elastic embedded pole section",
    " = Elastic strong AISC section",
    " = Elastic weak AISC section",
    " = Elastic general section",
};

const std::array<const char*, LastShape + 1> ElasticPlasticHeaders = {
    " = Elastic-plastic section without a shape",
    " = Elastic-plastic rectangular section",
    " = Elastic-plastic circular section",
    " = Elastic-plastic pipe section",
    " = Elastic strong H section",
    " = Elastic-plastic weak H section",
    " = Elastic-plastic embedded pole section",
    " = Elastic-plastic strong AISC section",
    " = Elastic-plastic weak AISC section",
    " = Elastic-plastic general section",
};

bool IsSteelShape(int shape) { return shape == 7 || shape == 8; }

void AddAreaAndInertia(std::vector<ShapeLine>& lines)
{
    lines.push_back({&SectionRec::SectEAreaTop, " = Section area at top (sq in)"});
    lines.push_back({&SectionRec::SectEAreaBot, " = Section area at bottom (sq in)"});
    lines.push_back({&SectionRec::SectEInertiaTop, " = Section MOI at top (in^4)"});
    lines.push_back({&SectionRec::SectEInertiaBot, " = Section MOI at bottom (in^4)"});
}

// The shape's own lines after the shape line, the modulus and the capacities (and, for the steel
// shapes, after the family and name lines). `family` is that of a steel shape.
std::vector<ShapeLine> ShapeLines(int shape, bool plastic, int family)
{
    std::vector<ShapeLine> lines;
    switch (shape) {
    case 1:
        lines = {{&SectionRec::SectEWidthTop, " = Section width at top (in)"},
                 {&SectionRec::SectEWidthBot, " = Section width at bottom (in)"},
                 {&SectionRec::SectTopDim, " = Section depth at top (in)"},
                 {&SectionRec::SectBotDim, " = Section depth at bottom (in)"}};
        AddAreaAndInertia(lines);
        if (!plastic)
            lines[4].uscs = " = Section area at top (sqin)";
        break;
    case 2:
        lines = {{&SectionRec::SectEWidthTop, " = Section circular pile width at top (in)"},
                 {&SectionRec::SectEWidthBot, " = Section circular pile width at bottom (in)"}};
        AddAreaAndInertia(lines);
        break;
    case 3:
        lines = {{&SectionRec::SectEWidthTop, " = Section pipe width at top (in)"},
                 {&SectionRec::SectEWidthBot, " = Section pipe width at bottom (in)"},
                 {&SectionRec::SectTopDim, " = Section wall thickness at top (in)"},
                 {&SectionRec::SectBotDim, " = Section wall thickness at bottom (in)"}};
        AddAreaAndInertia(lines);
        break;
    case 4:
    case 5: {
        const bool weak = shape == 5;
        lines = {{&SectionRec::SectEWidthTop, weak ? " = Weak H Section width (in)" : " = H Section width (in)"},
                 {&SectionRec::SectTopDim, weak ? " = Weak H Section depth (in)" : " = H Section depth (in)"},
                 {&SectionRec::FlangeThickness,
                  weak ? " = Weak H Section flange thickness (in)" : " = H Section flange thickness (in)"},
                 {&SectionRec::WebThickness,
                  weak ? " = Weak H Section web thickness (in)" : " = H Section web thickness (in)"},
                 {&SectionRec::SectEAreaTop, weak ? " = Weak H Section area (sq in)" : " = H Section area (sq in)"},
                 {&SectionRec::SectEInertiaTop, weak ? " = Weak H Section MOI (in^4)" : " = H Section MOI (in^4)"}};
        break;
    }
    case 6:
        lines = {{&SectionRec::SectEWidthTop,
                  plastic ? " = Section circular pile width at top (in)" : " = Section circular pile diameter at top (in)",
                  " = Section circular pile width at top (mm)"},
                 {&SectionRec::SectEWidthBot,
                  plastic ? " = Section circular pile width at bottom (in)"
                          : " = Section circular pile diameter at bottom (in)",
                  " = Section circular pile width at bottom (mm)"}};
        AddAreaAndInertia(lines);
        lines.push_back({&SectionRec::SectWidthDiameter, " = Embedded pole drilled diameter (in)"});
        break;
    case 7:
    case 8:
        if (family == AISCPipeFamily) {
            lines = {{&SectionRec::SectEWidthTop, " = AISC Section pipe diameter (in)"},
                     {&SectionRec::SectTopDim,
                      shape == 8 ? " = AISC Section wall thickness at top (in)" : " = AISC Section wall thickness (in)",
                      " = AISC Section wall thickness (mm)"}};
        } else {
            lines = {{&SectionRec::SectEWidthTop, " = AISC Section width (in)"},
                     {&SectionRec::SectTopDim, " = AISC Section depth (in)"},
                     {&SectionRec::FlangeThickness, " = AISC Section flange thickness (in)"},
                     {&SectionRec::WebThickness, " = AISC Section web thickness (in)"}};
        }
        lines.push_back({&SectionRec::SectEAreaTop, " = AISC Section area (sq in)"});
        lines.push_back({&SectionRec::SectEInertiaTop, " = AISC Section MOI (in^4)"});
        break;
    case 9:
        lines = {{&SectionRec::SectEWidthTop, " = Section equivalent pile diameter at top (in)"},
                 {&SectionRec::SectEWidthBot, " = Section equivalent pile diameter at bottom (in)"}};
        AddAreaAndInertia(lines);
        break;
    default:
        break;
    }
    return lines;
}

// The moment capacities of an elastic-plastic shape: top and bottom, or the top only for the H and
// steel shapes.
std::vector<ShapeLine> CapacityLines(int shape)
{
    if (shape == 4 || shape == 5)
        return {{&SectionRec::SectTopMomentCapacity, " = Section moment capacity at top (in-lb)"}};
    if (IsSteelShape(shape))
        return {{&SectionRec::SectTopMomentCapacity, " = Section moment capacity (in-lb)"}};
    return {{&SectionRec::SectTopMomentCapacity, " = Section moment capacity at top (in-lb)"},
            {&SectionRec::SectBotMomentCapacity, " = Section moment capacity at bottom (in-lb)"}};
}

void WriteLines(const SectionLineWriter& out, const SectionRec& s, const std::vector<ShapeLine>& lines)
{
    for (const ShapeLine& line : lines) {
        if (line.si)
            out.RealLine(s.*line.field, line.uscs, line.si);
        else
            out.RealLine(s.*line.field, line.uscs);
    }
}

void ReadLines(SectionLineReader& in, SectionRec& s, const std::vector<ShapeLine>& lines)
{
    for (const ShapeLine& line : lines)
        s.*line.field = in.RealValue();
}

void WriteModulus(const SectionLineWriter& out, const SectionRec& s)
{
    out.RealLine(s.ElasticSectionModulus, " = Elastic modulus (psi)");
}

void WriteShape(const SectionLineWriter& out, const SectionRec& s, bool plastic)
{
    const int shape = s.i_Geometric_Shape;
    if (shape < 1 || shape > LastShape) {
        if (plastic) {
            out.IntLine(NoShape, ElasticPlasticHeaders[NoShape]);
            WriteModulus(out, s);
        } else {
            out.IntLine(UndefinedShape, " = Undefined Elastic circular section");
            WriteModulus(out, s);
            WriteLines(out, s, ShapeLines(CircularShape, false, 0));
        }
        return;
    }
    out.IntLine(shape, (plastic ? ElasticPlasticHeaders : ElasticHeaders)[static_cast<std::size_t>(shape)]);
    WriteModulus(out, s);
    if (plastic)
        WriteLines(out, s, CapacityLines(shape));
    if (IsSteelShape(shape))
        WriteAISCHeader(out, s);
    WriteLines(out, s, ShapeLines(shape, plastic, s.AISCitype));
}

void ReadShape(SectionLineReader& in, SectionRec& s, bool plastic, const ElasticShapeRules& rules)
{
    const int shape = in.IntValue();
    if (!plastic && shape == UndefinedShape) {
        s.ElasticSectionModulus = in.RealValue();
        in.Warning(rules.undefinedShapeWarning);
        const std::vector<ShapeLine> circular = ShapeLines(CircularShape, false, 0);
        // The lines of the circle stand in the file but say nothing: they are passed over unread.
        for (const ShapeLine& line : circular) {
            in.Line();
            s.*line.field = 0;
        }
        s.i_Geometric_Shape = CircularShape;
        return;
    }
    if (plastic && shape == UndefinedShape && rules.undefinedPlasticShapeWarning) {
        s.ElasticSectionModulus = in.RealValue();
        in.Warning(rules.undefinedPlasticShapeWarning);
        s.i_Geometric_Shape = NoShape;
        return;
    }
    s.i_Geometric_Shape = RequireInRange(shape, NoShape, LastShape, in.Section(), "elastic shape code");
    s.ElasticSectionModulus = in.RealValue();
    if (shape == NoShape || shape > rules.lastShapeWithLines)
        return;
    if (plastic)
        ReadLines(in, s, CapacityLines(shape));
    if (IsSteelShape(shape))
        ReadAISCHeader(in, s);
    ReadLines(in, s, ShapeLines(shape, plastic, s.AISCitype));
}

} // namespace

void WriteElasticSection(const SectionLineWriter& out, const SectionRec& s) { WriteShape(out, s, false); }

void WriteElasticPlasticSection(const SectionLineWriter& out, const SectionRec& s) { WriteShape(out, s, true); }

const ElasticShapeRules CurrentElasticShapes = {UndefinedShapeWarning, nullptr, LastShape};

void ReadElasticShapeData(SectionLineReader& in, SectionRec& s, const ElasticShapeRules& rules)
{
    ReadShape(in, s, false, rules);
}

void ReadElasticTopBottomData(SectionLineReader& in, SectionRec& s, const ElasticShapeRules& rules)
{
    ReadShape(in, s, true, rules);
}
