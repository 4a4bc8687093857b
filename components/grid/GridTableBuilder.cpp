/*
 * Turns plain table definitions into live grid tables in two stages: the definitions are checked
 * as a set, then the tables are filled from them. The checks throw at the first fault, naming the
 * table. Filling runs in three passes over the tables: settings, identifiers and columns first,
 * then the template lists of nested-table columns, and row counts last. That order lets a
 * definition name a template that stands later in the list. Definitions and tables are paired by
 * position throughout, and templates are named by text in the definitions but by identifier in the
 * tables.
 */
#include "components/grid/GridTableBuilder.h"

#include "components/grid/GridEnumColumn.h"
#include "components/grid/GridFloatColumn.h"
#include "components/grid/GridIntColumn.h"
#include "components/grid/GridStringColumn.h"
#include "components/grid/GridTable.h"
#include "components/grid/GridTableColumn.h"
#include "components/grid/GridTableRegistry.h"
#include "components/grid/GridTableList.h"
#include "components/numbers/TextFormat.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

[[noreturn]] void Refuse(const TableDef& table, const std::string& fault)
{
    throw ETableDefinitionError("Table " + table.name + ": " + fault);
}

const char* FamilyName(GridFamily family)
{
    return family == GridFamily::Plain ? "plain" : "chart";
}

using DefinitionsByName = std::map<std::string, const TableDef*>;

// Needs at least one column, since it reads column 0, and the names of all definitions in byName,
// since a template may be defined after the table that uses it.
void CheckColumns(const TableDef& table, const DefinitionsByName& byName)
{
    const std::vector<ColumnDef>& columns = table.columns;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const ColumnDef& column = columns[i];
        const std::string where = FormatText("column %d: ", {static_cast<int>(i)});
        if (column.kind == ColumnKind::Int && column.minimum > column.maximum)
            Refuse(table, where + "minimum above maximum");
        // The pair is this column and the next, so a TopDepth column in last place is refused:
        // with 4 columns, index 3 gives 3 + 1 >= 4, and the kind of column 4 is never read.
        if (column.kind == ColumnKind::Float && column.topDepth &&
            (i + 1 >= columns.size() || columns[i + 1].kind != ColumnKind::Float))
            Refuse(table, where + "a TopDepth column needs a float column to its right");
        if (column.kind != ColumnKind::Table)
            continue;
        // With an enum in column 0 there must be one template per choice, so 3 names need 3
        // templates; with any other kind in column 0 exactly one is needed.
        const std::size_t expected = columns[0].kind == ColumnKind::Enum ? columns[0].names.size() : 1;
        if (column.templates.size() != expected)
            Refuse(table, where + FormatText("%d templates for %d choices of column 0",
                                             {static_cast<int>(column.templates.size()), static_cast<int>(expected)}));
        for (const std::string& name : column.templates) {
            const auto found = byName.find(name);
            if (found == byName.end())
                Refuse(table, where + "template " + name + " is not defined");
            // Templates are later added by identifier alone, and an identifier is unique only
            // within its family: plain table 3 and chart table 3 may exist side by side.
            if (found->second->family != table.family)
                Refuse(table, where + "template " + name + " is a " + FamilyName(found->second->family) +
                                  " table, not a " + FamilyName(table.family) + " table");
        }
    }
}

// A plain table must carry default chart options. For a chart table, column indexes are tested
// only for the features switched on, so unused ones may hold any value.
void CheckChart(const TableDef& table)
{
    const ChartOptions& chart = table.chart;
    if (table.family == GridFamily::Plain) {
        if (!(chart == ChartOptions{}))
            Refuse(table, "chart options on a plain table");
        return;
    }
    // An index out of range, negative ones included, counts as not float, so it is refused with
    // the same message as a column of the wrong kind.
    const auto isFloat = [&](int column) {
        return column >= 0 && column < static_cast<int>(table.columns.size()) &&
               table.columns[static_cast<std::size_t>(column)].kind == ColumnKind::Float;
    };
    if (chart.visibleChart && !(isFloat(chart.xColumn) && isFloat(chart.yColumn)))
        Refuse(table, "the chart's x and y columns must be float columns");
    if (chart.rowsOption && !(isFloat(chart.xColumn) && isFloat(chart.yColumn) && isFloat(chart.x2Column) &&
                              isFloat(chart.y2Column)))
        Refuse(table, "the plot's columns must be float columns");
    if (chart.getDataFromFile && !(isFloat(0) && isFloat(1)))
        Refuse(table, "values read from a file need float columns 0 and 1");
}

