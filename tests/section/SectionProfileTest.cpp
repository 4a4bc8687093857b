#include "section/CageMessage.h"
#include "section/RebarRules.h"
#include "section/ElasticShapes.h"
#include "section/SectionProfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<SectionRec> Shaft(Real diameter, Real length)
{
    auto s = std::make_unique<SectionRec>();
    s->i_SectionType = 1;
    s->SectWidthDiameter = diameter;
    s->SectLength = length;
    return s;
}

TEST(Profile, BandsDownThePileWithTheShownOneRed)
{
    const auto top = Shaft(24, 20), bottom = Shaft(18, 30);
    const SectionScene scene = BuildProfileScene({top.get(), bottom.get()}, 1, 1, false);
    EXPECT_EQ(scene.origin, SectionScene::Origin::TopCentre);
    EXPECT_EQ(scene.extentWidth, 2);
    EXPECT_EQ(scene.extentHeight, 50);
    ASSERT_EQ(scene.items.size(), 2u);
    EXPECT_EQ(scene.items[0].fill, SceneColour::Red);
    EXPECT_EQ(scene.items[1].fill, SceneColour::Silver);
    EXPECT_EQ(scene.items[0].points[0], (SectionPoint{-1, 0}));
    EXPECT_EQ(scene.items[1].points[1], (SectionPoint{-0.75L, -50}));
}

TEST(Profile, TheWidestSectionGovernsWhereverItIs)
{
    const auto top = Shaft(18, 20), bottom = Shaft(24, 30);
    EXPECT_EQ(BuildProfileScene({top.get(), bottom.get()}, 2, 1, false).extentWidth, 2);
    EXPECT_EQ(BuildProfileScene({bottom.get(), top.get()}, 2, 1, false).extentWidth, 2);
    auto si = Shaft(600, 12);
    EXPECT_NEAR(BuildProfileScene({si.get()}, 1, 2, false).extentWidth, 0.6L, 1e-15L);
}

TEST(Profile, ElasticSectionsTaperUnlessTheyAreHPiles)
{
    auto e = std::make_unique<SectionRec>();
    e->i_SectionType = 11;
    e->SectLength = 10;
    e->SectEWidthTop = 24;
    e->SectEWidthBot = 12;
    e->i_Geometric_Shape = CircularShapeCode;
    auto bands = BuildProfileScene({e.get()}, 1, 1, false).items;
    EXPECT_EQ(bands[0].points[1], (SectionPoint{-0.5L, -10}));
    e->i_Geometric_Shape = HPileWeakShapeCode;
    bands = BuildProfileScene({e.get()}, 1, 1, false).items;
    EXPECT_EQ(bands[0].points[1], (SectionPoint{-1, -10}));
}

TEST(Profile, NothingWithoutAWidthOrALength)
{
    const auto flat = Shaft(24, 0), thin = Shaft(0, 10);
    EXPECT_TRUE(BuildProfileScene({flat.get()}, 1, 1, false).items.empty());
    EXPECT_FALSE(BuildProfileScene({thin.get()}, 1, 1, false).HasExtent());
}

CageInputs Drilled(Real diameter, int count, Real area, Real spacing)
{
    CageInputs in;
    in.sectionType = 1;
    in.count = count;
    in.barArea = area;
    in.clearSpacing = spacing;
    in.diameter = diameter;
    in.aggregateSize = 0.75L;
    return in;
}

TEST(CageMessage, SpacingAreaAndPercentageWithItsCautionsAndWarnings)
{
    const std::optional<CageMessage> plain = BuildCageMessage(Drilled(24, 8, 0.79L, 5.5046L), ',');
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->text, "Bar Spacing = 5,50 in, Area of Steel = 6,32 sq. in, Percentage of Steel = 1,40%");
    EXPECT_FALSE(plain->highlighted);

    const CageMessage low = *BuildCageMessage(Drilled(36, 6, 0.31L, 15), '.');
    EXPECT_EQ(low.text, "WARNING - The percentage of steel for this rebar cage is less than 0.5%. Percentage of steel = 0.183%.");
    EXPECT_TRUE(low.highlighted && low.bold);

    const CageMessage light = *BuildCageMessage(Drilled(36, 12, 0.79L, 8), '.');
    EXPECT_EQ(light.text.rfind("CAUTION:  Percentage of steel is less than 0.95%.", 0), 0u);
    EXPECT_NE(light.text.find("Percentage of Steel = 0.93%"), std::string::npos);
    EXPECT_TRUE(light.highlighted);
    EXPECT_FALSE(light.bold);

    const CageMessage heavy = *BuildCageMessage(Drilled(12, 12, 1.0L, 6), '.');
    EXPECT_EQ(heavy.text, "WARNING - The percentage of steel in this rebar cage is more than 8%. Percentage = 10.61%.");
}

// Bars that could not be placed have no spacing: the message is the memo's plain text, without the spacing,
// area and percentage of a cage that is not there, nor any of its warnings.
TEST(CageMessage, NoBarsPlacedGiveThePlainText)
{
    CageInputs in = Drilled(36, 4, 0.79L, 0);
    in.clearSpacing.reset();
    const std::optional<CageMessage> m = BuildCageMessage(in, '.');
    ASSERT_TRUE(m);
    EXPECT_EQ(m->text, PlainCageText);
    EXPECT_FALSE(m->highlighted);
    EXPECT_FALSE(m->bold);
}

TEST(CageMessage, LimitsOfThePercentageAreNotCrossed)
{
    const Real area = std::numbers::pi_v<Real> * 24 * 24 / 4;
    for (Real ratio : {0.0095L, 0.08L}) {
        const CageMessage m = *BuildCageMessage(Drilled(24, 1, ratio * area, 10), '.');
        EXPECT_FALSE(m.highlighted) << static_cast<double>(ratio) << m.text;
    }
}

TEST(CageMessage, TightCageWarningForAggregate)
{
    const char* tight = "WARNING - This rebar cage is too tight for aggregate to pass through the spacing between the "
                        "longitudinal bars. Bar Spacing = 3.00 in, 5 x Max. Agg. Diam. = 3.75 in";
    EXPECT_EQ(BuildCageMessage(Drilled(24, 16, 0.79L, 3), '.')->text, tight);
    // One bar in a drilled shaft has no neighbour; a cased shaft warns all the same.
    EXPECT_EQ(BuildCageMessage(Drilled(24, 1, 20, 3), '.')->text.find("too tight"), std::string::npos);
    CageInputs cased = Drilled(24, 1, 20, 3);
    cased.sectionType = 2;
    EXPECT_EQ(BuildCageMessage(cased, '.')->text, tight);
    cased.sectionType = 3;
    cased.clearSpacing = 10;
    cased.units = 2;
    EXPECT_EQ(BuildCageMessage(cased, '.')->text.rfind("Axial Bar Spacing = 10.00 mm", 0), 0u);
}

TEST(CageMessage, OnlyForShaftsWithADiameter)
{
    CageInputs in = Drilled(24, 8, 0.79L, 5.5L);
    in.sectionType = 0;
    EXPECT_FALSE(BuildCageMessage(in, '.'));
    in.sectionType = 1;
    in.diameter = 0.01L;
    EXPECT_FALSE(BuildCageMessage(in, '.'));
}

} // namespace
