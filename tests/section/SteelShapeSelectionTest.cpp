#include "section/SteelShapeSelection.h"

#include "components/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int Uscs = 1;
constexpr int Si = 2;
constexpr int HpFamily = 3;
constexpr int WFamily = 0;

class SteelShapeSelection : public testing::Test {
protected:
    std::unique_ptr<SectionRec> SectionOfType(int type, int elasticShape = 0)
    {
        auto section = std::make_unique<SectionRec>();
        section->i_SectionType = type;
        section->i_Geometric_Shape = elasticShape;
        return section;
    }
    int Index(int family, const char* name) const { return db.FindShape(family, name).value(); }

    const ShapesDatabase db = ShapesDatabase::Load(KALNO_BIN_DIR "/" + std::string(ShapesDatabaseFileName));
};

TEST_F(SteelShapeSelection, RolledShapeFillsTheSteelSection)
{
    auto strong = SectionOfType(17);
    ChooseSteelShape(*strong, db, HpFamily, Index(HpFamily, "HP14X117"), Uscs);
    EXPECT_DOUBLE_EQ(14.9, static_cast<double>(strong->SectRectWidth));
    EXPECT_DOUBLE_EQ(14.2, static_cast<double>(strong->SectRectDepth));
    EXPECT_DOUBLE_EQ(0.805, static_cast<double>(strong->FlangeThickness));
    EXPECT_DOUBLE_EQ(0.805, static_cast<double>(strong->WebThickness));
    EXPECT_DOUBLE_EQ(34.4, static_cast<double>(strong->SectEAreaTop));
    EXPECT_DOUBLE_EQ(1220, static_cast<double>(strong->SectEInertiaTop));
    EXPECT_DOUBLE_EQ(194, static_cast<double>(strong->AISCZsect));
    EXPECT_TRUE(strong->AISCshape);
    EXPECT_EQ(HpFamily, strong->AISCitype);
    EXPECT_EQ("HP14X117", strong->AISCname);

    auto weak = SectionOfType(18);
    ChooseSteelShape(*weak, db, HpFamily, Index(HpFamily, "HP14X117"), Si);
    EXPECT_NEAR(443 * 0.41623142e6, static_cast<double>(weak->SectEInertiaTop), 1e3);
    EXPECT_NEAR(91.4 * 16.387064e3, static_cast<double>(weak->AISCZsect), 15);  // six digits in the file
    EXPECT_NEAR(34.4 * 645.16, static_cast<double>(weak->SectEAreaTop), 0.1);
    EXPECT_NEAR(14.9 * 25.4, static_cast<double>(weak->SectRectWidth), 1e-3);
}

TEST_F(SteelShapeSelection, ElasticSectionsAndCores)
{
    auto elastic = SectionOfType(11, 8);
    ChooseSteelShape(*elastic, db, WFamily, Index(WFamily, "W14X90"), Uscs);
    EXPECT_DOUBLE_EQ(14.5, static_cast<double>(elastic->SectEWidthTop));
    EXPECT_DOUBLE_EQ(14.0, static_cast<double>(elastic->SectTopDim));
    EXPECT_DOUBLE_EQ(362, static_cast<double>(elastic->SectEInertiaTop));
    EXPECT_EQ(0, elastic->SectRectWidth);

    auto core = SectionOfType(3);
    core->FlangeThickness = core->WebThickness = 0.7L;
    ChooseSteelShape(*core, db, PipeFamily, Index(PipeFamily, "Pipe8STD"), Uscs, true);
    EXPECT_DOUBLE_EQ(8.625, static_cast<double>(core->SectCoreDiameter));
    EXPECT_NEAR(0.93 * 0.322, static_cast<double>(core->SectCoreWallThick), 1e-12);
    EXPECT_EQ(0, core->SectCoreVoidDiameter);
    EXPECT_EQ(0, core->FlangeThickness);
    EXPECT_EQ(0, core->WebThickness);

    auto pipe = SectionOfType(4);
    ChooseSteelShape(*pipe, db, PipeFamily, db.ShapeNames(PipeFamily).size() - 1, Uscs);
    EXPECT_EQ("Pipe12XS", pipe->AISCname);
    EXPECT_DOUBLE_EQ(12.75, static_cast<double>(pipe->SectWidthDiameter));
    EXPECT_THROW(ChooseSteelShape(*pipe, db, PipeFamily, db.ShapeNames(PipeFamily).size(), Uscs), EListError);
}

TEST_F(SteelShapeSelection, RestoreFindsTheShapeByName)
{
    auto section = SectionOfType(17);
    section->AISCitype = HpFamily;
    section->AISCname = "HP12X63";
    section->AISCiname = 40;
    EXPECT_EQ(std::nullopt, RestoreSteelShape(*section, db));
    EXPECT_EQ(Index(HpFamily, "HP12X63"), section->AISCiname);

    // A shape this database does not hold keeps the section as stored.
    section->AISCname = "HP18X204";
    section->AISCiname = 7;
    section->SectRectWidth = 18.1L;
    const std::optional<std::string> message = RestoreSteelShape(*section, db);
    ASSERT_TRUE(message.has_value());
    EXPECT_NE(std::string::npos, message->find("HP18X204"));
    EXPECT_EQ(7, section->AISCiname);
    EXPECT_DOUBLE_EQ(18.1, static_cast<double>(section->SectRectWidth));

    section->AISCitype = HssFamily;
    section->AISCname = "HP12X63";
    EXPECT_TRUE(RestoreSteelShape(*section, db).has_value());
    EXPECT_EQ(-1, OfferedFamilyItem(HssFamily));
    EXPECT_EQ(4, OfferedFamilyItem(PipeFamily));
}

} // namespace
