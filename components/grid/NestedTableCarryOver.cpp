#include "components/grid/NestedTableCarryOver.h"

#include "components/grid/GridColumn.h"
#include "components/grid/GridEnumColumn.h"
#include "components/grid/GridFloatColumn.h"
#include "components/grid/GridIntColumn.h"
#include "components/grid/GridStringColumn.h"
#include "components/grid/GridTable.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

// The heading's words, lower case, one blank between them: "Undrained", "Cohesion, c. " and
// "Undrained ", "Cohesion, c, " are the same heading.
std::string HeadingWords(const TColumn& column)
{
    std::string words;
    bool gap = false;
    for (const std::string& line : column.Heading()) {
        gap = true;
        for (char c : line) {
            if (c == ',' || c == '.' || c == ':' || std::isspace(static_cast<unsigned char>(c))) {
                gap = true;
                continue;
            }
            if (gap && !words.empty())
                words += ' ';
            gap = false;
            words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return words;
}

bool TableEntered(const TGridTable& table)
{
    for (int k = 0; k < table.ColCount(); ++k)
        for (int r = 0; r < table.RowCount(); ++r)
            if (CellEntered(table.GetColumn(k), r))
                return true;
    return false;
}

const TColumn* SameQuantityIn(const TGridTable& table, const TColumn& column)
{
    for (int k = 0; k < table.ColCount(); ++k)
        if (SameQuantity(table.GetColumn(k), column))
            return &table.GetColumn(k);
    return nullptr;
}

} // namespace

bool CellEntered(const TColumn& column, int row)
{
    switch (column.Kind()) {
    case ColumnKind::Float:
        return column.GetFloatValue(row) != static_cast<const TFloatColumn&>(column).Default();
    case ColumnKind::Int:
        return column.GetIntValue(row) != static_cast<const TIntColumn&>(column).Default();
    case ColumnKind::Enum:
        return column.GetIntValue(row) != 1;
    case ColumnKind::String:
        return column.GetStringValue(row) != static_cast<const TStringColumn&>(column).Default();
    case ColumnKind::Table: {
        const TGridTable* nested = column.GetDataValue(row);
        return nested && TableEntered(*nested);
    }
    }
    return false;
}

bool SameQuantity(const TColumn& a, const TColumn& b)
{
    if (a.Kind() != b.Kind() || a.Kind() == ColumnKind::Table || HeadingWords(a) != HeadingWords(b))
        return false;
    if (a.Kind() == ColumnKind::Float)
        return static_cast<const TFloatColumn&>(a).UnitsString() == static_cast<const TFloatColumn&>(b).UnitsString();
    if (a.Kind() == ColumnKind::Enum)
        return static_cast<const TEnumColumn&>(a).Names() == static_cast<const TEnumColumn&>(b).Names();
    return true;
}

void CarryOverEntered(const TGridTable& from, TGridTable& to)
{
    // A table with nothing entered, as a row's nested table is until values are written to it, has nothing to
    // carry over: its headings need not be compared.
    if (!TableEntered(from))
        return;
    for (int k = 0; k < to.ColCount(); ++k) {
        TColumn& target = to.GetColumn(k);
        const TColumn* source = SameQuantityIn(from, target);
        if (!source)
            continue;
        const int rows = std::min(from.RowCount(), to.RowCount());
        for (int r = 0; r < rows; ++r) {
            if (!CellEntered(*source, r))
                continue;
            switch (target.Kind()) {
            case ColumnKind::Float:
                target.SetFloatValue(r, source->GetFloatValue(r));
                break;
            case ColumnKind::Int:
            case ColumnKind::Enum:
                target.SetIntValue(r, source->GetIntValue(r));
                break;
            case ColumnKind::String:
                target.SetStringValue(r, source->GetStringValue(r));
                break;
            case ColumnKind::Table:
                break;
            }
        }
    }
}

bool LosesEntered(const TGridTable& from, const TGridTable& target)
{
    const int keptRows = std::max(target.MinRows(), 0);
    for (int k = 0; k < from.ColCount(); ++k) {
        const TColumn& column = from.GetColumn(k);
        const bool carried = SameQuantityIn(target, column) != nullptr;
        for (int r = 0; r < from.RowCount(); ++r)
            if (CellEntered(column, r) && (!carried || r >= keptRows))
                return true;
    }
    return false;
}
