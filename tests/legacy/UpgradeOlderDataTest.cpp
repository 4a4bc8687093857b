/*
 * Checks UpgradeOlderVersionData, which changes a problem's data and input tables in place to fill
 * settings from older ones. For the sections in use, numbered from 1, it sets the rectangular
 * width, rebar pattern, bar size and bar area; it also derives the ElasticSectionsOnly flag and
 * the axial thrust settings. Each test fills a Problem, runs the upgrade once on it and reads the
 * same records back.
 */
#include "legacy/UpgradeOlderData.h"
#include "model/InputTables.h"
#include "model/ProgramData.h"
#include "model/RebarTables.h"
#include "model/UnitConversion.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

struct Problem {
    TProgramData data;
    InputTables tables;
    SectionRec& Section(int i) { return data.SectionData[i]; }
};

// Returns a reference into the problem's own data, so a test can set more fields through it and
// later read the upgraded values from the same variable.
SectionRec& Shaft(Problem& p, int i, int type, Real diameter)
{
    SectionRec& s = p.Section(i);
    s.i_SectionType = type;
    s.SectWidthDiameter = diameter;
    return s;
}

TEST(UpgradeOlderData, SectionsInUse)
{
    Problem p;
    // Section 7 lies just beyond this count. If it were upgraded, its width would become 99 and
    // its pattern 0, as happens to the round section 2.
    p.data.i_NumSections = 6;
    SectionRec& rectangle = Shaft(p, 1, 0, 24);
    rectangle.SectRectWidth = 30;
    rectangle.b_SectRebarInCircle = false;
    SectionRec& round = Shaft(p, 2, 1, 36);
    // The diameter decides, not the stored size: 1.0 matches a standard bar, so size 3 is replaced
    // by 6.
    round.SectBarDiam = 1.0L;
    round.i_SectBarSize = 3;
    SectionRec& cored = Shaft(p, 3, 3, 48);
    cored.i_CoreType = 2;
    cored.b_SectRebarInCircle = false;
    SectionRec& unmatched = Shaft(p, 4, 1, 30);
    unmatched.SectBarDiam = 1.1L;
    SectionRec& noDiameter = Shaft(p, 5, 1, 30);
    noDiameter.SectBarDiam = 0;
    noDiameter.i_SectBarSize = 8;
    Shaft(p, 6, 11, 12).b_SectRebarInCircle = false;
    SectionRec& unused = Shaft(p, 7, 1, 99);
    unused.i_SectRebarPattern = 1;

    UpgradeOlderVersionData(p.data, p.tables);

    EXPECT_EQ(rectangle.SectRectWidth, 30);
    EXPECT_EQ(rectangle.i_SectRebarPattern, 2);
    EXPECT_EQ(round.SectRectWidth, 36);
    EXPECT_EQ(round.i_SectRebarPattern, 0);
    EXPECT_EQ(round.i_SectBarSize, 6); // US #8
    EXPECT_NEAR(round.SectBarArea, 0.79L, 1e-12L);
    EXPECT_EQ(cored.i_CoreType, 0);
    EXPECT_EQ(cored.i_SectRebarPattern, 2);
    // A diameter of no standard bar is the file's own bar, with the area of that diameter.
    EXPECT_EQ(unmatched.i_SectBarSize, 0);
    EXPECT_NEAR(unmatched.SectBarArea, std::numbers::pi_v<Real> * 1.21L / 4, 1e-15L);
    // No diameter at all: the size stays, with its area.
    EXPECT_EQ(noDiameter.i_SectBarSize, 8);
    EXPECT_EQ(noDiameter.SectBarArea, ApplicationRebars().GetAbar(USCSUnits, 8));
    EXPECT_EQ(p.Section(6).i_SectRebarPattern, 2);
    // One section of type 11 among other types is not enough for this flag. The next test expects
    // it set when all sections in use are of type 11, and also when none is in use.
    EXPECT_FALSE(p.data.ElasticSectionsOnly);
    // Sections beyond those in use are left alone.
    EXPECT_EQ(unused.SectRectWidth, 0);
    EXPECT_EQ(unused.i_SectRebarPattern, 1);
}

