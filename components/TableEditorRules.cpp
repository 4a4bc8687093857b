#include "components/TableEditorRules.h"

#include <algorithm>
#include <cmath>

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

std::optional<PlotBounds> DataBounds(const std::vector<RowSegment>& rows)
{
    if (rows.empty())
        return std::nullopt;
    PlotBounds b{rows[0].x, rows[0].x, rows[0].y, rows[0].y};
    for (const RowSegment& r : rows) {
        b.xmin = std::min({b.xmin, r.x, r.x2});
        b.xmax = std::max({b.xmax, r.x, r.x2});
        b.ymin = std::min({b.ymin, r.y, r.y2});
        b.ymax = std::max({b.ymax, r.y, r.y2});
    }
    if (b.xmin == b.xmax || b.ymin == b.ymax)
        return std::nullopt;
    return b;
}

PlotPixel MapPoint(const PlotBounds& bounds, double x, double y, int width, int height)
{
    constexpr int margin = 20;
    return {margin + static_cast<int>(std::lround((x - bounds.xmin) / (bounds.xmax - bounds.xmin) * (width - 2 * margin))),
            margin + static_cast<int>(std::lround((y - bounds.ymax) / (bounds.ymin - bounds.ymax) * (height - 2 * margin)))};
}
