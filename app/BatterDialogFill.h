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

// What the dialog's schematic shows, in words, by which a screen reader names it: the pile's batter, the ground's
// slope (degrees), where the pile head stands (`pileHeadElevation` above the ground when positive) and the forces
// drawn at the head, along and across the pile or, in LRFD analysis, horizontal and vertical.
std::string BatterSchematicText(Real groundSlope, Real batter, Real pileHeadElevation, bool lrfd);
