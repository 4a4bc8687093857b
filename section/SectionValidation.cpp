#include "section/SectionValidation.h"

#include "components/numbers/NumberText.h"
#include "model/BarLayouts.h"
#include "model/InputCodes.h"
#include "model/SectionTypes.h"
#include "model/RebarTables.h"
#include "model/UnitSystem.h"
#include "model/SectionsLines.h"
#include "section/SectionScene.h"
#include "section/SectionTypePages.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* CR = "\r";


class Checks {
public:
    Checks(int k, std::vector<SectionIssue>& issues) : n_(std::to_string(k)), issues_(issues) {}

    const std::string& N() const { return n_; }

    // A value that is not a number is not greater than 0 either.
    void Positive(const std::string& text, Real value, SectionIssueKind kind = SectionIssueKind::Error)
    {
        if (!(value > 0))
            Add(kind, text + " for Section " + n_ + " is less than or equal to 0.0");
    }
    // A value the user may leave at 0 for none given, as a shear capacity the analysis then computes or omits.
    void NotNegative(const std::string& text, Real value)
    {
        if (!(value >= 0))
            Add(SectionIssueKind::Error, text + " for Section " + n_ + " is less than 0.0");
    }
    void Count(const std::string& text, int count)
    {
        if (count <= 0)
            Add(SectionIssueKind::Error, text + " for Section " + n_ + " is less than or equal to 0");
    }
    void Confirmed(const std::string& text, Real value)
    {
        if (!(value > 0))
            Add(SectionIssueKind::Confirm, text + " for Section " + n_ + " is less than or equal to 0" + CR + CR +
                                               "Press OK if OK or No to change.");
    }
    void Add(SectionIssueKind kind, std::string text) { issues_.push_back({kind, std::move(text)}); }

private:
    std::string n_;
    std::vector<SectionIssue>& issues_;
};

int BarsOf(const SectionRec& s)
{
    return s.b_SectRebarInCircle ? s.i_SectNumBars : s.i_ManualNumBars;
}

void RebarCircleFits(Checks& c, const SectionRec& s)
{
    const Real d = s.SectWidthDiameter;
    const Real circle =
        s.i_SectNumBars <= 0 ? 0 : 2 * std::sqrt(s.are_SectBarXc[1] * s.are_SectBarXc[1] + s.are_SectBarYc[1] * s.are_SectBarYc[1]);
    if (d >= circle)
        return;
    c.Add(SectionIssueKind::Error,
          "There appears to be an error with the rebar dimensioning data for Section " + c.N() + CR + CR +
              "Number of rebar = " + std::to_string(s.i_SectNumBars) + CR +
              "Diameter of shaft = " + FormatFixedKeepingValue(d, 3) + CR +
              "Diameter of rebar circle = " + FormatFixed(circle, 3) + CR + CR +
              "The diameter of the rebar circle must be smaller than the shaft diameter. "
              "This problem can be corrected either by setting the number of bars to zero "
              "or by editing the rebar data until its cross-section is properly displayed.");
}

// A bar of no area would reach the analysis as no steel at all.
void BarAreas(Checks& c, const SectionRec& s)
{
    if (BarsOf(s) <= 0)
        return;
    if (!BarsPlacedByHand(s)) {
        c.Positive("The Bar Area", s.SectBarArea);
        // The section holds 300 bar positions, bundled or single.
        const long long total = static_cast<long long>(s.i_SectNumBars) * std::max(1, s.i_SectNumBarsInBundle);
        if (total > MaxSectionBars)
            c.Add(SectionIssueKind::Error, "The Number of Bars for Section " + c.N() + " is " + std::to_string(total) +
                                               ", more than the " + std::to_string(MaxSectionBars) +
                                               " bars a section can hold");
        return;
    }
    for (int i = 1; i <= s.i_ManualNumBars && i <= MaxSectionBars; ++i)
        c.Positive("The Area of Bar " + std::to_string(i), s.are_SectBarArea[i]);
}

