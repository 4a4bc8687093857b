#pragma once

#include "components/grid/ColumnOwner.h"
#include "components/grid/GridTypes.h"
#include "components/SharedLines.h"
#include "platform/Real.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

class TColumn;
// The nested table a row of a nested-table column holds; the columns hand it on and call nothing of it.
class TGridTable;
class ValueReader;
class ValueWriter;

// Typed access that the column kind does not support: "Data of wrong type".
class EInvalidCast : public std::runtime_error {
public:
    explicit EInvalidCast(const std::string& message) : std::runtime_error(message) {}
};

// The accessor of one cell. It finds its row anew at every access, by its position among its column's
// cells, so it keeps addressing the same cell when rows are inserted or deleted above it. It lives as long
// as its row.
class TData {
public:
    explicit TData(TColumn& column) : baseCol_(&column) {}
    TData(const TData&) = delete;
    TData& operator=(const TData&) = delete;

    int Row() const;

    Real Float() const;
    void SetFloat(Real value);
    int Int() const;
    void SetInt(int value);
    std::string Value() const;
    void SetValue(const std::string& text);
    // The row's nested table; null when the row has none.
    TGridTable* Data() const;

private:
    TColumn* baseCol_;
};

// A typed column of a table: one value and one accessor per row. Rows are 0-based; a row outside the
// column raises the list-index error, and an access the kind does not support raises EInvalidCast. A column
// sees the table that holds it as its ColumnOwner.
class TColumn {
public:
    virtual ~TColumn();
    TColumn(const TColumn&) = delete;
    TColumn& operator=(const TColumn&) = delete;

    virtual ColumnKind Kind() const = 0;
    ColumnOwner& Owner() const { return *owner_; }
    int Count() const { return count_; }
    TData& GetData(int row) const;
    // Position of the cell among this column's cells, -1 when it is not one of them.
    int RowOf(const TData& cell) const;

    const std::vector<std::string>& Heading() const { return heading_; }
    void SetHeading(SharedLines lines) { heading_ = std::move(lines); }
    int DisplayHeadingCount() const { return static_cast<int>(heading_.size()); }
    virtual std::string GetDisplayHeadings(int line) const;
    bool SameGroup() const { return sameGroup_; }
    void SetSameGroup(bool value) { sameGroup_ = value; }
    bool Visible() const { return visible_; }
    void SetVisible(bool value) { visible_ = value; }
    int RowGroup() const;

    virtual TGridTable* GetDataValue(int row) const;
    virtual Real GetFloatValue(int row) const;
    virtual void SetFloatValue(int row, Real value);
    virtual int GetIntValue(int row) const;
    virtual void SetIntValue(int row, int value);
    virtual std::string GetStringValue(int row) const;
    virtual void SetStringValue(int row, const std::string& text);

    virtual bool GetChanged() const { return false; }
    virtual void ResetChanged() {}
    virtual void Hide() {}
    // Converts the values from the table's current unit system to `newUnits`.
    virtual void SetUnits(int newUnits) {}
    // The editor places a control (drop-down list, button) over each cell of the column.
    virtual bool HasControl() const { return false; }
    // The column's own minimum width in pixels; the editor takes the larger of this and its heading width.
    virtual int MinimumWidth(int pixelsPerInch) const = 0;

    // Choice lists of enumeration columns; on other columns these find no names.
    int GetEnumCount() const;
    std::string GetEnumStr(int index) const; // empty when index is outside the names

    // The templates of a column whose rows hold a nested table of the template that the row's column-0
    // choice selects (one slot per choice); other columns hold none, and the table's rules for them do nothing.
    virtual int TemplateCount() const { return 0; }
    virtual void SetTemplateCount(int count) {}
    // After a new choice in column 0: the row's nested table follows the template its new choice selects.
    virtual void ChangeRowType(int row, int previousType) {}
    // Whether choosing `newType` for the row would lose values entered in its nested table.
    virtual bool ChangeDiscards(int row, int newType) const { return false; }

    // The column record of the column stream.
    void WriteToStream(ValueWriter& writer) const;
    void ReadFromStream(ValueReader& reader);

protected:
    explicit TColumn(ColumnOwner& owner);

