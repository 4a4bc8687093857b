/*
 * Drives the pile section editor through its named controls, its handlers and real key events, and
 * checks three places for the outcome: the session's working section, the committed TProgramData
 * and the recorded messages. A fixture opens the editor over sections built by FullSection, whose
 * distinct values make a lost or swapped field show up when whole records are compared. Edits
 * reach the working section when the controls are stored and reach the program data on a commit,
 * so tests look at both stages. Answers to questions are set before the action that asks them.
 * Derived fixtures repeat this in other unit systems and with custom bars, and the last tests show
 * the editor in a workspace for focus, tab order and idle cost.
 */
#include "section/ui/XsectionDlg.h"

#include "components/ui/DataEdit.h"
#include "components/ui/ScreenFit.h"
#include "model/InputCodes.h"
#include "model/InputTables.h"
#include "model/RebarTables.h"
#include "platform/DecimalSeparator.h"
#include "platform/TestServices.h"
#include "section/ElasticShapes.h"
#include "section/SectionTables.h"
#include "section/SectionTypePages.h"
#include "section/ui/DimensionsPage.h"
#include "components/ui/RadioGroup.h"
#include "section/ui/RebarPage.h"
#include "section/ui/SectionTypePage.h"
#include "tests/support/AccessibleToggle.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

const std::string DatabasePath = KALNO_BIN_DIR "/steel_shapes.csb";
// Both numbers are 3 but serve different places: this one is an item position in the shape family
// list, the other is the family number stored in the section record.
constexpr int HpFamilyItem = 3;
constexpr int HpFamily = 3;

// A section of the type with every field the editor shows set to its own value, thirds included so that
// no value has a short decimal form, and in the states the editor's rules keep.
std::unique_ptr<SectionRec> FullSection(int type)
{
    auto s = std::make_unique<SectionRec>();
    Real next = 1;
    // Each call adds a third to the running value before returning it, so the fields below get 1
    // 1/3, 1 2/3, 2 and so on, no two alike.
    auto value = [&next] { return next += 1.0L / 3; };
    s->i_SectionType = type;
    s->i_Geometric_Shape = RectangularShapeCode;
    // SectLength must stay first in this list: it gets 1 1/3, and the tests of the length labels
    // expect texts worked out from it, such as a total of 2.67 for two sections.
    for (Real* field : {&s->SectLength, &s->SectRectWidth, &s->SectWidthDiameter, &s->SectRectDepth, &s->SectChamfer,
                        &s->SectCasingWallThick, &s->SectCoreWallThick, &s->SectCoreDiameter, &s->SectCoreVoidDiameter,
                        &s->FlangeThickness, &s->WebThickness, &s->ElasticSectionModulus, &s->SectEWidthTop,
                        &s->SectEWidthBot, &s->SectEAreaTop, &s->SectEAreaBot, &s->SectEInertiaTop, &s->SectEInertiaBot,
                        &s->SectTopDim, &s->SectBotDim, &s->SectTopMomentCapacity, &s->SectBotMomentCapacity,
                        &s->SectTopShearCapacity, &s->SectBotShearCapacity, &s->SectFpc, &s->SectConcTensStrength,
                        &s->SectMaxAggSize, &s->SectBarArea, &s->SectRebarOffset, &s->SectRebarCover, &s->SectFyBar,
                        &s->SectRebarModulus, &s->SectConfBarArea, &s->SectConfFyBar, &s->SectConfFuFyBar,
                        &s->SectConfEshBar, &s->SectConfEsuBar, &s->SectConfSpacing, &s->SectStrandCover,
                        &s->SectPrestressForce, &s->SectPrestressLoss, &s->SectFyCasing, &s->SectPileCasingModulus,
                        &s->SectFyCore, &s->SectEmodCore, &s->SectMPFpc, &s->SectMPFyCasing, &s->SectMPCasingDiameter,
                        &s->SectMPCasingWallThick, &s->SectMPFyBar, &s->SectMPEmodBar, &s->SectMPCasingModulus})
        *field = value();
    // The loss of prestress is a fraction within its box's range, and the section is large enough for its
    // bars with their cover, in either unit system.
    s->SectPrestressLoss = 0.5L / 3;
    // These assignments replace values the loop has just given, so they have to come after it.
    s->SectRectWidth = 600 + 1.0L / 3;
    s->SectRectDepth = 900 + 1.0L / 3;
    s->SectWidthDiameter = 900 + 2.0L / 3;
    s->SectRebarCover = 2 + 1.0L / 3;
    s->i_SectNumBars = 12;
    s->i_ManualNumBars = 7;
    s->i_SectRebarNumberX = 4;
    s->i_SectRebarNumberY = 5;
    s->i_SectConfBarnumber = 9;
    s->i_SectConfLegsX = 2;
    s->i_SectConfLegsY = 3;
    s->i_SectNumStrands = 16;
    s->i_SectMPNumBars = 2;
    // Sizes, bundles and types are list positions or small codes, not measures, so they are picked
    // by hand to be valid entries; several tests rely on them, such as size 5 showing as US Std.
    // #7.
    s->i_SectBarSize = 5;
    s->i_SectConfBarSize = 3;
    s->i_SectNumBarsInBundle = 2;
    s->i_CoreType = 1;
    // Codes 1 spiral, 2 hoop; the rectangle pattern of type 0 has hoops.
    s->i_SectConfRebarType = type == 0 ? 2 : 1;
    s->i_StrandFamilyType = 1;
    s->i_StrandSizeNdxInFamily = 2;
    // Types 7 and 8 take strand pattern 1 and the others pattern 0. The round trip test compares
    // whole records, so a pattern the editor would correct for a type would make it fail.
    s->i_StrandPatternType = (type == 7 || type == 8) ? 1 : 0;
    s->MPBarTypeIndex = 1;
    s->MPBarSizeIndex = 4;
    s->MPCasingSizeNdx = 1;
    s->b_UseDefaultConcTensileStrength = true;
    s->b_InputConcreteStressStrain = true;
    s->b_SectRebarContinue = true;
    s->b_SectRebarOffset = true;
    s->b_SectRebarInCircle = true;
    // The pattern has to suit the type for the same reason: the store rewrites a pattern that
    // contradicts the check boxes, as the test of the editor's rules shows for a round shaft.
    s->i_SectRebarPattern = type == 0 ? RectangleBarPattern : CircleBarPattern;
    s->b_SectConfined = true;
    s->b_SectUseHardening = true;
    s->b_AutoPositionStrands = true;
    s->b_FillCoreWithConcrete = true;
    s->b_InputMPGroutCurve = true;
    s->b_InpNLEI_InputMvsEI = true;
    // Fields the editor does not show ride along untouched.
    s->are_SectBarXc[3] = 2.25;
    s->SectConcStress[2] = 4000;
    // The two rolled shape types also need a shape name that the database holds; a name it lacks
    // brings a message on opening, which the round trip test does not allow.
    if (type == 17 || type == 18) {
        s->AISCshape = true;
        s->AISCitype = HpFamily;
        s->AISCiname = 3;
        s->AISCname = "HP12X53";
        s->AISCZsect = 74;
    }
    return s;
}

// Fixture that owns the program data, the editor over it and a record of how editing passes ended.
// Tests fill the data, construct the editor, act on its controls and then read the session or the
// data. The editor works on the data by reference, so a commit is visible in the same object the
// test filled.
class SectionEditor : public ::testing::Test {
protected:
    // Some tests call this again inside a loop to start each case from fresh program data. The
    // decimal separator is set because the tests type and expect numbers with a point, such as
    // 20.5.
    void SetUp() override
    {
        SetDecimalSeparator('.');
        data = std::make_unique<TProgramData>();
    }

