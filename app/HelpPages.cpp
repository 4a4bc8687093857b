/*
 * Assembles the text of the message help pages as captions and paragraphs. BuildHelpPage picks the
 * page; for the three message lists it hands the page to a function that walks the message numbers
 * in display order and appends one bullet for each number or deleted range. The text of an entry
 * comes from a small table of fixed descriptions first, then from the engine's own message,
 * reduced to the paragraph that states the condition. A stock sentence stands in when neither
 * gives any text. The page object is passed by reference and filled from top to bottom, so the
 * order of the calls is the order on screen.
 */
#include "app/HelpPages.h"

#include "app/EngineMessages.h"
#include "components/units/CaptionText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string_view>

namespace {

constexpr std::string_view Deleted = "Deleted.";

// Descriptions given whole; the others are the condition that the run's message of the same number names.
const std::map<std::string, std::string>& QuotedDescriptions()
{
    // The keys must equal the entry labels character for character, including the blank at the end
    // of "Input Data Error No. 93 ", because Description looks them up by the label. A label that
    // differs by one blank falls through to the engine's message without any fault being raised.
    // The map is built once, on the first call, and shared afterwards.
    static const std::map<std::string, std::string> quoted{
        {"Un-numbered", "Version mis-match error between main program and computation dynamic link library files."},
        {"Input Data Error No. 1", "An error was detected in the input data for computing a p-y curve using the API "
                                   "sand criteria. A value of zero was input for the friction angle of the sand."},
        {"Input Data Error No. 93 ", "The input command to select the LRFD analysis option was not recognized. Check "
                                     "that the format of the input file is correct or revise your input. "},
        {"Input Data Error No. 95", "An input line was unrecognized. See the output report for further details."},
        {"Input Data Error No. 97", "Input appears to be out-of-order for LRFD loading. See the output report for "
                                    "further details."},
        {"Input Data Error No. 99", "An input line was unrecognized. See the output report for further details."},
        {"Runtime Error No. 2", "Contents of file NAMES.DAT is corrupted. This file contains the path and name of all "
                                "data and output files used by Kalno."},
        {"Warning Message No. 300", "Multiple warning messages have been generated. See the output report file for "
                                    "more details."},
        {"Warning Message No. 400", "One or more of the LRFD load cases have overloaded the structural capacity of "
                                    "the pile. See the LRFD Performance by Load Case Combination section of the output "
                                    "report file for more details."},
    };
    return quoted;
}

bool StartsWithNoCase(std::string_view text, std::string_view start)
{
    // A text shorter than the start cannot match, and this test also keeps the index below within
    // the text.
    if (text.size() < start.size())
        return false;
    // The casts matter: std::toupper is undefined for negative values, which a plain char above
    // 127 can be.
    for (std::size_t k = 0; k < start.size(); ++k)
        if (std::toupper(static_cast<unsigned char>(text[k])) != std::toupper(static_cast<unsigned char>(start[k])))
            return false;
    return true;
}

// The condition a message reports: its PROBLEM paragraph, else the first paragraph that is neither its
// heading, a solution, a note nor one of the sentences every message of its kind carries.
std::string Condition(std::string_view message)
{
    std::vector<std::string_view> paragraphs;
    // Splits at each double carriage return, the blank line between paragraphs. The text after the
    // last separator is a paragraph too, so a message with no separator yields one paragraph
    // holding all of it. When nothing more is found, npos serves as the length and takes the rest.
    for (std::size_t start = 0;;) {
        const std::size_t end = message.find("\r\r", start);
        paragraphs.push_back(message.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 2;
    }
    constexpr std::string_view problem = "PROBLEM:";
    // A first pass over all paragraphs, so a PROBLEM paragraph wins even when ordinary text stands
    // before it. For "PROBLEM: The pile is too short." the result is "The pile is too short."
    for (std::string_view paragraph : paragraphs)
        if (StartsWithNoCase(paragraph, problem))
            return WithoutOuterBlanks(paragraph.substr(problem.size()));
    // Matched as the beginning of a paragraph, without regard to case, so "Runtime Error No"
    // covers the heading of each runtime error whatever its number.
    constexpr std::array<std::string_view, 10> common{
        "Input Data Error No", "Runtime Error No", "SOLUTION", "Note:", "You should",
        "This analysis ended with a warning", "This warning message is provided",
        "The analysis was performed with the following", "See the output report", "An error was found in the input data"};
    std::string condition;
    for (std::string_view paragraph : paragraphs) {
        // "Warning" must be the whole paragraph apart from outer blanks. As a prefix in the list
        // above it would also drop paragraphs that merely begin with that word and go on to state
        // the condition.
        const bool isCommon = WithoutOuterBlanks(paragraph) == "Warning" ||
                              std::any_of(common.begin(), common.end(),
                                          [&](std::string_view c) { return StartsWithNoCase(paragraph, c); });
        if (!isCommon) {
            condition = WithoutOuterBlanks(paragraph);
            break;
        }
    }
    return condition;
}

// Tries the fixed description, then the condition taken from the engine's message, then the stock
// sentence. The last is also used when the message exists but Condition finds nothing in it, so an
// entry does not end after its colon. The code is used only when the key has no fixed description.
std::string Description(const std::string& key, EngineCatalogue catalogue, int code)
{
    const auto& quoted = QuotedDescriptions();
    if (auto it = quoted.find(key); it != quoted.end())
        return it->second;
    if (const EngineMessage* message = FindEngineMessage(catalogue, code))
        if (std::string condition = Condition(message->text); !condition.empty())
            return condition;
    return "Not used by this version of the computation engine.";
}

// The key serves both as the visible label and as the lookup key for the fixed description, so
// changing a label's wording can change which description is found.
void Entry(HelpPage& page, const std::string& key, EngineCatalogue catalogue, int code)
{
    page.paragraphs.push_back({key + " : " + Description(key, catalogue, code), true});
}

void Text(HelpPage& page, std::string text, bool bullet = false) { page.paragraphs.push_back({std::move(text), bullet}); }

void InputErrorEntries(HelpPage& page)
{
    // This key has a fixed description, so the code 0 is not looked up.
    Entry(page, "Un-numbered", EngineCatalogue::InputError, 0);
    for (int n = 1; n <= 82; ++n) {
        const std::string key = "Input Data Error No. " + std::to_string(n);
        // The deleted numbers keep a line of their own, so the list runs from 1 to 82 without
        // gaps.
        if (n == 23 || n == 24 || (n >= 36 && n <= 42))
            Text(page, key + " : " + std::string(Deleted), true);
        else
            Entry(page, key, EngineCatalogue::InputError, 100 + n);
    }
    // Numbers above 82 are listed singly because they are not consecutive. The blank added to 93
    // makes the label equal to its key in QuotedDescriptions. 94 and 96 have no fixed text and are
    // looked up as 194 and 196.
    for (int n : {93, 94, 95, 96, 97, 99})
        Entry(page, "Input Data Error No. " + std::to_string(n) + (n == 93 ? " " : ""), EngineCatalogue::InputError,
              100 + n);
}

void RuntimeErrorEntries(HelpPage& page)
{
    for (int n = 1; n <= 48; ++n) {
        // The four deleted numbers share one line, written when the loop reaches 18; 19 to 21 add
        // nothing.
        if (n >= 18 && n <= 21) {
            if (n == 18)
                Text(page, "Runtime Error Nos. 18-21 : " + std::string(Deleted), true);
            continue;
        }
        const std::string key = "Runtime Error No. " + std::to_string(n);
        if (n == 13)
            Text(page, key + " : " + std::string(Deleted), true);
        else
            Entry(page, key, EngineCatalogue::RuntimeError, 200 + n);
    }
}

void WarningEntries(HelpPage& page)
{
    // The page lists the warnings in this order, which is not strictly numeric: 3101 follows 311.
    // The array takes its length from the list, so a number can be added without changing a count.
    constexpr std::array numbers{300,  301,  302,  303,  304,  3041, 3042, 305,  3051, 3052, 3053, 3054, 306,
                                 3061, 3062, 3063, 3064, 307,  3071, 3072, 3073, 3074, 308,  309,  3091, 3092,
                                 310,  311,  3101, 3102, 3111, 3112, 312,  3121, 3122, 313,  314,  315,  316,
                                 317,  318,  3261, 3262, 3263, 3264, 351,  352,  353,  354,  355,  356,  357,
                                 400};
    // Warnings are looked up under the negated number, 3041 as -3041. The blank after 306 affects
    // only the label, since that number has no fixed description.
    for (int n : numbers)
        Entry(page, "Warning Message No. " + std::to_string(n) + (n == 306 ? " " : ""), EngineCatalogue::Warning, -n);
}

} // namespace

HelpPage BuildHelpPage(int pageNumber)
{
    HelpPage page;
    switch (pageNumber) {
    case 1:
        page.caption = "About Version Numbers";
        Text(page, "   The version numbers now used for Kalno has three parts that indicate the year of the release, the "
                   "data file format version number, and the revision number. The meaning of the version numbers is "
                   "described below.");
        Text(page, " ");
        Text(page, "The year of the program release indicates the general features of the program. ", true);
        Text(page, "The data file version number is changed whenever there is a change in the input data file "
                   "format. All input data files of the same version number can be read by versions of the program "
                   "of the same data file format number. ",
             true);
        Text(page, "The third number indicates the revision number. The revision number is incremented for every "
                   "release of the program for a given input data file format, the dynamic link library for "
                   "computations, help file, user manual, or technical manual.",
             true);
        break;
    case 2:
        page.caption = "About Input Error Messages";
        Text(page, "List of Input Data Errors");
        Text(page, " ");
        InputErrorEntries(page);
        Text(page, " ");
        break;
    case 3:
        page.caption = "About Runtime Error Messages";
        Text(page, "List of Runtime Errors");
        Text(page, " ");
        RuntimeErrorEntries(page);
        break;
    case 4:
        page.caption = "About Warning Messages";
        Text(page, "List of Warning Messages - Note the warning message number is not displayed by Kalno");
        Text(page, " ");
        WarningEntries(page);
        Text(page, " ");
        break;
    default:
        break;
    }
    return page;
}
