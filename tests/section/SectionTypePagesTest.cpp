/*
 * Checks how a section's type, a number from 0 to 18, decides what its input pages show.
 * SectionTypePageRules takes a SectionPageContext and returns a ControlState, which the tests ask
 * by control name for visibility, enabling, captions, hints, items and colours, together with some
 * flags and an optional warning. An answer is itself optional: it is empty where the rules leave a
 * control as it is, so value() also demands that a rule was given. The maps between section types
 * and radio items are checked apart, in both directions.
 */
#include "section/SectionTypePages.h"

#include <iterator>

#include <gtest/gtest.h>

#include <set>

namespace {

// Gives the rules for a type with the rest of the context at its defaults. Section 2 is the
// default because the first section has nothing above it to continue or copy from, and the elastic
// types 11 and 12 need a shape, here the rectangle.
SectionPageRules Rules(int type, int sectionNumber = 2)
{
    SectionPageContext context;
    context.sectionType = type;
    context.sectionNumber = sectionNumber;
    context.elasticShapeCode = RectangularShapeCode;
    return SectionTypePageRules(context);
}

// Collects the tabs that are to be shown and demands an answer for each of the seven, hidden ones
// included, so a missing answer fails here instead of passing for hidden.
std::set<std::string> ShownTabs(const ControlState& c)
{
    std::set<std::string> shown;
    for (const char* tab : {"ConcretePage", "ReinforcementPage", "PrestressingPage", "CasingPage", "MicropilePage",
                            "Nonlinear_EI_TabSheet", "ConfinedPage"}) {
        EXPECT_TRUE(c.Visible(tab).has_value()) << tab;
        if (c.Visible(tab).value_or(false))
            shown.insert(tab);
    }
    return shown;
}

TEST(SectionTypeMaps, RadioItems)
{
    // The micropile, which only comes from files, has the item after those of the group.
    const int radioOfType[] = {2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 0, 1, 17, NumSectionGroupItems, 7, 8, 9, 10};
    // The array is indexed by type and holds the radio item: type 0 has item 2, type 11 item 0,
    // type 18 item 10. No item occurs twice, so the second check can walk the same array
    // backwards.
    for (int type = 0; type < static_cast<int>(std::size(radioOfType)); ++type) {
        EXPECT_EQ(radioOfType[type], SectionTypeToRadioIndex(type)) << type;
        EXPECT_EQ(type, RadioIndexToSectionType(radioOfType[type])) << type;
    }
    EXPECT_EQ(SectionType::Micropile, RadioIndexToSectionType(NumSectionGroupItems));
    // Values outside the range fall back to 0 in both maps, but the two zeros are not a pair: item
    // 0 belongs to type 11, while type 0 has item 2.
    EXPECT_EQ(0, RadioIndexToSectionType(-1));
    EXPECT_EQ(0, RadioIndexToSectionType(NumSectionGroupItems + 1));
    EXPECT_EQ(0, SectionTypeToRadioIndex(SectionType::Last + 1));
    // The list's texts are compared to the letter, the two blanks before "with" included. Item 12
    // is type 6 and item 10 is type 18.
    EXPECT_STREQ("Round Prestressed Concrete  with Void", SectionGroupItems[12]);
    EXPECT_STREQ("Steel AISC Section Weak Axis", SectionGroupItems[10]);
}

TEST(SectionTypePages, PagesByType)
{
    // A row names the exact set of tabs of its type, but just a sample of the boxes that must be
    // enabled or disabled. Type 14 has no row; its description is looked at after the loop.
    struct Case {
        int type;
        std::set<std::string> tabs;
        const char* dimensions;
        // The text of SectionTypeLabel; type 13 expects an empty one, which still has to be set.
        const char* label;
        std::vector<const char*> enabled;
        std::vector<const char*> disabled;
    };
    // Types 0 and 1 show ConfinedPage; the cased shafts hold bars too but show CasingPage in its
    // place.
    const std::set<std::string> concreteBars = {"ConcretePage", "ReinforcementPage", "ConfinedPage"};
    const std::set<std::string> cased = {"ConcretePage", "ReinforcementPage", "CasingPage"};
    const std::set<std::string> prestressed = {"ConcretePage", "PrestressingPage"};
    const std::set<std::string> steel = {"CasingPage"};
    const Case cases[] = {
        {0, concreteBars, "Rectangular Section Dimensions", "Rectangular Section",
         {"XsectWidthDataEdit", "XsectDepthDataEdit", "XsectFPrimeCDataEdit", "BarSizeCombo"},
         {"XsectDiamDataEdit", "ShapeComboBox", "RebarSizeNumberButton", "SectionBotShearCapDataEdit"}},
        {1, concreteBars, "Shaft Dimensions", "Drilled Shaft",
         {"XsectDiamDataEdit", "XsectRebarCoverDataEdit", "XSectFyBarDataEdit"},
         {"XsectWidthDataEdit", "XsectCasingWallThickDataEdit"}},
        {2, cased, "Shaft Dimensions", "Cased Drilled Shaft",
         {"XsectDiamDataEdit", "XsectCasingWallThickDataEdit", "XsectFyCasingDataEdit"},
         {"XsectCoreVoidDiamDataEdit", "XsectFyCoreDataEdit"}},
        {3, cased, "Shaft Dimensions", "Cased Shaft with Core",
         {"XsectCasingWallThickDataEdit", "XsectCoreVoidDiamDataEdit", "XsectCoreWallThickDataEdit",
          "XsectFyCoreDataEdit", "CoreModulusDataEdit"},
         {"ElasticEModulusDataEdit", "FlangeThicknessDataEdit"}},
        {4, steel, "Pipe Pile Dimensions", "Steel Pipe Pile",
         {"XsectDiamDataEdit", "XsectCasingWallThickDataEdit", "XsectFyCasingDataEdit", "SectionTopShearCapDataEdit"},
         {"XsectRebarCoverDataEdit", "ElasticEModulusDataEdit", "XsectFPrimeCDataEdit"}},
        {5, prestressed, "Round PS Pile Dimensions", "Round Prestressed Pile",
         {"XsectDiamDataEdit", "PrestressForceDataEdit", "StrandFamilyTypeGroup"},
         {"StrandPatternRadioGroup", "XsectCoreVoidDiamDataEdit", "ContinueRebarCheckBox"}},
        {6, prestressed, "Round PS Pile Dimensions", "Round PS Pile with Void",
         {"XsectDiamDataEdit", "XsectCoreVoidDiamDataEdit"}, {"StrandPatternRadioGroup"}},
        {7, prestressed, "Square PS Pile Dimensions", "Square Prestressed Pile",
         {"XsectWidthDataEdit", "XsectChamferDataEdit", "StrandPatternRadioGroup"},
         {"XsectDiamDataEdit", "XsectCoreVoidDiamDataEdit", "EditPrestressingButton"}},
        {8, prestressed, "Square PS Pile Dimensions", "Square PS Pile with Void",
         {"XsectChamferDataEdit", "XsectCoreVoidDiamDataEdit"}, {"XsectDiamDataEdit"}},
        {9, prestressed, "Octagonal PS Pile Dimensions", "Octagonal Prestressed Pile", {"XsectWidthDataEdit"},
         {"XsectChamferDataEdit", "StrandPatternRadioGroup", "EditPrestressingButton"}},
        {10, prestressed, "Octagonal PS Pile Dimensions", "Octagonal PS Pile with Void",
         {"XsectWidthDataEdit", "XsectCoreVoidDiamDataEdit"}, {"XsectChamferDataEdit"}},
        {11, {}, "Dimensions and Properties", "Elastic Pile (non-yielding)",
         {"ShapeComboBox", "SectionTopWidthDataEdit", "SectionBottomInertiaDataEdit", "ElasticEModulusDataEdit"},
         {"SectionTopShearCapDataEdit", "SectionBotShearCapDataEdit", "SectionTopCapacityDataEdit", "XsectWidthDataEdit"}},
        {12, {}, "Dimensions and Properties", "Elastic Pile w/Mom. Cap.",
         {"SectionTopCapacityDataEdit", "SectionBottomCapacityDataEdit", "SectionTopShearCapDataEdit",
          "SectionBotShearCapDataEdit", "ShapeComboBox"},
         {"XsectWidthDataEdit", "XsectDiamDataEdit"}},
        {13, {"Nonlinear_EI_TabSheet"}, "Nonlinear EI Pile Dimensions", "", {"XsectDiamDataEdit", "Label57"},
         {"ShapeComboBox", "ElasticEModulusDataEdit", "XsectWidthDataEdit"}},
        {15, steel, "Strong Axis H Section Dimensions", "Steel Strong Axis H Pile",
         {"XsectWidthDataEdit", "XsectDepthDataEdit", "FlangeThicknessDataEdit", "WebThicknessDataEdit"},
         {"ElasticEModulusDataEdit", "XsectFyCoreDataEdit", "XsectDiamDataEdit"}},
        {16, steel, "Weak Axis H Section Dimensions", "Steel Weak Axis H Pile", {"FlangeThicknessDataEdit"},
         {"ShapeComboBox"}},
        {17, steel, "Strong Axis AISC Section Dimensions", "Steel Strong Axis AISC Section Pile",
         {"XsectFyCasingDataEdit", "XsectPileCasingModulusDataEdit"}, {"XsectWidthDataEdit", "FlangeThicknessDataEdit"}},
        {18, steel, "Weak Axis AISC Section Dimensions", "Steel Weak AISC Section Pile", {"XsectFyCasingDataEdit"},
         {"XsectDepthDataEdit"}},
    };
    for (const Case& c : cases) {
        const SectionPageRules rules = Rules(c.type);
        const ControlState& s = rules.controls;
        SCOPED_TRACE(c.type);
        EXPECT_EQ(c.tabs, ShownTabs(s));
        EXPECT_EQ(c.dimensions, s.Caption("DimensionsPage").value());
        EXPECT_EQ(c.label, s.Caption("SectionTypeLabel").value());
        // An elastic section shows the description of its shape.
        const bool elastic = c.type == 11 || c.type == 12;
        EXPECT_EQ(elastic ? ElasticShapeLabels(RectangularShapeCode, c.type).controls.Caption("ShapeMemo").value()
                          : SectionTypeDescription(c.type),
                  s.Caption("ShapeMemo").value());
        EXPECT_FALSE(SectionTypeDescription(c.type).empty());
        // value() throws on a box without a rule, so a name in these lists must be set by the
        // rules, not merely be in the wanted state.
        for (const char* box : c.enabled)
            EXPECT_TRUE(s.Enabled(box).value()) << box;
        for (const char* box : c.disabled)
            EXPECT_FALSE(s.Enabled(box).value()) << box;
        EXPECT_TRUE(rules.drawingEnabled);
        // The flag is false for type 11 alone among the rows; type 12, the other elastic type,
        // sets it.
        EXPECT_EQ(c.type != 11, rules.clearElasticSectionsOnly);
        // With the context that Rules gives, just the two rolled-shape types read their values
        // from the shape lists and show the group to choose from. A cored shaft or a type 12
        // section can do so too, as CoreKinds and ElasticSections show.
        EXPECT_EQ(c.type == 17 || c.type == 18, rules.takeSteelShape);
        EXPECT_EQ(c.type == 17 || c.type == 18, s.Visible("AISCGroupBox").value());
        EXPECT_EQ(c.type == 13 ? std::nullopt : std::optional(ControlState::Colour::InfoBackground),
                  s.ColourOf("ShapeMemo"));
    }
    EXPECT_TRUE(SectionTypeDescription(14).empty());
}

TEST(SectionTypePages, CaptionsAndHints)
{
    struct Case {
        int type;
        const char* box;
        const char* caption;
    };
    const Case captions[] = {
        {0, "XsectWidthDataEdit", "Section Width"},
        {1, "XsectDiamDataEdit", "Section Diameter"},
        {2, "XsectRebarCoverDataEdit", "Concrete Annulus to Edge of Bar"},
        {3, "XsectCoreVoidDiamDataEdit", "Core Diameter"},
        {3, "XsectFyCoreDataEdit", "Yield Stress of Core/Insert"},
        {4, "XsectCasingWallThickDataEdit", "Pipe Wall Thickness"},
        {4, "XsectPileCasingModulusDataEdit", "Elastic Modulus of Pipe"},
        {6, "XsectCoreVoidDiamDataEdit", "Void Diameter"},
        {7, "XsectRebarCoverDataEdit", "Concrete Cover to Edge of Strand"},
        {16, "XsectFyCasingDataEdit", "Yield Stress of H Section"},
        {18, "XsectPileCasingModulusDataEdit", "Elastic Modulus of AISC Section"},
        {18, "XsectDepthDataEdit", "Section Depth"},
    };
    for (const Case& c : captions)
        EXPECT_EQ(c.caption, Rules(c.type).controls.Caption(c.box).value()) << c.type << " " << c.box;
    // Elastic and nonlinear sections leave the dimension captions to their own rules.
    EXPECT_FALSE(Rules(13).controls.Caption("XsectDiamDataEdit").has_value());
    // Type 0 is measured by width and depth, so its unused diameter box gets no caption.
    EXPECT_FALSE(Rules(0).controls.Caption("XsectDiamDataEdit").has_value());

    // Three outcomes must be kept apart: type 1 and types 5 to 9 set a text, type 10 sets an empty
    // text, and type 0 sets nothing, leaving the hint as it stands.
    for (int type = 5; type <= 9; ++type)
        EXPECT_EQ("Recommended minimum of 1 inch or 25 mm", Rules(type).controls.Hint("XsectRebarCoverDataEdit").value());
    EXPECT_EQ("", Rules(10).controls.Hint("XsectRebarCoverDataEdit").value());
    EXPECT_EQ("Recommended minimum of 3 inches or 75 mm", Rules(1).controls.Hint("XsectRebarCoverDataEdit").value());
    EXPECT_FALSE(Rules(0).controls.Hint("XsectRebarCoverDataEdit").has_value());
    EXPECT_EQ("Enter shear capacity of bottom of section for LRFD analysis",
              Rules(12).controls.Hint("SectionBotShearCapDataEdit").value());
    // Whether a hint is shown depends on the type too: the bottom shear box is offered in type 12
    // and not in type 4.
    EXPECT_TRUE(Rules(12).controls.ShowHint("SectionBotShearCapDataEdit").value());
    EXPECT_FALSE(Rules(4).controls.ShowHint("SectionBotShearCapDataEdit").value());
}

TEST(SectionTypePages, TopSectionHasNothingAbove)
{
    // Types 0 to 3 show the ReinforcementPage. Their bars and concrete can be taken from the
    // section above, which section 1 lacks, so there the box is disabled and the button hidden.
    for (int type : {0, 1, 2, 3}) {
        const ControlState top = Rules(type, 1).controls;
        const ControlState lower = Rules(type, 2).controls;
        SCOPED_TRACE(type);
        EXPECT_FALSE(top.Enabled("ContinueRebarCheckBox").value());
        EXPECT_FALSE(top.Visible("CopyConcretePropertiesButton").value());
        EXPECT_TRUE(lower.Enabled("ContinueRebarCheckBox").value());
        EXPECT_TRUE(lower.Visible("CopyConcretePropertiesButton").value());
    }
    // A type with strands instead of bars has nothing to continue, even in section 2.
    EXPECT_FALSE(Rules(5, 2).controls.Enabled("ContinueRebarCheckBox").value());
}

TEST(SectionTypePages, BarPatterns)
{
    // One context runs through the whole test, and a field keeps its value until it is set again,
    // so the steps depend on their order.
    SectionPageContext context;
    context.sectionType = 1;
    context.rebarPattern = RectangleBarPattern;
    // A shaft takes no rectangle of bars, so that pattern is turned into the circle. The manual
    // pattern is kept: no item is set for the group.
    EXPECT_EQ(CircleBarPattern, SectionTypePageRules(context).controls.Item("RebarPatternGroup"));
    context.rebarPattern = ManualBarPattern;
    EXPECT_FALSE(SectionTypePageRules(context).controls.Item("RebarPatternGroup").has_value());

    // A rectangle of bars on a rectangular section: two counts, leg boxes, hoops only.
    context.sectionType = 0;
    context.rebarPattern = RectangleBarPattern;
    ControlState s = SectionTypePageRules(context).controls;
    EXPECT_TRUE(s.Visible("XsectNumBarXDataEdit").value());
    EXPECT_TRUE(s.Visible("NumberLegsYDataEdit").value());
    EXPECT_FALSE(s.Visible("XsectNumBarDataEdit").value());
    EXPECT_FALSE(s.Enabled("RebarTypeRadioGroup").value());
    EXPECT_EQ(1, s.Item("RebarTypeRadioGroup"));
    // A circle needs one count of bars in place of the two, has no leg boxes and frees the choice
    // in RebarTypeRadioGroup, which the rectangle fixes at item 1.
    context.rebarPattern = CircleBarPattern;
    s = SectionTypePageRules(context).controls;
    EXPECT_TRUE(s.Visible("XsectNumBarDataEdit").value());
    EXPECT_FALSE(s.Visible("XsectNumBarXDataEdit").value());
    EXPECT_FALSE(s.Visible("NumberLegsYDataEdit").value());
    EXPECT_TRUE(s.Enabled("RebarTypeRadioGroup").value());

    // Automatic and manual bar placement on a shaft.
    context.sectionType = 1;
    context.autoPositionBarsInCircle = true;
    s = SectionTypePageRules(context).controls;
    // The button for editing positions and the size box are enabled in turn, so that the bars have
    // one source at a time. The memo's yellow marks the manual case.
    EXPECT_FALSE(s.Enabled("EditBarsPositionsButton").value());
    EXPECT_TRUE(s.Enabled("BarSizeCombo").value());
    EXPECT_EQ(ControlState::Colour::ButtonFace, s.ColourOf("CageMemo"));
    context.autoPositionBarsInCircle = false;
    s = SectionTypePageRules(context).controls;
    EXPECT_TRUE(s.Enabled("EditBarsPositionsButton").value());
    EXPECT_FALSE(s.Enabled("BarSizeCombo").value());
    EXPECT_FALSE(s.Enabled("BarBundleGroup").value());
    EXPECT_EQ(ControlState::Colour::Yellow, s.ColourOf("CageMemo"));
}

TEST(SectionTypePages, CoreKinds)
{
    SectionPageContext context;
    context.sectionType = 3;
    // Item 0 has a diameter and a wall, item 2 a flange in place of the diameter, and item 3 is a
    // rolled shape whose values come from the shape lists, so its diameter box is disabled.
    context.coreItem = 0;
    SectionPageRules rules = SectionTypePageRules(context);
    EXPECT_TRUE(rules.controls.Enabled("XsectCoreVoidDiamDataEdit").value());
    EXPECT_TRUE(rules.controls.Enabled("XsectCoreWallThickDataEdit").value());
    EXPECT_FALSE(rules.controls.Enabled("FlangeThicknessDataEdit").value());
    EXPECT_TRUE(rules.controls.Visible("CoreGroup").value());
    EXPECT_TRUE(rules.controls.Visible("FillCoreWithConcreteCheckBox").value());
    EXPECT_FALSE(rules.takeSteelShape);

    context.coreItem = 2;
    rules = SectionTypePageRules(context);
    EXPECT_TRUE(rules.controls.Enabled("FlangeThicknessDataEdit").value());
    EXPECT_FALSE(rules.controls.Enabled("XsectCoreVoidDiamDataEdit").value());

    context.coreItem = 3;
    rules = SectionTypePageRules(context);
    EXPECT_TRUE(rules.controls.Visible("AISCGroupBox").value());
    EXPECT_TRUE(rules.takeSteelShape);
    EXPECT_FALSE(rules.controls.Enabled("XsectCoreVoidDiamDataEdit").value());

    // The core item is still 3 here, yet type 2 has no core and hides the group.
    context.sectionType = 2;
    EXPECT_FALSE(SectionTypePageRules(context).controls.Visible("CoreGroup").value());
}

TEST(SectionTypePages, ElasticSections)
{
    SectionPageContext context;
    context.sectionType = 11;
    // The warning needs three things at once: type 11, LRFD and a choice made by the user. The
    // steps below take one of them away at a time.
    context.useLrfd = true;
    context.chosenByUser = true;
    context.elasticShapeCode = PipeShapeCode;
    SectionPageRules rules = SectionTypePageRules(context);
    ASSERT_TRUE(rules.warning.has_value());
    EXPECT_EQ("Piles with elastic sections cannot be analyzed using LRFD analysis because moment capacity is not "
              "specified or computed.",
              *rules.warning);
    EXPECT_EQ("Elas. Sect. Diam. ", rules.controls.Caption("SectionTopWidthDataEdit").value());
    // The shape's own description follows the type's.
    EXPECT_NE(SectionTypeDescription(11), rules.controls.Caption("ShapeMemo").value());
    EXPECT_FALSE(rules.clearElasticSectionsOnly);

    // Showing an elastic section, or not using LRFD, gives no warning.
    context.chosenByUser = false;
    EXPECT_FALSE(SectionTypePageRules(context).warning.has_value());
    context.chosenByUser = true;
    context.useLrfd = false;
    EXPECT_FALSE(SectionTypePageRules(context).warning.has_value());
    // Type 12 has a moment capacity, the thing the warning says is wanting, so it may be used with
    // LRFD.
    context.sectionType = 12;
    context.useLrfd = true;
    EXPECT_FALSE(SectionTypePageRules(context).warning.has_value());

    // An H-pile with a specified capacity has top capacities only.
    context.elasticShapeCode = HPileWeakShapeCode;
    rules = SectionTypePageRules(context);
    EXPECT_TRUE(rules.controls.Enabled("SectionTopCapacityDataEdit").value());
    EXPECT_FALSE(rules.controls.Enabled("SectionBottomCapacityDataEdit").value());
    EXPECT_FALSE(rules.controls.Enabled("SectionBotShearCapDataEdit").value());

    // A rolled shape takes its values from the shape lists.
    context.elasticShapeCode = AiscWeakShapeCode;
    rules = SectionTypePageRules(context);
    // The type is still 12, so a steel shape can be called for outside types 17 and 18.
    EXPECT_TRUE(rules.takeSteelShape);
    EXPECT_TRUE(rules.controls.Visible("AISCGroupBox").value());
}

} // namespace
