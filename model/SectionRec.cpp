#include "model/SectionRec.h"

#include <memory>

void SectionRec::SetDefaults()
{
    static const auto zero = std::make_unique<const SectionRec>();
    *this = *zero;
    SetNonZeroDefaults();
}

void SectionRec::SetNonZeroDefaults()
{
    i_SectionType = 11;
    // A section without a shape would be written as the undefined shape, which reads back as a circular one:
    // a new section is circular, so that it reads back as itself.
    i_Geometric_Shape = 2;
    b_UseDefaultConcTensileStrength = true;
    SectFpc = 4000;
    SectMaxAggSize = 0.75L;
    b_SectRebarInCircle = true;
    SectRebarCover = 3.0L;
    SectFyBar = 60000;
    SectRebarModulus = 29000000;
    i_SectRebarNumberX = 2;
    i_SectRebarNumberY = 2;
    i_SectConfLegsX = 2;
    i_SectConfLegsY = 2;
    SectConfFyBar = 60000;
    SectConfFuFyBar = 1.25L;
    SectConfEshBar = 0.0125L;
    SectConfEsuBar = 0.09L;
    i_SectNumBars = 12;
    i_SectBarSize = 6;
    i_SectNumBarsInBundle = 1;
    b_AutoPositionStrands = true;
    i_StrandFamilyType = -1;
    i_SectNumStrands = 8;
    b_FillCoreWithConcrete = true;
    SectFyCasing = 36000;
    SectPileCasingModulus = 29000000;
    SectFyCore = 36000;
    SectEmodCore = 29000000;
}
