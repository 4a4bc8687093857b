#include "model/SectionTypes.h"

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

// The columns of a row agree with its form and with the named predicates of the codes.
TEST(SectionTypes, ColumnsAgreeWithTheForm)
{
    for (const SectionTypeInfo& t : SectionTypes()) {
        const bool prestressed = t.form == SectionForm::Prestressed;
        const bool steelShape = t.form == SectionForm::SteelH || t.form == SectionForm::RolledShape;
        const bool elastic = t.form == SectionForm::Elastic || t.form == SectionForm::ElasticPlastic;
        EXPECT_EQ(prestressed, SectionType::IsPrestressed(t.code)) << t.code;
        EXPECT_EQ(prestressed && t.hollow, SectionType::IsHollowPrestressed(t.code)) << t.code;
        EXPECT_EQ(t.form == SectionForm::SteelH, SectionType::IsSteelH(t.code)) << t.code;
        EXPECT_EQ(t.form == SectionForm::RolledShape, SectionType::IsRolledShape(t.code)) << t.code;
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

} // namespace
