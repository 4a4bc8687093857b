#pragma once

#include "components/grid/GridTableView.h"
#include "components/grid/GridTypes.h"

#include <functional>
#include <utility>

class TColumn;

// What a table answers and does when one of its columns asks: the events it gives its ColumnOwner.
struct ColumnOwnerEvents {
    // The column `offset` places to the right of `column` (to the left when negative); null beyond the
    // table's columns or for a column the table does not hold.
    std::function<TColumn*(const TColumn& column, int offset)> columnBeside;
    // A cell of the column took a new value.
    std::function<void(TColumn& column, int row)> cellChange;
    // A cell of a choice list took another choice than `previousType`.
    std::function<void(TColumn& column, int row, int previousType)> rowTypeChange;
    // The choices of a choice list changed.
    std::function<void(TColumn& column)> namesChange;
    // Refuses a choice that the table's rows cannot take, before anything is stored.
    std::function<void(const TColumn& column, int value)> checkRowType;
};

// The part of a table that its columns see: the table's family, unit system and row group, whether an editor
// window shows it (when typed text is tested more strictly), and the events through which the table answers
// for its columns and follows their changes. The columns call nothing of the table itself, so they stand
// below the table that makes and calls them, as the table stands below the window that shows it.
class ColumnOwner {
public:
    GridFamily Family() const { return family_; }
    // 1 USCS, 2 SI, 3 none.
    int Units() const { return units_; }
    int RowGroup() const { return rowGroup_; }
    bool FormVisible() const { return view_ != nullptr; }

    TColumn* ColumnBeside(const TColumn& column, int offset) const { return events_.columnBeside(column, offset); }
    void ColumnCellChange(TColumn& column, int row) { events_.cellChange(column, row); }
    void ColumnRowTypeChange(TColumn& column, int row, int previousType)
    {
        events_.rowTypeChange(column, row, previousType);
    }
    void ColumnNamesChange(TColumn& column) { events_.namesChange(column); }
    void CheckRowType(const TColumn& column, int value) const { events_.checkRowType(column, value); }

protected:
    ColumnOwner(GridFamily family, int units) : family_(family), units_(units) {}
    ~ColumnOwner() = default;
    ColumnOwner(const ColumnOwner&) = delete;
    ColumnOwner& operator=(const ColumnOwner&) = delete;

    void SetColumnEvents(ColumnOwnerEvents events) { events_ = std::move(events); }

    GridFamily family_;
    int units_;
    int rowGroup_ = 1;
    // The editor window the table is open in, attached as a view.
    TableView* view_ = nullptr;

private:
    ColumnOwnerEvents events_;
};
