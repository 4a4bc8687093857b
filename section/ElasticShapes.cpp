#include "section/ElasticShapes.h"

#include "model/InputCodes.h"
#include "model/SectionTypes.h"
#include "section/CodeItemMap.h"

#include <numbers>

const std::array<const char*, NumElasticShapes> ShapeComboItems = {
    "Select Shape",       "General",           "Rectangular",      "Circular without Void", "Pipe",
    "H-Pile Strong Axis", "H-Pile Weak Axis",  "AISC Strong Axis", "AISC Weak Axis",        "Embedded Pole"};

const std::array<std::pair<const char*, const char*>, 6> CopyTopToBottomBoxes = {{
    {"SectionTopWidthDataEdit", "SectionBottomWidthDataEdit"},
    {"TopDimDataEdit", "BotDimDataEdit"},
    {"SectionTopAreaDataEdit", "SectionBottomAreaDataEdit"},
    {"SectionTopInertiaDataEdit", "SectionBottomInertiaDataEdit"},
    {"SectionTopCapacityDataEdit", "SectionBottomCapacityDataEdit"},
    {"SectionTopShearCapDataEdit", "SectionBotShearCapDataEdit"},
}};

namespace {

// List item of each shape code.
constexpr CodeItemMap<NumElasticShapes> ComboItems = {{0, 2, 3, 4, 5, 6, 9, 7, 8, 1}};

struct ShapeTexts {
    const char* elastic;         // section type 11
    const char* withCapacity;    // section type 12
};

// Shapes 1..9.
const ShapeTexts Descriptions[NumElasticShapes - 1] = {
    {"The rectangular elastic section shape allows the user to analyze a rectangular section defined only by its width, depth, cross-sectional area, and moment of inertia. This shape cannot model a nonlinear or yielding pile. The designing engineer must check the magnitude of moment developed in the pile against the allowable moment capacity  for the pile being analyzed. The user may model tapered piles by entering different values at the top and bottom of the section.",
     "The rectangular elastic section shape with specified moment capacity allows the user to analyze a rectangular section defined only by its width, depth, cross-sectional area, moment of inertia, and specified moment capacity. This shape models a pile with nonlinear bending properties. The user may model tapered piles by entering different values at the top and bottom of the section."},
    {"The circular elastic section shape allows the user to analyze a circular section defined only by its diameter, cross-sectional area, and moment of inertia. This shape cannot model a nonlinear or yielding pile. The designing engineer must check the magnitude of moment developed in the pile against the allowable moment capacity for the pile being analyzed. The user may model tapered piles by entering different values at the top and bottom of the section.",
     "The circular elastic section shape with specified moment capacity allows the user to analyze a circular section defined only by its diameter, cross-sectional area, moment of inertia, and specified moment capacity. This shape models a pile with nonlinear bending properties. The user may model tapered piles by entering different values at the top and bottom of the section."},
    {"The circular pipe elastic section shape allows the user to analyze a circular pipe section defined only by its diameter, wall thickness, cross-sectional area, and moment of inertia. This shape cannot model a nonlinear or yielding pile. The designing engineer must check the magnitude of moment developed in the pile against the allowable moment capacity for the pile being analyzed. The user may model tapered piles by entering different values at the top and bottom of the section.",
     "The circular pipe elastic section shape with specified moment capacity allows the user to analyze a pipe section defined only by its diameter, cross-sectional area, moment of inertia, and specified moment capacity. This shape models a pile with nonlinear bending properties. The user may model tapered piles by entering different values at the top and bottom of the section."},
    {"The strong H-pile elastic section shape allows the user to analyze a elastic H-pile defined only by its structural dimensions. The cross-sectional area, and moment of inertia can be computed by pressing the button above or the user may enter values from a design handbook for area and moment of inertia of the cross-section. The user should check the compact section requirements for the H-pile when computing the specified moment capacity to determine if the flanges can buckle at stresses lower than the yield stress of steel.",
     "The strong H-pile elastic section shape with specified moment capacity allows the user to analyze an H-pile defined only by its structural dimensions and specified moment capacity. The cross-sectional area, and moment of inertia can be computed by pressing the button above or the user may enter values from a design handbook for area and moment of inertia of the cross-section. This shape models a pile with nonlinear bending properties. The user should check the compact section requirements for the H-pile when computing the specified moment capacity to determine if the flanges can buckle at stresses lower than the yield stress of steel."},
    {"The weak H-pile elastic section shape allows the user to analyze a elastic H-pile defined only by its structural dimensions. The cross-sectional area, and moment of inertia can be computed by pressing the button above or the user may enter values from a design handbook for area and moment of inertia of the cross-section. The designing engineer must check the magnitude of bending stresses developed in the pile against the allowable compact section stresses for the pile being analyzed. ",
     // The weak-axis H-pile with a specified capacity, worded as its strong-axis twin.
     "The weak H-pile elastic section shape with specified moment capacity allows the user to analyze an H-pile "
     "defined only by its structural dimensions and specified moment capacity. The cross-sectional area, and moment "
     "of inertia can be computed by pressing the button above or the user may enter values from a design handbook "
     "for area and moment of inertia of the cross-section. This shape models a pile with nonlinear bending "
     "properties. The user should check the compact section requirements for the H-pile when computing the "
     "specified moment capacity to determine if the flanges can buckle at stresses lower than the yield stress of "
     "steel."},
    {"The embedded pole shape allows the user to analyze a circular section defined only by its diameter, cross-sectional area, and moment of inertia. This section is placed in a pre-drilled hole and backfilled. This shape cannot model a nonlinear or yielding pile. The designing engineer must check the magnitude of moment developed in the pile against the allowable moment capacity for the pile being analyzed. The user may model tapered piles by entering different values at the top and bottom of the section.",
     "The embedded pole shape with specified moment capacity allows the user to analyze a circular section defined only by its diameter, cross-sectional area, moment of inertia, and specified moment capacity. This section is placed in a pre-drilled hole and backfilled. This shape models a pile with nonlinear bending properties. The user may model tapered piles by entering different values at the top and bottom of the section."},
    {"The strong AISC elastic section shape with specified moment capacity allows the user to analyze an AISC section defined only by its structural dimensions and specified moment capacity. The cross-sectional dimensions,area, and moment of inertia are obtained from AISC tablesThis shape cannot model a nonlinear or yielding pile. The designing engineer must check the magnitude of moment developed in the pile against the allowable moment capacity The user should check the compact section requirements for the AISC Section when computing the specified moment capacity to determine if the flanges can buckle at stresses lower than the yield stress of steel.",
     "The strong AISC elastic-plastic section shape with specified moment capacity allows the user to analyze an H-pile defined only by its structural dimensions and specified moment capacity. The cross-sectional dimensions,area, and moment of inertia are obtained from AISC tablesThis shape models a pile with nonlinear bending properties. The user should check the compact section requirements for the AISC when computing the specified moment capacity to determine if the flanges can buckle at stresses lower than the yield stress of steel."},
    {"The weak AISC elastic section shape with specified moment capacity allows the user to analyze an AISC section defined only by its structural dimensions and specified moment capacity. The cross-sectional dimensions,area, and moment of inertia are obtained from AISC tablesThis shape cannot model a nonlinear or yielding pile. The designing engineer must check the magnitude of moment developed in the pile against the allowable moment capacity The user should check the compact section requirements for the AISC Section when computing the specified moment capacity to determine if the flanges can buckle at stresses lower than the yield stress of steel.",
     "The weak AISC elastic-plastic section shape with specified moment capacity allows the user to analyze an H-pile defined only by its structural dimensions and specified moment capacity. The cross-sectional dimensions,area, and moment of inertia are obtained from AISC tablesThis shape models a pile with nonlinear bending properties. The user should check the compact section requirements for the AISC when computing the specified moment capacity to determine if the flanges can buckle at stresses lower than the yield stress of steel."},
    {"The general elastic section shape allows the user to analyze a general section defined only by its equivalent diameter, cross-sectional area, and moment of inertia. This shape cannot model a nonlinear or yielding pile. The designing engineer must check the magnitude of moment developed in the pile against the allowable moment capacity for the pile being analyzed. The user may model tapered piles by entering different values at the top and bottom of the section.",
     "The general elastic section shape with specified moment capacity allows the user to analyze a general section defined only by its equivalent diameter, cross-sectional area, moment of inertia, and specified moment capacity. This shape models a pile with nonlinear bending properties. The user may model tapered piles by entering different values at the top and bottom of the section."},
};


void DisableFlangeAndWeb(ControlState& c)
{
    c.Disable({"FlangeThicknessDataEdit", "WebThicknessDataEdit"});
}

void EnableTopBoxes(ControlState& c)
{
    c.Enable({"SectionTopWidthDataEdit", "SectionTopAreaDataEdit", "SectionTopInertiaDataEdit", "TopDimDataEdit"});
}

void EnableBottomBoxes(ControlState& c)
{
    c.Enable({"SectionBottomWidthDataEdit", "SectionBottomAreaDataEdit", "SectionBottomInertiaDataEdit",
              "BotDimDataEdit"});
}

void EnableWidthAreaInertia(ControlState& c)
{
    c.Enable({"SectionTopWidthDataEdit", "SectionTopAreaDataEdit", "SectionTopInertiaDataEdit",
              "SectionBottomWidthDataEdit", "SectionBottomAreaDataEdit", "SectionBottomInertiaDataEdit"});
}

void ZeroBottomValues(ControlState& c)
{
    for (const char* box : {"SectionBottomWidthDataEdit", "SectionBottomAreaDataEdit", "SectionBottomInertiaDataEdit",
                            "BotDimDataEdit", "SectionBottomCapacityDataEdit", "SectionBotShearCapDataEdit"})
        c.SetValue(box, 0);
}

void DisableDimsWithoutHints(ControlState& c)
{
    for (const char* box : {"TopDimDataEdit", "BotDimDataEdit", "FlangeThicknessDataEdit", "WebThicknessDataEdit"}) {
        c.SetEnabled(box, false);
        c.SetHint(box, "");
    }
}

// Shapes with one set of values offer only the top capacities.
bool HasOneSetOfValues(int shapeCode)
{
    return shapeCode == HPileStrongShapeCode || shapeCode == HPileWeakShapeCode || shapeCode == AiscStrongShapeCode ||
           shapeCode == AiscWeakShapeCode;
}

void ApplySectionType(ControlState& c, int shapeCode, int sectionType)
{
    const ShapeTexts& texts = Descriptions[shapeCode - 1];
    if (IsOfForm(sectionType, SectionForm::Elastic)) {
        c.Disable({"SectionTopCapacityDataEdit", "SectionBottomCapacityDataEdit", "SectionTopShearCapDataEdit",
                   "SectionBotShearCapDataEdit"});
        c.SetCaption("ShapeMemo", texts.elastic);
    } else if (IsOfForm(sectionType, SectionForm::ElasticPlastic)) {
        const bool topOnly = HasOneSetOfValues(shapeCode);
        c.Enable({"SectionTopCapacityDataEdit", "SectionTopShearCapDataEdit"});
        c.SetEnabled("SectionBottomCapacityDataEdit", !topOnly);
        c.SetEnabled("SectionBotShearCapDataEdit", !topOnly);
        if (!topOnly)
            c.SetVisible("SectionBotShearCapDataEdit", true);
        c.SetCaption("ShapeMemo", texts.withCapacity);
    }
}

} // namespace

