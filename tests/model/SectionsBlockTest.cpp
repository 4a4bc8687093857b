#include "InputFileTestSupport.h"

#include "components/numbers/NumberText.h"
#include "model/SectionsBlock.h"
#include "model/SectionsElastic.h"
#include "model/StrandTables.h"
#include "model/UnitConversion.h"

#include <fstream>
#include <functional>

namespace {

const char* const Head = "KALNOP10\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n";

class SectionsBlockTest : public InputFileFolder {
protected:
    // A problem of `count` default sections that writes no soil or load blocks.
    static std::unique_ptr<TProgramData> Problem(int count)
    {
        auto data = std::make_unique<TProgramData>();
        data->i_NumSections = count;
        data->i_AnalysisType = 2;
        return data;
    }
    // The SECTIONS block as the writer writes it, up to the next block.
    static std::string SectionsText(const TProgramData& data)
    {
        const InputTables tables;
        const std::string text = InputFileText(data, tables);
        const std::size_t from = text.find("SECTIONS\r\n");
        return text.substr(from, text.find("AXIAL THRUST LOADING\r\n") - from);
    }
    LoadedInput SaveAndLoad(const TProgramData& data)
    {
        const InputTables tables;
        return Load(Write("saved.kn10d", InputFileText(data, tables)));
    }
    std::string ErrorOf(const std::string& body)
    {
        try {
            Load(Write("case.kn10d", Head + body + "END\n"));
        } catch (const EInputFileError& e) {
            return e.what();
        }
        return {};
    }
};

class SectionsFixtureRoundTrip : public SectionsBlockTest, public ::testing::WithParamInterface<const char*> {};

// Together the fixtures hold every section type and every sub-block: save, load, save gives the same
// bytes, and the second load gives back every value of the first.
TEST_P(SectionsFixtureRoundTrip, SaveLoadSaveKeepsEverySection)
{
    LoadedInput first = Load(Fixture(GetParam()));
    EXPECT_TRUE(messages.messages.empty());
    const std::string firstText = InputFileText(*first.data, *first.tables);
    LoadedInput second = Load(Write("second.kn10d", firstText));
    EXPECT_EQ(firstText, InputFileText(*second.data, *second.tables));
    for (int s = 1; s <= MaxSections; ++s)
        EXPECT_TRUE(first.data->SectionData[s] == second.data->SectionData[s]) << "section " << s;
    EXPECT_EQ(first.data->i_NumSections, second.data->i_NumSections);
    EXPECT_EQ(first.data->i_section, second.data->i_section);
    EXPECT_EQ(first.data->ElasticSectionsOnly, second.data->ElasticSectionsOnly);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SectionsFixtureRoundTrip,
                         ::testing::Values("SectionsConcrete.kn10d", "SectionsSteelPrestressed.kn10d",
                                           "SectionsElastic.kn10d"));

TEST_F(SectionsBlockTest, ConcreteFixtureReadsEverySubBlock)
{
    const LoadedInput in = Load(Fixture("SectionsConcrete.kn10d"));
    const TProgramData& d = *in.data;
    // Every section of the file, counted by its number's line, so that a section added for a new type counts too.
    std::ifstream file(Fixture("SectionsConcrete.kn10d"));
    int sections = 0;
    for (std::string line; std::getline(file, line);)
        sections += line.find("= Section Number") != std::string::npos;
    EXPECT_GE(sections, 11);
    EXPECT_EQ(d.i_NumSections, sections);
    EXPECT_EQ(d.i_section, sections);
    EXPECT_FALSE(d.ElasticSectionsOnly);

    const SectionRec& rect = d.SectionData[1];
    EXPECT_EQ(rect.SectRectDepth, 30);
    EXPECT_FALSE(rect.b_UseDefaultConcTensileStrength);
    EXPECT_EQ(rect.SectConcTensStrength, 450);
    ASSERT_EQ(rect.i_SectConcSSpnts, 3);
    EXPECT_EQ(rect.SectConcStrain[3], static_cast<Real>(0.003));
    EXPECT_EQ(rect.SectConcStress[2], 3000);
    EXPECT_EQ(rect.i_SectRebarPattern, 1);
    EXPECT_EQ(rect.i_SectRebarNumberY, 4);
    EXPECT_TRUE(rect.b_SectRebarOffset);
    EXPECT_EQ(rect.i_SectConfRebarType, 2);
    EXPECT_EQ(rect.i_SectConfLegsX, 3);
    EXPECT_EQ(rect.i_SectConfLegsY, 5);
    EXPECT_TRUE(rect.b_SectUseHardening);
    EXPECT_EQ(rect.SectConfEsuBar, static_cast<Real>(0.1));

    const SectionRec& shaft = d.SectionData[2];
    EXPECT_TRUE(shaft.b_SectRebarContinue);
    EXPECT_TRUE(shaft.b_SectRebarInCircle);
    EXPECT_EQ(shaft.i_SectBarSize, -1);
    EXPECT_EQ(shaft.SectBarDiam, 0);
    EXPECT_FALSE(shaft.b_SectRebarOffset); // 0.00001 is no offset
    EXPECT_EQ(shaft.i_SectConfRebarType, 1);
    EXPECT_EQ(shaft.i_SectConfLegsX, 2); // no legs lines for a circle
    EXPECT_FALSE(shaft.b_SectUseHardening);

    // Manual bars by word position, whatever the separators.
    const SectionRec& cased = d.SectionData[3];
    EXPECT_EQ(cased.i_SectRebarPattern, 2);
    ASSERT_EQ(cased.i_ManualNumBars, 3);
    EXPECT_EQ(cased.ia_ManualSectBarNdx[2], 0);
    EXPECT_EQ(cased.are_SectBarArea[2], static_cast<Real>(0.4));
    EXPECT_EQ(cased.are_SectBarXc[2], -10);
    EXPECT_EQ(cased.are_SectBarYc[3], static_cast<Real>(10.5));
    EXPECT_TRUE(cased.b_SectRebarOffset);

    // The bar list of the earlier formats becomes a manual layout without offset.
    const SectionRec& pipeCore = d.SectionData[4];
    EXPECT_EQ(pipeCore.i_SectRebarPattern, 2);
    EXPECT_EQ(pipeCore.SectFyBar, 61000);
    EXPECT_EQ(pipeCore.SectRebarOffset, 0);
    EXPECT_EQ(pipeCore.are_SectBarYc[2], -5);
    EXPECT_EQ(pipeCore.i_CoreType, 0);
    EXPECT_EQ(pipeCore.SectCoreDiameter, 20);
    EXPECT_TRUE(pipeCore.b_FillCoreWithConcrete);
    EXPECT_EQ(pipeCore.SectPileCasingModulus, 29500000);

    EXPECT_EQ(d.SectionData[5].i_CoreType, 1);
    EXPECT_FALSE(d.SectionData[5].b_FillCoreWithConcrete); // an H core has no fill line
    EXPECT_EQ(d.SectionData[5].i_SectNumBars, 0);
    EXPECT_EQ(d.SectionData[6].i_CoreType, 2);
    EXPECT_EQ(d.SectionData[6].WebThickness, static_cast<Real>(0.4));
    EXPECT_EQ(d.SectionData[6].i_SectNumBarsInBundle, 3);

    const SectionRec& wCore = d.SectionData[7];
    EXPECT_EQ(wCore.i_CoreType, 3);
    EXPECT_TRUE(wCore.AISCshape);
    EXPECT_EQ(wCore.AISCname, "W14X90");
    EXPECT_EQ(wCore.AISCZsect, 157);
    EXPECT_FALSE(wCore.b_FillCoreWithConcrete);

    const SectionRec& pipeAisc = d.SectionData[8];
    EXPECT_EQ(pipeAisc.i_CoreType, 4);
    EXPECT_EQ(pipeAisc.AISCitype, 12);
    EXPECT_EQ(pipeAisc.AISCname, "  Pipe 12 STD  ");
    EXPECT_EQ(pipeAisc.SectCoreDiameter, static_cast<Real>(12.75));
    EXPECT_EQ(pipeAisc.SectCoreWallThick, static_cast<Real>(0.375));
    EXPECT_FALSE(pipeAisc.b_FillCoreWithConcrete);

    // A micropile carries its concrete, and the section after it reads in place.
    const SectionRec& micropile = d.SectionData[9];
    EXPECT_EQ(micropile.i_SectionType, 14);
    EXPECT_EQ(micropile.SectFpc, 5500);
    EXPECT_EQ(micropile.SectConcTensStrength, 500);
    EXPECT_EQ(d.SectionData[10].SectLength, 12);

    // Confined without rebar: no legs lines.
    const SectionRec& bare = d.SectionData[10];
    EXPECT_EQ(bare.i_SectNumBars, 0);
    EXPECT_TRUE(bare.b_SectConfined);
    EXPECT_EQ(bare.i_SectConfBarnumber, 8);
    EXPECT_EQ(bare.SectConfSpacing, 5);
    EXPECT_FALSE(d.SectionData[11].b_SectConfined);
    EXPECT_EQ(d.SectionData[11].i_SectConfBarnumber, 0);
}

TEST_F(SectionsBlockTest, SteelAndPrestressedFixtureReads)
{
    const LoadedInput in = Load(Fixture("SectionsSteelPrestressed.kn10d"));
    const TProgramData& d = *in.data;
    EXPECT_EQ(d.Units(), SIUnits);
    EXPECT_EQ(d.SectionData[1].SectCasingWallThick, static_cast<Real>(12.7));

    const SectionRec& round = d.SectionData[2];
    EXPECT_TRUE(round.b_AutoPositionStrands);
    EXPECT_TRUE(round.b_UsingInputPrestressingForce);
    EXPECT_EQ(round.SectWidthDiameter, 450);
    EXPECT_EQ(round.SectRectWidth, 0); // type 5 fills the diameter only
    ASSERT_EQ(round.i_SectNumStrands, 12);
    for (int j = 1; j <= 12; ++j)
        EXPECT_EQ(round.ia_StrandManualSizeIndexInFamily[j], 2);

    const SectionRec& hollow = d.SectionData[3];
    EXPECT_EQ(hollow.SectRectWidth, 600);
    EXPECT_EQ(hollow.SectWidthDiameter, 600);
    EXPECT_EQ(hollow.SectCoreVoidDiameter, 300);
    EXPECT_FALSE(hollow.b_AutoPositionStrands);
    EXPECT_EQ(hollow.ia_StrandManualSizeIndexInFamily[3], 2);
    EXPECT_EQ(hollow.are_SectBarXc[2], static_cast<Real>(-75.25));
    EXPECT_EQ(hollow.are_SectBarYc[3], static_cast<Real>(-130.3));
    EXPECT_EQ(hollow.SectStrandCover, 0); // a manual layout has no cover

    EXPECT_EQ(d.SectionData[4].SectChamfer, 25);
    EXPECT_EQ(d.SectionData[4].SectWidthDiameter, 457);
    EXPECT_EQ(d.SectionData[5].i_StrandFamilyType, -1);
    EXPECT_EQ(d.SectionData[9].SectRectDepth, 310);

    const SectionRec& pipe = d.SectionData[11];
    EXPECT_TRUE(pipe.AISCshape);
    EXPECT_EQ(pipe.SectWidthDiameter, 273);
    EXPECT_EQ(pipe.SectCasingWallThick, static_cast<Real>(12.7));
    EXPECT_EQ(pipe.SectRectWidth, 0);

    const SectionRec& ei = d.SectionData[12];
    EXPECT_TRUE(ei.b_InpNLEI_InputMvsEI);
    EXPECT_FALSE(ei.b_InpNLEI_InputMvsCurv);
    ASSERT_EQ(ei.i_InpNLEI_Num_AxialThrusts, 2);
    EXPECT_EQ(ei.i_InpNLEI_NumPointsPerThrust[1], 3);
    EXPECT_EQ(ei.i_InpNLEI_NumPointsPerThrust[2], 2);
    EXPECT_EQ(ei.rd_InpNLEI_AxialThrust[2], 1000);
    EXPECT_EQ(ei.Sect_InpNLEI_EI[3][1], 200000);
    EXPECT_EQ(ei.Sect_InpNLEI_Moment[2][2], 250);

    const SectionRec& curv = d.SectionData[13];
    EXPECT_EQ(curv.i_SectionType, 13);
    EXPECT_TRUE(curv.b_InpNLEI_InputMvsCurv);
    EXPECT_FALSE(curv.b_InpNLEI_InputMvsEI);
    EXPECT_EQ(curv.Sect_InpNLEI_Curvature[2][1], static_cast<Real>(0.002));
    EXPECT_EQ(curv.Sect_InpNLEI_EI[1][1], 0); // the EI grid is left alone
}

TEST_F(SectionsBlockTest, ElasticFixtureReadsEveryShape)
{
    const LoadedInput in = Load(Fixture("SectionsElastic.kn10d"));
    const TProgramData& d = *in.data;
    EXPECT_FALSE(d.ElasticSectionsOnly);
    for (int s = 1; s <= 18; ++s) {
        EXPECT_EQ(d.SectionData[s].i_SectionType, s <= 9 ? 11 : 12);
        EXPECT_EQ(d.SectionData[s].i_Geometric_Shape, (s - 1) % 9 + 1);
        EXPECT_EQ(d.SectionData[s].ElasticSectionModulus, 29000000 + s);
    }
    EXPECT_EQ(d.SectionData[1].SectBotDim, 28);
    EXPECT_EQ(d.SectionData[1].SectTopShearCapacity, 0); // type 11 has no shear lines
    EXPECT_EQ(d.SectionData[6].SectWidthDiameter, 30);
    EXPECT_EQ(d.SectionData[7].AISCname, "W14X90");
    EXPECT_EQ(d.SectionData[7].WebThickness, static_cast<Real>(0.44));
    EXPECT_EQ(d.SectionData[8].SectTopDim, static_cast<Real>(0.322));
    EXPECT_EQ(d.SectionData[8].SectEInertiaTop, static_cast<Real>(72.5));
    EXPECT_EQ(d.SectionData[10].SectBotShearCapacity, 900 * 10);
    EXPECT_EQ(d.SectionData[10].SectBotMomentCapacity, 1.2e6 * 10);
    EXPECT_EQ(d.SectionData[13].SectTopMomentCapacity, 1.5e6 * 13);
    EXPECT_EQ(d.SectionData[13].SectBotMomentCapacity, 0); // one capacity line for the H shapes
    EXPECT_EQ(d.SectionData[17].AISCname, " M12X11.8 ");
    EXPECT_EQ(d.SectionData[17].FlangeThickness, static_cast<Real>(0.225));
    EXPECT_EQ(d.SectionData[17].SectEInertiaTop, static_cast<Real>(72.2));
}

TEST_F(SectionsBlockTest, WriterLinesAsTheFormatHasThem)
{
    auto data = Problem(3);
    SectionRec& shaft = data->SectionData[1];
    shaft.i_SectionType = 1;
    shaft.SectLength = 30;
    shaft.SectTopShearCapacity = 1.5e5L;
    shaft.SectWidthDiameter = 36;
    shaft.b_SectConfined = true;
    shaft.i_SectConfRebarType = 1;
    shaft.i_SectConfBarSize = 3;
    shaft.i_SectConfBarnumber = 1;
    shaft.SectConfBarDiam = 0.375L;
    shaft.SectConfBarArea = 0.11L;
    shaft.SectConfSpacing = 4;
    shaft.SectBarDiam = 0.75L;
    shaft.SectBarArea = 0.44L;
    SectionRec& h = data->SectionData[2];
    h.i_SectionType = 12;
    h.i_Geometric_Shape = 4;
    h.SectTopMomentCapacity = 2e6L;
    SectionRec& strands = data->SectionData[3];
    strands.i_SectionType = 5;
    strands.i_StrandFamilyType = 1;
    strands.i_StrandSizeNdxInFamily = 2;

    const std::string expected = "SECTIONS\r\n"
                                 "3 = Total Number of Sections\r\n"
                                 "1 = Section Number\r\n"
                                 "1 = Section type =  drilled shaft\r\n"
                                 " 3.00000000000000E+0001 = Section length (ft)\r\n"
                                 " 1.50000000000000E+0005 = Shear capacity at top of section (lbs)\r\n"
                                 " 3.60000000000000E+0001 = Shaft diameter (in)\r\n"
                                 " 4.00000000000000E+0003 = Concrete Compressive Strength (psi)\r\n"
                                 " 7.50000000000000E-0001 = maximum aggregate size (in)\r\n"
                                 "Use default concrete tensile strength\r\n"
                                 "Use internal stress-strain curve for concrete\r\n"
                                 "Rebar Arrangement Not Same As Section Above\r\n"
                                 "Rebar in circle\r\n"
                                 " 6.00000000000000E+0004 = yield stress of bars (psi)\r\n"
                                 " 2.90000000000000E+0007 = modulus of bars (psi)\r\n"
                                 "12 = number of bars or bundles\r\n"
                                 "1 = number of bars per bundle\r\n"
                                 "6 = rebar index\r\n"
                                 " 7.50000000000000E-0001 = bar diameter (in)\r\n"
                                 " 4.40000000000000E-0001 = bar area (sq. in.)\r\n"
                                 " 3.00000000000000E+0000 = rebar cover (in)\r\n"
                                 " 0.00000000000000E+0000 = rebar offset (in)\r\n"
                                 "Confined Section\r\n"
                                 "1 = confinement rebar type. 1, spiral; 2, hoop\r\n"
                                 "3 = confinenement rebar index\r\n"
                                 "1 = number of confinenement rebars\r\n"
                                 " 6.00000000000000E+0004 = yield stress of confinement bar (psi)\r\n"
                                 " 3.75000000000000E-0001 = confinement bar diameter (in)\r\n"
                                 " 1.10000000000000E-0001 = confinement bar area (sq. in)\r\n"
                                 " 4.00000000000000E+0000 = confinement bar spacing (in)\r\n"
                                 "Elasto Plastic Model for Longitudinal Reinforcement\r\n"
                                 "2 = Section Number\r\n"
                                 "12 = Section type =  elastic-plastic section\r\n"
                                 " 0.00000000000000E+0000 = Section length (ft)\r\n"
                                 " 0.00000000000000E+0000 = Shear capacity at top of section (lbs)\r\n"
                                 " 0.00000000000000E+0000 = Shear capacity at bottom of section (lbs)\r\n"
                                 "4 = Elastic strong H section\r\n"
                                 " 0.00000000000000E+0000 = Elastic modulus (psi)\r\n"
                                 " 2.00000000000000E+0006 = Section moment capacity at top (in-lb)\r\n"
                                 " 0.00000000000000E+0000 = H Section width (in)\r\n"
                                 " 0.00000000000000E+0000 = H Section depth (in)\r\n"
                                 " 0.00000000000000E+0000 = H Section flange thickness (in)\r\n"
                                 " 0.00000000000000E+0000 = H Section web thickness (in)\r\n"
                                 " 0.00000000000000E+0000 = H Section area (sq in)\r\n"
                                 " 0.00000000000000E+0000 = H Section MOI (in^4)\r\n"
                                 "3 = Section Number\r\n"
                                 "5 = Section type =  circular prestressed\r\n";
    const std::string text = SectionsText(*data);
    EXPECT_EQ(text.substr(0, expected.size()), expected);
    // Family 1, size 2 quotes strand-table row 10.
    EXPECT_NE(text.find("\r\n2 = Strand size index, Diameter = " + FormatFixed(StrandDiameter(10), 4) +
                        " (in) , Area = " + FormatFixed(StrandArea(10), 4) + " (sq in)\r\n"),
              std::string::npos);

    strands.i_StrandSizeNdxInFamily = 0;
    strands.i_StrandFamilyType = 0;
    EXPECT_NE(SectionsText(*data).find("Diameter = " + FormatFixed(StrandDiameter(1), 4) + " (in) , Area = " +
                                       FormatFixed(StrandArea(1), 4) + " (sq in)"),
              std::string::npos);
    // A family never chosen reads no table row.
    strands.i_StrandFamilyType = -1;
    EXPECT_NE(SectionsText(*data).find("\r\n-1 = Strand type: 0=PS250, 1=PS270, 2=ps300, 3=Sm145, 4=Sm160, "
                                       "5=Def\r\n0 = Strand size index\r\n8 = Number of Strands\r\n"),
              std::string::npos);
}

// The comments that do not follow the common rule.
TEST_F(SectionsBlockTest, IrregularComments)
{
    auto data = Problem(5);
    data->SectionData[1].i_Geometric_Shape = 1;
    data->SectionData[2].i_Geometric_Shape = 6;
    data->SectionData[3].i_Geometric_Shape = 8;
    data->SectionData[3].AISCitype = 12;
    data->SectionData[4].i_SectionType = 12;
    data->SectionData[4].i_Geometric_Shape = 7;
    data->SectionData[5].i_SectionType = 3;
    const std::string uscs = SectionsText(*data);
    EXPECT_NE(uscs.find(" = Section area at top (sqin)\r\n"), std::string::npos);
    EXPECT_NE(uscs.find(" = Section circular pile diameter at top (in)\r\n"), std::string::npos);
    EXPECT_NE(uscs.find(" = AISC Section wall thickness at top (in)\r\n"), std::string::npos);
    EXPECT_NE(uscs.find("7 = Elastic-plastic strong AISC section\r\n"), std::string::npos);
    EXPECT_NE(uscs.find(" = Section moment capacity (in-lb)\r\n0 = AISC Section Type\r\n"), std::string::npos);
    EXPECT_NE(uscs.find("\r\nW\r\n\r\n"), std::string::npos); // family name, then the empty shape name
    EXPECT_NE(uscs.find(" = Modulus of casing( psi)\r\n"), std::string::npos);

    InputTables tables;
    SetUnits(*data, tables, SIUnits);
    const std::string si = SectionsText(*data);
    EXPECT_NE(si.find(" = Section area at top (sq mm)\r\n"), std::string::npos);
    EXPECT_NE(si.find(" = Section circular pile width at top (mm)\r\n"), std::string::npos);
    EXPECT_NE(si.find(" = AISC Section wall thickness (mm)\r\n"), std::string::npos);
    EXPECT_NE(si.find(" = Section moment capacity (kN-m)\r\n"), std::string::npos);
    EXPECT_NE(si.find(" = Modulus of casing (kPa)\r\n"), std::string::npos);
    EXPECT_NE(si.find(" = Section length (m)\r\n"), std::string::npos);
    EXPECT_EQ(si.find("(in"), std::string::npos);
    EXPECT_EQ(si.find("(psi)"), std::string::npos);
}

TEST_F(SectionsBlockTest, UndefinedElasticShapeWarnsAndReadsAsEmptyCircle)
{
    auto data = Problem(1);
    SectionRec& s = data->SectionData[1];
    s.i_Geometric_Shape = 0;
    s.ElasticSectionModulus = 3e6L;
    s.SectEWidthTop = 10;
    s.SectEInertiaBot = 99;
    const std::string text = SectionsText(*data);
    EXPECT_NE(text.find("-2 = Undefined Elastic circular section\r\n 3.00000000000000E+0006 = Elastic modulus (psi)\r\n"
                        " 1.00000000000000E+0001 = Section circular pile width at top (in)\r\n"),
              std::string::npos);
    EXPECT_NE(text.find(" 9.90000000000000E+0001 = Section MOI at bottom (in^4)\r\n"), std::string::npos);

    const LoadedInput in = SaveAndLoad(*data);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].first, ReadMessageKind::Warning);
    EXPECT_EQ(messages.messages[0].second, UndefinedShapeWarning);
    const SectionRec& back = in.data->SectionData[1];
    EXPECT_EQ(back.i_Geometric_Shape, 2);
    EXPECT_EQ(back.ElasticSectionModulus, 3e6L);
    EXPECT_EQ(back.SectEWidthTop, 0);
    EXPECT_EQ(back.SectEInertiaBot, 0);
    EXPECT_TRUE(in.data->ElasticSectionsOnly);
}

