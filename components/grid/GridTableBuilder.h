#pragma once

#include "components/grid/TableDefinition.h"

#include <memory>
#include <vector>

class GridTableRegistry;
class TGridTable;

// Refuses, with ETableDefinitionError naming the table and the fault: a missing or repeated name, a missing
// or repeated identifier within a family, row limits outside 1 <= MinRows <= MaxRows (or MaxRows 0), a
// template that names no table, a table of the other family or (through others) the table itself, a template
// count that differs from the choices of column 0 (one template when column 0 is no choice list), a TopDepth
// column without a float column to its right, chart columns that are no float columns, and chart options on
// a plain table.
void CheckTableDefinitions(const std::vector<TableDef>& definitions);

// Builds the tables in definition order in `context`: settings and columns from their definitions, template
// references linked by identifier within each family, then MinRows default rows (nested tables included).
// The context must not already hold a table of the identifiers defined.
std::vector<std::unique_ptr<TGridTable>> BuildGridTables(GridTableRegistry& context,
                                                         const std::vector<TableDef>& definitions);

// The same for tables already created, one per definition in definition order, each in its definition's
// family (ETableDefinitionError otherwise): an owner can hold its tables as members. An owner that builds
// many sets of tables from one fixed list may check the list once itself and pass AlreadyChecked.
enum class DefinitionCheck { Check, AlreadyChecked };
void BuildGridTablesIn(const std::vector<TGridTable*>& tables, const std::vector<TableDef>& definitions,
                       DefinitionCheck check = DefinitionCheck::Check);
