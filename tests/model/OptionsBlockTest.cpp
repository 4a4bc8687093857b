#include "InputFileTestSupport.h"

#include "model/UnitConversion.h"

namespace {

struct OptionsCase {
    const char* name;
    std::function<void(TProgramData&)> set;
};

class OptionsBlock : public InputFileFolder, public ::testing::WithParamInterface<OptionsCase> {};

// Every option the block carries comes back as written, in both unit systems.
TEST_P(OptionsBlock, RoundTrip)
{
    for (int units : {USCSUnits, SIUnits}) {
        SCOPED_TRACE(units);
        auto data = std::make_unique<TProgramData>(Path("o.kn10d").string());
        InputTables tables;
        SetUnits(*data, tables, units);
        GetParam().set(*data);
        // The reader derives these from the lines it reads.
        data->UnitsApplied = true;
        data->b_PrintFullEIReportTable = !data->b_PrintSummaryOnly;
        if (!data->b_UseCyclicLoading)
            data->i_NumCyclesOfLoading = 1;
        // Reals of a file pass through double precision.
        for (Real* v : {&data->ConvergenceTolerance, &data->MaximumDeflectionLimit})
            *v = static_cast<double>(*v);
        SaveInputFile(*data, tables, "", nullptr);

        LoadedInput back = Load(Path("o.kn10d"));
        EXPECT_TRUE(messages.messages.empty());
        back.data->TitleFileName = data->TitleFileName;
        EXPECT_TRUE(*back.data == *data);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, OptionsBlock,
    ::testing::Values(
        OptionsCase{"Defaults", [](TProgramData&) {}},
        OptionsCase{"AllFlagsOn",
                    [](TProgramData& d) {
                        d.b_UseLRFD = true;
                        d.b_UsePYMod = true;
                        d.b_UseTipShearResistance = true;
                        d.b_ComputeFoundationStiffness = true;
                        d.b_ComputePushoverAnalysis = true;
                        d.b_ComputePileBucklingAnalysis = true;
                        d.b_PrintPYCurvesForVerification = true;
                        d.b_PrintSummaryOnly = true;
                        d.b_PrintNarrowReport = true;
                        d.b_ComputeUsingOneDistributedLoad = true;
                        d.b_ComputeUsingMultipleSoilMovements = true;
                        d.Pushover_Max_Deflection = 0.5;
                        d.Pushover_Min_Deflection = 0.125;
                    }},
        OptionsCase{"LayeringOffAndOppositeDirectionOff",
                    [](TProgramData& d) {
                        d.b_UseLayeringCorrection = false;
                        d.b_UseinSoilsofSameType = false;
                        d.b_ComputeInterBatterandSoilMovement = false;
                    }},
        OptionsCase{"CyclicWithControls",
                    [](TProgramData& d) {
                        d.b_UseCyclicLoading = true;
                        d.i_NumCyclesOfLoading = 250;
                        d.i_NumPileIncrements = 300;
                        d.i_IterationsLimit = 999;
                        d.MaximumDeflectionLimit = 12.5;
                        d.ConvergenceTolerance = 1e-6;
                        d.i_LinePrintingIncrement = 7;
                    }},
        OptionsCase{"ShearWithSpiralsAndEurocode",
                    [](TProgramData& d) {
                        d.b_ComputeShearCapacity = true;
                        d.i_ShearSteelTypeIndex = 1;
                        d.b_ComputeAutomaticInteractionDiagram = true;
                        d.i_LRFDRuleIndex = 2;
                    }},
        OptionsCase{"ShearWithTiesAndAci",
                    [](TProgramData& d) {
                        d.b_ComputeShearCapacity = true;
                        d.b_ComputeAutomaticInteractionDiagram = true;
                        d.i_LRFDRuleIndex = 1;
                        d.i_AnalysisType = 2;
                        d.MinimumPercentValue = -0.5;
                        d.MaximumPercentValue = 0.75;
                    }}),
    [](const ::testing::TestParamInfo<OptionsCase>& info) { return std::string(info.param.name); });

TEST(OptionsBlockWriter, OutOfRangeCodesStillReadBack)
{
    auto data = std::make_unique<TProgramData>();
    InputTables tables;
    data->b_ComputeShearCapacity = true;
    data->i_ShearSteelTypeIndex = 5;
    data->b_ComputeAutomaticInteractionDiagram = true;
    data->i_LRFDRuleIndex = 7;
    const std::string text = InputFileText(*data, tables, nullptr);
    EXPECT_NE(text.find("ComputeShearCapacity YES\r\nTies\r\nComputeInteraction YES\r\nAASHTO\r\nEND OPTIONS\r\n"),
              std::string::npos);
}

} // namespace
