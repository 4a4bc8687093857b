#pragma once

#include "components/grid/GridTableRegistry.h"

// The set of input tables that a program or a test makes its tables in: a registry whose tables are made of
// every kind of column, the nested-table column among them. It stands above the tables and the columns,
// which is where the kinds of column can be made without a table knowing the nested-table column.
class GridTableContext final : public GridTableRegistry {
public:
    GridTableContext();
};
