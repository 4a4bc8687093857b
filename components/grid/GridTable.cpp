/*
 * Keeps a table's columns at a common row count and passes on what one column's change means for
 * the others. The columns reach the table through callbacks set in the constructor: a new choice
 * in column 0 is first tested by RefuseRowType, then handed by FollowRowType to the first
 * nested-table column. Row changes visit the columns from left to right, which the joined float
 * columns depend on. Edits of whole columns and row groups call MajorChange last, so an attached
 * view hears of a finished table.
 */
#include "components/grid/GridTable.h"

#include "components/Exceptions.h"
#include "components/grid/GridFloatColumn.h"
#include "components/numbers/TextFormat.h"
#include "components/numbers/ValueCodec.h"

#include <algorithm>
#include <utility>

// A nested table starts in its owner's units, a table without an owner in unit system 1.
TGridTable::TGridTable(GridTableRegistry& context, GridFamily family, const TGridTable* ownerTable)
    : ColumnOwner(family, ownerTable ? ownerTable->units_ : 1), context_(&context), ownerTable_(ownerTable)
{
    // The callbacks hold this table's address, so the columns must not outlive it or see it move.
    SetColumnEvents({[this](const TColumn& column, int offset) { return Beside(column, offset); },
                     [this](TColumn& column, int row) { ShowCellChange(column, row); },
                     [this](TColumn& column, int row, int previousType) { FollowRowType(column, row, previousType); },
                     [this](TColumn& column) { FollowNames(column); },
                     [this](const TColumn& column, int value) { RefuseRowType(column, value); }});
    context.Register(entry_, family);
}

TGridTable::~TGridTable()
{
    // The view is forgotten and the events moved to a local before the handler runs, so a handler
    // that calls back into the table finds no view.
    if (view_) {
        view_ = nullptr;
        const TableViewEvents events = std::exchange(viewEvents_, {});
        if (events.tableDestroyed)
            events.tableDestroyed();
    }
    // The columns are destroyed while the table is still registered and its other members are
    // still alive.
    columns_.clear();
    context_->Unregister(entry_, family_);
}

// The copy takes the source's definition but none of its cell values, and its units come from the
// new owner rather than from the source.
std::unique_ptr<TGridTable> TGridTable::CreateCopy(const TGridTable& owner, const TGridTable& source, int id)
{
    // Without a limit, a template that contains itself would be copied without end.
    if (owner.NestingDepth() >= MaxNestingDepth)
        throw std::runtime_error("Nested tables are nested too deeply: a template contains itself");
    auto copy = std::make_unique<TGridTable>(owner.Context(), source.family_, &owner);
    copy->caption_ = source.caption_;
    copy->comments_ = source.comments_;
    copy->topLeft_ = source.topLeft_;
    copy->SetMinRows(source.minRows_);
    copy->maxRows_ = source.maxRows_;
    copy->helpPicture_ = source.helpPicture_;
    copy->helpPictureName_ = source.helpPictureName_;
    copy->typeChangeQuestion_ = source.typeChangeQuestion_;
    copy->chart_ = source.chart_;
    copy->columns_.reserve(source.columns_.size());
    for (const auto& column : source.columns_) {
        std::unique_ptr<TColumn> clone = copy->MakeColumn(column->Kind());
        column->CopyDefinitionTo(*clone);
        copy->AttachColumn(*clone);
        copy->columns_.push_back(std::move(clone));
    }
    copy->id_ = id;
    // Rows are made once all columns are in place, because a TopDepth column throws when it gains
    // rows without a float column on its right.
    copy->SetRowCount(copy->minRows_);
    copy->MajorChange();
    return copy;
}

// A table without an owner has depth 0, and each owner above a table adds one.
int TGridTable::NestingDepth() const
{
    int depth = 0;
    for (const TGridTable* table = ownerTable_; table; table = table->ownerTable_)
        ++depth;
    return depth;
}

