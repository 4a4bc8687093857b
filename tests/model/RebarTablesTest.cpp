#include "model/RebarTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr int Uscs = 1;
constexpr int Si = 2;

void ExpectRelative(Real expected, Real actual, const char* what)
{
    EXPECT_NEAR(static_cast<double>(expected), static_cast<double>(actual),
                static_cast<double>(std::fabs(expected) * 1e-15L + 1e-300L))
        << what;
}

Real PlainArea(Real millimetres)
{
    return std::numbers::pi_v<Real> * millimetres * millimetres / 4;
}

TEST(RebarCatalogue, PropertiesInBothUnitSystems)
{
    struct Case {
        int units;
        int index;
        Real diameter, area, weight;
    };
    const Real plainWeight89 = 7840 * PlainArea(0.089L);
    const Case cases[] = {
        {Uscs, 6, 1.0L, 0.79L, 2.67L},
        {Si, 6, 25.4L, 509.6764L, 2.67L},
        {Uscs, 12, 0.0113L / 0.0254L, 0.155000310000620L, 0.784L},
        {Si, 12, 11.3L, 100, 0.784L},
        {Si, 22, 10, 79, 0.619L},
        {Si, 58, 3, PlainArea(3), 7840 * PlainArea(0.003L)},
        {Si, 118, 63, PlainArea(63), 7840 * PlainArea(0.063L)},
        {Si, 119, 63.5L, PlainArea(63.5L), 7840 * PlainArea(0.0635L)},
        {Uscs, 133, 3.0L, PlainArea(3.0L), 7840 * PlainArea(0.0762L)},
        {Si, 146, 88.9L, PlainArea(88.9L), 7840 * PlainArea(0.0889L)},
        {Si, 147, 89, PlainArea(89), plainWeight89},
        // The last standard bar keeps its computed weight.
        {Si, 148, 90, PlainArea(90), 7840 * PlainArea(0.09L)},
        {Si, 149, 0, 0, 0},
    };
    const RebarCatalogue bars;
    for (const Case& c : cases) {
        Real d = -1, a = -1, w = -1, inner = -1;
        bars.GetRebarProperties(c.units, c.index, d, a, w, inner);
        SCOPED_TRACE(c.index);
        EXPECT_NEAR(static_cast<double>(c.diameter), static_cast<double>(d), 1e-12 * static_cast<double>(c.diameter));
        EXPECT_NEAR(static_cast<double>(c.area), static_cast<double>(a), 1e-12 * static_cast<double>(c.area));
        ExpectRelative(c.weight, w, "unit weight");
        EXPECT_EQ(0, inner);
    }
    EXPECT_NEAR(48.77, static_cast<double>(plainWeight89), 0.01);
}

TEST(RebarCatalogue, PropertiesOutsideTheTable)
{
    const RebarCatalogue bars;
    Real d = 7, a = 7, w = 7, inner = 7;
    bars.GetRebarProperties(Si, 0, d, a, w, inner);
    EXPECT_EQ(7, d + a + w + inner - 21);
    bars.GetRebarProperties(Uscs, -3, d, a, w, inner);
    EXPECT_EQ(7, d);
    bars.GetRebarProperties(Si, 169, d, a, w, inner);
    EXPECT_EQ(0, d);
    EXPECT_EQ(0, a);
    EXPECT_EQ(0, w);
    EXPECT_EQ(0, inner);
}

TEST(RebarCatalogue, AbarConvertsBySeries)
{
    const RebarCatalogue bars;
    ExpectRelative(100, bars.GetAbar(Si, 12), "bar 12 SI");
    ExpectRelative(0.155000310000620L, bars.GetAbar(Uscs, 12), "bar 12 USCS");
    ExpectRelative(0.79L * 645.16L, bars.GetAbar(Si, 6), "bar 6 SI");
    ExpectRelative(0.79L, bars.GetAbar(Uscs, 6), "bar 6 USCS");
    EXPECT_EQ(0, bars.GetAbar(Si, 0));
    EXPECT_EQ(0, bars.GetAbar(Si, 169));
}

