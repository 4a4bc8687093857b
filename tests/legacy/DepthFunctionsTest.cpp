#include "legacy/DepthFunctions.h"

#include "components/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using enum TLookupDirection;

TFunction FromPoints(const std::vector<TFloatPoint>& points)
{
    TFunction f;
    for (const TFloatPoint& p : points)
        f.AddPoint(p.x, p.y);
    return f;
}

std::vector<TFloatPoint> PointsOf(const TFunction& f)
{
    std::vector<TFloatPoint> points;
    for (int i = 0; i < f.Count(); ++i)
        points.push_back(f.Point(i));
    return points;
}

void ExpectPoints(const TFunction& f, const std::vector<TFloatPoint>& expected)
{
    const std::vector<TFloatPoint> actual = PointsOf(f);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(static_cast<double>(actual[i].x), static_cast<double>(expected[i].x)) << "point " << i;
        EXPECT_DOUBLE_EQ(static_cast<double>(actual[i].y), static_cast<double>(expected[i].y)) << "point " << i;
    }
}

struct LookupCase {
    const char* name;
    std::vector<TFloatPoint> points;
    Real x;
    TLookupDirection direction;
    Real expected;
};

TEST(DepthFunctions, Lookups)
{
    const std::vector<TFloatPoint> step = {{0, 1}, {10, 1}, {10, 5}, {20, 5}};
    const std::vector<TFloatPoint> stepAtEnd = {{0, 1}, {10, 1}, {10, 5}};
    const std::vector<TFloatPoint> stepAtStart = {{10, 1}, {10, 5}, {20, 5}};
    const std::vector<TFloatPoint> line = {{0, 0}, {10, 10}};
    const LookupCase cases[] = {
        {"no points", {}, 7, ldLeft, 0},
        {"one point", {{3, 4}}, -100, ldRight, 4},
        {"step, upper side", step, 10, ldLeft, 1},
        {"step, lower side", step, 10, ldRight, 5},
        {"before the step", step, 5, ldRight, 1},
        {"beyond the step", step, 30, ldLeft, 5},
        {"inside the last segment", step, 15, ldLeft, 5},
        {"step at the end, beyond", stepAtEnd, 15, ldLeft, 5},
        {"step at the end, upper side", stepAtEnd, 10, ldLeft, 1},
        {"step at the end, lower side", stepAtEnd, 10, ldRight, 5},
        {"step at the start, before", stepAtStart, 5, ldRight, 1},
        {"step at the start, lower side", stepAtStart, 10, ldRight, 5},
        {"interpolation", line, 2.5L, ldLeft, 2.5L},
        {"extrapolation below", line, 20, ldRight, 20},
        {"extrapolation above", line, -5, ldLeft, -5},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FromPoints(c.points).Lookup(c.x, c.direction), c.expected);
    }
}

TEST(DepthFunctions, PointsKeepTheirOrderAtOneAbscissa)
{
    // Added out of order: a later point at an existing abscissa goes after those there.
    const TFunction f = FromPoints({{10, 5}, {0, 1}, {10, 7}, {5, 3}});
    ExpectPoints(f, {{0, 1}, {5, 3}, {10, 5}, {10, 7}});
    EXPECT_THROW(f.Point(4), EListError);
    EXPECT_THROW(f.Point(-1), EListError);
}

TEST(DepthFunctions, CopyDropsSteps)
{
    const TFunction copy = TFunction::CreateCopy(FromPoints({{0, 1}, {10, 1}, {10, 5}, {20, 5}}));
    ExpectPoints(copy, {{0, 1}, {10, 1}, {20, 5}});
    EXPECT_EQ(copy.Lookup(15, ldRight), 3);
}

TEST(DepthFunctions, Transitions)
{
    TTransitions t;
    t.EnsureTransition(10);
    t.EnsureTransition(5);
    t.EnsureTransition(10);
    ASSERT_EQ(t.Count(), 2);
    EXPECT_EQ(t.Transition(0), 5);
    EXPECT_EQ(t.Transition(1), 10);
    t.EnsureTransition(10 + 1e-18L); // within the relative tolerance of 10
    EXPECT_EQ(t.Count(), 2);
    t.EnsureTransition(10 + 1e-12L);
    EXPECT_EQ(t.Count(), 3);
    EXPECT_THROW(t.Transition(3), EListError);

    TTransitions floor;
    floor.SetMinTransition(2);
    floor.EnsureTransition(1);
    EXPECT_EQ(floor.Count(), 0);
    floor.EnsureTransition(2);
    ASSERT_EQ(floor.Count(), 1);
    EXPECT_EQ(floor.Transition(0), 2);
}

TEST(DepthFunctions, CurveFamily)
{
    TSecondOrderFunction family;
    EXPECT_FALSE(family.Lookup(5, ldLeft).has_value());

    family.AddFunction(10, FromPoints({{0, 0}, {1, 30}}));
    const std::optional<TFunction> only = family.Lookup(-3, ldRight);
    ASSERT_TRUE(only.has_value());
    ExpectPoints(*only, {{0, 0}, {1, 30}});

    // Added deeper curve first: the family orders by depth.
    family.AddFunction(0, FromPoints({{0, 0}, {0.5L, 10}, {2, 20}}));
    const std::optional<TFunction> mid = family.Lookup(5, ldLeft);
    ASSERT_TRUE(mid.has_value());
    // F0 at 1 is 10 + 10/3, F10 at 0.5 is 15, F10 at 2 extrapolates to 60.
    ExpectPoints(*mid, {{0, 0}, {0.5L, 12.5L}, {1, (10 + 10.0L / 3 + 30) / 2}, {2, 40}});

    const std::optional<TFunction> beyond = family.Lookup(20, ldRight);
    ASSERT_TRUE(beyond.has_value());
    ExpectPoints(*beyond, {{0, 0}, {0.5L, 2 * 15 - 10}, {1, 2 * 30 - (10 + 10.0L / 3)}, {2, 2 * 60 - 20}});

    // A curve given at a depth is returned as a copy of itself.
    const std::optional<TFunction> atTop = family.Lookup(0, ldRight);
    ASSERT_TRUE(atTop.has_value());
    ExpectPoints(*atTop, {{0, 0}, {0.5L, 10}, {2, 20}});
}

TEST(DepthFunctions, TwoCurvesAtOneDepthAreAStep)
{
    TSecondOrderFunction family;
    family.AddFunction(5, FromPoints({{0, 1}, {1, 1}}));
    family.AddFunction(5, FromPoints({{0, 2}, {1, 2}}));
    EXPECT_EQ(family.Lookup(5, ldLeft)->Lookup(0.5L, ldLeft), 1);
    EXPECT_EQ(family.Lookup(5, ldRight)->Lookup(0.5L, ldLeft), 2);
    EXPECT_EQ(family.Lookup(4, ldRight)->Lookup(0.5L, ldLeft), 1);
    EXPECT_EQ(family.Lookup(6, ldLeft)->Lookup(0.5L, ldLeft), 2);
}

} // namespace
