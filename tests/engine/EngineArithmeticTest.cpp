#include <gtest/gtest.h>

#include <cmath>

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

} // namespace
