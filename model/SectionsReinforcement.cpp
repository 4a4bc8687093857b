#include "model/SectionsReinforcement.h"

#include "components/numbers/NumberText.h"
#include "model/RebarTables.h"
#include "model/StrandTables.h"

#include <cmath>

namespace {

constexpr int CirclePattern = 0;
constexpr int RectangularPattern = 1;

const char* const NoRebar = "No rebar";
const char* const SameAsAbove = "Rebar Arrangement Same As Section Above";
const char* const NotSameAsAbove = "Rebar Arrangement Not Same As Section Above";
const char* const InCircle = "Rebar in circle";
const char* const Rectangular = "Rebar in Rectangular Layout";
const char* const Manual = "Rebar in layout manual";
const char* const Unconfined = "Unconfined Section";
const char* const Confined = "Confined Section";
const char* const Hardening = "Strain Hardening for Longitudinal Reinforcement";
const char* const ElastoPlastic = "Elasto Plastic Model for Longitudinal Reinforcement";
const char* const AutoStrands = "Autoposition strands";
const char* const ManualStrands = "Manually-positioned strands";

// A bar-table row: 1..168, 0 for a bar whose diameter and area are entered, negative for none chosen.
int RequireBarSize(int value, int section, std::string_view what)
{
    if (value > NumRebarSizes)
        throw EInputFileError("The " + std::string(what) + " of section " + std::to_string(section) + " is " +
                              std::to_string(value) + ", beyond the " + std::to_string(NumRebarSizes) +
                              " bars of the bar table");
    return value;
}

// The strand family (-1 when none is chosen) and, for a chosen family, a size index within it.
void RequireStrandFamily(int family, int section) { RequireInRange(family, -1, NumStrandFamilies - 1, section, "strand family"); }

void RequireStrandSize(int family, int size, int section, std::string_view what)
{
    if (family >= 0)
        RequireInRange(size, 0, StrandFamilySize(family) - 1, section, what);
}

bool UsesManualLayout(const SectionRec& s)
{
    return s.i_SectRebarPattern != CirclePattern && s.i_SectRebarPattern != RectangularPattern;
}

// The threshold as the file's double-precision values hold it, so that an offset written as 0.00001 is none.
void TakeOffsetFlag(SectionRec& s) { s.b_SectRebarOffset = std::fabs(s.SectRebarOffset) > static_cast<Real>(0.00001); }

void ReadBarRows(SectionLineReader& in, SectionRec& s, bool setsOffsetFlag, const RebarLayoutRules& rules)
{
    for (int j = 1; j <= s.i_ManualNumBars; ++j) {
        const LineWords w = in.Values();
        const int index = w.IntegerAt(1);
        s.ia_ManualSectBarNdx[j] =
            RequireBarSize(rules.manualBarIndex ? rules.manualBarIndex(index) : index, in.Section(), "bar size of a manual bar");
        s.are_SectBarDiam[j] = w.RealAt(2);
        s.are_SectBarArea[j] = w.RealAt(3);
        s.are_SectBarXc[j] = w.RealAt(4);
        s.are_SectBarYc[j] = w.RealAt(5);
        if (setsOffsetFlag)
            TakeOffsetFlag(s);
    }
}

} // namespace

