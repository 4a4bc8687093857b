#include "components/AccessKeys.h"

#include <gtest/gtest.h>

namespace {

TEST(AccessKeys, EachCaptionTakesALetterNoCaptionBeforeItTook)
{
    struct Case {
        const char* what;
        std::vector<std::string> captions;
        std::string taken;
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
    EXPECT_EQ(WithAccessKey("Load & Resistance", 7), "Load && &Resistance");
    EXPECT_EQ(WithAccessKey("Load & Resistance", -1), "Load && Resistance");
}

} // namespace
