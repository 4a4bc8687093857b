#include "section/SectionPropertyReport.h"

#include "components/numbers/NumberText.h"
#include "model/InputCodes.h"
#include "model/RebarTables.h"
#include "model/SectionRec.h"
#include "model/SectionsLines.h"
#include "model/SectionTypes.h"
#include "model/StrandTables.h"
#include "section/PrestressComputation.h"
#include "section/SectionScene.h"
#include "section/SectionTypePages.h"

#include <cmath>
#include <sstream>

namespace {

constexpr Real Pi = 3.14159265358979323846L;

struct Words {
    const char* length;
    const char* small;
    const char* area;
    const char* stress;
};

Words WordsOf(int units)
{
    if (units == 1)
        return {" ft", " in", " sq. in", " psi"};
    if (units == 2)
        return {" m", " mm", " sq. mm", " kPa"};
    return {"", "", "", ""};
}

class Report {
public:
    explicit Report(int units) : w_(WordsOf(units)) {}

    void Heading(const std::string& text) { out_ << "\n" << text << "\n" << std::string(text.size(), '-') << "\n"; }
    void Line(const std::string& name, Real value, const char* word, int decimals = 4)
    {
        Put(name, FormatFixed(value, decimals), word);
    }
    // A factor the user gave, with the digits it is used with where `decimals` would round it.
    void FactorLine(const std::string& name, Real value, int decimals)
    {
        Put(name, FormatFixedKeepingValue(value, decimals), "");
    }
    void Text(const std::string& text) { out_ << text << "\n"; }
    const Words& W() const { return w_; }
    std::string Str() const { return out_.str(); }

private:
    void Put(const std::string& name, const std::string& value, const char* word)
    {
        std::string label = name + " ";
        if (label.size() < 44)
            label.resize(44, '.');
        out_ << label << " " << value << word << "\n";
    }

    Words w_;
    std::ostringstream out_;
};

// A casing or a pipe: a steel ring round the section's concrete or round nothing.
bool HasSteelRing(const SectionTypeInfo& t)
{
    return t.form == SectionForm::CasedShaft || t.form == SectionForm::CasedShaftWithCore || t.form == SectionForm::SteelPipe;
}

bool IsSteelShape(const SectionTypeInfo& t) { return t.form == SectionForm::SteelH || t.form == SectionForm::RolledShape; }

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
    r.Line("Section Length", s.SectLength, w.length);
    Real gross = 0;
    if (t.form == SectionForm::Rectangular || IsSteelShape(t)) {
        r.Line("Section Width", s.SectRectWidth, w.small);
        r.Line("Section Depth", s.SectRectDepth, w.small);
        gross = s.SectRectWidth * s.SectRectDepth;
        if (IsSteelShape(t)) {
            r.Line("Flange Thickness", s.FlangeThickness, w.small);
            r.Line("Web Thickness", s.WebThickness, w.small);
            gross = 2 * s.SectRectWidth * s.FlangeThickness + (s.SectRectDepth - 2 * s.FlangeThickness) * s.WebThickness;
        }
    } else if (t.form == SectionForm::Prestressed && t.outline != PrestressOutline::Round) {
        r.Line("Section Width", s.SectRectWidth, w.small);
        if (t.outline == PrestressOutline::Square)
            r.Line("Chamfer", s.SectChamfer, w.small);
    } else if (!m.elastic && t.form != SectionForm::NonlinearEI) {
        r.Line("Section Diameter", s.SectWidthDiameter, w.small);
        gross = Pi / 4 * s.SectWidthDiameter * s.SectWidthDiameter;
    }
    if (HasSteelRing(t))
        r.Line(t.captions.casingWall, s.SectCasingWallThick, w.small);
    if (t.hollow)
        r.Line("Void Diameter", s.SectCoreVoidDiameter, w.small);
    if (HasCore(s.i_SectionType)) {
        // A pipe core, or a rolled shape of the pipe family, is a ring; the other cores are H shapes.
        const bool ring = s.i_CoreType == CoreType::Pipe || (CoreType::IsRolledShape(s.i_CoreType) && s.AISCitype == AISCPipeFamily);
        if (ring) {
            r.Line(t.captions.coreVoid, s.SectCoreDiameter, w.small);
            r.Line("Core Wall Thickness", s.SectCoreWallThick, w.small);
        } else {
            r.Line("Core Width", s.SectRectWidth, w.small);
            r.Line("Core Depth", s.SectRectDepth, w.small);
            r.Line("Core Flange Thickness", s.FlangeThickness, w.small);
            r.Line("Core Web Thickness", s.WebThickness, w.small);
        }
    }
    if (m.elastic) {
        r.Line("Width or Diameter at Top", s.SectEWidthTop, w.small);
        r.Line("Area at Top", s.SectEAreaTop, w.area);
        r.Line("Moment of Inertia at Top", s.SectEInertiaTop, units == 1 ? " in^4" : units == 2 ? " mm^4" : "");
        r.Line("Width or Diameter at Bottom", s.SectEWidthBot, w.small);
        r.Line("Area at Bottom", s.SectEAreaBot, w.area);
        r.Line("Moment of Inertia at Bottom", s.SectEInertiaBot, units == 1 ? " in^4" : units == 2 ? " mm^4" : "");
    }

