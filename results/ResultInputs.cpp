#include "results/ResultInputs.h"

#include "model/ProgramData.h"

ResultInputs ResultSettingsFrom(const TProgramData& data)
{
    ResultInputs inputs;
    inputs.Units = data.Units();
    inputs.EngrUnits = data.i_EngrUnits();
    inputs.b_CaptionValid = data.b_CaptionValid;
    inputs.b_InputLoadTestData = data.b_InputLoadTestData;
    inputs.b_DisplayInputLoadTestData = data.b_DisplayInputLoadTestData;
    inputs.b_ComputeUsingOneSoilMovement = data.b_ComputeUsingOneSoilMovement;
    inputs.b_ComputeUsingMultipleSoilMovements = data.b_ComputeUsingMultipleSoilMovements;
    inputs.b_ComputeUsingOneDistributedLoad = data.b_ComputeUsingOneDistributedLoad;
    inputs.b_ComputeUsingMultipleDistributedLoads = data.b_ComputeUsingMultipleDistributedLoads;
    inputs.b_UseLRFD = data.b_UseLRFD;
    inputs.b_UsePYMod = data.b_UsePYMod;
    inputs.TotalPileLength = data.TotalPileLength;
    for (int s = 1; s <= data.i_NumSections && s <= MaxSections; ++s)
        inputs.SectionLengths.push_back(data.SectionData[s].SectLength);
    return inputs;
}
