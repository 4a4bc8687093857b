#pragma once

#include "components/grid/ColumnOwner.h"
#include "components/grid/GridColumn.h"
#include "components/grid/GridTableRegistry.h"
#include "components/grid/GridTableView.h"
#include "components/grid/GridTypes.h"
#include "components/grid/TableDefinition.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class ValueReader;
class ValueWriter;

// One input table: typed columns with a common row count, row limits for the editor, an identifier by which
// nested-table columns name it as a template, a unit system, a changed state and the editor window it is
// open in, which attaches as a TableView (the windows are opened on the ui side). Column and row indexes
// are 0-based; an index outside its list raises the list-index error. The table stands above its columns,
// which see the part of it that is their ColumnOwner (its family, unit system, row group and whether a window
// shows it, read there), and above the registry of its set, which makes its columns; a nested table is made
// by the nested-table column, which the table knows as a TColumn only.
class TGridTable final : public ColumnOwner {
public:
    // Nested tables hold nested tables only a level or two deep; a template that (through others) contains
    // itself would copy itself without end.
    static constexpr int MaxNestingDepth = 16;

    // A top-level table (ownerTable null, unit system 1) or one held by `ownerTable` (its unit system).
    TGridTable(GridTableRegistry& context, GridFamily family, const TGridTable* ownerTable = nullptr);
    ~TGridTable();
    TGridTable(const TGridTable&) = delete;
    TGridTable& operator=(const TGridTable&) = delete;

    // A nested table for `owner` copied from the template `source`: its settings and column definitions
    // (no values), ID `id`, the owner's unit system and MinRows default rows.
    static std::unique_ptr<TGridTable> CreateCopy(const TGridTable& owner, const TGridTable& source, int id);

    GridTableRegistry& Context() const { return *context_; }
    const TGridTable* OwnerTable() const { return ownerTable_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int ID() const { return id_; }
    void SetID(int id);
    int Identifier() const { return entry_.identifier; }
    // Takes the identifier; a table of the family that held it receives this table's old one.
    void SetIdentifier(int identifier);
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption) { caption_ = std::move(caption); }
    const std::string& Comments() const { return comments_; }
    void SetComments(std::string comments) { comments_ = std::move(comments); }
    const std::string& TopLeft() const { return topLeft_; }
    void SetTopLeft(std::string text) { topLeft_ = std::move(text); }
    const std::string& HelpPicture() const { return helpPicture_; }
    // What the picture shows, as a screen reader names it.
    const std::string& HelpPictureName() const { return helpPictureName_; }
    void SetHelpPicture(std::string resource, std::string name = {})
    {
        helpPicture_ = std::move(resource);
        helpPictureName_ = std::move(name);
    }
    bool HardwiredButton() const { return hardwiredButton_; }
    void SetHardwiredButton(bool value) { hardwiredButton_ = value; }
    int MinRows() const { return minRows_; }
    void SetMinRows(int value); // "Value must be greater than 0"; the row count is not touched
    int MaxRows() const { return maxRows_; }
    void SetMaxRows(int value) { maxRows_ = value; }
    void SetRowGroup(int value) { rowGroup_ = value < 1 ? 1 : value; }
    const ChartOptions& Chart() const { return chart_; }
    void SetChart(const ChartOptions& options) { chart_ = options; }

    // Unit system of the values: 1 USCS, 2 SI, 3 none. Writing converts every float column.
    void SetUnits(int units);

    // Columns.
    int ColCount() const { return static_cast<int>(columns_.size()); }
    TColumn& GetColumn(int index) const
    {
        if (index < 0 || index >= ColCount())
            ColumnOutOfRange(index);
        return *columns_[static_cast<std::size_t>(index)];
    }
    int IndexOf(const TColumn* column) const;
    TColumn& AddColumn(ColumnKind kind) { return InsertColumn(ColCount(), kind); }
    // Room for `count` columns, for a table built column by column.
    void ReserveColumns(int count) { columns_.reserve(static_cast<std::size_t>(std::max(count, 0))); }
    TColumn& InsertColumn(int index, ColumnKind kind);
    // A new column of `kind` in place of the old, with its headings, Visible and SameGroup.
    TColumn& ReplaceColumn(int index, ColumnKind kind);
    void DeleteColumn(int index);
    template <class C> C& Add() { return static_cast<C&>(AddColumn(C::StaticKind)); }
    template <class C> C& Column(int index) const;

