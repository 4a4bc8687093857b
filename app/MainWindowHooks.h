#pragma once

#include "app/CommandState.h"

#include <string>

// What the main window's commands ask of the windows: the pending edits committed, the result facts, the
// start-up dialogs and the text viewer. The main window implements it; tests of the commands use a recorder.
// What the controller only tells of the data file goes by its events (`DataFileEvents`), which the window
// follows.
class MainWindowHooks {
public:
    virtual ~MainWindowHooks() = default;

    // Lets the child windows commit their pending edits; false when one refuses its text, and the user is
    // back in it.
    virtual bool DeactivateActiveMDIChild() = 0;

    // The result facts the command states need.
    virtual void FillResultState(AppState& state) = 0;

    // Asks for the user's name and organization; both come back non-empty.
    virtual void AskUserInformation(std::string& name, std::string& company) = 0;
    // The start-up update question; `showQuery` is the setting whether to ask at start-up, given on entry
    // and updated from "Do not show this message again." on return. Answers whether the user wants the check.
    virtual bool AskUpdateQuestion(bool& showQuery) = 0;

    // Shows a text file in the internal viewer, modally; a missing file shows `missingMessage` instead and
    // keeps the viewer's earlier text.
    virtual void ShowTextViewer(const std::string& fileName, const std::string& missingMessage) = 0;
};