// Bars placed automatically must lie inside the cover and apart from one another: bars that overlap, or a
// cover that leaves no room for them, would be counted as steel the section cannot hold.
void BarsFit(Checks& c, const SectionRec& s, int units)
{
    if (BarsPlacedByHand(s) || BarsOf(s) <= 0)
        return;
    const Real size = IsOfForm(s.i_SectionType, SectionForm::Rectangular) ? std::min(s.SectRectWidth, s.SectRectDepth)
                                                                  : s.SectWidthDiameter;
    if (size > 0 && s.SectRebarCover > size / 2) {
        c.Add(SectionIssueKind::Error, "The specified rebar cover for Section " + c.N() +
                                           " is greater than one-half of the pile diameter." + CR + CR +
                                           "Correct the value specified for rebar cover.");
        return;
    }
    // The layout the drawing and its cage memo show, so that OK refuses what the editor shows as no cage.
    const std::optional<BarLayout> layout = BuildSectionView(s, {units, &ApplicationRebars(), false}).barLayout;
    if (layout && layout->status == LayoutStatus::DoesNotFit) {
        c.Add(SectionIssueKind::Error, "The specified rebar cover for Section " + c.N() +
                                           " leaves no room for the bars inside the section." + CR + CR +
                                           "Reduce the cover or the size of the bars.");
        return;
    }
    if (layout && layout->Placed() && layout->closestGap && *layout->closestGap < 0)
        c.Add(SectionIssueKind::Error, "The bars of Section " + c.N() + " overlap: Bar Spacing = " +
                                           FormatFixed(*layout->closestGap, 2) + " " +
                                           (units == USCSUnits ? "in" : "mm") + "." + CR + CR +
                                           "Reduce the number or the size of the bars, or their cover.");
}

// A pipe or casing whose wall reaches half its diameter has no bore: a pipe would be analysed as a solid bar,
// and a casing would leave no room for the concrete it holds.
void WallLeavesABore(Checks& c, const std::string& what, Real diameter, Real wall)
{
    if (diameter > 0 && wall >= diameter / 2)
        c.Add(SectionIssueKind::Error, "The wall thickness of the " + what + " of Section " + c.N() +
                                           " is one-half of its diameter or more.");
}

bool RoundElasticShape(int shape)
{
    return shape == 2 || shape == 3 || shape == 9;
}

// The elastic shapes whose bottom values are given apart from the top's: the rest have one set of values.
bool ElasticShapeHasBottom(int shape)
{
    return shape == 1 || shape == 6 || RoundElasticShape(shape);
}

void Elastic(Checks& c, const TProgramData& data, const SectionRec& s, bool plastic)
{
    const int shape = s.i_Geometric_Shape;
    const bool round = RoundElasticShape(shape);
    const bool pole = shape == 6;
    c.Positive(round ? "The Section Top Diameter" : pole ? "The Section Top Emb. Pole Diameter" : "The Section Top Width",
               s.SectEWidthTop);
    c.Positive("The Section Top Area", s.SectEAreaTop);
    c.Positive("The Moment of Inertia at the Top of Section", s.SectEInertiaTop);
    if (plastic) {
        c.Positive("The Modulus of Elasticity", s.ElasticSectionModulus);
        c.Positive("The Section Moment Capacity at Top of Section", s.SectTopMomentCapacity);
    } else {
        c.Positive("Modulus of Elasticity", s.ElasticSectionModulus);
    }
    if (ElasticShapeHasBottom(shape)) {
        c.Positive(round  ? "The Section Bottom Diameter"
                   : pole ? "The Section Bottom Emb. Pole Diameter"
                          : "The Section Bottom Width",
                   s.SectEWidthBot);
        c.Positive("The Section Bottom Area", s.SectEAreaBot);
        c.Positive("The Moment of Inertia at the Bottom of Section", s.SectEInertiaBot);
        if (plastic)
            c.Positive("The Section Moment Capacity Bottom", s.SectBotMomentCapacity);
    }
    if (!plastic && data.b_UseLRFD)
        c.Add(SectionIssueKind::Error,
              std::string("Piles with elastic sections cannot be analyzed using LRFD analysis because moment capacity is "
                          "not specified or computed.") +
                  CR + CR +
                  "You must either re-define this section as an elastic-plastic section with a specified moment "
                  "capacity or turn off the LRFD analysis option.");
}

// A negative capacity would not count as given: the LRFD run would find no shear capacity and check nothing.
void ShearCapacitiesNotNegative(Checks& c, const SectionRec& s, ShearCapacities shear)
{
    if (shear == ShearCapacities::Top)
        c.NotNegative("The Shear Capacity", s.SectTopShearCapacity);
    if (shear != ShearCapacities::TopAndBottom)
        return;
    c.NotNegative("The Shear Capacity at Top of Section", s.SectTopShearCapacity);
    if (ElasticShapeHasBottom(s.i_Geometric_Shape))
        c.NotNegative("The Shear Capacity at Bottom of Section", s.SectBotShearCapacity);
}

