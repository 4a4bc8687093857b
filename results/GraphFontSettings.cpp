/*
 * Stores graph fonts, footer, line width and a switch as text lines, reads them back, and applies
 * the fonts to a chart style. Writer and reader share the order of FontKeys and of the five lines
 * per font; the reader goes by position and does not look at the key words. Colours stay packed in
 * one integer until WithGraphFonts decodes them.
 */
#include "results/GraphFontSettings.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace {

struct FontKey {
    const char* key;
    GraphFont GraphFontSettings::*font;
};

// This order is the order of the file. Moving an entry would make existing files load their fonts
// into the wrong places.
constexpr FontKey FontKeys[5] = {
    {"GraphTitleFont", &GraphFontSettings::GraphTitleFont}, {"AxisTitleFont", &GraphFontSettings::AxisTitleFont},
    {"AxisNumberFont", &GraphFontSettings::AxisNumberFont}, {"LegendFont", &GraphFontSettings::LegendFont},
    {"FooterFont", &GraphFontSettings::FooterFont},
};

std::string StyleWord(const GraphFont& font)
{
    if (font.Bold && font.Italic)
        return "BoldItalic";
    if (font.Bold)
        return "Bold";
    if (font.Italic)
        return "Italic";
    return "Normal";
}

// Accepts both line endings. Empty lines inside the text are kept, because an empty footer is a
// line of its own; a final line break adds no extra line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        pos = end + 1;
    }
    return lines;
}

// The text after the first `blanks` blanks of a line.
bool After(const std::string& line, int blanks, std::string& value)
{
    // The rest of the line is kept whole, so a value may contain blanks: after two blanks,
    // "LegendFont Name Times New Roman" gives "Times New Roman".
    std::size_t pos = 0;
    for (int i = 0; i < blanks; ++i) {
        pos = line.find(' ', pos);
        if (pos == std::string::npos)
            return false;
        ++pos;
    }
    value = line.substr(pos);
    return true;
}

bool WholeNumber(const std::string& text, int& value)
{
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12pt" is refused, as are an empty text and a number too
    // large for int. A minus sign is accepted, which system colours need.
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && !text.empty();
}

std::string Upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace

DecodedColour DecodeColourNumber(int colour)
{
    // A negative number stands for a system colour with its index in the low byte: -16777208 gives
    // index 8. Otherwise red is the lowest byte, so 33023 gives red 255, green 128 and blue 0.
    if (colour < 0)
        return {true, colour & 0xff, {}};
    return {false, 0, {colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff}};
}

// Reverses the plain colour case of DecodeColourNumber. Each part is cut to its low 8 bits, so it
// cannot spill into its neighbour.
int ColourNumber(const RgbColour& colour)
{
    return (colour.Red & 0xff) | ((colour.Green & 0xff) << 8) | ((colour.Blue & 0xff) << 16);
}

std::string WriteGraphFontFile(const GraphFontSettings& settings)
{
    std::string text;
    auto line = [&text](const std::string& content) { text += content + "\r\n"; };
    for (const FontKey& key : FontKeys) {
        const GraphFont& font = settings.*key.font;
        const std::string k = key.key;
        line(k + " Name " + font.Name);
        line(k + " CharSet " + std::to_string(font.CharSet));
        line(k + " Color " + std::to_string(font.Colour));
        line(k + " Size " + std::to_string(font.Size));
        line(k + " Style " + StyleWord(font));
    }
    // The footer is written without a key word, and the reader takes the full line.
    line(settings.FooterText);
    line("LineWidth " + std::to_string(settings.LineWidth));
    line(std::string("ApplyFontsToAllGraphs ") + (settings.ApplyFontsToAllGraphs ? "true" : "false"));
    return text;
}

// Values go into settings as they are read, so after a failure it holds the lines read up to that
// point; pass a copy if the old values matter.
GraphFontRead ReadGraphFontFile(const std::string& text, GraphFontSettings& settings)
{
    const std::vector<std::string> lines = Lines(text);
    std::size_t next = 0;
    // The index has already moved past the line just taken, so it equals that line's number
    // counted from 1.
    auto fail = [&next](const std::string& what) {
        return GraphFontRead{false, "The graph settings file cannot be read at line " + std::to_string(next) + ": " + what};
    };
    auto take = [&](int blanks, std::string& value) -> bool {
        if (next >= lines.size())
            return false;
        return After(lines[next++], blanks, value);
    };
    for (const FontKey& key : FontKeys) {
        GraphFont& font = settings.*key.font;
        std::string value;
        if (!take(2, value))
            return fail("the font name is missing");
        font.Name = value;
        int number = 0;
        // The loop must follow the order in which the writer puts these three numbers.
        for (int GraphFont::*field : {&GraphFont::CharSet, &GraphFont::Colour, &GraphFont::Size}) {
            if (!take(2, value) || !WholeNumber(value, number))
                return fail("'" + value + "' is not a whole number");
            font.*field = number;
        }
        if (!take(2, value))
            return fail("the font style is missing");
        // Case does not matter, and both REGULAR and NORMAL mean plain. An unknown word is no
        // error and leaves the bold and italic flags as they were.
        const std::string style = Upper(value);
        if (style == "REGULAR" || style == "NORMAL")
            font.Bold = font.Italic = false;
        else if (style == "BOLD")
            font.Bold = true, font.Italic = false;
        else if (style == "ITALIC")
            font.Bold = false, font.Italic = true;
        else if (style == "BOLDITALIC")
            font.Bold = font.Italic = true;
    }
    if (next >= lines.size())
        return fail("the footer text is missing");
    settings.FooterText = lines[next++];
    std::string value;
    int width = 0;
    if (!take(1, value) || !WholeNumber(value, width))
        return fail("'" + value + "' is not a whole number");
    settings.LineWidth = width;
    if (!take(1, value))
        return fail("the switch of the fonts is missing");
    // Only the exact lower-case word switches this on; any other text counts as off.
    settings.ApplyFontsToAllGraphs = value == "true";
    return {};
}

ChartStyle WithGraphFonts(ChartStyle style, const GraphFontSettings& settings, RgbColour (*systemColour)(int index),
                          int pixelsPerInch)
{
    auto convert = [&](const GraphFont& font) {
        const DecodedColour colour = DecodeColourNumber(font.Colour);
        ChartFont result;
        result.Family = font.Name;
        // Converts points, 72 to the inch, to pixels: size 10 at 96 pixels per inch gives 13.33,
        // rounded to 13. The floor of 1 keeps a zero or negative size from reaching the chart.
        result.PixelSize = std::max(1, static_cast<int>(std::lround(font.Size * pixelsPerInch / 72.0)));
        // Without a systemColour function a system colour falls back to the decoded Rgb, which
        // DecodeColourNumber leaves at its default.
        result.Colour = colour.System && systemColour ? systemColour(colour.SystemIndex) : colour.Rgb;
        result.Bold = font.Bold;
        result.Italic = font.Italic;
        return result;
    };
    style.TitleFont = convert(settings.GraphTitleFont);
    style.AxisTitleFont = convert(settings.AxisTitleFont);
    style.AxisLabelFont = convert(settings.AxisNumberFont);
    style.LegendFont = convert(settings.LegendFont);
    style.FooterFont = convert(settings.FooterFont);
    return style;
}