    // Opens the editor over sections of the given types.
    void Open(std::initializer_list<int> types, const std::string& database = DatabasePath)
    {
        // Sections are numbered from 1, so the first type goes to SectionData[1] and slot 0 is
        // left alone. The selector's items count from 0, which is why item 1 shows section 2
        // throughout these tests.
        int k = 0;
        for (int type : types)
            data->SectionData[++k] = *FullSection(type);
        data->i_NumSections = k;
        // Opening again replaces the previous editor along with its signal connections, so a test
        // that counts finishes has to call Watch once more after it.
        editor = std::make_unique<TXsectionDlg>(*data, database);
    }

    // Finds a control by object name, the one link between these tests and the editor's layout.
    // The check is an EXPECT because ASSERT cannot be used in a function that returns a value; a
    // missing name is reported and null is returned.
    template <typename T = QWidget>
    T* Control(const char* name) const
    {
        T* control = editor->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    TDataEdit* Box(const char* name) const { return Control<TDataEdit>(name); }

    // Hidden tabs keep their index in the tab widget, so the page is looked up by its widget and
    // then asked whether its tab shows.
    bool TabVisible(const char* page) const
    {
        return editor->Pages().isTabVisible(editor->Pages().indexOf(Control(page)));
    }

    // The ends of the editing pass, true for a commit.
    void Watch()
    {
        // Results are appended and not cleared on reopening, so a second pass in the same test is
        // found at finishes[1] with a size of 2.
        QObject::connect(editor.get(), &TXsectionDlg::finished, [this](bool committed) { finishes.push_back(committed); });
    }

    // Shows the editor as the program does: a child window of the workspace, the window in front.
    void ShowInWorkspace()
    {
        workspace = std::make_unique<QMdiArea>();
        workspace->resize(1300, 900);
        // The workspace wraps the editor in a subwindow and so becomes its ancestor, while the
        // unique_ptr still owns it. That is why the editor has to be destroyed before the
        // workspace.
        workspace->addSubWindow(editor.get());
        workspace->show();
        editor->show();
        // Keyboard focus needs an active window, and activation and layout arrive as events;
        // without both steps there may be no focus widget for Press to send keys to.
        QApplication::setActiveWindow(workspace.get());
        QApplication::processEvents();
    }

    // Sends the key to whatever holds the focus, as a keyboard would, and then lets posted events
    // run so that the resulting focus or page change can be checked at once. The ASSERT leaves
    // this function only, not the calling test.
    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "nothing has the focus";
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        QApplication::processEvents();
    }

    // Gives an empty string when nothing has the focus, so it can be used in failure messages
    // without a check.
    static std::string FocusName()
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName().toStdString() : "";
    }

    // Members are destroyed in reverse order of declaration: the editor goes first, then the
    // workspace, the data it refers to, and the services last.
    TestServices services;
    std::vector<bool> finishes;
    std::unique_ptr<TProgramData> data;
    // Before the editor: the editor leaves the workspace when it goes.
    std::unique_ptr<QMdiArea> workspace;
    std::unique_ptr<TXsectionDlg> editor;
};

TEST_F(SectionEditor, EverySectionTypeIsShownAndStoredBackUnchanged)
{
    for (int type = 0; type < NumSectionTypes; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        Open({type});
        ASSERT_TRUE(editor->StoreControlsInSection());
        // The records must match exactly. Thirds cannot be written out in a short decimal, so a
        // store that took back the rounded text of an untouched box would change the value and
        // fail here.
        EXPECT_TRUE(editor->Session().Buffer() == *FullSection(type));
        EXPECT_TRUE(services.messages.Messages().empty());
    }
}

TEST_F(SectionEditor, TheStoreKeepsTheEditorsRules)
{
    Open({1});
    // The boxes change without their handlers, which store the controls themselves.
    for (const char* name : {"OffsetCheckBox", "AutoPositionBarsInCircleCheckBox", "OverrideConcreteTensionCheckBox"}) {
        // The blocker lasts for one turn of the loop, so the box changes silently and the rules
        // have to be applied by the store below, not by a click handler.
        const QSignalBlocker quiet(Control<QCheckBox>(name));
        Control<QCheckBox>(name)->setChecked(false);
    }
    ASSERT_TRUE(editor->StoreControlsInSection());
    const SectionRec& s = editor->Session().Buffer();
    // The offset was a nonzero value in the full section; clearing its check box makes the store
    // write zero.
    EXPECT_EQ(0, s.SectRebarOffset);
    // A round shaft whose bars are not placed in a circle has them placed by hand.
    EXPECT_EQ(ManualBarPattern, s.i_SectRebarPattern);
    // This box has the opposite sense to the field: clearing the override means that the default
    // tensile strength is used.
    EXPECT_TRUE(s.b_UseDefaultConcTensileStrength);
    // The number box then counts the bars of the layout, and the automatic count stays.
    EXPECT_EQ(12, s.i_SectNumBars);
}

TEST_F(SectionEditor, EditsInBoxesListsAndGroupsReachTheSection)
{
    Open({1});
    Box("XsectDiamDataEdit")->setText("36");
    // Boxes accept arithmetic, so this text is evaluated and stored as 60005.
    Box("XSectFyBarDataEdit")->setText("60000+5");
    Box("XsectNumBarDataEdit")->setText("16");
    // The group's items count from 0 and the field counts bars, so item 2 is stored as bundles of
    // 3.
    Control<RadioGroup>("BarBundleGroup")->SetItemIndex(2);
    Control<QComboBox>("BarSizeConfinedComboBox")->setCurrentIndex(7);
    ASSERT_TRUE(editor->StoreControlsInSection());
    const SectionRec& s = editor->Session().Buffer();
    EXPECT_EQ(36, s.SectWidthDiameter);
    EXPECT_EQ(60005, s.SectFyBar);
    EXPECT_EQ(16, s.i_SectNumBars);
    EXPECT_EQ(3, s.i_SectNumBarsInBundle);
    EXPECT_EQ(7, s.i_SectConfBarSize);
}

TEST_F(SectionEditor, TheConfinementCodesAreOneForSpiralAndTwoForHoop)
{
    Open({1});
    auto* types = Control<RadioGroup>("RebarTypeRadioGroup");
    // The stored code is the item position plus one: a full section of type 1 has code 1 and shows
    // item 0. Mixing up the two would turn spirals into hoops, so both directions are checked.
    EXPECT_EQ(0, types->ItemIndex()); // spiral
    types->SetItemIndex(1);
    ASSERT_TRUE(editor->StoreControlsInSection());
    EXPECT_EQ(2, editor->Session().Buffer().i_SectConfRebarType);
    types->SetItemIndex(0);
    ASSERT_TRUE(editor->StoreControlsInSection());
    EXPECT_EQ(1, editor->Session().Buffer().i_SectConfRebarType);

    // Changing the record directly and opening a new editor tests the loading direction alone,
    // with nothing carried over from the choices made above.
    data->SectionData[1].i_SectConfRebarType = 2;
    editor = std::make_unique<TXsectionDlg>(*data, DatabasePath);
    EXPECT_EQ(1, Control<RadioGroup>("RebarTypeRadioGroup")->ItemIndex()); // hoop
}

TEST_F(SectionEditor, TheCoreBoxBelongsToTheCoreOfTypeThreeAndToTheVoidOtherwise)
{
    Open({3, 6});
    // One box serves two fields, and the section type decides which. The full section gives the
    // two fields different values, so showing the wrong one cannot pass.
    EXPECT_NEAR(static_cast<double>(data->SectionData[1].SectCoreDiameter),
                static_cast<double>(Box("XsectCoreVoidDiamDataEdit")->Number()), 1e-12);
    editor->SectionNumberComboBoxChange(1);
    EXPECT_NEAR(static_cast<double>(data->SectionData[2].SectCoreVoidDiameter),
                static_cast<double>(Box("XsectCoreVoidDiamDataEdit")->Number()), 1e-12);
}