// A template that contains itself, directly or through other templates, would be copied without end.
void CheckNoCycle(const TableDef& start, const DefinitionsByName& byName)
{
    // Names already walked. A template reached by two routes is followed once, and a loop that
    // does not include start still ends: from A with A -> B -> C -> B, the second B is skipped,
    // and the loop is reported when B itself is the start.
    std::set<std::string> seen;
    std::vector<const TableDef*> pending{&start};
    while (!pending.empty()) {
        const TableDef* table = pending.back();
        pending.pop_back();
        for (const ColumnDef& column : table->columns)
            for (const std::string& name : column.templates) {
                // Tested before the seen set, so any route back to start is refused at once, a
                // table naming itself directly included.
                if (name == start.name)
                    Refuse(start, "its nested tables contain the table itself");
                if (seen.insert(name).second)
                    pending.push_back(byName.at(name));
            }
    }
}

// The casts rely on the column having been made with definition.kind; nothing here verifies it.
void FillColumn(TColumn& column, const ColumnDef& definition)
{
    column.SetHeading(definition.headings);
    column.SetVisible(definition.visible);
    column.SetSameGroup(definition.sameGroup);
    switch (definition.kind) {
    case ColumnKind::Enum:
        static_cast<TEnumColumn&>(column).SetNames(definition.names);
        break;
    case ColumnKind::Int: {
        auto& c = static_cast<TIntColumn&>(column);
        c.SetDefault(definition.intDefault);
        c.SetMinimum(definition.minimum);
        c.SetMaximum(definition.maximum);
        break;
    }
    case ColumnKind::Float: {
        auto& c = static_cast<TFloatColumn&>(column);
        c.SetUnitsString(definition.unitsCode);
        c.SetDefault(definition.floatDefault);
        c.SetTopDepth(definition.topDepth);
        break;
    }
    // Templates are filled in later, when every table has its final identifier.
    case ColumnKind::Table:
        break;
    case ColumnKind::String: {
        auto& c = static_cast<TStringColumn&>(column);
        c.SetDefault(definition.textDefault);
        c.SetMinWidth(definition.minWidth);
        break;
    }
    }
}

} // namespace

// The first loop completes the name map and rules out empty column lists, both of which the column
// checks need. Cycles come last, because following a template looks its name up in the map and
// expects to find it.
void CheckTableDefinitions(const std::vector<TableDef>& definitions)
{
    DefinitionsByName byName;
    std::set<std::pair<GridFamily, int>> identifiers;
    for (const TableDef& table : definitions) {
        if (table.name.empty())
            throw ETableDefinitionError("A table has no name");
        // emplace leaves the first entry in place and returns false for a repeated name. The map
        // points into definitions, which must stay unchanged while it is used.
        if (!byName.emplace(table.name, &table).second)
            Refuse(table, "the name is defined twice");
        if (table.identifier < 0)
            Refuse(table, "no identifier");
        if (!identifiers.emplace(table.family, table.identifier).second)
            Refuse(table, FormatText("identifier %d is taken by another %s table",
                                     {table.identifier, std::string(FamilyName(table.family))}));
        // A maxRows of 0 is exempt from the comparison: 5 to 0 passes, 5 to 3 is refused, and 5 to
        // 5 passes.
        if (table.minRows < 1 || (table.maxRows != 0 && table.maxRows < table.minRows))
            Refuse(table, FormatText("row limits %d to %d", {table.minRows, table.maxRows}));
        if (table.rowGroup < 1)
            Refuse(table, "row group below 1");
        if (table.columns.empty())
            Refuse(table, "no columns");
    }
    for (const TableDef& table : definitions) {
        CheckColumns(table, byName);
        CheckChart(table);
    }
    for (const TableDef& table : definitions)
        CheckNoCycle(table, byName);
}

std::vector<std::unique_ptr<TGridTable>> BuildGridTables(GridTableRegistry& context,
                                                         const std::vector<TableDef>& definitions)
{
    CheckTableDefinitions(definitions);
    std::vector<std::unique_ptr<TGridTable>> tables;
    std::vector<TGridTable*> targets;
    // The raw pointers in targets stay valid while tables grows, since only the unique_ptrs move.
    // If a later step throws, the tables made so far are destroyed with the vector.
    for (const TableDef& definition : definitions) {
        tables.push_back(std::make_unique<TGridTable>(context, definition.family));
        targets.push_back(tables.back().get());
    }
    BuildGridTablesIn(targets, definitions, DefinitionCheck::AlreadyChecked);
    return tables;
}

