/*
 * Passes cell text through unchanged, spreading a written text over the row's group, and derives
 * the pixel width of the column from a width in inches.
 */
#include "components/grid/GridStringColumn.h"

#include "components/numbers/NumberUtils.h"
#include "components/numbers/ValueCodec.h"

std::string TStringColumn::GetStringValue(int row) const
{
    return Stored(row);
}

void TStringColumn::SetStringValue(int row, const std::string& text)
{
    StoreInGroup(row, text);
}

int TStringColumn::MinimumWidth(int pixelsPerInch) const
{
    // Rounding follows the multiplication, so fractions of an inch count: 1.25 inches at 96 pixels
    // per inch give 120 pixels.
    return static_cast<int>(FloatRound(pixelsPerInch * minWidth_));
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
