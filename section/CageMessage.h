#pragma once

#include "platform/Real.h"

#include <optional>
#include <string>

// The line under the bars of a drilled, cased or cored shaft with automatic bar positions: the bar
// spacing, the steel area and the steel percentage, turned into a caution or a warning (shown on yellow)
// when the cage is too light, too heavy or too tight for the concrete's aggregate.
struct CageMessage {
    std::string text;
    bool highlighted = false;
    bool bold = false;
};

struct CageInputs {
    int sectionType = 1;
    // The count of bars or bundles, the bars in a bundle and the area of one bar.
    int count = 0;
    int bundle = 1;
    Real barArea = 0;
    // The clear spacing of the last bar layout; none when the bars drawn last could not be placed.
    std::optional<Real> clearSpacing = 0;
    // The shaft's diameter, or the inside of the casing.
    Real diameter = 0;
    Real aggregateSize = 0;
    int units = 1;
};

// None for other section types and for a diameter of 0.01 or less; the memo's plain text when no bars were
// placed, so that no spacing, area or percentage of a cage that is not drawn is shown.
std::optional<CageMessage> BuildCageMessage(const CageInputs& in, char separator);
