#pragma once

#include "components/grid/GridColumn.h"

#include <string>
#include <vector>

// A choice list: a cell stores the 1-based number of its choice; new rows hold 1. Any integer is stored;
// only column 0 of a table with nested tables refuses a number that selects no template.
class TEnumColumn : public TValueColumn<int> {
public:
    static constexpr ColumnKind StaticKind = ColumnKind::Enum;
    explicit TEnumColumn(ColumnOwner& owner) : TValueColumn(owner, 1) {}
    ColumnKind Kind() const override { return StaticKind; }

    const std::vector<std::string>& Names() const { return names_; }
    void SetNames(SharedLines names);
    void AddEnumStr(const std::string& name);
    void DelEnumStr(int index);

    int GetIntValue(int row) const override;
    void SetIntValue(int row, int value) override;
    std::string GetStringValue(int row) const override;
    void SetStringValue(int row, const std::string& text) override;
    bool HasControl() const override { return true; }
    int MinimumWidth(int pixelsPerInch) const override { return pixelsPerInch * 3 / 2; }

protected:
    void CopyDefinition(TColumn& target) const override;
    const std::vector<std::string>* EnumNames() const override { return &names_.Lines(); }
    void WriteTypePart(ValueWriter& writer) const override;
    void ReadTypePart(ValueReader& reader) override;

private:
    void NamesChanged();
    void StoreValue(int row, int value);

    SharedLines names_;
};
