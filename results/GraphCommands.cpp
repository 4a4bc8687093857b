/*
 * Turns a menu item name into a request that the window can carry out. A fixed table gives an item
 * its kind and, for many, a plot name; RunGraphCommand switches on the kind and returns a plot, a
 * message, a window to open or a question about the section. After such a question the caller
 * passes the answer to ChooseSection, which picks or fills the plot. Both steps leave choices in
 * the GraphSession, which also owns the plots of sections above 5. GraphicsMenuStates reads the
 * same table separately to tell which items are enabled.
 */
#include "results/GraphCommands.h"

#include "model/InputCodes.h"
#include "results/ResultPlotBuilders.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using K = GraphCommandKind;

// Range-tested rows, and those for distributed loads and modifiers, need a plot name that
// ResultPlots::Find knows, because RunGraphCommand dereferences the pointer. The array size must
// match the rows: a larger number would leave blank commands with an empty Item at the end.
constexpr std::array<GraphCommand, 36> Commands = {{
    {"CompLayers", K::SideView},
    {"SummaryChartsofSoilProperties1", K::SoilProperties},
    {"GraphicsMenuDistributedLateralLoadsvsDepth", K::DistributedLoads, "Distributed_Load_Chart"},
    {"pandyModifiersvsDepth1", K::PYModifiers, "p_and_y_Modifiers_vs_Depth_Chart"},
    {"GraphicsPYCurves", K::ShowPlotRangeTested, "pltPY"},
    {"UserInputpyCurves1", K::UserPyCurves, "plt_User_py_Curves"},
    {"GraphicsDeflection", K::ShowPlotRangeTested, "pltDef"},
    {"GraphicsMoment", K::ShowPlotRangeTested, "pltMom"},
    {"GraphicsShearForce", K::ShowPlotRangeTested, "pltShear"},
    {"CompSoil", K::ShowPlotRangeTested, "pltSoil"},
    {"GraphicsDeflectionMomentShear", K::ShowPlotRangeTested, "V_M_y_ComboPlot"},
    {"GraphicsDeflectionCurvatureMoment", K::ShowPlotRangeTested, "y_Curv_M_ComboPlot"},
    {"MobilizedEIvsDepth1", K::ShowPlot, "plt_EI_vs_Depth"},
    {"CompLD", K::ShowPlot, "plt_Load_Deflection"},
    {"CompLM", K::ShowPlot, "pltLM"},
    {"CompMD", K::ShowPlot, "plt_Moment_Deflection"},
    {"CompYL", K::ShowPlot, "plt_Ytop_vs_L"},
    {"CompMomEi", K::EIvsMoment},
    {"CompMomCurv", K::MomentCurvature},
    {"GraphicsInteractionDiagram", K::Interaction},
    {"FactoredInteractionDiagram1", K::ShowPlot, "pltInter_Factored"},
    {"AllKsvsDeflectandRot1", K::Stiffness, {}, 2},
    {"AllKsvsShearandMoment1", K::Stiffness, {}, 1},
    {"CompPtKyy", K::ShowPlotRangeTested, "plt_K22vsShear"},
    {"CompPtK12", K::ShowPlotRangeTested, "plt_K23vsShear"},
    {"CompMtK21", K::ShowPlotRangeTested, "plt_K32vsMoment"},
    {"CompMtK22", K::ShowPlotRangeTested, "pltK33vsMoment"},
    {"K22vsPileHeadDeflection1", K::ShowPlot, "pltK22vsDef"},
    {"K23vsPileHeadRotation1", K::ShowPlot, "pltK23vsRota"},
    {"K32vsPileHeadDeflection1", K::ShowPlot, "pltK32vsDef"},
    {"K33vsPileHeadRotation1", K::ShowPlot, "pltK33vsRota"},
    {"GraphicsPushoverShear", K::ShowPlotRangeTested, "plt_Pushover_Deflection"},
    {"PushoverMomentGraphs1", K::ShowPlotRangeTested, "plt_Pushover_Moment"},
    {"BucklingThrustvsTopDeflection1", K::ShowPlotRangeTested, "plt_Pile_Buckling"},
    {"SoilMovementvsDepth1", K::ShowPlot, "plt_SoilMovement_vs_Depth"},
    {"DepthChart1", K::Presentation},
}};

// Kept out of the table, so GraphCommandList does not offer it and FindGraphCommand tests for it
// separately.
constexpr GraphCommand SummaryCommand{"ViewAllResultsSpeedButton", K::Summary};

GraphOutcome Shown(TGraphPlot* plot)
{
    GraphOutcome outcome;
    outcome.Plot = plot;
    return outcome;
}