bool WriteRebar(const SectionLineWriter& out, const SectionRec& s)
{
    const bool manual = UsesManualLayout(s);
    // The count of the layout in force decides: a manual layout keeps its bars whatever i_SectNumBars holds.
    if ((manual ? s.i_ManualNumBars : s.i_SectNumBars) <= 0) {
        out.Keyword(NoRebar);
        return false;
    }
    out.Keyword(s.b_SectRebarContinue ? SameAsAbove : NotSameAsAbove);
    const bool rectangular = s.i_SectRebarPattern == RectangularPattern;
    out.Keyword(manual ? Manual : rectangular ? Rectangular : InCircle);
    out.RealLine(s.SectFyBar, " = yield stress of bars (psi)");
    out.RealLine(s.SectRebarModulus, " = modulus of bars (psi)");
    if (manual) {
        const int count = RequireCount(s.i_ManualNumBars, MaxSectionBars, out.Section(), "manual bars");
        out.RealLine(s.SectRebarOffset, " = rebar offset (in)");
        out.IntLine(count, " = number of bars");
        const std::string comment = out.Comment(" Bar#, BarNdx, BarDiam (in), BarArea (sq in), Bar_Xc (in), Bar_Yc (in)");
        for (int j = 1; j <= count; ++j) {
            RequireBarSize(s.ia_ManualSectBarNdx[j], out.Section(), "bar size of a manual bar");
            out.Line(ValueLine()
                         .Text(Padded(j, 3))
                         .Int(s.ia_ManualSectBarNdx[j])
                         .Float(s.are_SectBarDiam[j])
                         .Float(s.are_SectBarArea[j])
                         .Float(s.are_SectBarXc[j])
                         .Float(s.are_SectBarYc[j])
                         .Comment(comment));
        }
        return false;
    }
    out.IntLine(s.i_SectNumBars, " = number of bars or bundles");
    out.IntLine(s.i_SectNumBarsInBundle, " = number of bars per bundle");
    if (rectangular) {
        out.IntLine(s.i_SectRebarNumberX, " = number of bars X direction");
        out.IntLine(s.i_SectRebarNumberY, " = number of bars Y direction");
    }
    out.IntLine(RequireBarSize(s.i_SectBarSize, out.Section(), "bar size"),
                out.Comment(" = rebar index", rectangular ? " = rebar index" : " = bar index"));
    // Both lines always stand, so that the reader stays in step; with no bar size chosen they carry 0.
    const std::string diameter = out.Comment(" = bar diameter (in)");
    const std::string area = out.Comment(" = bar area (sq. in.)", " = bar area (sq. mm)");
    if (s.i_SectBarSize < 0) {
        out.IntLine(0, diameter);
        out.IntLine(0, area);
    } else {
        out.Line(ValueLine().Float(s.SectBarDiam).Comment(diameter));
        out.Line(ValueLine().Float(s.SectBarArea).Comment(area));
    }
    out.RealLine(s.SectRebarCover, " = rebar cover (in)");
    out.RealLine(s.SectRebarOffset, " = rebar offset (in)");
    return rectangular;
}

const RebarLayoutRules CurrentRebarLayout = {true, nullptr};

bool ReadRebarData(SectionLineReader& in, SectionRec& s, const RebarLayoutRules& rules)
{
    const std::string first = in.Line();
    if (first == NoRebar) {
        s.b_SectRebarInCircle = false;
        s.i_SectNumBars = 0;
        s.i_SectNumBarsInBundle = 1;
        return false;
    }
    s.b_SectRebarContinue = first == SameAsAbove;
    const std::string layout = in.Line();
    const bool circle = layout == InCircle;
    const bool rectangular = rules.currentLayouts && layout == Rectangular;
    if (circle || rectangular) {
        if (circle) {
            s.b_SectRebarInCircle = true;
            s.i_SectRebarPattern = CirclePattern;
        } else {
            s.i_SectRebarPattern = RectangularPattern;
        }
        s.SectFyBar = in.RealValue();
        s.SectRebarModulus = in.RealValue();
        s.i_SectNumBars = in.IntValue();
        s.i_SectNumBarsInBundle = in.IntValue();
        if (rectangular) {
            s.i_SectRebarNumberX = in.IntValue();
            s.i_SectRebarNumberY = in.IntValue();
        }
        if (rules.currentLayouts)
            s.i_SectBarSize = RequireBarSize(in.IntValue(), in.Section(), "bar size");
        s.SectBarDiam = in.RealValue();
        const Real area = in.RealValue();
        if (rules.currentLayouts)
            s.SectBarArea = area;
        s.SectRebarCover = in.RealValue();
        s.SectRebarOffset = in.RealValue();
        TakeOffsetFlag(s);
        return rectangular;
    }
    s.b_SectRebarInCircle = false;
    s.i_SectRebarPattern = 2;
    s.SectFyBar = in.RealValue();
    s.SectRebarModulus = in.RealValue();
    // Any other layout line opens the bar list of the earlier formats, which has no offset.
    const bool current = rules.currentLayouts && layout == Manual;
    s.SectRebarOffset = current ? in.RealValue() : 0;
    s.i_ManualNumBars = in.Count(MaxSectionBars, "manual bars");
    s.i_SectNumBarsInBundle = 1;
    ReadBarRows(in, s, current, rules);
    return false;
}

