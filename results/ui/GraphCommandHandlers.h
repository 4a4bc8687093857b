#pragma once

#include "results/GraphCommands.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class PlotWindows;

// The window side of the graph commands: runs a command's core step, asks the section selector where
// the core wants a section, and carries the outcome out (a message box, a plot window, another window).
class GraphCommandHandlers {
public:
    // Asks which section to show among `numSections`; nothing when the user cancels.
    using SectionQuestion = std::function<std::optional<int>(int numSections)>;

    struct Sources {
        ResultPlots& plots;
        ResultStore& store;
        PlotWindows& windows;
        std::function<ResultInputs()> inputs; // the current input's part of the results
        std::function<int()> numSections;      // sections of the input, as the selector offers them
        SectionQuestion askSection;
    };

    explicit GraphCommandHandlers(Sources sources) : s_(std::move(sources)) {}

    // Opens the windows that are not plot windows; a command whose window has no opener is not routed.
    void SetWindowOpener(GraphWindow window, std::function<void()> open) { openers_[window] = std::move(open); }

    // Whether the command is one of the graph commands and can be carried out here.
    bool Handles(std::string_view item) const;
    void Run(std::string_view item);

    // Every command that can be carried out, by item name, for the main window's routing.
    void RegisterAll(const std::function<void(const std::string&, std::function<void()>)>& route);

    GraphSession& Session() { return session_; }

private:
    void Perform(const GraphOutcome& outcome);

    Sources s_;
    GraphSession session_;
    std::map<GraphWindow, std::function<void()>> openers_;
};
