#pragma once

#include "components/GridTypes.h"
#include "platform/Real.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class TColumn;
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

    TColumn& BaseCol() const { return *baseCol_; }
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
// column raises the list-index error, and an access the kind does not support raises EInvalidCast.
class TColumn {
public:
    virtual ~TColumn();
    TColumn(const TColumn&) = delete;
    TColumn& operator=(const TColumn&) = delete;

    virtual ColumnKind Kind() const = 0;
    TGridTable& Table() const { return *table_; }
    int Count() const { return static_cast<int>(data_.size()); }
    TData& GetData(int row) const;
    // Position of the cell among this column's cells, -1 when it is not one of them.
    int RowOf(const TData& cell) const;

    const std::vector<std::string>& Heading() const { return heading_; }
    void SetHeading(std::vector<std::string> lines) { heading_ = std::move(lines); }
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

    // A new column of the same kind for `newOwner`, with the definition but none of the values.
    std::unique_ptr<TColumn> Clone(TGridTable& newOwner) const;

    // Choice lists of enumeration columns; on other columns these find no names.
    int GetEnumCount() const;
    std::string GetEnumStr(int index) const; // empty when index is outside the names

    // The column record of the column stream.
    void WriteToStream(ValueWriter& writer) const;
    void ReadFromStream(ValueReader& reader);

protected:
    explicit TColumn(TGridTable& table);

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
    virtual void InsertRows(int index, int count);
    virtual void DeleteRow(int index);

    virtual void CopyDefinition(TColumn& target) const = 0;
    // Copies the values of a column of the same kind and row count as they are, without linking or events.
    virtual void CopyValues(const TColumn& source) = 0;
    virtual void WriteTypePart(ValueWriter& writer) const = 0;
    virtual void ReadTypePart(ValueReader& reader) = 0;

private:
    friend class TGridTable;
    static std::unique_ptr<TColumn> Create(TGridTable& table, ColumnKind kind);

    TGridTable* table_;
    // One accessor per row, made when the row's accessor is first asked for: most rows of a table read
    // from a file never need one.
    mutable std::vector<std::unique_ptr<TData>> data_;
    std::vector<std::string> heading_;
    bool sameGroup_ = false;
    bool visible_ = true;
};

// A column that stores one value of type T per row.
template <class T> class TValueColumn : public TColumn {
protected:
    using TColumn::TColumn;

    const T& Stored(int row) const
    {
        CheckRow(row);
        return values_[static_cast<std::size_t>(row)];
    }
    void InsertValues(int index, int count, const T& value)
    {
        values_.insert(values_.begin() + index, static_cast<std::size_t>(count), value);
        TColumn::InsertRows(index, count);
    }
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
};

// A choice list: a cell stores the 1-based number of its choice; new rows hold 1. Any integer is stored;
// only column 0 of a table with nested tables refuses a number that selects no template.
class TEnumColumn : public TValueColumn<int> {
public:
    static constexpr ColumnKind StaticKind = ColumnKind::Enum;
    explicit TEnumColumn(TGridTable& table) : TValueColumn(table) {}
    ColumnKind Kind() const override { return StaticKind; }

    const std::vector<std::string>& Names() const { return names_; }
    void SetNames(std::vector<std::string> names);
    void AddEnumStr(const std::string& name);
    void DelEnumStr(int index);

    int GetIntValue(int row) const override;
    void SetIntValue(int row, int value) override;
    std::string GetStringValue(int row) const override;
    void SetStringValue(int row, const std::string& text) override;
    bool HasControl() const override { return true; }
    int MinimumWidth(int pixelsPerInch) const override { return pixelsPerInch * 3 / 2; }

protected:
    void InsertRows(int index, int count) override;
    void CopyDefinition(TColumn& target) const override;
    void WriteTypePart(ValueWriter& writer) const override;
    void ReadTypePart(ValueReader& reader) override;

private:
    void NamesChanged();
    void StoreValue(int row, int value);

