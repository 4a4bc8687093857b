#include "engine/input/InputFileChecks.h"

#include "model/EngineInterface.h"
#include "model/InputFileBlocks.h"
#include "model/InputFileReader.h"
#include "model/OptionSwitches.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

namespace kalno::engine {

namespace {

// The code of an OPTIONS line that names a switch of its own code with a word the switch does not have, else 0.
int OptionFault(std::string_view line)
{
    for (const OptionSwitch& option : OptionSwitches()) {
        const std::string_view keyword = option.keyword;
        if (option.unknownWordCode == 0 || !line.starts_with(keyword))
            continue;
        // The keyword, one space and the word.
        const std::string_view rest = line.substr(keyword.size());
        const bool known = std::any_of(option.words.begin(), option.words.end(), [&](std::string_view word) {
            return rest.size() == word.size() + 1 && rest.front() == ' ' && rest.ends_with(word);
        });
        return known ? 0 : option.unknownWordCode;
    }
    return 0;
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
