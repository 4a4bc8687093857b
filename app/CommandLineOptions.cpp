/*
 * Decides what a command line asks for before any window exists, and later which file to open.
 * ReadCommandLine runs over the arguments once, sorting those that start with a dash by IsOption
 * and ToolkitOptionOf, and returns a text to print or the default request to start. FileArguments
 * works on the shorter list that remains once the toolkit has taken its own options. Neither
 * prints anything or keeps state between calls; the texts go back to the caller.
 */
#include "app/CommandLineOptions.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr const char* ProgramRelease = "Kalno 2018.10.04";
constexpr std::string_view EndOfOptions = "--";

std::string VersionText() { return std::string("kalno ") + KALNO_PACKAGE_VERSION + " (" + ProgramRelease + ")\n"; }

std::string HelpText()
{
    return "Usage: kalno [--] [FILE]\n"
           "       kalno --help | --version\n"
           "Analysis of single piles and drilled shafts under lateral load.\n"
           "\n"
           "Opens FILE in the program's window: an input file of the current format (.kn10d) or of an\n"
           "earlier one (.kn6d to .kn9d, .knd). A name without an extension is taken with \".kn10d\".\n"
           "Without FILE the program starts with new data. A FILE that begins with a dash follows \"--\".\n"
           "The window holds one input at a time: of several files the first is opened, and the others\n"
           "are named on standard error.\n"
           "\n"
           "Options:\n"
           "  -h, --help     show this text and exit\n"
           "      --version  show the program's version and exit\n"
           "\n"
           "Files written beside FILE:\n"
           "  FILE.kn10t     graph titles, saved with the input\n"
           "  FILE.kn10o     the text report of an analysis\n"
           "  FILE.kn10r     the run notes of an analysis\n"
           "  FILE.kn10p     the plot file of an analysis\n"
           "An input file of an earlier format is saved and analysed as FILE.kn10d, beside it.\n";
}

// The options every program of the window toolkit takes (with one dash or two), and whether the next
// argument is their value.
struct ToolkitOption {
    std::string_view name;
    bool takesValue;
};
// The count must equal the number of entries: a larger one would add entries with an empty name,
// which an argument such as "-=x" would match.
constexpr std::array<ToolkitOption, 17> ToolkitOptions{{
    {"style", true},           {"stylesheet", true},  {"widgetcount", false}, {"reverse", false},
    {"qmljsdebugger", true},   {"platform", true},    {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},      {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},     {"display", true},     {"geometry", true},
    {"nograb", false},         {"dograb", false},
}};

// The argument must start with a dash, since at least one character is removed without a test.
// "--platform=abc" becomes "platform=abc", then "platform", and matches; without '=' the whole
// rest is the name.
const ToolkitOption* ToolkitOptionOf(std::string_view argument)
{
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const std::string_view name = argument.substr(0, argument.find('='));
    const auto found = std::find_if(ToolkitOptions.begin(), ToolkitOptions.end(),
                                    [&](const ToolkitOption& option) { return option.name == name; });
    return found == ToolkitOptions.end() ? nullptr : &*found;
}

// A lone "-" is not an option, and the size test also keeps front() off an empty string.
bool IsOption(std::string_view argument) { return argument.size() > 1 && argument.front() == '-'; }

} // namespace

CommandLineRequest ReadCommandLine(const std::vector<std::string>& arguments)
{
    bool help = false;
    bool version = false;
    std::string unknown;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == EndOfOptions)
            break;
        if (!IsOption(argument))
            continue;
        if (argument == HelpOption || argument == "-h") {
            help = true;
        } else if (argument == VersionOption) {
            version = true;
        } else if (const ToolkitOption* option = ToolkitOptionOf(argument)) {
            // The separate value is stepped over so that one starting with a dash is not taken for
            // an unknown option. If the value is absent at the end of the list, i merely passes
            // the size and the loop ends.
            if (option->takesValue && argument.find('=') == std::string::npos)
                ++i;
        } else if (unknown.empty()) {
            unknown = argument;
        }
    }
    // The choice waits until the scan is over, so help wins over version, and both win over an
    // unknown option, in whatever order they came.
    if (help)
        return {CommandLineRequest::Kind::Answer, HelpText()};
    if (version)
        return {CommandLineRequest::Kind::Answer, VersionText()};
    if (!unknown.empty())
        return {CommandLineRequest::Kind::Refuse, "kalno: unknown option '" + unknown + "'\n" + HelpText()};
    return {};
}

FileArgumentsRead FileArguments(const std::vector<std::string>& arguments)
{
    std::vector<std::string> files = arguments;
    // Only the first "--" goes; a second one is a file name.
    const auto end = std::find(files.begin(), files.end(), EndOfOptions);
    if (end != files.end())
        files.erase(end);
    FileArgumentsRead read;
    if (files.empty())
        return read;
    read.open.push_back(files.front());
    if (files.size() > 1) {
        read.notice = "kalno: one file is opened at a time: '" + files.front() + "'; not opened:";
        for (std::size_t i = 1; i < files.size(); ++i)
            read.notice += " '" + files[i] + "'";
        read.notice += "\n";
    }
    return read;
}
