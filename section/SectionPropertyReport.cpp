#include "section/SectionPropertyReport.h"

#include "components/numbers/NumberText.h"
#include "model/InputCodes.h"
#include "model/RebarTables.h"
#include "model/SectionRec.h"
#include "model/SectionsLines.h"
#include "model/SectionTypes.h"
#include "model/StrandTables.h"
#include "section/ElasticShapes.h"
#include "section/PrestressComputation.h"
#include "section/SectionScene.h"
#include "section/SectionTypePages.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

constexpr Real Pi = 3.14159265358979323846L;

struct Words {
    const char* length;
    const char* small;
    const char* area;
    const char* stress;
    const char* inertia;
    const char* force;
    const char* moment;
};

Words WordsOf(int units)
{
    if (units == 1)
        return {" ft", " in", " sq. in", " psi", " in^4", " lbs", " in-lbs"};
    if (units == 2)
        return {" m", " mm", " sq. mm", " kPa", " mm^4", " kN", " kN-m"};
    return {"", "", "", "", "", "", ""};
}

class Report {
public:
    explicit Report(int units) : w_(WordsOf(units)) {}

    // A heading is written with the first line under it, so that a section with nothing to list shows none.
    void Heading(const std::string& text) { heading_ = text; }
    // A value the report computes, with `decimals`.
    void Line(const std::string& name, Real value, const char* word, int decimals = 4)
    {
        Put(name, FormatFixed(value, decimals), word);
    }
    // A value the user gave, with the digits it has where `decimals` would round it: a dimension converted
    // to the other unit system has more than its fixed decimals show.
    void Given(const std::string& name, Real value, const char* word, int decimals = 4)
    {
        Put(name, FormatFixedKeepingValue(value, decimals), word);
    }
    void Text(const std::string& text)
    {
        WritePendingHeading();
        out_ << text << "\n";
    }
    const Words& W() const { return w_; }
    std::string Str() const { return out_.str(); }

private:
    void Put(const std::string& name, const std::string& value, const char* word)
    {
        std::string label = name + " ";
        if (label.size() < 44)
            label.resize(44, '.');
        Text(label + " " + value + word);
    }
    void WritePendingHeading()
    {
        if (heading_.empty())
            return;
        out_ << "\n" << heading_ << "\n" << std::string(heading_.size(), '-') << "\n";
        heading_.clear();
    }

    Words w_;
    std::string heading_;
    std::ostringstream out_;
};

// A casing or a pipe: a steel ring round the section's concrete or round nothing.
bool HasSteelRing(const SectionTypeInfo& t)
{
    return t.form == SectionForm::CasedShaft || t.form == SectionForm::CasedShaftWithCore || t.form == SectionForm::SteelPipe;
}

bool IsSteelShape(const SectionTypeInfo& t) { return t.form == SectionForm::SteelH || t.form == SectionForm::RolledShape; }

Real RingArea(Real diameter, Real wall)
{
    const Real inner = diameter - 2 * wall;
    return Pi / 4 * (diameter * diameter - inner * inner);
}

// What an elastic shape is given by. A shape that may taper has its values at the top and at the bottom;
// the H and steel shapes have one set, at the top.
struct ElasticShapeFields {
    const char* width;
    const char* second; // the depth or the wall thickness, none for a solid round
    bool flanges;
    bool tapers;
};

ElasticShapeFields FieldsOfShape(const SectionRec& s)
{
    switch (s.i_Geometric_Shape) {
    case RectangularShapeCode: return {"Width", "Depth", false, true};
    case CircularShapeCode:
    case EmbeddedPoleShapeCode: return {"Diameter", nullptr, false, true};
    case PipeShapeCode: return {"Diameter", "Wall Thickness", false, true};
    case HPileStrongShapeCode:
    case HPileWeakShapeCode: return {"Flange Width", "Depth", true, false};
    case AiscStrongShapeCode:
    case AiscWeakShapeCode:
        if (s.AISCitype == AISCPipeFamily)
            return {"Diameter", "Wall Thickness", false, false};
        return {"Width", "Depth", true, false};
    case GeneralShapeCode: return {"Equivalent Diameter", nullptr, false, true};
    default: return {"Width or Diameter", nullptr, false, true};
    }
}

