#pragma once

#include "results/PlotData.h"
#include "results/ResultInputs.h"
#include "results/ResultPlots.h"
#include "results/ResultStore.h"

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>

// The graph commands of the main window's Graphics menu and toolbar: which plot or window each command
// opens, the test that refuses a degenerate graph, the section graphs and their choice of section, and
// the enabled state of the menu items. The window carries the outcome out; nothing here shows anything.

// True when the main lines' points span no x range or no y range (a single point included); a plot
// without main lines is not empty: it is shown, blank.
bool PlotRangeIsEmpty(const TGraphPlot& plot);

// Whether the interaction diagram of section `isection` (0 = all sections, k = section k from 1) can be
// drawn: some tested section has two thrust levels or more, with a range of capacities and of thrusts.
bool CheckInteractionDiagram(const ResultStore& store, int isection);

// The refusal of a plot whose range is empty (the moment plot has a text of its own).
std::string PlotRangeMessage(const TGraphPlot& plot);

enum class GraphCommandKind {
    ShowPlot,            // the plot shown
    ShowPlotRangeTested, // the plot shown unless its range is empty
    UserPyCurves,        // the user-input p-y curves rebuilt from the soil layers, shown when there are some
    DistributedLoads,    // the distributed-load plot built from the load tables
    PYModifiers,         // the p- and y-multiplier plot built from the modifier table
    EIvsMoment,          // section graphs, through the section selector with more than one section
    MomentCurvature,
    Interaction,
    Stiffness,           // the pile-head stiffness window in the command's stiffness mode
    SideView,            // windows of their own
    SoilProperties,
    Presentation,
    Summary,
};

struct GraphCommand {
    std::string_view Item; // the menu item or toolbar button that runs it
    GraphCommandKind Kind;
    std::string_view Plot = {}; // the result plot it shows, where it shows one
    int StiffMode = 0;          // the stiffness window's StiffGraphMode of the stiffness commands
};

std::span<const GraphCommand> GraphCommandList();
const GraphCommand* FindGraphCommand(std::string_view item);

// The windows a graph command opens besides plot windows.
enum class GraphWindow { None, SideView, SoilProperties, Stiffness, Presentation, Summary };

// What a graph command asks of the window.
struct GraphOutcome {
    TGraphPlot* Plot = nullptr; // the plot to show
    std::string Error;          // an error box instead
    std::string Information;    // an information box instead
    bool AskSection = false;    // the section selector decides (ChooseSection)
    GraphWindow Window = GraphWindow::None;
};

// The state the graph commands share with the presentation window, and the plots of the sections
// beyond the fifth, which the main window has no plots for. Each section has its own plot, filled from
// the result store whenever it is chosen, so the plots of sections 1 to 5 always show their section.
class GraphSession {
public:
    int SectionGraphKind = 0; // 1 moment against curvature, 2 EI against moment
    int SelectedSection = 0;  // the selector's last choice: 0 all sections, k section k
    int StiffGraphMode = 0;   // what the stiffness window plots against: 1 head forces, 2 head displacements

    // The extra plot of `kind` for section k, made on first use in the manner of the fifth section's plot.
    TGraphPlot& SectionPlot(GraphCommandKind kind, int k, const ResultPlots& plots);

private:
    std::map<std::pair<GraphCommandKind, int>, std::unique_ptr<TGraphPlot>> sectionPlots_;
};

struct GraphContext {
    ResultPlots& plots;
    ResultStore& store;
    GraphSession& session;
    // The input of the moment, for the plots of the input alone (user p-y curves, distributed loads, p-y
    // modifiers); the plots of results draw with the store's RunInputs.
    const ResultInputs& inputs;
};

// First step of a command: the plot or window to open, a message, or a question for the selector.
GraphOutcome RunGraphCommand(const GraphCommand& command, GraphContext& context);

// Second step of a section graph after the selector ended with OK: `choice` 0 all sections, k section
// k; a choice outside the sections of the results shows nothing.
GraphOutcome ChooseSection(GraphCommandKind kind, int choice, GraphContext& context);

// What the enabled states of the Graphics menu depend on.
struct GraphicsMenuState {
    bool resultsPresent = false; // the plot file was read and still lies beside the input
    int analysisType = 3;
    bool soilLayerHasUserCurves = false;
    int numResultCases = 0;
    bool interactionDiagramSection1 = false;
    bool computeUsingOneSoilMovement = false;
    int soilMovementRows = 0;
    std::set<std::string> plotsWithLines;
    std::set<std::string> plotsWithEmptyRange;
};

// Enabled state of the Graphics menu items by item name, as the menu is opened. The distributed-load
// and modifier items follow the input side and are not among them.
std::map<std::string, bool> GraphicsMenuStates(const GraphicsMenuState& state);
