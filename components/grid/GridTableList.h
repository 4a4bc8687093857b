#pragma once

#include <vector>

class TGridTable;

// Template references of a nested-table column: by Identifier, or by position in the family's list of
// tables (-1 an empty slot). Both are resolved at every use.
class TGridTableList {
public:
    explicit TGridTableList(const TGridTable& owner) : owner_(&owner) {}

    int Count() const { return static_cast<int>(elements_.size()); }
    void Add(int tableIndex) { Insert(Count(), tableIndex); }
    void Insert(int index, int tableIndex);
    void AddByIdent(int identifier) { InsertByIdent(Count(), identifier); }
    void InsertByIdent(int index, int identifier);
    void Delete(int index);
    void Clear() { elements_.clear(); }

    bool ByIdentifier(int index) const;
    int GetTableIndex(int index) const;
    void SetTableIndex(int index, int tableIndex);
    TGridTable* GetElements(int index) const;
    void SetElements(int index, const TGridTable* table);

private:
    struct TIntWrapper {
        bool ByIdentifier;
        int value;
    };
    void CheckIndex(int index) const;
    // Position of a table of the owner's family in its list; -1 for null or a table of the other family.
    int PositionOf(const TGridTable* table) const;

    const TGridTable* owner_;
    std::vector<TIntWrapper> elements_;
};
