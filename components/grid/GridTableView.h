#pragma once

#include <string>

class TGridTable;

// An editor window of a table, as the table sees it. The window attaches itself when it opens
// (TGridTable::AttachView) and detaches when it closes; while a view is attached the table counts as open
// in its editor, which is also when integer cells test typed text.
class TableView {
public:
    virtual ~TableView() = default;

    // The table's structure or row count changed: rebuild.
    virtual void MajorChange() = 0;
    // A cell changed its value: show the new text.
    virtual void ShowCell(int column, int row) = 0;
    // The table's title changed (its ID was written).
    virtual void SetTitle(const std::string& title) = 0;
    // Show on an open window: bring it forward.
    virtual void BringToFront() = 0;
    // The table has detached this view (Hide, Updater): close and free the window.
    virtual void Close() = 0;
    // The table is being destroyed; it has detached this view already.
    virtual void TableDestroyed() = 0;

    virtual bool IsModal() const = 0;
    virtual int Width() const = 0;
};

// Opens editor windows for tables; installed on the tables' context by the application.
class TableViewOpener {
public:
    virtual ~TableViewOpener() = default;
    // Creates a window for the table (which attaches itself) and shows it; modally when asked, in which
    // case the call returns when the window is closed.
    virtual void Open(TGridTable& table, bool modal) = 0;
};