TEST_F(SectionEditor, OkCommitsTheWorkingSectionsAndTheirCount)
{
    Open({1, 4});
    Watch();
    Box("XsectDiamDataEdit")->setText("48");
    // Adding must take in the text still in the boxes: the copy is later compared with section 1,
    // which by then has the diameter of 48 typed just before.
    editor->AddSectionButtonClick();
    editor->OKButtonClick();
    ASSERT_EQ(1u, finishes.size());
    EXPECT_TRUE(finishes[0]);
    EXPECT_EQ(3, data->i_NumSections);
    EXPECT_EQ(48, data->SectionData[1].SectWidthDiameter);
    // The added section is a copy of the one shown.
    EXPECT_TRUE(data->SectionData[3] == data->SectionData[1]);
}

// Every change of a section's length stores the pile's total length, which the shift dialog and the
// distributed-load plots read; a pass that is not kept leaves it at the committed sections' sum.
TEST_F(SectionEditor, TheTotalPileLengthFollowsEveryLengthChange)
{
    Open({1, 4});
    // A total that cannot result from these lengths, so the checks below pass only if the editor
    // writes the field.
    data->TotalPileLength = 99;
    const Real second = data->SectionData[2].SectLength;
    Watch();
    // Both lengths are exact in binary, so going through a double and text loses nothing and the
    // sums can be compared for equality. With the second section at 1 1/3, the totals are 13 1/3
    // and 21 5/6.
    for (const Real length : {12.0L, 20.5L}) {
        Box("SectionLengthDataEdit")->setText(QString::number(static_cast<double>(length)));
        // The total is already in the program data here, before OK, unlike the section's own
        // length, which waits for the commit.
        EXPECT_EQ(data->TotalPileLength, length + second);
    }
    editor->OKButtonClick();
    ASSERT_EQ(1u, finishes.size());
    EXPECT_EQ(data->SectionData[1].SectLength, 20.5L);
    EXPECT_EQ(data->TotalPileLength, 20.5L + second);

    // A second pass over the committed lengths: typing 5 moves the total to 6 1/3, and cancelling
    // has to bring it back to 21 5/6, since the total was written outside the working copy.
    editor = std::make_unique<TXsectionDlg>(*data, DatabasePath);
    Box("SectionLengthDataEdit")->setText("5");
    EXPECT_EQ(data->TotalPileLength, 5 + second);
    services.messages.Answer(MessageAnswer::Yes);
    editor->CancelButtonClick();
    EXPECT_EQ(data->SectionData[1].SectLength, 20.5L);
    EXPECT_EQ(data->TotalPileLength, 20.5L + second);
}

TEST_F(SectionEditor, OkRefusesAnInvalidSectionAndCommitsNothing)
{
    Open({1, 4});
    Watch();
    Box("XsectDiamDataEdit")->setText("0");
    // The switch leaves the zero diameter in section 1's working copy, so the check on OK has to
    // cover all sections and not just the one shown.
    editor->SectionNumberComboBoxChange(1);
    Box("XsectCasingWallThickDataEdit")->setText("0");
    editor->OKButtonClick();
    EXPECT_TRUE(finishes.empty());
    EXPECT_TRUE(data->SectionData[1] == *FullSection(1));
    // Both faults are reported in one attempt, in section order, so the user need not press OK
    // again to learn of the second.
    EXPECT_EQ(services.messages.Texts(),
              (std::vector<std::string>{"The Section Width for Section 1 is less than or equal to 0.0",
                                        "The Steel Pipe Wall Thickness for Section 2 is less than or equal to 0.0"}));
    EXPECT_EQ(services.messages.Messages()[0].kind, MessageKind::Error);
}

TEST_F(SectionEditor, AZeroWallOfAShaftWithCoreIsAskedOnOkAndRefusedOnClosing)
{
    Open({3});
    Watch();
    Box("XsectCasingWallThickDataEdit")->setText("0");
    // For this type a zero wall is a question with No and Ok, not an error. Agreeing commits the
    // zero, as the check on the data below shows.
    services.messages.Answer(MessageAnswer::Ok);
    editor->OKButtonClick();
    ASSERT_EQ(1u, finishes.size());
    EXPECT_EQ(services.messages.Messages()[0].buttons, MessageButtons::NoOk);
    EXPECT_EQ(0, data->SectionData[1].SectCasingWallThick);

    services.messages.Clear();
    // The first half committed a zero wall, so the section is filled anew before the closing path
    // is tried.
    Open({3});
    Watch();
    Box("XsectCasingWallThickDataEdit")->setText("0");
    // Yes asks to keep the edits, yet the pass ends uncommitted with a warning: on this path the
    // zero wall is refused and the stored section stays as it was.
    services.messages.Answer(MessageAnswer::Yes);
    editor->CloseForDataChange();
    ASSERT_EQ(2u, finishes.size());
    EXPECT_FALSE(finishes[1]);
    EXPECT_EQ(services.messages.Messages().back().kind, MessageKind::Warning);
    EXPECT_TRUE(data->SectionData[1] == *FullSection(3));
}

TEST_F(SectionEditor, CancelLeavesTheDataUntouchedOnceTheUserAgrees)
{
    Open({1, 4});
    // Copied before the editing starts, for comparison with the committed section once the pass
    // has been cancelled.
    const auto before = std::make_unique<SectionRec>(data->SectionData[1]);
    Watch();
    Box("XsectDiamDataEdit")->setText("48");
    editor->InsertSectionButtonClick();

    // Answering No leaves the editor open with its edits, so no finish is signalled and the cancel
    // can be tried again.
    services.messages.Answer(MessageAnswer::No);
    editor->CancelButtonClick();
    EXPECT_TRUE(finishes.empty());

    services.messages.Answer(MessageAnswer::Yes);
    editor->CancelButtonClick();
    ASSERT_EQ(1u, finishes.size());
    EXPECT_FALSE(finishes[0]);
    EXPECT_EQ(2, data->i_NumSections);
    EXPECT_TRUE(data->SectionData[1] == *before);
}

TEST_F(SectionEditor, CancelWithoutEditsAsksNothing)
{
    Open({0, 5});
    // Switching stores the controls of one section and loads another; that alone must not count as
    // an edit, or Cancel would ask its question needlessly.
    editor->SectionNumberComboBoxChange(1);
    editor->CancelButtonClick();
    EXPECT_TRUE(services.messages.Messages().empty());
}

TEST_F(SectionEditor, EscapeCancelsAsCancelDoesAskingFirstWhenThereAreEdits)
{
    Open({1, 4});
    const auto before = std::make_unique<SectionRec>(data->SectionData[1]);
    Watch();
    // The event is delivered straight to the target and handled before sendEvent returns, so the
    // editor needs neither to be shown nor to have the focus.
    auto escape = [](QWidget* target) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(target, &key);
    };
    // Pressed in a box of the window, with an edit made: the question comes first.
    TDataEdit* box = Box("XsectDiamDataEdit");
    box->setText("48");
    services.messages.Answer(MessageAnswer::No);
    escape(box);
    EXPECT_TRUE(finishes.empty());
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_EQ(services.messages.Texts()[0], "Discard the changes made to the pile sections?");

    services.messages.Answer(MessageAnswer::Yes);
    escape(box);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_FALSE(finishes[0]);
    EXPECT_TRUE(data->SectionData[1] == *before);
}

TEST_F(SectionEditor, EscapeWithoutEditsClosesAskingNothing)
{
    Open({0, 5});
    Watch();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent to the editor itself this time, so Escape is covered both in a box and on the window.
    QApplication::sendEvent(editor.get(), &key);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_FALSE(finishes[0]);
    EXPECT_TRUE(services.messages.Messages().empty());
}

TEST_F(SectionEditor, SwitchingSectionsKeepsTheEditsOfEach)
{
    Open({3, 3});
    // Both sections start with core item 1. Only the first is moved to item 2, so a mix-up between
    // the two working copies shows in one of the checks below.
    Control<RadioGroup>("CoreGroup")->SetItemIndex(2);
    editor->SectionNumberComboBoxChange(1);
    EXPECT_EQ(2, editor->Session().ShownSection());
    EXPECT_EQ(1, Control<RadioGroup>("CoreGroup")->ItemIndex());
    editor->SectionNumberComboBoxChange(0);
    EXPECT_EQ(2, Control<RadioGroup>("CoreGroup")->ItemIndex());
    EXPECT_EQ("Section 1, Top", Control<QComboBox>("SectionNumberComboBox")->currentText().toStdString());
}