// Fills tables that the caller owns, tables[t] from definitions[t]. With AlreadyChecked the caller
// vouches for the definitions; the counts, families and identifier clashes are tested either way.
void BuildGridTablesIn(const std::vector<TGridTable*>& tables, const std::vector<TableDef>& definitions,
                       DefinitionCheck check)
{
    if (check == DefinitionCheck::Check)
        CheckTableDefinitions(definitions);
    if (tables.size() != definitions.size())
        throw ETableDefinitionError(FormatText("%d tables for %d definitions",
                                               {static_cast<int>(tables.size()), static_cast<int>(definitions.size())}));
    // This loop finishes before any table is written to, so a refusal here leaves all of them as
    // they were.
    for (std::size_t t = 0; t < definitions.size(); ++t) {
        const TableDef& table = definitions[t];
        if (tables[t]->Family() != table.family)
            Refuse(table, "the table given for it is of the other family");
        // The tables given hold identifiers of their own already; only another table's is a clash.
        const GridTableRegistry& context = tables[t]->Context();
        const int index = context.GridTableIndexByIdentifier(table.family, table.identifier);
        if (index >= 0 && std::find(tables.begin(), tables.end(), context.GridTableByIndex(table.family, index)) ==
                              tables.end())
            Refuse(table, FormatText("the context already holds a table with identifier %d", {table.identifier}));
    }

    // The tables by name, for the templates: the first of a name, as the definitions checked have one each.
    std::vector<std::pair<std::string_view, const TGridTable*>> built;
    // The keys are views of the names inside definitions, so no text is copied and they hold as
    // long as definitions does.
    built.reserve(definitions.size());
    for (std::size_t t = 0; t < definitions.size(); ++t) {
        const TableDef& definition = definitions[t];
        TGridTable* table = tables[t];
        table->SetName(definition.name);
        // Taking an identifier hands this table's old one to its holder. If two tables hold 0 and
        // 1 and are to have 1 and 0, the first call already swaps both. A table that has been set
        // keeps its identifier, because no later definition of its family asks for the same one.
        table->SetIdentifier(definition.identifier);
        table->SetCaption(definition.caption);
        table->SetTopLeft(definition.topLeft);
        table->SetComments(definition.comments);
        table->SetMinRows(definition.minRows);
        table->SetMaxRows(definition.maxRows);
        table->SetHardwiredButton(definition.hardwiredButton);
        table->SetRowGroup(definition.rowGroup);
        table->SetHelpPicture(definition.helpPicture, definition.helpPictureName);
        // An empty text leaves the question the table already has.
        if (!definition.typeChangeQuestion.empty())
            table->SetTypeChangeQuestion(definition.typeChangeQuestion);
        table->SetChart(definition.chart);
        table->ReserveColumns(table->ColCount() + static_cast<int>(definition.columns.size()));
        for (const ColumnDef& column : definition.columns)
            FillColumn(table->AddColumn(column.kind), column);
        built.emplace_back(definition.name, table);
    }
    const auto byName = [](const auto& entry, std::string_view name) { return entry.first < name; };
    std::stable_sort(built.begin(), built.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto tableNamed = [&](const std::string& name) {
        const auto found = std::lower_bound(built.begin(), built.end(), std::string_view(name), byName);
        // lower_bound yields the first name not less than the one sought, which may be another:
        // with A and C in the list, a search for B lands on C.
        if (found == built.end() || found->first != name)
            throw std::out_of_range("No table definition named " + name);
        return found->second;
    };
    // A separate pass, because an identifier read during the first one could still change hands
    // when a later table takes its own.
    for (std::size_t t = 0; t < definitions.size(); ++t) {
        const std::vector<ColumnDef>& columns = definitions[t].columns;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (columns[i].kind != ColumnKind::Table)
                continue;
            // The index is the column's place in the definition, so it fits only a table that had
            // no columns before the first pass. Column raises EInvalidCast if another kind stands
            // there.
            TGridTableList& templates = tables[t]->Column<TTableColumn>(static_cast<int>(i)).Templates();
            templates.Clear();
            for (const std::string& name : columns[i].templates)
                templates.AddByIdent(tableNamed(name)->Identifier());
        }
    }
    // Rows come last because new rows take their defaults from the columns, and nested tables are
    // copied from templates, whose columns and own template lists must be complete by then.
    for (TGridTable* table : tables)
        table->SetRowCount(table->MinRows());
}
