#include "results/ResultPlotFilling.h"

#include "model/PlotFileLayout.h"
#include "results/BucklingCapacityCaption.h"
#include "results/PlotColours.h"

#include "components/numbers/NumberText.h"
#include "platform/DecimalSeparator.h"
#include "results/ResultPlotBuilders.h"

#include <cmath>
#include <vector>

namespace {

constexpr int ActiveLineLimit = 20;

enum class Axis { X, Y, X2, X3, AllY };

struct TitleRow {
    std::vector<TGraphPlot*> plots;
    Axis axis;
    const char* titles[3]; // by unit system 1, 2, 3; nullptr leaves the title as it is
};

// The titles of the table carry their unit: the axis's unit template is dropped, so that the unit is
// written once.
void SetTitle(TGraphPlot& plot, Axis axis, const char* title)
{
    switch (axis) {
    case Axis::X: plot.XCaption = title; plot.XUnits.clear(); break;
    case Axis::Y: plot.YCaption = title; plot.YUnits.clear(); break;
    case Axis::X2: plot.XCaption2 = title; plot.XUnits2.clear(); break;
    case Axis::X3: plot.XCaption3 = title; plot.XUnits3.clear(); break;
    case Axis::AllY:
        plot.YCaption = plot.YCaption2 = plot.YCaption3 = title;
        plot.YUnits.clear();
        plot.YUnits2.clear();
        plot.YUnits3.clear();
        break;
    }
}

// The result plots filled from one store; one object per fill keeps the arguments together.
class Filler {
public:
    Filler(ResultPlots& plots, ResultStore& store, const PlotFileHeader& header, const ResultInputs& inputs)
        : p_(plots), store_(store), header_(header), inputs_(inputs)
    {
    }

    void Run()
    {
        SetResultAxisTitles(p_, header_.Units);
        const auto holds = [&](PlotBlock block) { return HoldsBlock(header_.Kind, header_.Stiffness, block); };
        if (holds(PlotBlock::PyCurves))
            FillPyCurves();
        if (holds(PlotBlock::MomentCurvature))
            FillSections();
        p_.plt_Ytop_vs_L.SetLineCount(0);
        if (holds(PlotBlock::PileResponse))
            FillDepthPlots();
        if (holds(PlotBlock::HeadSummary))
            FillLoadSummary();
        if (holds(PlotBlock::HeadStiffness))
            FillStiffness();
        if (holds(PlotBlock::Pushover))
            FillPushover();
        if (holds(PlotBlock::Buckling))
            FillBuckling();
    }

private:
    void FillPyCurves()
    {
        TGraphPlot& plot = p_.pltPY;
        plot.SetLineCount(store_.PyNumCurves());
        if (plot.LineCount() > ActiveLineLimit)
            plot.LimitActive = false;
        for (int c = 0; c < plot.LineCount(); ++c) {
            const auto& curve = store_.Py[static_cast<std::size_t>(c)];
            TLine& line = plot.Lines(c);
            line.value = curve.Depth;
            // The depth the user asked for a curve at, which two decimals may round.
            std::string name = "Depth = ";
            if (inputs_.Units == 1)
                name += FormatFixedKeepingValue(curve.Depth / 12, 2, DecimalSeparator()) + " ft";
            else if (inputs_.Units == 2)
                name += FormatFixedKeepingValue(curve.Depth, 2, DecimalSeparator()) + " m";
            else
                name += FormatFixedKeepingValue(curve.Depth, 2, DecimalSeparator());
            if (curve.Direction == 1)
                name += " (+)";
            else if (curve.Direction == 2)
                name += " (-)";
            line.SetLineName(name);
            line.SetCount(static_cast<int>(curve.Points.size()));
            for (int j = 0; j < line.Count(); ++j)
                line.Data(j) = {curve.Points[static_cast<std::size_t>(j)].Y, curve.Points[static_cast<std::size_t>(j)].P};
        }
    }

