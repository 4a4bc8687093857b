#pragma once

#include "platform/Real.h"

#include <cstdint>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct RealLayout;

// Number text of the program. Written with std::to_chars and read with std::from_chars, so the
// process locale never changes what a file or a cell holds. Writing NaN raises EInvalidOp and writing
// an infinity EOverflow.

// General format: the shortest text with at most `precision` significant digits. Fixed notation when the
// magnitude is at least 0.00001 and the integer part has at most `precision` digits, otherwise scientific
// notation ("1.5E-7", "2E20": no plus sign, at least `minExponentDigits` exponent digits). Trailing zeros
// and a bare decimal separator are removed.
std::string FormatGeneral(Real value, int precision, char separator, int minExponentDigits = 0);
// The same text appended to `out`, for writers that gather a whole file.
void AppendGeneral(std::string& out, Real value, int precision, char separator, int minExponentDigits = 0);
// The same for a real its caller has read as its layout already (DecimalRounding.h): reading a real that was
// just stored makes the processor wait, and once per number is enough.
void AppendGeneral(std::string& out, const RealLayout& value, int precision, char separator, int minExponentDigits = 0);
// The same text written at `text`, which has room for GeneralTextRoom characters, for writers that gather a
// line first; an exponent has at most 16 digits here. Returns the end of the text.
inline constexpr std::size_t GeneralTextRoom = 64;
char* WriteGeneral(char* text, const RealLayout& value, int precision, char separator, int minExponentDigits = 0);

// The scientific notation of the general format whatever the magnitude ("5E03", "1.5E04"); zero is "0".
std::string FormatScientific(Real value, int precision, char separator, int minExponentDigits = 0);

// The general format with the user's current separator (DecimalSeparator()).
std::string FormatGeneral(Real value, int precision);

// The input file's long-real form: always 23 characters, a blank or '-', one digit, '.', 14 digits,
// 'E', the exponent's sign and 4 exponent digits (" 1.50000000000000E+0000").
std::string FormatExp23(Real value);
// The same text appended to `out`, of a real or of its layout.
void AppendExp23(std::string& out, Real value);
void AppendExp23(std::string& out, const RealLayout& value);

// Fixed notation with `decimals` digits after the separator ("3.14"); a negative zero result is written
// without its sign.
std::string FormatFixed(Real value, int decimals, char separator = '.');

// A value the user gave, as a report or window shows it: fixed notation with `decimals` where that reads back
// as the value (at the double precision that files keep), else the value's own digits, so that a factor of
// 0.525 shown with two decimals reads "0.525" and not the 0.53 that no computation used.
std::string FormatFixedKeepingValue(Real value, int decimals, char separator = '.');

// Strict parse of a decimal number: optional sign, digits with an optional `separator` and fraction,
// optional exponent ("E" or "e", optional sign, digits). At least one digit before the exponent.
// Refuses blanks, "inf", "nan", hexadecimal forms, thousands separators and out-of-range values.
std::optional<Real> ParseReal(std::string_view text, char separator);

// The same with the user's current separator.
std::optional<Real> ParseReal(std::string_view text);

// `digits` times ten to the power `exponent`, for digits below 10^19 and exponents of -27 to 27: both are
// exact in the extended real, so the one multiplication or division rounds correctly. ParseReal's quick
// road for short numbers, for readers that have the digits of a number word already.
Real ScaledDecimal(std::uint64_t digits, int exponent);
