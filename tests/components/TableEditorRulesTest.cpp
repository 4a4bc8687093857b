#include "components/grid/TableEditorRules.h"

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const HeightShare& share, std::ostream* out)
{
    *out << share.rows << " rows, notes " << share.notesHeight;
}

namespace {

TEST(TableEditorRules, RowNumbersCountRowGroups)
{
    EXPECT_EQ(RowNumberText(0, 1), "1");
    EXPECT_EQ(RowNumberText(2, 1), "3");
    EXPECT_EQ(RowNumberText(3, 2), "2");
    EXPECT_EQ(RowNumberText(4, 0), "5");
}

struct ButtonCase {
    int minRows;
    int maxRows;
    int rowCount;
    bool visible;
    bool add;
    bool del;
};

TEST(TableEditorRules, RowButtonsFollowTheLimits)
{
    const ButtonCase cases[] = {
        {2, 2, 2, false, false, false}, {1, 50, 50, true, false, true}, {1, 50, 1, true, true, false},
        {1, 0, 300, true, true, true},  {2, 10, 5, true, true, true},
    };
    for (const ButtonCase& c : cases) {
        RowButtonStates s = RowButtons(c.minRows, c.maxRows, c.rowCount);
        EXPECT_EQ(s.visible, c.visible) << c.minRows << ' ' << c.maxRows << ' ' << c.rowCount;
        EXPECT_EQ(s.addEnabled, c.add) << c.minRows << ' ' << c.maxRows << ' ' << c.rowCount;
        EXPECT_EQ(s.deleteEnabled, c.del) << c.minRows << ' ' << c.maxRows << ' ' << c.rowCount;
    }
}

TEST(TableEditorRules, EnterWalksDownThenAcrossThenBackToTheStart)
{
    EXPECT_EQ(NextEnterCell({0, 0}, 3, 2), (EditorCell{0, 1}));
    EXPECT_EQ(NextEnterCell({0, 1}, 3, 2), (EditorCell{1, 0}));
    EXPECT_EQ(NextEnterCell({2, 1}, 3, 2), (EditorCell{0, 0}));
}

TEST(TableEditorRules, RowsShownAtOpeningAndAfterGrowth)
{
    EXPECT_EQ(InitialRowsVisible(12, false), 10);
    EXPECT_EQ(InitialRowsVisible(3, false), 3);
    EXPECT_EQ(InitialRowsVisible(12, true), 5);
    EXPECT_EQ(RowsVisibleAfterGrowth(3, 3, 1, false), 4);
    EXPECT_EQ(RowsVisibleAfterGrowth(3, 5, 1, false), 3);
    EXPECT_EQ(RowsVisibleAfterGrowth(10, 10, 1, false), 10);
    EXPECT_EQ(RowsVisibleAfterGrowth(4, 4, 2, true), 5);
}

TEST(TableEditorRules, AWindowsHeightGoesToTheDesignedRowsThenTheNotesThenMoreRows)
{
    struct Case {
        const char* what;
        int room, designed, rowCount, notesLeast, notesWhole;
        HeightShare share;
    };
    // Rows 20 pixels high.
    const Case cases[] = {
        {"all of it shows", 600, 3, 3, 40, 300, {3, 300}},
        {"the notes give way before the rows", 200, 3, 3, 40, 300, {3, 140}},
        {"the rows give way once the notes are at their least", 80, 3, 3, 40, 300, {2, 40}},
        {"one row at least", 10, 3, 3, 40, 300, {1, 40}},
        {"more room shows more rows once the notes are whole", 700, 3, 12, 40, 300, {12, 300}},
        {"past the designed rows only whole rows are added", 419, 3, 12, 40, 300, {5, 300}},
        {"without notes the rows take the height", 130, 10, 12, 40, 0, {6, 0}},
        {"an empty table", 130, 0, 0, 40, 300, {0, 130}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShareHeight(c.room, 20, c.designed, c.rowCount, c.notesLeast, c.notesWhole), c.share) << c.what;
}

// Columns wider than the room give up their spare width in proportion, never below their least, and keep
// their designed widths where they fit.
TEST(TableEditorRules, ColumnsGiveUpTheirSpareWidthToTheRoom)
{
    struct Case {
        const char* what;
        std::vector<int> designed, least;
        int room;
        std::vector<int> widths;
    };
    const Case cases[] = {
        {"fits", {100, 50}, {60, 50}, 150, {100, 50}},
        {"room to spare", {100, 50}, {60, 50}, 400, {100, 50}},
        {"the one column with spare room", {100, 50}, {60, 50}, 134, {84, 50}},
        {"in proportion", {300, 120, 80}, {100, 20, 80}, 470, {280, 110, 80}},
        {"rounded shares", {101, 101}, {0, 0}, 199, {99, 100}},
        {"down to the least, then scrolling", {300, 120, 80}, {100, 20, 80}, 150, {100, 20, 80}},
        {"no spare room", {100, 50}, {100, 60}, 120, {100, 50}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitColumnWidths(c.designed, c.least, c.room), c.widths) << c.what;
}

} // namespace
