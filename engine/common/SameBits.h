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

// Whether the first `count` values of both arrays have the same bits; false where either is shorter.
inline bool SameBits(const std::vector<Real>& a, const std::vector<Real>& b, std::size_t count)
{
    return a.size() >= count && b.size() >= count &&
           std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(count), b.begin(),
                      [](const Real& x, const Real& y) { return SameBits(x, y); });
}

} // namespace kalno::engine