    r.Heading("Materials");
    if (m.concrete)
        r.Line("Concrete Compressive Strength", s.SectFpc, w.stress, 2);
    if (m.rebar) {
        r.Line("Yield Stress of Rebar", s.SectFyBar, w.stress, 2);
        r.Line("Elastic Modulus of Rebar", s.SectRebarModulus, w.stress, 0);
    }
    if (m.steel) {
        r.Line("Yield Stress of Steel", s.SectFyCasing, w.stress, 2);
        r.Line("Elastic Modulus of Steel", s.SectPileCasingModulus, w.stress, 0);
    }
    if (m.elastic)
        r.Line("Modulus of Elasticity", s.ElasticSectionModulus, w.stress, 0);
    if (m.strands) {
        if (s.i_StrandFamilyType >= 0 && s.i_StrandFamilyType < NumStrandFamilies && s.i_StrandSizeNdxInFamily >= 0 &&
            s.i_StrandSizeNdxInFamily < StrandFamilySize(s.i_StrandFamilyType))
            r.Text("Prestressing Element: " + StrandName(StrandTableIndex(s.i_StrandFamilyType, s.i_StrandSizeNdxInFamily)));
        r.Line("Number of Strands/PS Bars", s.i_SectNumStrands, "", 0);
        r.Line("Prestress Force Before Losses", s.SectPrestressForce, units == 1 ? " lbs" : units == 2 ? " kN" : "", 0);
        r.FactorLine("Fraction of Loss of Prestress", s.SectPrestressLoss, 3);
    }

    r.Heading("Computed Properties");
    if (HasSteelRing(t)) {
        const Real inner = s.SectWidthDiameter - 2 * s.SectCasingWallThick;
        r.Line(t.form == SectionForm::SteelPipe ? "Area of Steel Pipe" : "Area of Casing", Pi / 4 * (gross * 4 / Pi - inner * inner), w.area);
    }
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

    if (!positions.empty()) {
        const bool strands = m.strands;
        r.Heading(strands ? "Strand Positions" : "Bar Positions");
        r.Text(std::string(strands ? "Strand" : "   Bar") + "            X            Y");
        for (std::size_t i = 0; i < positions.size(); ++i) {
            std::string x = FormatFixed(positions[i].x, 4), y = FormatFixed(positions[i].y, 4);
            std::string n = std::to_string(i + 1);
            r.Text(std::string(6 - std::min<std::size_t>(6, n.size()), ' ') + n + std::string(13 - std::min<std::size_t>(13, x.size()), ' ') +
                   x + std::string(13 - std::min<std::size_t>(13, y.size()), ' ') + y);
        }
    }
    return r.Str();
}
