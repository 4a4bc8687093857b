#include "app/CommandLineOptions.h"

#include <gtest/gtest.h>

TEST(CommandLineOptions, VersionAndHelpAreAnsweredAndAFileIsNot)
{
    const auto version = InformationOptionText({"--version"});
    ASSERT_TRUE(version);
    EXPECT_EQ(*version, std::string("kalno ") + KALNO_PROJECT_VERSION + " (Kalno 2018.10.04)\n");

    for (const std::vector<std::string>& help :
         {std::vector<std::string>{"--help"}, {"-h"}, {"pile.kn10d", "--help"}, {"--version", "--help"}}) {
        const auto text = InformationOptionText(help);
        ASSERT_TRUE(text) << help.front();
        EXPECT_EQ(text->rfind("Usage: kalno [FILE]\n", 0), 0u);
        EXPECT_NE(text->find("--version"), std::string::npos);
        EXPECT_NE(text->find(".kn10d"), std::string::npos);
    }

    // A file to open, or nothing at all: the window starts.
    for (const std::vector<std::string>& start :
         {std::vector<std::string>{}, {"pile.kn10d"}, {"pile"}, {"--versions"}, {""}})
        EXPECT_FALSE(InformationOptionText(start)) << (start.empty() ? "(none)" : start.front());
}
