#pragma once

#include "components/grid/GridTypes.h"

#include <vector>

class TGridTable;

// The live tables of one set of input tables, per family, in order of creation, with the counter that gives
// each new table its provisional identifier. Template references by identifier and by position are resolved
// here, always within one family. Every table of the set is created with the context and must be destroyed
// before it.
class GridTableContext {
public:
    GridTableContext() = default;
    ~GridTableContext();
    GridTableContext(const GridTableContext&) = delete;
    GridTableContext& operator=(const GridTableContext&) = delete;

    const std::vector<TGridTable*>& Tables(GridFamily family) const { return Of(family).tables; }

    // Element i of the family's list, null when i is outside it.
    TGridTable* GridTableByIndex(GridFamily family, int index) const;
    // Position of the table in its family's list, -1 when absent.
    int GridTableIndexOf(const TGridTable* table) const;
    // Position of the first table of the family whose Identifier is v; -1 when v < 0 or none has it.
    int GridTableIndexByIdentifier(GridFamily family, int identifier) const;
    TGridTable* GridTableByIdentifier(GridFamily family, int identifier) const;

private:
    friend class TGridTable;
    struct Registry {
        std::vector<TGridTable*> tables;
        int nextIdentifier = 0;
    };
    Registry& Of(GridFamily family) { return registries_[family == GridFamily::Plain ? 0 : 1]; }
    const Registry& Of(GridFamily family) const { return registries_[family == GridFamily::Plain ? 0 : 1]; }
    int Register(TGridTable* table, GridFamily family);
    void Unregister(TGridTable* table, GridFamily family);

    Registry registries_[2];
};
