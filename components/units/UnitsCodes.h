#pragma once

#include "platform/Real.h"

#include <array>
#include <string>

// Units codes of table columns ("F/L^2", "F/L2^3"): force tokens F, F1, F2, F4, F5, F6 and length tokens
// L, L1, L2, L3 with optional one-digit exponents and one division. A code gives the caption of its
// column in a unit system and the factor that converts its values between unit systems.

// Unit systems: 1 US customary, 2 SI, 3 none (letters only).
constexpr int UnitSystemUSCS = 1;
constexpr int UnitSystemSI = 2;
constexpr int UnitSystemNone = 3;

// The plain tables know ten unit kinds; the chart tables keep their own six-kind copy (kinds 0 to 5),
// which reads fewer token digits.
enum class UnitsCodeFamily { Plain, Chart };

constexpr int UnitKindCount = 10;

// US customary units in one SI unit, per unit kind.
extern const std::array<Real, UnitKindCount> UnitFactors;

// Caption of each unit kind, per unit system (index 0 = system 1).
extern const std::array<std::array<const char*, UnitKindCount>, 3> UnitNames;

// Product of the unit factors' powers of one side (numerator or denominator) of a units code.
// Raises EConvertError when a length exponent position holds no digit.
Real UnitsCodeFactor(const std::string& side, UnitsCodeFamily family = UnitsCodeFamily::Plain);

// Factor by which a value in unit system `fromSystem` is multiplied to express it in `toSystem`;
// 1 for every pair other than 1 -> 2 and 2 -> 1.
Real UnitsConversionFactor(int fromSystem, int toSystem, const std::string& code,
                           UnitsCodeFamily family = UnitsCodeFamily::Plain);

// The code with its tokens replaced by the unit names of `system` ("F/L2^3" -> "lbs/ft^3" in system 1).
std::string SubstituteUnitNames(const std::string& code, int system,
                                UnitsCodeFamily family = UnitsCodeFamily::Plain);
