#include "components/grid/GridTableContext.h"

#include "components/grid/GridTable.h"

#include <algorithm>
#include <iterator>

GridTableContext::~GridTableContext() = default;

int GridTableContext::Register(TGridTable* table, GridFamily family)
{
    Registry& registry = Of(family);
    registry.tables.push_back(table);
    return registry.nextIdentifier++;
}

void GridTableContext::Unregister(TGridTable* table, GridFamily family)
{
    // A table is registered once; the tables of a set mostly go in the reverse order of their making, so the
    // search starts at the end.
    std::vector<TGridTable*>& tables = Of(family).tables;
    const auto found = std::find(tables.rbegin(), tables.rend(), table);
    if (found != tables.rend())
        tables.erase(std::next(found).base());
}

TGridTable* GridTableContext::GridTableByIndex(GridFamily family, int index) const
{
    const std::vector<TGridTable*>& tables = Of(family).tables;
    return index >= 0 && index < static_cast<int>(tables.size()) ? tables[static_cast<std::size_t>(index)] : nullptr;
}

int GridTableContext::GridTableIndexOf(const TGridTable* table) const
{
    if (!table)
        return -1;
    const std::vector<TGridTable*>& tables = Of(table->Family()).tables;
    const auto found = std::find(tables.begin(), tables.end(), table);
    return found == tables.end() ? -1 : static_cast<int>(found - tables.begin());
}

int GridTableContext::GridTableIndexByIdentifier(GridFamily family, int identifier) const
{
    if (identifier < 0)
        return -1;
    const std::vector<TGridTable*>& tables = Of(family).tables;
    for (std::size_t i = 0; i < tables.size(); ++i)
        if (tables[i]->Identifier() == identifier)
            return static_cast<int>(i);
    return -1;
}

TGridTable* GridTableContext::GridTableByIdentifier(GridFamily family, int identifier) const
{
    return GridTableByIndex(family, GridTableIndexByIdentifier(family, identifier));
}
