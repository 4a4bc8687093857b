#include "components/GridColumn.h"

#include "components/CaptionText.h"

#include "components/Evaluator.h"
#include "components/Exceptions.h"
#include "components/GridTable.h"
#include "components/GridTableContext.h"
#include "components/NestedTableCarryOver.h"
#include "components/NumberText.h"
#include "components/NumberUtils.h"
#include "components/TextFormat.h"
#include "components/UnitsCodes.h"
#include "components/ValueCodec.h"

#include <algorithm>
#include <cmath>

namespace {

[[noreturn]] void ListIndexError(int index)
{
    throw EListError(FormatText("List index out of bounds (%d)", {index}));
}

bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t") == std::string::npos;
}

// Typed text of a number cell. The cells' own messages take the place of the evaluator's for blank text
// and for text that is no number; every other refusal of the evaluator passes unchanged.
Real EvaluateCellText(const std::string& text)
{
    if (IsBlank(text))
        throw EAssignError("Entry cannot be blank.");
    try {
        return EvaluateExpression(text);
    } catch (const EAssignError& error) {
        const std::string_view message = error.what();
        const std::string_view reason = "invalid character(s) in expression";
        if (message.size() >= reason.size() && message.substr(message.size() - reason.size()) == reason)
            throw EAssignError(text + " is not a valid number.");
        throw;
    }
}

UnitsCodeFamily UnitsFamilyOf(GridFamily family)
{
    return family == GridFamily::Plain ? UnitsCodeFamily::Plain : UnitsCodeFamily::Chart;
}

void CheckFinite(Real value)
{
    if (!std::isfinite(value))
        throw EInvalidOp("Invalid floating point operation");
}

} // namespace

// ---- TData ----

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

TColumn::TColumn(TGridTable& table) : table_(&table) {}

TColumn::~TColumn() = default;

std::unique_ptr<TColumn> TColumn::Create(TGridTable& table, ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Enum:
        return std::make_unique<TEnumColumn>(table);
    case ColumnKind::Int:
        return std::make_unique<TIntColumn>(table);
    case ColumnKind::Float:
        return std::make_unique<TFloatColumn>(table);
    case ColumnKind::Table:
        return std::make_unique<TTableColumn>(table);
    case ColumnKind::String:
        return std::make_unique<TStringColumn>(table);
    }
    throw std::runtime_error("Error Column Class not defined");
}

std::unique_ptr<TColumn> TColumn::Clone(TGridTable& newOwner) const
{
    std::unique_ptr<TColumn> copy = Create(newOwner, Kind());
    copy->heading_ = heading_;
    copy->visible_ = visible_;
    CopyDefinition(*copy);
    return copy;
}

TData& TColumn::GetData(int row) const
{
    CheckRow(row);
    std::unique_ptr<TData>& cell = data_[static_cast<std::size_t>(row)];
    if (!cell)
        cell = std::make_unique<TData>(const_cast<TColumn&>(*this));
    return *cell;
}

int TColumn::RowOf(const TData& cell) const
{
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
    table_->ColumnCellChange(*this, row);
}

int TColumn::RowGroup() const
{
    return table_->RowGroup();
}

std::pair<int, int> TColumn::GroupOf(int row) const
{
    if (!sameGroup_)
        return {row, row};
    const int size = RowGroup();
    const int first = row / size * size;
    return {first, std::min(first + size, Count()) - 1};
}

TColumn* TColumn::LeftNeighbour() const
{
    const int index = table_->IndexOf(this);
    return index > 0 ? &table_->GetColumn(index - 1) : nullptr;
}

TColumn* TColumn::RightNeighbour() const
{
    const int index = table_->IndexOf(this);
    return index >= 0 && index + 1 < table_->ColCount() ? &table_->GetColumn(index + 1) : nullptr;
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
    const auto* column = dynamic_cast<const TEnumColumn*>(this);
    return column ? static_cast<int>(column->Names().size()) : 0;
}