void WriteConfinement(const SectionLineWriter& out, const SectionRec& s, bool rectangularRebar)
{
    if (!s.b_SectConfined) {
        out.Keyword(Unconfined);
        return;
    }
    out.Keyword(Confined);
    out.IntLine(s.i_SectConfRebarType, " = confinement rebar type. 1, spiral; 2, hoop");
    out.IntLine(RequireBarSize(s.i_SectConfBarSize, out.Section(), "bar size of the confinement"),
                " = confinenement rebar index");
    out.IntLine(s.i_SectConfBarnumber, " = number of confinenement rebars");
    if (rectangularRebar) {
        out.IntLine(s.i_SectConfLegsX, " = number of confinenement legs X direction");
        out.IntLine(s.i_SectConfLegsY, " = number of confinenement legs Y direction");
    }
    out.RealLine(s.SectConfFyBar, " = yield stress of confinement bar (psi)");
    out.RealLine(s.SectConfBarDiam, " = confinement bar diameter (in)");
    out.RealLine(s.SectConfBarArea, " = confinement bar area (sq. in)", " = confinement bar area (sq. mm)");
    out.RealLine(s.SectConfSpacing, " = confinement bar spacing (in)");
    if (s.b_SectUseHardening) {
        out.Keyword(Hardening);
        out.RealLine(s.SectConfFuFyBar, " = Fu/Fy ratio");
        out.RealLine(s.SectConfEshBar, " = Esh value");
        out.RealLine(s.SectConfEsuBar, " = Esu value");
    } else {
        out.Keyword(ElastoPlastic);
    }
}

void ReadConfinementData(SectionLineReader& in, SectionRec& s, bool rectangularRebar)
{
    if (in.Line() == Unconfined) {
        s.b_SectConfined = false;
        s.i_SectConfBarnumber = 0;
        return;
    }
    s.b_SectConfined = true;
    s.i_SectConfRebarType = in.IntValue();
    s.i_SectConfBarSize = RequireBarSize(in.IntValue(), in.Section(), "bar size of the confinement");
    s.i_SectConfBarnumber = in.IntValue();
    if (rectangularRebar) {
        s.i_SectConfLegsX = in.IntValue();
        s.i_SectConfLegsY = in.IntValue();
    }
    s.SectConfFyBar = in.RealValue();
    s.SectConfBarDiam = in.RealValue();
    s.SectConfBarArea = in.RealValue();
    s.SectConfSpacing = in.RealValue();
    s.b_SectUseHardening = in.Line() == Hardening;
    if (s.b_SectUseHardening) {
        s.SectConfFuFyBar = in.RealValue();
        s.SectConfEshBar = in.RealValue();
        s.SectConfEsuBar = in.RealValue();
    }
}