    void FillSections()
    {
        int sections = store_.McNumSections();
        FillAllSectionsMomentCurvaturePlot(store_, sections, p_.pltMomCurv_All_Sections, inputs_.Units);
        FillAllSectionsEIvsMomentPlot(store_, sections, p_.pltMomEI_All_Sections, inputs_.Units);
        TGraphPlot* const eiPlots[5] = {&p_.pltMomEI, &p_.pltMomEI2, &p_.pltMomEI3, &p_.pltMomEI4, &p_.PltMomEI5};
        TGraphPlot* const curvaturePlots[5] = {&p_.pltMomCurv, &p_.pltMomCurv2, &p_.pltMomCurv3, &p_.pltMomCurv4,
                                               &p_.pltMomCurv5};
        for (int s = 0; s < sections && s <= 4; ++s) {
            FillSectionEIvsMomentPlot(store_, s, *eiPlots[s], inputs_.Units);
            FillSectionMomentCurvaturePlot(store_, s, *curvaturePlots[s], inputs_.Units);
        }
        GeneratePlotInterAll(store_, p_);
    }

    void FillDepthPlots()
    {
        const int results = store_.NumResultCases();
        TGraphPlot* const single[5] = {&p_.pltDef, &p_.pltMom, &p_.pltShear, &p_.pltSoil, &p_.plt_EI_vs_Depth};
        TGraphPlot* const combos[2] = {&p_.V_M_y_ComboPlot, &p_.y_Curv_M_ComboPlot};
        for (TGraphPlot* plot : single)
            plot->SetLineCount(results);
        for (TGraphPlot* plot : combos) {
            plot->SetLineCount(results);
            plot->SetLineCount2(results);
            plot->SetLineCount3(results);
        }
        if (results > ActiveLineLimit) {
            for (TGraphPlot* plot : single)
                plot->LimitActive = false;
            for (TGraphPlot* plot : combos)
                plot->LimitActive = false;
        }
        const Real curvatureScale = header_.Units == 1 ? 1000 : 1;
        for (int k = 0; k < results; ++k) {
            const int n = store_.ResultCaseIndex[static_cast<std::size_t>(k)];
            const auto& nodes = store_.LoadCases[static_cast<std::size_t>(n)].Nodes;
            const std::string name = "Load Case " + std::to_string(n + 1);
            using Node = ResultStore::Node;
            auto fill = [&](TLine& line, Real (*x)(const Node&)) {
                line.SetCount(static_cast<int>(nodes.size()));
                for (int i = 0; i < line.Count(); ++i)
                    line.Data(i) = {x(nodes[static_cast<std::size_t>(i)]), nodes[static_cast<std::size_t>(i)].Depth};
            };
            auto deflection = [](const Node& node) { return node.Deflection; };
            auto moment = [](const Node& node) { return node.Moment; };
            auto shear = [](const Node& node) { return node.Shear; };
            fill(p_.pltDef.Lines(k), deflection);
            fill(p_.pltMom.Lines(k), moment);
            fill(p_.pltShear.Lines(k), shear);
            fill(p_.pltSoil.Lines(k), [](const Node& node) { return node.SoilReaction; });
            fill(p_.plt_EI_vs_Depth.Lines(k), [](const Node& node) { return node.EI; });
            fill(p_.V_M_y_ComboPlot.Lines(k), deflection);
            fill(p_.V_M_y_ComboPlot.Lines2(k), moment);
            fill(p_.V_M_y_ComboPlot.Lines3(k), shear);
            fill(p_.y_Curv_M_ComboPlot.Lines(k), deflection);
            FillCurvature(p_.y_Curv_M_ComboPlot.Lines2(k), nodes, curvatureScale);
            fill(p_.y_Curv_M_ComboPlot.Lines3(k), moment);
            for (TGraphPlot* plot : single)
                plot->Lines(k).SetLineName(name);
            for (TGraphPlot* plot : combos)
                plot->Lines(k).SetLineName(name);

            const auto& loadCase = store_.LoadCases[static_cast<std::size_t>(n)];
            if (loadCase.YtopVsLCount > 0) {
                TLine& line = p_.plt_Ytop_vs_L.AddLine();
                line.SetLineName("Loading Case " + std::to_string(n + 1));
                line.SetCount(loadCase.YtopVsLCount);
                for (int r = 0; r < line.Count(); ++r)
                    line.Data(r) = {loadCase.YtopRows[static_cast<std::size_t>(r)].Length,
                                    loadCase.YtopRows[static_cast<std::size_t>(r)].Deflection};
            }
        }
        // One movement line after the case lines (a line per load case would leave empty lines for
        // cases without response).
        if (inputs_.b_ComputeUsingOneSoilMovement && results > 0) {
            TLine& line = p_.y_Curv_M_ComboPlot.AddLine();
            line.SetLineName("Soil Movement, All Cases");
            const Real divisor = inputs_.Units == 1 ? 1 : 1000;
            line.SetCount(static_cast<int>(inputs_.SoilMovement.size()));
            for (int j = 0; j < line.Count(); ++j) {
                const auto& row = inputs_.SoilMovement[static_cast<std::size_t>(j)];
                line.Data(j) = {row.y / divisor, row.x};
            }
        }
        if (results >= 1) {
            for (TGraphPlot* plot : {&p_.pltDef, &p_.pltMom, &p_.pltShear, &p_.pltSoil, &p_.plt_SoilMovement_vs_Depth,
                                     &p_.plt_EI_vs_Depth, &p_.V_M_y_ComboPlot, &p_.y_Curv_M_ComboPlot})
                SetSoilLayerBands(*plot, inputs_);
            GeneratePlotDeflectionAndTests(p_, inputs_);
            GeneratePlotMomentsAndTests(p_, inputs_);
            GeneratePlotsSoilMovement(p_, store_, inputs_, true);
        }
    }

