#pragma once

#include "platform/Real.h"

#include <optional>
#include <string>
#include <vector>

// The heading of the moment-of-inertia row for a unit system, in the unit of the inertia boxes; none for
// a system without units, which keeps the heading it has.
std::optional<std::string> InertiaHeading(int units);

// The pile-length labels of the section editor: the pile's total length and the depth range of the
// shown section, both with the unit word of the data's system.
struct PileLengthTexts {
    Real total = 0;
    std::string totalLabel;
    std::string depthLabel;
};

// lengths holds the length of each section from the top, the shown one (1-based) as its box holds it.
PileLengthTexts PileLengthLabels(const std::vector<Real>& lengths, int shownSection, int units, char separator);
