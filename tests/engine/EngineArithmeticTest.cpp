#include "engine/solver/SplitReal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

double ProductPlus(double a, double b, double c);

namespace {

// (1 + 2^-27)(1 - 2^-27) = 1 - 2^-54 exactly, which rounds to 1: rounded as written, a b - 1 is 0; fused into one
// multiply-add, rounded once, it is -2^-54. Code built with the engine's options for a processor with the
// instruction must give the first, as a build for the baseline processor does.
TEST(EngineArithmetic, ProductAndSumStayRoundedApartWhereTheProcessorCouldFuseThem)
{
    if (!__builtin_cpu_supports("fma"))
        GTEST_SKIP() << "this processor has no fused multiply-add";
    const double a = 1 + 0x1p-27, b = 1 - 0x1p-27;
    ASSERT_EQ(std::fma(a, b, -1.0), -0x1p-54);
    EXPECT_EQ(ProductPlus(a, b, -1.0), 0.0);
}

// An extended real split into a double and its remainder sums to the same bytes wherever double's range holds both
// parts, and says so; beyond it (or with a remainder below it) it says it does not.
TEST(EngineArithmetic, AnExtendedRealSplitIntoTwoDoublesSumsToItselfWithinTheirRange)
{
    using kalno::engine::SplitReal;
    const struct {
        Real value;
        bool exact;
    } cases[] = {
        {1.0L / 3, true},                              // all 64 bits of the significand
        {-2.0L / 3 * 1e300L, true},
        {1 + 0x1p-63L, true},                          // the remainder the lowest bit alone
        {0x1p-1000L * (1 + 0x1p-63L), true},           // a remainder among double's subnormals
        {0x1p-1020L * (1 + 0x1p-63L), false},          // a remainder below them
        {0x1p2000L, false},                            // beyond double's range
        {-0.0L, true},
        {std::numeric_limits<Real>::quiet_NaN(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.value));
        SplitReal split;
        EXPECT_EQ(split.Split(c.value), c.exact);
        if (c.exact) {
            const Real sum = split.Value();
            EXPECT_EQ(std::memcmp(&sum, &c.value, 10), 0);
        }
    }
}

} // namespace
