#include "model/OptionSwitches.h"

#include "model/EngineInterface.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::string_view, 2> YesNoWords = {"YES", "NO"};
constexpr std::array<std::string_view, 3> OneAllNoWords = {"ONE", "ALL", "NO"};
constexpr std::array<std::string_view, 2> UnitWords = {"USCS", "SI"};
constexpr std::array<std::string_view, 2> LoadingWords = {"STATIC", "CYCLIC"};

using N = OptionSwitchName;
constexpr std::array<OptionSwitch, 19> Switches = {{
    {N::Units, "Units", UnitWords, EngineCode::UnitsUnrecognised},
    {N::UseLrfd, "UseLRFD", YesNoWords, EngineCode::LrfdOptionUnrecognised},
    {N::LayeringCorrection, "UseLayeringCorrection", YesNoWords, 0},
    {N::InSoilsOfSameType, "UseinSoilsofSameType", YesNoWords, 0},
    {N::OppositeDirection, "UseOpppositeDirectionLoadforBatterandSoilMovement", YesNoWords, 0},
    {N::EIOnly, "ComputeEIOnly", YesNoWords, 0},
    {N::Loading, "Loading", LoadingWords, 0},
    {N::PyModifiers, "UsePYModifiers", YesNoWords, EngineCode::PyModifiersOptionUnrecognised},
    {N::TipShear, "UseTipShear", YesNoWords, EngineCode::TipShearOptionUnrecognised},
    {N::DistributedLoading, "UseDistributedLoading", OneAllNoWords, 0},
    {N::SoilMovement, "UseSoilMovement", OneAllNoWords, EngineCode::SoilMovementOptionUnrecognised},
    {N::StiffnessMatrix, "ComputeKmatrix", YesNoWords, EngineCode::StiffnessMatrixOptionUnrecognised},
    {N::Pushover, "ComputePushover", YesNoWords, 0},
    {N::PileBuckling, "ComputePileBuckling", YesNoWords, 0},
    {N::PrintPyCurves, "PrintPYCurves", YesNoWords, 0},
    {N::PrintSummaryOnly, "PrintSummaryOnly", YesNoWords, 0},
    {N::PrintNarrowReport, "PrintNarrowReport", YesNoWords, 0},
    {N::ShearCapacity, "ComputeShearCapacity", YesNoWords, 0},
    {N::Interaction, "ComputeInteraction", YesNoWords, 0},
}};

// OptionSwitchOf finds a switch at the place its name numbers.
static_assert([] {
    for (std::size_t i = 0; i < Switches.size(); ++i)
        if (static_cast<std::size_t>(Switches[i].name) != i)
            return false;
    return true;
}());

constexpr std::array<std::string_view, 4> ValueKeywords = {"NumberPileIncrements", "IterationsLimit",
                                                           "MaxDeflectionLimit", "ConvergenceTolerance"};

} // namespace

std::span<const OptionSwitch> OptionSwitches() { return Switches; }

const OptionSwitch& OptionSwitchOf(OptionSwitchName name) { return Switches[static_cast<std::size_t>(name)]; }

std::string OptionLine(OptionSwitchName name, std::size_t word)
{
    const OptionSwitch& option = OptionSwitchOf(name);
    return std::string(option.keyword) + " " + std::string(option.words[word]);
}

std::string OptionLine(OptionSwitchName name, bool value)
{
    return OptionLine(name, value ? OptionWord::Yes : OptionWord::No);
}

std::optional<OptionOfLine> FindOptionOfLine(std::string_view line)
{
    for (const OptionSwitch& option : Switches) {
        const std::string_view keyword = option.keyword;
        if (line.size() <= keyword.size() + 1 || !line.starts_with(keyword) || line[keyword.size()] != ' ')
            continue;
        const std::string_view word = line.substr(keyword.size() + 1);
        for (std::size_t w = 0; w < option.words.size(); ++w)
            if (word == option.words[w])
                return OptionOfLine{option.name, w};
    }
    return std::nullopt;
}

std::span<const std::string_view> OptionValueKeywords() { return ValueKeywords; }

bool IsOptionLine(std::string_view line)
{
    if (line == "END OPTIONS")
        return true;
    const auto begins = [&](std::string_view keyword, bool blank) {
        return line.starts_with(keyword) && (!blank || (line.size() > keyword.size() && line[keyword.size()] == ' '));
    };
    return std::any_of(Switches.begin(), Switches.end(), [&](const OptionSwitch& o) { return begins(o.keyword, true); }) ||
           std::any_of(ValueKeywords.begin(), ValueKeywords.end(), [&](std::string_view k) { return begins(k, false); });
}
