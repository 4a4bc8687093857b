#include "section/SectionPropertyReport.h"

#include "model/InputCodes.h"
#include "model/SectionRec.h"
#include "model/SectionsLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each part stands in the report, which is shown where one does not.
void ExpectParts(const std::string& report, const std::vector<std::string>& parts)
{
    for (const std::string& part : parts)
        EXPECT_TRUE(Has(report, part)) << part << " in\n" << report;
}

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

// The micropile, which has no item in the section-type group, is named by its own type and reported by the
// casing, grout and bars of its own page. A 7 in casing of 0.5 in wall: steel pi/4 (49 - 36) = 10.2102 sq in,
// gross pi/4 49 = 38.4845 sq in, inside the casing pi/4 36 = 28.2743 sq in.
TEST(SectionPropertyReportTest, MicropileReportsItsCasingGroutAndBars)
{
    SectionRec s;
    s.i_SectionType = SectionType::Micropile;
    s.SectWidthDiameter = 36;
    s.SectFpc = 4000;
    s.SectMPCasingDiameter = 7;
    s.SectMPCasingWallThick = 0.5L;
    s.SectMPFpc = 5000;
    s.SectMPFyCasing = 80000;
    s.SectMPCasingModulus = 29e6;
    s.SectMPFyBar = 75000;
    s.SectMPEmodBar = 29e6;
    s.i_SectMPNumBars = 1;
    s.are_SectBarXc[1] = 0.25L;
    const std::string report = SectionPropertyReport(s, 1, 1, {});
    EXPECT_TRUE(Has(report, "Section Properties of Section 1\nSection Type: Micropile\n")) << report;
    for (const char* line : {"Casing Outside Diameter .................... 7.0000 in\n",
                             "Casing Wall Thickness ...................... 0.5000 in\n",
                             "Grout Strength ............................. 5000.00 psi\n",
                             "Yield Stress of Casing ..................... 80000.00 psi\n",
                             "Yield Stress of Bars ....................... 75000.00 psi\n",
                             "Area of Casing ............................. 10.2102 sq. in\n",
                             "Gross Area ................................. 38.4845 sq. in\n",
                             "Area inside Casing ......................... 28.2743 sq. in\n",
                             "     1       0.2500       0.0000\n"})
        EXPECT_TRUE(Has(report, line)) << line << " in\n" << report;
    // Nothing of the boxes of the other types, which its page does not show.
    EXPECT_FALSE(Has(report, "36.0000")) << report;
    EXPECT_FALSE(Has(report, "4000.00")) << report;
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

// An elastic section lists the dimensions its shape is given by, at the top and the bottom where it may taper,
// and no heading of properties it does not compute.
TEST(SectionPropertyReportTest, ElasticShapesListTheirDimensions)
{
    SectionRec s;
    s.i_SectionType = SectionType::Elastic;
    s.SectEWidthTop = 24;
    s.SectEWidthBot = 20;
    s.SectTopDim = 0.5L;
    s.SectBotDim = 0.375L;
    s.SectEAreaTop = 37;
    s.ElasticSectionModulus = 29e6;
    struct Case {
        int shape;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {PipeShapeCode,
         {"Elastic Shape: Pipe\n", "Diameter at Top ", " 24.0000 in\n", "Wall Thickness at Top ", " 0.5000 in\n",
          "Wall Thickness at Bottom ", " 0.3750 in\n", "Area at Top ", " 37.0000 sq. in\n"}},
        {RectangularShapeCode, {"Elastic Shape: Rectangular\n", "Width at Bottom ", " 20.0000 in\n", "Depth at Top ",
                                "Depth at Bottom "}},
    };
    for (const Case& c : cases) {
        s.i_Geometric_Shape = c.shape;
        const std::string report = SectionPropertyReport(s, 1, 1, {});
        ExpectParts(report, c.lines);
        EXPECT_FALSE(Has(report, "Computed Properties")) << report;
        EXPECT_TRUE(Has(report, "\nMaterials\n---------\n")) << report;
    }

    // An H shape has one set of values, its plates and, with a specified capacity, the capacities it is given.
    s.i_SectionType = SectionType::ElasticPlastic;
    s.i_Geometric_Shape = HPileStrongShapeCode;
    s.SectTopDim = 13.61L;
    s.FlangeThickness = 0.75L;
    s.SectTopMomentCapacity = 2.5e6L;
    s.b_InputShearCapacity = true;
    s.SectTopShearCapacity = 150000;
    const std::string report = SectionPropertyReport(s, 1, 1, {});
    ExpectParts(report, {"Flange Width ", "Depth ", " 13.6100 in\n", "Flange Thickness ", "Moment Capacity ",
                             " 2500000 in-lbs\n", "Shear Capacity ", " 150000 lbs\n"});
    EXPECT_FALSE(Has(report, " at Top")) << report;
}

// A rolled shape of the pipe family is a ring: its diameter and wall, not the plates of the other families.
TEST(SectionPropertyReportTest, RolledPipeListsItsWall)
{
    SectionRec s;
    s.i_SectionType = SectionType::RolledShapeStrong;
    s.AISCshape = true;
    s.AISCitype = AISCPipeFamily;
    s.AISCname = "Pipe12STD";
    s.SectWidthDiameter = 12.75L;
    s.SectCasingWallThick = 0.375L;
    const std::string report = SectionPropertyReport(s, 1, 1, {});
    ExpectParts(report, {"Steel Shape: Pipe12STD\n", "Pipe Diameter ", " 12.7500 in\n", "Pipe Wall Thickness ",
                             " 0.3750 in\n", "Area of Steel Section ", " 14.5790 sq. in\n"});
    EXPECT_FALSE(Has(report, "Flange Thickness")) << report;
}

// A value the user gave keeps its digits where the report's decimals would round it, as a dimension typed in
// millimetres and shown in inches does; what the report computes keeps its decimals.
TEST(SectionPropertyReportTest, GivenValuesKeepTheirDigits)
{
    SectionRec s;
    s.i_SectionType = SectionType::DrilledShaft;
    s.SectLength = 30.12345L;
    s.SectWidthDiameter = 900 / 25.4L;
    s.SectFpc = 4000.125L;
    const std::string report = SectionPropertyReport(s, 1, 1, {});
    ExpectParts(report, {" 30.12345 ft\n", " 35.4330708661417 in\n", " 4000.125 psi\n", " 986.0694 sq. in\n"});
}

} // namespace
