/*
 * Tests the dialogs that edit the model data, from the menu action down to the stored values. The
 * fixture joins a real document factory and real settings in a temporary folder to a main form,
 * while message boxes and file dialogs take queued answers. A modal dialog does not wait for a
 * user: it runs a script that the test has set beforehand, during which the test clicks, types and
 * checks the main window. Afterwards the tests compare the program data, the tables, the changed
 * flag and, in places, a file saved and opened again.
 */
#include "app/GeneratedValues.h"
#include "app/ModelDocument.h"
#include "app/UserSettings.h"
#include "app/ui/AxialThrustDlg.h"
#include "app/ui/BucklingAnalysisDialog.h"
#include "app/ui/ChildWindows.h"
#include "app/ui/KmatrixControlsDlg.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainWindowFrame.h"
#include "app/ui/ModalRunner.h"
#include "app/ui/OptionsDlg.h"
#include "app/ui/ProjectInformationDlg.h"
#include "app/ui/PushoverControlsForm.h"
#include "components/files/TextFile.h"
#include "components/ui/DataEdit.h"
#include "components/ui/TableEditor.h"
#include "components/ui/TableEditorManager.h"
#include "components/ui/TableWindows.h"
#include "model/InputTables.h"
#include "platform/Services.h"
#include "platform/TestServices.h"
#include "platform/ui/QtSettings.h"
#include "tests/support/AccessibleToggle.h"
#include "components/ui/RadioGroup.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

namespace fs = std::filesystem;