void TGridTable::SetID(int id)
{
    id_ = id;
    if (view_ && viewEvents_.setTitle)
        viewEvents_.setTitle(WindowTitle());
}

void TGridTable::SetIdentifier(int identifier)
{
    context_->TakeIdentifier(entry_, family_, identifier);
}

const std::string& TGridTable::TypeChangeQuestion() const
{
    static const std::string general = "Changing the type of row %d discards its entered values.";
    return typeChangeQuestion_.empty() ? general : typeChangeQuestion_;
}

void TGridTable::SetMinRows(int value)
{
    if (value <= 0)
        throw std::runtime_error("Value must be greater than 0");
    minRows_ = value;
}

void TGridTable::SetUnits(int units)
{
    if (units == units_)
        return;
    for (auto& column : columns_)
        column->SetUnits(units);
    // Set only after the columns are converted, since each computes its factor from the units the
    // table still holds.
    units_ = units;
    MajorChange();
}

void TGridTable::ColumnOutOfRange(int index) { ListIndexError(index); }

// Gives -1 for a column that is being prepared and is not yet in the list; the callbacks use this
// to ignore it.
int TGridTable::IndexOf(const TColumn* column) const
{
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].get() == column)
            return static_cast<int>(i);
    return -1;
}

// Brings a column that is not yet in the list to the table's row count, one row group at a time: 8
// rows in groups of 3 arrive as 3, 3 and 2.
void TGridTable::AttachColumn(TColumn& column)
{
    while (column.Count() < rowCount_)
        column.InsertRows(column.Count(), std::min(rowGroup_, rowCount_ - column.Count()));
}

TColumn& TGridTable::InsertColumn(int index, ColumnKind kind)
{
    if (index < 0 || index > ColCount())
        ListIndexError(index);
    std::unique_ptr<TColumn> column = MakeColumn(kind);
    AttachColumn(*column);
    TColumn& inserted = *column;
    columns_.insert(columns_.begin() + index, std::move(column));
    // An insertion at index 0 can change which column selects the templates, and a new
    // nested-table column needs its slots.
    SyncTemplateCounts();
    MajorChange();
    return inserted;
}

TColumn& TGridTable::ReplaceColumn(int index, ColumnKind kind)
{
    TColumn& old = GetColumn(index);
    std::unique_ptr<TColumn> column = MakeColumn(kind);
    AttachColumn(*column);
    column->SetHeading(old.heading_);
    column->SetVisible(old.Visible());
    column->SetSameGroup(old.SameGroup());
    TColumn& replaced = *column;
    // This destroys the old column, so its heading and flags had to be taken over before. Its
    // values are not kept; the new column holds its own defaults.
    columns_[static_cast<std::size_t>(index)] = std::move(column);
    SyncTemplateCounts();
    MajorChange();
    return replaced;
}

void TGridTable::DeleteColumn(int index)
{
    // The result is not needed; the call refuses a bad index before the erase.
    GetColumn(index);
    columns_.erase(columns_.begin() + index);
    MajorChange();
}

// Gives the columns one template slot per choice when column 0 is a choice list, and a single slot
// otherwise. It has to run again when column 0 or its names change.
void TGridTable::SyncTemplateCounts()
{
    if (columns_.empty())
        return;
    const TColumn& first = *columns_.front();
    const int count = first.Kind() == ColumnKind::Enum ? first.GetEnumCount() : 1;
    for (auto& column : columns_)
        column->SetTemplateCount(count);
}

// Only this first nested-table column follows the choices in column 0.
TColumn* TGridTable::FirstTableColumn() const
{
    for (const auto& column : columns_)
        if (column->Kind() == ColumnKind::Table)
            return column.get();
    return nullptr;
}

