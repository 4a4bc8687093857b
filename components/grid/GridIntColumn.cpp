/*
 * Stores whole numbers and turns cell text into them, with strict tests while the owner's form is
 * visible and only a fit test otherwise. The limits apply to text alone: SetIntValue stores what
 * it is given, over the whole group.
 */
#include "components/grid/GridIntColumn.h"

#include "components/Exceptions.h"
#include "components/grid/GridCellText.h"
#include "components/numbers/NumberUtils.h"
#include "components/numbers/TextFormat.h"
#include "components/numbers/ValueCodec.h"

#include <cmath>

int TIntColumn::GetIntValue(int row) const
{
    return Stored(row);
}

void TIntColumn::SetIntValue(int row, int value)
{
    StoreInGroup(row, value);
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
    if (Owner().FormVisible()) {
        // A tiny excess over a whole number passes: 3.00000000001 differs from its truncated value
        // by 1e-11 and is stored as 3.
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
    // The three numbers must be read in the order in which WriteTypePart writes them.
    default_ = reader.ReadInteger();
    minimum_ = reader.ReadInteger();
    maximum_ = reader.ReadInteger();
}