std::string TColumn::GetEnumStr(int index) const
{
    const auto* column = dynamic_cast<const TEnumColumn*>(this);
    if (!column || index < 0 || index >= static_cast<int>(column->Names().size()))
        return {};
    return column->Names()[static_cast<std::size_t>(index)];
}

void TColumn::InsertRows(int index, int count)
{
    // The new rows, without accessors yet, are added at the end and turned into place.
    const std::size_t old = data_.size();
    data_.resize(old + static_cast<std::size_t>(count));
    std::rotate(data_.begin() + index, data_.begin() + static_cast<std::ptrdiff_t>(old), data_.end());
}

void TColumn::DeleteRow(int index)
{
    data_.erase(data_.begin() + index);
}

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
    heading_.clear();
    reader.ReadListBegin();
    while (!reader.EndOfList())
        heading_.push_back(reader.ReadString());
    reader.ReadListEnd();
    visible_ = reader.ReadBoolean();
    sameGroup_ = reader.ReadBoolean();
    ReadTypePart(reader);
}

// ---- TEnumColumn ----

void TEnumColumn::NamesChanged()
{
    Table().ColumnNamesChange(*this);
}

void TEnumColumn::SetNames(std::vector<std::string> names)
{
    names_ = std::move(names);
    NamesChanged();
}

void TEnumColumn::AddEnumStr(const std::string& name)
{
    names_.push_back(name);
    NamesChanged();
}

void TEnumColumn::DelEnumStr(int index)
{
    if (index < 0 || index >= static_cast<int>(names_.size()))
        return;
    names_.erase(names_.begin() + index);
    NamesChanged();
}

int TEnumColumn::GetIntValue(int row) const
{
    return Stored(row);
}

