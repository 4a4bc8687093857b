#pragma once

#include "results/SoilProfileInput.h"

#include <vector>

// A soil profile of layers of the given p-y models from the pile head down, `thickness` feet or metres each, each
// with the same properties at its top and at its bottom.
inline SoilProfileInput SoilProfileOfLayers(const std::vector<int>& codes, Real thickness = 10, int units = 1)
{
    SoilProfileInput input;
    input.Units = units;
    Real depth = 0;
    for (int code : codes) {
        SoilProfileInput::Layer layer;
        layer.Code = code;
        layer.Top = depth;
        layer.Bottom = depth + thickness;
        layer.Properties[0] = {110, 1000, 200, 30, 0.001, 5, 900};
        layer.Properties[1] = {115, 1200, 300, 40, 0.002, 6, 950};
        input.Layers.push_back(layer);
        depth += thickness;
    }
    return input;
}
