#include "section/SectionPropertyReport.h"

#include "model/InputCodes.h"
#include "model/SectionRec.h"

#include <gtest/gtest.h>

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(SectionPropertyReportTest, DrilledShaftWithBars)
{
    SectionRec s;
    s.i_SectionType = SectionType::DrilledShaft;
    s.SectLength = 30;
    s.SectWidthDiameter = 36;
    s.SectFpc = 4000;
    s.SectFyBar = 60000;
    s.SectRebarModulus = 29e6;
    s.b_SectRebarInCircle = true;
    s.i_SectNumBars = 10;
    s.i_SectNumBarsInBundle = 1;
    s.SectBarArea = 1;
    const std::string report = SectionPropertyReport(s, 2, 1, {{14.5L, 0}, {0, -14.5L}});
    EXPECT_TRUE(Has(report, "Section Properties of Section 2\nSection Type: Round Concrete Shaft (Bored Pile)")) << report;
    EXPECT_TRUE(Has(report, "Section Diameter ")) << report;
    EXPECT_TRUE(Has(report, " 36.0000 in\n"));
    EXPECT_TRUE(Has(report, " 4000.00 psi\n"));
    EXPECT_TRUE(Has(report, "Total Area of Reinforcing Steel"));
    EXPECT_TRUE(Has(report, " 10.0000 sq. in\n"));
    // 10 sq in over the 1017.88 sq in of a 36 in circle.
    EXPECT_TRUE(Has(report, " 0.982\n")) << report;
    EXPECT_TRUE(Has(report, "     1      14.5000       0.0000\n     2       0.0000     -14.5000\n")) << report;

    // A standard size (US #9) takes its area from the bar table.
    s.i_SectBarSize = 7;
    s.SectBarArea = 0;
    EXPECT_TRUE(Has(SectionPropertyReport(s, 2, 1, {}), " 0.982\n"));
}

TEST(SectionPropertyReportTest, PrestressedPileShowsItsPrestress)
{
    SectionRec s;
    s.i_SectionType = SectionType::SquarePrestressed;
    s.SectRectWidth = 16;
    s.b_AutoPositionStrands = true;
    s.SectStrandCover = 3;
    s.i_StrandFamilyType = 1;
    s.i_StrandSizeNdxInFamily = 3;
    s.i_SectNumStrands = 8;
    s.SectPrestressLoss = 0.1L;
    const std::string report = SectionPropertyReport(s, 1, 1, {});
    EXPECT_TRUE(Has(report, "Prestress After Losses = 817 psi (OK)")) << report;
    EXPECT_TRUE(Has(report, "Prestressing Element: ")) << report;
    EXPECT_TRUE(Has(report, "Fraction of Loss of Prestress ")) << report;
    EXPECT_TRUE(Has(report, " 0.100\n")) << report;
    // A loss that three decimals would round shows the fraction the prestress is computed with.
    s.SectPrestressLoss = 0.1225L;
    EXPECT_TRUE(Has(SectionPropertyReport(s, 1, 1, {}), " 0.1225\n"));
    EXPECT_TRUE(Has(report, " 256.0000 sq. in\n")) << report;
    EXPECT_FALSE(Has(report, "Strand Positions"));
}

// The micropile, which has no item in the section-type group, is named by its own type.
TEST(SectionPropertyReportTest, MicropileNamesItsType)
{
    SectionRec s;
    s.i_SectionType = SectionType::Micropile;
    s.SectWidthDiameter = 8;
    s.SectFpc = 5000;
    const std::string report = SectionPropertyReport(s, 1, 1, {});
    EXPECT_TRUE(Has(report, "Section Properties of Section 1\nSection Type: Micropile\n")) << report;
    EXPECT_TRUE(Has(report, "Section Diameter ")) << report;
    EXPECT_TRUE(Has(report, " 5000.00 psi\n")) << report;
}

// A cased shaft names the core inside its casing: a pipe by its diameter and wall, an H shape by its width,
// depth and plates.
TEST(SectionPropertyReportTest, CasedShaftWithCoreNamesItsCore)
{
    SectionRec s;
    s.i_SectionType = SectionType::CasedShaftWithCore;
    s.SectWidthDiameter = 36;
    s.SectCasingWallThick = 0.5L;
    s.SectCoreDiameter = 12;
    s.SectCoreWallThick = 0.375L;
    std::string report = SectionPropertyReport(s, 1, 1, {});
    EXPECT_TRUE(Has(report, "Core Diameter ")) << report;
    EXPECT_TRUE(Has(report, " 12.0000 in\n")) << report;
    EXPECT_TRUE(Has(report, "Core Wall Thickness ")) << report;
    EXPECT_TRUE(Has(report, " 0.3750 in\n")) << report;

    s.i_CoreType = 1;
    s.SectRectWidth = 10;
    s.SectRectDepth = 14;
    s.FlangeThickness = 0.75L;
    s.WebThickness = 0.5L;
    report = SectionPropertyReport(s, 1, 1, {});
    EXPECT_FALSE(Has(report, "Core Diameter")) << report;
    EXPECT_TRUE(Has(report, "Core Depth ")) << report;
    EXPECT_TRUE(Has(report, " 14.0000 in\n")) << report;
    EXPECT_TRUE(Has(report, "Core Flange Thickness ")) << report;
    EXPECT_TRUE(Has(report, " 0.7500 in\n")) << report;
}

} // namespace
