#pragma once

#include <optional>
#include <string>
#include <vector>

// Rules of the table editor window that need no display: row numbers, the row buttons' states, the walk
// of the Enter key and the number of rows shown.

// Text of the row-number cell of data row `row` (0-based): rows are counted by row groups.
std::string RowNumberText(int row, int rowGroup);

struct RowButtonStates {
    bool visible = false;    // Add, Insert and Delete are shown only when the row count can change
    bool addEnabled = false; // Add and Insert: below MaxRows (0 = no limit)
    bool deleteEnabled = false;
};
RowButtonStates RowButtons(int minRows, int maxRows, int rowCount);

// A data cell of the editor: column among the visible columns, row among the data rows (both 0-based).
struct EditorCell {
    int column = 0;
    int row = 0;
    bool operator==(const EditorCell&) const = default;
};

// Enter walks down the rows, then to the top of the next column, and from the last cell back to the
// first column.
EditorCell NextEnterCell(EditorCell current, int columnCount, int rowCount);

// Tab walks along the rows, each row left to right, through every cell; nullopt past the last cell (or
// before the first, going back), where the focus leaves the grid.
std::optional<EditorCell> NextTabCell(EditorCell current, bool forward, int columnCount, int rowCount);

// An arrow key moves one cell in its direction and stops at the grid's edges.
EditorCell ArrowCell(EditorCell current, int columnStep, int rowStep, int columnCount, int rowCount);

// Rows shown without scrolling when the window opens: at most 10, or 5 above a chart.
int InitialRowsVisible(int rowCount, bool chartShown);

// How the height a window has for its grid's rows and the notes below them (comments and picture) is
// shared: the designed rows come first, down to one, with the notes at their least; then the notes, up to
// their whole height; then further rows, up to all of them.
struct HeightShare {
    int rows = 0;
    int notesHeight = 0;
    bool operator==(const HeightShare&) const = default;
};
HeightShare ShareHeight(int room, int rowHeight, int designedRows, int rowCount, int notesLeast, int notesWhole);

// Rows shown after Add or Insert: one more row group while all rows were shown, up to the same limit.
int RowsVisibleAfterGrowth(int rowsVisible, int rowCount, int rowGroup, bool chartShown);

// The widths of a grid's columns in `room`: as designed where they fit; where they do not, each column gives up
// what it has beyond its least width, all of them in the same proportion, as far as the room needs or down to
// their least widths, where the grid scrolls sideways. A scroll bar for the rows then takes its width from the
// columns' spare room rather than bringing a scroll bar for the columns.
std::vector<int> FitColumnWidths(const std::vector<int>& designed, const std::vector<int>& least, int room);