namespace {

// Modal windows run the test's script instead of their own loop.
class ScriptedModal : public ModalRunner {
public:
    // Shows the dialog, lets the script act on it and returns the result the script left, without
    // ever entering an event loop. A dialog that opens when no script is set fails the test and
    // counts as rejected.
    int Run(QDialog& dialog) override
    {
        if (!script) {
            ADD_FAILURE() << "unexpected dialog " << dialog.objectName().toStdString();
            return QDialog::Rejected;
        }
        // The script is taken out before it runs, so it serves one dialog only, and a test can
        // tell from the empty member that the dialog was shown. The explicit null is needed
        // because a moved-from std::function may still hold something.
        auto run = std::move(script);
        script = nullptr;
        dialog.show();
        run(dialog);
        dialog.hide();
        return dialog.result();
    }
    std::function<void(QDialog&)> script;
};

// Sends one key press per character, so the box's handlers see each stage of the text: "25" passes
// through "2". Selecting everything first makes the first character replace the old text. With an
// empty text nothing is sent and the box keeps its content.
void Type(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

class DataDialogs : public ::testing::Test {
protected:
    // The work is done here and not in a constructor because ASSERT_TRUE needs a function that
    // returns void. The settings must be in place, with name and company, before the form is
    // created and shown.
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        // A settings file in the temporary folder replaces the in-memory store of the test
        // services, so these tests go through the Qt implementation.
        settings = std::make_unique<QtSettings>(temp.filePath("settings.ini"));
        Services::SetSettings(settings.get());
        settings->WriteString(UserSettingsKey, "Name", "Ann");
        settings->WriteString(UserSettingsKey, "Company", "Office");
        documents = std::make_unique<ModelDocumentFactory>();
        form = std::make_unique<MainForm>(MainForm::Context{*documents, modal}, temp.path().toStdString());
        editors = std::make_unique<TableEditorManager>(form->MdiArea());
        // A table editor opened as modal would wait for a user. This runner counts the call and
        // closes the editor at once, and a test can check the count.
        editors->SetModalRunner([this](TableEditor& editor) {
            ++modalEditors;
            editor.close();
        });
        // The two hooks connect the tables to their editor windows. The first is installed
        // globally, so TearDown has to take it out again.
        InstallTableWindows(editors->Opener());
        documents->SetTableWindows([](TGridTable& table) { ShowTableWindow(table); });
        form->FormShow({});
    }
    // Fails a test that saw an unplanned message box or did not use up its queued answers. A
    // queued answer therefore also proves that its question was asked.
    void TearDown() override
    {
        EXPECT_TRUE(services.messages.Unexpected().empty());
        EXPECT_EQ(services.messages.PendingAnswers(), 0u);
        EXPECT_EQ(services.fileDialogs.PendingAnswers(), 0u);
        // The form goes first, while the table windows and the settings are still installed. Only
        // then are both put back, because the QtSettings object is a member that is about to be
        // destroyed.
        form.reset();
        InstallTableWindows({});
        Services::SetSettings(&services.settings);
    }
    // Works on a copy, so that a test can save over its file without changing the shared original.
    // copy_file throws when the target exists, so a test can fetch each name only once.
    std::string Fixture(const std::string& name)
    {
        const fs::path target = fs::path(temp.path().toStdString()) / name;
        fs::copy_file(fs::path(KALNO_FIXTURES) / "model" / name, target);
        return target.string();
    }
    void Open(const std::string& file)
    {
        // The answer has to be waiting before the action is triggered, because the file dialog is
        // asked for within that call.
        services.fileDialogs.AnswerOpen(FileDialogChoice{file, 1});
        form->Frame().Action("FileOpen")->trigger();
    }
    // Opens Program Options from the Data menu and runs `script` while it is shown.
    void Options(const std::function<void(TOptionsDlg&)>& script)
    {
        // The cast is unchecked and relies on this menu action opening the options dialog.
        // Capturing the script by reference is enough, since it runs before trigger() returns.
        modal.script = [&](QDialog& dialog) { script(static_cast<TOptionsDlg&>(dialog)); };
        form->Frame().Action("DataAnalysisandOutputOptions1")->trigger();
        // Run empties the member when a dialog is shown, so a script still present means that the
        // action opened none and the checks inside it never ran.
        EXPECT_FALSE(modal.script) << "the options dialog was not shown";
    }
    TProgramData& Data() { return form->Controller().Document().Data(); }
    InputTables& Tables() { return documents->Tables(); }
    std::string Panel(int i) const { return form->Frame().StatusPanel(i)->text().toStdString(); }
    std::vector<std::string> Texts() const { return services.messages.Texts(); }

    TestServices services;
    QTemporaryDir temp;
    std::unique_ptr<QtSettings> settings;
    ScriptedModal modal;
    std::unique_ptr<ModelDocumentFactory> documents;
    std::unique_ptr<MainForm> form;
    std::unique_ptr<TableEditorManager> editors;
    int modalEditors = 0;
};

TEST_F(DataDialogs, OptionsSwitchModesUnitsAndTheMainWindowFollows)
{
    Open(Fixture("LateralUSCS.kn10d"));
    ASSERT_EQ(Data().Units(), 1);
    Data().ElasticSectionsOnly = false;
    // The column comes first and the row second, so this is column 2 of the first soil layer. It
    // is kept in the original units for the conversion check after the dialog.
    const Real top = Tables().SoilLayer.GetFloatValue(2, 0);
    EXPECT_EQ(Panel(2), "Conventional Analysis Mode");
    Options([&](TOptionsDlg& dlg) {
        QAbstractButton* lrfd = dlg.Box(OptionBox::LRFD);
        QAbstractButton* conventional = dlg.Box(OptionBox::Conventional);
        EXPECT_TRUE(conventional->isChecked());
        EXPECT_TRUE(conventional->font().bold());
        EXPECT_FALSE(dlg.OpenLRFDButton->isEnabled());
        lrfd->click();
        EXPECT_TRUE(lrfd->isChecked() && lrfd->font().bold());
        EXPECT_FALSE(conventional->isChecked() || conventional->font().bold());
        // LRFD mode shuts out the pushover option and opens the button for load combination files.
        // Switching back to conventional mode must undo what the main window disabled.
        EXPECT_FALSE(dlg.Box(OptionBox::Pushover)->isEnabled());
        EXPECT_TRUE(dlg.OpenLRFDButton->isEnabled());
        EXPECT_FALSE(dlg.Label8->isEnabled());
        // The main window follows while the dialog is open.
        EXPECT_EQ(Panel(2), "LRFD Analysis Mode");
        EXPECT_FALSE(form->Frame().Button("SpeedButtonBCLoads")->isEnabled());
        EXPECT_TRUE(form->Frame().Button("LoadFactorsSpeedButton")->isEnabled());
        lrfd->click();  // the chosen mode cannot be unchecked
        EXPECT_TRUE(lrfd->isChecked());
        conventional->click();
        EXPECT_EQ(Panel(2), "Conventional Analysis Mode");
        EXPECT_TRUE(form->Frame().Button("SpeedButtonBCLoads")->isEnabled());

        dlg.Box(OptionBox::CyclicLoading)->click();
        EXPECT_TRUE(dlg.NumberCyclesDataEdit->isEnabled());
        EXPECT_FALSE(dlg.Box(OptionBox::StaticLoading)->isChecked());
        Type(dlg.NumberCyclesDataEdit, "4");
        EXPECT_EQ(Panel(3), "Cyclic Loading (Number of Cycles = 4)");
        // Text that cannot be evaluated shows the evaluator's message and leaves the status as it was.
        const std::size_t said = services.messages.Messages().size();
        // The first key gives "4", which can be evaluated, and only the second key fails. One
        // message more is therefore expected, not two.
        Type(dlg.NumberCyclesDataEdit, "4*");
        ASSERT_EQ(services.messages.Messages().size(), said + 1);
        EXPECT_EQ(services.messages.Messages().back().kind, MessageKind::Error);
        EXPECT_FALSE(services.messages.Messages().back().text.empty());
        EXPECT_EQ(Panel(3), "Cyclic Loading (Number of Cycles = 4)");
        // Leaves a usable number in the box, which OK stores as 25 further down.
        Type(dlg.NumberCyclesDataEdit, "25");

        dlg.ConvTolDataEdit->setText("1e-5");
        dlg.ExcessDeflDataEdit->setText("100");
        dlg.EngrUnitsRadioGroup->Button(1)->click();
        // Switching to SI converts the text in the open boxes: 1e-5 in times 0.0254 is 2.54E-7 m,
        // and 100 in becomes 2.54 m. The lower limit and the label change as well.
        EXPECT_EQ(dlg.ConvTolDataEdit->text(), "2.54E-7");
        EXPECT_EQ(dlg.ExcessDeflDataEdit->text(), "2.54");
        EXPECT_EQ(dlg.ExcessDeflDataEdit->MinVal(), 0.025L);
        // The ampersand marks the access key and may stand before any letter, so it is taken out
        // before comparing.
        EXPECT_EQ(dlg.ExcessDeflDataEdit->EditLabel()->text().remove(QChar('&')), "Deflection Iteration Limit at Pile Head (m)");
        EXPECT_TRUE(dlg.EngrUnitsRadioGroup->Button(1)->font().bold());
        EXPECT_EQ(Data().Units(), 2);
        EXPECT_EQ(Panel(1), "SI Units");

        dlg.Box(OptionBox::SummaryOnly)->click();
        EXPECT_FALSE(dlg.PrintingIncrementDataEdit->isEnabled());
        // The box is disabled by the summary option, so OK must not take this 5. The increment is
        // checked to be 1 afterwards.
        dlg.PrintingIncrementDataEdit->setText("5");
        dlg.ViewerEdit->setText("/usr/bin/editor");
        dlg.OKButtonClick();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    });
    // A depth in feet becomes metres by the factor 0.3048. The tolerance is relative to the depth,
    // with 1e-12 added so that it does not vanish for a layer that starts at 0.
    EXPECT_NEAR(static_cast<double>(Tables().SoilLayer.GetFloatValue(2, 0)), static_cast<double>(top) * 0.3048,
                1e-9 * std::abs(static_cast<double>(top)) + 1e-12);
    EXPECT_EQ(Data().i_LinePrintingIncrement, 1);
    EXPECT_TRUE(Data().b_UseCyclicLoading);
    EXPECT_EQ(Data().i_NumCyclesOfLoading, 25);
    EXPECT_EQ(Data().ConvergenceTolerance, 2.54e-7L);
    EXPECT_EQ(form->Controller().Settings().wordProcessor, "/usr/bin/editor");
    EXPECT_EQ(Panel(3), "Cyclic Loading (Number of Cycles = 25)");
    EXPECT_TRUE(form->Controller().DataChanged());

    // Saved and opened again, the file is in SI.
    const std::string file = Data().FileName;
    form->Frame().Action("FileSave")->trigger();
    services.messages.Clear();
    Open(file);
    EXPECT_EQ(Data().Units(), 2);
    EXPECT_EQ(Data().i_NumCyclesOfLoading, 25);
    // The expected value still has the factor 0.3048 once. A file saved with the wrong unit system
    // would be converted again on opening, or not match its stated units.
    EXPECT_NEAR(static_cast<double>(Tables().SoilLayer.GetFloatValue(2, 0)), static_cast<double>(top) * 0.3048,
                1e-9 * std::abs(static_cast<double>(top)) + 1e-12);
}

// A screen reader toggles a box or a radio button without clicking it: the option follows the state it
// shows, and OK stores it.
// The access key a caption marks: the character after a single ampersand.
QChar AccessKeyOf(const QString& caption)
{
    // The loop stops one short of the end, because an ampersand in the last place marks nothing. A
    // doubled ampersand is a literal one, so "A && B &C" yields "c". A caption without a marker
    // yields a null character.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return caption[i + 1].toLower();
        // Steps over the second ampersand of a pair, which would otherwise be read as a marker for
        // the character after it.
        ++i;
    }
    return {};
}

