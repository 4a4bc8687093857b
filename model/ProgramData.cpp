#include "model/ProgramData.h"

#include <array>
#include <memory>
#include <utility>

TProgramData::TProgramData(std::string newFileName) : FileName(std::move(newFileName))
{
    // Every slot starts as one shared default section, which takes memory only as slots are written.
    static const std::shared_ptr<const SectionRec> slot = [] {
        auto s = std::make_shared<SectionRec>();
        s->SetNonZeroDefaults();
        return s;
    }();
    SectionData->Share(slot);
    EditSection->Share(slot);
    SectionData[1].i_InpNLEI_Num_AxialThrusts = 1;
    SectionData[1].SectLength = 50;
    SectionData[1].SectWidthDiameter = 36;
}

void TProgramData::ResetSectionsToDefaults()
{
    // One new problem per unit system, made once: only its sections are read.
    static const auto fresh = [] {
        std::array<std::unique_ptr<TProgramData>, NoUnits> problems;
        for (int units = USCSUnits; units <= NoUnits; ++units) {
            problems[static_cast<std::size_t>(units - 1)] = std::make_unique<TProgramData>();
            problems[static_cast<std::size_t>(units - 1)]->ConvertScalarsAndSections(units);
        }
        return problems;
    }();
    const TProgramData& defaults = *fresh[static_cast<std::size_t>(ClampUnitSystem(fUnits) - 1)];
    const SectionArray& kept = *SectionData;
    for (int s = 1; s <= MaxSections; ++s)
        if (!(kept[s] == defaults.SectionData[s]))
            SectionData[s] = defaults.SectionData[s];
}

Real TProgramData::GetPileLength() const
{
    Real sum = 0;
    for (int i = 1; i <= MaxSections; ++i)
        sum += SectionData[i].SectLength;
    return sum;
}
