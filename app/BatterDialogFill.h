#pragma once

#include "model/ProgramData.h"

#include <string>

// What the Data menu puts into the ground slope and batter dialog before it shows it: the pile-head
// elevation label (the top of the first soil layer) and each angle with the radio item it selects
// (0 for a zero angle, 1 otherwise).
struct BatterDialogFill {
    std::string elevationText;
    Real groundSlope = 0;
    int groundSlopeItem = 0;
    Real batter = 0;
    int batterItem = 0;
};

BatterDialogFill BatterDialogFillFor(const TProgramData& data, Real topOfFirstLayer);
