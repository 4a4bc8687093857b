#include "components/grid/GridTableRegistry.h"

#include <algorithm>
#include <iterator>

GridTableRegistry::~GridTableRegistry() = default;

void GridTableRegistry::Register(GridTableEntry& entry, GridFamily family)
{
    Registry& registry = Of(family);
    entry.identifier = registry.nextIdentifier++;
    registry.entries.push_back(&entry);
}

void GridTableRegistry::Unregister(const GridTableEntry& entry, GridFamily family)
{
    // A table is registered once; the tables of a set mostly go in the reverse order of their making, so the
    // search starts at the end.
    std::vector<GridTableEntry*>& entries = Of(family).entries;
    const auto found = std::find(entries.rbegin(), entries.rend(), &entry);
    if (found != entries.rend())
        entries.erase(std::next(found).base());
}

void GridTableRegistry::TakeIdentifier(GridTableEntry& entry, GridFamily family, int identifier)
{
    if (identifier < 0)
        return;
    for (GridTableEntry* other : Of(family).entries)
        if (other != &entry && other->identifier == identifier)
            other->identifier = entry.identifier;
    entry.identifier = identifier;
}

std::vector<TGridTable*> GridTableRegistry::Tables(GridFamily family) const
{
    std::vector<TGridTable*> tables;
    for (const GridTableEntry* entry : Of(family).entries)
        tables.push_back(entry->table);
    return tables;
}

TGridTable* GridTableRegistry::GridTableByIndex(GridFamily family, int index) const
{
    const std::vector<GridTableEntry*>& entries = Of(family).entries;
    return index >= 0 && index < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(index)]->table
                                                                   : nullptr;
}

int GridTableRegistry::GridTableIndexOf(const TGridTable* table) const
{
    if (!table)
        return -1;
    // A table is in its own family's list alone.
    for (const Registry& registry : registries_) {
        const auto found = std::find_if(registry.entries.begin(), registry.entries.end(),
                                        [table](const GridTableEntry* entry) { return entry->table == table; });
        if (found != registry.entries.end())
            return static_cast<int>(found - registry.entries.begin());
    }
    return -1;
}

int GridTableRegistry::GridTableIndexByIdentifier(GridFamily family, int identifier) const
{
    if (identifier < 0)
        return -1;
    const std::vector<GridTableEntry*>& entries = Of(family).entries;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i]->identifier == identifier)
            return static_cast<int>(i);
    return -1;
}

TGridTable* GridTableRegistry::GridTableByIdentifier(GridFamily family, int identifier) const
{
    return GridTableByIndex(family, GridTableIndexByIdentifier(family, identifier));
}
