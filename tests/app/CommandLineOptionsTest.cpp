/*
 * Runs lists of command-line arguments through ReadCommandLine and FileArguments and compares what
 * comes back with fixed expectations. ReadCommandLine sorts a list into a text to answer with, a
 * refusal or a start of the window; FileArguments picks the one file to open and words a notice
 * about the rest. The last test ties two texts together: it rebuilds the synopsis from the manual
 * page and the usage from the help, so a change to one without the other fails.
 */
#include "app/CommandLineOptions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iomanip>
#include <regex>
#include <sstream>

namespace {

using Kind = CommandLineRequest::Kind;
using Arguments = std::vector<std::string>;

// Brackets around each argument keep an empty one visible: {""} prints as [], while an empty list
// prints as (none).
std::string Shown(const Arguments& arguments)
{
    std::string text;
    for (const std::string& argument : arguments)
        text += "[" + argument + "]";
    return text.empty() ? "(none)" : text;
}

} // namespace

TEST(CommandLineOptions, VersionAndHelpAreAnsweredAndAFileIsNot)
{
    const CommandLineRequest version = ReadCommandLine({"--version"});
    ASSERT_EQ(version.kind, Kind::Answer);
    // The whole text is compared, closing newline included. The version number comes from a macro
    // set by the build, so a new release needs no change here.
    EXPECT_EQ(version.text, std::string("kalno ") + KALNO_PROJECT_VERSION + " (Kalno 2018.10.04)\n");

    // Help wins wherever it stands: after a file, after --version, and even after an option that
    // would otherwise be refused.
    for (const Arguments& help : {Arguments{"--help"}, {"-h"}, {"pile.kn10d", "--help"}, {"--version", "--help"},
                                  {"--bogus", "--help"}}) {
        const CommandLineRequest request = ReadCommandLine(help);
        ASSERT_EQ(request.kind, Kind::Answer) << Shown(help);
        // A search with rfind from position 0 can match only at the start, so a result of 0 means
        // that the text begins with the usage line.
        EXPECT_EQ(request.text.rfind("Usage: kalno [--] [FILE]\n", 0), 0u);
        EXPECT_NE(request.text.find("--version"), std::string::npos);
        EXPECT_NE(request.text.find(".kn10d"), std::string::npos);
    }

    // A file to open, the toolkit's own options with their values, or nothing at all: the window starts.
    for (const Arguments& start :
         {Arguments{}, {"pile.kn10d"}, {"pile"}, {""}, {"-"}, {"-platform", "xcb", "pile.kn10d"},
          {"--style", "Fusion"}, {"-style=Fusion", "-reverse"}, {"-qwindowgeometry", "800x600+0+0"},
          {"--", "-odd name.kn10d"}, {"--", "--help"}})
        EXPECT_EQ(ReadCommandLine(start).kind, Kind::StartWindow) << Shown(start);
}

// Only the first unknown option is named: --bogus and --other together give a text about --bogus.
// Options must match in full, so --versions and --helpme are refused and not read as --version and
// --help.
TEST(CommandLineOptions, AnUnknownOptionIsNamedWithTheUsage)
{
    const struct {
        Arguments arguments;
        std::string named;
    } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--versions"}, "--versions"},
        {{"-x", "pile.kn10d"}, "-x"},
        {{"pile.kn10d", "--bogus", "--other"}, "--bogus"},
        {{"--platform=xcb", "--helpme"}, "--helpme"},
        // A toolkit option's value is not taken for an option of its own, but what follows it is.
        {{"-style", "-Fusion", "-q"}, "-q"},
    };
    for (const auto& c : cases) {
        const CommandLineRequest request = ReadCommandLine(c.arguments);
        ASSERT_EQ(request.kind, Kind::Refuse) << Shown(c.arguments);
        // The usage must follow the complaint directly on the next line, which is why both are
        // matched as one string.
        EXPECT_EQ(request.text.rfind("kalno: unknown option '" + c.named + "'\nUsage: kalno [--] [FILE]\n", 0), 0u)
            << request.text;
    }
}