void NonlinearBending(Checks& c, const SectionRec& s)
{
    if (s.b_InpNLEI_InputMvsCurv && !s.b_InpNLEI_InputMvsEI)
        c.Count("The Number of Axial Thrusts", s.i_InpNLEI_Num_AxialThrusts);
    const int thrusts = std::min(s.i_InpNLEI_Num_AxialThrusts, MaxNLEIThrusts);
    for (int t = 1; t <= thrusts; ++t) {
        const int points = std::min(s.i_InpNLEI_NumPointsPerThrust[t], MaxNLEIPointsPerThrust);
        const std::string where = ", Thrust " + std::to_string(t);
        if (s.b_InpNLEI_InputMvsEI) {
            for (int i = 1; i <= points; ++i)
                if (!(s.Sect_InpNLEI_EI[i][t] > 0))
                    c.Add(SectionIssueKind::Error,
                          "A number less than or equal to 0.0 was entered for EI for a section with defined non-linear "
                          "bending properties (user-input EI vs. Moment relationship).The incorrect value was entered "
                          "for Section " +
                              c.N() + where + ", Line " + std::to_string(i) + "." + CR + CR +
                              "All input values for EI must be greater than zero to avoid computation errors.");
        } else if (s.b_InpNLEI_InputMvsCurv) {
            // The bending stiffness is the slope of the table: it needs two points, and each point a moment
            // and a curvature beyond the one before.
            if (points < 2) {
                c.Add(SectionIssueKind::Error, "The moment-curvature table of Section " + c.N() + where +
                                                   " has fewer than 2 points.");
                continue;
            }
            Real moment = 0, curvature = 0;
            for (int i = 1; i <= points; ++i) {
                const Real m = s.Sect_InpNLEI_Moment[i][t], phi = s.Sect_InpNLEI_Curvature[i][t];
                if (!(m > moment) || !(phi > curvature))
                    c.Add(SectionIssueKind::Error,
                          "The moment and the curvature must be greater than 0.0 and increase from line to line. "
                          "The incorrect values were entered for Section " +
                              c.N() + where + ", Line " + std::to_string(i) + ".");
                moment = std::max(moment, m);
                curvature = std::max(curvature, phi);
            }
        }
    }
}

void SteelDimensions(Checks& c, const SectionRec& s, bool pipe)
{
    if (pipe) {
        c.Positive("The Section Diameter", s.SectWidthDiameter);
        c.Positive("The Wall Thickness", s.SectCasingWallThick);
    } else {
        c.Positive("The Flange Width", s.SectRectWidth);
        c.Positive("The Section Depth", s.SectRectDepth);
        c.Positive("The Flange Thickness", s.FlangeThickness);
        c.Positive("The Web Thickness", s.WebThickness);
    }
    c.Positive("The Yield Stress of Steel", s.SectFyCasing);
    c.Positive("The Elastic Modulus of Steel", s.SectPileCasingModulus);
}

} // namespace

