/*
 * Holds the 1-based choice numbers of a choice-list column together with the names of the choices.
 * A new number first passes the owner's check, then goes to each row of the group, and only rows
 * whose number really changes report to the owner. Edits of the names replace the whole list and
 * tell the owner, while copying a definition or reading a stream sets the names without telling
 * it.
 */
#include "components/grid/GridEnumColumn.h"

#include "components/Exceptions.h"
#include "components/grid/GridCellText.h"
#include "components/numbers/NumberUtils.h"
#include "components/numbers/TextFormat.h"
#include "components/numbers/ValueCodec.h"

void TEnumColumn::NamesChanged()
{
    Owner().ColumnNamesChange(*this);
}

void TEnumColumn::SetNames(SharedLines names)
{
    names_ = std::move(names);
    NamesChanged();
}

void TEnumColumn::AddEnumStr(const std::string& name)
{
    std::vector<std::string> names = names_;
    names.push_back(name);
    SetNames(std::move(names));
}

void TEnumColumn::DelEnumStr(int index)
{
    if (index < 0 || index >= static_cast<int>(names_.size()))
        return;
    std::vector<std::string> names = names_;
    names.erase(names.begin() + index);
    SetNames(std::move(names));
}

int TEnumColumn::GetIntValue(int row) const
{
    return Stored(row);
}

void TEnumColumn::SetIntValue(int row, int value)
{
    CheckRow(row);
    // The owner may refuse the number by throwing, so it is asked before the first row of the
    // group is touched.
    Owner().CheckRowType(*this, value);
    const auto [first, last] = GroupOf(row);
    for (int r = first; r <= last; ++r)
        StoreValue(r, value);
}

void TEnumColumn::StoreValue(int row, int value)
{
    int& stored = values_[static_cast<std::size_t>(row)];
    if (stored == value)
        return;
    const int previous = stored;
    stored = value;
    // The new number is already stored here, so the owner can read the new choice from the cell
    // and needs only the previous one passed along.
    Owner().ColumnRowTypeChange(*this, row, previous);
    CellChanged(row);
}

std::string TEnumColumn::GetStringValue(int row) const
{
    return FormatText("%d", {GetIntValue(row)});
}

void TEnumColumn::SetStringValue(int row, const std::string& text)
{
    CheckRow(row);
    const Real x = EvaluateCellText(text);
    if (!IsIntegerValue(x))
        throw EAssignError("Value must be an integer.");
    SetIntValue(row, static_cast<int>(FloatRound(x)));
}

void TEnumColumn::CopyDefinition(TColumn& target) const
{
    static_cast<TEnumColumn&>(target).names_ = names_;
}

void TEnumColumn::WriteTypePart(ValueWriter& writer) const
{
    writer.WriteListBegin();
    for (const std::string& name : names_)
        writer.WriteString(name);
    writer.WriteListEnd();
}

void TEnumColumn::ReadTypePart(ValueReader& reader)
{
    // Names read are added after those already held, so the list matches the stream only for a
    // column that had none.
    std::vector<std::string> names = names_;
    reader.ReadListBegin();
    while (!reader.EndOfList())
        names.push_back(reader.ReadString());
    reader.ReadListEnd();
    names_ = std::move(names);
}
