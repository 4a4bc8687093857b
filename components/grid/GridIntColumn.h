#pragma once

#include "components/grid/GridColumn.h"

#include <cstdint>

// Whole numbers. Typed text is tested for being whole and within Minimum..Maximum only while the table is
// open in its editor; text written by code is rounded half to even.
class TIntColumn : public TValueColumn<int> {
public:
    static constexpr ColumnKind StaticKind = ColumnKind::Int;
    explicit TIntColumn(ColumnOwner& owner) : TValueColumn(owner) {}
    ColumnKind Kind() const override { return StaticKind; }

    void SetMinimum(int value) { minimum_ = value; }
    int Maximum() const { return maximum_; }
    void SetMaximum(int value) { maximum_ = value; }

    int GetIntValue(int row) const override;
    void SetIntValue(int row, int value) override;
    std::string GetStringValue(int row) const override;
    void SetStringValue(int row, const std::string& text) override;
    int MinimumWidth(int pixelsPerInch) const override { return pixelsPerInch / 2; }

protected:
    void CopyDefinition(TColumn& target) const override;
    void WriteTypePart(ValueWriter& writer) const override;
    void ReadTypePart(ValueReader& reader) override;

private:
    int minimum_ = INT32_MIN;
    int maximum_ = INT32_MAX;
};
