#include "section/ElasticShapes.h"

#include <gtest/gtest.h>

namespace {

TEST(ElasticShapes, ComboMapsBothWays)
{
    const std::pair<int, int> codeToItem[] = {{0, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 9}, {7, 7}, {8, 8}, {9, 1}};
    for (const auto& [code, item] : codeToItem) {
        EXPECT_EQ(item, ShapeCodeToComboIndex(code)) << code;
        EXPECT_EQ(code, ComboIndexToShapeCode(item)) << item;
    }
    EXPECT_EQ(0, ShapeCodeToComboIndex(10));
    EXPECT_EQ(0, ShapeCodeToComboIndex(-1));
    EXPECT_EQ(0, ComboIndexToShapeCode(10));
    EXPECT_STREQ("Embedded Pole", ShapeComboItems[9]);
    EXPECT_STREQ("General", ShapeComboItems[1]);
}

TEST(ElasticShapes, AreasAndInertias)
{
    struct Case {
        int code;
        ElasticDimensions top, bottom;
        Real tf, tw;
        double topArea, topInertia, bottomArea, bottomInertia, tolerance;
    };
    const Case cases[] = {
        // The bottom comes from its own boxes, not from the top.
        {RectangularShapeCode, {12, 24}, {10, 20}, 0, 0, 288, 13824, 200, 20000.0 / 3, 1e-12},
        {CircularShapeCode, {24, 0}, {12, 5}, 0, 0, 452.389, 16286.016, 113.097, 1017.876, 1e-3},
        {EmbeddedPoleShapeCode, {24, 0}, {24, 0}, 0, 0, 452.389, 16286.016, 452.389, 16286.016, 1e-3},
        {PipeShapeCode, {24, 0.5L}, {24, 0.5L}, 0, 0, 36.9137, 2549.35, 36.9137, 2549.35, 1e-2},
        {PipeShapeCode, {10, 5}, {10, 0}, 0, 0, 78.5398, 490.874, 0, 0, 1e-3},   // a wall of half the diameter is solid
        {HPileStrongShapeCode, {10, 10}, {0, 0}, 0.5L, 0.4L, 13.6, 250.133, 13.6, 250.133, 1e-3},
        {HPileWeakShapeCode, {10, 10}, {0, 0}, 0.5L, 0.4L, 13.6, 83.3813, 13.6, 83.3813, 1e-4},
    };
    for (const Case& c : cases) {
        const ElasticComputation r = ComputeElasticProperties(c.code, c.top, c.bottom, c.tf, c.tw);
        SCOPED_TRACE(c.code);
        EXPECT_NEAR(c.topArea, static_cast<double>(r.topArea), c.tolerance);
        EXPECT_NEAR(c.topInertia, static_cast<double>(r.topInertia), c.tolerance);
        EXPECT_NEAR(c.bottomArea, static_cast<double>(r.bottomArea), c.tolerance);
        EXPECT_NEAR(c.bottomInertia, static_cast<double>(r.bottomInertia), c.tolerance);
        const bool hPile = c.code == HPileStrongShapeCode || c.code == HPileWeakShapeCode;
        ASSERT_EQ(hPile, r.bottomDimensions.has_value());
        if (hPile) {
            EXPECT_EQ(10, r.bottomDimensions->width);
            EXPECT_EQ(10, r.bottomDimensions->second);
        }
    }
}

TEST(ElasticShapes, ComputationRefusals)
{
    struct Case {
        int code;
        ElasticDimensions top, bottom;
        Real tf, tw;
        const char* message;
    };
    const Case cases[] = {
        {SelectShapeCode, {1, 1}, {1, 1}, 0, 0, "Please select a structural shape."},
        {GeneralShapeCode, {1, 1}, {1, 1}, 0, 0, "Please select a structural shape."},
        {AiscStrongShapeCode, {1, 1}, {1, 1}, 0, 0, "Please select a structural shape."},
        {AiscWeakShapeCode, {1, 1}, {1, 1}, 0, 0, "Please select a structural shape."},
        {PipeShapeCode, {24, 0.5L}, {24, 12.5L}, 0, 0, "The wall thickness of the pipe must not exceed half of its diameter."},
        {HPileStrongShapeCode, {10, 10}, {}, 5.5L, 0.4L, "The flange thickness of the H-pile must not exceed half of its depth."},
        {HPileWeakShapeCode, {10, 10}, {}, 0.5L, 10.5L, "The web thickness of the H-pile must not exceed its flange width."},
        {RectangularShapeCode, {12, -1}, {12, 24}, 0, 0, "The dimensions of the section must not be negative."},
    };
    for (const Case& c : cases) {
        try {
            ComputeElasticProperties(c.code, c.top, c.bottom, c.tf, c.tw);
            ADD_FAILURE() << "no error for shape " << c.code;
        } catch (const EElasticShapeError& e) {
            EXPECT_STREQ(c.message, e.what());
        }
    }
}

TEST(ElasticShapes, LabelsByShape)
{
    struct Case {
        int code;
        const char* widthCaption;
        const char* dimCaption;
        bool bottomEnabled, flangeEnabled, computeEnabled, copyEnabled, aisc, drawing;
    };
    const Case cases[] = {
        {SelectShapeCode, nullptr, "No data required", false, false, false, false, false, false},
        {RectangularShapeCode, "Elas. Sect. Width, ", "Elas. Sect. Depth, ", true, false, true, true, false, true},
        {CircularShapeCode, "Elas. Sect. Diam., ", "No data required", true, false, true, true, false, true},
        {PipeShapeCode, "Elas. Sect. Diam. ", "Wall Thickness", true, false, true, true, false, true},
        {HPileStrongShapeCode, "HP Flange Wid., ", "H-Pile Depth", false, true, true, false, false, true},
        {HPileWeakShapeCode, "HP Flange Wid., ", "H-Pile Depth", false, true, true, false, false, true},
        {EmbeddedPoleShapeCode, "Emb. Pole Diam.", "No data required", true, false, true, true, false, true},
        {AiscStrongShapeCode, nullptr, "No data required", false, false, false, false, true, true},
        {AiscWeakShapeCode, nullptr, "No data required", false, false, false, false, true, true},
        {GeneralShapeCode, "Equiv. Sect. Diam., ", "No data required", true, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        const EditorRules rules = ElasticShapeLabels(c.code, 11);
        const ControlState& s = rules.controls;
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.widthCaption ? std::optional<std::string>(c.widthCaption) : std::nullopt,
                  s.Caption("SectionTopWidthDataEdit"));
        EXPECT_EQ(c.dimCaption, s.Caption("TopDimDataEdit").value());
        EXPECT_EQ(c.bottomEnabled, s.Enabled("SectionBottomAreaDataEdit").value());
        EXPECT_EQ(c.flangeEnabled, s.Enabled("FlangeThicknessDataEdit").value());
        EXPECT_EQ(c.computeEnabled, s.Enabled("ComputeInertiaButton").value());
        EXPECT_EQ(c.copyEnabled, s.Enabled("CopyTopToBottomButton").value());
        EXPECT_EQ(c.aisc, s.Visible("AISCGroupBox").value());
        EXPECT_EQ(c.aisc, rules.takeSteelShape);
        EXPECT_EQ(c.aisc, rules.steelShapeInUse);
        EXPECT_EQ(c.drawing, rules.drawingEnabled);
        EXPECT_FALSE(s.Enabled("XsectWidthDataEdit").value());
        EXPECT_EQ(c.code == EmbeddedPoleShapeCode, s.Enabled("XsectDiamDataEdit").value());
        // Shapes with one set of values clear the bottom ones.
        const bool zeroed = c.code == 4 || c.code == 5 || c.code == 7 || c.code == 8;
        EXPECT_EQ(zeroed, s.Value("BotDimDataEdit").has_value());
        EXPECT_EQ(zeroed, s.Value("SectionBotShearCapDataEdit").has_value());
        // Type 11 never offers capacities.
        if (c.code != SelectShapeCode) {
            EXPECT_FALSE(s.Enabled("SectionTopCapacityDataEdit").value());
            EXPECT_FALSE(s.Enabled("SectionBotShearCapDataEdit").value());
            EXPECT_TRUE(s.Caption("ShapeMemo").has_value());
        } else {
            EXPECT_FALSE(s.Caption("ShapeMemo").has_value());
        }
    }
}

TEST(ElasticShapes, CapacitiesWithSpecifiedMomentCapacity)
{
    const EditorRules rectangle = ElasticShapeLabels(RectangularShapeCode, 12);
    for (const char* box : {"SectionTopCapacityDataEdit", "SectionBottomCapacityDataEdit", "SectionTopShearCapDataEdit",
                            "SectionBotShearCapDataEdit"})
        EXPECT_TRUE(rectangle.controls.Enabled(box).value()) << box;
    EXPECT_TRUE(rectangle.controls.Visible("SectionBotShearCapDataEdit").value());
    EXPECT_NE(rectangle.controls.Caption("ShapeMemo"), ElasticShapeLabels(RectangularShapeCode, 11).controls.Caption("ShapeMemo"));

    for (int code : {HPileStrongShapeCode, HPileWeakShapeCode, AiscStrongShapeCode, AiscWeakShapeCode}) {
        const ControlState s = ElasticShapeLabels(code, 12).controls;
        SCOPED_TRACE(code);
        EXPECT_TRUE(s.Enabled("SectionTopCapacityDataEdit").value());
        EXPECT_TRUE(s.Enabled("SectionTopShearCapDataEdit").value());
        EXPECT_FALSE(s.Enabled("SectionBottomCapacityDataEdit").value());
        EXPECT_FALSE(s.Enabled("SectionBotShearCapDataEdit").value());
        EXPECT_FALSE(s.Caption("ShapeMemo").value().empty());
    }
    // Another section type leaves capacities and description alone.
    const ControlState other = ElasticShapeLabels(RectangularShapeCode, 4).controls;
    EXPECT_FALSE(other.Enabled("SectionTopCapacityDataEdit").has_value());
    EXPECT_FALSE(other.Caption("ShapeMemo").has_value());
}

TEST(ElasticShapes, WarningOnRealShapesOnly)
{
    EXPECT_FALSE(ShapeChangeWarning(0).has_value());
    EXPECT_FALSE(ShapeChangeWarning(1).has_value());
    for (int item = 2; item < NumElasticShapes; ++item)
        EXPECT_TRUE(ShapeChangeWarning(item).has_value()) << item;
}

} // namespace