int ShapeCodeToComboIndex(int shapeCode)
{
    return ComboItems.ItemOf(shapeCode);
}

int ComboIndexToShapeCode(int comboIndex)
{
    return ComboItems.CodeOf(comboIndex);
}

void ApplyElasticShapeLabels(EditorRules& rules, int shapeCode, int sectionType)
{
    ControlState& c = rules.controls;
    c.Disable({"TopDimDataEdit", "BotDimDataEdit"});
    c.SetCaption("TopDimDataEdit", "No data required");
    c.Disable({"XsectDiamDataEdit"});
    c.SetCaption("XsectWidthDataEdit", "Section Width");
    c.Disable({"XsectWidthDataEdit"});
    c.Hide({"AISCGroupBox"});
    rules.steelShapeInUse = false;
    c.Enable({"ElasticEModulusDataEdit"});

    switch (shapeCode) {
    case RectangularShapeCode:
    case PipeShapeCode:
        c.SetCaption("SectionTopWidthDataEdit", shapeCode == PipeShapeCode ? "Elas. Sect. Diam. " : "Elas. Sect. Width, ");
        c.SetCaption("TopDimDataEdit", shapeCode == PipeShapeCode ? "Wall Thickness" : "Elas. Sect. Depth, ");
        c.Enable({"AtBottomLabel"});
        EnableTopBoxes(c);
        EnableBottomBoxes(c);
        c.Enable({"ComputeInertiaButton", "CopyTopToBottomButton"});
        DisableFlangeAndWeb(c);
        break;
    case CircularShapeCode:
        c.SetCaption("SectionTopWidthDataEdit", "Elas. Sect. Diam., ");
        c.SetCaption("TopDimDataEdit", "No data required");
        c.Enable({"AtBottomLabel"});
        EnableWidthAreaInertia(c);
        c.Enable({"ComputeInertiaButton", "CopyTopToBottomButton"});
        c.Disable({"TopDimDataEdit", "BotDimDataEdit"});
        DisableFlangeAndWeb(c);
        break;
    case HPileStrongShapeCode:
    case HPileWeakShapeCode:
        c.SetCaption("SectionTopWidthDataEdit", "HP Flange Wid., ");
        c.SetCaption("TopDimDataEdit", "H-Pile Depth");
        EnableTopBoxes(c);
        c.Enable({"FlangeThicknessDataEdit", "WebThicknessDataEdit", "ComputeInertiaButton"});
        c.Disable({"AtBottomLabel", "SectionBottomWidthDataEdit", "SectionBottomAreaDataEdit",
                   "SectionBottomInertiaDataEdit", "BotDimDataEdit", "CopyTopToBottomButton",
                   "SectionBottomCapacityDataEdit", "SectionBotShearCapDataEdit"});
        ZeroBottomValues(c);
        break;
    case EmbeddedPoleShapeCode:
        c.SetCaption("SectionTopWidthDataEdit", "Emb. Pole Diam.");
        c.SetCaption("TopDimDataEdit", "No data required");
        c.SetCaption("XsectDiamDataEdit", "Drilled Diameter");
        c.Enable({"AtBottomLabel"});
        EnableTopBoxes(c);
        c.Enable({"SectionTopCapacityDataEdit", "SectionBottomCapacityDataEdit", "ElasticEModulusDataEdit"});
        EnableBottomBoxes(c);
        c.Enable({"ComputeInertiaButton", "CopyTopToBottomButton"});
        break;
    case AiscStrongShapeCode:
    case AiscWeakShapeCode:
        c.Enable({"ElasticEModulusDataEdit"});
        c.Disable({"SectionTopWidthDataEdit", "SectionTopAreaDataEdit", "SectionTopInertiaDataEdit", "TopDimDataEdit",
                   "SectionBottomWidthDataEdit", "SectionBottomAreaDataEdit", "SectionBottomInertiaDataEdit",
                   "BotDimDataEdit", "ComputeInertiaButton", "CopyTopToBottomButton"});
        DisableFlangeAndWeb(c);
        ZeroBottomValues(c);
        break;
    case GeneralShapeCode:
        c.SetCaption("SectionTopWidthDataEdit", "Equiv. Sect. Diam., ");
        c.SetCaption("TopDimDataEdit", "No data required");
        c.Enable({"AtBottomLabel"});
        EnableWidthAreaInertia(c);
        c.Enable({"ElasticEModulusDataEdit", "CopyTopToBottomButton"});
        DisableDimsWithoutHints(c);
        c.Disable({"ComputeInertiaButton"});
        break;
    default:
        // No shape chosen: nothing to enter, nothing to draw.
        c.SetCaption("TopDimDataEdit", "No data required");
        c.Disable({"SectionTopWidthDataEdit", "SectionTopAreaDataEdit", "SectionTopInertiaDataEdit", "TopDimDataEdit",
                   "SectionBottomWidthDataEdit", "SectionBottomAreaDataEdit", "SectionBottomInertiaDataEdit",
                   "BotDimDataEdit", "ComputeInertiaButton", "CopyTopToBottomButton", "SectionTopCapacityDataEdit",
                   "SectionBottomCapacityDataEdit", "SectionTopShearCapDataEdit", "SectionBotShearCapDataEdit",
                   "ElasticEModulusDataEdit"});
        DisableFlangeAndWeb(c);
        rules.drawingEnabled = false;
        return;
    }
    ApplySectionType(c, shapeCode, sectionType);
    if (shapeCode == EmbeddedPoleShapeCode) {
        c.Enable({"XsectDiamDataEdit"});
        DisableDimsWithoutHints(c);
    }
    if (shapeCode == AiscStrongShapeCode || shapeCode == AiscWeakShapeCode) {
        c.Show({"AISCGroupBox"});
        rules.steelShapeInUse = true;
        rules.takeSteelShape = true;
    }
    rules.drawingEnabled = true;
}

