#include "model/ProgramData.h"

#include <utility>

TProgramData::TProgramData(std::string newFileName) : FileName(std::move(newFileName))
{
    // The boxed sections start all zero.
    for (int i = 1; i <= MaxSections; ++i) {
        SectionData[i].SetNonZeroDefaults();
        EditSection[i].SetNonZeroDefaults();
    }
    SectionData[1].i_InpNLEI_Num_AxialThrusts = 1;
    SectionData[1].SectLength = 50;
    SectionData[1].SectWidthDiameter = 36;
}

Real TProgramData::GetPileLength() const
{
    Real sum = 0;
    for (int i = 1; i <= MaxSections; ++i)
        sum += SectionData[i].SectLength;
    return sum;
}
