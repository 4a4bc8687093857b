#include "components/ui/AccessibleNames.h"
#include "components/ui/DataEdit.h"
#include "platform/TestServices.h"
#include "results/ui/ActiveLinesDialog.h"
#include "results/ui/GraphCaptionDialog.h"
#include "results/ui/LineNamesDialog.h"
#include "results/ui/PlotForm.h"
#include "results/ui/PlotMenu.h"
#include "results/ui/SaveAttributesDialog.h"
#include "tests/support/MenuAccessKeys.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class PlotDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plot.SetLineCount(4);
        plot.SetCount(2);
        for (int i = 0; i < 4; ++i)
            plot.Data(i, 1) = {Real(i + 1), 10};
    }
    TPlotForm& Form()
    {
        if (!form) {
            form = std::make_unique<TPlotForm>(plot);
            form->resize(800, 600);
        }
        return *form;
    }
    // The next dialog is set up by `script`, and ends with `result`.
    template <typename Dialog>
    void Script(std::function<void(Dialog&)> script, int result)
    {
        Form().SetDialogRunner([script, result](QDialog& dialog) {
            auto* typed = dynamic_cast<Dialog*>(&dialog);
            EXPECT_NE(typed, nullptr);
            if (typed)
                script(*typed);
            return result;
        });
    }

    TestServices services;
    TGraphPlot plot;
    std::unique_ptr<TPlotForm> form;
};

TEST_F(PlotDialogsTest, RenamingACurveRenamesItsLegendEntryAmongTheActiveCurves)
{
    plot.Lines(0).Active = false;
    Form();
    // The window made every line active; the active-curves dialog takes the first out again.
    Script<TfrmActiveLines>([](TfrmActiveLines& d) { d.lbLines()->item(0)->setCheckState(Qt::Unchecked); },
                            QDialog::Accepted);
    Form().ActiveGraphsClick();
    ASSERT_EQ(Form().Legend()->count(), 3);

    Script<TfrmLineNames>(
        [](TfrmLineNames& d) {
            EXPECT_EQ(d.lbLines()->count(), 4);
            d.lbLines()->setCurrentRow(2);
            EXPECT_EQ(d.edLine()->text(), "Curve #3");
            d.edLine()->setText("Pile head free");
            d.edLineExit();
        },
        QDialog::Accepted);
    Form().mLineNameClick();
    EXPECT_EQ(plot.Lines(2).LineName(), "Pile head free");
    EXPECT_EQ(Form().Legend()->item(1)->text(), "Pile head free *");
    EXPECT_EQ(Form().PlotMenu()->CurveItems()[1]->text(), "Pile head free");
    EXPECT_EQ(Form().View().Legend[1].Tag, 2);
    EXPECT_EQ(Form().Legend()->item(0)->text(), "Curve #2 *");
    // The list grew for the longer name, still in its place beside the graph.
    const PixelRect& place = Form().LegendLayout().List;
    EXPECT_EQ(Form().Legend()->geometry(), QRect(place.Left, place.Top, place.Width(), place.Height()));
    EXPECT_GT(Form().Legend()->width(), Form().Legend()->fontMetrics().horizontalAdvance("Pile head free *"));
    EXPECT_GT(place.Left, Form().DrawWindow().GraphArea.Right);
}

TEST_F(PlotDialogsTest, AnEmptyNameIsRefusedAndCancelKeepsEveryName)
{
    Script<TfrmLineNames>(
        [this](TfrmLineNames& d) {
            d.lbLines()->setCurrentRow(1);
            d.edLine()->setText("");
            d.edLineExit();
            EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{"The line must have a name!"});
            EXPECT_EQ(d.edLine()->text(), "Curve #2");
            d.edLine()->setText("Renamed");
            d.edLineExit();
            EXPECT_EQ(d.lbLines()->item(1)->text(), "Renamed");
        },
        QDialog::Rejected);
    Form().mLineNameClick();
    EXPECT_EQ(plot.Lines(1).LineName(), "Curve #2");
    EXPECT_TRUE(plot.Lines(1).ExplicitName().empty());
    EXPECT_EQ(Form().Legend()->item(1)->text(), "Curve #2 *");

    // OK takes a name still in the box; an empty one there is refused as well.
    Script<TfrmLineNames>(
        [](TfrmLineNames& d) {
            d.lbLines()->setCurrentRow(3);
            d.edLine()->setText("Typed only");
            d.done(QDialog::Accepted);
        },
        QDialog::Accepted);
    Form().mLineNameClick();
    EXPECT_EQ(plot.Lines(3).LineName(), "Typed only");
}

