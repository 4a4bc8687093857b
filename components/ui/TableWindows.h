#pragma once

#include <functional>

class TGridTable;

// The editor windows of the program's tables, opened on the ui side: the tables hold data and rules, and a
// window attaches itself to its table when it opens.

// Opens, or brings to the front, the editor window of a table; modally when asked, in which case the call
// returns when the window is closed. The program installs its TableEditorManager's; tests install their own.
using TableWindowOpener = std::function<void(TGridTable& table, bool modal)>;

// Where the table windows open; none (an empty opener) in headless use.
void InstallTableWindows(TableWindowOpener opener);

// Shows the table's window: an open one comes to the front, else one opens, modally when asked. A table with
// no visible column has none.
void ShowTableWindow(TGridTable& table, bool modal = false);
// An open window is closed, with the windows of its nested tables, and opened again, so that it shows the
// columns and the read-only state the table has now; a table that is not open stays so.
void ReopenTableWindow(TGridTable& table);
// Marks the table's values for reading or for editing; an open window is opened again to follow at once.
void SetTableReadOnly(TGridTable& table, bool readOnly);