// Gives null beyond either edge and also for a column outside the list, which therefore has no
// neighbours while it is being filled.
TColumn* TGridTable::Beside(const TColumn& column, int offset) const
{
    const int index = IndexOf(&column);
    const int beside = index + offset;
    return index >= 0 && beside >= 0 && beside < ColCount() ? columns_[static_cast<std::size_t>(beside)].get()
                                                            : nullptr;
}

bool TGridTable::CellExists(int column, int row) const
{
    // The column's own count is used because it can differ from rowCount_ while rows are being
    // added or removed.
    return column >= 0 && column < ColCount() && row >= 0 && row < columns_[static_cast<std::size_t>(column)]->Count();
}

// Tests the pairing of TopDepth columns before any column grows. TFloatColumn::InsertRows throws
// on the same condition, but by then the columns to its left would already have the new rows.
void TGridTable::CheckInsertable() const
{
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i]->Kind() != ColumnKind::Float || !static_cast<const TFloatColumn&>(*columns_[i]).TopDepth())
            continue;
        if (i + 1 >= columns_.size() || columns_[i + 1]->Kind() != ColumnKind::Float)
            throw std::runtime_error("If column if a topdepth then the next column must be a float column");
    }
}

// A negative count is taken as 0. The view is not told here; CreateCopy and AssignValues call
// MajorChange when they are done.
void TGridTable::SetRowCount(int count)
{
    count = std::max(0, count);
    if (count > rowCount_)
        CheckInsertable();
    rowCount_ = count;
    for (auto& column : columns_) {
        if (column->Count() < count)
            column->ReserveRows(count);
        // Rows go from the end, so the remaining rows keep their positions.
        while (column->Count() > count)
            column->DeleteRow(column->Count() - 1);
        while (column->Count() < count)
            column->InsertRows(column->Count(), std::min(rowGroup_, count - column->Count()));
    }
}

void TGridTable::InsertRowsAt(int index, int count)
{
    CheckInsertable();
    rowCount_ += count;
    // The order matters: a TopDepth column reads the old bottoms to its right before that column
    // grows, and the bottom column then reads the tops already moved.
    for (auto& column : columns_)
        column->InsertRows(index, count);
}

void TGridTable::AddRowGroup()
{
    InsertRowsAt(rowCount_, rowGroup_);
    MajorChange();
}

void TGridTable::InsertRowGroup(int row)
{
    if (row < 0 || row > rowCount_)
        ListIndexError(row);
    // The new group goes in front of the group that holds the row: with groups of 3, row 7 gives 3
    // * (7 / 3) = 6. A row equal to the row count is allowed.
    InsertRowsAt(rowGroup_ * (row / rowGroup_), rowGroup_);
    MajorChange();
}

void TGridTable::DeleteRowGroup(int row)
{
    if (row < 0 || row >= rowCount_)
        ListIndexError(row);
    const int first = row / rowGroup_ * rowGroup_;
    // The last group may be incomplete: with 8 rows in groups of 3, deleting row 7 starts at row 6
    // and removes 2 rows.
    const int count = std::min(rowGroup_, rowCount_ - first);
    rowCount_ -= count;
    // The same position is deleted each time because the following rows move up. The test against
    // the column's own count stops at its end.
    for (auto& column : columns_)
        for (int k = 0; k < count && first < column->Count(); ++k)
            column->DeleteRow(first);
    MajorChange();
}

void TGridTable::AssignValues(const TGridTable& source)
{
    if (source.ColCount() != ColCount())
        throw std::runtime_error("Tables of different columns cannot be assigned");
    // All kinds are compared before anything changes, because CopyValues casts the source column
    // to its own type without a test.
    for (int i = 0; i < ColCount(); ++i)
        if (source.GetColumn(i).Kind() != GetColumn(i).Kind())
            throw std::runtime_error("Tables of different columns cannot be assigned");
    // The units are taken over directly instead of through SetUnits, since the values to be copied
    // are already in the source's units.
    units_ = source.units_;
    SetRowCount(source.rowCount_);
    for (int i = 0; i < ColCount(); ++i)
        columns_[static_cast<std::size_t>(i)]->CopyValues(source.GetColumn(i));
    MajorChange();
}