TEST_F(DataDialogs, AltWithALetterReachesTheControlsOfTheOptions)
{
    Options([&](TOptionsDlg& dlg) {
        dlg.show();
        // Access keys act only in the active window, so the dialog is made active and the pending
        // events are handled before any key is sent.
        QApplication::setActiveWindow(&dlg);
        QApplication::processEvents();
        std::map<QChar, std::vector<std::string>> owners;
        // Files each control under its key in owners and returns the key. Captions without a key
        // are left out, so they cannot appear to clash with each other.
        const auto keyOf = [&](const QWidget& control, const QString& caption) {
            const QChar key = AccessKeyOf(caption);
            if (!key.isNull())
                owners[key].push_back(control.objectName().toStdString() + " " + caption.toStdString());
            return key;
        };
        // isVisibleTo leaves out buttons hidden within the dialog, which a user could not confuse
        // with the others.
        for (QAbstractButton* button : dlg.findChildren<QAbstractButton*>())
            if (button->isVisibleTo(&dlg))
                keyOf(*button, button->text());
        // A number box has no caption of its own, so its access key is the one marked in its
        // label.
        for (TDataEdit* box : dlg.findChildren<TDataEdit*>())
            if (box->EditLabel())
                keyOf(*box, box->EditLabel()->text());
        for (const auto& [key, controls] : owners)
            EXPECT_EQ(controls.size(), 1u) << "Alt+" << QString(key).toStdString() << " is given to " << controls.front()
                                           << " and " << controls.back();
        // The unit systems, reached by a key of their own rather than many Tabs.
        for (QAbstractButton* units : {dlg.EngrUnitsRadioGroup->Button(0), dlg.EngrUnitsRadioGroup->Button(1)})
            EXPECT_FALSE(AccessKeyOf(units->text()).isNull()) << units->text().toStdString();
        // Alt with a number box's key goes to the box.
        const QChar key = AccessKeyOf(dlg.IterationsLimitDataEdit->EditLabel()->text());
        ASSERT_FALSE(key.isNull());
        // The focus is first put on another control, so that finding it in the box afterwards
        // proves the key moved it.
        dlg.OpenLRFDButton->setFocus();
        QTest::keyClick(&dlg, key.toLatin1(), Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), dlg.IterationsLimitDataEdit);
        dlg.accept();
    });
}

TEST_F(DataDialogs, OptionsStoreWhatAScreenReaderToggles)
{
    // Pairs a check box with the data field it is stored in, so one loop can cover boxes that
    // behave alike.
    struct Case {
        OptionBox box;
        bool TProgramData::*field;
    };
    const Case cases[] = {
        {OptionBox::PYModFactors, &TProgramData::b_UsePYMod},
        {OptionBox::LayeringCorrection, &TProgramData::b_UseLayeringCorrection},
        {OptionBox::NarrowReport, &TProgramData::b_PrintNarrowReport},
    };
    Open(Fixture("LateralUSCS.kn10d"));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.box));
        // The value is read from the file's data before each dialog, so the test holds whichever
        // way the fixture has the option set.
        const bool before = Data().*c.field;
        Options([&](TOptionsDlg& dlg) {
            ASSERT_TRUE(AccessibleToggle(*dlg.Box(c.box)));
            EXPECT_EQ(dlg.Box(c.box)->isChecked(), !before);
            dlg.OKButtonClick();
        });
        EXPECT_EQ(Data().*c.field, !before);
    }
    // The next part switches from cyclic to static loading, which shows nothing unless the file
    // starts with cyclic loading.
    ASSERT_TRUE(Data().b_UseCyclicLoading);
    Options([&](TOptionsDlg& dlg) {
        // The radio button chosen turns the other off; one toggled off alone stays on, as the rules keep it.
        ASSERT_TRUE(AccessibleToggle(*dlg.Box(OptionBox::StaticLoading)));
        EXPECT_TRUE(dlg.Box(OptionBox::StaticLoading)->isChecked());
        EXPECT_FALSE(dlg.Box(OptionBox::CyclicLoading)->isChecked());
        EXPECT_FALSE(dlg.NumberCyclesDataEdit->isEnabled());
        // Toggling the chosen button once more would leave neither chosen. The dialog keeps it on,
        // as it does for a click on the chosen analysis mode.
        ASSERT_TRUE(AccessibleToggle(*dlg.Box(OptionBox::StaticLoading)));
        EXPECT_TRUE(dlg.Box(OptionBox::StaticLoading)->isChecked());
        ASSERT_TRUE(AccessibleToggle(*dlg.EngrUnitsRadioGroup->Button(1)));
        EXPECT_EQ(Data().Units(), 2);
        EXPECT_EQ(Panel(1), "SI Units");
        dlg.OKButtonClick();
    });
    EXPECT_FALSE(Data().b_UseCyclicLoading);
}