    std::vector<std::string> names_;
};

// Whole numbers. Typed text is tested for being whole and within Minimum..Maximum only while the table is
// open in its editor; text written by code is rounded half to even.
class TIntColumn : public TValueColumn<int> {
public:
    static constexpr ColumnKind StaticKind = ColumnKind::Int;
    explicit TIntColumn(TGridTable& table) : TValueColumn(table) {}
    ColumnKind Kind() const override { return StaticKind; }

    int Default() const { return default_; }
    void SetDefault(int value) { default_ = value; }
    int Minimum() const { return minimum_; }
    void SetMinimum(int value) { minimum_ = value; }
    int Maximum() const { return maximum_; }
    void SetMaximum(int value) { maximum_ = value; }

    int GetIntValue(int row) const override;
    void SetIntValue(int row, int value) override;
    std::string GetStringValue(int row) const override;
    void SetStringValue(int row, const std::string& text) override;
    int MinimumWidth(int pixelsPerInch) const override { return pixelsPerInch / 2; }

protected:
    void InsertRows(int index, int count) override;
    void CopyDefinition(TColumn& target) const override;
    void WriteTypePart(ValueWriter& writer) const override;
    void ReadTypePart(ValueReader& reader) override;

private:
    int default_ = 0;
    int minimum_ = INT32_MIN;
    int maximum_ = INT32_MAX;
};

// Real numbers with a units code. A TopDepth column is the top of a layer and the float column to its right
// the bottom: inserted and deleted rows and written values keep the layers joined.
class TFloatColumn : public TValueColumn<Real> {
public:
    static constexpr ColumnKind StaticKind = ColumnKind::Float;
    explicit TFloatColumn(TGridTable& table) : TValueColumn(table) {}
    ColumnKind Kind() const override { return StaticKind; }

    Real Default() const { return default_; }
    void SetDefault(Real value) { default_ = value; }
    bool TopDepth() const { return topDepth_; }
    void SetTopDepth(bool value) { topDepth_ = value; }
    const std::string& UnitsString() const { return unitsString_; }
    void SetUnitsString(std::string code) { unitsString_ = std::move(code); }

    std::string GetDisplayHeadings(int line) const override;
    Real GetFloatValue(int row) const override;
    void SetFloatValue(int row, Real value) override;
    std::string GetStringValue(int row) const override;
    void SetStringValue(int row, const std::string& text) override;
    void SetUnits(int newUnits) override;
    int MinimumWidth(int pixelsPerInch) const override { return pixelsPerInch / 2; }

protected:
    void InsertRows(int index, int count) override;
    void DeleteRow(int index) override;
    void CopyDefinition(TColumn& target) const override;
    void WriteTypePart(ValueWriter& writer) const override;
    void ReadTypePart(ValueReader& reader) override;

private:
    friend class TGridTable;
    TFloatColumn* BottomColumn() const; // the partner of a TopDepth column; null when it has none
    TFloatColumn* TopColumn() const;    // the TopDepth column to the left of a bottom column, or null
    void Store(int row, Real value);

    Real default_ = 0;
    bool topDepth_ = false;
    std::string unitsString_;
};

// Template references of a nested-table column: by Identifier, or by position in the family's list of
// tables (-1 an empty slot). Both are resolved at every use.
class TGridTableList {
public:
    explicit TGridTableList(const TGridTable& owner) : owner_(&owner) {}

    int Count() const { return static_cast<int>(elements_.size()); }
    void Add(int tableIndex) { Insert(Count(), tableIndex); }
    void Insert(int index, int tableIndex);
    void Add(const TGridTable* table) { Insert(Count(), table); }
    void Insert(int index, const TGridTable* table);
    void AddByIdent(int identifier) { InsertByIdent(Count(), identifier); }
    void InsertByIdent(int index, int identifier);
    void Delete(int index);
    void Clear() { elements_.clear(); }