// A later SECTIONS block defines the sections anew: what it leaves unsaid takes the defaults of a new problem
// in the file's units, as if the earlier block had never been there, and no section the earlier block gave
// beyond the later one's count remains. Here section 1 loses its shape to code 0, which has no lines.
TEST_F(SectionsBlockTest, ALaterBlockDefinesTheSectionsAnew)
{
    const std::string earlier = "SECTIONS\n2\n1\n11\n10\n1\n29000000\n12\n14\n16\n18\n144\n150\n1728\n1800\n"
                                "2\n11\n5\n2\n29000000\n20\n20\n314\n314\n7854\n7854\n";
    const std::string later = "SECTIONS\n1\n1\n11\n10\n0\n3000000\n";
    for (const char* units : {"USCS", "SI"}) {
        SCOPED_TRACE(units);
        const std::string head = std::string("KALNOP10\nOPTIONS\nUnits ") + units + "\nComputeEIOnly YES\nEND OPTIONS\n";
        const LoadedInput both = Load(Write("both.kn10d", head + earlier + later + "END\n"));
        const LoadedInput alone = Load(Write("alone.kn10d", head + later + "END\n"));
        for (int s = 1; s <= MaxSections; ++s)
            EXPECT_TRUE(both.data->SectionData[s] == alone.data->SectionData[s]) << "section " << s;
        EXPECT_EQ(both.data->SectionData[1].SectEWidthTop, 0);
        EXPECT_EQ(both.data->SectionData[1].SectEInertiaBot, 0);
        EXPECT_EQ(both.data->GetPileLength(), alone.data->GetPileLength());
        EXPECT_EQ(InputFileText(*both.data, *both.tables), InputFileText(*alone.data, *alone.tables));
    }
}

