#pragma once

#include "components/grid/GridColumn.h"
#include "components/grid/GridTypes.h"

#include <memory>
#include <vector>

class TGridTable;

// A table as the set it belongs to knows it: the identifier by which nested-table columns name it as a
// template, which the set keeps unique within the table's family.
struct GridTableEntry {
    TGridTable* table;
    int identifier = 0;
};

// The live tables of one set of input tables, per family, in order of creation, with the counter that gives
// each new table its provisional identifier, and the kinds of column its tables are made of. Template
// references by identifier and by position are resolved here, always within one family. Every table of the set
// is created with it and must be destroyed before it. The set stands below its tables: it holds their entries
// and calls nothing of them, and it makes their columns through the maker it is given (GridTableContext gives
// every kind of column).
class GridTableRegistry {
public:
    // A new column of `kind` for `table`.
    using ColumnMaker = std::unique_ptr<TColumn> (*)(TGridTable& table, ColumnKind kind);

    ~GridTableRegistry();
    GridTableRegistry(const GridTableRegistry&) = delete;
    GridTableRegistry& operator=(const GridTableRegistry&) = delete;

    std::vector<TGridTable*> Tables(GridFamily family) const;

    // Element i of the family's list, null when i is outside it.
    TGridTable* GridTableByIndex(GridFamily family, int index) const;
    // Position of the table in its family's list, -1 when absent.
    int GridTableIndexOf(const TGridTable* table) const;
    // Position of the first table of the family whose Identifier is v; -1 when v < 0 or none has it.
    int GridTableIndexByIdentifier(GridFamily family, int identifier) const;
    TGridTable* GridTableByIdentifier(GridFamily family, int identifier) const;

protected:
    explicit GridTableRegistry(ColumnMaker maker) : maker_(maker) {}

private:
    friend class TGridTable;
    struct Registry {
        std::vector<GridTableEntry*> entries;
        int nextIdentifier = 0;
    };
    Registry& Of(GridFamily family) { return registries_[family == GridFamily::Plain ? 0 : 1]; }
    const Registry& Of(GridFamily family) const { return registries_[family == GridFamily::Plain ? 0 : 1]; }
    // Adds the entry with the family's next identifier.
    void Register(GridTableEntry& entry, GridFamily family);
    void Unregister(const GridTableEntry& entry, GridFamily family);
    // The entry takes the identifier; an entry of the family that held it receives the entry's old one.
    void TakeIdentifier(GridTableEntry& entry, GridFamily family, int identifier);
    std::unique_ptr<TColumn> MakeColumn(TGridTable& table, ColumnKind kind) const { return maker_(table, kind); }

    ColumnMaker maker_;
    Registry registries_[2];
};