TEST_F(PlotDialogsTest, ActiveCurvesRebuildTheLegendWithoutTheLimit)
{
    plot.SetLineCount(30);
    plot.SetCount(2);
    Form();
    ASSERT_EQ(Form().Legend()->count(), 20);
    Script<TfrmActiveLines>([](TfrmActiveLines& d) { d.ActivateButtonClick(); }, QDialog::Accepted);
    Form().ActiveGraphsClick();
    EXPECT_EQ(Form().Legend()->count(), 30);
    EXPECT_EQ(Form().PlotMenu()->CurveItems().size(), 30u);
    EXPECT_GE(Form().LegendLayout().Rows * Form().LegendLayout().Columns, 30);
    EXPECT_EQ(Form().Legend()->height(), Form().LegendLayout().List.Height());
    // Colours cycle after the 10th entry.
    EXPECT_EQ(Form().Legend()->item(10)->foreground().color(), Form().Legend()->item(0)->foreground().color());
    EXPECT_NE(Form().Legend()->item(11)->foreground().color(), Form().Legend()->item(0)->foreground().color());

    // Toggling a selection, then Cancel, changes nothing.
    Script<TfrmActiveLines>(
        [](TfrmActiveLines& d) {
            d.lbLines()->item(3)->setSelected(true);
            d.lbLines()->item(5)->setSelected(true);
            d.ActivateDesactivateButtonClick();
            EXPECT_EQ(d.lbLines()->item(3)->checkState(), Qt::Unchecked);
            EXPECT_EQ(d.lbLines()->item(5)->checkState(), Qt::Unchecked);
        },
        QDialog::Rejected);
    Form().ActiveGraphsClick();
    EXPECT_TRUE(plot.Lines(3).Active);

    Script<TfrmActiveLines>([](TfrmActiveLines& d) { d.DesactivateButtonClick(); }, QDialog::Accepted);
    Form().ActiveGraphsClick();
    EXPECT_EQ(Form().Legend()->count(), 0);
    EXPECT_TRUE(Form().PlotMenu()->CurveItems().empty());
    EXPECT_FALSE(plot.Lines(0).Active);
}

// Enter on the button that has the focus, as the keyboard sends it.
void PressEnterOn(QWidget& target)
{
    target.setFocus(Qt::TabFocusReason);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(&target, &enter);
}

