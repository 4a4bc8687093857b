#pragma once

#include "platform/Real.h"

#include <cmath>

namespace kalno::engine {

// An extended real as a double and the double of its remainder. The remainder has at most the eleven bits that
// the extended real's significand has beyond double's, so the sum of the two in the extended real is the value
// again, exactly: two 64-bit loads and an addition, where an 80-bit load of the x87 unit costs several times as
// much in a loop that is bound by its loads.
struct SplitReal {
    double high = 0;
    double low = 0;

    // False where the sum is not the value: a value beyond the range of double, a remainder below it, a NaN.
    bool Split(Real value)
    {
        high = static_cast<double>(value);
        low = static_cast<double>(value - high);
        // A zero remainder takes the sign of the high part, so that a negative zero sums to itself.
        if (low == 0)
            low = std::copysign(0.0, high);
        return std::isfinite(high) && Value() == value;
    }
    Real Value() const { return static_cast<Real>(high) + low; }
};

} // namespace kalno::engine