TEST_F(DataDialogs, TheTitleOfNewDataFollowsTheUnitSystem)
{
    // Button 0 is the USCS system and button 1 the SI system. Each switch goes through OK, so it
    // is stored as a user would store it.
    const auto switchUnits = [&](int button) {
        Options([&](TOptionsDlg& dlg) {
            dlg.EngrUnitsRadioGroup->Button(button)->click();
            dlg.OKButtonClick();
        });
    };
    ASSERT_EQ(form->windowTitle().toStdString(), "Kalno 2018.10.04 - New Kalno (USCS units).kn10d");
    switchUnits(1);
    EXPECT_EQ(Data().Units(), 2);
    EXPECT_EQ(form->windowTitle().toStdString(), "Kalno 2018.10.04 - New Kalno (SI units).kn10d");
    // The stored file name has to move with the title. If it stayed behind, the data would no
    // longer be recognised as new and unnamed.
    EXPECT_EQ(form->Controller().DefaultNewFileName(), Data().FileName);
    switchUnits(0);
    EXPECT_EQ(form->windowTitle().toStdString(), "Kalno 2018.10.04 - New Kalno (USCS units).kn10d");

    // A file of its own keeps its name in either system.
    services.messages.Answer(MessageAnswer::No);
    // The unit switches have changed the data, so opening another file asks about saving first.
    // The No queued above answers that.
    Open(Fixture("LateralUSCS.kn10d"));
    switchUnits(1);
    EXPECT_EQ(Data().Units(), 2);
    EXPECT_EQ(form->windowTitle().toStdString(), "Kalno 2018.10.04 - LateralUSCS.kn10d");
}

TEST_F(DataDialogs, OptionsEIOnlyAndTheSeparateWindows)
{
    Options([&](TOptionsDlg& dlg) {
        services.messages.Answer(MessageAnswer::Cancel);
        // Choosing this mode asks for agreement. After Cancel the box must spring back and the
        // earlier mode stay chosen, and after Ok the mode holds.
        dlg.Box(OptionBox::EIOnly)->click();
        EXPECT_FALSE(dlg.Box(OptionBox::EIOnly)->isChecked());
        EXPECT_TRUE(dlg.Box(OptionBox::Conventional)->isChecked());
        services.messages.Answer(MessageAnswer::Ok);
        dlg.Box(OptionBox::EIOnly)->click();
        EXPECT_TRUE(dlg.Box(OptionBox::EIOnly)->isChecked());
        EXPECT_FALSE(dlg.NumPileIncrDataEdit->isEnabled());
        EXPECT_FALSE(dlg.Box(OptionBox::CyclicLoading)->isEnabled());
        EXPECT_EQ(Panel(2), "Compute Section EI Only Mode");
        dlg.OKButtonClick();
    });
    // One box for the cancelled click and one for the accepted click. The same count is checked
    // again after the dialog has been reopened.
    EXPECT_EQ(Texts().size(), 2u);
    EXPECT_EQ(Data().i_AnalysisType, 2);
    EXPECT_TRUE(form->Frame().Action("DataAxLoads")->isEnabled());
    EXPECT_FALSE(form->Frame().Button("SpeedButtonSoilLayer")->isEnabled());
    // Opening it again in that mode asks nothing.
    Options([&](TOptionsDlg& dlg) {
        EXPECT_TRUE(dlg.Box(OptionBox::EIOnly)->isChecked());
        // Leaving the mode needs no agreement. The three boxes clicked after it can be on
        // together, and each enables its own command in the menu.
        dlg.Box(OptionBox::Conventional)->click();
        dlg.Box(OptionBox::Pushover)->click();
        dlg.Box(OptionBox::Kmatrix)->click();
        dlg.Box(OptionBox::Buckling)->click();
        dlg.OKButtonClick();
    });
    EXPECT_EQ(Texts().size(), 2u);
    for (const char* command : {"ControlsforComputationofPushoverAnalysis1",
                                "ControlsforComputationofPileheadStiffnessMatrix1",
                                "ControlsforComputationofPileBucklingAnalysis1"})
        EXPECT_TRUE(form->Frame().Action(command)->isEnabled()) << command;
    // These control windows are not modal: they open without a script and stay open while the test
    // goes on to use the options dialog.
    form->Frame().Action("ControlsforComputationofPushoverAnalysis1")->trigger();
    EXPECT_TRUE(form->Windows().PushoverControls().isVisible());
    // Opened again while shown, it keeps what the user typed.
    form->Windows().PushoverControls().Num_Pushover_Steps_DataEdit->setText("33");
    form->Frame().Action("ControlsforComputationofPushoverAnalysis1")->trigger();
    EXPECT_EQ(form->Windows().PushoverControls().Num_Pushover_Steps_DataEdit->text(), "33");
    // A change of unit system shows the open window's values in the new system.
    Options([&](TOptionsDlg& dlg) {
        dlg.EngrUnitsRadioGroup->Button(1)->click();
        dlg.OKButtonClick();
    });
    // The window is still open from before. Its maximum deflection of 1 in must now be shown as
    // 0.0254 m.
    EXPECT_EQ(form->Windows().PushoverControls().Max_PushOver_Deflection_DataEdit->text(), "0.0254");
    EXPECT_TRUE(form->Windows().PushoverControls().isVisible());
    // Data about to be replaced closes the windows that edit it.
    services.messages.Answer(MessageAnswer::No);
    // The data has changed, so a new file first asks about saving, and the No queued above lets it
    // go on.
    form->Frame().Action("FileNew")->trigger();
    services.messages.Clear();
    EXPECT_FALSE(form->Windows().PushoverControls().isVisible());
}

