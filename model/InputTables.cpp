#include "model/InputTables.h"

#include "components/Exceptions.h"
#include "components/grid/GridFloatColumn.h"
#include "components/grid/GridTableBuilder.h"
#include "model/InputTableDefinitions.h"
#include "model/PyModels.h"
#include "model/UnitSystem.h"

#include <string>
#include <unordered_map>

namespace {

GridFamily FamilyOf(std::string_view name)
{
    // The definitions are fixed, and so is the family of each name.
    static const std::unordered_map<std::string_view, GridFamily> families = [] {
        std::unordered_map<std::string_view, GridFamily> byName;
        for (const TableDef& def : InputTableDefinitions())
            byName.emplace(def.name, def.family);
        return byName;
    }();
    const auto found = families.find(name);
    if (found == families.end())
        throw EListError("No input table definition named " + std::string(name));
    return found->second;
}

std::vector<std::unique_ptr<TGridTable>> CreatePyModelTables(GridTableContext& context)
{
    std::vector<std::unique_ptr<TGridTable>> tables;
    tables.reserve(OfferedPyModels().size());
    for (const PyModelInfo* model : OfferedPyModels())
        tables.push_back(std::make_unique<TGridTable>(context, FamilyOf(model->tableName)));
    return tables;
}

// Whether a table holds what the same table of a new set holds: its units, rows, values (by their bits, so a zero's
// sign too) and nested tables, and no change by an editor. A new set holds no value that is not a number, so such a
// value counts as changed.
bool AsNew(const TGridTable& table, const TGridTable& fresh)
{
    if (table.Units() != fresh.Units() || table.RowCount() != fresh.RowCount() || table.Changed() ||
        table.ID() != fresh.ID() || table.Caption() != fresh.Caption())
        return false;
    const int rows = fresh.RowCount();
    if (rows == 0)
        return true;
    // Column by column, each found and its kind asked once for all its rows.
    for (int c = 0; c < fresh.ColCount(); ++c) {
        const TColumn& column = table.GetColumn(c);
        const TColumn& expected = fresh.GetColumn(c);
        const ColumnKind kind = expected.Kind();
        if (column.Kind() != kind)
            return false;
        switch (kind) {
        case ColumnKind::Float:
            if (!static_cast<const TFloatColumn&>(column).SameLeadingValues(
                    static_cast<const TFloatColumn&>(expected), rows))
                return false;
            break;
        case ColumnKind::Int:
        case ColumnKind::Enum:
            if (!static_cast<const TValueColumn<int>&>(column).SameLeadingValues(
                    static_cast<const TValueColumn<int>&>(expected), rows))
                return false;
            break;
        case ColumnKind::String:
            for (int r = 0; r < rows; ++r)
                if (column.GetStringValue(r) != expected.GetStringValue(r))
                    return false;
            break;
        case ColumnKind::Table:
            for (int r = 0; r < rows; ++r) {
                const TGridTable* nested = column.GetDataValue(r);
                const TGridTable* wanted = expected.GetDataValue(r);
                if ((nested == nullptr) != (wanted == nullptr) || (nested && !AsNew(*nested, *wanted)))
                    return false;
            }
            break;
        }
    }
    return true;
}

} // namespace

#define KALNO_CREATE_TABLE(name) , name(*context_, FamilyOf(#name))
#define KALNO_LIST_TABLE(name) all_.push_back(&name);
#define KALNO_TABLE_NAME(name) #name,
InputTables::InputTables()
    : context_(std::make_unique<GridTableContext>()), SoilLayer(*context_, FamilyOf("SoilLayer")),
      pyModelTables_(CreatePyModelTables(*context_)) KALNO_INPUT_TABLES(KALNO_CREATE_TABLE)
{
    // The tables were created, and so registered with the context, in this order: the definitions must
    // follow it, so that each table takes its own definition.
    const std::vector<TableDef>& definitions = InputTableDefinitions();
    std::vector<std::string_view> names;
    names.reserve(definitions.size());
    names.emplace_back("SoilLayer");
    for (const PyModelInfo* model : OfferedPyModels())
        names.emplace_back(model->tableName);
    for (const char* name : {KALNO_INPUT_TABLES(KALNO_TABLE_NAME)})
        names.emplace_back(name);
    all_.reserve(definitions.size());
    all_.push_back(&SoilLayer);
    for (const auto& table : pyModelTables_)
        all_.push_back(table.get());
    KALNO_INPUT_TABLES(KALNO_LIST_TABLE)

    if (definitions.size() != all_.size())
        throw EListError("The input tables and their definitions differ in number");
    for (std::size_t i = 0; i < all_.size(); ++i)
        if (definitions[i].name != names[i])
            throw EListError("The input table " + std::string(names[i]) + " is not in definition order");
    // The definitions are fixed: they are checked once, for the first set of tables.
    static const bool checked = (CheckTableDefinitions(definitions), true);
    BuildGridTablesIn(all_, definitions, checked ? DefinitionCheck::AlreadyChecked : DefinitionCheck::Check);
    allConst_.assign(all_.begin(), all_.end());
}
#undef KALNO_TABLE_NAME
#undef KALNO_LIST_TABLE
#undef KALNO_CREATE_TABLE

InputTables::~InputTables() = default;

TGridTable& InputTables::Table(std::string_view name)
{
    for (TGridTable* table : all_)
        if (table->Name() == name)
            return *table;
    throw EListError("No input table named " + std::string(name));
}

const TGridTable& InputTables::Table(std::string_view name) const { return const_cast<InputTables&>(*this).Table(name); }

void InputTables::AssignValues(const InputTables& source)
{
    SetUnits(source.Units());
    for (std::size_t i = 0; i < all_.size(); ++i)
        if (IsProblemTable(*all_[i]))
            all_[i]->AssignValues(*source.all_[i]);
}

void InputTables::Reset()
{
    for (TGridTable* table : all_) {
        if (!IsProblemTable(*table))
            continue;
        table->SetRowCount(0);
        table->SetRowCount(table->MinRows());
    }
}

void InputTables::RaiseToMinRows()
{
    for (TGridTable* table : all_)
        if (table->RowCount() < table->MinRows())
            table->SetRowCount(table->MinRows());
}

void InputTables::Renew()
{
    // Most tables of a problem keep what a new set holds: only the others are made again, from a new set's state
    // that is built once. They are emptied and in USCS before any row is made again, and their rows are made in
    // the order of a new set's, so that the nested tables of the rows copy their templates as a new set's do.
    static const InputTables fresh;
    std::vector<TGridTable*> changed;
    changed.reserve(all_.size());
    for (std::size_t i = 0; i < all_.size(); ++i)
        if (!AsNew(*all_[i], *fresh.all_[i]))
            changed.push_back(all_[i]);
    for (TGridTable* table : changed)
        table->SetRowCount(0);
    for (TGridTable* table : changed) {
        table->SetUnits(USCSUnits);
        table->ResetChanged();
    }
    for (TGridTable* table : changed)
        table->SetRowCount(table->MinRows());
}

int InputTables::Units() const { return SoilLayer.Units(); }

void InputTables::SetUnits(int units)
{
    for (TGridTable* table : all_)
        table->SetUnits(units);
}

bool InputTables::Changed() const
{
    for (const TGridTable* table : all_)
        if (IsProblemTable(*table) && table->Changed())
            return true;
    return false;
}

void InputTables::ResetChanged()
{
    for (TGridTable* table : all_)
        if (IsProblemTable(*table))
            table->ResetChanged();
}
