/*
 * Holds what columns of every type share, and the cell accessor TData. An accessor stores neither
 * value nor row: each call asks its column for the row through RowOf, then uses the column's typed
 * get or set. Here the typed numeric and table calls raise, so a column type has to override those
 * it supports. count_ is the number of rows; data_ stays empty until GetData first needs it and
 * from then on must keep the same length and order as the rows.
 */
#include "components/grid/GridColumn.h"

#include "components/Exceptions.h"
#include "components/numbers/ValueCodec.h"

#include <algorithm>

int TData::Row() const
{
    return baseCol_->RowOf(*this);
}

Real TData::Float() const
{
    return baseCol_->GetFloatValue(Row());
}

void TData::SetFloat(Real value)
{
    baseCol_->SetFloatValue(Row(), value);
}

int TData::Int() const
{
    return baseCol_->GetIntValue(Row());
}

void TData::SetInt(int value)
{
    baseCol_->SetIntValue(Row(), value);
}

std::string TData::Value() const
{
    return baseCol_->GetStringValue(Row());
}

void TData::SetValue(const std::string& text)
{
    baseCol_->SetStringValue(Row(), text);
}

TGridTable* TData::Data() const
{
    return baseCol_->GetDataValue(Row());
}

// ---- TColumn ----

TColumn::TColumn(ColumnOwner& owner) : owner_(&owner) {}

TColumn::~TColumn() = default;

void TColumn::CopyDefinitionTo(TColumn& target) const
{
    target.heading_ = heading_;
    target.visible_ = visible_;
    CopyDefinition(target);
}

// Accessors are made on first request, even through a const column. Each is held by pointer, so
// its address survives growth of data_ and the reference stays good until its row is deleted or
// the column goes.
TData& TColumn::GetData(int row) const
{
    CheckRow(row);
    if (data_.empty())
        data_.resize(static_cast<std::size_t>(count_));
    std::unique_ptr<TData>& cell = data_[static_cast<std::size_t>(row)];
    if (!cell)
        cell = std::make_unique<TData>(const_cast<TColumn&>(*this));
    return *cell;
}

int TColumn::RowOf(const TData& cell) const
{
    // A search over the rows on each accessor call. In return an accessor follows its row through
    // insertions and deletions; -1 means the column does not hold it.
    for (std::size_t i = 0; i < data_.size(); ++i)
        if (data_[i].get() == &cell)
            return static_cast<int>(i);
    return -1;
}

void TColumn::RowOutOfRange(int row) { ListIndexError(row); }

void TColumn::WrongType()
{
    throw EInvalidCast("Data of wrong type");
}

void TColumn::CellChanged(int row)
{
    owner_->ColumnCellChange(*this, row);
}

int TColumn::RowGroup() const
{
    return owner_->RowGroup();
}

std::pair<int, int> TColumn::GroupOf(int row) const
{
    if (!sameGroup_)
        return {row, row};
    const int size = RowGroup();
    // Integer division rounds down to the group's first row: row 7 in groups of 3 gives 6. The
    // last row, inclusive, is 8, or 7 if the table has only 8 rows.
    const int first = row / size * size;
    return {first, std::min(first + size, Count()) - 1};
}

TColumn* TColumn::LeftNeighbour() const
{
    return owner_->ColumnBeside(*this, -1);
}

TColumn* TColumn::RightNeighbour() const
{
    return owner_->ColumnBeside(*this, 1);
}

std::string TColumn::GetDisplayHeadings(int line) const
{
    if (line < 0 || line >= DisplayHeadingCount())
        ListIndexError(line);
    return heading_[static_cast<std::size_t>(line)];
}

TGridTable* TColumn::GetDataValue(int) const
{
    WrongType();
}

Real TColumn::GetFloatValue(int) const
{
    WrongType();
}

void TColumn::SetFloatValue(int, Real)
{
    WrongType();
}

int TColumn::GetIntValue(int) const
{
    WrongType();
}

void TColumn::SetIntValue(int, int)
{
    WrongType();
}

// Unlike the numeric calls, text access does not raise for the type: a valid row reads as empty
// text, and setting it does nothing.
std::string TColumn::GetStringValue(int row) const
{
    CheckRow(row);
    return {};
}

void TColumn::SetStringValue(int row, const std::string&)
{
    CheckRow(row);
}

int TColumn::GetEnumCount() const
{
    const std::vector<std::string>* names = EnumNames();
    return names ? static_cast<int>(names->size()) : 0;
}

std::string TColumn::GetEnumStr(int index) const
{
    const std::vector<std::string>* names = EnumNames();
    if (!names || index < 0 || index >= static_cast<int>(names->size()))
        return {};
    return (*names)[static_cast<std::size_t>(index)];
}

void TColumn::InsertRows(int index, int count)
{
    count_ += count;
    if (data_.empty())
        return;
    // The new rows, without accessors yet, are added at the end and turned into place.
    const std::size_t old = data_.size();
    data_.resize(old + static_cast<std::size_t>(count));
    // Inserting 2 rows at index 1 of A B C makes A B C _ _, then A _ _ B C. An index equal to the
    // old count leaves the new rows at the end.
    std::rotate(data_.begin() + index, data_.begin() + static_cast<std::ptrdiff_t>(old), data_.end());
}

void TColumn::DeleteRow(int index)
{
    --count_;
    // This destroys the row's accessor, so references to it must not be used afterwards; accessors
    // of later rows now report one row less.
    if (!data_.empty())
        data_.erase(data_.begin() + index);
}

// ReadFromStream must take the parts in this same order. The heading carries no count; its list
// end tells the reader where to stop.
void TColumn::WriteToStream(ValueWriter& writer) const
{
    writer.WriteListBegin();
    for (const std::string& line : heading_)
        writer.WriteString(line);
    writer.WriteListEnd();
    writer.WriteBoolean(visible_);
    writer.WriteBoolean(sameGroup_);
    WriteTypePart(writer);
}

void TColumn::ReadFromStream(ValueReader& reader)
{
    // Gathered apart, so a failure within the list leaves the old heading. A failure after it
    // keeps the parts already taken over.
    std::vector<std::string> heading;
    reader.ReadListBegin();
    while (!reader.EndOfList())
        heading.push_back(reader.ReadString());
    reader.ReadListEnd();
    heading_ = std::move(heading);
    visible_ = reader.ReadBoolean();
    sameGroup_ = reader.ReadBoolean();
    ReadTypePart(reader);
}