    // Cells.
    TData& GetData(int column, int row) const { return GetColumn(column).GetData(row); }
    Real GetFloatValue(int column, int row) const { return GetColumn(column).GetFloatValue(row); }
    void SetFloatValue(int column, int row, Real value) { GetColumn(column).SetFloatValue(row, value); }
    int GetIntValue(int column, int row) const { return GetColumn(column).GetIntValue(row); }
    void SetIntValue(int column, int row, int value) { GetColumn(column).SetIntValue(row, value); }
    std::string GetStringValue(int column, int row) const { return GetColumn(column).GetStringValue(row); }
    void SetStringValue(int column, int row, const std::string& text)
    {
        GetColumn(column).SetStringValue(row, text);
    }
    TGridTable* GetDataValue(int column, int row) const { return GetColumn(column).GetDataValue(row); }
    bool CellExists(int column, int row) const;

    // Rows. Writing RowCount trims or grows every column (new rows get their defaults) and fires no event.
    int RowCount() const { return rowCount_; }
    void SetRowCount(int count);
    void AddRowGroup();
    void InsertRowGroup(int row);
    void DeleteRowGroup(int row);

    // Whether a new choice `newType` in column 0 of the row would lose values entered in the row's nested
    // table, and the question that asks the user first ("%d" the row number).
    bool TypeChangeDiscards(int row, int newType) const;
    // An empty question is the general one.
    const std::string& TypeChangeQuestion() const;
    void SetTypeChangeQuestion(std::string text) { typeChangeQuestion_ = std::move(text); }

    // The values of another table built from the same definition: row count, cells and nested tables.
    void AssignValues(const TGridTable& source);

    // Text typed into a cell in the editor. Text that reads as the cell already does is no edit: nothing is
    // stored and the changed state stays as it was (stored values keep their full precision). Other text is
    // stored through the column, and once accepted sets the changed state. Returns whether it was stored.
    bool CommitCellText(int column, int row, const std::string& text);

    // Changed state: set by edits in the editor window, never by values written by code.
    bool Changed() const;
    void SetChanged(bool value);
    void ResetChanged();

    int HeadingRows() const;
    int VisibleColumnCount() const;
    TColumn& VisibleColumn(int index) const; // EListError "Index out of bounds"
    int VisibleIndexOf(const TColumn& column) const;
    std::string IDPath() const;
    // The caption and the numbers of the rows that hold the table, each after one blank: "Soft Clay 3",
    // "Points 5 2"; a table held by no row has its caption alone.
    std::string WindowTitle() const { return caption_ + IDPath(); }

    // Editor window: the view attached, told of the table's changes through its events.
    void AttachView(TableView* view, TableViewEvents events);
    void DetachView(const TableView* view);
    TableView* View() const { return view_; }
    // Closes the table's window and those of its nested tables.
    void Hide();
    // Values the program derives and shows for reading: the editor window offers no edits of them. A window
    // shows the state it was opened with.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // Detaches the view and tells it to close.
    void Updater();

    // The column stream: the column definitions (and a chart table's chart settings) in the tagged value
    // encoding. Reading appends the columns read to those the table has.
    void WriteColumns(ValueWriter& writer) const;
    void ReadColumns(ValueReader& reader);

private:
    [[noreturn]] static void ColumnOutOfRange(int index);

    // What the table answers and does for its columns (ColumnOwnerEvents).
    TColumn* Beside(const TColumn& column, int offset) const;
    void ShowCellChange(TColumn& column, int row);
    // A new choice in column 0 goes to the first nested-table column.
    void FollowRowType(TColumn& column, int row, int previousType);
    void FollowNames(TColumn& column);
    // Refuses a column-0 choice that selects no template before anything is stored.
    void RefuseRowType(const TColumn& column, int value) const;

    std::unique_ptr<TColumn> MakeColumn(ColumnKind kind) { return context_->MakeColumn(*this, kind); }
    void AttachColumn(TColumn& column);
    void SyncTemplateCounts();
    void MajorChange();
    // The first nested-table column; null when the table has none.
    TColumn* FirstTableColumn() const;
    // Refuses an insertion that a TopDepth column without its bottom column would leave half done.
    void CheckInsertable() const;
    void InsertRowsAt(int index, int count);
    int NestingDepth() const;

    GridTableRegistry* context_;
    GridTableEntry entry_{this};
    const TGridTable* ownerTable_;
    std::string name_;
    int id_ = 0;
    std::string caption_;
    bool changed_ = false;
    bool readOnly_ = false;
    std::string comments_;
    bool hardwiredButton_ = false;
    int minRows_ = 1;
    int maxRows_ = 0;
    int rowCount_ = 0;
    std::string topLeft_;
    std::string helpPicture_;
    std::string helpPictureName_;
    std::string typeChangeQuestion_;
    ChartOptions chart_;
    std::vector<std::unique_ptr<TColumn>> columns_;
    TableViewEvents viewEvents_;
};

template <class C> C& TGridTable::Column(int index) const
{
    TColumn& column = GetColumn(index);
    if (column.Kind() != C::StaticKind)
        throw EInvalidCast("Data of wrong type");
    return static_cast<C&>(column);
}
