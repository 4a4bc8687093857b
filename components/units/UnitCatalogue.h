#pragma once

#include "components/ObjectList.h"
#include "platform/Real.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

class ValueReader;
class ValueWriter;

// A duplicate unit symbol or category caption.
class eNameError : public std::runtime_error {
public:
    explicit eNameError(const std::string& message) : std::runtime_error(message) {}
};

// One unit of measure and its factor to the base unit of its category.
class TUnit {
public:
    TUnit() = default;
    TUnit(std::string caption, std::string definition, Real conversion, bool userCreated, bool hidden = false);

    const std::string& Caption() const { return fCaption; }
    const std::string& Definition() const { return fDefinition; }
    // How many base units one of this unit is.
    Real Conversion() const { return fConversion; }
    void SetConversion(Real conversion) { fConversion = conversion; }
    bool UserCreated() const { return fUserCreated; }
    bool Hidden() const { return fHidden; }
    void SetHidden(bool hidden) { fHidden = hidden; }

    static std::unique_ptr<TUnit> CreateFromReader(ValueReader& reader);
    void Read(ValueReader& reader);
    void Write(ValueWriter& writer) const;

private:
    std::string fCaption;
    std::string fDefinition;
    Real fConversion = 1;
    bool fUserCreated = false;
    bool fHidden = false;
};

// One quantity: its units, the base unit the factors refer to, and a value that converts from the
// active unit to a chosen one.
class TCategory {
public:
    TCategory() = default;
    explicit TCategory(std::string caption, bool userCreated = false)
        : FCaption(std::move(caption)), FUserCreated(userCreated)
    {
    }

    const std::string& Caption() const { return FCaption; }
    bool UserCreated() const { return FUserCreated; }
    int UnitsCount() const { return FUnits.Count(); }
    int VisibleUnitsCount() const;
    // The unit at an index; outside the list EListError.
    TUnit& GetUnit(int iUnit) const { return *FUnits.GetItem(iUnit); }

    // Appends a user-created unit; the first unit of a category becomes its base unit. A symbol that is
    // there already raises eNameError.
    TUnit& AddUnit(const std::string& caption, const std::string& definition, Real conversion);
    // Removes a unit and keeps the base, active and selected indexes on the units they named.
    void RemoveUnit(int index);
    void ClearUserUnits();

    int BaseUnit() const { return FBaseUnit; }
    // Makes unit i the base: every factor is divided by unit i's, which becomes 1. -1 means no base.
    void SetBaseUnit(int i);
    int ActiveUnit() const { return FActiveUnit; }
    int SelectedUnit() const { return FSelectedUnit; }
    // Make the first unit of that symbol the active (selected) one; false, and no change, when none.
    bool SetActiveUnit(const std::string& sUnit);
    bool SetSelectedUnit(const std::string& sUnit);

    Real NumEntry() const { return FNumEntry; }
    void SetNumEntry(Real value) { FNumEntry = value; }
    // NumEntry, given in the active unit, expressed in the unit at targetIndex. Temperatures convert by
    // formula. A zero factor or an overflow raises instead of giving infinity or NaN.
    Real Convert(int targetIndex) const;
    Real ConvertToSelected() const { return Convert(FSelectedUnit); }

    static std::unique_ptr<TCategory> CreateFromReader(ValueReader& reader);
    // Reads a category record; indexes that name no unit raise EReadError.
    void Read(ValueReader& reader);
    void Write(ValueWriter& writer) const;

private:
    int IndexOf(const std::string& sUnit) const;
    Real ConvertTemperature(int targetIndex) const;

    std::string FCaption;
    TObjectList<TUnit> FUnits;
    int FBaseUnit = 0;
    int FSelectedUnit = 0;
    bool FUserCreated = false;
    int FActiveUnit = 0;
    Real FNumEntry = 1;
};

// The catalogue: categories of quantities with their units.
class TCategories {
public:
    bool LastUsed() const { return fLastUsed; }
    void SetLastUsed(bool lastUsed) { fLastUsed = lastUsed; }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(std::string caption) { FCaption = std::move(caption); }

    int CategoriesCount() const { return FCategories.Count(); }
    // The category at an index; outside the list EListError "<index> Out of Range 0-<count>".
    TCategory& GetCategories(int index) const;
    // Appends a user-created category; a caption that is there already raises eNameError.
    TCategory& AddCategory(const std::string& caption);
    void RemoveCategory(int index);
    void ClearUserCategories();
    // True when any unit of any category is user-created.
    bool Modified() const;
    // The index of the first category with a unit of that symbol, or -1.
    int InCategory(const std::string& sUnit) const;

    // The catalogue file. Reading replaces the categories only when the whole file was read; a file
    // that cannot be read raises and leaves the catalogue as it was.
    void Read(const std::filesystem::path& fileName);
    void Write(const std::filesystem::path& fileName) const;

private:
    bool fLastUsed = false;
    std::string FCaption;
    TObjectList<TCategory> FCategories;
};

// The catalogue with its six built-in categories.
std::unique_ptr<TCategories> BuildUnitCatalogue();