    // Curvature M / EI; a node without EI has no curvature and gives no point.
    static void FillCurvature(TLine& line, const std::vector<ResultStore::Node>& nodes, Real scale)
    {
        line.SetCount(0);
        for (const auto& node : nodes) {
            if (node.EI == 0)
                continue;
            Real curvature = node.Moment / node.EI * scale;
            if (!std::isfinite(curvature))
                continue;
            line.SetCount(line.Count() + 1);
            line.Data(line.Count() - 1) = {curvature, node.Depth};
        }
    }

    void FillLoadSummary()
    {
        const int results = store_.NumResultCases();
        if (results > 0) {
            TGraphPlot* const plots[3] = {&p_.plt_Load_Deflection, &p_.pltLM, &p_.plt_Moment_Deflection};
            for (TGraphPlot* plot : plots) {
                plot->SetLineCount(1);
                plot->SetCount(results);
            }
            for (int k = 0; k < results; ++k) {
                const auto& summary = store_.LoadSummaries[static_cast<std::size_t>(k)];
                p_.plt_Load_Deflection.Data(0, k) = {summary.TopDeflection, summary.Load};
                p_.pltLM.Data(0, k) = {summary.Load, std::fabs(summary.MaxMoment)};
                p_.plt_Moment_Deflection.Data(0, k) = {summary.TopDeflection, std::fabs(summary.MaxMoment)};
            }
        }
        GeneratePlotLoadDeflectionTopAndTests(p_, inputs_);
    }

