#pragma once

#include "components/charts/ChartStyle.h"
#include "results/PlotColours.h"

#include <cstdint>
#include <string>

// The presentation graph settings: five fonts, a footer text, a line width and the switch that lets
// the moment-curvature, EI and interaction charts take the fonts; and their 28-line settings file.

struct GraphFont {
    std::string Name = "Arial";
    int CharSet = 1;           // kept in the file for its layout; not used
    int Colour = -16777208;    // a colour number: blue-green-red bytes, or a negative system colour
    int Size = 10;             // points
    bool Bold = false;
    bool Italic = false;
    bool operator==(const GraphFont&) const = default;
};

struct GraphFontSettings {
    GraphFont GraphTitleFont;
    GraphFont AxisTitleFont;
    GraphFont AxisNumberFont;
    GraphFont LegendFont;
    GraphFont FooterFont;
    std::string FooterText;
    int LineWidth = 1; // 1 to 20
    bool ApplyFontsToAllGraphs = false;
    bool operator==(const GraphFontSettings&) const = default;
};

inline constexpr int MinGraphLineWidth = 1;
inline constexpr int MaxGraphLineWidth = 20;

// The settings file holds five fonts, a footer and two numbers: far less than this.
inline constexpr std::uintmax_t GraphFontFileMaxBytes = 64 * 1024;

// A colour number: a system colour (negative: its index in the low byte) or red, green, blue bytes in
// the order blue-green-red from the high byte down.
struct DecodedColour {
    bool System = false;
    int SystemIndex = 0; // 8 the window text
    RgbColour Rgb;
};
DecodedColour DecodeColourNumber(int colour);
int ColourNumber(const RgbColour& colour);

// The 28 lines of the settings file, each ended by CR LF.
std::string WriteGraphFontFile(const GraphFontSettings& settings);

// Reads the file's text into `settings` in file order. A number that is not whole, a line without the
// blanks before its value or a file that ends early stops the reading with a message; the values read
// before it stay.
struct GraphFontRead {
    bool Ok = true;
    std::string Message;
};
GraphFontRead ReadGraphFontFile(const std::string& text, GraphFontSettings& settings);

// The style with the five fonts put on the chart's title, axis captions, axis numbers, legend and
// footer; a system colour is given by `systemColour`.
ChartStyle WithGraphFonts(ChartStyle style, const GraphFontSettings& settings, RgbColour (*systemColour)(int index),
                          int pixelsPerInch);