TEST_F(SectionEditor, InsertAndDeleteKeepTheSelectorOnTheShownSection)
{
    Open({0, 1, 4});
    auto* selector = Control<QComboBox>("SectionNumberComboBox");
    // Insertion keeps the selector on its first item while the list grows to four; the name
    // Section 4 at position 3 shows that the items are renumbered to match.
    editor->InsertSectionButtonClick();
    ASSERT_EQ(4, selector->count());
    EXPECT_EQ("Section 4", selector->itemText(3).toStdString());
    EXPECT_EQ(0, selector->currentIndex());
    EXPECT_EQ("Number of Defined Sections = 4", Control<QLabel>("LabelNumberSections")->text().toStdString());

    // Four sections become three, and the one shown afterwards is the type 4 section that was
    // opened last in the list.
    editor->DeleteSectionButtonClick();
    EXPECT_EQ(3, selector->count());
    // The editor shows the last section after a deletion.
    EXPECT_EQ(2, selector->currentIndex());
    EXPECT_EQ(4, editor->Session().Buffer().i_SectionType);
}

TEST_F(SectionEditor, AddAtTheLimitShowsTheMessageAndChangesNothing)
{
    Open({0});
    // One section is there already, so counting from 1 adds MaxSections - 1 more and reaches the
    // limit exactly.
    for (int k = 1; k < MaxSections; ++k)
        editor->AddSectionButtonClick();
    EXPECT_FALSE(Control("AddSectionButton")->isEnabled());
    // The direct call goes past the disabled button, so this checks that the handler itself also
    // refuses.
    editor->AddSectionButtonClick();
    ASSERT_EQ(1u, services.messages.Messages().size());
    EXPECT_EQ(MessageKind::Error, services.messages.Messages()[0].kind);
    EXPECT_EQ(MaxSections, editor->Session().NumSections());
}

TEST_F(SectionEditor, ABoxWithoutANumberStopsOkWithNothingCommitted)
{
    Open({1});
    // An unfinished expression has no value, so the store fails before anything is committed.
    Box("XsectDiamDataEdit")->setText("12*");
    Watch();
    editor->OKButtonClick();
    EXPECT_TRUE(finishes.empty());
    ASSERT_EQ(1u, services.messages.Messages().size());
    EXPECT_EQ(MessageKind::Error, services.messages.Messages()[0].kind);
    EXPECT_TRUE(data->SectionData[1] == *FullSection(1));
}

TEST_F(SectionEditor, TheTypeChoiceSetsUpThePages)
{
    Open({1});
    EXPECT_TRUE(TabVisible("ConcretePage"));
    EXPECT_TRUE(TabVisible("ConfinedPage"));
    EXPECT_FALSE(TabVisible("CasingPage"));

    // The order of the radio buttons differs from the type codes, so a code is converted before it
    // is used as a button position.
    editor->TypePage().SectionGroupClick(SectionTypeToRadioIndex(4));
    EXPECT_EQ(4, editor->Session().Buffer().i_SectionType);
    EXPECT_FALSE(TabVisible("ConcretePage"));
    EXPECT_TRUE(TabVisible("CasingPage"));
    EXPECT_EQ("Pipe Pile Dimensions", editor->Pages().tabText(editor->Pages().indexOf(Control("DimensionsPage"))).toStdString());
    EXPECT_EQ("Pipe Outside Diameter", Box("XsectDiamDataEdit")->Caption());
    EXPECT_EQ("Steel Pipe Pile", Control<QLabel>("SectionTypeLabel")->text().toStdString());
    EXPECT_TRUE(Box("XsectCasingWallThickDataEdit")->isEnabled());
    EXPECT_FALSE(Box("XsectWidthDataEdit")->isEnabled());

    // From the pipe to the elastic type: the casing page goes again, and the boxes of the section
    // properties take over from the diameter, which no longer applies.
    editor->TypePage().SectionGroupClick(SectionTypeToRadioIndex(11));
    EXPECT_FALSE(TabVisible("CasingPage"));
    EXPECT_TRUE(Box("SectionTopAreaDataEdit")->isEnabled());
    EXPECT_FALSE(Box("XsectDiamDataEdit")->isEnabled());
}

// A screen reader toggles a button without clicking it: the section and the pages follow the state the
// button shows.
TEST_F(SectionEditor, AScreenReadersToggleIsApplied)
{
    Open({1});
    ASSERT_TRUE(AccessibleToggle(*Control<RadioGroup>("SectionGroup")->Button(SectionTypeToRadioIndex(4))));
    EXPECT_EQ(4, editor->Session().Buffer().i_SectionType);
    EXPECT_TRUE(TabVisible("CasingPage"));
    EXPECT_EQ("Steel Pipe Pile", Control<QLabel>("SectionTypeLabel")->text().toStdString());

    // Each row pairs a check box with the record field it drives; the pointer to member lets one
    // loop read the right field for each.
    struct Case {
        int type;
        const char* name;
        bool SectionRec::*field;
    };
    const Case boxes[] = {
        {1, "ConfinedCheckBox", &SectionRec::b_SectConfined},
        {1, "StrainHardeningCheckBox", &SectionRec::b_SectUseHardening},
        {1, "OffsetCheckBox", &SectionRec::b_SectRebarOffset},
        {SectionType::RoundPrestressed, "AutoPositionStrandsCheckBox", &SectionRec::b_AutoPositionStrands},
    };
    for (const auto& [type, name, field] : boxes) {
        SCOPED_TRACE(name);
        Open({type});
        // The expected value is the opposite of the one read before the toggle, and the buffer is
        // read without a store, so the toggle itself has to have updated it.
        const bool before = editor->Session().Buffer().*field;
        ASSERT_TRUE(AccessibleToggle(*Control<QCheckBox>(name)));
        EXPECT_EQ(!before, editor->Session().Buffer().*field);
    }
    Open({1});
    // The full section starts confined, so this toggle switches confinement off, and the spacing
    // box has to follow.
    ASSERT_TRUE(AccessibleToggle(*Control<QCheckBox>("ConfinedCheckBox")));
    EXPECT_FALSE(Box("SpacingDataEdit")->isEnabled());
}

TEST_F(SectionEditor, TheElasticTypeWarnsUnderLrfdOnTheUsersChoiceOnly)
{
    // Set before opening, so that an editor which warned while loading the stored elastic section
    // would be caught by the first check.
    data->b_UseLRFD = true;
    Open({11, 1});
    EXPECT_TRUE(services.messages.Messages().empty());
    editor->SectionNumberComboBoxChange(1);
    // The shown section is now of type 1, so this is a real change of type made by the user, and
    // it brings exactly one warning.
    editor->TypePage().SectionGroupClick(SectionTypeToRadioIndex(11));
    ASSERT_EQ(1u, services.messages.Messages().size());
    EXPECT_EQ(MessageKind::Warning, services.messages.Messages()[0].kind);
    EXPECT_EQ(11, editor->Session().Buffer().i_SectionType);
}

