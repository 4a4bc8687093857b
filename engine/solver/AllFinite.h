#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace kalno::engine {

// Whether the first `count` values of a solution are all finite numbers: by their sum, each value scaled by 2^-16
// first, which is exact. A value that is not a number or infinite makes the sum so, and fewer than 65,536 finite
// values scaled so cannot overflow; an addition per value is cheaper than a classification of each. Two running
// sums of alternate values, so that each addition waits for half as many before it.
constexpr double FiniteSumScale = 0x1p-16;
template <class T>
inline bool AllFinite(const std::vector<T>& values, std::size_t count)
{
    constexpr T scale = static_cast<T>(FiniteSumScale);
    T even = 0, odd = 0;
    std::size_t k = 0;
    for (; k + 1 < count; k += 2) {
        even += values[k] * scale;
        odd += values[k + 1] * scale;
    }
    if (k < count)
        even += values[k] * scale;
    return std::isfinite(even + odd);
}

} // namespace kalno::engine
