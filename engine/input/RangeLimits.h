#pragma once

#include "engine/common/UnitScale.h"
#include "platform/Real.h"

#include <algorithm>
#include <cmath>

namespace kalno::engine {

// Comparisons of input values with the limits of the input checks. A value reaches the engine through the
// file's decimals and, for a problem first written in the other unit system, through a unit conversion: a value
// within that round-off of a limit lies on the limit, in both unit systems alike.
inline constexpr Real LimitSlack = 1e-9L;

// `scale` is the magnitude of the quantity's round-off where the limit may be zero (the pile length for depths).
inline Real LimitTolerance(Real value, Real limit, Real scale = 0)
{
    return LimitSlack * std::max({std::fabs(value), std::fabs(limit), std::fabs(scale)});
}
inline bool Above(Real value, Real limit, Real scale = 0) { return value > limit + LimitTolerance(value, limit, scale); }
inline bool Below(Real value, Real limit, Real scale = 0) { return value < limit - LimitTolerance(value, limit, scale); }
inline bool Outside(Real value, Real low, Real high) { return Below(value, low) || Above(value, high); }
inline bool SameDepth(Real a, Real b, Real scale) { return std::fabs(a - b) <= LimitTolerance(a, b, scale); }

// A value of the input in US customary units, by the exact factors: the range warnings hold their limits in
// those units, where they were set, so that the same input gives the same warnings in either unit system.
class InUsUnits {
public:
    explicit InUsUnits(int units) : from_(UnitScale::ForUnits(units == 1 ? 1 : 2)), to_(UnitScale::ForUnits(1)) {}
    Real operator()(Real value, Real UnitScale::*unit) const { return value * (from_.*unit) / (to_.*unit); }

private:
    UnitScale from_;
    UnitScale to_;
};

} // namespace kalno::engine
