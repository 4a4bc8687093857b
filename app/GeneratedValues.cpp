/*
 * Builds evenly spaced value lists for two inputs: pushover deflections, spaced evenly in value or
 * in logarithm, and the axial thrusts of an interaction diagram. Both functions depend only on
 * their arguments. The first reports refused input as text in its result, while the second clamps
 * the count and has no error path.
 */
#include "app/GeneratedValues.h"

#include "components/numbers/NumberUtils.h"

#include <algorithm>
#include <cmath>

GeneratedDeflections PushoverDeflections(DeflectionSpacing spacing, Real steps, Real minimum, Real maximum)
{
    GeneratedDeflections out;
    const std::int64_t n = FloatRound(steps);
    if (n < 2) {
        out.error = "Number of steps is less than 2.";
        return out;
    }
    if (n > MaxPushoverSteps) {
        out.error = "Number of steps is more than 101.";
        return out;
    }
    if (maximum < minimum) {
        out.error = "Input maximum deflection is less than minimum deflection.";
        return out;
    }
    // Tested after the order of the limits, so a negative maximum below the minimum is still
    // reported as an error.
    if (maximum <= 0)
        return out;
    if (spacing == DeflectionSpacing::Logarithmic) {
        if (minimum <= 0) {
            out.error = "The minimum deflection must be greater than zero for the logarithmic distribution.";
            return out;
        }
        const Real first = std::log10(minimum);
        // n values span n - 1 intervals. From 0.01 to 1 in 3 steps, first is -2 and step is 1,
        // which gives 0.01, 0.1 and 1.
        const Real step = (std::log10(maximum) - first) / static_cast<Real>(n - 1);
        out.values.push_back(minimum);
        for (std::int64_t k = 1; k < n; ++k)
            out.values.push_back(std::pow(10.0L, first + static_cast<Real>(k) * step));
        return out;
    }
    const Real step = (maximum - minimum) / static_cast<Real>(n - 1);
    Real value = minimum;
    for (std::int64_t k = 0; k < n; ++k) {
        out.values.push_back(value);
        value += step;
    }
    return out;
}

std::vector<Real> AxialThrustValues(Real minimum, Real maximum, int count, bool includeZero)
{
    const int n = std::min(count, MaxAxialThrustValues);
    const bool zeroInside = includeZero && minimum < 0 && maximum > 0;
    std::vector<Real> values;
    // Evenly spaced by repeated addition, as the list has always been built.
    auto spread = [&values](Real from, Real step, int entries) {
        Real value = from;
        for (int i = 0; i < entries; ++i) {
            values.push_back(value);
            value += step;
        }
    };
    if (n < 0)
        return values;
    if (n == 0) {
        if (zeroInside)
            values.push_back(minimum);
    } else if (n == 1) {
        values.push_back(minimum);
    } else if (n == 2) {
        values = {minimum, maximum};
    } else if (n == 3) {
        values = {minimum, zeroInside ? Real(0) : (minimum + maximum) / 2, maximum};
    } else if (zeroInside) {
        // About a fifth of the entries lie below zero. For n = 10 that is 2, the minimum and half
        // of it, and the other 8 run from 0 to the maximum in 7 intervals. The smallest n here is
        // 4, where 0.8 rounds to 1, so the division by negatives has a nonzero divisor.
        const int negatives = static_cast<int>(FloatRound(static_cast<Real>(n) / 5));
        spread(minimum, (0 - minimum) / negatives, negatives);
        spread(0, maximum / (n - negatives - 1), n - negatives);
    } else {
        spread(minimum, (maximum - minimum) / (n - 1), n);
    }
    return values;
}
