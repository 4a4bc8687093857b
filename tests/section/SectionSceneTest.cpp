#include "section/SectionScene.h"

#include "model/RebarTables.h"
#include "model/SectionTypes.h"
#include "section/ElasticShapes.h"
#include "section/SectionTypePages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int Uscs = 1;
constexpr int Si = 2;
constexpr Real Tol = 1e-9L;
constexpr int Bar8 = 6; // US Std. #8: 1.000 in, 0.79 sq. in.

using Kind = ScenePrimitive::Kind;

std::unique_ptr<SectionRec> Section(int type)
{
    auto s = std::make_unique<SectionRec>();
    s->i_SectionType = type;
    s->i_SectNumBarsInBundle = 1;
    return s;
}

SectionView View(const SectionRec& s, int units = Uscs, bool pipeFamily = false)
{
    return BuildSectionView(s, {units, nullptr, pipeFamily});
}

std::vector<const ScenePrimitive*> Items(const SectionScene& scene, Kind kind, SceneColour fill)
{
    std::vector<const ScenePrimitive*> found;
    for (const ScenePrimitive& p : scene.items)
        if (p.kind == kind && p.fill == fill)
            found.push_back(&p);
    return found;
}

Real Radius(const SectionPoint& p)
{
    return std::hypot(p.x, p.y);
}

TEST(SectionView, RectangleWithCirclePatternLaysTheCircleOnTheSmallerSide)
{
    auto s = Section(0);
    s->SectRectWidth = 12;
    s->SectRectDepth = 18;
    s->i_SectRebarPattern = CircleBarPattern;
    s->i_SectNumBars = 6;
    s->i_SectBarSize = Bar8;
    s->SectRebarCover = 2;
    s->SectRebarOffset = 1.5L; // the rectangle always shifts its bars by the offset
    const SectionView v = View(*s);
    EXPECT_EQ(v.scene.extentWidth, 12);
    EXPECT_EQ(v.scene.extentHeight, 18);
    ASSERT_TRUE(v.barLayout && v.barLayout->Placed());
    EXPECT_NEAR(Radius(v.barLayout->positions[0]), 6 - 2 - 0.5L, Tol);
    const auto bars = Items(v.scene, Kind::Disc, SceneColour::Red);
    ASSERT_EQ(bars.size(), 6u);
    EXPECT_NEAR(bars[0]->diameter, 1, Tol);
    EXPECT_NEAR(bars[0]->centre.y, 1.5L, Tol);
    EXPECT_TRUE(v.scene.bendingAxis);
}

TEST(SectionView, BarsThatDoNotFitAreNotDrawnButTheOutlineIs)
{
    auto s = Section(1);
    s->SectWidthDiameter = 6;
    s->b_SectRebarInCircle = true;
    s->i_SectNumBars = 6;
    s->i_SectBarSize = Bar8;
    s->SectRebarCover = 3;
    const SectionView v = View(*s);
    ASSERT_TRUE(v.barLayout);
    EXPECT_EQ(v.barLayout->status, LayoutStatus::DoesNotFit);
    EXPECT_TRUE(Items(v.scene, Kind::Disc, SceneColour::Red).empty());
    EXPECT_EQ(Items(v.scene, Kind::Disc, SceneColour::Silver).size(), 1u);
}

TEST(SectionView, CasedShaftLaysItsBarsInsideTheCasing)
{
    auto s = Section(2);
    s->SectWidthDiameter = 36;
    s->SectCasingWallThick = 0.5L;
    s->b_SectRebarInCircle = true;
    s->i_SectNumBars = 10;
    s->i_SectBarSize = Bar8;
    s->SectRebarCover = 3;
    const SectionView v = View(*s);
    ASSERT_TRUE(v.barLayout && v.barLayout->Placed());
    EXPECT_NEAR(Radius(v.barLayout->positions[3]), 35.0L / 2 - 3 - 0.5L, Tol);
    // The red casing wall around a concrete inside.
    ASSERT_GE(v.scene.items.size(), 2u);
    EXPECT_EQ(v.scene.items[0].fill, SceneColour::Red);
    EXPECT_EQ(v.scene.items[0].diameter, 36);
    EXPECT_EQ(v.scene.items[1].fill, SceneColour::Silver);
    EXPECT_EQ(v.scene.items[1].diameter, 35);
}