GraphOutcome Opened(GraphWindow window)
{
    GraphOutcome outcome;
    outcome.Window = window;
    return outcome;
}

GraphOutcome AskSection()
{
    GraphOutcome outcome;
    outcome.AskSection = true;
    return outcome;
}

// Sets exactly one of Error and Plot.
GraphOutcome RangeTested(TGraphPlot& plot)
{
    GraphOutcome outcome;
    if (PlotRangeIsEmpty(plot))
        outcome.Error = PlotRangeMessage(plot);
    else
        outcome.Plot = &plot;
    return outcome;
}

// The information text is passed on whether or not the plot is shown, so an outcome can carry
// both.
GraphOutcome FromBuilder(const PlotCommandResult& result, TGraphPlot& plot)
{
    GraphOutcome outcome;
    outcome.Information = result.Information;
    if (result.Show)
        outcome.Plot = &plot;
    return outcome;
}

// Copies how a graph looks, not what it holds: lines, Name and Caption are left alone, since a
// section plot needs its own.
void CopyDisplaySettings(const TGraphPlot& from, TGraphPlot& to)
{
    to.XCaption = from.XCaption;
    to.YCaption = from.YCaption;
    to.XUnits = from.XUnits;
    to.YUnits = from.YUnits;
    to.CurveName = from.CurveName;
    to.XOnTop = from.XOnTop;
    to.ShowLegend = from.ShowLegend;
    to.ShowLayers = from.ShowLayers;
    to.ShowThree = from.ShowThree;
    to.ShowFontWidth = from.ShowFontWidth;
    to.SizeFont = from.SizeFont;
    to.LegendFont = from.LegendFont;
    to.WidthLine = from.WidthLine;
    to.Markers = from.Markers;
    to.SetUnits(from.Units());
}

// Section k's plot of a section graph: the main window's plot for sections 1 to 5, the session's own
// plot, filled now, beyond them.
TGraphPlot& SectionGraphPlot(GraphCommandKind kind, int k, GraphContext& c)
{
    ResultPlots& p = c.plots;
    // These arrays count from 0 and sections from 1, so section 3 is entry 2. k must be at least 1
    // here; ChooseSection deals with 0, all sections, before calling.
    TGraphPlot* const ei[5] = {&p.pltMomEI, &p.pltMomEI2, &p.pltMomEI3, &p.pltMomEI4, &p.PltMomEI5};
    TGraphPlot* const curvature[5] = {&p.pltMomCurv, &p.pltMomCurv2, &p.pltMomCurv3, &p.pltMomCurv4, &p.pltMomCurv5};
    TGraphPlot* const interaction[5] = {&p.pltInter, &p.pltInter2, &p.pltInter3, &p.pltInter4, &p.pltInter5};
    const auto index = static_cast<std::size_t>(k - 1);
    if (k <= 5)
        return kind == K::EIvsMoment ? *ei[index] : kind == K::MomentCurvature ? *curvature[index] : *interaction[index];
    // The plot is kept between calls, but its points are loaded again each time so that they
    // follow the present results. Mind the numbering: the two fill functions take the section from
    // 0, LoadInteractionPlot from 1.
    TGraphPlot& plot = c.session.SectionPlot(kind, k, p);
    if (kind == K::EIvsMoment)
        FillSectionEIvsMomentPlot(c.store, k - 1, plot, c.store.RunInputs.Units);
    else if (kind == K::MomentCurvature)
        FillSectionMomentCurvaturePlot(c.store, k - 1, plot, c.store.RunInputs.Units);
    else
        LoadInteractionPlot(c.store, k, plot);
    return plot;
}

// A diagram that fails the check gives an empty outcome, with neither plot nor message.
GraphOutcome InteractionOutcome(TGraphPlot& plot, int isection, const ResultStore& store)
{
    return CheckInteractionDiagram(store, isection) ? Shown(&plot) : GraphOutcome{};
}

} // namespace