std::vector<SectionIssue> ValidateSection(const TProgramData& data, const SectionRec& s, int k, bool interactive)
{
    std::vector<SectionIssue> issues;
    Checks c(k, issues);
    if (data.i_AnalysisType != AnalysisType::SectionEIOnly)
        c.Positive("The length of Section", s.SectLength);
    const SectionTypeInfo* type = FindSectionType(s.i_SectionType);
    if (!type)
        return issues;
    const int bars = BarsOf(s);
    auto wall = [&](const std::string& text, Real value) {
        if (interactive)
            c.Confirmed(text, value);
        else
            c.Positive(text, value, SectionIssueKind::Warning);
    };
    switch (type->form) {
    case SectionForm::Rectangular:
        c.Positive("The Section Width", s.SectRectWidth);
        c.Positive("The Section Depth", s.SectRectDepth);
        c.Positive("The Concrete Compressive Strength", s.SectFpc);
        c.Count("The Number of Bars", bars);
        c.Positive("The Yield Stress of Rebar", s.SectFyBar);
        c.Positive("The Elastic Modulus of Rebar", s.SectRebarModulus);
        BarAreas(c, s);
        BarsFit(c, s, data.Units());
        break;
    case SectionForm::DrilledShaft:
        c.Positive("The Section Width", s.SectWidthDiameter);
        c.Positive("The Concrete Compressive Strength", s.SectFpc);
        c.Count("The Number of Bars", bars);
        c.Positive("The Yield Stress of Rebar", s.SectFyBar);
        c.Positive("The Elastic Modulus of Bars", s.SectRebarModulus);
        BarAreas(c, s);
        RebarCircleFits(c, s);
        BarsFit(c, s, data.Units());
        break;
    case SectionForm::CasedShaft:
        c.Positive("The Section Diameter", s.SectWidthDiameter);
        c.Positive("The Concrete Compressive Strength", s.SectFpc);
        c.Positive("The Wall Thickness of Casing", s.SectCasingWallThick);
        c.Positive("The Elastic Modulus of Casing", s.SectPileCasingModulus);
        WallLeavesABore(c, "casing", s.SectWidthDiameter, s.SectCasingWallThick);
        c.Positive("The Yield Stress of Casing", s.SectFyCasing);
        if (bars > 0) {
            c.Positive("The Elastic Modulus of Rebars", s.SectRebarModulus);
            BarAreas(c, s);
            BarsFit(c, s, data.Units());
        }
        RebarCircleFits(c, s);
        break;
    case SectionForm::CasedShaftWithCore:
        c.Positive("The Section Diameter", s.SectWidthDiameter);
        c.Positive("The Concrete Compressive Strength", s.SectFpc);
        wall("The Wall Thickness of Casing", s.SectCasingWallThick);
        c.Positive("The Elastic Modulus of Casing", s.SectPileCasingModulus);
        WallLeavesABore(c, "casing", s.SectWidthDiameter, s.SectCasingWallThick);
        c.Positive("The Yield Stress of Casing", s.SectFyCasing);
        if (s.i_CoreType == CoreType::Pipe) {
            wall("The Wall Thickness of Core ", s.SectCoreWallThick);
            c.Positive("The Elastic Modulus of Core", s.SectEmodCore);
            c.Positive("The Yield Stress of Core", s.SectFyCore);
        }
        if (bars > 0) {
            c.Positive("The Elastic Modulus of Rebar", s.SectRebarModulus);
            BarAreas(c, s);
            BarsFit(c, s, data.Units());
        }
        RebarCircleFits(c, s);
        break;
    case SectionForm::SteelPipe:
        c.Positive("The Section Diameter", s.SectWidthDiameter);
        c.Positive("The Steel Pipe Wall Thickness", s.SectCasingWallThick);
        c.Positive("The Elastic Modulus of Steel Pipe", s.SectPileCasingModulus);
        c.Positive("The Yield Stress of Steel Pipe", s.SectFyCasing);
        WallLeavesABore(c, "pipe", s.SectWidthDiameter, s.SectCasingWallThick);
        break;
    case SectionForm::Elastic: Elastic(c, data, s, false); break;
    case SectionForm::ElasticPlastic: Elastic(c, data, s, true); break;
    case SectionForm::NonlinearEI: NonlinearBending(c, s); break;
    case SectionForm::Micropile:
        // The values of its own page, the only one it shows: the casing's diameter, the grout and the casing.
        c.Positive("The Section Width", s.SectMPCasingDiameter);
        c.Positive("The Concrete Strength", s.SectMPFpc);
        c.Positive("The Casing Yield Stress", s.SectMPFyCasing);
        c.Positive("The Steel Modulus", s.SectMPCasingModulus);
        break;
    case SectionForm::SteelH: SteelDimensions(c, s, false); break;
    case SectionForm::RolledShape:
        if (!s.AISCshape)
            c.Add(SectionIssueKind::Error, "No steel shape has been chosen for Section " + c.N());
        else
            SteelDimensions(c, s, s.AISCitype == AISCPipeFamily);
        break;
    case SectionForm::Prestressed:
        if (type->outline == PrestressOutline::Round)
            c.Positive("The Section Diameter", s.SectWidthDiameter);
        else
            c.Positive("The Section Width", s.SectRectWidth);
        c.Positive("The Concrete Compressive Strength", s.SectFpc);
        c.Positive("The Prestress Force Before Losses", s.SectPrestressForce);
        c.Positive("The Fraction of Loss of Prestress", s.SectPrestressLoss);
        c.Count("The Number of Strands", s.i_SectNumStrands);
        if (s.i_StrandSizeNdxInFamily < 0)
            c.Add(SectionIssueKind::Error, "No strand size has been chosen for Section " + c.N());
        break;
    }
    ShearCapacitiesNotNegative(c, s, type->shear);
    return issues;
}