TEST(SectionView, ManualBarsTakeTheirOwnSizesAndAHollowBarShowsItsHole)
{
    RebarCatalogue rebars;
    rebars.LoadCustomBars(Uscs, {{2.0L, 1.0L, 2.36L}});
    auto s = Section(1);
    s->SectWidthDiameter = 24;
    s->b_SectRebarInCircle = false;
    s->b_SectRebarOffset = true;
    s->SectRebarOffset = 2;
    s->i_ManualNumBars = 3;
    s->ia_ManualSectBarNdx[1] = Bar8;
    s->ia_ManualSectBarNdx[2] = 0;
    s->are_SectBarDiam[2] = 0.75L;
    s->ia_ManualSectBarNdx[3] = FirstCustomRebar;
    s->are_SectBarXc[3] = 5;
    const SectionView v = BuildSectionView(*s, {Uscs, &rebars, false});
    const auto bars = Items(v.scene, Kind::Disc, SceneColour::Red);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_NEAR(bars[0]->diameter, 1, Tol);
    EXPECT_NEAR(bars[1]->diameter, 0.75L, Tol);
    EXPECT_NEAR(bars[2]->diameter, 2, Tol);
    EXPECT_NEAR(bars[2]->centre.y, 2, Tol);
    const auto holes = Items(v.scene, Kind::Disc, SceneColour::Aqua);
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_NEAR(holes[0]->diameter, 1, Tol);
    EXPECT_EQ(holes[0]->centre.x, 5);
    EXPECT_FALSE(v.barLayout);
}

TEST(SectionView, TieLegsStandOnTheCoverLine)
{
    auto s = Section(0);
    s->SectRectWidth = 12;
    s->SectRectDepth = 18;
    s->SectRebarCover = 2;
    s->i_SectRebarPattern = RectangleBarPattern;
    s->b_SectConfined = true;
    s->i_SectConfBarnumber = 4;
    s->i_SectConfBarSize = 0;
    s->SectConfBarDiam = 0.5L;
    s->i_SectConfLegsX = 2;
    s->i_SectConfLegsY = 3;
    const SectionView view = View(*s);
    const auto legs = Items(view.scene, Kind::Rectangle, SceneColour::Maroon);
    ASSERT_EQ(legs.size(), 5u);
    const Real expected[][2] = {{-4.25L, 0}, {4.25L, 0}, {0, -7.25L}, {0, 0}, {0, 7.25L}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(legs[i]->centre.x, expected[i][0], Tol) << i;
        EXPECT_NEAR(legs[i]->centre.y, expected[i][1], Tol) << i;
    }
    // The inner face of the left leg on the cover line.
    EXPECT_NEAR(legs[0]->centre.x + legs[0]->half.x, -4, Tol);
}

TEST(SectionView, HSectionAloneFillsTheDrawingWithoutAnAxis)
{
    auto s = Section(15);
    s->SectRectWidth = 10;
    s->SectRectDepth = 12;
    s->FlangeThickness = 1;
    s->WebThickness = 0.5L;
    const SectionView strong = View(*s);
    EXPECT_EQ(strong.scene.extentWidth, 12);
    ASSERT_EQ(strong.scene.items.size(), 1u);
    const auto& outline = strong.scene.items[0].points;
    ASSERT_EQ(outline.size(), 12u);
    EXPECT_EQ(outline[3], (SectionPoint{0.25L, -5}));
    EXPECT_EQ(outline[4], (SectionPoint{0.25L, 5}));
    EXPECT_EQ(outline[9], (SectionPoint{-0.25L, 5}));
    EXPECT_EQ(outline[10], (SectionPoint{-0.25L, -5}));
    EXPECT_FALSE(strong.scene.bendingAxis);

    s->i_SectionType = 16;
    const auto weak = View(*s).scene.items[0].points;
    EXPECT_EQ(weak[1], (SectionPoint{-5, -5}));
    EXPECT_EQ(weak[2], (SectionPoint{-5, -0.25L}));
}

TEST(SectionView, RolledSectionsOfThePipeFamilyAreDrawnAsPipes)
{
    auto s = Section(17);
    s->SectWidthDiameter = 12.75L;
    s->SectCasingWallThick = 0.375L;
    s->SectRectWidth = 10;
    s->SectRectDepth = 12;
    const SectionView pipe = View(*s, Uscs, true);
    ASSERT_EQ(pipe.scene.items.size(), 2u);
    EXPECT_EQ(pipe.scene.items[1].fill, SceneColour::Face);
    EXPECT_NEAR(pipe.scene.items[1].diameter, 12, Tol);
    EXPECT_FALSE(pipe.scene.bendingAxis);
    EXPECT_EQ(View(*s).scene.items[0].kind, Kind::Polygon);
}