TEST(RebarCatalogue, FindByDiameter)
{
    struct Case {
        int units;
        Real diameter;
        int expected;
    };
    RebarCatalogue bars;
    // Two custom bars: 1.5 in (149) and 1.7 in (151, beyond the exact pass) with a 1.6 in one between.
    bars.LoadCustomBars(Uscs, {{1.5L, 0, 1.7L}, {1.6L, 0, 1.9L}, {1.7L, 0.5L, 2.1L}});
    const Case cases[] = {
        {Uscs, 1.0L, 6},
        {Si, 25.4L, 6},
        {Si, 10, 22},         // CEB 10 mm comes before the plain 10 mm bar 65
        {Uscs, 1.0001L, 6},   // within the tolerance of a stored diameter
        {Uscs, 1.41018L, 9},
        {Si, 3, 58},          // the exact pass skips 58 and 59; the tolerant pass finds them
        {Si, 4.004L, 59},
        {Si, 63.5L, 119},
        {Uscs, 2.5L, 119},
        {Si, 90, 148},
        {Uscs, 1.5L, 149},
        {Uscs, 1.7L, 151},
        {Si, 1000, -5},       // no match leaves the index
        {Uscs, 1.0003L, -5},  // just outside the tolerance
    };
    for (const Case& c : cases) {
        int index = -5;
        bars.FindRebarIndexByDiameter(c.units, index, c.diameter);
        EXPECT_EQ(c.expected, index) << static_cast<double>(c.diameter);
    }
}

TEST(RebarCatalogue, FindByArea)
{
    struct Case {
        int units;
        Real area;
        int expected;
    };
    const RebarCatalogue bars;
    const Case cases[] = {
        {Uscs, 0.79L, 6},
        {Uscs, 0.155000310000620L, 12},
        {Uscs, 0.79L + 3e-8L, 6},
        {Si, 0.0001L, 12},          // square metres for SI
        {Si, 0.79L * 0.00064516L, 6},
        {Si, 2.8e-5L, 20},
        {Si, PlainArea(0.09L), 148},
        {Uscs, 0.79L + 1e-7L, -2},
        {Si, 100, -2},
    };
    for (const Case& c : cases) {
        int index = -2;
        bars.FindRebarIndexByArea(c.units, index, c.area);
        EXPECT_EQ(c.expected, index) << static_cast<double>(c.area);
    }
}

TEST(RebarCatalogue, CustomBarsAreStoredInMetres)
{
    RebarCatalogue bars;
    EXPECT_FALSE(bars.CustomBarsInMemory());
    bars.LoadCustomBars(Uscs, {{1.128L, 0.5L, 1.0L}});
    EXPECT_TRUE(bars.CustomBarsInMemory());
    ExpectRelative(0.0286512L, bars.RebarDiameter(149), "diameter");
    ExpectRelative(0.0127L, bars.RebarInnerDiameter(149), "inner");
    ExpectRelative(0.00064516L, bars.RebarArea(149), "area");
    Real d = 0, a = 0, w = 9, inner = 0;
    bars.GetRebarProperties(Uscs, 149, d, a, w, inner);
    ExpectRelative(1.128L, d, "diameter back");
    ExpectRelative(0.5L, inner, "inner back");
    ExpectRelative(1.0L, a, "area back");
    EXPECT_EQ(0, w);

    // A table without rows changes nothing.
    bars.LoadCustomBars(Si, {});
    EXPECT_TRUE(bars.CustomBarsInMemory());
    EXPECT_NE(0, bars.RebarArea(149));

    // A first row without a positive area counts as no custom bars, and clears the earlier ones.
    bars.LoadCustomBars(Si, {{0.03L, 0, 0}, {0.04L, 0, 0.001L}});
    EXPECT_FALSE(bars.CustomBarsInMemory());
    EXPECT_EQ(0, bars.RebarDiameter(149));
    EXPECT_EQ(0, bars.RebarArea(150));
}

TEST(RebarCatalogue, MoreThanTwentyCustomBarsKeepTheFirstTwenty)
{
    RebarCatalogue bars;
    std::vector<CustomRebarSize> rows;
    for (int r = 1; r <= 25; ++r)
        rows.push_back({r / 1000.0L, 0, r / 10000.0L});
    bars.LoadCustomBars(Si, rows);
    ExpectRelative(0.001L, bars.RebarDiameter(149), "first");
    ExpectRelative(0.020L, bars.RebarDiameter(168), "twentieth");
    // The standard bars are untouched.
    ExpectRelative(0.09L, bars.RebarDiameter(148), "bar 148");
}

TEST(RebarCatalogue, StandardNames)
{
    const std::pair<int, const char*> cases[] = {
        {1, "US Std. #3"}, {11, "US Std. #18"}, {12, "SI Std. 10M"}, {20, "CEB 6 mm"}, {42, "JD 41"},
        {57, "NZ40"}, {58, "3 mm"}, {118, "63 mm"}, {119, "63.5 mm (2.5 in.)"}, {132, "76 mm"},
        {133, "76.2 mm (3.0 in.)"}, {145, "88 mm"}, {146, "88.9 mm (3.5 in.)"}, {148, "90 mm"},
        {0, ""}, {149, ""},
    };
    for (const auto& [index, name] : cases)
        EXPECT_EQ(name, StandardRebarName(index)) << index;
}

} // namespace