void ElasticShapeLines(Report& r, const SectionRec& s, bool plastic)
{
    const Words& w = r.W();
    const int shape = s.i_Geometric_Shape;
    r.Text("Elastic Shape: " + std::string(ShapeComboItems[static_cast<std::size_t>(ShapeCodeToComboIndex(shape))]));
    if ((shape == AiscStrongShapeCode || shape == AiscWeakShapeCode) && s.AISCshape)
        r.Text("Steel Shape: " + s.AISCname);
    const ElasticShapeFields f = FieldsOfShape(s);
    struct End {
        const char* at;
        Real width, second, area, inertia, moment, shear;
    };
    const End ends[] = {
        {" at Top", s.SectEWidthTop, s.SectTopDim, s.SectEAreaTop, s.SectEInertiaTop, s.SectTopMomentCapacity,
         s.SectTopShearCapacity},
        {" at Bottom", s.SectEWidthBot, s.SectBotDim, s.SectEAreaBot, s.SectEInertiaBot, s.SectBotMomentCapacity,
         s.SectBotShearCapacity},
    };
    for (const End& end : ends) {
        const std::string at = f.tapers ? end.at : "";
        r.Given(f.width + at, end.width, w.small);
        if (f.second)
            r.Given(f.second + at, end.second, w.small);
        if (f.flanges) {
            r.Given("Flange Thickness", s.FlangeThickness, w.small);
            r.Given("Web Thickness", s.WebThickness, w.small);
        }
        r.Given("Area" + at, end.area, w.area);
        r.Given("Moment of Inertia" + at, end.inertia, w.inertia);
        if (plastic)
            r.Given("Moment Capacity" + at, end.moment, w.moment, 0);
        if (plastic && s.b_InputShearCapacity)
            r.Given("Shear Capacity" + at, end.shear, w.force, 0);
        if (!f.tapers)
            break;
    }
    if (shape == EmbeddedPoleShapeCode)
        r.Given("Drilled Diameter", s.SectWidthDiameter, w.small);
}

// The centres of the bars or strands from the section's centroid.
void PositionLines(Report& r, const std::vector<SectionPoint>& positions, bool strands)
{
    if (positions.empty())
        return;
    r.Heading(strands ? "Strand Positions" : "Bar Positions");
    r.Text(std::string(strands ? "Strand" : "   Bar") + "            X            Y");
    for (std::size_t i = 0; i < positions.size(); ++i) {
        std::string x = FormatFixed(positions[i].x, 4), y = FormatFixed(positions[i].y, 4);
        std::string n = std::to_string(i + 1);
        r.Text(std::string(6 - std::min<std::size_t>(6, n.size()), ' ') + n + std::string(13 - std::min<std::size_t>(13, x.size()), ' ') +
               x + std::string(13 - std::min<std::size_t>(13, y.size()), ' ') + y);
    }
}

// A micropile is given by its own page: a steel casing filled with grout round up to three bars.
void MicropileLines(Report& r, const SectionRec& s)
{
    const Words& w = r.W();
    r.Given("Casing Outside Diameter", s.SectMPCasingDiameter, w.small);
    r.Given("Casing Wall Thickness", s.SectMPCasingWallThick, w.small);
    r.Line("Number of Bars", s.i_SectMPNumBars, "", 0);
    r.Heading("Materials");
    r.Given("Grout Strength", s.SectMPFpc, w.stress, 2);
    r.Given("Yield Stress of Casing", s.SectMPFyCasing, w.stress, 2);
    r.Given("Young's Modulus of Casing", s.SectMPCasingModulus, w.stress, 0);
    if (s.i_SectMPNumBars > 0) {
        r.Given("Yield Stress of Bars", s.SectMPFyBar, w.stress, 2);
        r.Given("Elastic Modulus of Bars", s.SectMPEmodBar, w.stress, 0);
    }
    r.Heading("Computed Properties");
    const Real d = s.SectMPCasingDiameter, inner = d - 2 * s.SectMPCasingWallThick;
    if (d > 0) {
        r.Line("Area of Casing", RingArea(d, s.SectMPCasingWallThick), w.area);
        r.Line("Gross Area", Pi / 4 * d * d, w.area);
    }
    if (inner > 0)
        r.Line("Area inside Casing", Pi / 4 * inner * inner, w.area);
}

} // namespace

