/*
 * Pure arithmetic behind an editable grid: row labels, button states, cursor moves, and the
 * sharing of height and width. Each function works only from its arguments and keeps no state, so
 * calls may come in any order. Sizes are in whole units, and the divisions round down for ordinary
 * non-negative input.
 */
#include "components/grid/TableEditorRules.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace {

int VisibleRowLimit(bool chartShown)
{
    return chartShown ? 5 : 10;
}

} // namespace

std::string RowNumberText(int row, int rowGroup)
{
    // A group of zero or less counts as one, which also keeps the division valid. Row 5 in groups
    // of 2 gives 5 / 2 + 1 = "3".
    return std::to_string(row / std::max(rowGroup, 1) + 1);
}

RowButtonStates RowButtons(int minRows, int maxRows, int rowCount)
{
    RowButtonStates states;
    states.visible = minRows != maxRows;
    states.addEnabled = rowCount != maxRows;
    states.deleteEnabled = rowCount > minRows;
    return states;
}

EditorCell NextEnterCell(EditorCell current, int columnCount, int rowCount)
{
    if (current.row + 1 < rowCount)
        return {current.column, current.row + 1};
    if (current.column + 1 < columnCount)
        return {current.column + 1, 0};
    return {0, 0};
}

std::optional<EditorCell> NextTabCell(EditorCell current, bool forward, int columnCount, int rowCount)
{
    // Cells are numbered row by row: with 3 columns, forward from column 2 of row 0 gives index 3,
    // which is column 0 of row 1.
    const int index = current.row * columnCount + current.column + (forward ? 1 : -1);
    if (columnCount <= 0 || index < 0 || index >= columnCount * rowCount)
        return std::nullopt;
    return EditorCell{index % columnCount, index / columnCount};
}

EditorCell ArrowCell(EditorCell current, int columnStep, int rowStep, int columnCount, int rowCount)
{
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires; an
    // empty grid yields cell 0, 0.
    return {std::clamp(current.column + columnStep, 0, std::max(columnCount - 1, 0)),
            std::clamp(current.row + rowStep, 0, std::max(rowCount - 1, 0))};
}

int InitialRowsVisible(int rowCount, bool chartShown)
{
    return std::max(0, std::min(rowCount, VisibleRowLimit(chartShown)));
}

int RowsVisibleAfterGrowth(int rowsVisible, int rowCount, int rowGroup, bool chartShown)
{
    // Fewer rows shown than exist means the grid already scrolls, so its height stays.
    if (rowsVisible != rowCount)
        return rowsVisible;
    return std::min(rowsVisible + std::max(rowGroup, 1), VisibleRowLimit(chartShown));
}

HeightShare ShareHeight(int room, int rowHeight, int designedRows, int rowCount, int notesLeast, int notesWhole)
{
    const int least = std::min(notesLeast, notesWhole);
    const int designed = std::min(designedRows, rowCount);
    if (rowHeight <= 0)
        return {designed, notesWhole};
    const int fit = (room - least) / rowHeight;
    if (fit < designed) {
        // Too little room still leaves one row, or none when there are no rows.
        const int rows = std::max(std::min(1, rowCount), fit);
        return {rows, std::clamp(room - rows * rowHeight, least, notesWhole)};
    }
    const int notes = std::min(notesWhole, room - designed * rowHeight);
    // Room 200, rows of 20, 4 designed of 10 and notes of 60 whole leave 60 over, so 4 + 3 = 7
    // rows.
    return {std::min(rowCount, designed + (room - designed * rowHeight - notes) / rowHeight), notes};
}

std::vector<int> FitColumnWidths(const std::vector<int>& designed, const std::vector<int>& least, int room)
{
    std::vector<int> widths = designed;
    // A column without an entry in `least` has nothing to spare and keeps its designed width.
    std::vector<int> spare(designed.size(), 0);
    for (std::size_t k = 0; k < designed.size() && k < least.size(); ++k)
        spare[k] = std::max(0, designed[k] - least[k]);
    const long long over = std::accumulate(designed.begin(), designed.end(), 0LL) - room;
    const long long allSpare = std::accumulate(spare.begin(), spare.end(), 0LL);
    if (over <= 0 || allSpare == 0)
        return widths;
    const long long given = std::min(over, allSpare);
    long long left = given;
    for (std::size_t k = 0; k < widths.size(); ++k) {
        // Widths 100, 60, 50 with leasts 50, 40, 50 in room 180 must lose 30 of 70 spare: shares
        // 21, 8 and 0, with 1 left for the first column.
        const long long share = spare[k] * given / allSpare;
        widths[k] -= static_cast<int>(share);
        spare[k] -= static_cast<int>(share);
        left -= share;
    }
    // What the shares rounded down leaves, a pixel from each column that has one to spare.
    for (std::size_t k = 0; left > 0 && k < widths.size(); ++k)
        if (spare[k] > 0) {
            --widths[k];
            --left;
        }
    return widths;
}
