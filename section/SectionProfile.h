#pragma once

#include "model/SectionRec.h"
#include "section/SectionScene.h"

#include <vector>

// The elevation of the whole pile: one band per section, its height the section's length and its width
// the section's width (feet or metres), the shown section red, the others silver. The world's y is minus
// the depth below the pile top. The widest section and the sum of the lengths set the scale; without
// a width or a length nothing is drawn.
// sections[k - 1] is section k; shown counts from 1. pipeFamily applies to every rolled section.
SectionScene BuildProfileScene(const std::vector<const SectionRec*>& sections, int shown, int units, bool pipeFamily);

// The width the profile gives a section, in the section's own length unit (inches or millimetres); for
// the tapered elastic sections the top and bottom widths.
struct ProfileWidths {
    Real top = 0;
    Real bottom = 0;
};
ProfileWidths ProfileSectionWidths(const SectionRec& s, bool pipeFamily);
