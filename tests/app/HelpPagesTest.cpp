/*
 * Checks the help pages that BuildHelpPage makes from a page number: a caption and a list of
 * paragraphs, some of them marked as bullets. One test counts the bullets and looks at both ends
 * of each list, so a message added or dropped shows as a changed count. The other compares chosen
 * entries word for word, among them deleted numbers and entries that cover several numbers.
 */
#include "app/HelpPages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

int Bullets(const HelpPage& page)
{
    return static_cast<int>(std::count_if(page.paragraphs.begin(), page.paragraphs.end(),
                                          [](const HelpParagraph& p) { return p.bullet; }));
}

bool Has(const HelpPage& page, const std::string& text)
{
    // The whole paragraph is compared, so a doubled or trailing blank in the expected text counts.
    return std::any_of(page.paragraphs.begin(), page.paragraphs.end(),
                       [&](const HelpParagraph& p) { return p.text == text; });
}

TEST(HelpPages, EachListHoldsEveryEntryAndEndsAsItsPageDoes)
{
    // A list that ends with a blank has a last paragraph of one space, not an empty text.
    const struct {
        int page;
        const char* caption;
        int entries;
        bool endsWithBlank;
    } pages[] = {{2, "About Input Error Messages", 89, true},
                 {3, "About Runtime Error Messages", 45, false},
                 {4, "About Warning Messages", 53, true}};
    for (const auto& p : pages) {
        const HelpPage page = BuildHelpPage(p.page);
        EXPECT_EQ(page.caption, p.caption);
        EXPECT_EQ(Bullets(page), p.entries) << p.page;
        EXPECT_EQ(page.paragraphs.back().text == " ", p.endsWithBlank) << p.page;
        EXPECT_FALSE(page.paragraphs.front().bullet);
        for (const HelpParagraph& paragraph : page.paragraphs)
            if (paragraph.bullet) {
                EXPECT_NE(paragraph.text.find(" : "), std::string::npos) << paragraph.text;
            }
    }
    EXPECT_EQ(BuildHelpPage(1).caption, "About Version Numbers");
    EXPECT_EQ(Bullets(BuildHelpPage(1)), 3);
    // A number that has no page gives an empty caption and does not throw.
    EXPECT_TRUE(BuildHelpPage(5).caption.empty());
}

TEST(HelpPages, QuotedAndDerivedEntries)
{
    const HelpPage input = BuildHelpPage(2);
    // Two paragraphs stand before the first entry, so text inserted ahead of it would shift this
    // index.
    EXPECT_EQ(input.paragraphs[2].text,
              "Un-numbered : Version mis-match error between main program and computation dynamic link library files.");
    EXPECT_TRUE(Has(input, "Input Data Error No. 1 : An error was detected in the input data for computing a p-y "
                           "curve using the API sand criteria. A value of zero was input for the friction angle of "
                           "the sand."));
    // The two blanks before the colon and the one at the end belong to the entry; Has finds it
    // only with them.
    EXPECT_TRUE(Has(input, "Input Data Error No. 93  : The input command to select the LRFD analysis option was not "
                           "recognized. Check that the format of the input file is correct or revise your input. "));
    EXPECT_TRUE(Has(input, "Input Data Error No. 23 : Deleted."));
    EXPECT_TRUE(Has(input, "Input Data Error No. 42 : Deleted."));
    // The others name the condition of the run's message of the same number, without its solution.
    EXPECT_TRUE(Has(input, "Input Data Error No. 2 : The combined angles of pile batter and ground slope can not be "
                           "greater than the internal friction angle of sand at the ground surface."));

    const HelpPage runtime = BuildHelpPage(3);
    EXPECT_TRUE(Has(runtime, "Runtime Error No. 2 : Contents of file NAMES.DAT is corrupted. This file contains the "
                             "path and name of all data and output files used by Kalno."));
    // One bullet stands for four numbers here, so the 45 entries counted above are not 45 error
    // numbers.
    EXPECT_TRUE(Has(runtime, "Runtime Error Nos. 18-21 : Deleted."));
    EXPECT_TRUE(Has(runtime, "Runtime Error No. 13 : Deleted."));

    const HelpPage warnings = BuildHelpPage(4);
    EXPECT_TRUE(Has(warnings, "Warning Message No. 300 : Multiple warning messages have been generated. See the "
                              "output report file for more details."));
    // This page ends with a blank paragraph, so its last entry is the one before the end.
    EXPECT_EQ(warnings.paragraphs[warnings.paragraphs.size() - 2].text,
              "Warning Message No. 400 : One or more of the LRFD load cases have overloaded the structural capacity "
              "of the pile. See the LRFD Performance by Load Case Combination section of the output report file "
              "for more details.");
    EXPECT_TRUE(std::any_of(warnings.paragraphs.begin(), warnings.paragraphs.end(), [](const HelpParagraph& p) {
        return p.text.starts_with("Warning Message No. 306  : ");
    }));
}

} // namespace
