#pragma once

#include "model/InputCodes.h"
#include "model/SectionRec.h"

// A drilled shaft of 300 manual bars on a concrete curve of 100 points: the longest section of the usual kind
// in an input file.
inline void FillDrilledShaft(SectionRec& s)
{
    s.i_SectionType = SectionType::DrilledShaft;
    s.SectWidthDiameter = 36;
    s.b_InputConcreteStressStrain = true;
    s.i_SectConcSSpnts = MaxConcretePoints;
    for (int j = 1; j <= MaxConcretePoints; ++j) {
        s.SectConcStrain[j] = j * 0.00003L;
        s.SectConcStress[j] = 4000.0L * j / MaxConcretePoints;
    }
    s.b_SectRebarInCircle = false;
    s.i_SectRebarPattern = 2;
    s.i_ManualNumBars = MaxSectionBars;
    for (int j = 1; j <= MaxSectionBars; ++j) {
        s.ia_ManualSectBarNdx[j] = 6;
        s.are_SectBarDiam[j] = 0.75L;
        s.are_SectBarArea[j] = 0.44L;
        s.are_SectBarXc[j] = j / 30.0L - 5;
        s.are_SectBarYc[j] = 5 - j / 31.0L;
    }
}
