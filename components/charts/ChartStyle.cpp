/*
 * Saves a chart style as lines of "key = value" text and reads such text back. A single table,
 * built by Fields, pairs each key with a function that writes its value and one that reads it;
 * WriteChartTemplate walks the table in order, and ReadChartTemplate looks keys up in it. A new
 * entry in the table is therefore both written and read without a change to either function.
 * Reading starts from a base style and replaces only what the text validly gives.
 */
#include "components/charts/ChartStyle.h"

#include <charconv>
#include <functional>
#include <map>
#include <vector>

namespace {

// The reader compares the first line with this text exactly, so changing it makes templates
// already saved unreadable.
constexpr const char* TemplateHeader = "Kalno chart template 1";

// Returns a copy, so the result does not depend on the text the view points into. Text of blanks
// alone gives an empty string.
std::string Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

std::optional<int> ParseInt(const std::string& text, int low, int high)
{
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text and lie within both limits, which count as allowed:
    // "12px", an empty text and a number too large for an int are all refused.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(const std::string& text)
{
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    return std::nullopt;
}

std::string ColourText(const RgbColour& c)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    // Writes each part as two hex digits, high half first: 213 is 13 times 16 plus 5, so "d5".
    // Only the low eight bits of a part are kept.
    for (int part : {c.Red, c.Green, c.Blue})
        text += {digits[(part >> 4) & 0xf], digits[part & 0xf]};
    return text;
}

std::optional<RgbColour> ParseColour(const std::string& text)
{
    // The length is checked first, since the parsing below reads six characters after the '#'; a
    // short form such as "#fff" is refused.
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    int value = 0;
    const auto result = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
    if (result.ec != std::errc() || result.ptr != text.data() + 7)
        return std::nullopt;
    // Takes the parts apart in the order ColourText wrote them: "#d5fffe" gives 213, 255 and 254.
    return RgbColour{(value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff};
}

// Both lists are indexed by number, the first for GridVisible and the second for the value of
// ChartLegendAlignment, so their order must match those. The names also stand in saved templates:
// a renamed axis would leave its old line unrecognised.
const char* const AxisNames[4] = {"Left", "Right", "Top", "Bottom"};
const char* const AlignmentNames[4] = {"Bottom", "Top", "Left", "Right"};

// One entry per key: how it is written from a style and read into one.
struct Field {
    std::function<std::string(const ChartStyle&)> write;
    // Returns false and leaves the style as it was when the text is no valid value.
    std::function<bool(ChartStyle&, const std::string&)> read;
};

// The pointer to member lets one set of functions serve every font of the style. The functions
// capture it by value, because they stay in the table long after this call has returned.
void AddFont(std::vector<std::pair<std::string, Field>>& fields, const std::string& key, ChartFont ChartStyle::*font)
{
    fields.push_back({key + ".Family", {[font](const ChartStyle& s) { return (s.*font).Family; },
                                        [font](ChartStyle& s, const std::string& v) {
                                            // An empty family is refused, so a line with nothing
                                            // after the '=' leaves the base style's font in place.
                                            if (v.empty() || v.size() > 100)
                                                return false;
                                            (s.*font).Family = v;
                                            return true;
                                        }}});
    fields.push_back({key + ".Size", {[font](const ChartStyle& s) { return std::to_string((s.*font).PixelSize); },
                                      [font](ChartStyle& s, const std::string& v) {
                                          auto n = ParseInt(v, 4, 200);
                                          // Sizes from 4 to 200 pixels are taken; one outside is
                                          // refused, not brought to the nearest limit, so "300"
                                          // changes nothing.
                                          if (n)
                                              (s.*font).PixelSize = *n;
                                          return n.has_value();
                                      }}});
    fields.push_back({key + ".Colour", {[font](const ChartStyle& s) { return ColourText((s.*font).Colour); },
                                        [font](ChartStyle& s, const std::string& v) {
                                            auto c = ParseColour(v);
                                            if (c)
                                                (s.*font).Colour = *c;
                                            return c.has_value();
                                        }}});
    // A plain loop variable: clang before 16 cannot capture a structured binding.
    for (const auto& entry : {std::pair{".Bold", &ChartFont::Bold}, std::pair{".Italic", &ChartFont::Italic}}) {
        const auto flag = entry.second;
        // Two pointers to member are followed in turn: the first picks the font within the style,
        // the second the flag within that font.
        fields.push_back({key + entry.first, {[font, flag](const ChartStyle& s) { return std::string((s.*font).*flag ? "true" : "false"); },
                                       [font, flag](ChartStyle& s, const std::string& v) {
                                           auto b = ParseBool(v);
                                           if (b)
                                               (s.*font).*flag = *b;
                                           return b.has_value();
                                       }}});
    }
}

void AddColour(std::vector<std::pair<std::string, Field>>& fields, const std::string& key, RgbColour ChartStyle::*colour)
{
    fields.push_back({key, {[colour](const ChartStyle& s) { return ColourText(s.*colour); },
                            [colour](ChartStyle& s, const std::string& v) {
                                auto c = ParseColour(v);
                                if (c)
                                    s.*colour = *c;
                                return c.has_value();
                            }}});
}

const std::vector<std::pair<std::string, Field>>& Fields()
{
    // Built on the first call and never changed afterwards, so pointers to its entries stay valid
    // for ReadChartTemplate. The order here is the order of the lines in a written template.
    static const std::vector<std::pair<std::string, Field>> fields = [] {
        std::vector<std::pair<std::string, Field>> f;
        AddFont(f, "TitleFont", &ChartStyle::TitleFont);
        AddFont(f, "SubtitleFont", &ChartStyle::SubtitleFont);
        AddFont(f, "AxisTitleFont", &ChartStyle::AxisTitleFont);
        AddFont(f, "AxisLabelFont", &ChartStyle::AxisLabelFont);
        AddFont(f, "LegendFont", &ChartStyle::LegendFont);
        AddFont(f, "FooterFont", &ChartStyle::FooterFont);
        AddColour(f, "Background", &ChartStyle::Background);
        AddColour(f, "PlotArea", &ChartStyle::PlotArea);
        AddColour(f, "GridColour", &ChartStyle::GridColour);
        f.push_back({"GridDotted", {[](const ChartStyle& s) { return std::string(s.GridDotted ? "true" : "false"); },
                                    [](ChartStyle& s, const std::string& v) {
                                        auto b = ParseBool(v);
                                        if (b)
                                            s.GridDotted = *b;
                                        return b.has_value();
                                    }}});
        // The index is captured by value, since the loop variable is gone by the time the
        // functions run. The keys are "Grid.Left" to "Grid.Bottom".
        for (std::size_t a = 0; a < 4; ++a)
            f.push_back({std::string("Grid.") + AxisNames[a],
                         {[a](const ChartStyle& s) { return std::string(s.GridVisible[a] ? "true" : "false"); },
                          [a](ChartStyle& s, const std::string& v) {
                              auto b = ParseBool(v);
                              if (b)
                                  s.GridVisible[a] = *b;
                              return b.has_value();
                          }}});
        f.push_back({"Legend", {[](const ChartStyle& s) { return std::string(AlignmentNames[static_cast<int>(s.LegendAlignment)]); },
                                [](ChartStyle& s, const std::string& v) {
                                    // The position of the name found is the value of the
                                    // alignment, the reverse of the lookup above. Case counts:
                                    // "left" matches nothing and is refused.
                                    for (int i = 0; i < 4; ++i)
                                        if (v == AlignmentNames[i]) {
                                            s.LegendAlignment = static_cast<ChartLegendAlignment>(i);
                                            return true;
                                        }
                                    return false;
                                }}});
        return f;
    }();
    return fields;
}

} // namespace

ChartStyle PresentationDesignStyle(bool rightChart)
{
    ChartStyle style;
    // Only the plot area sets the right chart apart; everything else keeps the defaults of
    // ChartStyle.
    if (rightChart) {
        style.PlotArea = {213, 255, 254};
    }
    return style;
}

std::string WriteChartTemplate(const ChartStyle& style)
{
    std::string text = std::string(TemplateHeader) + "\r\n";
    for (const auto& [key, field] : Fields())
        text += key + " = " + field.write(style) + "\r\n";
    return text;
}

std::optional<ChartStyle> ReadChartTemplate(const std::string& text, const ChartStyle& base)
{
    std::map<std::string, const Field*> byKey;
    // The loop has to bind by reference: the map keeps the address of each table entry, and that
    // of a copy would dangle after its turn.
    for (const auto& [key, field] : Fields())
        byKey[key] = &field;
    ChartStyle style = base;
    std::size_t pos = 0;
    bool first = true;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        // Trimming also removes the '\r' before the line break, so text with either kind of line
        // ending is read. A last line without a break runs to the end of the text.
        const std::string line = Trim(std::string_view(text).substr(pos, end - pos));
        pos = end + 1;
        if (first) {
            // The header must be the very first line; even a blank line before it makes the whole
            // text no template.
            if (line != TemplateHeader)
                return std::nullopt;
            first = false;
            continue;
        }
        // Splits at the first '=', so a value may contain more of them. Lines without one and keys
        // not in the table are passed over.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        auto it = byKey.find(Trim(std::string_view(line).substr(0, equals)));
        // The result is not needed, since a refused value leaves the style alone: "TitleFont.Size
        // = 300" keeps the size of the base. When a key comes twice, the last valid value stands.
        if (it != byKey.end())
            it->second->read(style, Trim(std::string_view(line).substr(equals + 1)));
    }
    // Still set only when the text is empty and the loop never ran, so empty text is no template
    // either.
    if (first)
        return std::nullopt;
    return style;
}
