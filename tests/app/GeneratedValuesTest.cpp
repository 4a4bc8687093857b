/*
 * Checks two generators of input values: pushover deflections, spaced evenly or by equal ratios,
 * and axial thrusts spread from a minimum to a maximum. The deflection generator returns its
 * values with an error text, and a refused input leaves the values empty. The thrust generator has
 * no error text and answers an unusable count with a shorter or empty list.
 */
#include "app/GeneratedValues.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectValues(const std::vector<Real>& actual, const std::vector<double>& expected)
{
    // This assertion leaves the helper when the sizes differ, so the loop never reads past the end
    // of actual.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(static_cast<double>(actual[i]), expected[i], 1e-12) << "entry " << i;
}

TEST(PushoverDeflections, BothSpacings)
{
    // Five steps over two decades lie half a decade apart: the exponents are -1, -0.5, 0, 0.5 and
    // 1.
    const GeneratedDeflections log = PushoverDeflections(DeflectionSpacing::Logarithmic, 5, 0.1L, 10);
    EXPECT_TRUE(log.error.empty());
    ExpectValues(log.values, {0.1, std::pow(10.0, -0.5), 1, std::pow(10.0, 0.5), 10});
    // The step count is a Real, and 4.6 gives five values, here (9 - 1) / 4 = 2 apart.
    const GeneratedDeflections even = PushoverDeflections(DeflectionSpacing::Arithmetic, 4.6L, 1, 9);
    ExpectValues(even.values, {1, 3, 5, 7, 9});
}

TEST(PushoverDeflections, Refusals)
{
    struct Case {
        DeflectionSpacing spacing;
        Real steps, minimum, maximum;
        const char* error;
    };
    // The row from -1 to 0 has a bad minimum too, yet expects no text, so the maximum is judged
    // first.
    const Case cases[] = {
        {DeflectionSpacing::Arithmetic, 1, 1, 9, "Number of steps is less than 2."},
        {DeflectionSpacing::Arithmetic, 102, 1, 9, "Number of steps is more than 101."},
        {DeflectionSpacing::Arithmetic, 5, 2, 1, "Input maximum deflection is less than minimum deflection."},
        {DeflectionSpacing::Logarithmic, 5, 0, 1,
         "The minimum deflection must be greater than zero for the logarithmic distribution."},
        {DeflectionSpacing::Logarithmic, 5, -1, 0, ""},  // a maximum that is not positive does nothing
        {DeflectionSpacing::Arithmetic, 5, -2, -1, ""},
    };
    for (const Case& c : cases) {
        const GeneratedDeflections out = PushoverDeflections(c.spacing, c.steps, c.minimum, c.maximum);
        EXPECT_EQ(out.error, c.error);
        EXPECT_TRUE(out.values.empty());
    }
    EXPECT_EQ(PushoverDeflections(DeflectionSpacing::Arithmetic, 101, 0, 1).values.size(), 101u);
}

TEST(AxialThrustValues, Table)
{
    struct Case {
        Real minimum, maximum;
        int count;
        bool zero;
        std::vector<double> expected;
    };
    // With the flag set, a range across zero gets a zero entry and each side its own spacing: ten
    // values from -100 to 700 step by 50 below zero and by 100 above. Without it the step is 800 /
    // 9 = 88.89 and zero is missed. Two values leave no room for a zero.
    const Case cases[] = {
        {-100, 200, 4, false, {-100, 0, 100, 200}},
        {-100, 200, 4, true, {-100, 0, 100, 200}},
        {-100, 700, 10, true, {-100, -50, 0, 100, 200, 300, 400, 500, 600, 700}},
        {-100, 700, 10, false, {-100, -11.111111111111, 77.777777777778, 166.66666666667, 255.55555555556,
                                344.44444444444, 433.33333333333, 522.22222222222, 611.11111111111, 700}},
        {1, 3, 3, false, {1, 2, 3}},
        {1, 3, 3, true, {1, 2, 3}},
        {-1, 3, 3, true, {-1, 0, 3}},
        {-1, 3, 2, true, {-1, 3}},
        {5, 9, 1, true, {5}},
        {-5, 9, 0, true, {-5}},
        {5, 9, 0, true, {}},
        {5, 9, -3, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const std::vector<Real> values = AxialThrustValues(c.minimum, c.maximum, c.count, c.zero);
        ASSERT_EQ(values.size(), c.expected.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(static_cast<double>(values[i]), c.expected[i], 1e-9) << "entry " << i;
    }
}

TEST(AxialThrustValues, CountAboveTheCapacityIsClamped)
{
    const std::vector<Real> values = AxialThrustValues(0, 990, 250, false);
    // The spacing follows the clamped count, since the last entry still reaches 990.
    ASSERT_EQ(values.size(), static_cast<std::size_t>(MaxAxialThrustValues));
    EXPECT_NEAR(static_cast<double>(values.back()), 990, 1e-9);
}

} // namespace