EditorRules ElasticShapeLabels(int shapeCode, int sectionType)
{
    EditorRules rules;
    ApplyElasticShapeLabels(rules, shapeCode, sectionType);
    return rules;
}

std::optional<std::string> ShapeChangeWarning(int comboIndex)
{
    if (comboIndex < 2)
        return std::nullopt;
    return "Remember to click the button to Compute Mom. of Inertia and Areas and Draw Section if changing section "
           "shape and to click the button to copy properties from top to bottom if modelling a non-tapered section "
           "that is not an H-pile section.";
}

ElasticComputation ComputeElasticProperties(int shapeCode, ElasticDimensions top, ElasticDimensions bottom,
                                            Real flangeThickness, Real webThickness)
{
    const Real pi = std::numbers::pi_v<Real>;
    auto requireNonNegative = [](std::initializer_list<Real> values) {
        for (Real v : values)
            if (v < 0)
                throw EElasticShapeError("The dimensions of the section must not be negative.");
    };
    ElasticComputation result;
    switch (shapeCode) {
    case RectangularShapeCode:
        requireNonNegative({top.width, top.second, bottom.width, bottom.second});
        result.topArea = top.width * top.second;
        result.topInertia = top.width * top.second * top.second * top.second / 12;
        result.bottomArea = bottom.width * bottom.second;
        result.bottomInertia = bottom.width * bottom.second * bottom.second * bottom.second / 12;
        return result;
    case CircularShapeCode:
    case EmbeddedPoleShapeCode: {
        requireNonNegative({top.width, bottom.width});
        auto area = [&](Real d) { return pi * d * d / 4; };
        auto inertia = [&](Real d) { return pi * d * d * d * d / 64; };
        result.topArea = area(top.width);
        result.topInertia = inertia(top.width);
        result.bottomArea = area(bottom.width);
        result.bottomInertia = inertia(bottom.width);
        return result;
    }
    case PipeShapeCode: {
        requireNonNegative({top.width, top.second, bottom.width, bottom.second});
        auto pipe = [&](ElasticDimensions p, Real& area, Real& inertia) {
            const Real inner = p.width - 2 * p.second;
            if (inner < 0)
                throw EElasticShapeError("The wall thickness of the pipe must not exceed half of its diameter.");
            area = pi * (p.width * p.width - inner * inner) / 4;
            inertia = pi * (p.width * p.width * p.width * p.width - inner * inner * inner * inner) / 64;
        };
        pipe(top, result.topArea, result.topInertia);
        pipe(bottom, result.bottomArea, result.bottomInertia);
        return result;
    }
    case HPileStrongShapeCode:
    case HPileWeakShapeCode: {
        const Real bf = top.width, d = top.second, tf = flangeThickness, tw = webThickness;
        requireNonNegative({bf, d, tf, tw});
        const Real hw = d - 2 * tf;
        if (hw < 0)
            throw EElasticShapeError("The flange thickness of the H-pile must not exceed half of its depth.");
        if (tw > bf)
            throw EElasticShapeError("The web thickness of the H-pile must not exceed its flange width.");
        result.bottomDimensions = top;
        result.topArea = result.bottomArea = 2 * bf * tf + tw * hw;
        result.topInertia = shapeCode == HPileStrongShapeCode
                                ? bf * d * d * d / 12 - hw * hw * hw * (bf - tw) / 12
                                : 2 * tf * bf * bf * bf / 12 + hw * tw * tw * tw / 12;
        result.bottomInertia = result.topInertia;
        return result;
    }
    default:
        throw EElasticShapeError("Please select a structural shape.");
    }
}
