#pragma once

#include <string>
#include <string_view>

// Captions put together from a name, a symbol and a unit: single blanks, no dangling comma, and units
// written one way.

// The name without the blanks and commas it ends in, then the unit in brackets: "Shear Force, " and "lbs"
// give "Shear Force (lbs)". Without a unit, the name without a comma it ends in.
std::string CaptionWithUnit(std::string_view name, std::string_view unit);

// A caption without the blanks it begins or ends in, which no title or axis shows.
std::string WithoutOuterBlanks(std::string_view text);

// A heading line of a table without its dangling comma: the comma becomes a blank, so that a heading padded
// to a width keeps it ("k rm, " gives "k rm  ").
std::string WithoutDanglingComma(std::string text);

// A moment unit as the program's result charts write it: the length first in US units ("in-lbs",
// "ft-kips"), the force first in SI units ("kN-m"). "lbs-in" and "m-kN" are turned round; a stiffness
// ("lbs-in^2") and every other text stay as they are.
std::string MomentUnitAsWritten(std::string text, int unitSystem);
