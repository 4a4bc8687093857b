#pragma once

#include "components/grid/GridColumn.h"
#include "components/grid/GridTableList.h"

#include <memory>
#include <string>
#include <vector>

// Nested tables: each row holds a copy of the template chosen by the row's column-0 choice (the first
// template when column 0 is no choice list), or nothing when that template slot is empty. The column stands
// above the table: it makes and holds the nested tables, while its table knows it as a TColumn only.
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
    int TemplateCount() const override { return templates_.Count(); }
    // Empty slots (position -1) are added, or slots dropped from the end, to hold `count`.
    void SetTemplateCount(int count) override;
    // A row whose new choice selects another template gets a fresh copy of it, which takes the entered
    // values of the columns that hold the same quantities.
    void ChangeRowType(int row, int previousType) override;
    bool ChangeDiscards(int row, int newType) const override;
    // Caption of the row's button: "3: Soft Clay".
    std::string RowCaption(int row) const;

protected:
    void ReserveRows(int count) override { ReserveRowsIn(values_, count); }
    void InsertRows(int index, int count) override;
    void DeleteRow(int index) override;
    void CopyDefinition(TColumn& target) const override;
    void CopyValues(const TColumn& source) override;
    void WriteTypePart(ValueWriter& writer) const override;
    void ReadTypePart(ValueReader& reader) override;

private:
    int RowType(int row) const;
    const TGridTable* TemplateFor(int type) const;
    void RenumberRows(int firstRow);

    TGridTable* table_;
    TGridTableList templates_;
    std::vector<std::unique_ptr<TGridTable>> values_;
};
