#include "engine/common/SameBits.h"
#include "engine/solver/SplitReal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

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

// Arrays of extended reals are the same where their values' ten bytes are, whatever the padding of their storage,
// and differ by a sign of zero that == would not see, or by the lowest bit; a NaN is the same as its own bits.
TEST(EngineArithmetic, ArraysOfExtendedRealsAreTheSameByTheirValuesBytesAlone)
{
    using kalno::engine::SameBits;
    const std::vector<Real> values{1.0L / 3, -0.0L, std::numeric_limits<Real>::quiet_NaN(), 1e-4000L};
    auto withPadding = [](std::vector<Real> v, unsigned char fill) {
        for (Real& x : v)
            std::memset(reinterpret_cast<unsigned char*>(&x) + 10, fill, sizeof(Real) - 10);
        return v;
    };
    std::vector<Real> otherZero = values, lastBit = values;
    otherZero[1] = 0.0L;
    lastBit[0] = std::nextafter(lastBit[0], Real(1));
    const struct {
        const char* what;
        std::vector<Real> a, b;
        std::size_t count;
        bool same;
    } cases[] = {
        {"a copy", values, values, values.size(), true},
        {"other padding", withPadding(values, 0x00), withPadding(values, 0xa5), values.size(), true},
        {"+0 for -0", values, otherZero, values.size(), false},
        {"+0 for -0 beyond the count", values, otherZero, 1, true},
        {"the lowest bit", withPadding(values, 0x11), withPadding(lastBit, 0x11), values.size(), false},
        {"a shorter array", values, {values[0]}, 2, false},
        {"none", {}, {}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SameBits(c.a, c.b, c.count), c.same);
        EXPECT_EQ(SameBits(c.b, c.a, c.count), c.same);
    }
}

} // namespace
