#include "components/units/UnitCatalogue.h"

#include "components/Exceptions.h"

#include <cmath>
#include <numbers>

TUnit::TUnit(std::string caption, std::string definition, Real conversion, bool userCreated, bool hidden)
    : fCaption(std::move(caption)), fDefinition(std::move(definition)), fConversion(conversion),
      fUserCreated(userCreated), fHidden(hidden)
{
}

int TCategory::VisibleUnitsCount() const
{
    int count = 0;
    for (const TUnit* unit : FUnits)
        if (!unit->Hidden())
            ++count;
    return count;
}

int TCategory::IndexOf(const std::string& sUnit) const
{
    for (int i = 0; i < FUnits.Count(); ++i)
        if (FUnits[i]->Caption() == sUnit)
            return i;
    return -1;
}

TUnit& TCategory::AddUnit(const std::string& caption, const std::string& definition, Real conversion)
{
    if (IndexOf(caption) >= 0)
        throw eNameError(caption + " already exists. A unit's symbol must be unique.");
    FUnits.Add(std::make_unique<TUnit>(caption, definition, conversion, true));
    if (FUnits.Count() == 1)
        SetBaseUnit(0);
    return *FUnits.Last();
}

void TCategory::RemoveUnit(int index)
{
    FUnits.GetItem(index); // index check before anything changes
    if (index == FBaseUnit)
        FBaseUnit = -1;
    for (int* position : {&FBaseUnit, &FActiveUnit, &FSelectedUnit}) {
        if (index < *position)
            --*position;
        else if (position != &FBaseUnit && index == *position && index == FUnits.Count() - 1 && FUnits.Count() > 1)
            --*position;
    }
    FUnits.Delete(index);
}

void TCategory::ClearUserUnits()
{
    for (int i = FUnits.Count() - 1; i >= 0; --i)
        if (FUnits[i]->UserCreated())
            RemoveUnit(i);
}

void TCategory::SetBaseUnit(int i)
{
    if (i != -1) {
        Real base = FUnits.GetItem(i)->Conversion();
        if (base == 0)
            throw EZeroDivide("Floating point division by zero");
        for (int k = 0; k < FUnits.Count(); ++k)
            if (k != i)
                FUnits[k]->SetConversion(FUnits[k]->Conversion() / base);
        FUnits[i]->SetConversion(1);
    }
    FBaseUnit = i;
}

bool TCategory::SetActiveUnit(const std::string& sUnit)
{
    int index = IndexOf(sUnit);
    if (index >= 0)
        FActiveUnit = index;
    return index >= 0;
}

bool TCategory::SetSelectedUnit(const std::string& sUnit)
{
    int index = IndexOf(sUnit);
    if (index >= 0)
        FSelectedUnit = index;
    return index >= 0;
}

Real TCategory::ConvertTemperature(int targetIndex) const
{
    const Real x = FNumEntry;
    const std::string& from = GetUnit(FActiveUnit).Caption();
    const std::string& to = GetUnit(targetIndex).Caption();
    const std::string letters = "CFKR";
    auto row = from.empty() ? std::string::npos : letters.find(from[0]);
    auto column = to.empty() ? std::string::npos : letters.find(to[0]);
    if (row == std::string::npos || column == std::string::npos)
        return 1;
    switch (row * 4 + column) {
    case 0: return x;
    case 1: return x * 1.8L + 32;
    case 2: return x + 273.15L;
    case 3: return x * 1.8L + 491.67L;
    case 4: return (x - 32) * 5 / 9;
    case 5: return x;
    case 6: return (x + 459.67L) * 5 / 9;
    case 7: return x + 459.67L;
    case 8: return x - 273.15L;
    case 9: return x * 1.8L - 459.67L;
    case 10: return x;
    case 11: return x * 1.8L;
    case 12: return x * 5 / 9 - 273.15L;
    case 13: return x - 459.67L;
    case 14: return x * 5 / 9;
    default: return x;
    }
}

Real TCategory::Convert(int targetIndex) const
{
    Real result = 0;
    if (FCaption == "Temperature") {
        result = ConvertTemperature(targetIndex);
    } else {
        Real divisor = GetUnit(targetIndex).Conversion();
        if (divisor == 0)
            throw EZeroDivide("Floating point division by zero");
        result = FNumEntry * GetUnit(FActiveUnit).Conversion() / divisor;
    }
    if (std::isnan(result))
        throw EInvalidOp("Invalid floating point operation");
    if (std::isinf(result))
        throw EOverflow("Floating point overflow");
    return result;
}

TCategory& TCategories::GetCategories(int index) const
{
    if (index < 0 || index >= FCategories.Count())
        throw EListError(std::to_string(index) + " Out of Range 0-" + std::to_string(FCategories.Count()));
    return *FCategories[index];
}

TCategory& TCategories::AddCategory(const std::string& caption)
{
    for (const TCategory* category : FCategories)
        if (category->Caption() == caption)
            throw eNameError(caption + " already exists.");
    FCategories.Add(std::make_unique<TCategory>(caption, true));
    return *FCategories.Last();
}

void TCategories::RemoveCategory(int index) { FCategories.Delete(index); }

void TCategories::ClearUserCategories()
{
    for (int i = FCategories.Count() - 1; i >= 0; --i)
        if (FCategories[i]->UserCreated())
            FCategories.Delete(i);
}

