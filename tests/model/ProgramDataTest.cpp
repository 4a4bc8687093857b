#include "model/ProgramData.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

static_assert(sizeof(TProgramData) < 64 * 1024, "the sections must live on the heap");

TEST(ProgramData, DefaultsOfANewObject)
{
    const auto data = std::make_unique<TProgramData>();
    EXPECT_EQ(data->Units(), USCSUnits);
    EXPECT_EQ(data->i_EngrUnits(), USCSUnits);
    EXPECT_FALSE(data->UnitsApplied);
    EXPECT_TRUE(data->ElasticSectionsOnly);
    EXPECT_EQ(data->FileName, "New Kalno (USCS units).kn10d");
    EXPECT_EQ(data->Title1, "Project Name: ");
    EXPECT_EQ(data->Title2, "Job Number: ");
    EXPECT_EQ(data->Title3, "Client: ");
    EXPECT_EQ(data->Title4, "Engineer: ");
    EXPECT_EQ(data->Title5, "Description: ");
    EXPECT_EQ(data->FileVersion, TKalnoVersion::KNvKalno10);
    EXPECT_EQ(data->PrestressStrands, TPrestressStrandType::ps270);
    EXPECT_EQ(data->i_section, 1);
    EXPECT_EQ(data->i_NumSections, 1);

    struct IntCase {
        const char* name;
        int actual;
        int expected;
    };
    const IntCase ints[] = {
        {"i_AnalysisType", data->i_AnalysisType, 3},
        {"i_NumPileIncrements", data->i_NumPileIncrements, 100},
        {"i_IterationsLimit", data->i_IterationsLimit, 500},
        {"i_LinePrintingIncrement", data->i_LinePrintingIncrement, 1},
        {"i_NumCyclesOfLoading", data->i_NumCyclesOfLoading, 0},
        {"i_AxialThrustLoads", data->i_AxialThrustLoads, 0},
        {"i_NumberAxialThrustLoads", data->i_NumberAxialThrustLoads, 20},
        {"i_Num_K_points", data->i_Num_K_points, 10},
        {"i_PushoverAnalysis_BC_Type", data->i_PushoverAnalysis_BC_Type, 2},
        {"i_PushoverAnalysis_Distribution_Method", data->i_PushoverAnalysis_Distribution_Method, 1},
        {"i_PushoverNumberSteps", data->i_PushoverNumberSteps, 10},
        {"i_BucklingNumberSteps", data->i_BucklingNumberSteps, 10},
        {"i_PileBuckling_BCType", data->i_PileBuckling_BCType, 0},
        {"b_UseLayeringCorrection", data->b_UseLayeringCorrection, 1},
        {"b_UseinSoilsofSameType", data->b_UseinSoilsofSameType, 1},
        {"b_ComputeInterBatterandSoilMovement", data->b_ComputeInterBatterandSoilMovement, 1},
        {"b_IncludeZeroValue", data->b_IncludeZeroValue, 1},
        {"b_UseEmbeddedViewer", data->b_UseEmbeddedViewer, 1},
        {"b_UseCyclicLoading", data->b_UseCyclicLoading, 0},
        {"b_UseLRFD", data->b_UseLRFD, 0},
        {"b_SectionDataLoaded", data->b_SectionDataLoaded, 0},
    };
    for (const auto& c : ints)
        EXPECT_EQ(c.actual, c.expected) << c.name;

    struct RealCase {
        const char* name;
        Real actual;
        Real expected;
    };
    const RealCase reals[] = {
        {"ConvergenceTolerance", data->ConvergenceTolerance, 1.0e-5L},
        {"MaximumDeflectionLimit", data->MaximumDeflectionLimit, 100.0L},
        {"MaximumPercentValue", data->MaximumPercentValue, 0.9L},
        {"MinimumPercentValue", data->MinimumPercentValue, -0.9L},
        {"Pushover_Max_Deflection", data->Pushover_Max_Deflection, 1.0L},
        {"Pushover_Min_Deflection", data->Pushover_Min_Deflection, 0.0001L},
        {"GroundSurfaceElevation", data->GroundSurfaceElevation, 0},
        {"TotalPileLength", data->TotalPileLength, 0},
    };
    for (const auto& c : reals)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(ProgramData, SectionSlotsOfANewObject)
{
    const auto data = std::make_unique<TProgramData>();
    for (int i = 1; i <= MaxSections; ++i) {
        for (const SectionRec* s : {&data->SectionData[i], &data->EditSection[i]}) {
            SCOPED_TRACE(i);
            EXPECT_EQ(s->i_SectionType, 11);
            EXPECT_EQ(s->SectFpc, 4000);
            EXPECT_EQ(s->SectRebarCover, 3.0L);
            EXPECT_EQ(s->SectFyBar, 60000);
            EXPECT_EQ(s->SectRebarModulus, 29000000);
            EXPECT_EQ(s->i_SectNumBars, 12);
            EXPECT_EQ(s->i_SectBarSize, 6);
            EXPECT_EQ(s->i_SectNumStrands, 8);
            EXPECT_EQ(s->i_StrandFamilyType, -1);
            EXPECT_EQ(s->SectConfEsuBar, 0.09L);
            EXPECT_TRUE(s->b_SectRebarInCircle);
            EXPECT_TRUE(s->b_FillCoreWithConcrete);
        }
    }
    // Only the first committed section has a size and one thrust level.
    EXPECT_EQ(data->SectionData[1].SectLength, 50);
    EXPECT_EQ(data->SectionData[1].SectWidthDiameter, 36);
    EXPECT_EQ(data->SectionData[1].i_InpNLEI_Num_AxialThrusts, 1);
    EXPECT_EQ(data->EditSection[1].i_InpNLEI_Num_AxialThrusts, 0);
    EXPECT_EQ(data->EditSection[1].SectLength, 0);
    for (int i = 2; i <= MaxSections; ++i) {
        EXPECT_EQ(data->SectionData[i].SectLength, 0);
        EXPECT_EQ(data->SectionData[i].SectWidthDiameter, 0);
        EXPECT_EQ(data->SectionData[i].i_InpNLEI_Num_AxialThrusts, 0);
    }
    EXPECT_EQ(data->GetPileLength(), 50);

    // The editor's buffer stays all zero.
    EXPECT_EQ(data->SectionBuffer->i_SectionType, 0);
    EXPECT_EQ(data->SectionBuffer->SectFpc, 0);
    EXPECT_EQ(data->SectionBuffer->i_StrandFamilyType, 0);
}

TEST(ProgramData, SectionAndBarIndexesAreChecked)
{
    auto data = std::make_unique<TProgramData>();
    EXPECT_THROW(data->SectionData[0], std::out_of_range);
    EXPECT_THROW(data->SectionData[21], std::out_of_range);
    EXPECT_THROW(data->EditSection[21], std::out_of_range);
    EXPECT_THROW(data->SectionData[1].are_SectBarXc[301], std::out_of_range);
    EXPECT_THROW(data->SectionData[1].Sect_InpNLEI_EI[151][1], std::out_of_range);
    EXPECT_THROW(data->SectionData[1].Sect_InpNLEI_EI[150][101], std::out_of_range);
    EXPECT_NO_THROW(data->SectionData[20].Sect_InpNLEI_EI[150][100] = 1);
}

TEST(ProgramData, CopiesAreDeep)
{
    const auto data = std::make_unique<TProgramData>();
    auto copy = std::make_unique<TProgramData>(*data);
    EXPECT_TRUE(*copy == *data);
    copy->SectionData[3].are_SectBarYc[7] = 2.5L;
    copy->SectionBuffer->SectFpc = 1;
    EXPECT_EQ(data->SectionData[3].are_SectBarYc[7], 0);
    EXPECT_EQ(data->SectionBuffer->SectFpc, 0);
    EXPECT_FALSE(*copy == *data);
    *copy = *data;
    EXPECT_TRUE(*copy == *data);
}

} // namespace
