#include "results/ui/GraphCommandHandlers.h"

#include "platform/Messages.h"
#include "platform/Services.h"
#include "results/ui/PlotWindows.h"

namespace {

GraphWindow WindowOf(GraphCommandKind kind)
{
    switch (kind) {
    case GraphCommandKind::SideView: return GraphWindow::SideView;
    case GraphCommandKind::SoilProperties: return GraphWindow::SoilProperties;
    case GraphCommandKind::Stiffness: return GraphWindow::Stiffness;
    case GraphCommandKind::Presentation: return GraphWindow::Presentation;
    case GraphCommandKind::Summary: return GraphWindow::Summary;
    default: return GraphWindow::None;
    }
}

} // namespace

bool GraphCommandHandlers::Handles(std::string_view item) const
{
    const GraphCommand* command = FindGraphCommand(item);
    if (!command)
        return false;
    const GraphWindow window = WindowOf(command->Kind);
    return window == GraphWindow::None || openers_.count(window) > 0;
}

void GraphCommandHandlers::Run(std::string_view item)
{
    const GraphCommand* command = FindGraphCommand(item);
    if (!command || !Handles(item))
        return;
    const ResultInputs inputs = s_.inputs ? s_.inputs() : ResultInputs{};
    GraphContext context{s_.plots, s_.store, session_, inputs};
    GraphOutcome outcome = RunGraphCommand(*command, context);
    if (outcome.AskSection) {
        const int offered = s_.numSections ? s_.numSections() : s_.store.McNumSections();
        const std::optional<int> choice = s_.askSection ? s_.askSection(offered) : std::nullopt;
        if (!choice)
            return;
        outcome = ChooseSection(command->Kind, *choice, context);
    }
    Perform(outcome);
}

void GraphCommandHandlers::Perform(const GraphOutcome& outcome)
{
    if (!outcome.Error.empty())
        Services::Messages().Error(outcome.Error);
    if (!outcome.Information.empty())
        Services::Messages().Information(outcome.Information);
    if (outcome.Plot)
        s_.windows.Show(*outcome.Plot);
    if (outcome.Window != GraphWindow::None) {
        auto it = openers_.find(outcome.Window);
        if (it != openers_.end())
            it->second();
    }
}

void GraphCommandHandlers::RegisterAll(const std::function<void(const std::string&, std::function<void()>)>& route)
{
    std::vector<std::string> items;
    for (const GraphCommand& command : GraphCommandList())
        items.emplace_back(command.Item);
    items.emplace_back("ViewAllResultsSpeedButton");
    for (const std::string& item : items)
        if (Handles(item))
            route(item, [this, item] { Run(item); });
}
