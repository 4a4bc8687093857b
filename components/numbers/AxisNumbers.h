#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

// How the numbers along one axis of a chart or plot are written. Every axis chooses its form from its
// tick values, so that no two neighbouring ticks read alike: numbers of a range near 1e-5 are not all
// "0.0", and 1000.0 to 1000.5 in steps of 0.1 is not "1000" five times.

// The fewest digits, from `preferred` up to 15, at which `write` (a value and a count of digits) gives
// every two neighbouring values different texts; 15 when no count does.
int DigitsTellingApart(std::span<const double> values, int preferred,
                       const std::function<std::string(double value, int digits)>& write);

struct AxisNumberFormat {
    bool Exponent = false; // powers of ten: "2.5E-6"
    int Digits = 0;        // decimals after the point: of the number, or of the mantissa in powers of ten
};

// The form of an axis's numbers at `ticks`: fixed decimals, those the step between the ticks needs, at least
// `minDecimals` and at most `maxDecimals` (a format's optional digits) unless neighbours would then read
// alike; powers of ten for ticks finer than a millionth (whose fixed form would be a row of zeros) and for
// numbers of sixteen digits or more.
AxisNumberFormat ChooseAxisNumberFormat(std::span<const double> ticks, int minDecimals = 0, int maxDecimals = 6);

// One axis number in that form, with `separator` as the decimal point and `group` (none when '\0') between
// the thousands of the fixed form. Zero is "0" in powers of ten; a negative zero loses its sign.
std::string FormatAxisNumber(double value, const AxisNumberFormat& format, char separator = '.', char group = '\0');

// The texts of all ticks in the form chosen for them.
std::vector<std::string> AxisNumberTexts(std::span<const double> ticks, int minDecimals = 0, int maxDecimals = 6,
                                         char separator = '.', char group = '\0');