TEST(SectionView, CasingRingWithoutAWall)
{
    auto s = Section(4);
    s->SectWidthDiameter = 24;
    s->SectCasingWallThick = 0;
    const SectionScene none = View(*s).scene;
    ASSERT_EQ(none.items.size(), 2u);
    EXPECT_EQ(none.items[0].fill, SceneColour::Silver);
    EXPECT_EQ(none.items[1].fill, SceneColour::Face);
    EXPECT_EQ(none.items[1].diameter, 24);
    s->SectCasingWallThick = -1;
    const SectionScene negative = View(*s).scene;
    ASSERT_EQ(negative.items.size(), 1u);
    EXPECT_EQ(negative.items[0].fill, SceneColour::Silver);
}

TEST(SectionView, SquarePileWithoutWidthIsOutlinedAtWidthOneWhileItsStrandsUseNone)
{
    auto s = Section(7);
    s->SectRectWidth = 0;
    s->b_AutoPositionStrands = true;
    s->SectStrandCover = 2;
    s->i_SectNumStrands = 8;
    s->i_StrandFamilyType = 1;
    s->i_StrandSizeNdxInFamily = 3;
    s->i_StrandPatternType = 1;
    const SectionView v = View(*s);
    EXPECT_EQ(v.scene.extentWidth, 1);
    ASSERT_FALSE(v.scene.items.empty());
    EXPECT_EQ(v.scene.items[0].points[0], (SectionPoint{-0.5L, -0.5L}));
    ASSERT_TRUE(v.strandLayout);
    EXPECT_EQ(v.strandLayout->status, LayoutStatus::DoesNotFit);
}

TEST(SectionView, SiStrandsAreMeasuredInMillimetres)
{
    auto s = Section(7);
    s->SectRectWidth = 400;
    s->b_AutoPositionStrands = true;
    s->SectStrandCover = 50;
    s->i_SectNumStrands = 12;
    s->i_StrandFamilyType = 1;
    s->i_StrandSizeNdxInFamily = 3; // 1/2 in
    s->i_StrandPatternType = 1;
    const SectionView v = View(*s, Si);
    ASSERT_TRUE(v.strandLayout && v.strandLayout->Placed());
    EXPECT_NEAR(v.strandLayout->positions[0].x, -(200 - 50 - 6.35L), Tol);
    const auto strands = Items(v.scene, Kind::Disc, SceneColour::Red);
    ASSERT_EQ(strands.size(), 12u);
    EXPECT_NEAR(strands[0]->diameter, 12.7L, Tol);
    EXPECT_TRUE(v.scene.bendingAxis);
}

TEST(SectionView, ManualStrandOutsideItsFamilyIsSkippedAndTold)
{
    auto s = Section(5);
    s->SectWidthDiameter = 24;
    s->b_AutoPositionStrands = false;
    s->i_StrandFamilyType = 6; // the wires have 4 sizes
    s->i_SectNumStrands = 3;
    s->ia_StrandManualSizeIndexInFamily[1] = 1;
    s->ia_StrandManualSizeIndexInFamily[2] = -1; // the size of the strand before it
    s->ia_StrandManualSizeIndexInFamily[3] = 4;
    const SectionView v = View(*s);
    const auto strands = Items(v.scene, Kind::Disc, SceneColour::Red);
    ASSERT_EQ(strands.size(), 2u);
    EXPECT_EQ(strands[0]->diameter, strands[1]->diameter);
    EXPECT_GT(strands[0]->diameter, 0);
    EXPECT_EQ(v.problem, std::string(StrandIndexMessage));

    s->b_AutoPositionStrands = true;
    s->SectStrandCover = 2;
    s->i_StrandSizeNdxInFamily = 4;
    s->i_StrandPatternType = 0;
    const SectionView automatic = View(*s);
    EXPECT_EQ(automatic.problem, std::string(StrandIndexMessage));
    EXPECT_TRUE(Items(automatic.scene, Kind::Disc, SceneColour::Red).empty());
}

