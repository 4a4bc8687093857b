#include "section/BarSizeLists.h"

#include "components/grid/GridColumn.h"
#include "components/grid/GridEnumColumn.h"
#include "components/grid/GridTable.h"
#include "model/RebarTables.h"

#include <algorithm>
#include <string_view>

namespace {

// The editor names two series by their origin where the layout table names them by standard.
std::string EditorBarName(int index)
{
    std::string name = StandardRebarName(index);
    for (auto [from, to] : {std::pair<std::string_view, std::string_view>{"SI Std. ", "Can.Std. "}, {"CEB ", "Euro "}})
        if (name.starts_with(from))
            return std::string(to) + name.substr(from.size());
    return name;
}

} // namespace

BarSizeList BuildBarSizeList(bool customBarsInMemory, const std::vector<CustomBarListRow>& customRows)
{
    BarSizeList list;
    list.names.push_back("User Defined");
    for (int index = 1; index < NumStandardBarSizeItems; ++index)
        list.names.push_back(EditorBarName(index));
    list.customBarsInMemory = customBarsInMemory;
    if (customBarsInMemory && !customRows.empty()) {
        if (customRows.front().area > 0) {
            for (const CustomBarListRow& row : customRows)
                list.names.push_back(row.name);
        } else {
            list.customBarsInMemory = false;
        }
    }
    return list;
}

std::string BarSizeText(const BarSizeList& list, int index)
{
    if (index >= 0 && index < static_cast<int>(list.names.size()))
        return list.names[static_cast<std::size_t>(index)];
    return "Unknown bar size (" + std::to_string(index) + ")";
}

void SetLayoutCustomBarNames(TEnumColumn& sizes, const BarSizeList& list)
{
    std::vector<std::string> names = sizes.Names();
    names.resize(NumStandardBarSizeItems);
    names.insert(names.end(), list.names.begin() + std::min<std::ptrdiff_t>(NumStandardBarSizeItems, std::ssize(list.names)),
                 list.names.end());
    if (names.size() == static_cast<std::size_t>(NumStandardBarSizeItems))
        names.emplace_back();
    sizes.SetNames(std::move(names));
}

std::vector<CustomBarListRow> CustomBarListRowsOf(const TGridTable& customBars)
{
    constexpr int AreaColumn = 2;
    constexpr int NameColumn = 3;
    std::vector<CustomBarListRow> rows;
    for (int row = 0; row < customBars.RowCount(); ++row)
        rows.push_back({customBars.GetFloatValue(AreaColumn, row), customBars.GetStringValue(NameColumn, row)});
    return rows;
}
