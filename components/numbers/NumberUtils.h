#pragma once

#include "platform/Real.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Number helpers of the input components.

Real FloatAbs(Real x);
// Fractional part with the sign of x kept.
Real FloatFrac(Real x);
// Nearest integer, halves to the even neighbour. A value outside the 64-bit range, infinity or NaN
// raises EInvalidOp instead of converting to an undefined result.
std::int64_t FloatRound(Real x);
// True when |a - b| <= |a + b| * 1e-18: two zeros are equal, a zero equals no other value.
bool FloatsEqual(Real a, Real b);
// True when x is a whole number within the 32-bit integer range.
bool IsIntegerValue(Real x);

inline std::string IfThenStr(bool condition, const std::string& whenTrue, const std::string& whenFalse)
{
    return condition ? whenTrue : whenFalse;
}

inline int IntMin(int a, int b) { return a < b ? a : b; }
inline bool IntInRange(int value, int low, int high) { return low <= value && value <= high; }

// Combines element 0 with elements 1, 2, ... in order. An empty array raises EAssertionFailed.
int FoldIntArray(const std::function<int(int, int)>& combine, const std::vector<int>& values);
int IntArrayMin(const std::vector<int>& values);
