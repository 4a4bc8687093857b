#pragma once

#include "results/ResultInputs.h"

#include <fstream>
#include <iterator>
#include <string>

inline std::string GoldenPlotPath()
{
    return std::string(KALNO_FIXTURES) + "/golden.kn10p";
}

// The golden plot file, with the unit system of its header replaced when `units` is given.
inline std::string GoldenPlotText(int units = 1)
{
    std::ifstream file(GoldenPlotPath(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (units != 1 && text.size() > 2)
        text[2] = static_cast<char>('0' + units);
    return text;
}

// Input of the golden results: three soil layers (the second with user-input p-y curves), two load
// tests with measured profiles, one soil movement profile.
inline ResultInputs GoldenInputs()
{
    ResultInputs inputs;
    inputs.Units = 1;
    inputs.EngrUnits = 1;
    inputs.SoilLayers = {
        {1, 0, 10, {}, {}},
        {17, 10, 15, {{0, 0}, {0.5L, 40}}, {{0, 0}, {0.5L, 60}, {1, 80}}},
        {6, 15, 40, {}, {}},
    };
    inputs.b_InputLoadTestData = true;
    inputs.b_DisplayInputLoadTestData = true;
    inputs.LoadTests = {
        {0.4L, 9000, {{0, 0}, {10, 2000}}, {{0, 0.4L}, {10, 0.1L}, {20, 0}}},
        {0.9L, 19000, {{0, 0}}, {{0, 0.9L}, {20, 0}}},
    };
    inputs.SoilMovement = {{0, 1}, {5, 0.5L}, {10, 0.25L}, {15, 0.1L}, {20, 0}};
    return inputs;
}
