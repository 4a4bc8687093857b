#include "section/RebarCalculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

// A shaft of 36 in with 3 in cover and 3/4 in aggregate.
constexpr RebarCalculatorInputs Shaft36{1, 36, 3, 0.75L};

// The row of a count of single bars, or empty when the table has none.
std::string Row(const RebarCombinationTable& table, int bars)
{
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%3d%7d  ", bars, bars);
    const auto row = std::find_if(table.lines.begin(), table.lines.end(),
                                  [&prefix](const std::string& line) { return line.starts_with(prefix); });
    return row == table.lines.end() ? std::string() : *row;
}

std::size_t Columns(const std::string& row) { return (row.size() - 12) / 6; }

TEST(RebarCalculatorTest, ShaftOf36InchesWithTheDefaultOptions)
{
    const RebarCombinationTable t = BuildRebarCombinationTable(Shaft36, {});
    ASSERT_EQ(t.lines.size(), 3u + 8u + 1u);
    EXPECT_EQ(t.lines[0], "Acceptable Single Bar Size and Number Combinations for US Standard Bars");
    EXPECT_EQ(t.lines[1], "Bar Sizes-->  #3    #4    #5    #6    #7    #8    #9    #10   #11   #14*  #18*");
    EXPECT_EQ(t.lines.back(), "* Many design codes do not permit this bar size being used in a three-bar bundle.");
    // Below 0.50 % up to #7; every size clears the 5 in spacing.
    EXPECT_EQ(t.lines[3], "  8      8     -     -     -     -     -  0.62% 0.79% 1.00% 1.23% 1.77% 3.14% ");
    EXPECT_EQ(Row(t, 10), " 10     10     -     -     -     -  0.59% 0.78% 0.98% 1.25% 1.53% 2.21% 3.93% ");
    // #18 passes 4.0 % from 11 bars on.
    EXPECT_EQ(Row(t, 11), " 11     11     -     -     -     -  0.65% 0.85% 1.08% 1.37% 1.69% 2.43%    -  ");
    // At 15 bars the clear spacing of #9 and larger is below 5 in (4.875 in for #9).
    EXPECT_EQ(Row(t, 15), " 15     15     -     -     -  0.65% 0.88% 1.16%    -     -     -     -     -  ");
    EXPECT_EQ(Row(t, 16), "");
    EXPECT_EQ(t.diameterLabel, "Shaft Diameter = 36.00 in.");
    EXPECT_EQ(t.aggregateLabel, "Maximum Coarse Aggregate Size = 0.750 in.");
    EXPECT_EQ(t.coverLabel, "Concrete Cover Thickness = 3.000 in.");
    // The section's values where the decimals would round them, as the section holds them.
    RebarCalculatorInputs given = Shaft36;
    given.shaftDiameter = 36.125L;
    given.cover = 2.0625L;
    const RebarCombinationTable exact = BuildRebarCombinationTable(given, {});
    EXPECT_EQ(exact.diameterLabel, "Shaft Diameter = 36.125 in.");
    EXPECT_EQ(exact.coverLabel, "Concrete Cover Thickness = 2.0625 in.");
    EXPECT_EQ(t.areaLabel, "Area = 1017.88 sq. in.");
    EXPECT_EQ(t.minimumLabel, "");
    EXPECT_FALSE(t.cebChoiceVisible);
}

