#include "components/grid/GridTableColumn.h"

#include "components/grid/GridTable.h"
#include "components/grid/NestedTableCarryOver.h"
#include "components/numbers/TextFormat.h"
#include "components/numbers/ValueCodec.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Whether the templates of a nested-table column, or the templates nested in them, include `target`. The
// depth bound also ends a search through templates that contain one another.
bool TemplatesReach(const TTableColumn& column, const TGridTable& target, int depth = 0)
{
    if (depth > TGridTable::MaxNestingDepth)
        return true;
    const TGridTableList& templates = column.Templates();
    for (int i = 0; i < templates.Count(); ++i) {
        const TGridTable* source = templates.GetElements(i);
        if (!source)
            continue;
        if (source == &target)
            return true;
        for (int c = 0; c < source->ColCount(); ++c) {
            const TColumn& inner = source->GetColumn(c);
            if (inner.Kind() == ColumnKind::Table &&
                TemplatesReach(static_cast<const TTableColumn&>(inner), target, depth + 1))
                return true;
        }
    }
    return false;
}

} // namespace

TTableColumn::TTableColumn(TGridTable& table) : TColumn(table), table_(&table), templates_(table) {}

TTableColumn::~TTableColumn() = default;

TGridTable* TTableColumn::GetDataValue(int row) const
{
    CheckRow(row);
    return values_[static_cast<std::size_t>(row)].get();
}

int TTableColumn::RowType(int row) const
{
    const TGridTable& table = *table_;
    if (table.ColCount() > 0 && table.GetColumn(0).Kind() == ColumnKind::Enum)
        return table.GetColumn(0).GetIntValue(row);
    return 1;
}

const TGridTable* TTableColumn::TemplateFor(int type) const
{
    return type >= 1 && type <= templates_.Count() ? templates_.GetElements(type - 1) : nullptr;
}

void TTableColumn::UpdateDataValue(int row)
{
    const TGridTable* source = TemplateFor(RowType(row));
    std::unique_ptr<TGridTable> copy = source ? TGridTable::CreateCopy(*table_, *source, row + 1) : nullptr;
    values_[static_cast<std::size_t>(row)] = std::move(copy);
}

// Choices that share one template table (the load types all have the same profile table) keep the
// row's entered data; any other change gives the row a fresh copy of its new template.
void TTableColumn::ChangeRowType(int row, int previousType)
{
    const TGridTable* before = TemplateFor(previousType);
    std::unique_ptr<TGridTable>& nested = values_[static_cast<std::size_t>(row)];
    if (before && before == TemplateFor(RowType(row)) && nested)
        return;
    const std::unique_ptr<TGridTable> old = std::move(nested);
    UpdateDataValue(row);
    if (old && nested)
        CarryOverEntered(*old, *nested);
}

bool TTableColumn::ChangeDiscards(int row, int newType) const
{
    const TGridTable* nested = GetDataValue(row);
    const TGridTable* after = TemplateFor(newType);
    if (!nested || after == TemplateFor(RowType(row)))
        return false;
    return after ? LosesEntered(*nested, *after) : CellEntered(*this, row);
}

void TTableColumn::SetTemplateCount(int count)
{
    while (templates_.Count() < count)
        templates_.Add(-1);
    while (templates_.Count() > count)
        templates_.Delete(templates_.Count() - 1);
}

void TTableColumn::RenumberRows(int firstRow)
{
    for (int r = firstRow; r < static_cast<int>(values_.size()); ++r)
        if (TGridTable* nested = values_[static_cast<std::size_t>(r)].get())
            nested->SetID(r + 1);
}

std::string TTableColumn::RowCaption(int row) const
{
    const TGridTable* nested = GetDataValue(row);
    return FormatText("%d: %s", {row + 1, nested ? nested->Caption() : std::string()});
}

bool TTableColumn::GetChanged() const
{
    return std::any_of(values_.begin(), values_.end(), [](const auto& nested) { return nested && nested->Changed(); });
}

void TTableColumn::ResetChanged()
{
    for (auto& nested : values_)
        if (nested)
            nested->ResetChanged();
}

void TTableColumn::Hide()
{
    for (auto& nested : values_)
        if (nested)
            nested->Hide();
}

void TTableColumn::SetUnits(int newUnits)
{
    for (auto& nested : values_)
        if (nested)
            nested->SetUnits(newUnits);
}

void TTableColumn::InsertRows(int index, int count)
{
    for (int k = 0; k < count; ++k) {
        values_.insert(values_.begin() + index + k, nullptr);
        UpdateDataValue(index + k);
    }
    RenumberRows(index + count);
    TColumn::InsertRows(index, count);
}

void TTableColumn::DeleteRow(int index)
{
    values_.erase(values_.begin() + index);
    RenumberRows(index);
    TColumn::DeleteRow(index);
}

void TTableColumn::CopyDefinition(TColumn& target) const
{
    auto& column = static_cast<TTableColumn&>(target);
    for (int i = 0; i < templates_.Count(); ++i)
        column.templates_.Add(templates_.GetTableIndex(i));
}

void TTableColumn::CopyValues(const TColumn& source)
{
    const auto& other = static_cast<const TTableColumn&>(source);
    for (int r = 0; r < Count(); ++r) {
        const TGridTable* from = other.values_[static_cast<std::size_t>(r)].get();
        if (!from) {
            values_[static_cast<std::size_t>(r)].reset();
            continue;
        }
        UpdateDataValue(r);
        if (TGridTable* to = values_[static_cast<std::size_t>(r)].get())
            to->AssignValues(*from);
    }
}

void TTableColumn::WriteTypePart(ValueWriter& writer) const
{
    writer.WriteString("FLEXCOLUMN2");
    writer.WriteListBegin();
    for (int i = 0; i < templates_.Count(); ++i) {
        const TGridTable* source = templates_.GetElements(i);
        writer.WriteInteger(source ? source->Identifier() : -1);
    }
    writer.WriteListEnd();
}

void TTableColumn::ReadTypePart(ValueReader& reader)
{
    if (reader.ReadString() == "FLEXCOLUMN2") {
        reader.ReadListBegin();
        while (!reader.EndOfList())
            templates_.AddByIdent(reader.ReadInteger());
        reader.ReadListEnd();
    } else {
        // The older record names one template by position; a table whose column 0 is a choice list expands
        // it to one reference per choice.
        const int position = reader.ReadInteger();
        const TGridTable& table = *table_;
        if (table.ColCount() > 0 && table.GetColumn(0).Kind() == ColumnKind::Enum) {
            const int names = table.GetColumn(0).GetEnumCount();
            for (int k = 1; k <= names; ++k) {
                if (table.HardwiredButton())
                    templates_.Add(position);
                else
                    templates_.AddByIdent(k);
            }
        } else {
            templates_.Add(position);
        }
    }
    // A table that holds itself, through the templates nested in its own, would copy itself without end.
    if (TemplatesReach(*this, *table_))
        throw std::runtime_error("the nested tables contain the table itself");
}
