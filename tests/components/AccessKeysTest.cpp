/*
 * Table-driven checks of how keyboard access keys are picked and written. AccessKeyPositions
 * yields one index per caption, and WithAccessKey turns such an index into text with an ampersand
 * before the key. MenuTextsWithAccessKeys works on whole menus whose texts may already carry
 * marks.
 */
#include "components/AccessKeys.h"

#include <gtest/gtest.h>

namespace {

TEST(AccessKeys, EachCaptionTakesALetterNoCaptionBeforeItTook)
{
    struct Case {
        const char* what;
        std::vector<std::string> captions;
        std::string taken;
        // Index of the key's letter within each caption, or -1 where no free letter or digit is
        // left.
        std::vector<int> positions;
    };
    const Case cases[] = {
        {"first letters of words", {"Static Loading", "Cyclic Loading"}, "", {0, 0}},
        {"the next word's first letter, whatever its case", {"Static Loading", "static Output"}, "", {0, 7}},
        {"any letter once the words' first letters are taken", {"Ab", "Ab", "Ab"}, "", {0, 1, -1}},
        {"keys the window gives otherwise", {"OK"}, "o", {1}},
        {"digits too, but no blanks or marks", {"(1) -"}, "", {1}},
        {"an empty caption", {""}, "", {-1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AccessKeyPositions(c.captions, c.taken), c.positions) << c.what;
}

TEST(AccessKeys, TheKeyIsMarkedAndAmpersandsShowAsThemselves)
{
    EXPECT_EQ(WithAccessKey("SI Units", 0), "&SI Units");
    // The index counts in the caption as passed: R is at 7 there, though doubling the ampersand
    // puts its mark at 8.
    EXPECT_EQ(WithAccessKey("Load & Resistance", 7), "Load && &Resistance");
    EXPECT_EQ(WithAccessKey("Load & Resistance", -1), "Load && Resistance");
}

// A menu's marked keys stand; an item that marks none takes a free key, and where the menu has more items than
// letters, shares a word's first letter with the fewest items holding it.
TEST(AccessKeys, EveryItemOfAMenuHasAKey)
{
    struct Case {
        const char* what;
        std::vector<std::string> texts;
        std::vector<std::string> keyed;
    };
    // Marks count wherever they stand, so "Open" yields O to the later "&Output". "Ba Ab" shares
    // a, held by one item, rather than b, held by two.
    const Case cases[] = {
        {"marked keys stand", {"&Open", "Sa&ve"}, {"&Open", "Sa&ve"}},
        {"a free key beside the marked ones", {"Open", "&Output"}, {"O&pen", "&Output"}},
        {"an ampersand stays itself", {"Load && Go", "&Loads"}, {"Load && &Go", "&Loads"}},
        {"a shared key, of the fewest items", {"&Ab", "A&b", "&Ba", "Ba Ab"}, {"&Ab", "A&b", "&Ba", "Ba &Ab"}},
        {"no letter to take", {"-", ""}, {"-", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuTextsWithAccessKeys(c.texts), c.keyed) << c.what;
}

} // namespace