void TEnumColumn::SetIntValue(int row, int value)
{
    CheckRow(row);
    Table().CheckRowType(*this, value);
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
    Table().ColumnRowTypeChange(*this, row, previous);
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

void TEnumColumn::InsertRows(int index, int count)
{
    InsertValues(index, count, 1);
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
    reader.ReadListBegin();
    while (!reader.EndOfList())
        names_.push_back(reader.ReadString());
    reader.ReadListEnd();
}

// ---- TIntColumn ----

int TIntColumn::GetIntValue(int row) const
{
    return Stored(row);
}

void TIntColumn::SetIntValue(int row, int value)
{
    CheckRow(row);
    const auto [first, last] = GroupOf(row);
    for (int r = first; r <= last; ++r) {
        values_[static_cast<std::size_t>(r)] = value;
        CellChanged(r);
    }
}

std::string TIntColumn::GetStringValue(int row) const
{
    return FormatText("%d", {GetIntValue(row)});
}

void TIntColumn::SetStringValue(int row, const std::string& text)
{
    CheckRow(row);
    const Real x = EvaluateCellText(text);
    const std::string rangeMessage = FormatText("Entry must be between %d and %d.", {minimum_, maximum_});
    if (Table().FormVisible()) {
        if (std::fabs(x - std::trunc(x)) > 1e-10L)
            throw EAssignError("Entry must be an integer.");
        if (x < minimum_ || x > maximum_)
            throw EAssignError(rangeMessage);
    }
    // Text written by code is not range-tested, but it must still fit an integer cell.
    if (!(x > static_cast<Real>(INT32_MIN) - 0.5L && x < static_cast<Real>(INT32_MAX) + 0.5L))
        throw EAssignError(rangeMessage);
    SetIntValue(row, static_cast<int>(FloatRound(x)));
}

void TIntColumn::InsertRows(int index, int count)
{
    InsertValues(index, count, default_);
}

void TIntColumn::CopyDefinition(TColumn& target) const
{
    auto& column = static_cast<TIntColumn&>(target);
    column.default_ = default_;
    column.minimum_ = minimum_;
    column.maximum_ = maximum_;
}

void TIntColumn::WriteTypePart(ValueWriter& writer) const
{
    writer.WriteInteger(default_);
    writer.WriteInteger(minimum_);
    writer.WriteInteger(maximum_);
}

void TIntColumn::ReadTypePart(ValueReader& reader)
{
    default_ = reader.ReadInteger();
    minimum_ = reader.ReadInteger();
    maximum_ = reader.ReadInteger();
}

// ---- TFloatColumn ----

TFloatColumn* TFloatColumn::BottomColumn() const
{
    if (!topDepth_)
        return nullptr;
    TColumn* right = RightNeighbour();
    return right && right->Kind() == ColumnKind::Float ? static_cast<TFloatColumn*>(right) : nullptr;
}

TFloatColumn* TFloatColumn::TopColumn() const
{
    TColumn* left = LeftNeighbour();
    if (!left || left->Kind() != ColumnKind::Float)
        return nullptr;
    auto* top = static_cast<TFloatColumn*>(left);
    return top->topDepth_ ? top : nullptr;
}

std::string TFloatColumn::GetDisplayHeadings(int line) const
{
    std::string text = TColumn::GetDisplayHeadings(line);
    if (line != DisplayHeadingCount() - 1)
        return text;
    if (unitsString_.empty())
        return WithoutDanglingComma(text);
    const int units = Table().Units();
    return CaptionWithUnit(text, MomentUnitAsWritten(SubstituteUnitNames(unitsString_, units, UnitsFamilyOf(Table().Family())),
                                                      units)) +
           "  ";
}

Real TFloatColumn::GetFloatValue(int row) const
{
    return Stored(row);
}

void TFloatColumn::Store(int row, Real value)
{
    values_[static_cast<std::size_t>(row)] = value;
}

void TFloatColumn::SetFloatValue(int row, Real value)
{
    CheckRow(row);
    CheckFinite(value);
    if (SameGroup()) {
        const auto [first, last] = GroupOf(row);
        for (int r = first; r <= last; ++r) {
            Store(r, value);
            CellChanged(r);
        }
        return;
    }
    Store(row, value);
    if (TFloatColumn* bottom = BottomColumn()) {
        if (row - 1 >= 0 && row - 1 < bottom->Count()) {
            bottom->Store(row - 1, value);
            bottom->CellChanged(row - 1);
        }
    } else if (TFloatColumn* top = TopColumn()) {
        if (row + 1 < top->Count()) {
            top->Store(row + 1, value);
            top->CellChanged(row + 1);
        }
    }
    CellChanged(row);
}

std::string TFloatColumn::GetStringValue(int row) const
{
    return FormatGeneral(GetFloatValue(row), 8);
}

void TFloatColumn::SetStringValue(int row, const std::string& text)
{
    CheckRow(row);
    SetFloatValue(row, EvaluateCellText(text));
}

void TFloatColumn::SetUnits(int newUnits)
{
    const Real factor =
        UnitsConversionFactor(Table().Units(), newUnits, unitsString_, UnitsFamilyOf(Table().Family()));
    std::vector<Real> converted(values_.size());
    for (std::size_t i = 0; i < values_.size(); ++i) {
        converted[i] = values_[i] * factor;
        if (!std::isfinite(converted[i]))
            throw EOverflow("Floating point overflow");
    }
    values_ = std::move(converted);
    for (int r = 0; r < Count(); ++r)
        CellChanged(r);
}

void TFloatColumn::InsertRows(int index, int count)
{
    TFloatColumn* next = nullptr;
    if (topDepth_) {
        next = BottomColumn();
        if (!next)
            throw std::runtime_error("If column if a topdepth then the next column must be a float column");
    }
    TFloatColumn* previous = TopColumn();
    for (int k = 0; k < count; ++k) {
        const int r = index + k;
        Real value = default_;
        if (next && r >= 1 && r <= next->Count() - 1)
            value = next->values_[static_cast<std::size_t>(r - 1)];
        else if (previous && r + 1 < previous->Count())
            value = previous->values_[static_cast<std::size_t>(r + 1)];
        values_.insert(values_.begin() + r, value);
    }
    TColumn::InsertRows(index, count);
}

void TFloatColumn::DeleteRow(int index)
{
    if (topDepth_ && index > 0 && index < Count() - 1)
        if (TFloatColumn* next = BottomColumn())
            values_[static_cast<std::size_t>(index + 1)] = next->values_[static_cast<std::size_t>(index - 1)];
    TValueColumn::DeleteRow(index);
}

void TFloatColumn::CopyDefinition(TColumn& target) const
{
    auto& column = static_cast<TFloatColumn&>(target);
    column.topDepth_ = topDepth_;
    column.unitsString_ = unitsString_;
    column.default_ = default_;
}

void TFloatColumn::WriteTypePart(ValueWriter& writer) const
{
    writer.WriteBoolean(topDepth_);
    writer.WriteString("FLOATCOLUMN2");
    writer.WriteString(unitsString_);
    writer.WriteFloat(default_);
}

void TFloatColumn::ReadTypePart(ValueReader& reader)
{
    topDepth_ = reader.ReadBoolean();
    const std::string marker = reader.ReadString();
    if (marker == "FLOATCOLUMN2") {
        unitsString_ = reader.ReadString();
        default_ = reader.ReadFloat();
    } else {
        unitsString_ = marker;
        default_ = 0;
    }
}

// ---- TGridTableList ----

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

void TGridTableList::Insert(int index, const TGridTable* table)
{
    Insert(index, PositionOf(table));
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

// ---- TTableColumn ----

TTableColumn::TTableColumn(TGridTable& table) : TColumn(table), templates_(table) {}

TTableColumn::~TTableColumn() = default;

TGridTable* TTableColumn::GetDataValue(int row) const
{
    CheckRow(row);
    return values_[static_cast<std::size_t>(row)].get();
}

int TTableColumn::RowType(int row) const
{
    const TGridTable& table = Table();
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
    std::unique_ptr<TGridTable> copy = source ? TGridTable::CreateCopy(Table(), *source, row + 1) : nullptr;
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

void TTableColumn::ButtonClick(int row)
{
    TGridTable* nested = GetDataValue(row);
    if (!nested)
        return;
    // Over a modal window a window of its own could not be used: the nested table is modal too, whichever
    // family it is of.
    if (Table().IsModal())
        nested->ShowModal();
    else
        nested->Show();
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
        return;
    }
    // The older record names one template by position; a table whose column 0 is a choice list expands it
    // to one reference per choice.
    const int position = reader.ReadInteger();
    const TGridTable& table = Table();
    if (table.ColCount() > 0 && table.GetColumn(0).Kind() == ColumnKind::Enum) {
        const int names = table.GetColumn(0).GetEnumCount();
        for (int k = 1; k <= names; ++k) {
            if (table.HardwiredButton())
                templates_.Add(position);
            else
                templates_.AddByIdent(k);
        }
        return;
    }
    templates_.Add(position);
}

// ---- TStringColumn ----

std::string TStringColumn::GetStringValue(int row) const
{
    return Stored(row);
}

void TStringColumn::SetStringValue(int row, const std::string& text)
{
    CheckRow(row);
    const auto [first, last] = GroupOf(row);
    for (int r = first; r <= last; ++r) {
        values_[static_cast<std::size_t>(r)] = text;
        CellChanged(r);
    }
}

int TStringColumn::MinimumWidth(int pixelsPerInch) const
{
    return static_cast<int>(FloatRound(pixelsPerInch * minWidth_));
}

void TStringColumn::InsertRows(int index, int count)
{
    InsertValues(index, count, default_);
}

void TStringColumn::CopyDefinition(TColumn& target) const
{
    auto& column = static_cast<TStringColumn&>(target);
    column.default_ = default_;
    column.minWidth_ = minWidth_;
}

void TStringColumn::WriteTypePart(ValueWriter& writer) const
{
    writer.WriteString(default_);
    writer.WriteFloat(minWidth_);
}

void TStringColumn::ReadTypePart(ValueReader& reader)
{
    default_ = reader.ReadString();
    minWidth_ = reader.ReadFloat();
}
