#include "model/InputCodes.h"
#include "model/PyModels.h"
#include "results/PresentationChartTypes.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view TemplateExtension = ".chartstyle";

constexpr std::array<PresentationChartType, 29> Types = {{
    {"Deflection y vs. Depth", 1, "Y_vs_Z"},
    {"Moment M vs. Depth", 2, "M_vs_Z"},
    {"Shear Force V vs. Depth", 3, "V_vs_Z"},
    {"Soil Reaction p vs. Depth", 4, "P_vs_Z"},
    {"Mobilized EI vs. Depth", 27, "MobEI_vs_Depth"},
    {"Curvature vs. Depth", 30, "Curv_vs_Depth"},
    {"p-y Curves", 5, "py_curves"},
    {"User-input p-y Curves", 6, "User_py_curves"},
    {"Nonlinear Moment vs. Curvature", 7, "M_vs_Phi"},
    {"Nonlinear EI vs. Moment", 8, "EI_vs_M"},
    {"Unfactored Interaction Diagram", 10, "UnFacInteraction"},
    {"Factored Interaction Diagram", 11, "FactoredInteraction"},
    {"Top Deflection vs. Pile Length", 12, "Ytop_vs_L"},
    {"Top Deflection vs. Top Shear", 13, "Vtop_vs_Ytop"},
    {"Maximum Moment vs. Top Shear", 14, "Mmax_vs_Vtop"},
    {"Top Deflection vs. Maximum Moment", 15, ""},
    {"K22 vs. Shear", 16, "K22_vs_V"},
    {"K23 vs. Shear", 17, "K23_vs_V"},
    {"K32 vs. Moment", 18, "K32_vs_M"},
    {"K33 vs. Moment", 19, "K33_vs_M"},
    {"K22 vs. Deflection", 20, "K22_vs_Displ"},
    {"K23 vs. Rotation", 21, "K23_vs_Rotation"},
    {"K32 vs. Deflection", 22, "K32_vs_Displ"},
    {"K33 vs. Rotation", 23, "K33_vs_Rotation"},
    {"Lateral Soil Movement vs. Depth", 24, "SoilMvt_vs_Z"},
    {"Soil Movement & Pile Deflection vs. Depth", 25, "SoilMvt_Y_vs_Z"},
    {"Pushover Shear Force vs. Deflection", 28, "PushoverShear"},
    {"Pushover Moment vs. Deflection", 29, "PushoverMoment"},
    {"Pile Buckling Analysis", 26, "PileBuckling"},
}};

bool HasUserCurves(const ResultInputs& inputs)
{
    return std::any_of(inputs.SoilLayers.begin(), inputs.SoilLayers.end(),
                       [](const auto& layer) { return UserCurveColumn(layer.Code) >= 0; });
}

bool HasMomentCurvature(const ResultStore& store)
{
    return std::any_of(store.Mc.begin(), store.Mc.end(), [](const auto& s) { return !s.Levels.empty(); });
}

bool HasInteraction(const ResultStore& store)
{
    return std::any_of(store.Mc.begin(), store.Mc.end(), [](const auto& s) { return s.Levels.size() > 1; });
}

bool YtopListed(const ResultStore& store)
{
    const int cases = std::min(store.NumLoadCases(), ResultStore::MaxLoadCases);
    for (int n = 0; n < cases; ++n)
        if (store.LoadCases[static_cast<std::size_t>(n)].YtopVsLPresent)
            return true;
    return false;
}

bool YtopBuilt(const ResultStore& store)
{
    for (int k = 0; k < store.NumResultCases(); ++k)
        if (store.ResultCase(k).YtopVsLCount >= 1)
            return true;
    return false;
}

bool SoilMovement(const ResultInputs& inputs)
{
    return inputs.b_ComputeUsingOneSoilMovement || inputs.b_ComputeUsingMultipleSoilMovements;
}

bool Listed(int code, const ResultStore& store, const ResultInputs& inputs)
{
    const int cases = store.NumResultCases();
    switch (code) {
    case 1: case 2: case 3: case 4: case 27: case 30: return cases > 0;
    case 5: return store.PyNumCurves() > 0;
    case 6: return HasUserCurves(inputs);
    case 7: case 8: return true;
    case 10: case 11: return HasInteraction(store);
    case 12: return YtopListed(store);
    case 13: case 14: case 15: return cases > 1;
    case 24: case 25: return SoilMovement(inputs);
    case 28: case 29: return inputs.b_ComputePushoverAnalysis;
    case 26: return inputs.b_ComputePileBucklingAnalysis;
    default: return store.StiffNumPoints() > 0; // 16 to 23
    }
}

const PresentationChartType* FindType(std::string_view text)
{
    auto it = std::find_if(Types.begin(), Types.end(), [text](const auto& type) { return type.Text == text; });
    return it == Types.end() ? nullptr : &*it;
}

const PresentationChartType* FindCode(int code)
{
    if (code == 9)
        code = 8;
    auto it = std::find_if(Types.begin(), Types.end(), [code](const auto& type) { return type.Code == code; });
    return it == Types.end() ? nullptr : &*it;
}

