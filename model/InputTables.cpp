#include "model/InputTables.h"

#include "components/Exceptions.h"
#include "components/GridTableBuilder.h"
#include "model/InputTableDefinitions.h"

#include <string>

struct InputTables::Built {
    std::unique_ptr<GridTableContext> context;
    std::vector<std::unique_ptr<TGridTable>> tables;
};

namespace {

TGridTable& Named(const std::vector<std::unique_ptr<TGridTable>>& tables, std::string_view name)
{
    for (const auto& table : tables)
        if (table->Name() == name)
            return *table;
    throw EListError("No input table named " + std::string(name));
}

} // namespace

InputTables::InputTables() : InputTables([] {
    Built built;
    built.context = std::make_unique<GridTableContext>();
    built.tables = BuildGridTables(*built.context, InputTableDefinitions());
    return built;
}())
{
}

#define KALNO_BIND_TABLE(name) , name(Named(tables_, #name))
InputTables::InputTables(Built built)
    : context_(std::move(built.context)), tables_(std::move(built.tables)) KALNO_INPUT_TABLES(KALNO_BIND_TABLE)
{
    for (const auto& table : tables_)
        all_.push_back(table.get());
}
#undef KALNO_BIND_TABLE

// Tables go before the context that registers them.
InputTables::~InputTables()
{
    all_.clear();
    tables_.clear();
}

TGridTable& InputTables::Table(std::string_view name) const { return Named(tables_, name); }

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