bool PlotRangeIsEmpty(const TGraphPlot& plot)
{
    if (plot.LineCount() == 0)
        return false;
    // The bounds run over all lines together. A single line through (0, 1) and (2, 1) has minY =
    // maxY = 1 and counts as empty, but a second line with a point at y = 3 gives the plot a
    // range.
    bool any = false;
    Real minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < plot.LineCount(); ++i) {
        const TLine& line = plot.Lines(i);
        for (int j = 0; j < line.Count(); ++j) {
            const TFloatPoint& p = line.Data(j);
            // The first point sets all four bounds. Starting from the zeros would stretch the
            // range: points that all have x = 5 would span 0 to 5 and pass.
            if (!any) {
                minX = maxX = p.x;
                minY = maxY = p.y;
                any = true;
            }
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    // Lines without points span nothing either: there is nothing to scale the graph by.
    return !any || maxX == minX || maxY == minY;
}

bool CheckInteractionDiagram(const ResultStore& store, int isection)
{
    const int count = store.McNumSections();
    if (isection < 0 || isection > count)
        return false;
    // Section k is entry k - 1, and 0 covers the whole store. With no sections, 0 gives last = -1,
    // so the loop does not run and the answer is false.
    const int first = isection == 0 ? 0 : isection - 1;
    const int last = isection == 0 ? count - 1 : isection - 1;
    for (int s = first; s <= last; ++s) {
        const auto& levels = store.Mc[static_cast<std::size_t>(s)].Levels;
        // A section with fewer than two levels has no range and is passed over. This also keeps
        // the code below from dereferencing the end of an empty list.
        if (levels.size() < 2)
            continue;
        auto [minM, maxM] = std::minmax_element(levels.begin(), levels.end(), [](const auto& a, const auto& b) {
            return a.MomentCapacity < b.MomentCapacity;
        });
        auto [minP, maxP] = std::minmax_element(levels.begin(), levels.end(),
                                                [](const auto& a, const auto& b) { return a.Thrust < b.Thrust; });
        // Both ranges must come from the same section. Capacities 100 and 140 at thrusts 0 and 50
        // differ by 40 and 50 and pass; at one common thrust they would not.
        if (std::fabs(maxM->MomentCapacity - minM->MomentCapacity) > 0 && std::fabs(maxP->Thrust - minP->Thrust) > 0)
            return true;
    }
    return false;
}

std::string PlotRangeMessage(const TGraphPlot& plot)
{
    if (plot.Name == "pltMom")
        return "The graph cannot be displayed because there is either only one data point to display or the range "
               "of either the x or y data is zero.";
    return "The graph cannot be displayed because there is only one data point or the range of either the x or y "
           "data is zero.";
}

std::span<const GraphCommand> GraphCommandList()
{
    return Commands;
}

// The match is exact, case included. The pointer leads into constant tables that last as long as
// the program, so it may be kept; an unknown item gives null.
const GraphCommand* FindGraphCommand(std::string_view item)
{
    if (item == SummaryCommand.Item)
        return &SummaryCommand;
    auto it = std::find_if(Commands.begin(), Commands.end(), [&](const GraphCommand& c) { return c.Item == item; });
    return it == Commands.end() ? nullptr : &*it;
}

TGraphPlot& GraphSession::SectionPlot(GraphCommandKind kind, int k, const ResultPlots& plots)
{
    // A new pair gets an empty slot, filled just below. Since the map holds pointers, references
    // handed out stay valid when more sections are added. Display settings are copied only on this
    // first use, so later changes to the fifth section's plot do not reach it.
    auto& slot = sectionPlots_[{kind, k}];
    if (!slot) {
        slot = std::make_unique<TGraphPlot>();
        const std::string number = std::to_string(k);
        if (kind == K::EIvsMoment) {
            CopyDisplaySettings(plots.PltMomEI5, *slot);
            slot->Name = "pltMomEI" + number;
            slot->Caption = "Bending Stiffness, EI, vs. Moment for Section " + number;
        } else if (kind == K::MomentCurvature) {
            CopyDisplaySettings(plots.pltMomCurv5, *slot);
            slot->Name = "pltMomCurv" + number;
            slot->Caption = "Moment vs. Curvature for Section " + number;
        } else {
            CopyDisplaySettings(plots.pltInter5, *slot);
            slot->Name = "pltInter" + number;
            slot->Caption = plots.pltInter5.Caption;
        }
    }
    return *slot;
}

GraphOutcome RunGraphCommand(const GraphCommand& command, GraphContext& c)
{
    ResultPlots& p = c.plots;
    // Commands without a plot name get null here; their cases below do not use it.
    TGraphPlot* plot = command.Plot.empty() ? nullptr : p.Find(command.Plot);
    switch (command.Kind) {
    case K::ShowPlot:
        return Shown(plot);
    case K::ShowPlotRangeTested:
        return RangeTested(*plot);
    case K::UserPyCurves:
        // The curves must be rebuilt before the test, which would otherwise judge the curves of an
        // earlier input.
        GeneratePlotUserInputpyCurves(p, c.inputs);
        return p.plt_User_py_Curves.HasSomethingToDraw() ? Shown(plot) : GraphOutcome{};
    case K::DistributedLoads:
        return FromBuilder(BuildDistributedLoadPlot(p, c.inputs), *plot);
    case K::PYModifiers:
        return FromBuilder(BuildPYModifiersPlot(p, c.inputs), *plot);
    case K::EIvsMoment:
        // Set before the section is known, and also when there is only one section and no question
        // follows.
        c.session.SectionGraphKind = 2;
        if (c.store.McNumSections() <= 1)
            return Shown(&p.pltMomEI);
        return AskSection();
    case K::MomentCurvature:
        c.session.SectionGraphKind = 1;
        if (c.store.McNumSections() < 2)
            return Shown(&p.pltMomCurv);
        return AskSection();
    case K::Interaction:
        // With no sections at all, the check of section 1 fails on its range test and nothing is
        // shown.
        if (c.store.McNumSections() < 2)
            return InteractionOutcome(p.pltInter_All, 1, c.store);
        return AskSection();
    case K::Stiffness:
        // The mode travels through the session, as the outcome names only the window.
        c.session.StiffGraphMode = command.StiffMode;
        return Opened(GraphWindow::Stiffness);
    case K::SideView:
        return Opened(GraphWindow::SideView);
    case K::SoilProperties:
        return Opened(GraphWindow::SoilProperties);
    case K::Presentation:
        return Opened(GraphWindow::Presentation);
    case K::Summary:
        return Opened(GraphWindow::Summary);
    }
    return {};
}

GraphOutcome ChooseSection(GraphCommandKind kind, int choice, GraphContext& c)
{
    c.session.SelectedSection = choice;
    ResultPlots& p = c.plots;
    // This guard also protects SectionGraphPlot and the fill functions from a section that the
    // results do not have.
    if (choice < 0 || choice > c.store.McNumSections())
        return {};
    switch (kind) {
    case K::EIvsMoment:
        return Shown(choice == 0 ? &p.pltMomEI_All_Sections : &SectionGraphPlot(kind, choice, c));
    case K::MomentCurvature:
        return Shown(choice == 0 ? &p.pltMomCurv_All_Sections : &SectionGraphPlot(kind, choice, c));
    case K::Interaction:
        // The choice goes to the check as well, where 0 accepts the combined diagram if any one
        // section can be drawn.
        return InteractionOutcome(choice == 0 ? p.pltInter_All : SectionGraphPlot(kind, choice, c), choice, c.store);
    default:
        return {};
    }
}

std::map<std::string, bool> GraphicsMenuStates(const GraphicsMenuState& s)
{
    std::map<std::string, bool> on;
    const bool r = s.resultsPresent;
    auto lines = [&](const char* plot) { return r && s.plotsWithLines.count(plot) > 0; };
    // Stricter than having lines: there must also be result cases and a range that is not empty.
    auto ranged = [&](const char* plot) {
        return lines(plot) && s.numResultCases > 0 && s.plotsWithEmptyRange.count(plot) == 0;
    };
    on["CompLayers"] = s.analysisType != AnalysisType::SectionEIOnly;
    on["SummaryChartsofSoilProperties1"] = s.analysisType != AnalysisType::SectionEIOnly;
    on["UserInputpyCurves1"] = s.soilLayerHasUserCurves;
    on["ExportGraphstoExcel1"] = r;
    on["DepthChart1"] = r;
    // General rule for the plain plot commands: enabled when their plot has lines. The assignments
    // after the loop replace some of these values, so they must stay below it.
    for (const GraphCommand& command : Commands) {
        const bool plain = command.Kind == K::ShowPlot || command.Kind == K::ShowPlotRangeTested;
        if (plain && !command.Plot.empty())
            on[std::string(command.Item)] = lines(std::string(command.Plot).c_str());
    }
    on["CompMomEi"] = lines("pltMomEI");
    on["CompMomCurv"] = lines("pltMomCurv");
    // These two are ShowPlot commands, which RunGraphCommand does not test for range, so the range
    // is tested here.
    on["CompLD"] = ranged("plt_Load_Deflection");
    on["CompLM"] = ranged("pltLM");
    // Reads the two states just set, so it has to follow them. The lines of its own plot no longer
    // count.
    on["CompMD"] = on["CompLD"] && on["CompLM"];
    on["GraphicsInteractionDiagram"] = lines("pltInter_All") && s.interactionDiagramSection1;
    on["FactoredInteractionDiagram1"] = lines("pltInter_Factored") && on["GraphicsInteractionDiagram"];
    // Both stiffness items borrow the state that the loop gave to the K33 rotation plot.
    on["AllKsvsDeflectandRot1"] = on["K33vsPileHeadRotation1"];
    on["AllKsvsShearandMoment1"] = on["K33vsPileHeadRotation1"];
    // Replaces the loop's value, so this item depends on the soil movement input and not on the
    // results; one row is not enough.
    on["SoilMovementvsDepth1"] = s.computeUsingOneSoilMovement && s.soilMovementRows > 1;
    return on;
}