TEST_F(DataDialogs, OptionsReadLoadCombinationFile)
{
    const fs::path file = fs::path(temp.path().toStdString()) / "cases.LRFD";
    // The file has a title, a line of headings, the number of rows and then the rows. Each row has
    // 15 factors, which fill columns 0 to 14, and a name for column 15.
    WriteTextFile(file, "Bridge pier\r\nDL LL\r\n2\r\n"
                        " 1.25 1.75 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.90 0.75 Strength I\r\n"
                        " 10.0 -1.5 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 1.00 1.00  Extreme\r\n");
    Options([&](TOptionsDlg& dlg) {
        dlg.Box(OptionBox::LRFD)->click();
        // Clears whatever the change of mode may have shown, so that the list below holds only
        // messages from reading the file.
        services.messages.Clear();
        // An empty answer stands for a cancelled file dialog. It must read nothing and say
        // nothing: the check below allows only the message of the second click.
        services.fileDialogs.AnswerOpen(std::nullopt);
        dlg.OpenLRFDButton->click();
        services.fileDialogs.AnswerOpen(FileDialogChoice{file, 1});
        dlg.OpenLRFDButton->click();
        dlg.OKButtonClick();
    });
    ASSERT_EQ(Texts(), std::vector<std::string>{"Read LRFD Load Combination file for \r\rBridge pier"});
    // A reference, not a copy, so the row count checked after the refused file is that of the live
    // table.
    const TGridTable& combos = Tables().LoadCombosGridTable;
    EXPECT_EQ(combos.Caption(), "Load Factor Combinations for LRFD Analysis - Bridge pier");
    ASSERT_EQ(combos.RowCount(), 2);
    EXPECT_EQ(combos.GetFloatValue(0, 1), 10);
    EXPECT_EQ(combos.GetFloatValue(1, 1), -1.5L);
    EXPECT_EQ(combos.GetStringValue(15, 0), "Strength I");
    // One blank separates the last factor from the name. The second blank in the file belongs to
    // the name and is kept.
    EXPECT_EQ(combos.GetStringValue(15, 1), " Extreme");

    // A file the reader refuses says why and leaves the table.
    WriteTextFile(file, "t\r\nh\r\n1\r\n 1.0 x\r\n");
    services.messages.Clear();
    Options([&](TOptionsDlg& dlg) {
        services.fileDialogs.AnswerOpen(FileDialogChoice{file, 1});
        dlg.OpenLRFDButton->click();
        dlg.OKButtonClick();
    });
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_EQ(services.messages.Messages()[0].kind, MessageKind::Error);
    // The refused file announces one row, so two rows here mean that the table was left alone
    // until the file had proved readable.
    EXPECT_EQ(combos.RowCount(), 2);
}

TEST_F(DataDialogs, ProjectInformation)
{
    // The path is only text here and no such file exists. The window must work out the folder and
    // the names of the output and plot files from it.
    Data().FileName = "/a/b/pile.kn10d";
    // At 300 characters the title is far beyond the limit for typed lines, as a line from an
    // existing file may be.
    const std::string longTitle(300, 'T');
    Data().Title2 = longTitle;
    // There is no blank after the colon. The box must still show just "Ann", and closing the
    // window writes the line back with the blank.
    Data().Title4 = "Engineer:Ann";
    form->Frame().Action("DataTitle")->trigger();
    TdlgTitle& dlg = form->Windows().ProjectInformation();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.PathLabel->text(), "/a/b");
    EXPECT_EQ(dlg.InputFileLabel->text(), "pile.kn10d");
    EXPECT_EQ(dlg.OutputFileLabel->text(), "pile.kn10o");
    EXPECT_EQ(dlg.PlotFileLabel->text(), "pile.kn10p");
    EXPECT_EQ(dlg.TitleBox(1)->text().toStdString(), longTitle);

    // Each line's name is the label of its box, not text in it: the boxes of new data are empty, and Tab
    // goes from box to box.
    const char* names[] = {"Project Name:", "Job Number:", "Client:", "Engineer:", "Description:"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(names[i]);
        QLabel* label = nullptr;
        // A buddy ties a label to its box for access keys and screen readers. Searching by buddy
        // checks that tie as well as the text.
        for (QLabel* candidate : dlg.findChildren<QLabel*>())
            if (candidate->buddy() == dlg.TitleBox(i))
                label = candidate;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), names[i]);
    }
    EXPECT_EQ(dlg.TitleBox(0)->text(), "");
    EXPECT_EQ(dlg.TitleBox(3)->text(), "Ann");
    dlg.TitleBox(0)->setFocus();
    Type(dlg.TitleBox(0), "Bridge");
    QTest::keyClick(dlg.TitleBox(0), Qt::Key_Tab);
    EXPECT_EQ(dlg.focusWidget(), dlg.TitleBox(1));

    // Typing stops where the stored line reaches its limit; the long title from the file stays whole.
    Type(dlg.TitleBox(2), QString(85, 'c'));
    // The limit of 80 applies to the stored line, and "Client: " takes 8 of it. Of the 85
    // characters typed 72 are kept.
    EXPECT_EQ(dlg.TitleBox(2)->text(), QString(80 - 8, 'c'));
    dlg.TitleBox(1)->setFocus();
    // Moves the cursor to the end without selecting. With the text selected the key would replace
    // it, and the test would not show that a full line refuses more.
    dlg.TitleBox(1)->end(false);
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, "x");
    QApplication::sendEvent(dlg.TitleBox(1), &key);
    EXPECT_EQ(dlg.TitleBox(1)->text().size(), 300);

    // Typing alone leaves the data untouched. The lines are stored and the data marked as changed
    // when the window closes.
    EXPECT_FALSE(form->Controller().DataChanged());
    dlg.CloseButtonClick();
    EXPECT_FALSE(dlg.isVisible());
    // The stored lines keep their form: the name, a blank and the text.
    EXPECT_EQ(Data().Title1, "Project Name: Bridge");
    // The long title has no "Job Number:" in front, and since its box was not changed, none is
    // added.
    EXPECT_EQ(Data().Title2, longTitle);
    EXPECT_EQ(Data().Title3, "Client: " + std::string(72, 'c'));
    EXPECT_EQ(Data().Title4, "Engineer: Ann");
    EXPECT_EQ(Data().Title5, "Description: ");
    EXPECT_TRUE(form->Controller().DataChanged());
}

