/*
 * Stores real values and joins two neighbouring float columns into layers, where the bottom in row
 * r of the right column is the top in row r + 1 of the left one. BottomColumn and TopColumn look
 * the partner up through the owner at each use, and writes, insertions and deletions carry values
 * across. This relies on the table changing rows column by column from left to right. Unit
 * conversion and the unit in the heading both work from the column's units code and the owner's
 * current units.
 */
#include "components/grid/GridFloatColumn.h"

#include "components/units/CaptionText.h"
#include "components/Exceptions.h"
#include "components/grid/GridCellText.h"
#include "components/numbers/NumberText.h"
#include "components/units/UnitsCodes.h"
#include "components/numbers/ValueCodec.h"

#include <cmath>
#include <stdexcept>

namespace {

UnitsCodeFamily UnitsFamilyOf(GridFamily family)
{
    return family == GridFamily::Plain ? UnitsCodeFamily::Plain : UnitsCodeFamily::Chart;
}

// Refuses infinities and NaN before a value reaches a cell or its partner.
void CheckFinite(Real value)
{
    if (!std::isfinite(value))
        throw EInvalidOp("Invalid floating point operation");
}

} // namespace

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
    // Only the last heading line carries the unit; the lines above it are returned as they are.
    if (line != DisplayHeadingCount() - 1)
        return text;
    if (unitsString_.empty())
        return WithoutDanglingComma(text);
    const int units = Owner().Units();
    return CaptionWithUnit(text, MomentUnitAsWritten(SubstituteUnitNames(unitsString_, units, UnitsFamilyOf(Owner().Family())),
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
    // With SameGroup the value spreads over the row's group in this column only; the neighbouring
    // column is left alone.
    if (SameGroup()) {
        StoreInGroup(row, value);
        return;
    }
    Store(row, value);
    if (TFloatColumn* bottom = BottomColumn()) {
        // The top of row r is the bottom of row r - 1: writing 5 as the top of row 2 also puts 5
        // in row 1 of the bottom column. Row 0 has no layer above it. Store writes the partner
        // directly, so the value does not travel on to a further column.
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
    // The factor starts from the owner's units, so the owner must still hold the old ones during
    // this call.
    const Real factor =
        UnitsConversionFactor(Owner().Units(), newUnits, unitsString_, UnitsFamilyOf(Owner().Family()));
    // An overflow is refused before any value changes; then the values are converted in place.
    for (const Real value : values_)
        if (!std::isfinite(value * factor))
            throw EOverflow("Floating point overflow");
    for (Real& value : values_)
        value *= factor;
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
        // The bottom column still has its old rows here, so the new top takes the bottom of the
        // layer above. When the bottom column's turn comes, this column is already longer, and the
        // new bottom takes the top of the row below. One row inserted at 1 between layers 0 to 2
        // and 2 to 5 thus becomes a layer from 2 to 2. A row added at the end takes the default.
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
    // The layer below the deleted one is extended up to the layer above: with layers 0 to 2, 2 to
    // 5 and 5 to 9, deleting row 1 leaves 0 to 2 and 2 to 9. The first and last rows leave no gap.
    // The value must be moved before the row is erased.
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
    // Without the marker the string just read is itself the units code, and no default follows it
    // in the stream.
    if (marker == "FLOATCOLUMN2") {
        unitsString_ = reader.ReadString();
        default_ = reader.ReadFloat();
    } else {
        unitsString_ = marker;
        default_ = 0;
    }
}