TEST_F(SectionEditor, AShapeChoiceFillsTheSteelSectionsDimensions)
{
    Open({15});
    ASSERT_TRUE(editor->HasShapesDatabase());
    // The rolled shape replaces the dimensions entered for the H section.
    services.messages.Answer(MessageAnswer::Ok);
    // The answer has to be set before this call, because changing to a rolled shape asks before it
    // discards the entered dimensions.
    editor->TypePage().SectionGroupClick(SectionTypeToRadioIndex(17));
    EXPECT_FALSE(Control("AISCGroupBox")->isHidden());
    // The family comes first because the name is then looked up in the list of that family.
    editor->Dimensions().AISCTypeComboBoxChange(HpFamilyItem);
    auto* names = Control<QComboBox>("AISCNameComboBox");
    const int item = names->findText("HP14X117");
    ASSERT_GE(item, 0);
    editor->Dimensions().AISCNameComboBoxChange(item);
    ASSERT_TRUE(editor->StoreControlsInSection());
    const SectionRec& s = editor->Session().Buffer();
    EXPECT_EQ("HP14X117", s.AISCname);
    EXPECT_TRUE(s.AISCshape);
    // Published flange width and depth of the shape, in inches.
    EXPECT_NEAR(14.9, static_cast<double>(s.SectRectWidth), 0.05);
    EXPECT_NEAR(14.2, static_cast<double>(s.SectRectDepth), 0.05);
    // The box must show the very number that was stored, not one rounded for display.
    EXPECT_EQ(s.SectRectWidth, Box("XsectWidthDataEdit")->Number());
}

TEST_F(SectionEditor, AStoredShapeMissingFromTheDatabaseKeepsItsValues)
{
    data->SectionData[1] = *FullSection(17);
    // The name is changed to one that is not in the database, while the dimensions of the full
    // section stay.
    data->SectionData[1].AISCname = "HP99X999";
    editor = std::make_unique<TXsectionDlg>(*data, DatabasePath);
    ASSERT_EQ(1u, services.messages.Messages().size());
    EXPECT_NE(std::string::npos, services.messages.Messages()[0].text.find("HP99X999"));
    ASSERT_TRUE(editor->StoreControlsInSection());
    // The message names the shape, but the record keeps its name and dimensions, so storing the
    // controls does not wipe data the user may still need.
    EXPECT_TRUE(editor->Session().Buffer() == data->SectionData[1]);
}

TEST_F(SectionEditor, WithoutTheDatabaseTheRolledShapesAreNotOffered)
{
    // A path that does not exist; the editor still opens, after a single message.
    Open({1}, "/nonexistent/steel_shapes.csb");
    ASSERT_EQ(1u, services.messages.Messages().size());
    EXPECT_FALSE(editor->HasShapesDatabase());
    auto* types = Control<RadioGroup>("SectionGroup");
    // Types that need the database are disabled one by one, and the others go on working, as the
    // change to type 2 below shows.
    EXPECT_FALSE(types->Button(SectionTypeToRadioIndex(17))->isEnabled());
    EXPECT_TRUE(types->Button(SectionTypeToRadioIndex(4))->isEnabled());
    editor->TypePage().SectionGroupClick(SectionTypeToRadioIndex(2));
    EXPECT_EQ(2, editor->Session().Buffer().i_SectionType);
}

TEST_F(SectionEditor, ComputeFillsTheElasticAreaAndInertia)
{
    Open({11});
    Control<QComboBox>("ShapeComboBox")->setCurrentIndex(ShapeCodeToComboIndex(RectangularShapeCode));
    Box("SectionTopWidthDataEdit")->setText("12");
    Box("TopDimDataEdit")->setText("24");
    Box("SectionBottomWidthDataEdit")->setText("12");
    Box("BotDimDataEdit")->setText("24");
    editor->Dimensions().ComputeInertiaButtonClick();
    // For a rectangle 12 wide and 24 deep the area is 12 x 24 = 288 and the inertia is 12 x 24^3 /
    // 12 = 13824.
    EXPECT_EQ(288, Box("SectionTopAreaDataEdit")->Number());
    EXPECT_EQ(13824, Box("SectionTopInertiaDataEdit")->Number());
    EXPECT_EQ(13824, Box("SectionBottomInertiaDataEdit")->Number());
}

TEST_F(SectionEditor, ComputeRefusesAShapeWithoutFormulas)
{
    Open({11});
    // The general shape has no formulas, so the computation has to end with an error and leave the
    // entered area as it was.
    Control<QComboBox>("ShapeComboBox")->setCurrentIndex(ShapeCodeToComboIndex(GeneralShapeCode));
    const Real area = Box("SectionTopAreaDataEdit")->Number();
    editor->Dimensions().ComputeInertiaButtonClick();
    ASSERT_EQ(1u, services.messages.Messages().size());
    EXPECT_EQ(MessageKind::Error, services.messages.Messages()[0].kind);
    EXPECT_EQ(area, Box("SectionTopAreaDataEdit")->Number());
}

TEST_F(SectionEditor, CopyTopToBottomCopiesTheTopColumn)
{
    Open({12});
    // Typed but not stored before the copy, so the copy has to work from what the boxes show.
    Box("SectionTopAreaDataEdit")->setText("55");
    editor->Dimensions().CopyTopToBottomButtonClick();
    ASSERT_TRUE(editor->StoreControlsInSection());
    EXPECT_EQ(55, editor->Session().Buffer().SectEAreaBot);
}

} // namespace

namespace {

TEST_F(SectionEditor, ADataChangeCommitsTheEditsTheUserKeepsAndDropsTheOthers)
{
    Open({1});
    Watch();
    Box("XsectDiamDataEdit")->setText("40");
    services.messages.Answer(MessageAnswer::Yes);
    // Closing for a data change asks whether to keep the edits: Yes commits them and No drops
    // them, and either way the pass ends.
    editor->CloseForDataChange();
    ASSERT_EQ(1u, finishes.size());
    EXPECT_TRUE(finishes[0]);
    EXPECT_EQ(40, data->SectionData[1].SectWidthDiameter);

    // The first half committed a diameter of 40, so the section is filled anew for the comparison
    // at the end.
    Open({1});
    Watch();
    Box("XsectDiamDataEdit")->setText("44");
    services.messages.Answer(MessageAnswer::No);
    editor->CloseForDataChange();
    ASSERT_EQ(2u, finishes.size());
    EXPECT_FALSE(finishes[1]);
    EXPECT_TRUE(data->SectionData[1] == *FullSection(1));
}

} // namespace

