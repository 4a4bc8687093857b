#pragma once

#include <limits>

// The program's real type: the 80-bit extended real of x86-64.
using Real = long double;
static_assert(std::numeric_limits<Real>::digits == 64, "Real must be the 80-bit extended type");