// Where the format's writer and reader once disagreed, a save and a load now keep the values.
TEST_F(SectionsBlockTest, ValuesTheFormerWriterLostComeBack)
{
    auto data = Problem(6);
    SectionRec& tensile = data->SectionData[1];
    tensile.i_SectionType = 1;
    tensile.b_UseDefaultConcTensileStrength = false;
    tensile.SectConcTensStrength = 420;
    SectionRec& manual = data->SectionData[2];
    manual.i_SectionType = 2;
    manual.i_SectRebarPattern = 2;
    manual.i_SectNumBars = 0;
    manual.i_ManualNumBars = 2;
    manual.ia_ManualSectBarNdx[2] = 7;
    manual.are_SectBarXc[2] = 5;
    SectionRec& bare = data->SectionData[3];
    bare.i_SectionType = 0;
    bare.i_SectRebarPattern = 1;
    bare.i_SectNumBars = 0;
    bare.b_SectConfined = true;
    bare.SectConfSpacing = 7;
    SectionRec& both = data->SectionData[4];
    both.i_SectionType = 13;
    both.b_InpNLEI_InputMvsEI = both.b_InpNLEI_InputMvsCurv = true;
    SectionRec& neither = data->SectionData[5];
    neither.i_SectionType = 13;
    SectionRec& plastic = data->SectionData[6];
    plastic.i_SectionType = 12;
    plastic.i_Geometric_Shape = 0;
    plastic.ElasticSectionModulus = 1234;
    plastic.SectBotShearCapacity = 55;

    const std::string text = SectionsText(*data);
    // Each type-13 section has one type line, whatever its flags.
    EXPECT_EQ(text.find("-13 = "), std::string::npos);
    const std::size_t firstType13 = text.find("\r\n13 = Section type");
    ASSERT_NE(firstType13, std::string::npos);
    const std::size_t secondType13 = text.find("\r\n13 = Section type", firstType13 + 1);
    ASSERT_NE(secondType13, std::string::npos);
    EXPECT_EQ(text.find("\r\n13 = Section type", secondType13 + 1), std::string::npos);
    EXPECT_LT(text.find("\r\n5 = Section Number"), secondType13);
    const LoadedInput in = SaveAndLoad(*data);
    const TProgramData& d = *in.data;
    EXPECT_FALSE(d.SectionData[1].b_UseDefaultConcTensileStrength);
    EXPECT_EQ(d.SectionData[1].SectConcTensStrength, 420);
    EXPECT_FALSE(tensile.b_UseDefaultConcTensileStrength); // saving leaves the data alone
    EXPECT_EQ(d.SectionData[2].i_ManualNumBars, 2);
    EXPECT_EQ(d.SectionData[2].ia_ManualSectBarNdx[2], 7);
    EXPECT_EQ(d.SectionData[2].are_SectBarXc[2], 5);
    EXPECT_TRUE(d.SectionData[3].b_SectConfined);
    EXPECT_EQ(d.SectionData[3].SectConfSpacing, 7);
    EXPECT_TRUE(d.SectionData[4].b_InpNLEI_InputMvsEI);
    EXPECT_FALSE(d.SectionData[4].b_InpNLEI_InputMvsCurv);
    EXPECT_TRUE(d.SectionData[5].b_InpNLEI_InputMvsEI);
    EXPECT_EQ(d.SectionData[6].i_SectionType, 12);
    EXPECT_EQ(d.SectionData[6].i_Geometric_Shape, 0);
    EXPECT_EQ(d.SectionData[6].ElasticSectionModulus, 1234);
    EXPECT_EQ(d.SectionData[6].SectBotShearCapacity, 55);
}