namespace {

TEST_F(SectionEditor, TheBarControlsFollowThePatternAndTheBundles)
{
    Open({0, 1});
    // A rectangular section in the rectangle pattern counts its bars along X and Y, with hoops.
    EXPECT_FALSE(Box("XsectNumBarXDataEdit")->isHidden());
    EXPECT_FALSE(Box("NumberLegsXDataEdit")->isHidden());
    EXPECT_EQ(1, Control<RadioGroup>("RebarTypeRadioGroup")->ItemIndex());
    EXPECT_FALSE(Control("EditBarsPositionsButton")->isEnabled());
    // Item positions of this group equal the pattern codes, so the code serves as the index.
    Control<RadioGroup>("RebarPatternGroup")->SetItemIndex(ManualBarPattern);
    services.messages.Answer(MessageAnswer::No);
    // Plays the user's choice: the selection was set by the line above, and the signal sets off
    // the work that follows a click. The answer is set beforehand in case the choice raises a
    // question.
    emit Control<RadioGroup>("RebarPatternGroup")->itemChosen(ManualBarPattern);
    EXPECT_TRUE(Control("EditBarsPositionsButton")->isEnabled());
    EXPECT_TRUE(Box("XsectNumBarXDataEdit")->isHidden());

    // Two-bar bundles name the count box after them.
    editor->SectionNumberComboBoxChange(1);
    // The section holds bundles of 2 bars, which is item 1, the same offset by one as on storing.
    EXPECT_EQ(1, Control<RadioGroup>("BarBundleGroup")->ItemIndex());
    EXPECT_EQ("Number of 2-Bar Bundles", Box("XsectNumBarDataEdit")->Caption());
    EXPECT_TRUE(Control("ContinueRebarCheckBox")->isEnabled());
}

TEST_F(SectionEditor, AStandardBarSizeGivesItsArea)
{
    Open({1});
    const int item = Control<QComboBox>("BarSizeCombo")->findText("US Std. #8");
    ASSERT_GT(item, 0);
    // Calling the handler fills in the area from the bar table and stores it at once, so the
    // buffer is read without a separate store.
    editor->Rebars().BarSizeComboChange(item);
    EXPECT_NEAR(0.79, static_cast<double>(editor->Session().Buffer().SectBarArea), 0.005);
    EXPECT_EQ(item, editor->Session().Buffer().i_SectBarSize);
}

// The loss of prestress is a fraction from 0 to 0.25, which the box says in its hint and holds to; a
// stored loss beyond it shows as the largest and is stored as shown.
TEST_F(SectionEditor, TheLossOfPrestressIsAFractionUpToAQuarter)
{
    Open({5});
    TDataEdit* loss = Box("SectPrestressLossDataEdit");
    EXPECT_EQ(loss->toolTip().toStdString(), "Enter as decimal 0 to 0.25");
    // Both ends of the range are accepted. The entry 1 is refused although it is a valid fraction,
    // because the limit is 0.25.
    const std::pair<const char*, bool> entries[] = {{"1", false}, {"0.3", false}, {"-0.1", false}, {"0.25", true}, {"0", true}};
    for (const auto& [text, accepted] : entries) {
        SCOPED_TRACE(text);
        // Cleared for each entry so that the count below belongs to that entry alone: one message
        // when refused, none when accepted.
        services.messages.Clear();
        loss->setText(text);
        EXPECT_EQ(loss->CloseQuery(), accepted);
        EXPECT_EQ(services.messages.Messages().size(), accepted ? 0u : 1u);
    }
    EXPECT_EQ(Control<QComboBox>("PS_Strand_Size_ComboBox")->placeholderText().toStdString(), "Select size");

    // A loss written directly to the record avoids the box's check, so this tests how loading
    // treats a value out of range.
    data->SectionData[1].SectPrestressLoss = 1.5L;
    editor = std::make_unique<TXsectionDlg>(*data, DatabasePath);
    EXPECT_EQ(Box("SectPrestressLossDataEdit")->text().toStdString(), "0.25");
    ASSERT_TRUE(editor->StoreControlsInSection());
    EXPECT_EQ(editor->Session().Buffer().SectPrestressLoss, 0.25L);
}

TEST_F(SectionEditor, AnHShapeOfTheCapacityTypeEnablesOnlyTheTopCapacity)
{
    Open({12});
    editor->Dimensions().ShapeComboBoxChange(ShapeCodeToComboIndex(RectangularShapeCode));
    EXPECT_TRUE(Box("SectionBottomCapacityDataEdit")->isEnabled());
    // Drops whatever the rectangle may have brought up, so that the count of one at the end
    // belongs to the choice of the H shape.
    services.messages.Clear();
    editor->Dimensions().ShapeComboBoxChange(ShapeCodeToComboIndex(HPileStrongShapeCode));
    EXPECT_EQ(HPileStrongShapeCode, editor->Session().Buffer().i_Geometric_Shape);
    EXPECT_TRUE(Box("SectionTopCapacityDataEdit")->isEnabled());
    EXPECT_FALSE(Box("SectionBottomCapacityDataEdit")->isEnabled());
    EXPECT_TRUE(Box("FlangeThicknessDataEdit")->isEnabled());
    // The user's choice of a real shape brings its reminder.
    ASSERT_EQ(1u, services.messages.Messages().size());
    EXPECT_EQ(MessageKind::Warning, services.messages.Messages()[0].kind);
}

TEST_F(SectionEditor, ABoxWithoutANumberStopsASwitch)
{
    Open({1, 4});
    // Text without a number cannot be stored, so the switch is abandoned and both the session and
    // the selector stay on section 1; otherwise they would disagree about which section is shown.
    Box("XsectDiamDataEdit")->setText("abc");
    editor->SectionNumberComboBoxChange(1);
    EXPECT_EQ(1, editor->Session().ShownSection());
    EXPECT_EQ(0, Control<QComboBox>("SectionNumberComboBox")->currentIndex());
    EXPECT_EQ(1u, services.messages.Messages().size());
}

} // namespace

namespace {

// The editor over sections whose data is in a unit system other than the one a new problem has.
class SectionEditorInUnits : public SectionEditor {
protected:
    // The units are changed before the sections are filled. The other way round, the conversion
    // would scale the values, and they would no longer equal those of FullSection.
    void OpenInUnits(int units, std::initializer_list<int> types)
    {
        data->ConvertScalarsAndSections(units);
        ASSERT_EQ(units, data->Units());
        Open(types);
    }

    QString LabelText(const char* label) const { return Control<QLabel>(label)->text(); }
    QString BoxLabel(const char* box) const { return Box(box)->EditLabel()->text(); }
};

} // namespace

