#pragma once

#include <functional>
#include <string>

// What the windows that the main window owns (its directory of windows, the analysis run's window, the batch
// window) ask of it, handed to them as functions: they stand below it and know nothing else of it.
struct MainWindowRequests {
    // After a window changed the data or the main window's state: the caption, the recent files, the status
    // bar and the command states come up to date.
    std::function<void()> refresh;
    // The command states alone follow the program's state.
    std::function<void()> updateCommands;
    // As on the main window's activation: the unit system of new data, the custom bars, then refresh.
    std::function<void()> activate;
    // The windows of the data and of the results close, and every child window of the workspace.
    std::function<void()> closeWindows;
    // The table windows commit the text typed into their cells; false when one refuses it, the user back in
    // that cell.
    std::function<bool()> commitEntries;
    // The text of the status bar's first panel.
    std::function<void(const std::string& text)> showStatus;
};