// The first "--" ends the options and is dropped; a second one is then an ordinary file name. The
// notice stays empty unless more than one file is given, and it lists the unopened ones in their
// order.
TEST(CommandLineOptions, TheFirstFileIsOpenedAndTheOthersAreNamed)
{
    const struct {
        Arguments arguments;
        // At most one name; an empty list means that no file was given, which differs from a file
        // with an empty name.
        Arguments open;
        std::string notice;
    } cases[] = {
        {{"pile.kn10d"}, {"pile.kn10d"}, ""},
        {{"--", "-odd.kn10d"}, {"-odd.kn10d"}, ""},
        {{"--", "--"}, {"--"}, ""},
        {{}, {}, ""},
        {{"--"}, {}, ""},
        {{"a.kn10d", "b.kn9d"}, {"a.kn10d"}, "kalno: one file is opened at a time: 'a.kn10d'; not opened: 'b.kn9d'\n"},
        {{"a.kn10d", "--", "b", "c d"}, {"a.kn10d"}, "kalno: one file is opened at a time: 'a.kn10d'; not opened: 'b' 'c d'\n"},
    };
    for (const auto& c : cases) {
        const FileArgumentsRead read = FileArguments(c.arguments);
        EXPECT_EQ(read.open, c.open) << Shown(c.arguments);
        EXPECT_EQ(read.notice, c.notice) << Shown(c.arguments);
    }
}

namespace {

// The synopsis of the manual page as it reads: the words of each request line, those of the alternating
// font requests run together, the lines joined by spaces and broken where the page breaks them.
std::string ManualSynopsis()
{
    // If the page cannot be opened, the loop ends at once and the result is a lone newline, which
    // fails the comparison with the help.
    std::ifstream page(std::string(KALNO_PACKAGING) + "/kalno.1");
    std::string line;
    std::string text;
    bool inSynopsis = false;
    while (std::getline(page, line)) {
        // Every section heading is handled here: the one after the synopsis ends the reading, the
        // others only decide whether the lines below them count.
        if (line.rfind(".SH", 0) == 0) {
            if (inSynopsis)
                break;
            inSynopsis = line == ".SH SYNOPSIS";
            continue;
        }
        if (!inSynopsis)
            continue;
        if (line == ".br") {
            text += "\n";
            continue;
        }
        std::istringstream request(line);
        std::string macro;
        request >> macro;
        std::vector<std::string> words;
        // std::quoted takes an argument in double quotes as one word, spaces included, and reads a
        // bare word as usual. The manual page's escaped hyphens become plain ones, as the help
        // prints them.
        for (std::string word; request >> std::quoted(word);)
            words.push_back(std::regex_replace(word, std::regex(R"(\\-)"), "-"));
        // The macro is read with its dot, so a single font such as .B has two characters and an
        // alternating pair such as .BR has three.
        const bool alternating = macro.size() == 3;
        // One space parts this request from the one before, except at the start of the text and
        // after a page break.
        if (!text.empty() && text.back() != '\n')
            text += ' ';
        // For the words a and b, an alternating request gives "ab" and a plain one gives "a b".
        for (std::size_t i = 0; i < words.size(); ++i)
            text += (i > 0 && !alternating ? " " : "") + words[i];
    }
    return text + "\n";
}

// The usage lines of the help, without "Usage: " and the indent of the lines after the first.
std::string HelpUsage()
{
    std::istringstream help(ReadCommandLine({"--help"}).text);
    std::string usage;
    // The first line is taken whatever it holds; later ones only while they are indented by seven
    // spaces, the width of "Usage: ". The first line without that indent ends the usage.
    for (std::string line; std::getline(help, line) && (usage.empty() || line.rfind("       ", 0) == 0);)
        usage += std::regex_replace(line, std::regex("^(Usage:)? +"), "") + "\n";
    return usage;
}

} // namespace

TEST(CommandLineOptions, TheManualPageGivesTheUsageOfTheHelp)
{
    EXPECT_EQ(ManualSynopsis(), HelpUsage());
    // Pins the text itself, since the comparison above would also hold if both sides were wrong in
    // the same way.
    EXPECT_EQ(HelpUsage(), "kalno [--] [FILE]\nkalno --help | --version\n");
}