    void FillStiffness()
    {
        using Row = ResultStore::StiffnessRow;
        struct StiffnessPlot {
            TGraphPlot* plot;
            Real Row::*x;
            Real Row::*y;
        };
        const StiffnessPlot plots[8] = {
            {&p_.plt_K22vsShear, &Row::Shear, &Row::K22},    {&p_.plt_K23vsShear, &Row::Shear, &Row::K23},
            {&p_.plt_K32vsMoment, &Row::Moment, &Row::K32},  {&p_.pltK33vsMoment, &Row::Moment, &Row::K33},
            {&p_.pltK22vsDef, &Row::Deflection, &Row::K22},  {&p_.pltK23vsRota, &Row::Rotation, &Row::K23},
            {&p_.pltK32vsDef, &Row::Deflection, &Row::K32},  {&p_.pltK33vsRota, &Row::Rotation, &Row::K33},
        };
        for (const auto& entry : plots) {
            entry.plot->SetLineCount(1);
            entry.plot->Lines(0).SetCount(store_.StiffNumPoints());
            for (int j = 0; j < store_.StiffNumPoints(); ++j) {
                const Row& row = store_.Stiffness[static_cast<std::size_t>(j)];
                entry.plot->Data(0, j) = {row.*entry.x, row.*entry.y};
            }
        }
        store_.StiffVsDisplacementAvailable = true;
        store_.StiffVsForceAvailable = true;
    }

    void FillPushover()
    {
        if (store_.PushoverCount() <= 0)
            return;
        const char* caption = nullptr;
        switch (store_.PushoverHeadMode) {
        case 0: caption = "Pushover Analysis with Pinned-head Condition"; break;
        case 1: caption = "Pushover Analysis with Fixed-head Condition"; break;
        // The caption names the curves drawn: both conditions, or the pinned head alone when no fixed-head
        // rows follow.
        case 2:
            caption = store_.PushoverFixedCount >= 1 ? "Pushover Analysis with Pinned-head and Fixed-head Conditions"
                                                     : "Pushover Analysis with Pinned-head Condition";
            break;
        default: return;
        }
        struct Run {
            const char* name;
            int first;
            int count;
        };
        std::vector<Run> runs;
        if (store_.PushoverHeadMode == 0)
            runs.push_back({"Pinned-head", 0, store_.PushoverPinnedCount});
        else if (store_.PushoverHeadMode == 1)
            runs.push_back({"Fixed-head", 0, store_.PushoverFixedCount});
        else {
            // In the order of their colour slots.
            static_assert(HeadAnalysisSlot::PinnedHead == 0 && HeadAnalysisSlot::FixedHeadBesidePinned == 1);
            runs.push_back({"Pinned-head", 0, store_.PushoverPinnedCount});
            if (store_.PushoverFixedCount >= 1)
                runs.push_back({"Fixed-head", store_.PushoverPinnedCount, store_.PushoverFixedCount});
        }
        for (TGraphPlot* plot : {&p_.plt_Pushover_Deflection, &p_.plt_Pushover_Moment}) {
            plot->UserCaption = caption;
            plot->UserCaptionOnTop = true;
            plot->SetLineCount(static_cast<int>(runs.size()));
            for (int i = 0; i < plot->LineCount(); ++i) {
                TLine& line = plot->Lines(i);
                line.SetLineName(runs[static_cast<std::size_t>(i)].name);
                line.SetCount(runs[static_cast<std::size_t>(i)].count);
                for (int j = 0; j < line.Count(); ++j) {
                    const auto& row = store_.Pushover.at(static_cast<std::size_t>(runs[static_cast<std::size_t>(i)].first + j));
                    line.Data(j) = {row.TopDeflection, plot == &p_.plt_Pushover_Deflection ? row.Shear : row.MaxMoment};
                }
            }
        }
    }