// OK is the dialog's only command: Escape and the close box keep the edits as OK does.
TEST_F(DataDialogs, ProjectInformationKeepsEditsWhenClosedOtherwise)
{
    // Each way of closing comes with a name, which also serves as the text to type. Every round
    // thus stores a different title, and a value left from the round before cannot pass.
    const std::vector<std::pair<const char*, std::function<void(TdlgTitle&)>>> closings{
        {"Escape", [](TdlgTitle& dlg) { QTest::keyClick(dlg.TitleBox(0), Qt::Key_Escape); }},
        {"close box", [](TdlgTitle& dlg) { dlg.close(); }},
    };
    Data().FileName = "/a/b/pile.kn10d";
    for (const auto& [name, closeIt] : closings) {
        SCOPED_TRACE(name);
        // Cleared in each round, so that the true value at the end comes from this way of closing.
        form->Controller().SetDataChanged(false);
        form->Frame().Action("DataTitle")->trigger();
        TdlgTitle& dlg = form->Windows().ProjectInformation();
        dlg.TitleBox(0)->setFocus();
        dlg.TitleBox(0)->clear();
        Type(dlg.TitleBox(0), name);
        ASSERT_TRUE(dlg.isVisible());
        closeIt(dlg);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(Data().Title1, std::string("Project Name: ") + name);
        EXPECT_TRUE(form->Controller().DataChanged());
    }
}

TEST_F(DataDialogs, PushoverControls)
{
    TPushover_Controls_Form& dlg = form->Windows().PushoverControls();
    bool changed = false;
    // The callback is how the window reports that it changed the data. It sets the flag which is
    // checked after the values are generated and again after OK.
    dlg.FormShow(form->Controller().Document(), [&] { changed = true; });
    // Setting the index in code is followed by a direct call of the click handler, so that the
    // buttons are updated for the chosen method.
    dlg.DeflectionComputationMethodRadioGroup->SetItemIndex(0);
    dlg.DeflectionComputationMethodRadioGroupClick();
    EXPECT_TRUE(dlg.ShowValuesButton->isEnabled());
    EXPECT_FALSE(dlg.EnterDeflectionsButton->isEnabled());
    dlg.Num_Pushover_Steps_DataEdit->setText("5");
    dlg.Min_PushOver_Deflection_DataEdit->setText("0.1");
    dlg.Max_PushOver_Deflection_DataEdit->setText("10");
    dlg.ShowDeflectionValuesButtonClick();
    const TGridTable& table = Tables().PushOverDeflectionsGridTable;
    ASSERT_EQ(table.RowCount(), 5);
    // Five steps from 0.1 to 10 are spaced evenly in the exponent: -1, -0.5, 0, 0.5 and 1. The
    // second row is therefore 10 to the power -0.5, about 0.316, and the last row is 10.
    EXPECT_NEAR(static_cast<double>(table.GetFloatValue(0, 1)), std::pow(10.0, -0.5), 1e-12);
    EXPECT_NEAR(static_cast<double>(table.GetFloatValue(0, 4)), 10, 1e-12);
    EXPECT_TRUE(changed);
    EXPECT_NE(TableEditorManager::EditorOf(table), nullptr);

    changed = false;
    // With both limits at zero no values can be generated, and the five rows from before must
    // stay.
    dlg.Min_PushOver_Deflection_DataEdit->setText("0");
    dlg.Max_PushOver_Deflection_DataEdit->setText("0");
    dlg.ShowDeflectionValuesButtonClick();  // nothing to generate
    EXPECT_EQ(table.RowCount(), 5);
    dlg.Min_PushOver_Deflection_DataEdit->setText("0.5");
    dlg.Num_Pushover_Steps_DataEdit->setText("1");
    // The first OK fails on the single step. The second has 8 steps but still a maximum of 0. Only
    // the third, with a maximum of 2, is accepted, which leaves two messages in this order.
    dlg.OK_ButtonClick();
    dlg.Num_Pushover_Steps_DataEdit->setText("8");
    dlg.OK_ButtonClick();
    dlg.Max_PushOver_Deflection_DataEdit->setText("2");
    dlg.Pushover_Thrust_DataEdit->setText("50");
    dlg.OK_ButtonClick();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Number of loading steps must be between 2 and 101.",
                                                 "Maximum deflection cannot be zero."}));
    // The earlier attempts were refused, so these values come from the last OK.
    EXPECT_EQ(Data().i_PushoverNumberSteps, 8);
    EXPECT_EQ(Data().i_PushoverAnalysis_Distribution_Method, 0);
    EXPECT_EQ(Data().Pushover_Min_Deflection, 0.5L);
    EXPECT_EQ(Data().Pushover_Axial_Thrust, 50);
    EXPECT_TRUE(changed);
}