bool TGridTable::CommitCellText(int column, int row, const std::string& text)
{
    // Text equal to what the cell shows is not written back. A float cell shows a shortened
    // number, so writing it again would lose digits and mark an untouched table as changed.
    if (text == GetStringValue(column, row))
        return false;
    SetStringValue(column, row, text);
    // Reached only when the text was accepted; a refused entry throws above and leaves the flag
    // alone.
    changed_ = true;
    return true;
}

bool TGridTable::Changed() const
{
    return changed_ || std::any_of(columns_.begin(), columns_.end(), [](const auto& c) { return c->GetChanged(); });
}

void TGridTable::SetChanged(bool value)
{
    // Setting marks only the table itself, while clearing also resets the columns, whose own
    // changes would otherwise keep Changed true.
    if (value)
        changed_ = true;
    else
        ResetChanged();
}

void TGridTable::ResetChanged()
{
    changed_ = false;
    for (auto& column : columns_)
        column->ResetChanged();
}

int TGridTable::HeadingRows() const
{
    int rows = 0;
    for (const auto& column : columns_)
        if (column->Visible())
            rows = std::max(rows, column->DisplayHeadingCount());
    return rows;
}

int TGridTable::VisibleColumnCount() const
{
    return static_cast<int>(
        std::count_if(columns_.begin(), columns_.end(), [](const auto& c) { return c->Visible(); }));
}

TColumn& TGridTable::VisibleColumn(int index) const
{
    int n = 0;
    // The counter advances only on visible columns: with column 1 hidden, index 1 finds column 2.
    for (const auto& column : columns_)
        if (column->Visible() && n++ == index)
            return *column;
    throw EListError("Index out of bounds");
}

// The reverse of VisibleColumn; a hidden column or one outside the table gives -1.
int TGridTable::VisibleIndexOf(const TColumn& column) const
{
    if (!column.Visible())
        return -1;
    int n = 0;
    for (const auto& c : columns_) {
        if (c.get() == &column)
            return n;
        if (c->Visible())
            ++n;
    }
    return -1;
}

std::string TGridTable::IDPath() const
{
    // An id of 0 ends the path, so the owners' ids are left out as well. A table with id 3 inside
    // one with id 2 gives " 2 3".
    if (id_ == 0)
        return {};
    return (ownerTable_ ? ownerTable_->IDPath() : std::string()) + FormatText(" %d", {id_});
}

void TGridTable::MajorChange()
{
    if (view_ && viewEvents_.majorChange)
        viewEvents_.majorChange();
}

void TGridTable::FollowRowType(TColumn& column, int row, int previousType)
{
    // Only a choice list in column 0 selects templates; choices in other columns leave the nested
    // tables as they are.
    if (IndexOf(&column) != 0 || column.Kind() != ColumnKind::Enum)
        return;
    if (TColumn* nested = FirstTableColumn())
        nested->ChangeRowType(row, previousType);
}

void TGridTable::ShowCellChange(TColumn& column, int row)
{
    if (!view_ || !viewEvents_.showCell)
        return;
    // A column still being filled is not in the list and has no index to show.
    const int index = IndexOf(&column);
    if (index >= 0)
        viewEvents_.showCell(index, row);
}

void TGridTable::FollowNames(TColumn& column)
{
    if (IndexOf(&column) == 0)
        SyncTemplateCounts();
}

// Only asks and changes nothing, so it can be called before the new choice is stored.
bool TGridTable::TypeChangeDiscards(int row, int newType) const
{
    if (ColCount() == 0 || columns_.front()->Kind() != ColumnKind::Enum)
        return false;
    const TColumn* nested = FirstTableColumn();
    return nested && nested->ChangeDiscards(row, newType);
}

