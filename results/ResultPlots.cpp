#include "results/ResultPlots.h"

#include "components/units/CaptionText.h"

#include <string>

namespace {

// Flags of a plot definition: legend, soil layer bands, three graphs, x axis on top.
enum Flag : unsigned { L = 1, B = 2, Three = 4, T = 8 };

struct Axis {
    const char* caption = "";
    const char* units = "";
};

void Define(TGraphPlot& plot, const std::string& caption, const char* curveName, unsigned flags, Axis x = {},
            Axis y = {})
{
    plot.Caption = WithoutOuterBlanks(caption);
    plot.CurveName = curveName;
    plot.ShowLegend = flags & L;
    plot.ShowLayers = flags & B;
    plot.ShowThree = flags & Three;
    plot.XOnTop = flags & T;
    plot.XCaption = x.caption;
    plot.XUnits = x.units;
    plot.YCaption = y.caption;
    plot.YUnits = y.units;
    plot.ShowWall = false;
    plot.WallLineCount = 0;
    plot.ShowFontWidth = true;
    plot.Markers = 1;
    plot.WidthLine = 2;
    plot.SetUnits(1);
    plot.SizeFont = 10;
    plot.LegendFont = 11;
}

} // namespace

ResultPlots::ResultPlots()
{
#define KALNO_NAME_PLOT(name) name.Name = #name; all_.push_back(&name);
    KALNO_RESULT_PLOTS(KALNO_NAME_PLOT)
#undef KALNO_NAME_PLOT

    Define(pltPY, "p-y Curves", "Depth ", L, {"y", "L"}, {"p", "F/L"});
    Define(plt_User_py_Curves, "User-Input p-y Curves", "Curve #", L, {"y", "L"}, {"p", "F/L"});
    const Axis depthBelowHead{"Depth Below Pile Head"};
    Define(pltDef, "Deflection vs. Depth", "Load Case ", L | B | T, {"Lateral Pile Deflection"}, depthBelowHead);
    Define(pltMom, "Moment vs. Depth", "Load Case ", L | B | T, {"Bending Moment"}, depthBelowHead);
    Define(pltShear, "Shear vs. Depth", "Load Case ", L | B | T, {"Shear Force"}, depthBelowHead);
    Define(pltSoil, "Soil Reaction vs. Depth", "Load Case ", L | B | T, {"Mobilized Soil Reaction"}, depthBelowHead);
    Define(plt_EI_vs_Depth, "Mobilized EI vs. Depth", "Load Case ", L | B | T,
           {"Mobilized Bending Stiffness, EI, ", "F-L^2"}, {"Depth, ", "L2"});
    Define(V_M_y_ComboPlot, "Deflection, Moment, and Shear Force vs. Depth", "Load Case ", L | B | Three | T);
    V_M_y_ComboPlot.LegendFont = 8;
    V_M_y_ComboPlot.YUnits3 = "L2";
    Define(y_Curv_M_ComboPlot, "Deflection, Curvature, Moment vs. Depth", "Curve #", L | B | Three | T);
    Define(plt_SoilMovement_vs_Depth, "Soil Movement vs. Depth", "Load Case", B | T,
           {"Soil Movement or Lateral Pile Deflection", "L"}, {"Depth", "L2"});
    Define(Distributed_Load_Chart, "Distributed Lateral Loads", "Load Case ", L | B | T,
           {"Distributed Lateral Load Intensity ", "F/L"}, {"Depth Below Pile Head", "L2"});
    Define(p_and_y_Modifiers_vs_Depth_Chart, "p and y Modifiers vs. Depth", "Curve #", Three | T, {"p-Multiplier"},
           {"Depth Below Pile-head", "L2"});
    p_and_y_Modifiers_vs_Depth_Chart.XCaption2 = "y-Multiplier";
    p_and_y_Modifiers_vs_Depth_Chart.YCaption2 = "Depth Below Pile-head";
    p_and_y_Modifiers_vs_Depth_Chart.YUnits2 = "L2";
    p_and_y_Modifiers_vs_Depth_Chart.XCaption3 = "p-Multiplier/y_Multiplier";
    p_and_y_Modifiers_vs_Depth_Chart.YCaption3 = "Depth Below Pile-head";
    p_and_y_Modifiers_vs_Depth_Chart.YUnits3 = "L2";

    Define(plt_Load_Deflection, "Load vs. Top Deflection", "Case ", 0, {"Pile-Head Deflection"},
           {"Lateral Load at Pile Head"});
    Define(pltLM, "Load vs. Maximum Moment", "Case ", 0, {"Max Bending Moment"}, {"Lateral Load at Pile Head"});
    Define(plt_Moment_Deflection, "Maximum Bending Moment vs. Top Deflection", "Case ", 0, {"Pile-Head Deflection"},
           {"Max. Bending Moment"});
    Define(plt_Ytop_vs_L, "Top Deflection vs. Pile Length", "Load Case ", L, {"Pile Length"}, {"Pile-Head Deflection"});

    const Axis moment{"Bending Moment"};
    const Axis stiffness{"Bending Stiffness, EI"};
    TGraphPlot* const eiPlots[5] = {&pltMomEI, &pltMomEI2, &pltMomEI3, &pltMomEI4, &PltMomEI5};
    TGraphPlot* const inputEiPlots[5] = {&pltInputMEi1, &pltInputMEi2, &pltInputMEI3, &pltInputMEI4, &pltInputMEI5};
    TGraphPlot* const curvaturePlots[5] = {&pltMomCurv, &pltMomCurv2, &pltMomCurv3, &pltMomCurv4, &pltMomCurv5};
    for (int s = 0; s < 5; ++s) {
        const std::string number = std::to_string(s + 1);
        Define(*eiPlots[s], "Bending Stiffness, EI, vs. Moment for Section " + number, "Axial Load ", L, moment, stiffness);
        Define(*inputEiPlots[s], "Bending Stiffness, EI, vs. Moment for Section " + number, "Axial Load ", L, moment,
               stiffness);
        Define(*curvaturePlots[s], "Moment vs. Curvature for Section " + number, s == 0 ? "Axial Load " : "Axial Load", L,
               {"Curvature (rad)"}, moment);
    }
    Define(pltMomEI_All_Sections, "Bending Stiffness, EI, vs. Moment for All Sections ", "Axial Load ", L, moment,
           stiffness);
    Define(pltMomCurv_All_Sections, "Moment vs. Curvature for All Sections", "Axial Load", L, {"Curvature (rad)"}, moment);

    const Axis axialLoad{"Axial Load"};
    for (TGraphPlot* plot : {&pltInter, &pltInter_All, &pltInter2, &pltInter3, &pltInter4, &pltInter5})
        Define(*plot, "Unfactored Interaction Diagram", "Axial Load ", 0, moment, axialLoad);
    pltInter5.ShowLegend = true;
    pltInter2.XOnTop = true;
    pltInter.onGetCaption = [](int, std::string&) {};
    Define(pltInter_Factored, "Factored Interaction Diagram", "Axial Load ", L, moment, axialLoad);
    Define(plt_Factored_Interaction, "Factored Interaction Diagram", "Axial Load ", 0, moment, axialLoad);

    const Axis k22{"Foundation Stiffness K22, V/y", "F/L"};
    const Axis k23{"Foundation Stiffness K23, V/rotation", "F/Rad"};
    const Axis k32{"Foundation Stiffness K32, M/y", "L-F/L"};
    const Axis k33{"Foundation Stiffness K33, M/rotation", "L-F/Rad."};
    const Axis headShear{"Lateral Load at Pile Head", "F"};
    const Axis headMoment{"Bending Moment at Pile Head", "L-F"};
    const Axis headDisplacement{"Displacement of Pile Head", "L"};
    const Axis headRotation{"Rotation of Pile Head, radians"};
    Define(plt_K22vsShear, "Lateral Load vs. K22", "Curve #", 0, headShear, k22);
    Define(plt_K23vsShear, "Lateral Load vs. K23", "Curve #", 0, headShear, k23);
    Define(plt_K32vsMoment, "Bending Moment vs. K32", "Curve #", 0, headMoment, k32);
    Define(pltK33vsMoment, "Bending Moment vs. K33", "Curve #", 0, headMoment, k33);
    Define(pltK22vsDef, "K22 vs. Pile Top Deflection", "Curve #", 0, headDisplacement, k22);
    Define(pltK23vsRota, "K23 vs. Rotation", "Curve #", 0, headRotation, k23);
    Define(pltK32vsDef, "K32 vs. Top Deflection", "Curve #", 0, headDisplacement, k32);
    Define(pltK33vsRota, "K33 vs. Top Rotation", "Curve #", 0, headRotation, k33);

    Define(plt_Pushover_Deflection, "Pushover Analysis ", "Curve #", L, {"Lateral Deflection", "L"},
           {"Pile-head Shear Force ", "F"});
    Define(plt_Pushover_Moment, "Pushover Moment vs. Deflection", "Curve #", L, {"Lateral Deflection", "L"},
           {"Maximum Moment in Pile", "F-L"});
    Define(plt_Pile_Buckling, "Pile Buckling Analysis", "Curve #", L, {"Top Deflection, ", "L"},
           {"Axial Thrust Load, ", "F"});
    plt_Pile_Buckling.SizeFont = 9;
    plt_Pile_Buckling.LegendFont = 8;
}

TGraphPlot* ResultPlots::Find(std::string_view name)
{
    for (TGraphPlot* plot : all_)
        if (plot->Name == name)
            return plot;
    return nullptr;
}

void ResultPlots::InitPlotData()
{
    for (TGraphPlot* plot : all_)
        plot->SetLineCount(0);
}