bool TCategories::Modified() const
{
    for (const TCategory* category : FCategories)
        for (int i = 0; i < category->UnitsCount(); ++i)
            if (category->GetUnit(i).UserCreated())
                return true;
    return false;
}

int TCategories::InCategory(const std::string& sUnit) const
{
    for (int c = 0; c < FCategories.Count(); ++c)
        for (int i = 0; i < FCategories[c]->UnitsCount(); ++i)
            if (FCategories[c]->GetUnit(i).Caption() == sUnit)
                return c;
    return -1;
}

namespace {

struct UnitEntry {
    const char* caption;
    const char* definition;
    Real raw; // factor to the first unit of the category's table
};

// Adds a category, its units with their raw factors, then makes `base` the base unit, which rescales
// the factors. A placeholder unit first in the list, when given, keeps the first real unit from
// becoming the base while the units are added, and is removed afterwards.
void AddBuiltIn(TCategories& catalogue, const char* caption, std::initializer_list<UnitEntry> units,
                const char* base, const UnitEntry* placeholder = nullptr)
{
    TCategory& category = catalogue.AddCategory(caption);
    if (placeholder != nullptr)
        category.AddUnit(placeholder->caption, placeholder->definition, placeholder->raw);
    int baseIndex = -1;
    for (const UnitEntry& unit : units) {
        category.AddUnit(unit.caption, unit.definition, unit.raw);
        if (std::string(unit.caption) == base)
            baseIndex = category.UnitsCount() - 1;
    }
    category.SetBaseUnit(baseIndex);
    if (placeholder != nullptr)
        category.RemoveUnit(0);
}

} // namespace

std::unique_ptr<TCategories> BuildUnitCatalogue()
{
    auto catalogue = std::make_unique<TCategories>();
    AddBuiltIn(*catalogue, "Length",
               {{"mm", "millimeters", 1},
                {"cm", "centimeters", 10},
                {"m", "meters", 1000},
                {"km", "kilometers", 1e6L},
                {"in", "inches", 25.4L},
                {"ft", "feet", 304.8L},
                {"yd", "yards", 914.4L},
                {"f", "fathoms", 1828.8L},
                {"mi", "miles, statute", 1609344},
                {"nmi", "nautical miles, U.S.", 1852000},
                {"league", "leagues, statute", 4828032},
                {"au", "astronomical units", 1.4959789e14L}},
               "m");
    const UnitEntry secondsPlaceholder{"PH s", "seconds", 1};
    AddBuiltIn(*catalogue, "Time",
               {{"ns", "nanoseconds", 1e-9L},
                {"ms", "milliseconds", 0.001L},
                {"s", "seconds", 1},
                {"mn", "minutes", 60},
                {"hr", "hours", 3600},
                {"day", "days", 86400},
                {"wk", "weeks", 604800},
                {"mth", "months", 2629800},
                {"yr", "years", 31557600},
                {"dec", "decades", 315576000},
                {"cen", "centuries", 3155760000.0L},
                {"mnm", "millenia", 31557600000.0L},
                {"eon", "eons", 3.15576e16L}},
               "s", &secondsPlaceholder);
    AddBuiltIn(*catalogue, "Force",
               {{"N", "newtons", 1},
                {"kN", "kilonewtons", 1000},
                {"amu", "atomic mass units", 1.6284334591e-26L},
                {"mg", "milligrams", 9.80665e-6L},
                {"g", "grams force", 0.00980665L},
                {"kg", "kilograms force", 9.80665L},
                {"tn", "metric tons", 9806.65L},
                {"oz", "ounces force", 0.278016703710423659L},
                {"lb", "pounds force", 4.44826725936677855L},
                {"kip", "kilopounds", 4448.26725936677855L},
                {"ton", "U.S. Tons force, short", 8896.5345187335571L}},
               "N");
    AddBuiltIn(*catalogue, "Temperature",
               {{"C", "Celsius", 1}, {"F", "Fahrenheit", 1}, {"K", "Kelvin", 1}, {"R", "Rankine", 1}}, "C");
    const Real revolution = 1;
    const UnitEntry revolutionsPlaceholder{"PH rev", "place holder", 1};
    AddBuiltIn(*catalogue, "Angle",
               {{"rad", "radians", revolution / (2 * std::numbers::pi_v<Real>)},
                {"sec", "seconds", revolution / 1296000},
                {"min", "minutes", revolution / 21600},
                {"gr", "grades", revolution / 400},
                {"deg", "degrees", revolution / 360},
                {"quad", "quadrants", revolution / 4},
                {"rev", "revolutions", revolution}},
               "deg", &revolutionsPlaceholder);
    AddBuiltIn(*catalogue, "Computer Bits",
               {{"b", "bits", 1},
                {"Kb", "kilobits", 1024},
                {"Mb", "megabits", 1048576},
                {"Gb", "gigabits", 1073741824.0L},
                {"Tb", "terabits", 1099511627776.0L},
                {"B", "bytes", 8},
                {"KB", "kilobytes", 8192},
                {"MB", "megabytes", 8388608},
                {"GB", "gigabytes", 8589934592.0L},
                {"TB", "terabytes", 8796093022208.0L}},
               "B");
    return catalogue;
}
