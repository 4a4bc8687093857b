#pragma once

// A colour by its red, green and blue components, 0 to 255.
struct RgbColour {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    bool operator==(const RgbColour&) const = default;
};
