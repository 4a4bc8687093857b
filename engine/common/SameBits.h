#pragma once

#include "platform/Real.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace kalno::engine {

// Whether two extended reals have the same ten bytes, the padding of their storage aside: what a result worked
// out from one stands for the other exactly, where == takes -0 for +0.
inline bool SameBits(const Real& a, const Real& b) { return std::memcmp(&a, &b, 10) == 0; }

// Whether the first `count` values of both arrays have the same bits; false where either is shorter. Arrays copied
// one from the other, padding and all, are the same bytes, which one comparison of the whole block shows.
inline bool SameBits(const std::vector<Real>& a, const std::vector<Real>& b, std::size_t count)
{
    if (a.size() < count || b.size() < count)
        return false;
    if (count == 0 || std::memcmp(a.data(), b.data(), count * sizeof(Real)) == 0)
        return true;
    return std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(count), b.begin(),
                      [](const Real& x, const Real& y) { return SameBits(x, y); });
}

} // namespace kalno::engine
