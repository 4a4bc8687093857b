#pragma once

#include "app/CommandState.h"

#include <string>

// What the main window's commands ask of the windows: the child windows, the result plots, the start-up
// dialogs and the text viewer. The main window implements it; tests of the commands use a recorder.
class MainWindowHooks {
public:
    virtual ~MainWindowHooks() = default;

    // Before the data or its file name changes: the section editor's pass ends, its edits kept or dropped on
    // the user's word, so that they go into the data they were made for.
    virtual void EndSectionEditing() = 0;
    // Closes every result window.
    virtual void HideAll() = 0;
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
