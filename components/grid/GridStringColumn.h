/*
 * Declares the text column, which implements only the string access of its base, so reading or
 * writing a cell as a number or nested table ends in the base class's error.
 */
#pragma once

#include "components/grid/GridColumn.h"

#include <string>

// Free text, stored as typed.
class TStringColumn : public TValueColumn<std::string> {
public:
    static constexpr ColumnKind StaticKind = ColumnKind::String;
    explicit TStringColumn(ColumnOwner& owner) : TValueColumn(owner) {}
    ColumnKind Kind() const override { return StaticKind; }

    Real MinWidth() const { return minWidth_; }
    void SetMinWidth(Real inches) { minWidth_ = inches; }

    std::string GetStringValue(int row) const override;
    void SetStringValue(int row, const std::string& text) override;
    int MinimumWidth(int pixelsPerInch) const override;

protected:
    void CopyDefinition(TColumn& target) const override;
    void WriteTypePart(ValueWriter& writer) const override;
    void ReadTypePart(ValueReader& reader) override;

private:
    // Kept in inches and turned into pixels by MinimumWidth, so it is independent of the screen
    // resolution.
    Real minWidth_ = 1.0;
};