    void FillBuckling()
    {
        const int rows = store_.BucklingCount();
        if (rows <= 0)
            return;
        TGraphPlot& plot = p_.plt_Pile_Buckling;
        plot.SetLineCount(3);
        const auto& data = store_.Buckling;
        TLine& computed = plot.Lines(HeadAnalysisSlot::BucklingComputed);
        computed.SetLineName("Computed Top Deflection ");
        computed.SetCount(rows);
        for (int j = 0; j < rows; ++j)
            computed.Data(j) = {data[static_cast<std::size_t>(j)].TopDeflection, data[static_cast<std::size_t>(j)].Thrust};

        // The fitted curve thrust = d / (a d + b); a point where the denominator vanishes has no value.
        TLine& fitted = plot.Lines(HeadAnalysisSlot::BucklingFitted);
        fitted.SetLineName("Fitted Top Deflection ");
        fitted.SetCount(1);
        fitted.Data(0) = {data[0].TopDeflection, data[0].Thrust};
        for (int j = 1; j < rows; ++j) {
            Real d = data[static_cast<std::size_t>(j)].TopDeflection - data[0].TopDeflection;
            Real denominator = store_.BucklingFitA * d + store_.BucklingFitB;
            if (denominator == 0)
                continue;
            Real thrust = d / denominator;
            if (!std::isfinite(thrust))
                continue;
            fitted.SetCount(fitted.Count() + 1);
            fitted.Data(fitted.Count() - 1) = {data[static_cast<std::size_t>(j)].TopDeflection, thrust};
        }

        TLine& capacity = plot.Lines(HeadAnalysisSlot::BucklingCapacity);
        capacity.SetCount(2);
        capacity.Data(0) = {0, store_.BucklingCapacity};
        capacity.Data(1) = {data.back().TopDeflection, store_.BucklingCapacity};
        capacity.SetLineName(BucklingCapacityCaption(store_, inputs_));
    }

    ResultPlots& p_;
    ResultStore& store_;
    const PlotFileHeader& header_;
    const ResultInputs& inputs_;
};

} // namespace

