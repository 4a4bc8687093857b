#include "components/grid/GridTableList.h"

#include "components/Exceptions.h"
#include "components/grid/GridTable.h"
#include "components/grid/GridTableRegistry.h"

void TGridTableList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        ListIndexError(index);
}

void TGridTableList::Insert(int index, int tableIndex)
{
    if (index < 0 || index > Count())
        ListIndexError(index);
    elements_.insert(elements_.begin() + index, TIntWrapper{false, tableIndex});
}

int TGridTableList::PositionOf(const TGridTable* table) const
{
    if (!table || table->Family() != owner_->Family())
        return -1;
    return owner_->Context().GridTableIndexOf(table);
}

void TGridTableList::InsertByIdent(int index, int identifier)
{
    if (index < 0 || index > Count())
        ListIndexError(index);
    elements_.insert(elements_.begin() + index, TIntWrapper{true, identifier});
}

void TGridTableList::Delete(int index)
{
    CheckIndex(index);
    elements_.erase(elements_.begin() + index);
}

bool TGridTableList::ByIdentifier(int index) const
{
    CheckIndex(index);
    return elements_[static_cast<std::size_t>(index)].ByIdentifier;
}

int TGridTableList::GetTableIndex(int index) const
{
    CheckIndex(index);
    const TIntWrapper& element = elements_[static_cast<std::size_t>(index)];
    if (!element.ByIdentifier)
        return element.value;
    return owner_->Context().GridTableIndexByIdentifier(owner_->Family(), element.value);
}

void TGridTableList::SetTableIndex(int index, int tableIndex)
{
    CheckIndex(index);
    elements_[static_cast<std::size_t>(index)] = TIntWrapper{false, tableIndex};
}

TGridTable* TGridTableList::GetElements(int index) const
{
    return owner_->Context().GridTableByIndex(owner_->Family(), GetTableIndex(index));
}

void TGridTableList::SetElements(int index, const TGridTable* table)
{
    SetTableIndex(index, PositionOf(table));
}