std::string SectionPropertyReport(const SectionRec& s, int k, int units, const std::vector<SectionPoint>& positions)
{
    const SectionTypeInfo* found = FindSectionType(s.i_SectionType);
    if (!found)
        return {};
    const SectionTypeInfo& t = *found;
    const SectionMaterials& m = t.materials;
    Report r(units);
    const Words& w = r.W();
    r.Text("Section Properties of Section " + std::to_string(k));
    r.Text("Section Type: " + std::string(t.name));

    r.Heading("Dimensions");
    r.Given("Section Length", s.SectLength, w.length);
    if (t.form == SectionForm::Micropile) {
        MicropileLines(r, s);
        std::vector<SectionPoint> bars = positions;
        if (bars.empty())
            for (int i = 1; i <= std::min(s.i_SectMPNumBars, MaxSectionBars); ++i)
                bars.push_back({s.are_SectBarXc[i], s.are_SectBarYc[i]});
        PositionLines(r, bars, false);
        return r.Str();
    }
    Real gross = 0;
    const bool rolledPipe = t.form == SectionForm::RolledShape && s.AISCitype == AISCPipeFamily;
    if (t.form == SectionForm::RolledShape && s.AISCshape)
        r.Text("Steel Shape: " + s.AISCname);
    if (rolledPipe) {
        r.Given("Pipe Diameter", s.SectWidthDiameter, w.small);
        r.Given("Pipe Wall Thickness", s.SectCasingWallThick, w.small);
        gross = RingArea(s.SectWidthDiameter, s.SectCasingWallThick);
    } else if (t.form == SectionForm::Rectangular || IsSteelShape(t)) {
        r.Given("Section Width", s.SectRectWidth, w.small);
        r.Given("Section Depth", s.SectRectDepth, w.small);
        gross = s.SectRectWidth * s.SectRectDepth;
        if (IsSteelShape(t)) {
            r.Given("Flange Thickness", s.FlangeThickness, w.small);
            r.Given("Web Thickness", s.WebThickness, w.small);
            gross = 2 * s.SectRectWidth * s.FlangeThickness + (s.SectRectDepth - 2 * s.FlangeThickness) * s.WebThickness;
        }
    } else if (t.form == SectionForm::Prestressed && t.outline != PrestressOutline::Round) {
        r.Given("Section Width", s.SectRectWidth, w.small);
        if (t.outline == PrestressOutline::Square)
            r.Given("Chamfer", s.SectChamfer, w.small);
    } else if (!m.elastic && t.form != SectionForm::NonlinearEI) {
        r.Given("Section Diameter", s.SectWidthDiameter, w.small);
        gross = Pi / 4 * s.SectWidthDiameter * s.SectWidthDiameter;
    }
    if (HasSteelRing(t))
        r.Given(t.captions.casingWall, s.SectCasingWallThick, w.small);
    if (t.hollow)
        r.Given("Void Diameter", s.SectCoreVoidDiameter, w.small);
    if (HasCore(s.i_SectionType)) {
        // A pipe core, or a rolled shape of the pipe family, is a ring; the other cores are H shapes.
        const bool ring = s.i_CoreType == CoreType::Pipe || (CoreType::IsRolledShape(s.i_CoreType) && s.AISCitype == AISCPipeFamily);
        if (ring) {
            r.Given(t.captions.coreVoid, s.SectCoreDiameter, w.small);
            r.Given("Core Wall Thickness", s.SectCoreWallThick, w.small);
        } else {
            r.Given("Core Width", s.SectRectWidth, w.small);
            r.Given("Core Depth", s.SectRectDepth, w.small);
            r.Given("Core Flange Thickness", s.FlangeThickness, w.small);
            r.Given("Core Web Thickness", s.WebThickness, w.small);
        }
    }
    if (m.elastic)
        ElasticShapeLines(r, s, t.form == SectionForm::ElasticPlastic);

    r.Heading("Materials");
    if (m.concrete)
        r.Given("Concrete Compressive Strength", s.SectFpc, w.stress, 2);
    if (m.rebar) {
        r.Given("Yield Stress of Rebar", s.SectFyBar, w.stress, 2);
        r.Given("Elastic Modulus of Rebar", s.SectRebarModulus, w.stress, 0);
    }
    if (m.steel) {
        r.Given("Yield Stress of Steel", s.SectFyCasing, w.stress, 2);
        r.Given("Elastic Modulus of Steel", s.SectPileCasingModulus, w.stress, 0);
    }
    if (m.elastic)
        r.Given("Modulus of Elasticity", s.ElasticSectionModulus, w.stress, 0);
    if (m.strands) {
        if (s.i_StrandFamilyType >= 0 && s.i_StrandFamilyType < NumStrandFamilies && s.i_StrandSizeNdxInFamily >= 0 &&
            s.i_StrandSizeNdxInFamily < StrandFamilySize(s.i_StrandFamilyType))
            r.Text("Prestressing Element: " + StrandName(StrandTableIndex(s.i_StrandFamilyType, s.i_StrandSizeNdxInFamily)));
        r.Line("Number of Strands/PS Bars", s.i_SectNumStrands, "", 0);
        r.Given("Prestress Force Before Losses", s.SectPrestressForce, w.force, 0);
        r.Given("Fraction of Loss of Prestress", s.SectPrestressLoss, "", 3);
    }

    r.Heading("Computed Properties");
    if (HasSteelRing(t))
        r.Line(t.form == SectionForm::SteelPipe ? "Area of Steel Pipe" : "Area of Casing",
               RingArea(s.SectWidthDiameter, s.SectCasingWallThick), w.area);
    if (gross > 0 && !m.strands)
        r.Line(IsSteelShape(t) ? "Area of Steel Section" : "Gross Area", gross, w.area);
    if (m.rebar) {
        Real steel = 0;
        if (BarsPlacedByHand(s)) {
            for (int i = 1; i <= s.i_ManualNumBars && i <= MaxSectionBars; ++i)
                steel += s.are_SectBarArea[i];
        } else {
            // A standard size has its area in the bar table, whatever the record holds.
            steel = static_cast<Real>(s.i_SectNumBars) * std::max(1, s.i_SectNumBarsInBundle) *
                    ChosenBarSize(ApplicationRebars(), units, s.i_SectBarSize, s.SectBarArea).area;
        }
        r.Line("Total Area of Reinforcing Steel", steel, w.area);
        if (gross > 0)
            r.Line("Reinforcement Ratio (percent)", 100 * steel / gross, "", 3);
    }
    if (m.strands) {
        const PrestressResult p = ComputePrestress(PrestressInputOf(s, units));
        if (p.status == PrestressStatus::Computed) {
            r.Line("Gross Area", p.grossArea, w.area);
            r.Line("Total Area of Strands", p.totalStrandArea, w.area);
            r.Text(p.forceUsedLabel);
            r.Text(p.prestressLabel + " (" + p.verdictLabel + ")");
        } else if (!p.error.empty()) {
            r.Text(p.error);
        }
    }

    PositionLines(r, positions, m.strands);
    return r.Str();
}