TEST(SectionView, ElasticLabelsAndShapes)
{
    auto s = Section(12);
    s->i_Geometric_Shape = CircularShapeCode;
    s->SectEWidthTop = 20;
    SectionView v = View(*s);
    EXPECT_EQ(v.scene.label, (std::vector<std::string>{" Elastic Section ", "with specified Mult"}));
    EXPECT_EQ(v.scene.labelBackground, SceneColour::Silver);
    ASSERT_EQ(v.scene.items.size(), 1u);
    EXPECT_EQ(v.scene.items[0].diameter, 20);

    s->i_SectionType = 11;
    s->i_Geometric_Shape = EmbeddedPoleShapeCode;
    s->SectWidthDiameter = 30;
    v = View(*s);
    EXPECT_EQ(v.scene.label, (std::vector<std::string>{" Embedded Pole "}));
    EXPECT_EQ(v.scene.labelBackground, SceneColour::Face);
    EXPECT_EQ(v.scene.extentWidth, 30);
    ASSERT_EQ(v.scene.items.size(), 2u);
    EXPECT_TRUE(v.scene.items[0].hatched);
    EXPECT_EQ(v.scene.items[0].pen, SceneColour::Maroon);
}

// Every type: what has an outline, an axis and no layout of its own.
TEST(SectionView, EveryTypeDrawsItsOutline)
{
    for (int type = 0; type < NumSectionTypes; ++type) {
        auto s = Section(type);
        s->SectRectWidth = s->SectRectDepth = s->SectWidthDiameter = s->SectEWidthTop = s->SectTopDim = 12;
        s->i_Geometric_Shape = RectangularShapeCode;
        s->FlangeThickness = 1;
        s->WebThickness = 0.5L;
        s->SectCasingWallThick = 0.5L;
        const SectionView v = View(*s);
        const bool drawn = type != 13;
        EXPECT_EQ(v.scene.HasExtent(), drawn) << type;
        EXPECT_EQ(v.scene.items.empty(), !drawn) << type;
        // A steel shape's drawing has its own axes; every other drawn section shows the bending axis.
        const SectionForm form = FindSectionType(type)->form;
        EXPECT_EQ(v.scene.bendingAxis, drawn && form != SectionForm::SteelH && form != SectionForm::RolledShape) << type;
    }
}

TEST(SectionView, CoverFallbacks)
{
    EXPECT_EQ(FallbackRebarCover(1, Uscs), 3);
    EXPECT_NEAR(FallbackRebarCover(0, Si).value(), 76.2L, Tol);
    EXPECT_NEAR(FallbackRebarCover(2, Si).value(), 101.6L, Tol);
    EXPECT_EQ(FallbackRebarCover(2, Uscs), 4);
    EXPECT_FALSE(FallbackRebarCover(3, Uscs));
}

} // namespace

namespace {

TEST(SectionView, CoredShaftDrawsItsCoreInsideTheCasingScale)
{
    auto s = Section(3);
    s->SectWidthDiameter = 36;
    s->SectCasingWallThick = 0.5L;
    s->SectCoreDiameter = 12;
    s->SectCoreWallThick = 0.5L;
    s->SectRectWidth = 10;
    s->SectRectDepth = 12;
    s->FlangeThickness = 1;
    s->WebThickness = 0.5L;
    s->b_SectRebarInCircle = true;
    s->i_SectNumBars = 8;
    s->i_SectBarSize = -1; // no size chosen: the bars have no diameter
    s->SectRebarCover = 3;
    s->i_CoreType = 1;
    SectionView v = View(*s);
    EXPECT_EQ(v.scene.extentWidth, 36);
    ASSERT_EQ(Items(v.scene, Kind::Polygon, SceneColour::Red).size(), 1u);
    EXPECT_EQ(Items(v.scene, Kind::Polygon, SceneColour::Red)[0]->points[0], (SectionPoint{-5, -6}));
    const auto bars = Items(v.scene, Kind::Disc, SceneColour::Red);
    // The casing wall, then eight bars of no diameter.
    ASSERT_EQ(bars.size(), 9u);
    EXPECT_EQ(bars[1]->diameter, 0);

    // A rolled core of the pipe family is a pipe; without the pipe family it is an H turned to the weak axis.
    s->i_CoreType = 4;
    v = View(*s, Uscs, true);
    EXPECT_TRUE(Items(v.scene, Kind::Polygon, SceneColour::Red).empty());
    EXPECT_EQ(Items(v.scene, Kind::Disc, SceneColour::Red)[1]->diameter, 12);
    v = View(*s);
    EXPECT_EQ(Items(v.scene, Kind::Polygon, SceneColour::Red)[0]->points[0], (SectionPoint{-6, -5}));
}

} // namespace