void TGridTable::RefuseRowType(const TColumn& column, int value) const
{
    if (IndexOf(&column) != 0)
        return;
    // Choices count from 1 but the error reports a 0-based index: with 3 templates, choice 4 is
    // refused as index 3. Without a nested-table column any number passes.
    if (const TColumn* nested = FirstTableColumn(); nested && (value < 1 || value > nested->TemplateCount()))
        ListIndexError(value - 1);
}

void TGridTable::AttachView(TableView* view, TableViewEvents events)
{
    view_ = view;
    viewEvents_ = std::move(events);
}

void TGridTable::DetachView(const TableView* view)
{
    // A view that is no longer the attached one must not remove its successor, so the call then
    // does nothing.
    if (view_ == view) {
        view_ = nullptr;
        viewEvents_ = {};
    }
}

void TGridTable::Hide()
{
    // The table's own view is closed first, then the columns hide whatever they hold.
    Updater();
    for (auto& column : columns_)
        column->Hide();
}

void TGridTable::Updater()
{
    if (view_) {
        // Cleared before the close event, so a DetachView or a second Updater call made while
        // closing finds nothing left to do.
        view_ = nullptr;
        const TableViewEvents events = std::exchange(viewEvents_, {});
        if (events.close)
            events.close();
    }
}

void TGridTable::WriteColumns(ValueWriter& writer) const
{
    writer.WriteInteger(ColCount());
    for (const auto& column : columns_) {
        // The numeric value of the kind goes into the stream, so renumbering ColumnKind would make
        // stored tables unreadable.
        writer.WriteInteger(static_cast<int>(column->Kind()));
        column->WriteToStream(writer);
    }
    // The stream does not say whether these options follow; the reading table must be of the same
    // family.
    if (family_ == GridFamily::Chart) {
        writer.WriteBoolean(chart_.visibleChart);
        writer.WriteBoolean(chart_.rowsOption);
        writer.WriteInteger(chart_.xColumn);
        writer.WriteInteger(chart_.yColumn);
        writer.WriteInteger(chart_.x2Column);
        writer.WriteInteger(chart_.y2Column);
    }
}

void TGridTable::ReadColumns(ValueReader& reader)
{
    int count = 0;
    try {
        count = reader.ReadInteger();
    } catch (const std::exception&) {
        throw std::runtime_error("Error reading column count");
    }
    for (int i = 0; i < count; ++i) {
        try {
            const int code = reader.ReadInteger();
            // The test takes String as the highest kind, so a kind added after it would be refused
            // here.
            if (code < 0 || code > static_cast<int>(ColumnKind::String))
                throw std::runtime_error("Error Column Class not defined");
            std::unique_ptr<TColumn> column = MakeColumn(static_cast<ColumnKind>(code));
            column->ReadFromStream(reader);
            // Rows are added after the definition is read, so they take the default from the
            // stream. The column joins the list only when complete, and one that fails is dropped.
            AttachColumn(*column);
            columns_.push_back(std::move(column));
        } catch (const std::exception& error) {
            throw std::runtime_error(FormatText("Error occured when creating column %d: %s", {i, error.what()}));
        }
        // Repeated after each column, so a nested-table column has its slots before the next
        // column is read.
        SyncTemplateCounts();
    }
    if (family_ == GridFamily::Chart) {
        try {
            // Read into a copy, so a failure halfway leaves the current options whole.
            ChartOptions options = chart_;
            options.visibleChart = reader.ReadBoolean();
            options.rowsOption = reader.ReadBoolean();
            options.xColumn = reader.ReadInteger();
            options.yColumn = reader.ReadInteger();
            options.x2Column = reader.ReadInteger();
            options.y2Column = reader.ReadInteger();
            chart_ = options;
        } catch (const std::exception&) {
            throw std::runtime_error("Error reading graphic parameters");
        }
    }
    MajorChange();
}