void WriteStrands(const SectionLineWriter& out, const SectionRec& s)
{
    const int section = out.Section();
    RequireStrandFamily(s.i_StrandFamilyType, section);
    const int count = RequireCount(s.i_SectNumStrands, MaxSectionBars, section, "strands");
    if (s.b_AutoPositionStrands) {
        out.Keyword(AutoStrands);
        out.IntLine(s.i_StrandFamilyType, " = Strand type: 0=PS250, 1=PS270, 2=ps300, 3=Sm145, 4=Sm160, 5=Def");
        RequireStrandSize(s.i_StrandFamilyType, s.i_StrandSizeNdxInFamily, section, "strand size index");
        std::string sizeComment = " = Strand size index";
        if (s.i_StrandFamilyType >= 0) {
            const int row = StrandTableIndex(s.i_StrandFamilyType, s.i_StrandSizeNdxInFamily);
            sizeComment += ", Diameter = " + FormatFixed(StrandDiameter(row), 4) + " (in) , Area = " +
                           FormatFixed(StrandArea(row), 4) + " (sq in)";
        }
        out.IntLine(s.i_StrandSizeNdxInFamily, sizeComment);
        out.IntLine(count, " = Number of Strands");
        out.RealLine(s.SectPrestressForce, " = Prestress force (lb)");
        out.RealLine(s.SectPrestressLoss, " = Prestress loss (decimal)");
        out.RealLine(s.SectStrandCover, " = Strand cover (in)");
        out.IntLine(s.i_StrandPatternType, " = Strand pattern: 0=circle, 1=square, 2=weak square");
        return;
    }
    out.Keyword(ManualStrands);
    out.IntLine(s.i_StrandFamilyType, " = Strand type: 0=PS250, 1=PS270, 2=ps300, 3=Sm145, 4=Sm160, 5=Def. Bars");
    out.IntLine(count, " = Number of Strands");
    out.RealLine(s.SectPrestressForce, " = Prestress force (lb)");
    out.RealLine(s.SectPrestressLoss, " = Prestress loss (decimal)");
    const std::string comment = out.Comment(" = Strand#, SizeNdx, Xc (in), Yc (in)");
    for (int j = 1; j <= count; ++j) {
        const int size = s.ia_StrandManualSizeIndexInFamily[j];
        RequireStrandSize(s.i_StrandFamilyType, size, section, "strand size index");
        out.Text(std::to_string(j) + "\t" + std::to_string(size) + "   " + LongReal(s.are_SectBarXc[j]) + "   " +
                 LongReal(s.are_SectBarYc[j]) + comment);
    }
}

void ReadStrandData(SectionLineReader& in, SectionRec& s)
{
    const int section = in.Section();
    s.b_AutoPositionStrands = in.Line() == AutoStrands;
    s.i_StrandFamilyType = in.IntValue();
    RequireStrandFamily(s.i_StrandFamilyType, section);
    if (s.b_AutoPositionStrands) {
        s.i_StrandSizeNdxInFamily = in.IntValue();
        RequireStrandSize(s.i_StrandFamilyType, s.i_StrandSizeNdxInFamily, section, "strand size index");
        s.i_SectNumStrands = in.Count(MaxSectionBars, "strands");
        s.SectPrestressForce = in.RealValue();
        s.b_UsingInputPrestressingForce = true;
        s.SectPrestressLoss = in.RealValue();
        s.SectStrandCover = in.RealValue();
        s.i_StrandPatternType = in.IntValue();
        for (int j = 1; j <= s.i_SectNumStrands; ++j)
            s.ia_StrandManualSizeIndexInFamily[j] = s.i_StrandSizeNdxInFamily;
        return;
    }
    s.i_SectNumStrands = in.Count(MaxSectionBars, "strands");
    s.SectPrestressForce = in.RealValue();
    s.b_UsingInputPrestressingForce = true;
    s.SectPrestressLoss = in.RealValue();
    for (int j = 1; j <= s.i_SectNumStrands; ++j) {
        const LineWords w = in.Values();
        s.ia_StrandManualSizeIndexInFamily[j] = w.IntegerAt(1);
        RequireStrandSize(s.i_StrandFamilyType, s.ia_StrandManualSizeIndexInFamily[j], section, "strand size index");
        s.are_SectBarXc[j] = w.RealAt(2);
        s.are_SectBarYc[j] = w.RealAt(3);
    }
}
