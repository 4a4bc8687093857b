#include "components/charts/LineColours.h"

const std::array<RgbColour, LineColorCount> LineColors = {{
    {0, 0, 0},       // black
    {0, 0, 255},     // blue
    {255, 0, 0},     // red
    {0, 128, 0},     // green
    {128, 0, 128},   // purple
    {128, 0, 0},     // maroon
    {0, 0, 128},     // navy
    {128, 128, 0},   // olive
    {128, 128, 128}, // gray
    {0, 128, 128},   // teal
}};

RgbColour LineColor(int n)
{
    const int slot = n % LineColorCount;
    return LineColors[static_cast<std::size_t>(slot < 0 ? slot + LineColorCount : slot)];
}
