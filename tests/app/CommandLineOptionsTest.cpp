#include "app/CommandLineOptions.h"

#include <gtest/gtest.h>

namespace {

using Kind = CommandLineRequest::Kind;
using Arguments = std::vector<std::string>;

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
    EXPECT_EQ(version.text, std::string("kalno ") + KALNO_PROJECT_VERSION + " (Kalno 2018.10.04)\n");

    for (const Arguments& help : {Arguments{"--help"}, {"-h"}, {"pile.kn10d", "--help"}, {"--version", "--help"},
                                  {"--bogus", "--help"}}) {
        const CommandLineRequest request = ReadCommandLine(help);
        ASSERT_EQ(request.kind, Kind::Answer) << Shown(help);
        EXPECT_EQ(request.text.rfind("Usage: kalno [FILE]\n", 0), 0u);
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
        EXPECT_EQ(request.text.rfind("kalno: unknown option '" + c.named + "'\nUsage: kalno [FILE]\n", 0), 0u)
            << request.text;
    }
}

TEST(CommandLineOptions, TheFilesAreTheArgumentsLessTheEndOfOptions)
{
    EXPECT_EQ(FileArguments({"pile.kn10d"}), Arguments{"pile.kn10d"});
    EXPECT_EQ(FileArguments({"--", "-odd.kn10d"}), Arguments{"-odd.kn10d"});
    EXPECT_EQ(FileArguments({"--", "--"}), Arguments{"--"});
    EXPECT_EQ(FileArguments({}), Arguments{});
}
