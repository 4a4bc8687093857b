#pragma once

#include "platform/Real.h"

#include <string>
#include <vector>

// Pile-head deflections of a pushover analysis, spread between the smallest and the largest.
enum class DeflectionSpacing { Logarithmic = 0, Arithmetic = 1, UserSpecified = 2 };

struct GeneratedDeflections {
    std::string error;          // the message to show; empty when the input was accepted
    std::vector<Real> values;   // empty when there is nothing to generate
};

inline constexpr int MaxPushoverSteps = 101;

// The deflections of "Show Values": `steps` (rounded) values from `minimum` to `maximum`. A maximum that
// is not positive generates nothing and is no error.
GeneratedDeflections PushoverDeflections(DeflectionSpacing spacing, Real steps, Real minimum, Real maximum);

inline constexpr int MaxAxialThrustValues = 100;

// The axial thrusts of an interaction diagram: `count` values from `minimum` to `maximum`, with a zero
// among them when asked and the range spans zero. A count above the tables' capacity is taken as the
// capacity; a negative count gives none.
std::vector<Real> AxialThrustValues(Real minimum, Real maximum, int count, bool includeZero);