TEST(UpgradeOlderData, BarsInSIAndTheSectionCount)
{
    Problem p;
    // The units are set before the upgrade because the bar diameter is matched in them: 25.4 here
    // finds the same size 6 as 1.0 does in US units.
    SetUnits(p.data, p.tables, SIUnits);
    p.data.i_NumSections = 1;
    Shaft(p, 1, 1, 900).SectBarDiam = 25.4L;
    UpgradeOlderVersionData(p.data, p.tables);
    EXPECT_EQ(p.Section(1).i_SectBarSize, 6);
    EXPECT_EQ(p.Section(1).SectBarArea, ApplicationRebars().GetAbar(SIUnits, 6));
    // This is the tabulated area. The circle formula would give pi * 25.4 * 25.4 / 4 = 506.7,
    // outside the tolerance.
    EXPECT_NEAR(p.Section(1).SectBarArea, 509.68L, 0.1L);

    // A count beyond the slots upgrades the 20 there are; none leaves every section alone.
    Problem many;
    many.data.i_NumSections = 500;
    for (int i = 1; i <= MaxSections; ++i)
        Shaft(many, i, 11, 10);
    UpgradeOlderVersionData(many.data, many.tables);
    EXPECT_EQ(many.Section(MaxSections).SectRectWidth, 10);
    EXPECT_TRUE(many.data.ElasticSectionsOnly);
    Problem none;
    none.data.i_NumSections = -1;
    Shaft(none, 1, 1, 10);
    // Cleared first, so that the true expected below must come from the upgrade.
    none.data.ElasticSectionsOnly = false;
    UpgradeOlderVersionData(none.data, none.tables);
    EXPECT_EQ(none.Section(1).SectRectWidth, 0);
    EXPECT_TRUE(none.data.ElasticSectionsOnly);
}

TEST(UpgradeOlderData, ThrustSettingsFromTheList)
{
    struct Case {
        std::vector<Real> thrusts;
        Real minimum, maximum;
    };
    const Case cases[] = {
        {{100, 200, 50}, 50, 200},
        {{7}, 7, 7},
        {{}, 0, 0}, // a list with a count of 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thrusts.size());
        Problem p;
        // Starting values that match no expected result, so a setting the upgrade fails to
        // overwrite shows up. The empty list must replace 33 by 0 as well.
        p.data.MaximumValue = p.data.MinimumValue = 33;
        p.data.MaximumPercentValue = p.data.MinimumPercentValue = 0.5L;
        TGridTable& table = p.tables.Interaction_Diagram_AxialThrustLoadsGridTable;
        table.SetRowCount(static_cast<int>(c.thrusts.size()));
        for (std::size_t r = 0; r < c.thrusts.size(); ++r)
            table.SetFloatValue(0, static_cast<int>(r), c.thrusts[r]);
        UpgradeOlderVersionData(p.data, p.tables);
        EXPECT_EQ(p.data.i_AxialThrustLoads, 3);
        EXPECT_EQ(p.data.i_NumberAxialThrustLoads, static_cast<int>(c.thrusts.size()));
        EXPECT_FALSE(p.data.b_IncludeZeroValue);
        EXPECT_EQ(p.data.MinimumValue, c.minimum);
        EXPECT_EQ(p.data.MaximumValue, c.maximum);
        // Compared exactly, so the literal is cast to Real: 0.9 has no exact binary form, and at
        // another precision it would differ from the stored value.
        EXPECT_EQ(p.data.MaximumPercentValue, static_cast<Real>(0.9L));
        EXPECT_EQ(p.data.MinimumPercentValue, static_cast<Real>(-0.9L));
    }
}

} // namespace