// New data, saved and opened, writes the same text again and opens without a warning.
TEST_F(SectionsBlockTest, NewProblemReadsBackAsItself)
{
    for (const int type : {2, 3}) {
        SCOPED_TRACE(type);
        auto data = std::make_unique<TProgramData>();
        data->i_AnalysisType = type;
        const InputTables tables;
        const std::string text = InputFileText(*data, tables);
        const LoadedInput in = Load(Write("new.kn10d", text));
        EXPECT_TRUE(messages.messages.empty());
        EXPECT_EQ(InputFileText(*in.data, *in.tables), text);
        messages.messages.clear();
    }
}

TEST_F(SectionsBlockTest, ElasticSectionsOnlyWhenEveryTypeIs11)
{
    auto data = Problem(2);
    data->SectionData[1].i_Geometric_Shape = 9;
    data->SectionData[2].i_Geometric_Shape = 2;
    EXPECT_TRUE(SaveAndLoad(*data).data->ElasticSectionsOnly);
    EXPECT_EQ(SectionsText(*data).find("Shear capacity"), std::string::npos);
    data->SectionData[2].i_SectionType = 13;
    data->SectionData[2].b_InpNLEI_InputMvsCurv = true;
    EXPECT_NE(SectionsText(*data).find("\r\n-13 = Section type =  input nonlinear EI, moment vs. curvature\r\n"),
              std::string::npos);
    EXPECT_FALSE(SaveAndLoad(*data).data->ElasticSectionsOnly);
}