    // Inline: the writers read every cell of the large tables through it.
    void CheckRow(int row) const
    {
        if (row < 0 || row >= Count())
            RowOutOfRange(row);
    }
    [[noreturn]] static void RowOutOfRange(int row);
    [[noreturn]] static void WrongType();
    void CellChanged(int row);
    // The rows sharing one value with `row` when SameGroup is set, else `row` alone: [first, last].
    std::pair<int, int> GroupOf(int row) const;
    TColumn* LeftNeighbour() const;
    TColumn* RightNeighbour() const;

    // Row changes, called by the table for every column, left to right.
    // Room for `count` rows, so that rows added one group at a time take their storage at once.
    virtual void ReserveRows(int count) {}
    virtual void InsertRows(int index, int count);
    virtual void DeleteRow(int index);

    virtual void CopyDefinition(TColumn& target) const = 0;
    // The names of a choice list; null for other kinds.
    virtual const std::vector<std::string>* EnumNames() const { return nullptr; }
    // Copies the values of a column of the same kind and row count as they are, without linking or events.
    virtual void CopyValues(const TColumn& source) = 0;
    virtual void WriteTypePart(ValueWriter& writer) const = 0;
    virtual void ReadTypePart(ValueReader& reader) = 0;

private:
    friend class TGridTable;
    // Gives `target`, a new column of the same kind, the definition of this one but none of its values.
    void CopyDefinitionTo(TColumn& target) const;

    ColumnOwner* owner_;
    int count_ = 0;
    // One accessor per row, made when the row's accessor is first asked for: most rows of a table read
    // from a file never need one, and most columns never hold one, so the list stays empty (no storage)
    // until the first is asked for.
    mutable std::vector<std::unique_ptr<TData>> data_;
    SharedLines heading_;
    bool sameGroup_ = false;
    bool visible_ = true;
};

// Room in a column's storage for `count` rows. Growing at least twofold keeps a table that gains its rows one
// at a time from copying its values at every row.
template <class Values> void ReserveRowsIn(Values& values, int count)
{
    const auto wanted = static_cast<std::size_t>(count);
    if (wanted > values.capacity())
        values.reserve(std::max(wanted, 2 * values.capacity()));
}

// A column that stores one value of type T per row; new rows take the column's default.
template <class T> class TValueColumn : public TColumn {
public:
    const T& Default() const { return default_; }
    void SetDefault(T value) { default_ = std::move(value); }

    // Whether the first `rows` values are those of a column of the same kind, an extended real by its ten bytes
    // (a zero's sign too; the padding of its storage aside): the values compared in bulk rather than read one
    // cell at a time. False where either column holds fewer rows.
    bool SameLeadingValues(const TValueColumn& other, int rows) const
    {
        const auto count = static_cast<std::size_t>(rows);
        if (rows < 0 || values_.size() < count || other.values_.size() < count)
            return false;
        if constexpr (std::is_same_v<T, Real>) {
            for (std::size_t r = 0; r < count; ++r)
                if (std::memcmp(&values_[r], &other.values_[r], 10) != 0)
                    return false;
            return true;
        } else {
            const auto end = values_.begin() + static_cast<std::ptrdiff_t>(count);
            return std::equal(values_.begin(), end, other.values_.begin());
        }
    }

protected:
    explicit TValueColumn(ColumnOwner& owner, T defaultValue = T()) : TColumn(owner), default_(std::move(defaultValue)) {}

    const T& Stored(int row) const
    {
        CheckRow(row);
        return values_[static_cast<std::size_t>(row)];
    }
    // Stores the value in the row and, in a SameGroup column, in the other rows of its group; each cell tells
    // its change.
    void StoreInGroup(int row, const T& value)
    {
        CheckRow(row);
        const auto [first, last] = GroupOf(row);
        for (int r = first; r <= last; ++r) {
            values_[static_cast<std::size_t>(r)] = value;
            CellChanged(r);
        }
    }
    void InsertRows(int index, int count) override { InsertValues(index, count, default_); }
    void InsertValues(int index, int count, const T& value)
    {
        values_.insert(values_.begin() + index, static_cast<std::size_t>(count), value);
        TColumn::InsertRows(index, count);
    }
    void ReserveRows(int count) override { ReserveRowsIn(values_, count); }
    void DeleteRow(int index) override
    {
        values_.erase(values_.begin() + index);
        TColumn::DeleteRow(index);
    }
    void CopyValues(const TColumn& source) override
    {
        values_ = static_cast<const TValueColumn&>(source).values_;
    }

    std::vector<T> values_;
    T default_;
};
