#include "components/grid/GridTableContext.h"

#include "components/grid/GridEnumColumn.h"
#include "components/grid/GridFloatColumn.h"
#include "components/grid/GridIntColumn.h"
#include "components/grid/GridStringColumn.h"
#include "components/grid/GridTable.h"
#include "components/grid/GridTableColumn.h"

#include <stdexcept>

namespace {

// The column kinds by their type codes of the column stream.
std::unique_ptr<TColumn> MakeAnyColumn(TGridTable& table, ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Enum:
        return std::make_unique<TEnumColumn>(table);
    case ColumnKind::Int:
        return std::make_unique<TIntColumn>(table);
    case ColumnKind::Float:
        return std::make_unique<TFloatColumn>(table);
    case ColumnKind::Table:
        return std::make_unique<TTableColumn>(table);
    case ColumnKind::String:
        return std::make_unique<TStringColumn>(table);
    }
    throw std::runtime_error("Error Column Class not defined");
}

} // namespace

GridTableContext::GridTableContext() : GridTableRegistry(MakeAnyColumn) {}
