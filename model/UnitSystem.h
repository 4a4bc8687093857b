#pragma once

#include "platform/Real.h"

#include <optional>

// Unit-system ids of the data model.
inline constexpr int USCSUnits = 1;
inline constexpr int SIUnits = 2;
inline constexpr int NoUnits = 3;

// The id a requested unit system is taken as: below USCS gives USCS, above "no units" gives "no units".
int ClampUnitSystem(int id);

// Factors that carry the data model's values from one unit system to another: forces (F), lengths in
// inches or metres (L), section dimensions in inches or millimetres (S) and pile lengths in feet or
// metres (LL).
struct UnitSystemFactors {
    Real F;
    Real L;
    Real S;
    Real LL;
};

// The factors for a change between USCS and SI; none for any other pair, the same system included.
std::optional<UnitSystemFactors> UnitSystemFactorsFor(int fromSystem, int toSystem);
