#pragma once

#include "components/grid/GridColumn.h"

#include <string>

// Real numbers with a units code. A TopDepth column is the top of a layer and the float column to its right
// the bottom: inserted and deleted rows and written values keep the layers joined.
class TFloatColumn : public TValueColumn<Real> {
public:
    static constexpr ColumnKind StaticKind = ColumnKind::Float;
    explicit TFloatColumn(ColumnOwner& owner) : TValueColumn(owner) {}
    ColumnKind Kind() const override { return StaticKind; }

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
    TFloatColumn* BottomColumn() const; // the partner of a TopDepth column; null when it has none
    TFloatColumn* TopColumn() const;    // the TopDepth column to the left of a bottom column, or null
    void Store(int row, Real value);

    bool topDepth_ = false;
    std::string unitsString_;
};
