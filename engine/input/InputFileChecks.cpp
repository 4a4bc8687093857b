#include "engine/input/InputFileChecks.h"

#include "model/EngineInterface.h"
#include "model/InputFileBlocks.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace kalno::engine {

namespace {

struct OptionSwitch {
    const char* keyword;
    int code;
    std::initializer_list<const char*> values;
};

const std::array<OptionSwitch, 6> OptionSwitches = {{
    {"Units", EngineCode::UnitsUnrecognised, {"USCS", "SI"}},
    {"UseLRFD", EngineCode::LrfdOptionUnrecognised, {"YES", "NO"}},
    {"ComputeKmatrix", EngineCode::StiffnessMatrixOptionUnrecognised, {"YES", "NO"}},
    {"UseTipShear", EngineCode::TipShearOptionUnrecognised, {"YES", "NO"}},
    {"UseSoilMovement", EngineCode::SoilMovementOptionUnrecognised, {"ONE", "ALL", "NO"}},
    {"UsePYModifiers", EngineCode::PyModifiersOptionUnrecognised, {"YES", "NO"}},
}};

// The code of an OPTIONS line that names a switch of the table with a value it does not have, else 0.
int OptionFault(std::string_view line)
{
    for (const OptionSwitch& option : OptionSwitches) {
        const std::string_view keyword = option.keyword;
        if (!line.starts_with(keyword))
            continue;
        // The keyword, one space and the value.
        const std::string_view rest = line.substr(keyword.size());
        const bool known = std::any_of(option.values.begin(), option.values.end(), [&](std::string_view value) {
            return rest.size() == value.size() + 1 && rest.front() == ' ' && rest.ends_with(value);
        });
        return known ? 0 : option.code;
    }
    return 0;
}

// Whether the line is the keyword as the reader compares them, its small letters taken as capitals, without
// making a capitalised copy of every line.
bool IsKeyword(std::string_view line, std::string_view keyword)
{
    if (line.size() != keyword.size())
        return false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != keyword[i])
            return false;
    }
    return true;
}

// The integer a line begins with, after blanks; none where it begins with another word.
std::optional<int> LeadingInteger(std::string_view line)
{
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return std::nullopt;
    int value = 0;
    const char* end = line.data() + line.size();
    const auto [next, error] = std::from_chars(line.data() + start, end, value);
    if (error != std::errc() || (next != end && *next != ' ' && *next != '\t' && *next != '='))
        return std::nullopt;
    return value;
}

} // namespace

InputFileFaults CheckInputFileText(const std::vector<std::string_view>& lines)
{
    // Every line is compared with every keyword: their lengths are taken once.
    static const std::vector<std::string_view> keywords = [] {
        std::vector<std::string_view> all;
        for (const InputFileBlock& block : InputFileBlocks())
            all.emplace_back(block.keyword);
        return all;
    }();
    InputFileFaults faults;
    faults.noBlock = true;
    bool inOptions = false;
    bool sectionCountNext = false;
    for (const std::string_view line : lines) {
        if (sectionCountNext) {
            sectionCountNext = false;
            faults.sectionCount = LeadingInteger(line);
        }
        if (inOptions) {
            if (line == "END OPTIONS")
                inOptions = false;
            else if (int code = OptionFault(line); code != 0 && faults.optionCode == 0) {
                faults.optionCode = code;
                faults.optionLine = std::string(line);
            }
            continue;
        }
        if (IsKeyword(line, "END"))
            break;
        if (std::any_of(keywords.begin(), keywords.end(), [&](std::string_view k) { return IsKeyword(line, k); })) {
            faults.noBlock = false;
            inOptions = IsKeyword(line, "OPTIONS");
            sectionCountNext = IsKeyword(line, "SECTIONS") && !faults.sectionCount;
        }
    }
    return faults;
}

} // namespace kalno::engine