TEST(RebarCalculatorTest, OptionsChangeTheLimitsAndTheFamily)
{
    RebarCalculatorOptions three;
    three.bundleItem = 2;
    const RebarCombinationTable bundles = BuildRebarCombinationTable(Shaft36, three);
    ASSERT_GT(bundles.lines.size(), 4u);
    for (std::size_t i = 3; i + 1 < bundles.lines.size(); ++i)
        EXPECT_EQ(Columns(bundles.lines[i]), 9u) << bundles.lines[i];
    EXPECT_EQ(bundles.lines[3].substr(0, 12), " 24      8  ");

    // A shaft wide enough for 100 bundles of #3 at the smallest limits: the last row counts 300 bars.
    RebarCalculatorOptions smallest = three;
    smallest.diameterSpacingItem = smallest.aggregateItem = smallest.absoluteSpacingItem = smallest.minimumItem = 0;
    const RebarCombinationTable wide = BuildRebarCombinationTable({1, 94, 3, 0.5L}, smallest);
    EXPECT_EQ(wide.lines[wide.lines.size() - 2].substr(0, 18), "300    100  0.48% ");

    // Target 0.50 % within 0.50 %.
    RebarCalculatorOptions target;
    target.targetMethod = true;
    target.targetItem = 0;
    target.toleranceItem = 9;
    const RebarCombinationTable window = BuildRebarCombinationTable(Shaft36, target);
    EXPECT_EQ(window.minimumLabel, "Minimum Steel = 0.00%");
    EXPECT_EQ(window.maximumLabel, "Maximum Steel = 1.00%");
    EXPECT_EQ(window.lines[3], "  8      8  0.09% 0.16% 0.24% 0.35% 0.47% 0.62% 0.79% 1.00%    -     -     -  ");

    // SI: the SI sizes, or the European ones when chosen.
    const RebarCalculatorInputs si{2, 914.4L, 76.2L, 19.0L};
    const RebarCombinationTable standard = BuildRebarCombinationTable(si, {});
    EXPECT_EQ(standard.lines[0], "Acceptable Single Bar Size and Number Combinations for SI Standard Bars");
    EXPECT_EQ(Columns(standard.lines[3]), 8u);
    EXPECT_TRUE(standard.cebChoiceVisible);
    EXPECT_EQ(standard.diameterLabel, "Shaft Diameter = 914.4 mm");
    EXPECT_EQ(standard.areaLabel, "Area = 656692.89 sq. mm");
    RebarCalculatorOptions ceb;
    ceb.useCebBars = true;
    const RebarCombinationTable european = BuildRebarCombinationTable(si, ceb);
    EXPECT_EQ(european.lines[0], "Acceptable Single Bar Size and Number Combinations for European Bars");
    EXPECT_EQ(european.lines[3], "  8      8     -     -     -     -     -     -     -  0.60% 0.98% 1.53% ");
    // European bars are SI only.
    EXPECT_EQ(BuildRebarCombinationTable(Shaft36, ceb).lines[0], bundles.lines[0]);
}

TEST(RebarCalculatorTest, NoAcceptableSizeLeavesTitlesAndFootnote)
{
    const RebarCombinationTable t = BuildRebarCombinationTable({1, 10, 3, 0.75L}, {});
    EXPECT_EQ(t.lines.size(), 4u);
    // Without units: the US sizes, no titles and no input labels.
    const RebarCombinationTable plain = BuildRebarCombinationTable({3, 36, 3, 0.75L}, {});
    EXPECT_EQ(plain.lines.front().substr(0, 12), "  8      8  ");
    EXPECT_EQ(plain.diameterLabel, "");
    EXPECT_EQ(plain.areaLabel, "Area = 1017.88 sq. mm");
}

TEST(RebarCalculatorTest, PercentageLists)
{
    const std::vector<std::string> minimum = MinimumPercentageItems(), maximum = MaximumPercentageItems();
    ASSERT_EQ(minimum.size(), 12u);
    EXPECT_EQ(minimum[1], "0.50 %");
    EXPECT_EQ(minimum[10], "0.95 %");
    EXPECT_EQ(minimum[11], "1.00%");
    ASSERT_EQ(maximum.size(), 11u);
    EXPECT_EQ(maximum[2], "4.0 %");
    EXPECT_EQ(maximum[10], "8.0 %");
    EXPECT_EQ(TargetPercentageItems().size(), 23u);
    EXPECT_EQ(TargetPercentageItems().back(), "6.00 %");
    EXPECT_EQ(TolerancePercentageItems()[2], "0.15 %");
}

} // namespace