TEST_F(SectionsBlockTest, FaultyBlocksAreRefusedNamingTheProblem)
{
    // One elastic section without lines after its type, for cases that fail before them.
    const std::string one = "SECTIONS\n1\n1\n";
    struct Case {
        std::string body;
        std::string expected;
    };
    const Case cases[] = {
        {"SECTIONS\n21\n", "The number of sections is 21, outside 1 to 20"},
        {"SECTIONS\n0\n", "The number of sections is 0, outside 1 to 20"},
        {"SECTIONS\n2\n1\n11\n1\n9\n1\n1\n1\n1\n1\n1\n1\n3\n", "section number 3\r\rThe input data appears to be "
                                                            "out-of-order.\r\rKalno is expecting to read the data for "
                                                            "section 2"},
        {one + std::to_string(SectionType::Last + 1) + "\n",
         "The section type of section 1 is " + std::to_string(SectionType::Last + 1) + ", outside 0 to " +
             std::to_string(SectionType::Last)},
        {one + "-5\n", "The section type of section 1 is -5"},
        {one + "11\n1\n10\n", "The elastic shape code of section 1 is 10"},
        {one + "17\n1\n1\n13\n", "The steel shape family of section 1 is 13, outside 0 to 12"},
        {one + "11\n1\n7\n1\n-1\n", "The steel shape family of section 1 is -1"},
        {one + "1\n1\n1\n1\n1\n1\nUse default concrete tensile strength\nUse internal stress-strain curve for "
               "concrete\nNo rebar\nConfined Section\n1\n169\n",
         "bar size of the confinement of section 1 is 169, beyond the 168 bars"},
        {one + "2\n1\n1\n1\n1\n1\n1\n1\n1\nUse default concrete tensile strength\nInput stress-strain curve for "
               "concrete\n101\n",
         "number of concrete stress-strain points of section 1 is 101, more than the maximum of 100"},
        {one + "2\n1\n1\n1\n1\n1\n1\n1\n1\nUse default concrete tensile strength\nUse internal stress-strain curve "
               "for concrete\nRebar Arrangement Not Same As Section Above\nRebar in circle\n1\n1\n8\n1\n169\n",
         "bar size of section 1 is 169, beyond the 168 bars"},
        {one + "2\n1\n1\n1\n1\n1\n1\n1\n1\nUse default concrete tensile strength\nUse internal stress-strain curve "
               "for concrete\nRebar Arrangement Not Same As Section Above\nRebar in layout manual\n1\n1\n0\n301\n",
         "number of manual bars of section 1 is 301, more than the maximum of 300"},
        {one + "2\n1\n1\n1\n1\n1\n1\n1\n1\nUse default concrete tensile strength\nUse internal stress-strain curve "
               "for concrete\nRebar Arrangement Not Same As Section Above\nRebar in layout manual\n1\n1\n0\n1\n"
               "1\t200\t1\t1\t0\t0\n",
         "bar size of a manual bar of section 1 is 200"},
        {one + "5\n1\n1\n1\n1\n1\nUse default concrete tensile strength\nUse internal stress-strain curve for "
               "concrete\nAutoposition strands\n7\n",
         "strand family of section 1 is 7, outside -1 to 6"},
        {one + "5\n1\n1\n1\n1\n1\nUse default concrete tensile strength\nUse internal stress-strain curve for "
               "concrete\nAutoposition strands\n0\n7\n",
         "strand size index of section 1 is 7, outside 0 to 6"},
        {one + "5\n1\n1\n1\n1\n1\nUse default concrete tensile strength\nUse internal stress-strain curve for "
               "concrete\nAutoposition strands\n0\n0\n301\n",
         "number of strands of section 1 is 301, more than the maximum of 300"},
        {one + "5\n1\n1\n1\n1\n1\nUse default concrete tensile strength\nUse internal stress-strain curve for "
               "concrete\nManually-positioned strands\n0\n301\n",
         "number of strands of section 1 is 301"},
        {one + "5\n1\n1\n1\n1\n1\nUse default concrete tensile strength\nUse internal stress-strain curve for "
               "concrete\nManually-positioned strands\n6\n1\n1\n0\n1\t4\t0\t0\n",
         "strand size index of section 1 is 4, outside 0 to 3"},
        {one + "13\n1\n1\n1\n101\n", "number of axial thrusts of section 1 is 101, more than the maximum of 100"},
        {one + "-13\n1\n1\n1\n1\n0\n151\n",
         "number of points of thrust level 1 of section 1 is 151, more than the maximum of 150"},
        {one + "4\n1\n1\n1\n", "line 13"},
        {one + "4\n1\n1\n1\n1\nx\n", "line 14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const std::string message = ErrorOf(c.body);
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        EXPECT_NE(message.find("case.kn10d"), std::string::npos) << message;
    }
    // The section number is compared by value.
    EXPECT_EQ(ErrorOf("SECTIONS\n2\n1.0\n4\n1\n1\n1\n1\n1\n1\n2.0\n4\n1\n1\n1\n1\n1\n1\n"), "");
}

TEST_F(SectionsBlockTest, WriterRefusesWhatCouldNotBeReadBack)
{
    const std::vector<std::pair<std::function<void(TProgramData&)>, std::string>> cases = {
        {[](TProgramData& d) { d.i_NumSections = 21; }, "number of sections is 21"},
        {[](TProgramData& d) { d.i_NumSections = 0; }, "number of sections is 0"},
        {[](TProgramData& d) { d.SectionData[1].i_SectionType = SectionType::Last + 1; },
         "section type of section 1 is " + std::to_string(SectionType::Last + 1)},
        {[](TProgramData& d) { d.SectionData[1].i_SectionType = -13; }, "section type of section 1 is -13"},
        {[](TProgramData& d) {
             d.SectionData[1].i_SectionType = 3;
             d.SectionData[1].i_CoreType = 5;
         },
         "core type of section 1 is 5, outside 0 to 4"},
        {[](TProgramData& d) {
             d.SectionData[1].i_SectionType = 17;
             d.SectionData[1].AISCitype = 13;
         },
         "steel shape family of section 1 is 13"},
        {[](TProgramData& d) {
             d.SectionData[1].i_Geometric_Shape = 7;
             d.SectionData[1].AISCitype = -1;
         },
         "steel shape family of section 1 is -1"},
        {[](TProgramData& d) {
             d.SectionData[1].i_SectionType = 1;
             d.SectionData[1].i_SectBarSize = 169;
         },
         "bar size of section 1 is 169"},
        {[](TProgramData& d) {
             d.SectionData[1].i_SectionType = 7;
             d.SectionData[1].i_StrandFamilyType = 7;
         },
         "strand family of section 1 is 7"},
        {[](TProgramData& d) {
             d.SectionData[1].i_SectionType = 7;
             d.SectionData[1].i_StrandFamilyType = 6;
             d.SectionData[1].i_StrandSizeNdxInFamily = 4;
         },
         "strand size index of section 1 is 4"},
        {[](TProgramData& d) {
             d.SectionData[1].i_SectionType = 7;
             d.SectionData[1].i_SectNumStrands = 301;
         },
         "number of strands of section 1 is 301"},
        {[](TProgramData& d) {
             d.SectionData[1].i_SectionType = 13;
             d.SectionData[1].i_InpNLEI_Num_AxialThrusts = 1;
             d.SectionData[1].i_InpNLEI_NumPointsPerThrust[1] = 151;
         },
         "points of thrust level 1 of section 1 is 151"},
        {[](TProgramData& d) {
             d.SectionData[1].i_SectionType = 17;
             d.SectionData[1].AISCname = "W8\r\nX10";
         },
         "steel shape name of section 1 holds a line break"},
    };
    for (const auto& [spoil, expected] : cases) {
        auto data = Problem(1);
        spoil(*data);
        const InputTables tables;
        try {
            InputFileText(*data, tables);
            ADD_FAILURE() << "written: " << expected;
        } catch (const EInputFileError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}

} // namespace
