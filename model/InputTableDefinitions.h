#pragma once

#include "components/grid/TableDefinition.h"

#include <vector>

// The definitions of the 54 input tables of a problem, in the order they are built: names,
// identifiers, captions, row limits, help texts, chart settings and columns.
const std::vector<TableDef>& InputTableDefinitions();