TEST_F(SectionEditorInUnits, CaptionsNameTheUnitSystemOfTheData)
{
    struct Case {
        int units;
        const char* inertia;
        const char* length;
        const char* diameter;
        const char* barArea;
        const char* strength;
        const char* moment;
        const char* total;
        const char* depth;
    };
    // The texts are compared exactly, including the space that follows m in the SI labels and that
    // ft does not have.
    const Case cases[] = {
        {USCSUnits, "Moment of Inertia (in^4)", "Length of Section (ft)", "Section Diameter (in)", "Bar Area (in^2)",
         "Compressive Strength (lbs/in^2)", "Plas. Mom. Cap. (in-lbs)", "Total Length = 2.67 ft", "[1.33 - 2.67 ] ft"},
        {SIUnits, "Moment of Inertia (mm^4)", "Length of Section (m)", "Section Diameter (mm)", "Bar Area (mm^2)",
         "Compressive Strength (kN/m^2)", "Plas. Mom. Cap. (kN-m)", "Total Length = 2.67 m ", "[1.33 - 2.67 ] m "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("units " + std::to_string(c.units));
        // Each unit system needs fresh data, since the data of the previous case has already been
        // converted.
        SetUp();
        OpenInUnits(c.units, {1, 1});
        EXPECT_EQ(c.inertia, LabelText("Label22"));
        EXPECT_EQ(c.length, BoxLabel("SectionLengthDataEdit"));
        EXPECT_EQ(c.moment, BoxLabel("SectionTopCapacityDataEdit"));
        EXPECT_EQ(c.diameter, BoxLabel("XsectDiamDataEdit"));
        EXPECT_EQ(c.barArea, BoxLabel("XSectBarAreaDataEdit"));
        EXPECT_EQ(c.strength, BoxLabel("XsectFPrimeCDataEdit"));
        // Both sections are 1 1/3 long; the second shown, it spans from the first one's bottom.
        editor->SectionNumberComboBoxChange(1);
        EXPECT_EQ(c.total, LabelText("LabelTotalLength"));
        EXPECT_EQ(c.depth, LabelText("LabelDepth"));
        EXPECT_EQ(c.units, Box("SpacingDataEdit")->Units());
    }
}

TEST_F(SectionEditorInUnits, ASystemWithoutUnitsKeepsTheInertiaHeading)
{
    OpenInUnits(NoUnits, {11});
    // Without units the heading has no bracket at all, not an empty one.
    EXPECT_EQ("Moment of Inertia", LabelText("Label22"));
    EXPECT_EQ(NoUnits, Box("SectionTopInertiaDataEdit")->Units());
}

TEST_F(SectionEditorInUnits, EverySectionTypeInSIIsShownAndStoredBackUnchanged)
{
    for (int type = 0; type < NumSectionTypes; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        SetUp();
        OpenInUnits(SIUnits, {type, type});
        // Going to section 2 and back stores and loads both sections, so a conversion applied on
        // the way would show as a difference in either working copy.
        editor->SectionNumberComboBoxChange(1);
        editor->SectionNumberComboBoxChange(0);
        ASSERT_TRUE(editor->StoreControlsInSection());
        EXPECT_TRUE(editor->Session().Buffer() == *FullSection(type));
        EXPECT_TRUE(editor->Session().Working(2) == *FullSection(type));
        editor->OKButtonClick();
        // The committed section takes the bar table's properties of its standard bar size.
        const auto committed = FullSection(type);
        // The expected record is built with the same function as the table lookup, so the check
        // covers which fields the commit takes over, not the numbers in the table.
        TakeStandardBarProperties(*committed, ApplicationRebars(), SIUnits);
        // Makes sure that the table's area differs from the one in the full section; if they were
        // equal, the comparison below could not tell whether the commit took it.
        EXPECT_NE(committed->SectBarArea, FullSection(type)->SectBarArea);
        EXPECT_TRUE(data->SectionData[1] == *committed);
        EXPECT_TRUE(services.messages.Messages().empty());
    }
}

TEST_F(SectionEditorInUnits, TheLengthLabelsFollowTheTypedLength)
{
    OpenInUnits(SIUnits, {1, 1, 1});
    editor->SectionNumberComboBoxChange(1);
    // The lengths are now 1 1/3, 10.5 and 1 1/3, which makes 13.17 in total, and the second
    // section runs from 1.33 to 11.83.
    Box("SectionLengthDataEdit")->setText("10.5");
    EXPECT_EQ("Total Length = 13.17 m ", LabelText("LabelTotalLength"));
    EXPECT_EQ("[1.33 - 11.83 ] m ", LabelText("LabelDepth"));
    // Text that is no number leaves the labels at the last length.
    Box("SectionLengthDataEdit")->setText("10.5*");
    EXPECT_EQ("Total Length = 13.17 m ", LabelText("LabelTotalLength"));
}

namespace {

// The editor over the user's custom bar table, with the rebar catalogue's custom bars loaded from it or not.
class SectionEditorWithCustomBars : public SectionEditor {
protected:
    // The rebar catalogue is shared by the whole process, so custom bars left in it would change
    // the size lists of later tests. Loading a single bar of zero size clears the flag that custom
    // bars are in memory.
    void TearDown() override { ApplicationRebars().LoadCustomBars(USCSUnits, {CustomRebarSize{}}); }

    // Rows of (diameter, area, name); the catalogue is loaded from them when `load` is set.
    void FillCustomBars(const std::vector<std::tuple<Real, Real, std::string>>& rows, bool load)
    {
        // Diameter goes in column 0, area in column 2 and the name in column 3. Column 1 is not
        // set, and its counterpart in the catalogue is given as 0.
        TGridTable& table = tables.Custom_Rebar_GridTableChart;
        table.SetRowCount(static_cast<int>(rows.size()));
        std::vector<CustomRebarSize> sizes;
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const auto& [diameter, area, name] = rows[static_cast<std::size_t>(r)];
            table.SetFloatValue(0, r, diameter);
            table.SetFloatValue(2, r, area);
            table.SetStringValue(3, r, name);
            sizes.push_back({diameter, 0, area});
        }
        if (load) {
            ApplicationRebars().LoadCustomBars(USCSUnits, sizes);
            // The flag can stand over a table edited after the load: set it as an earlier load would.
            if (!ApplicationRebars().CustomBarsInMemory())
                ApplicationRebars().LoadCustomBars(USCSUnits, {{1, 0, 1}});
        }
    }

    // Builds the data by hand instead of through Open, because the bar size must be chosen and the
    // custom table passed to the editor.
    void OpenWithCustomBars(int barSize)
    {
        auto s = FullSection(1);
        s->i_SectBarSize = barSize;
        data->SectionData[1] = *s;
        data->i_NumSections = 1;
        editor = std::make_unique<TXsectionDlg>(*data, DatabasePath, nullptr, &tables.Custom_Rebar_GridTableChart);
    }

    QComboBox* Sizes() const { return Control<QComboBox>("BarSizeCombo"); }

    InputTables tables;
};

} // namespace

TEST_F(SectionEditorWithCustomBars, LoadedCustomBarsFollowTheStandardSizesInTableOrder)
{
    FillCustomBars({{1.5, 1.75, "Bar A"}, {2, 0, "Bar B"}, {2.5, 4.9, "Bar C"}}, true);
    // The standard sizes take positions 0 to 148, so the three custom rows are 149 to 151 and the
    // stored size 151 selects the last of them.
    OpenWithCustomBars(151);
    ASSERT_EQ(152, Sizes()->count());
    EXPECT_EQ("90 mm", Sizes()->itemText(148));
    // Every row is named, whatever its own area.
    EXPECT_EQ("Bar A", Sizes()->itemText(149));
    EXPECT_EQ("Bar B", Sizes()->itemText(150));
    EXPECT_EQ("Bar C", Sizes()->currentText());
    EXPECT_TRUE(ApplicationRebars().CustomBarsInMemory());

    // Position 149 is the first custom row, so the section takes its area of 1.75 and its diameter
    // of 1.5.
    editor->Rebars().BarSizeComboChange(149);
    const SectionRec& s = editor->Session().Buffer();
    EXPECT_EQ(149, s.i_SectBarSize);
    EXPECT_NEAR(1.75, static_cast<double>(s.SectBarArea), 1e-12);
    EXPECT_NEAR(1.5, static_cast<double>(s.SectBarDiam), 1e-12);
}

