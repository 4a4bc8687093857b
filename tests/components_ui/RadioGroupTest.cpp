/*
 * Checks which item indexes a radio group reports through itemChosen for the different ways its
 * item can change. A table of cases drives the test: each case gets a new group with item 0 set,
 * makes one change and compares the indexes the spy caught with the expected list.
 */
#include "components/ui/RadioGroup.h"

#include "tests/support/AccessibleToggle.h"

#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The windows set a group's item from their data without a word back, and act on every item the user
// chooses, however it was chosen.
TEST(RadioGroup, TellsTheItemsTheUserChoosesAndNoneSetFromCode)
{
    struct Case {
        const char* how;
        std::function<void(RadioGroup&)> choose;
        std::vector<int> told;
    };
    const Case cases[] = {
        {"click", [](RadioGroup& g) { g.Button(2)->click(); }, {2}},
        {"click on the checked item", [](RadioGroup& g) { g.Button(0)->click(); }, {}},
        {"screen reader's toggle", [](RadioGroup& g) { ASSERT_TRUE(AccessibleToggle(*g.Button(1))); }, {1}},
        {"screen reader's toggle of the checked item", [](RadioGroup& g) { ASSERT_TRUE(AccessibleToggle(*g.Button(0))); }, {}},
        {"item set from code", [](RadioGroup& g) { g.SetItemIndex(2); }, {}},
        {"choice cleared from code", [](RadioGroup& g) { g.SetItemIndex(-1); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        RadioGroup group("Pattern", {"Circle", "Rectangle", "Manual"});
        group.SetItemIndex(0);
        // Attached after SetItemIndex(0), so the set-up is not recorded: a click on item 2 then
        // gives {2}, and one on item 0 gives an empty list.
        QSignalSpy spy(&group, &RadioGroup::itemChosen);
        c.choose(group);
        std::vector<int> told;
        for (const QList<QVariant>& signal : spy)
            told.push_back(signal.at(0).toInt());
        EXPECT_EQ(told, c.told);
    }
}

} // namespace
