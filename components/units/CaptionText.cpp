/*
 * Text helpers for captions and their units: they join a name with its unit, strip blanks and a
 * trailing comma, and turn round the parts of a moment unit. They share no changing state, and
 * each returns its result as a new string.
 */
#include "components/units/CaptionText.h"

#include <span>

namespace {

constexpr int UsUnits = 1;
constexpr int SiUnits = 2;

} // namespace

std::string CaptionWithUnit(std::string_view name, std::string_view unit)
{
    if (unit.empty())
        return WithoutDanglingComma(std::string(name));
    // "Length, " with "ft" gives "Length (ft)"; a name of only commas and blanks gives "(ft)".
    const std::size_t end = name.find_last_not_of(", ");
    const std::string_view head = end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1);
    return std::string(head) + (head.empty() ? "(" : " (") + std::string(unit) + ")";
}

std::string WithoutOuterBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // A character other than a blank was found above, so the search from the end finds one too.
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string WithoutDanglingComma(std::string text)
{
    const std::size_t last = text.find_last_not_of(' ');
    // The comma is overwritten with a blank, not removed, so the text keeps its length.
    if (last != std::string::npos && text[last] == ',')
        text[last] = ' ';
    return text;
}

std::string MomentUnitAsWritten(std::string text, int unitSystem)
{
    static const char* const usForces[] = {"lbs", "kips", "tons"};
    static const char* const usLengths[] = {"in", "ft"};
    static const char* const siForces[] = {"kN"};
    static const char* const siLengths[] = {"mm", "m"};
    const bool si = unitSystem == SiUnits;
    // A unit system that is neither US nor SI leaves the text unchanged.
    if (!si && unitSystem != UsUnits)
        return text;
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    for (const char* force : si ? std::span<const char* const>(siForces) : std::span<const char* const>(usForces))
        for (const char* length : si ? std::span<const char* const>(siLengths) : std::span<const char* const>(usLengths)) {
            // US units turn "force-length" round, SI units "length-force".
            const std::string first = si ? length : force, second = si ? force : length;
            const std::string from = first + "-" + second, to = second + "-" + first;
            // Turns every match: "lbs-in" becomes "in-lbs" in US units, "m-kN" becomes "kN-m" in
            // SI units. A skipped match, such as "lbs-in" within "lbs-inch", only moves the search
            // on by one character.
            for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1)) {
                const std::size_t end = at + from.size();
                // Whole words only, and no power of the length: "lbs-in^2" is a stiffness.
                if ((at > 0 && isLetter(text[at - 1])) || (end < text.size() && (isLetter(text[end]) || text[end] == '^')))
                    continue;
                // Both spellings have the same length, so the rest of the text does not shift.
                text.replace(at, from.size(), to);
            }
        }
    return text;
}