TEST_F(SectionEditorWithCustomBars, OnlyLoadedBarsWithAPositiveFirstAreaAreListed)
{
    struct Case {
        const char* what;
        std::vector<std::tuple<Real, Real, std::string>> rows;
        bool load;
        bool flagAfter;
    };
    // The three ways to get no custom entries: the flag is off, the flag is on over a first row
    // without area, and the flag is on over a table without rows. Opening the editor clears the
    // flag in the second case and leaves it in the third.
    const Case cases[] = {
        {"not loaded", {{1.5, 1.75, "Bar A"}}, false, false},
        {"first area zero", {{1.5, 0, "Bar A"}, {2, 3, "Bar B"}}, true, false},
        {"empty table", {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Called by hand so that each case starts with the flag off, whatever the case before it
        // left in the shared catalogue.
        TearDown();
        if (c.rows.empty())
            ApplicationRebars().LoadCustomBars(USCSUnits, {{1, 1, 1}});
        FillCustomBars(c.rows, c.load);
        OpenWithCustomBars(5);
        // The list holds the 149 standard sizes and nothing more, and the stored size 5 still
        // selects its standard entry.
        EXPECT_EQ(149, Sizes()->count());
        EXPECT_EQ("US Std. #7", Sizes()->currentText());
        EXPECT_EQ(c.flagAfter, ApplicationRebars().CustomBarsInMemory());
    }
}
// A type whose rules would overwrite entered values asks first; Cancel keeps the type and the values.
TEST_F(SectionEditor, ATypeChangeThatLosesEnteredValuesAsksFirst)
{
    for (MessageAnswer answer : {MessageAnswer::Cancel, MessageAnswer::Ok}) {
        Open({1});
        services.messages.Clear();
        services.messages.Answer(answer);
        // The rolled shape's dimensions replace the width and depth entered.
        editor->TypePage().SectionGroupClick(SectionTypeToRadioIndex(17));
        EXPECT_EQ(services.messages.Texts(),
                  std::vector<std::string>{"Changing the type of section 1 discards its entered values."});
        // Storing before the comparison also shows that after Cancel the controls hold the old
        // values, not just the buffer.
        ASSERT_TRUE(editor->StoreControlsInSection());
        const bool kept = answer == MessageAnswer::Cancel;
        EXPECT_EQ(kept, editor->Session().Buffer() == *FullSection(1));
        EXPECT_EQ(kept ? 1 : 17, editor->Session().Buffer().i_SectionType);
        // The radio button has already moved when the question appears, so Cancel has to move it
        // back to the type the section keeps.
        EXPECT_EQ(SectionTypeToRadioIndex(kept ? 1 : 17), Control<RadioGroup>("SectionGroup")->ItemIndex());
        EXPECT_EQ(kept, Control("AISCGroupBox")->isHidden());
    }
}

// No question where nothing would be lost: a type that keeps every value, or a section still as new.
TEST_F(SectionEditor, ATypeChangeThatLosesNothingDoesNotAsk)
{
    Open({1});
    editor->TypePage().SectionGroupClick(SectionTypeToRadioIndex(4));
    EXPECT_EQ(4, editor->Session().Buffer().i_SectionType);

    // Only slot 1 was filled by Open, so slot 2 still holds a section as new program data has it;
    // copying it gives a section with no entered values to lose.
    data->SectionData[1] = data->SectionData[2];
    data->i_NumSections = 1;
    editor = std::make_unique<TXsectionDlg>(*data, DatabasePath);
    services.messages.Clear();
    editor->TypePage().SectionGroupClick(SectionTypeToRadioIndex(17));
    EXPECT_EQ(17, editor->Session().Buffer().i_SectionType);
    EXPECT_TRUE(services.messages.Messages().empty());
    EXPECT_TRUE(services.messages.Unexpected().empty());
}

namespace {

TEST_F(SectionEditor, CtrlTabAndCtrlPageDownChangeThePagesInTheWorkspace)
{
    Open({1, 4});
    ShowInWorkspace();
    QTabWidget& pages = editor->Pages();
    std::vector<int> shown;
    // Hidden tabs keep their index, so the expected steps are worked out over the visible pages
    // and not by adding one to the index.
    for (int page = 0; page < pages.count(); ++page)
        if (pages.isTabVisible(page))
            shown.push_back(page);
    ASSERT_GE(shown.size(), 3u);
    // Starts on the second visible page. The four keys go two steps forward and two back, which
    // ends here again whatever the number of pages.
    pages.setCurrentIndex(shown[1]);
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int step;
    };
    const Case cases[] = {{Qt::Key_Tab, Qt::ControlModifier, 1},
                          {Qt::Key_PageDown, Qt::ControlModifier, 1},
                          {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
                          {Qt::Key_PageUp, Qt::ControlModifier, -1}};
    for (const Case& c : cases) {
        // Puts the focus on the first usable control of the page, so the key is pressed where a
        // user would be typing and has to get past that control.
        for (QWidget* control : pages.currentWidget()->findChildren<QWidget*>())
            if (control->isVisible() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)) {
                control->setFocus(Qt::TabFocusReason);
                break;
            }
        ASSERT_TRUE(pages.currentWidget()->isAncestorOf(QApplication::focusWidget())) << FocusName();
        const auto at = std::find(shown.begin(), shown.end(), pages.currentIndex()) - shown.begin();
        Press(c.key, c.modifiers);
        // Adding the size before the remainder keeps a step back from the first page in range:
        // with three pages, (0 - 1 + 3) % 3 = 2, the last one.
        const int expected = shown[(at + c.step + shown.size()) % shown.size()];
        EXPECT_EQ(pages.currentIndex(), expected) << QKeySequence(c.key | c.modifiers).toString().toStdString();
        // The keyboard goes on in the page shown.
        EXPECT_TRUE(pages.currentWidget()->isAncestorOf(QApplication::focusWidget())) << FocusName();
    }
    // The last page goes on to the first.
    pages.setCurrentIndex(shown.back());
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(pages.currentIndex(), shown.front());
}

TEST_F(SectionEditor, EnterPressesOkAndTheFocusedButtonShowsItIsTheOneEnterPresses)
{
    Open({1, 4});
    ShowInWorkspace();
    Watch();
    auto* ok = Control<QPushButton>("OKButton");
    auto* cancel = Control<QPushButton>("XSectionDlg_Cancel_Button");
    EXPECT_TRUE(ok->isDefault());
    // A focused button becomes the default one, so Enter would press Cancel here; when the focus
    // moves to a box, the default goes back to OK.
    cancel->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(cancel->isDefault());
    EXPECT_FALSE(ok->isDefault());
    Box("XsectDiamDataEdit")->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(cancel->isDefault());
    // The focus is in a box, so the key has to reach the default button from there and commit.
    Press(Qt::Key_Return);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_TRUE(finishes[0]);
}

TEST_F(SectionEditor, TabStopsOnlyOnControlsThatTakeTheKeysAndInTheirOrderOnScreen)
{
    Open({1, 4});
    ShowInWorkspace();
    editor->Pages().setCurrentIndex(editor->Pages().indexOf(Control("ReinforcementPage")));
    TDataEdit* bars = Box("XsectNumBarDataEdit");
    ASSERT_TRUE(bars->isVisible());
    bars->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Tab);
    // The box's arrows are no stop: digits typed after Tab go into a box.
    EXPECT_NE(qobject_cast<TDataEdit*>(QApplication::focusWidget()), nullptr) << FocusName();
    // Up and Down step the box in their place.
    bars->setFocus(Qt::TabFocusReason);
    // One step up gives 13 and two steps down give 11; ending away from the starting 12 shows that
    // both keys work.
    bars->setText("12");
    Press(Qt::Key_Up);
    EXPECT_EQ(bars->text(), "13");
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    EXPECT_EQ(bars->text(), "11");

    std::vector<std::string> walk;
    // Recording starts at the first of the four buttons and ends after four names. The limit of 60
    // steps ends the walk if that button never gets the focus.
    for (int step = 0; step < 60 && walk.size() < 4; ++step) {
        Press(Qt::Key_Tab);
        const std::string name = FocusName();
        if (!walk.empty() || name == "View_Properties_Button")
            walk.push_back(name);
    }
    EXPECT_EQ(walk, (std::vector<std::string>{"View_Properties_Button", "PrintSectionButton", "OKButton",
                                              "XSectionDlg_Cancel_Button"}));
}

// Counts the layout requests and paints of a window and every widget in it.
class LayoutAndPaintCounter : public QObject {
public:
    // The filter sits on the application, so it sees events for all widgets, including those
    // created later, without being installed on each. The destructor takes it off again, which
    // ties the counting to the object's lifetime.
    explicit LayoutAndPaintCounter(QWidget& window) : window_(window) { QApplication::instance()->installEventFilter(this); }
    ~LayoutAndPaintCounter() override { QApplication::instance()->removeEventFilter(this); }
    int layouts = 0, paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Objects that are not widgets give null here, and widgets outside the window are passed
        // over, so activity elsewhere does not disturb the counts.
        if (widget && (widget == &window_ || window_.isAncestorOf(widget))) {
            layouts += event->type() == QEvent::LayoutRequest;
            paints += event->type() == QEvent::Paint;
        }
        // Returning false lets the event go on to its receiver; the counter only watches and must
        // not change what the window does.
        return false;
    }

private:
    QWidget& window_;
};

// Runs the event loop for at least the given time, in slices of up to 10 ms, so that timers and
// posted events get their turn as they would in the running program.
void ProcessEventsFor(int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Opened in a child window fitted to its content, as the program opens it, an editor left alone lays nothing
// out and paints nothing: an idle editor costs no processor time.
TEST_F(SectionEditor, AnIdleEditorInItsFittedWindowNeitherLaysOutNorPaints)
{
    for (int type : {SectionType::DrilledShaft, SectionType::Elastic}) {
        SCOPED_TRACE("type " + std::to_string(type));
        // The editor goes before the workspace, which would otherwise delete it as a child while
        // the unique_ptr still owns it.
        editor.reset();
        workspace.reset();
        Open({type});
        ShowInWorkspace();
        auto* frame = qobject_cast<QMdiSubWindow*>(editor->parentWidget());
        ASSERT_NE(frame, nullptr);
        // The fitting matters to the test: a window that keeps adjusting itself to content which
        // keeps adjusting to the window would show up as an endless run of layout requests.
        FitToContent(*frame);
        // Opening lays out and paints the editor, in a few rounds of posted requests.
        ProcessEventsFor(500);
        // Created only after the opening has settled, so its layouts and paints are not counted;
        // anything seen in the next second comes from the idle editor.
        LayoutAndPaintCounter counter(*frame);
        ProcessEventsFor(1000);
        EXPECT_EQ(counter.layouts, 0);
        EXPECT_EQ(counter.paints, 0);
    }
}

} // namespace
