#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The switches of the OPTIONS block, described once: each line of a switch is its keyword, one blank and one of
// its words. The block's reader and writer, the reading of the unit system before the blocks and the engine's
// check of the file's text all take the spelling from this table.
enum class OptionSwitchName {
    Units,
    UseLrfd,
    LayeringCorrection,
    InSoilsOfSameType,
    OppositeDirection,
    EIOnly,
    Loading,
    PyModifiers,
    TipShear,
    DistributedLoading,
    SoilMovement,
    StiffnessMatrix,
    Pushover,
    PileBuckling,
    PrintPyCurves,
    PrintSummaryOnly,
    PrintNarrowReport,
    ShearCapacity,
    Interaction,
};

// The words' places in their switch: YES and NO; ONE, ALL and NO; USCS and SI; STATIC and CYCLIC.
namespace OptionWord {
inline constexpr std::size_t Yes = 0, No = 1;
inline constexpr std::size_t One = 0, All = 1, None = 2;
inline constexpr std::size_t Uscs = 0, Si = 1;
inline constexpr std::size_t Static = 0, Cyclic = 1;
} // namespace OptionWord

struct OptionSwitch {
    OptionSwitchName name;
    std::string_view keyword;
    std::span<const std::string_view> words;
    // The engine's code of a line of the keyword with a word the switch does not have; 0 where the reader's
    // message of a line it does not recognise serves.
    int unknownWordCode;
};

// Every switch, in the order the writer writes them.
std::span<const OptionSwitch> OptionSwitches();
const OptionSwitch& OptionSwitchOf(OptionSwitchName name);

// The line of a switch with its word at `word`.
std::string OptionLine(OptionSwitchName name, std::size_t word);
// A YES/NO switch's line for the value.
std::string OptionLine(OptionSwitchName name, bool value);

// The switch and the place of its word that a line gives, exactly as the writer writes it; none for any other
// line.
struct OptionOfLine {
    OptionSwitchName name;
    std::size_t word;
};
std::optional<OptionOfLine> FindOptionOfLine(std::string_view line);

// The keywords of the OPTIONS lines whose value stands on the line after them.
std::span<const std::string_view> OptionValueKeywords();

// Whether a line begins an OPTIONS line, a switch's keyword and its blank or a value keyword, or is the block's
// end: a word line that follows a switch is not taken where the file left it out and the next option follows.
bool IsOptionLine(std::string_view line);
