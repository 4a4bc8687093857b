#include "results/ResultInputs.h"

#include "model/ProgramData.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultInputs, SettingsComeFromTheDataModel)
{
    TProgramData data;
    data.i_NumSections = 2;
    data.SectionData[1].SectLength = 20;
    data.SectionData[2].SectLength = 15;
    data.SectionData[3].SectLength = 99; // not in use
    data.b_CaptionValid = true;
    data.b_ComputeUsingMultipleSoilMovements = true;
    data.b_UsePYMod = true;
    data.TotalPileLength = 33;
    ResultInputs inputs = ResultSettingsFrom(data);
    EXPECT_EQ(inputs.Units, 1);
    EXPECT_EQ(inputs.EngrUnits, 1);
    EXPECT_TRUE(inputs.b_CaptionValid);
    EXPECT_TRUE(inputs.b_ComputeUsingMultipleSoilMovements);
    EXPECT_FALSE(inputs.b_ComputeUsingOneSoilMovement);
    EXPECT_TRUE(inputs.b_UsePYMod);
    EXPECT_FALSE(inputs.b_UseLRFD);
    EXPECT_EQ(inputs.TotalPileLength, 33);
    EXPECT_EQ(inputs.SectionLengths, (std::vector<Real>{20, 15}));
}

} // namespace