TEST(PlotDialogKeys, EnterOnTheFocusedOkOfTheLegendDialogAcceptsTheRenames)
{
    TestServices services;
    TfrmLineNames dialog({"Curve #1", "Curve #2"});
    dialog.show();
    // Enter in the text box takes the name and keeps the dialog open.
    dialog.edLine()->setText("Free head");
    PressEnterOn(*dialog.edLine());
    EXPECT_EQ(dialog.lbLines()->item(0)->text(), "Free head");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);

    PressEnterOn(*dialog.findChild<QPushButton*>("btnOK"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Names(), (std::vector<std::string>{"Free head", "Curve #2"}));

    dialog.show();
    PressEnterOn(*dialog.findChild<QPushButton*>("btnCancel"));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(PlotDialogKeys, EnterOnAFocusedButtonOfTheActiveCurvesDialogPressesThatButton)
{
    TestServices services;
    TfrmActiveLines dialog({"Curve #1", "Curve #2"}, {false, false});
    dialog.show();
    PressEnterOn(*dialog.findChild<QPushButton*>("ActivateButton"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.lbLines()->item(1)->checkState(), Qt::Checked);

    PressEnterOn(*dialog.findChild<QPushButton*>("btnOK"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(PlotDialogsTest, EveryItemOfThePlotMenuHasAnAccessKeyOfItsOwn)
{
    plot.SetLayerLineCount(1);
    TPlotMenu& menu = *Form().PlotMenu();
    const std::vector<QAction*> curves = menu.CurveItems();
    ASSERT_FALSE(curves.empty());
    std::vector<QMenu*> menus{&menu};
    for (QAction* item : menu.actions())
        if (item->menu())
            menus.push_back(item->menu());
    ASSERT_EQ(menus.size(), 4u);
    for (const QMenu* m : menus) {
        // The curve items carry the curves' names.
        const MenuAccessKeys keys = AccessKeysOf(*m, [&](const QAction& item) {
            return std::find(curves.begin(), curves.end(), &item) != curves.end();
        });
        SCOPED_TRACE(m->title().toStdString());
        EXPECT_TRUE(keys.problems.empty()) << keys.problems.front();
        EXPECT_EQ(keys.keyed, keys.attainable);
    }
}

// A curve's name with a '&' is shown in the plot menu as it is written, and gives its item no access key.
TEST_F(PlotDialogsTest, AnAmpersandInACurveNameStandsForItselfInThePlotMenu)
{
    plot.Lines(1).SetLineName("Sand & clay");
    const std::vector<QAction*> curves = Form().PlotMenu()->CurveItems();
    ASSERT_GE(curves.size(), 2u);
    EXPECT_EQ(ShownMenuText(curves[1]->text()).toStdString(), "Sand & clay");
    EXPECT_TRUE(QKeySequence::mnemonic(curves[1]->text()).isEmpty());
}

TEST_F(PlotDialogsTest, TheGraphTitleIsTakenHoweverTheDialogCloses)
{
    const int graphTop = Form().DrawWindow().GraphArea.Top;
    Script<TfrmGraphCaption>(
        [](TfrmGraphCaption& d) {
            EXPECT_TRUE(d.rbBottom()->isChecked());
            d.edtCaption()->setText("Load case 2");
            d.rbTop()->setChecked(true);
        },
        QDialog::Rejected); // the close box
    Form().PlotCaptionClick();
    EXPECT_EQ(plot.UserCaption, "Load case 2");
    EXPECT_TRUE(plot.UserCaptionOnTop);
    EXPECT_GT(Form().DrawWindow().GraphArea.Top, graphTop);

    Script<TfrmGraphCaption>([](TfrmGraphCaption& d) { d.edtCaption()->clear(); }, QDialog::Accepted);
    Form().PlotCaptionClick();
    EXPECT_TRUE(plot.UserCaption.empty());
    EXPECT_EQ(Form().DrawWindow().GraphArea.Top, graphTop);
}

TEST(PlotDialogNames, AScreenReaderReadsTheCurveListsByTheLabelsAboveThem)
{
    InstallAccessibleNames(*qApp);
    TfrmLineNames names({"Curve #1", "Curve #2"});
    TfrmActiveLines active({"Curve #1", "Curve #2"}, {true, false});
    const std::pair<QDialog*, const char*> lists[] = {{&names, "Select line to modify:"},
                                                      {&active, "Select Curve to Activate/Deactivate"}};
    for (const auto& [dialog, label] : lists) {
        dialog->show();
        QCoreApplication::processEvents();
        auto* list = dialog->findChild<QListWidget*>("lbLines");
        ASSERT_NE(list, nullptr);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(list);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->text(QAccessible::Name).toStdString(), label);
    }
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(names.findChild<QLineEdit*>("edLine"));
    EXPECT_EQ(box->text(QAccessible::Name).toStdString(), "Type new legend below:");
}

TEST(SaveAttributesDialog, SizesThePictureOrRefusesOneTooLarge)
{
    TdlgFormat dialog;
    EXPECT_EQ(dialog.deHeight()->EditLabel()->text(), "&Height (in)");
    dialog.btnOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Size(), (PictureSize{432, 288, 72}));

    TdlgFormat huge;
    huge.dePPI()->setText("2147483647");
    huge.btnOKClick();
    EXPECT_EQ(huge.result(), TdlgFormat::Abort);
}

// Enter in a box of the dialog checks the entry and presses OK; an expression first shows its value;
// Escape closes the dialog unchanged.
TEST(SaveAttributesDialog, EnterInABoxPressesOKAndEscapeCancels)
{
    TestServices services;
    TdlgFormat dialog;
    dialog.show();
    dialog.deWidth()->setFocus();
    dialog.deWidth()->selectAll();
    QTest::keyClicks(dialog.deWidth(), "2*4");
    QTest::keyClick(dialog.deWidth(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.deWidth()->text(), "8");
    EXPECT_EQ(dialog.deWidth()->selectedText(), "8");
    QTest::keyClick(dialog.deWidth(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Size(), (PictureSize{576, 288, 72}));

    dialog.show();
    dialog.dePPI()->setFocus();
    QTest::keyClick(dialog.dePPI(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

} // namespace
