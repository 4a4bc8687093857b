#include "components/numbers/NumberUtils.h"

#include "components/Exceptions.h"

#include <cmath>

Real FloatAbs(Real x) { return std::fabs(x); }
Real FloatFrac(Real x) { return x - std::trunc(x); }

std::int64_t FloatRound(Real x)
{
    // 2^63 is exact in Real; every finite value below it in magnitude rounds into the 64-bit range,
    // except values in the last half unit below 2^63, which are integers already.
    constexpr Real limit = 9223372036854775808.0L;
    if (!std::isfinite(x) || x >= limit || x < -limit)
        throw EInvalidOp("Invalid floating point operation");
    // Rounding to the nearest, halves to even, is the default rounding mode, which the program never leaves:
    // rint rounds in it, and llrint of the whole number is exact, without the slow switches of the rounding
    // mode that floor and a truncating conversion make.
    const Real result = std::rint(x);
    if (result >= limit)
        throw EInvalidOp("Invalid floating point operation");
    return std::llrint(result);
}

bool FloatsEqual(Real a, Real b) { return std::fabs(a - b) <= std::fabs(a + b) * 1e-18L; }

bool IsIntegerValue(Real x)
{
    return std::isfinite(x) && FloatFrac(x) == 0 && x >= -2147483648.0L && x <= 2147483647.0L;
}

int FoldIntArray(const std::function<int(int, int)>& combine, const std::vector<int>& values)
{
    if (values.empty())
        throw EAssertionFailed("FoldIntArray needs at least one element");
    int result = values[0];
    for (std::size_t i = 1; i < values.size(); ++i)
        result = combine(result, values[i]);
    return result;
}

int IntArrayMin(const std::vector<int>& values) { return FoldIntArray(IntMin, values); }