// The refusal of a code whose data are missing; empty when the chart can be built.
std::string Refusal(int code, const ResultStore& store, const ResultInputs& inputs)
{
    const bool cases = store.NumResultCases() >= 1;
    const bool stiffness = store.StiffNumPoints() >= 1;
    switch (code) {
    case 1: return cases ? "" : "No pile deflection data are available to plot";
    case 2: return cases ? "" : "No moment data are available to plot";
    case 3: return cases ? "" : "No shear force data are available to plot";
    case 4: return cases ? "" : "No soil reaction data are available to plot";
    case 27: return cases ? "" : "No mobilized EI vs. depth data are available to plot";
    case 30: return cases ? "" : "No curvature data are available to plot";
    case 5: return store.PyNumCurves() >= 1 ? "" : "No p-y curves are available to plot";
    case 6: return "";
    case 7: return HasMomentCurvature(store) ? "" : "No moment-curvature data are available to plot";
    case 10: return HasInteraction(store) ? "" : "No unfactored interaction diagrams are available to plot";
    case 11: return HasInteraction(store) ? "" : "No factored interaction diagrams are available to plot";
    case 12: return YtopBuilt(store) ? "" : "No pile top deflection vs. pile length data are available to plot";
    case 13:
        return cases ? ""
                     : "No pile-head shear-deflection data are available to plot because the number of loads is less than 1";
    case 14: case 15:
        return cases ? "" : "No pile moment vs. load data are available to plot because the number of loads is less than 1";
    case 16: case 20: return stiffness ? "" : "No K22 vs. shear data are available to plot";
    case 17: case 21: return stiffness ? "" : "No K23 vs. shear data are available to plot";
    case 18: case 22: return stiffness ? "" : "No K32 vs. moment data are available to plot";
    case 19: case 23: return stiffness ? "" : "No K33 vs. moment data are available to plot";
    case 24: return SoilMovement(inputs) ? "" : "No soil movements vs. depth data are available to plot";
    case 25:
        return inputs.b_ComputeUsingOneSoilMovement || cases ? ""
                                                               : "This chart cannot be displayed because some data is missing";
    default: return "";
    }
}

} // namespace

std::span<const PresentationChartType> PresentationChartTypes() { return Types; }

std::vector<std::string> ListedChartTypes(const ResultStore& store, const ResultInputs& inputs)
{
    std::vector<std::string> texts;
    for (const PresentationChartType& type : Types)
        if (Listed(type.Code, store, inputs))
            texts.emplace_back(type.Text);
    return texts;
}

ChartBuildCheck CheckChartType(std::string_view text, const ResultStore& store, const ResultInputs& inputs)
{
    const PresentationChartType* type = FindType(text);
    if (!type)
        return {};
    ChartBuildCheck check{true, type->Code, {}};
    switch (type->Code) {
    case 8:
        if (HasMomentCurvature(store))
            return check;
        if (inputs.i_AnalysisType == AnalysisType::InputNonlinearEI)
            return {true, 9, {}};
        return {true, 8, "No pile stiffness data are available to plot"};
    case 28: case 29:
        if (store.PushoverPinnedCount + store.PushoverFixedCount < 1)
            check.Code = 0;
        return check;
    case 26:
        if (store.BucklingCount() < 1)
            check.Code = 0;
        return check;
    default: check.Message = Refusal(type->Code, store, inputs); return check;
    }
}

bool IsSectionChart(int code) { return code == 7 || code == 8 || code == 9; }

bool SectionChartAsks(int code, const ResultStore& store)
{
    if (code == 9)
        return true;
    const auto withResults = std::count_if(store.Mc.begin(), store.Mc.end(), [](const auto& s) { return !s.Levels.empty(); });
    return withResults > 1;
}

ChartDescription BuildPresentationChart(int code, const ChartSources& sources, int section)
{
    switch (code) {
    case 1: return PlotDeflectionVsDepth(sources);
    case 2: return PlotMomentVsDepth(sources);
    case 3: return PlotShearVsDepth(sources);
    case 4: return PlotSoilReactionVsDepth(sources);
    case 5: return PlotPYCurves(sources);
    case 6: return PlotUserPYCurves(sources);
    case 7: return PlotMomentVsCurvature(sources, section);
    case 8: return PlotEIVsMoment(sources, section);
    case 9: return PlotInputEIVsMoment(sources, section);
    case 10: return PlotUnfactoredInteraction(sources);
    case 11: return PlotFactoredInteraction(sources);
    case 12: return PlotTopDeflectionVsPileLength(sources);
    case 13: return PlotShearVsTopDeflection(sources);
    case 14: return PlotMaxMomentVsTopShear(sources);
    case 15: return PlotMaxMomentVsTopDeflection(sources);
    case 24: return PlotSoilMovementVsDepth(sources);
    case 25: return PlotSoilMovementAndDeflection(sources);
    case 26: return PlotPileBuckling(sources);
    case 27: return PlotMobilizedEIVsDepth(sources);
    case 28: return PlotPushoverShear(sources);
    case 29: return PlotPushoverMoment(sources);
    case 30: return PlotCurvatureVsDepth(sources);
    default:
        if (code >= 16 && code <= 23)
            return PlotStiffness(sources, static_cast<StiffnessChart>(code - 16));
        return {};
    }
}

std::string TemplateFileName(int code)
{
    const PresentationChartType* type = FindCode(code);
    if (!type || type->TemplateStem.empty())
        return {};
    if (code == 9)
        return "Input_EI_vs_M" + std::string(TemplateExtension);
    return std::string(type->TemplateStem) + std::string(TemplateExtension);
}

std::string TemplateTypeText(int code)
{
    const PresentationChartType* type = FindCode(code);
    return type ? std::string(type->Text) : std::string();
}