    bool ByIdentifier(int index) const;
    int GetTableIndex(int index) const;
    void SetTableIndex(int index, int tableIndex);
    TGridTable* GetElements(int index) const;
    void SetElements(int index, const TGridTable* table);

private:
    struct TIntWrapper {
        bool ByIdentifier;
        int value;
    };
    void CheckIndex(int index) const;
    // Position of a table of the owner's family in its list; -1 for null or a table of the other family.
    int PositionOf(const TGridTable* table) const;

    const TGridTable* owner_;
    std::vector<TIntWrapper> elements_;
};

// Nested tables: each row holds a copy of the template chosen by the row's column-0 choice (the first
// template when column 0 is no choice list), or nothing when that template slot is empty.
class TTableColumn : public TColumn {
public:
    static constexpr ColumnKind StaticKind = ColumnKind::Table;
    explicit TTableColumn(TGridTable& table);
    ~TTableColumn() override;
    ColumnKind Kind() const override { return StaticKind; }

    TGridTableList& Templates() { return templates_; }
    const TGridTableList& Templates() const { return templates_; }

    TGridTable* GetDataValue(int row) const override;
    std::string GetStringValue(int row) const override { CheckRow(row); return {}; }
    void SetStringValue(int row, const std::string& text) override { CheckRow(row); }
    bool GetChanged() const override;
    void ResetChanged() override;
    void Hide() override;
    void SetUnits(int newUnits) override;
    bool HasControl() const override { return true; }
    int MinimumWidth(int pixelsPerInch) const override { return pixelsPerInch * 2; }

    // Replaces the row's nested table by a fresh copy of the template its type selects.
    void UpdateDataValue(int row);
    // After a new choice in column 0: a row whose new choice selects another template gets a fresh copy of
    // it, which takes the entered values of the columns that hold the same quantities.
    void ChangeRowType(int row, int previousType);
    // Whether choosing `newType` for the row would lose values entered in its nested table.
    bool ChangeDiscards(int row, int newType) const;
    // Caption of the row's button: "3: Soft Clay".
    std::string RowCaption(int row) const;
    // The row's button was pressed: opens its nested table, modally when the holder's editor is modal,
    // whatever the family of either table (a chart table's nested tables included).
    void ButtonClick(int row);

protected:
    void InsertRows(int index, int count) override;
    void DeleteRow(int index) override;
    void CopyDefinition(TColumn& target) const override;
    void CopyValues(const TColumn& source) override;
    void WriteTypePart(ValueWriter& writer) const override;
    void ReadTypePart(ValueReader& reader) override;

private:
    friend class TGridTable;
    int RowType(int row) const;
    const TGridTable* TemplateFor(int type) const;
    void RenumberRows(int firstRow);

    TGridTableList templates_;
    std::vector<std::unique_ptr<TGridTable>> values_;
};

// Free text, stored as typed.
class TStringColumn : public TValueColumn<std::string> {
public:
    static constexpr ColumnKind StaticKind = ColumnKind::String;
    explicit TStringColumn(TGridTable& table) : TValueColumn(table) {}
    ColumnKind Kind() const override { return StaticKind; }

    const std::string& Default() const { return default_; }
    void SetDefault(std::string value) { default_ = std::move(value); }
    Real MinWidth() const { return minWidth_; }
    void SetMinWidth(Real inches) { minWidth_ = inches; }

    std::string GetStringValue(int row) const override;
    void SetStringValue(int row, const std::string& text) override;
    int MinimumWidth(int pixelsPerInch) const override;

protected:
    void InsertRows(int index, int count) override;
    void CopyDefinition(TColumn& target) const override;
    void WriteTypePart(ValueWriter& writer) const override;
    void ReadTypePart(ValueReader& reader) override;

private:
    std::string default_;
    Real minWidth_ = 1.0;
};
