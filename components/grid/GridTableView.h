#pragma once

#include <functional>
#include <string>

class TGridTable;

// An editor window of a table, as the table sees it. The window attaches itself when it opens
// (TGridTable::AttachView) and detaches when it closes; while a view is attached the table counts as open
// in its editor, which is also when integer cells test typed text. The table knows no window: it tells an
// attached view of its changes through the events the view gave it.
class TableView {
public:
    virtual ~TableView() = default;
};

// What a table tells the view attached to it.
struct TableViewEvents {
    // The table's structure or row count changed: rebuild.
    std::function<void()> majorChange;
    // A cell changed its value: show the new text.
    std::function<void(int column, int row)> showCell;
    // The table's title changed (its ID was written).
    std::function<void(const std::string& title)> setTitle;
    // The table has detached the view (Hide): close and free the window.
    std::function<void()> close;
    // The table is being destroyed; it has detached the view already.
    std::function<void()> tableDestroyed;
};
