#include "results/ui/SectionSelectorDialog.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(SectionSelector, AChoiceClosesWithOkAndCancelDoesNot)
{
    TShowMCurveDlg dialog;
    dialog.FormActivate(3);
    QComboBox* combo = dialog.SelectSectionComboBox();
    ASSERT_EQ(combo->count(), 5);
    EXPECT_EQ(combo->itemText(0), "Select Section to Display");
    EXPECT_EQ(combo->itemText(1), "Show All Sections");
    EXPECT_EQ(combo->itemText(4), "Show Section 3");
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(dialog.windowTitle(), "Select Cross-section to Display");

    dialog.open();
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.SelectedSection, 0);

    dialog.FormActivate(3);
    dialog.open();
    emit combo->activated(3);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.SelectedSection, 2);

    // Going back to the prompting entry also closes, with a value the callers ignore.
    dialog.FormActivate(3);
    dialog.open();
    emit combo->activated(0);
    EXPECT_EQ(dialog.SelectedSection, -1);

    dialog.FormActivate(3);
    dialog.open();
    dialog.CancelButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.SelectedSection, 0);
}

} // namespace
