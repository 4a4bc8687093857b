#include "model/ProgramData.h"

#include <array>
#include <memory>
#include <utility>

TProgramData::TProgramData(std::string newFileName) : FileName(std::move(newFileName))
{
    // Every slot starts as a shared default section, which takes memory only as slots are written: one for
    // the first section of a new problem, one for all the others.
    static const std::shared_ptr<const SectionRec> slot = [] {
        auto s = std::make_shared<SectionRec>();
        s->SetNonZeroDefaults();
        return s;
    }();
    static const std::shared_ptr<const SectionRec> first = [] {
        auto s = std::make_shared<SectionRec>(*slot);
        s->i_InpNLEI_Num_AxialThrusts = 1;
        s->SectLength = 50;
        s->SectWidthDiameter = 36;
        return s;
    }();
    SectionData->Share(slot);
    SectionData->Share(1, first);
    EditSection->Share(slot);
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
    // A record is large: it is compared only where it is not the very object of the defaults, and a slot that
    // shares its value with the slot before, on both sides, was kept with that slot.
    const SectionArray& kept = *SectionData;
    const SectionArray& wanted = *defaults.SectionData;
    for (int s = 1; s <= MaxSections; ++s) {
        if (s > 1 && &kept[s] == &kept[s - 1] && &wanted[s] == &wanted[s - 1])
            continue;
        if (&kept[s] != &wanted[s] && !(kept[s] == wanted[s]))
            SectionData[s] = wanted[s];
    }
}

Real TProgramData::GetPileLength() const
{
    Real sum = 0;
    for (int i = 1; i <= MaxSections; ++i)
        sum += SectionData[i].SectLength;
    return sum;
}