// The computed deflections are shown for reading; the list entered for the user-specified method is
// replaced only when the user agrees, and stays editable.
TEST_F(DataDialogs, PushoverComputedDeflectionsAreReadOnlyAndKeepTheUsersList)
{
    // Starts with two deflections that the user is taken to have entered, because only then is
    // there a list to protect.
    TGridTable& table = Tables().PushOverDeflectionsGridTable;
    Data().i_PushoverAnalysis_Distribution_Method = static_cast<int>(DeflectionSpacing::UserSpecified);
    table.SetRowCount(2);
    table.SetFloatValue(0, 0, 0.25L);
    table.SetFloatValue(0, 1, 0.75L);
    TPushover_Controls_Form& dlg = form->Windows().PushoverControls();
    dlg.FormShow(form->Controller().Document(), [] {});
    dlg.DeflectionComputationMethodRadioGroup->SetItemIndex(static_cast<int>(DeflectionSpacing::Arithmetic));
    dlg.DeflectionComputationMethodRadioGroupClick();
    // Three arithmetic steps from 1 to 3 give 1, 2 and 3, so row 1 becomes 2 where the user's list
    // has 0.75.
    dlg.Num_Pushover_Steps_DataEdit->setText("3");
    dlg.Min_PushOver_Deflection_DataEdit->setText("1");
    dlg.Max_PushOver_Deflection_DataEdit->setText("3");

    services.messages.Answer(MessageAnswer::Cancel);
    dlg.ShowDeflectionValuesButtonClick();
    EXPECT_EQ(Texts(), std::vector<std::string>{"Showing the computed deflections replaces the deflections "
                                                "entered for the user-specified method."});
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.GetFloatValue(0, 1), 0.75L);
    // After Cancel no editor may open either, since it would show the user's own list as if it had
    // been computed.
    EXPECT_EQ(TableEditorManager::EditorOf(table), nullptr);

    services.messages.Answer(MessageAnswer::Ok);
    dlg.ShowDeflectionValuesButtonClick();
    ASSERT_EQ(table.RowCount(), 3);
    EXPECT_EQ(table.GetFloatValue(0, 1), 2);
    TableEditor* editor = TableEditorManager::EditorOf(table);
    ASSERT_NE(editor, nullptr);
    // Read-only has to hold in three places: the cell's flags, the hidden button for adding rows,
    // and the keyboard, which must not start an edit when a digit is typed.
    EXPECT_FALSE(editor->Grid().item(1, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(editor->AddButton().isHidden());
    editor->Grid().setCurrentCell(1, 0);
    QTest::keyClicks(&editor->Grid(), "9");
    EXPECT_FALSE(editor->Grid().IsEditing());
    EXPECT_EQ(table.GetFloatValue(0, 1), 2);

    dlg.DeflectionComputationMethodRadioGroup->SetItemIndex(static_cast<int>(DeflectionSpacing::UserSpecified));
    dlg.DeflectionComputationMethodRadioGroupClick();
    dlg.EnterDeflectionValuesButtonClick();
    // The editor is looked up again because the earlier pointer need not be valid for the window
    // opened now.
    editor = TableEditorManager::EditorOf(table);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->Grid().item(1, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(editor->AddButton().isHidden());
}

// The stiffness controls are narrow beside their long title: the window keeps the title whole.
TEST_F(DataDialogs, TheStiffnessControlsAreAsWideAsTheirTitle)
{
    TKmatrixComputationControlsDlg& k = form->Windows().KmatrixControls();
    k.FormShow(form->Controller().Document(), [] {});
    k.show();
    QFont bold = k.font();
    bold.setBold(true);
    // The title is measured in bold, with six line heights added as room around it, so the demand
    // grows with the font and does not depend on a fixed pixel width.
    EXPECT_GT(k.width(), QFontMetrics(bold).horizontalAdvance(k.windowTitle()) + 6 * QFontMetrics(bold).height());
    k.hide();
}

TEST_F(DataDialogs, StiffnessAndBucklingControls)
{
    Data().Kmatrix_Max_Deflection = 0.5L;
    TKmatrixComputationControlsDlg& k = form->Windows().KmatrixControls();
    k.FormShow(form->Controller().Document(), [] {});
    EXPECT_FALSE(k.MaxRotationDataEdit->isEnabled());
    // The third method works with a rotation, so its box opens and a rotation of zero is refused
    // on OK.
    k.KmatrixComputationMethodRadioGroup->Button(2)->click();
    EXPECT_TRUE(k.MaxRotationDataEdit->isEnabled());
    k.MaxRotationDataEdit->setText("0");
    k.OK_ButtonClick();
    EXPECT_EQ(Texts(), std::vector<std::string>{"Rotation cannot be zero for this computation method."});
    k.KmatrixComputationMethodRadioGroup->Button(0)->click();
    // The first method does not store the maxima: the 3 typed here is dropped and the 0.5 from the
    // start stays, while the number of steps is taken.
    k.MaxDeflectionDataEdit->setText("3");
    k.Num_Kmatrix_Steps_DataEdit->setText("12");
    k.OK_ButtonClick();
    EXPECT_EQ(Data().i_Num_K_points, 12);
    EXPECT_EQ(Data().Kmatrix_Max_Deflection, 0.5L);  // method 0 keeps the maxima

    TBucklingAnalysisDialog& b = form->Windows().BucklingControls();
    // The document has to be set before FormActivate, which fills the boxes from it.
    b.SetDocument(form->Controller().Document(), [] {});
    b.FormActivate();
    EXPECT_TRUE(b.BucklingMoment_DataEdit->isEnabled());
    EXPECT_FALSE(b.BucklingPileheadSlope_DataEdit->isEnabled());
    // This box is disabled at the moment, yet OK stores its value. That differs from the printing
    // increment in the options, which is ignored while disabled.
    b.BucklingPileheadSlope_DataEdit->setText("0.01");
    b.BucklingRotationalStiffness_DataEdit->setText("7e6");
    b.BucklingMaxCompressionLoad_DataEdit->setText("2e5");
    b.OK_ButtonClick();
    EXPECT_EQ(Data().BucklingPileheadSlope, 0.01L);
    EXPECT_EQ(Data().BucklingRotationalStiffness, 7e6L);
    EXPECT_EQ(Data().BucklingMaxCompressionLoad, 2e5L);

    // Cancel puts back what the window found.
    b.FormActivate();
    // The data is changed behind the window's back. Cancel restores what FormActivate found, which
    // includes the slope of 0.01 stored by the OK before it.
    Data().BucklingMoment = 99;
    Data().i_BucklingNumberSteps = 40;
    b.Cancel_ButtonClick();
    EXPECT_EQ(Data().BucklingMoment, 0);
    EXPECT_EQ(Data().i_BucklingNumberSteps, 10);
    EXPECT_EQ(Data().BucklingPileheadSlope, 0.01L);
}

TEST_F(DataDialogs, AxialThrustValuesAndCancel)
{
    TGridTable& factors = Tables().Interaction_Diagram_AxialThrustLoadsPercentageGridTable;
    TGridTable& forces = Tables().Interaction_Diagram_AxialThrustLoadsGridTable;
    // Two rows with a value of 123 give the cancelled dialog something recognisable to restore.
    forces.SetRowCount(2);
    forces.SetFloatValue(0, 1, 123);
    const int factorRows = factors.RowCount();
    Data().i_AxialThrustLoads = 2;  // forces, generated

    modal.script = [&](QDialog& dialog) {
        auto& dlg = static_cast<TAxialThrustDlg&>(dialog);
        EXPECT_EQ(dlg.StringGrid1->horizontalHeaderItem(1)->text(), "Axial Thrust (lbs)");
        EXPECT_TRUE(dlg.MaximumDataEdit->isVisibleTo(&dlg));
        EXPECT_FALSE(dlg.MaximumValDataEdit->isVisibleTo(&dlg));
        // Generated values would be overwritten, so editing opens only after the settings are
        // switched to the second choice below.
        EXPECT_FALSE(dlg.EditValuesButton->isEnabled());
        dlg.MinimumDataEdit->setText("-100");
        dlg.MaximumDataEdit->setText("700");
        dlg.CheckBox1->setChecked(true);
        Type(dlg.NumberValuesDataEdit, "10");
        ASSERT_EQ(forces.RowCount(), 10);
        // Ten even steps from -100 to 700 would put about -11.1 in the second row. With CheckBox1
        // set the row is -50 instead, while the last row is still the maximum.
        EXPECT_EQ(forces.GetFloatValue(0, 1), -50);
        EXPECT_EQ(forces.GetFloatValue(0, 9), 700);
        EXPECT_EQ(dlg.StringGrid1->rowCount(), 10);
        EXPECT_EQ(dlg.StringGrid1->item(9, 0)->text(), "10");
        EXPECT_EQ(dlg.StringGrid1->item(9, 1)->text(), "700");
        Type(dlg.NumberValuesDataEdit, "250");
        // The number of values is capped at 100, so 250 gives 100 rows and no message.
        EXPECT_EQ(forces.RowCount(), 100);
        Type(dlg.NumberValuesDataEdit, "-");  // being typed: ignored quietly
        EXPECT_EQ(forces.RowCount(), 100);
        Type(dlg.NumberValuesDataEdit, "4");
        dlg.SettingsRadioGroup->Button(1)->click();
        EXPECT_TRUE(dlg.EditValuesButton->isEnabled());
        EXPECT_FALSE(dlg.NumberValuesDataEdit->isEnabled());
        EXPECT_EQ(dlg.ThrustLoadValues.size(), 4u);
        EXPECT_EQ(dlg.StringGrid1->item(1, 1)->text(), "0");
        dlg.EditValuesButtonClick();
        // The editor was opened through the fixture's runner, which closed it at once and counted
        // it.
        EXPECT_EQ(modalEditors, 1);
        dlg.TypeRadioGroup->Button(0)->click();
        EXPECT_EQ(dlg.StringGrid1->horizontalHeaderItem(1)->text(), "Axial Thrust Factor");
        // By now the number of rows, the settings and the type have all changed in the live data.
        // Cancel has to put every one of them back, and the data must not count as changed.
        dlg.CancelButtonClick();
    };
    Data().i_AnalysisType = 2;
    // The analysis type was set directly in the data, so the commands are brought up to date by
    // hand before the action is triggered.
    form->UpdateSpeedButtons();
    form->Frame().Action("DataAxLoads")->trigger();
    EXPECT_FALSE(modal.script);
    EXPECT_EQ(forces.RowCount(), 2);
    EXPECT_EQ(forces.GetFloatValue(0, 1), 123);
    EXPECT_EQ(factors.RowCount(), factorRows);
    EXPECT_EQ(Data().i_AxialThrustLoads, 2);
    EXPECT_FALSE(form->Controller().DataChanged());

    // The script was used up by the first dialog, so the second needs one of its own.
    modal.script = [&](QDialog& dialog) {
        auto& dlg = static_cast<TAxialThrustDlg&>(dialog);
        dlg.TypeRadioGroup->Button(0)->click();
        dlg.SettingsRadioGroup->Button(1)->click();
        dlg.OKButtonClick();
    };
    form->Frame().Action("DataAxLoads")->trigger();
    // The type and settings buttons are stored together in one number: it was 2 for generated
    // forces and is 1 for the choice made here.
    EXPECT_EQ(Data().i_AxialThrustLoads, 1);
    EXPECT_TRUE(form->Controller().DataChanged());
    EXPECT_TRUE(Texts().empty());
}
} // namespace