void SetResultAxisTitles(ResultPlots& plots, int fileUnits)
{
    if (fileUnits < 1 || fileUnits > 3)
        return;
    ResultPlots& p = plots;
    const std::vector<TGraphPlot*> eiPlots = {&p.pltMomEI,     &p.pltMomEI2,    &p.pltMomEI3,
                                                        &p.pltMomEI4,    &p.PltMomEI5,    &p.pltInputMEi1,
                                                        &p.pltInputMEi2, &p.pltInputMEI3, &p.pltInputMEI4,
                                                        &p.pltInputMEI5};
    const std::vector<TGraphPlot*> curvaturePlots = {&p.pltMomCurv,  &p.pltMomCurv2, &p.pltMomCurv3,
                                                               &p.pltMomCurv4, &p.pltMomCurv5, &p.pltMomCurv_All_Sections};
    const std::vector<TGraphPlot*> interPlots = {&p.pltInter,  &p.pltInter_All, &p.pltInter2,
                                                           &p.pltInter3, &p.pltInter4,    &p.pltInter5};
    const TitleRow rows[] = {
        {eiPlots, Axis::X, {"Bending Moment (in-kips)", "Bending Moment (kN-m)", "Bending Moment (F-L)"}},
        {eiPlots,
         Axis::Y,
         {"Bending Stiffness, EI (kips-in^2)", "Bending Stiffness, EI (kN-m^2)", "Bending Stiffness, EI (F-L^2)"}},
        {{&p.pltMomEI_All_Sections}, Axis::X, {"Bending Moment (in-kips)", "Bending Moment (kN-m)", nullptr}},
        {{&p.pltMomEI_All_Sections},
         Axis::Y,
         {"Bending Stiffness, EI (kips-in^2)", "Bending Stiffness, EI (kN-m^2)", nullptr}},
        {curvaturePlots,
         Axis::X,
         {"Bending Curvature (rad/in)", "Bending Curvature (rad/m)", "Bending Curvature (rad/L)"}},
        {curvaturePlots, Axis::Y, {"Bending Moment (in-kips)", "Bending Moment (m-kN)", "Bending Moment (F-L)"}},
        {interPlots,
         Axis::X,
         {"Unfactored Bending Moment (in-kips)", "Unfactored Bending Moment (kN-m)", "Unfactored Bending Moment (F-L)"}},
        {interPlots,
         Axis::Y,
         {"Unfactored Axial Load (kips)", "Unfactored Axial Load (kN)", "Unfactored Axial Load (F)"}},
        {{&p.pltInter_Factored},
         Axis::X,
         {"Factored Bending Moment (in-kips)", "Factored Bending Moment (kN-m)", "Factored Bending Moment (F-L)"}},
        {{&p.pltInter_Factored},
         Axis::Y,
         {"Factored Axial Load (kips)", "Factored Axial Load (kN)", "Factored Axial Load (F)"}},
        {{&p.pltDef},
         Axis::X,
         {"Lateral Pile Deflection (inches)", "Lateral Pile Deflection (meters)", "Lateral Deflection (L)"}},
        {{&p.pltMom}, Axis::X, {"Bending Moment (in-kips)", "Bending Moment (kN-m)", "Bending Moment (F-L)"}},
        {{&p.pltShear}, Axis::X, {"Shear Force (kips)", "Shear Force (kN)", "Shear (F)"}},
        {{&p.pltSoil}, Axis::X, {"Mobilized Soil Reaction (lb/in)", "Mobilized Soil Reaction (kN/m)", nullptr}},
        {{&p.pltDef, &p.pltMom, &p.pltShear, &p.pltSoil}, Axis::Y, {"Depth (ft)", "Depth (m)", "Depth (L)"}},
        {{&p.pltLM}, Axis::X, {"Lateral Load (kips)", "Lateral Load (kN)", "Lateral Load (F)"}},
        {{&p.pltLM, &p.plt_Moment_Deflection},
         Axis::Y,
         {"Maximum Bending Moment in Pile (in-kips)", "Maximum Bending Moment in Pile (kN-m)",
          "Maximum Moment in Pile (F-L)"}},
        {{&p.plt_Load_Deflection, &p.plt_Moment_Deflection},
         Axis::X,
         {"Pile-head Deflection (in)", "Pile-head Deflection (m)", "Pile-head Deflection (L)"}},
        {{&p.plt_Load_Deflection}, Axis::Y, {"Lateral Load (kips)", "Lateral Load (kN)", "Lateral Load (F)"}},
        {{&p.plt_Ytop_vs_L}, Axis::X, {"Pile Length (ft)", "Pile Length (m)", nullptr}},
        {{&p.plt_Ytop_vs_L}, Axis::Y, {"Pile-head Deflection (in)", "Pile-head Deflection (m)", nullptr}},
        {{&p.V_M_y_ComboPlot},
         Axis::X,
         {"Lateral Pile Deflection (inches)", "Lateral Pile Deflection (m)", "Lateral Pile Deflection (L)"}},
        {{&p.V_M_y_ComboPlot}, Axis::X2, {"Bending Moment (in-kips)", "Bending Moment (kN-m)", "Bending Moment (F-L)"}},
        {{&p.V_M_y_ComboPlot}, Axis::X3, {"Shear Force (kips)", "Shear Force (kN)", "Shear Force (F)"}},
        {{&p.y_Curv_M_ComboPlot},
         Axis::X,
         {"Lateral Pile Deflection (inches)", "Lateral Pile Deflection (m)", "Lateral Pile Deflection (l)"}},
        {{&p.y_Curv_M_ComboPlot}, Axis::X2, {"Curvature (rad/in)", "Curvature (rad/m)", "Curvature (rad/L)"}},
        {{&p.y_Curv_M_ComboPlot},
         Axis::X3,
         {"Bending Moment (in-kips)", "Bending Moment (kN-m)", "Bending Moment (F-L)"}},
        {{&p.V_M_y_ComboPlot, &p.y_Curv_M_ComboPlot}, Axis::AllY, {"Depth (ft)", "Depth (m)", "Depth (L)"}},
    };
    for (const TitleRow& row : rows) {
        const char* title = row.titles[fileUnits - 1];
        if (title == nullptr)
            continue;
        for (TGraphPlot* plot : row.plots)
            SetTitle(*plot, row.axis, title);
    }
}

void FillResultPlots(ResultPlots& plots, ResultStore& store, const PlotFileHeader& header, const ResultInputs& inputs)
{
    Filler(plots, store, header, inputs).Run();
}
