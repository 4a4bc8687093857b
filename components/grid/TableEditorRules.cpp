#include "components/grid/TableEditorRules.h"

#include <algorithm>

namespace {

int VisibleRowLimit(bool chartShown)
{
    return chartShown ? 5 : 10;
}

} // namespace

std::string RowNumberText(int row, int rowGroup)
{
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
    const int index = current.row * columnCount + current.column + (forward ? 1 : -1);
    if (columnCount <= 0 || index < 0 || index >= columnCount * rowCount)
        return std::nullopt;
    return EditorCell{index % columnCount, index / columnCount};
}

EditorCell ArrowCell(EditorCell current, int columnStep, int rowStep, int columnCount, int rowCount)
{
    return {std::clamp(current.column + columnStep, 0, std::max(columnCount - 1, 0)),
            std::clamp(current.row + rowStep, 0, std::max(rowCount - 1, 0))};
}

int InitialRowsVisible(int rowCount, bool chartShown)
{
    return std::max(0, std::min(rowCount, VisibleRowLimit(chartShown)));
}

int RowsVisibleAfterGrowth(int rowsVisible, int rowCount, int rowGroup, bool chartShown)
{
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
        const int rows = std::max(std::min(1, rowCount), fit);
        return {rows, std::clamp(room - rows * rowHeight, least, notesWhole)};
    }
    const int notes = std::min(notesWhole, room - designed * rowHeight);
    return {std::min(rowCount, designed + (room - designed * rowHeight - notes) / rowHeight), notes};
}
