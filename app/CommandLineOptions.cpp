#include "app/CommandLineOptions.h"

#include <algorithm>

namespace {

constexpr const char* ProgramRelease = "Kalno 2018.10.04";

std::string VersionText() { return std::string("kalno ") + KALNO_PACKAGE_VERSION + " (" + ProgramRelease + ")\n"; }

std::string HelpText()
{
    return "Usage: kalno [FILE]\n"
           "Analysis of single piles and drilled shafts under lateral load.\n"
           "\n"
           "Opens FILE in the program's window: an input file of the current format (.kn10d) or of an\n"
           "earlier one (.kn6d to .kn9d, .knd). A name without an extension is taken with \".kn10d\".\n"
           "Without FILE the program starts with new data.\n"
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

bool Given(const std::vector<std::string>& arguments, std::initializer_list<const char*> names)
{
    return std::any_of(arguments.begin(), arguments.end(), [&](const std::string& argument) {
        return std::find(names.begin(), names.end(), argument) != names.end();
    });
}

} // namespace

std::optional<std::string> InformationOptionText(const std::vector<std::string>& arguments)
{
    if (Given(arguments, {HelpOption, "-h"}))
        return HelpText();
    if (Given(arguments, {VersionOption}))
        return VersionText();
    return std::nullopt;
}
