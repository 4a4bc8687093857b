#include "model/SectionTypes.h"

#include "model/SectionRec.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(SectionTypes, CodesRunInOrderAndGroupItemsAreOneToOne)
{
    std::set<int> items;
    std::set<std::string> names;
    int expected = SectionType::First;
    for (const SectionTypeInfo& type : SectionTypes()) {
        EXPECT_EQ(type.code, expected++);
        EXPECT_EQ(FindSectionType(type.code), &type);
        EXPECT_TRUE(items.insert(type.groupItem).second) << type.code;
        EXPECT_TRUE(names.insert(type.name).second) << type.name;
        EXPECT_NE(std::string(type.blockComment), "") << type.code;
    }
    EXPECT_EQ(expected, SectionType::Last + 1);
    EXPECT_EQ(*items.begin(), 0);
    EXPECT_EQ(*items.rbegin(), SectionType::Last);
    EXPECT_EQ(FindSectionType(SectionType::First - 1), nullptr);
    EXPECT_EQ(FindSectionType(SectionType::Last + 1), nullptr);
}

// The columns of a row agree with its form.
TEST(SectionTypes, ColumnsAgreeWithTheForm)
{
    for (const SectionTypeInfo& t : SectionTypes()) {
        const bool prestressed = t.form == SectionForm::Prestressed;
        const bool steelShape = t.form == SectionForm::SteelH || t.form == SectionForm::RolledShape;
        const bool elastic = t.form == SectionForm::Elastic || t.form == SectionForm::ElasticPlastic;
        EXPECT_EQ(prestressed, t.outline != PrestressOutline::None) << t.code;
        EXPECT_EQ(prestressed, t.materials.strands) << t.code;
        EXPECT_EQ(elastic, t.materials.elastic) << t.code;
        EXPECT_EQ(elastic, t.elevationWidth == ElevationWidth::ElasticShape) << t.code;
        EXPECT_FALSE(t.hollow && !prestressed) << t.code;
        EXPECT_FALSE(t.strongAxis && !steelShape) << t.code;
        EXPECT_FALSE(t.confinement && !t.materials.rebar) << t.code;
        // A fibre model needs a type the engine analyses; an elastic section has none.
        EXPECT_FALSE(t.fibreModel && !t.analysed) << t.code;
        EXPECT_FALSE(t.fibreModel && elastic) << t.code;
        EXPECT_EQ(t.shear == ShearCapacities::None, t.form == SectionForm::Elastic) << t.code;
    }
}

// What the rules of the editor, the checks and the elevation ask of a code, against the types as the input
// file defines them: bars in the rectangular section and the three shafts, a round cage in the shafts,
// transverse reinforcement in the rectangle and the drilled shaft, a core in type 3, the rectangular form in type 0.
TEST(SectionTypes, WhatACodeHolds)
{
    const std::set<int> rebar = {0, 1, 2, 3}, roundCage = {1, 2, 3}, confinement = {0, 1}, core = {3};
    for (int code = SectionType::First - 1; code <= SectionType::Last + 1; ++code) {
        EXPECT_EQ(HasRebar(code), rebar.count(code) == 1) << code;
        EXPECT_EQ(IsOfForm(code, SectionForm::Rectangular), code == 0) << code;
        EXPECT_EQ(HasRoundCage(code), roundCage.count(code) == 1) << code;
        EXPECT_EQ(HasConfinement(code), confinement.count(code) == 1) << code;
        EXPECT_EQ(HasCore(code), core.count(code) == 1) << code;
    }
    SectionRec s;
    s.SectCoreDiameter = 10;
    s.SectCoreVoidDiameter = 6;
    s.i_SectionType = SectionType::CasedShaftWithCore;
    EXPECT_EQ(&CoreOrVoidDiameter(s), &s.SectCoreDiameter);
    s.i_SectionType = SectionType::HollowRoundPrestressed;
    EXPECT_EQ(CoreOrVoidDiameter(static_cast<const SectionRec&>(s)), 6);

    // The micropile shows its rectangular width, a rolled shape its diameter only in the pipe family.
    EXPECT_EQ(ElevationWidthOf(*FindSectionType(SectionType::Micropile), 8, 9, false), 8);
    EXPECT_EQ(ElevationWidthOf(*FindSectionType(SectionType::RolledShapeWeak), 8, 9, true), 9);
    EXPECT_EQ(ElevationWidthOf(*FindSectionType(SectionType::RolledShapeWeak), 8, 9, false), 8);
    EXPECT_EQ(ElevationWidthOf(*FindSectionType(SectionType::ElasticPlastic), 8, 9, false), std::nullopt);
}

} // namespace
