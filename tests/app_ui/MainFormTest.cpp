/*
 * Drives the main window in-process, through its menu actions, toolbar buttons and handlers, and
 * checks titles, enabled states, child windows, messages and files. The tests share one fixture,
 * which keeps a real settings file in a temporary folder and puts fakes in place of documents,
 * message boxes, file dialogs and modal dialogs. Replies are queued before the command that will
 * ask for them. TearDown then fails a test that leaves a reply unused or met a message nobody
 * expected. Restart stands for leaving the program and starting it again over the same settings.
 */
#include "app/CommandState.h"
#include "app/UserSettings.h"
#include "app/ui/AboutVersionNumbersForm.h"
#include "app/ui/CalculatorDialog.h"
#include "app/ui/ChildWindows.h"
#include "app/ui/CommandIcons.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainWindowFrame.h"
#include "app/ui/ModalRunner.h"
#include "app/ui/NewUserDialog.h"
#include "app/ui/ProjectInformationDlg.h"
#include "app/ui/TextViewerDialog.h"
#include "app/ui/UpdateQueryDialog.h"
#include "components/ui/AccessibleNames.h"
#include "components/ui/DataEdit.h"
#include "components/ui/TableChartEditor.h"
#include "platform/DecimalSeparator.h"
#include "platform/Services.h"
#include "platform/TestServices.h"
#include "platform/ui/QtSettings.h"
#include "results/ui/PlotForm.h"
#include "results/ui/PlotWindows.h"
#include "results/ui/StiffnessGraphForm.h"
#include "results/ui/SummaryGraphForm.h"
#include "model/InputCodes.h"
#include "model/UnitSystem.h"
#include "section/SectionTypePages.h"
#include "section/ui/SectionTypePage.h"
#include "section/ui/XsectionDlg.h"
#include "tests/support/MenuAccessKeys.h"

#include "../app/AppFakes.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "app/FileNames.h"
#include "results/ui/PresentationChartForm.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Each modal dialog gets the next scripted function, which sets its controls and ends it.
class ScriptedModal : public ModalRunner {
public:
    // Stands in for the blocking loop of a modal dialog: the front function acts on the dialog as
    // a user would, and its return value becomes the result the caller sees.
    int Run(QDialog& dialog) override
    {
        // With no function queued the dialog is turned down at once, so the test goes on and
        // reports the dialog's name instead of waiting for a user.
        if (script.empty()) {
            ADD_FAILURE() << "unexpected dialog " << dialog.objectName().toStdString();
            return QDialog::Rejected;
        }
        // The step leaves the queue before it runs, so a step that itself opens another dialog
        // gets the next function and not itself again.
        auto step = std::move(script.front());
        script.pop_front();
        shown.push_back(dialog.objectName().toStdString());
        return step(dialog);
    }
    // Consumed from the front, one function for each dialog. TearDown expects it to be empty, so a
    // dialog that never appeared fails the test as well.
    std::deque<std::function<int(QDialog&)>> script;
    // Object names of the dialogs in the order they ran. A dialog that found no script is not
    // entered here.
    std::vector<std::string> shown;
};

// Fills both names and ends the dialog through its OK button, so the returned value is what the
// dialog itself set on the click, not a value assumed here.
int FillUser(QDialog& dialog)
{
    dialog.findChild<QLineEdit*>("edtName")->setText("Ann Example");
    dialog.findChild<QLineEdit*>("edtCompany")->setText("Example Office");
    dialog.findChild<QPushButton*>("btnOK")->click();
    return dialog.result();
}

// Reads a file of the fixtures folder whole. Binary mode keeps the line ends as stored, and a file
// that cannot be opened yields an empty string.
std::string FixtureText(const std::string& name)
{
    std::ifstream in(std::string(KALNO_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Tests hold their window in a local variable, so it is destroyed before TearDown runs and before
// the members it was built on.
class MainFormFixture : public ::testing::Test {
protected:
    // The stored name and company keep Form() from asking for the user. A test that wants that
    // question deletes one of them again before it makes the window.
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        ini = temp.filePath("settings.ini");
        // Comes before the writes below, because it creates the settings object they go through.
        Restart();
        settings->WriteString(UserSettingsKey, "Name", "Ann");
        settings->WriteString(UserSettingsKey, "Company", "Office");
    }
    // Checks that the test used up what it queued: messages, file choices and dialog steps. A test
    // that passes its own expectations can still fail here when a question it prepared for was not
    // asked.
    void TearDown() override
    {
        EXPECT_TRUE(services.messages.Unexpected().empty());
        EXPECT_EQ(services.messages.PendingAnswers(), 0u);
        EXPECT_EQ(services.fileDialogs.PendingAnswers(), 0u);
        EXPECT_TRUE(modal.script.empty());
        // The fixture's own settings object is destroyed before `services`, as members go in
        // reverse order of declaration, so the global pointer is moved off it first.
        Services::SetSettings(&services.settings);
    }
    // Builds the window over the fixture's documents and dialog runner, with the temporary folder
    // as the program's folder. FormShow is called directly, so the start-up steps run even though
    // the window is not yet on screen. A dialog due at start-up needs its script queued before
    // this call; `args` takes the place of the command line.
    std::unique_ptr<MainForm> Form(std::vector<std::string> args = {})
    {
        auto form = std::make_unique<MainForm>(MainForm::Context{documents, modal}, temp.path().toStdString());
        form->FormShow(args);
        return form;
    }
    // Writes a file into the temporary folder, replacing one of the same name, and returns its
    // full path. Binary mode stores "\r\n" as given, so no platform adds a second carriage return.
    std::string File(const std::string& name, const std::string& text = "KALNOP10\r\n")
    {
        const std::string path = temp.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // An input file and the golden results of its last run beside it. The plot file stands a second after the
    // input, as a run writes it after saving its input: the file system's clock gives two files written in turn one
    // time, or a later one to the second only on a busy machine, and an input saved after its results is told.
    std::string InputWithResults(const std::string& input, const std::string& plot)
    {
        // Callers give both files one stem, such as run.kn10d and run.kn10p, since results are
        // looked for beside the opened input under its name.
        const std::string inputPath = File(input);
        const std::string plotPath = File(plot, FixtureText("golden.kn10p"));
        std::filesystem::last_write_time(plotPath, std::filesystem::last_write_time(inputPath) + std::chrono::seconds(1));
        return inputPath;
    }
    // The cast is unchecked and holds because the window was given the fixture's FakeDocuments.
    // New and Open can replace the document, so ask for it again after such a command and do not
    // keep the reference.
    FakeDocument& Doc(MainForm& form) { return static_cast<FakeDocument&>(form.Controller().Document()); }
    // A fresh settings object over the same file, as the next run of the program reads it.
    void Restart()
    {
        // The first call, from SetUp, has no object yet. On later calls the values must reach the
        // file now: the new object is built before the assignment destroys the old one.
        if (settings)
            settings->Sync();
        settings = std::make_unique<QtSettings>(ini);
        // The global pointer still refers to the object just destroyed, so it has to follow the
        // new one at once.
        Services::SetSettings(settings.get());
    }
    // Answers are used in the order given: {Yes, Cancel} says Yes to the first question and Cancel
    // to the second.
    void Answer(std::initializer_list<MessageAnswer> answers)
    {
        for (auto a : answers)
            services.messages.Answer(a);
    }
    // Queues the path and filter index the next Open dialog returns. No dialog appears, and a
    // choice left over is caught in TearDown.
    void OpenAnswer(const std::string& file, int filter) { services.fileDialogs.AnswerOpen(FileDialogChoice{file, filter}); }
    void SaveAsAnswer(const std::string& file) { services.fileDialogs.AnswerSaveAs(FileDialogChoice{file, 1}); }
    // The record grows through the whole test, so an index counts from the start or from the last
    // Clear(), not from the latest command.
    const std::vector<RecordedMessage>& Shown() { return services.messages.Messages(); }

    // Declared first, so it is constructed before the other members and outlives them.
    TestServices services;
    QTemporaryDir temp;
    QString ini;
    // A real file-backed store and not the one in `services`, so that tests can check what
    // survives a restart.
    std::unique_ptr<QtSettings> settings;
    FakeDocuments documents;
    ScriptedModal modal;
};

// One missing name is enough for the question to come up at start. The script walks the OK button
// through its states before it fills the dialog in.
TEST_F(MainFormFixture, FirstStartAsksForTheUserWithOKEnabledOnlyForBothNames)
{
    settings->DeleteValue(UserSettingsKey, "Company");
    modal.script.push_back([](QDialog& dialog) {
        auto* ok = dialog.findChild<QPushButton*>("btnOK");
        EXPECT_FALSE(ok->isEnabled());
        dialog.findChild<QLineEdit*>("edtName")->setText("Ann Example");
        EXPECT_FALSE(ok->isEnabled());
        // A single letter is enough: only emptiness counts, not length.
        dialog.findChild<QLineEdit*>("edtCompany")->setText("X");
        EXPECT_TRUE(ok->isEnabled());
        // Clearing the name while the company stays shows that both boxes are checked on each
        // change, not just the one filled last.
        dialog.findChild<QLineEdit*>("edtName")->clear();
        EXPECT_FALSE(ok->isEnabled());
        // Rejecting with a name missing leaves the result at Rejected. FillUser then completes the
        // same dialog, so the run returns what its OK button set.
        dialog.reject();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        return FillUser(dialog);
    });
    auto form = Form();
    EXPECT_EQ(modal.shown, (std::vector<std::string>{"frmNewUser"}));
    EXPECT_EQ(form->windowTitle(), "Kalno 2018.10.04 - New Kalno (USCS units).kn10d");
    // The name typed in the dialog takes the place of the "Ann" that SetUp stored.
    EXPECT_EQ(form->Controller().Settings().userName, "Ann Example");
    EXPECT_FALSE(form->Frame().RecentFileAction(0)->isVisible());
    EXPECT_EQ(form->Frame().StatusPanel(0)->text(), "Ready for Input");
    EXPECT_EQ(form->Frame().StatusPanel(1)->text(), "USCS Units");
    EXPECT_EQ(form->Frame().StatusPanel(3)->text(), "Static Loading");
}

// The editor path is static state of TableChartEditor, so the test follows how the window copies
// the user's setting into it: once at start, then again after a command.
TEST_F(MainFormFixture, TableWindowsStartTheTextEditorTheUserChose)
{
    settings->WriteString(UserSettingsKey, "Word Processor", "/opt/editor/edit");
    auto form = Form();
    EXPECT_EQ(TableChartEditor::ExternalEditor(), "/opt/editor/edit");
    // A choice made while the program runs holds after the command that made it.
    form->Controller().Settings().wordProcessor = "/usr/bin/other";
    // The calculator has nothing to do with editors. It serves as a plain command after which the
    // path must have been taken over from the settings.
    form->RunCommand("ToolsMenuSimpleCalculator1");
    EXPECT_EQ(TableChartEditor::ExternalEditor(), "/usr/bin/other");
    // An emptied choice has to be passed on too. If it were skipped as "nothing set", the old
    // editor would stay in use instead of the built-in text viewer.
    form->Controller().Settings().wordProcessor.clear();
    form->RunCommand("ToolsMenuSimpleCalculator1");
    EXPECT_TRUE(TableChartEditor::ExternalEditor().empty());
}

// Walks the tables that describe menu items and tool buttons and looks up each entry in the window
// by name, so an entry added to a table without a matching widget fails here.
TEST_F(MainFormFixture, MenusAndToolbarCarryEveryCommand)
{
    auto form = Form();
    for (const MenuItemInfo& item : MenuItems()) {
        QAction* action = form->Frame().Action(std::string(item.name));
        ASSERT_NE(action, nullptr) << item.name;
        // The item shows the caption's words; one that marks no access key is given one.
        EXPECT_EQ(ShownMenuText(action->text()), ShownMenuText(QString::fromUtf8(item.caption.data(), item.caption.size())));
        // A caption that marks its own access key must appear unchanged. For the others just the
        // words are compared above, because a key is added to them.
        if (item.caption.find('&') != std::string_view::npos) {
            EXPECT_EQ(action->text().toStdString(), item.caption);
        }
    }
    EXPECT_EQ(form->Frame().Action("FileNew")->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(form->Frame().Action("DataSoilLayer")->property("helpTopic").toInt(), 8);
    QStringList menus;
    for (QAction* m : form->menuBar()->actions())
        menus << m->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Data", "&Computation", "&Graphics", "Tool&s", "&Window", "&Help"}));

    int buttons = 0;
    for (const ToolButtonInfo& info : ToolButtons()) {
        QToolButton* b = form->Frame().Button(std::string(info.name));
        ASSERT_NE(b, nullptr) << info.name;
        // A large button is expected to have no tooltip; the others carry their table text as one.
        EXPECT_EQ(b->toolTip().toStdString(), info.large ? "" : info.text);
        ++buttons;
    }
    // The count is written out, so adding or removing a tool button means changing this number on
    // purpose.
    EXPECT_EQ(buttons, 54);

    // Routed commands follow their rule; commands whose windows are not built stay disabled.
    EXPECT_TRUE(form->Frame().Action("FileNew")->isEnabled());
    EXPECT_TRUE(form->Frame().Button("FileSaveAsSpeedButton")->isEnabled());
    EXPECT_TRUE(form->Frame().Action("ToolsMenuSimpleCalculator1")->isEnabled());
    EXPECT_TRUE(form->Frame().Action("TextViewer1")->isEnabled());
    EXPECT_TRUE(form->Frame().Action("DataTitle")->isEnabled());
    EXPECT_TRUE(form->Frame().Button("ProjectInfoSpeedButton")->isEnabled());
    EXPECT_FALSE(form->Frame().Action("CompOutput")->isEnabled());
    EXPECT_FALSE(form->Frame().Button("SpeedButtonViewOutput")->isEnabled());
    EXPECT_FALSE(form->Frame().Action("SaveLRFDCombos1")->isVisible());

    // An always-enabled item without a handler yet stays disabled until one is registered.
    const auto rules = ComputeEnabledStates(AppState{});
    std::string unrouted;
    // Picks the first item that the rule enables for an empty state but that has no handler. Once
    // one is found the empty() test keeps later items from replacing it. If all such items are
    // routed, the name stays empty and the check below is skipped.
    for (const MenuItemInfo& item : MenuItems())
        if (const auto it = rules.find(std::string(item.name));
            unrouted.empty() && it != rules.end() && it->second && !form->IsRouted(std::string(item.name)))
            unrouted = item.name;
    if (!unrouted.empty()) {
        EXPECT_FALSE(form->Frame().Action(unrouted)->isEnabled()) << unrouted;
        // Registering must refresh the action at once: no other command runs between this line and
        // the check.
        form->RegisterCommand(unrouted, [] {});
        EXPECT_TRUE(form->Frame().Action(unrouted)->isEnabled()) << unrouted;
    }

    form->resize(1300, 700);
    // grab() paints the window into a picture without showing it, so a failure while painting
    // surfaces here.
    const QPixmap picture = form->grab();
    EXPECT_FALSE(picture.isNull());
    // The picture is kept only when KALNO_SCREENSHOT names a file, for looking at by eye; nothing
    // is compared with it.
    if (const QByteArray path = qgetenv("KALNO_SCREENSHOT"); !path.isEmpty())
        picture.save(QString::fromLocal8Bit(path));
}

// A submenu is enabled exactly while one of its items is: the two stiffness submenus, whose items need
// stiffness results, are disabled without them; the manuals submenu follows its items.
TEST_F(MainFormFixture, ASubmenuIsDisabledWithItsLastItem)
{
    auto form = Form();
    // Keyed by the full text of the entry, '&' included, so the lookups below must spell the
    // access key as the menu does. A changed caption makes at() throw.
    std::map<std::string, QMenu*> submenus;
    for (QMenu* menu : form->menuBar()->findChildren<QMenu*>())
        for (QAction* entry : menu->actions())
            if (entry->menu())
                submenus[entry->text().toStdString()] = entry->menu();
    ASSERT_EQ(submenus.size(), 3u);
    // Separators are left out because a separator can read as enabled although there is nothing to
    // choose.
    const auto anyItemEnabled = [](const QMenu& sub) {
        for (const QAction* item : sub.actions())
            if (item->isEnabled() && !item->isSeparator())
                return true;
        return false;
    };
    EXPECT_FALSE(submenus.at("&K's vs. Force and Moment")->menuAction()->isEnabled());
    EXPECT_FALSE(submenus.at("&K's vs. Deflection and Rotation")->menuAction()->isEnabled());
    // Without a manual in the program's folder there is none to offer; one put there is offered as the
    // Help menu opens.
    QMenu* manuals = submenus.at("&Kalno Manuals");
    EXPECT_FALSE(anyItemEnabled(*manuals));
    EXPECT_FALSE(manuals->menuAction()->isEnabled());
    // Form() gave the temporary folder as the program's folder, so a file written there counts as
    // a manual beside the program.
    File("Kalno2018Technical.pdf", "%PDF-1.4\n");
    // The menu is not really opened here. Emitting its signal by hand runs the same refresh that
    // opening it would.
    emit form->Frame().Menu("HelpMenu")->aboutToShow();
    EXPECT_TRUE(form->Frame().Action("TechnicalManual")->isEnabled());
    // Just one of the two manuals exists: its item is enabled and so is the submenu, while the
    // other item stays disabled.
    EXPECT_FALSE(form->Frame().Action("UsersManual1")->isEnabled());
    EXPECT_TRUE(manuals->menuAction()->isEnabled());
}

// Every dialog of the main window answers the keys of a dialog: Enter presses its default button, which
// it has, and Escape closes it.
TEST_F(MainFormFixture, EveryDialogHasADefaultButtonAndClosesOnEscape)
{
    auto form = Form();
    int dialogs = 0;
    // The search goes through all levels of children, so a dialog need not be listed here to be
    // checked.
    for (QDialog* dialog : form->findChildren<QDialog*>()) {
        // A dialog embedded as part of another window is not a window of its own and has no keys
        // of its own to answer.
        if (!dialog->isWindow())
            continue;
        SCOPED_TRACE(dialog->objectName().toStdString() + " " + dialog->windowTitle().toStdString());
        dialog->show();
        QCoreApplication::processEvents();
        // The user's dialog lets itself be closed only once both names are given.
        for (QLineEdit* name : dialog->findChildren<QLineEdit*>(QRegularExpression("^edt")))
            QTest::keyClicks(name, "Ann");
        int defaults = 0;
        // A button counts only if it belongs to this very window and would be visible in it, so
        // that embedded windows and hidden buttons cannot supply the one default expected.
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->window() == dialog && button->isDefault() && button->isVisibleTo(dialog))
                ++defaults;
        EXPECT_EQ(defaults, 1);
        // Qt delivers keys to the focused widget, from which an unused key travels up to the
        // dialog. Sending Escape there also proves that the focused box does not swallow it.
        QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(target, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_FALSE(dialog->isVisible());
        // Closes the dialog even when Escape failed to, so that one failure does not leave it open
        // during the checks of the next.
        dialog->hide();
        ++dialogs;
    }
    // A lower bound, so that the test cannot pass by finding no dialogs to loop over.
    EXPECT_GE(dialogs, 15);
}

// What a screen reader reads for each control a user can reach in `window`: the controls it cannot name.
std::string UnnamedControls(QWidget& window)
{
    std::string unnamed;
    std::vector<QWidget*> controls;
    // Toolbars are gathered on their own, because a toolbar takes no focus and the test below
    // would pass it over.
    for (QToolBar* bar : window.findChildren<QToolBar*>())
        controls.push_back(bar);
    // Buttons are included even when they take no focus, as tool buttons may be set up to be
    // reached by mouse alone.
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (widget->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(widget))
            controls.push_back(widget);
    for (QWidget* control : controls) {
        // A box's own parts, a scrolling view's viewport and menus are read with what holds them.
        const QWidget* holder = control->parentWidget();
        // isVisibleTo asks whether the control would show if the window did. The window() test
        // leaves out controls of dialogs that are children of this window, which are checked in
        // their own turn.
        if (!control->isVisibleTo(&window) || control->window() != &window || qobject_cast<QMenu*>(control) ||
            qobject_cast<const QAbstractScrollArea*>(holder) || qobject_cast<const QAbstractSpinBox*>(holder) ||
            qobject_cast<const QComboBox*>(holder))
            continue;
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
        // Without an accessible interface the name stays empty and the control is reported. A name
        // that merely repeats the object name counts as missing too, since that is an identifier
        // and tells a user nothing.
        const QString name = reader ? reader->text(QAccessible::Name) : QString();
        if (name.trimmed().isEmpty() || name == control->objectName())
            unnamed += (control->objectName().isEmpty() ? control->metaObject()->className() : control->objectName().toStdString()) + std::string("; ");
    }
    return unnamed;
}

// A screen reader names every control of every window: buttons by their captions or tooltips, boxes by
// their labels, toolbars by what they hold.
TEST_F(MainFormFixture, AScreenReaderNamesEveryControl)
{
    // Installed on the application object, so it serves the main window and the dialogs alike and
    // needs no call for each window.
    InstallAccessibleNames(*qApp);
    auto form = Form();
    form->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(UnnamedControls(*form), "");
    const auto nameOf = [](QWidget* control) {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).toStdString();
    };
    EXPECT_EQ(nameOf(form->Frame().Button("FileNewSpeedButton")), "Create new input data");
    EXPECT_EQ(nameOf(form->Frame().Button("SpeedButtonPileProps")), "Pile Properties");
    EXPECT_EQ(nameOf(form->findChild<QToolBar*>("SpeedButtonPanel")), "Data, Analysis and Results");
    EXPECT_EQ(nameOf(form->Windows().ProjectInformation().TitleBox(2)), "Client:");
    int dialogs = 0;
    for (QDialog* dialog : form->findChildren<QDialog*>()) {
        if (!dialog->isWindow())
            continue;
        SCOPED_TRACE(dialog->objectName().toStdString());
        // The help window takes its title and text from the page its command chose.
        if (auto* help = qobject_cast<TAboutVersionNumbersForm*>(dialog))
            help->FormActivate();
        dialog->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(UnnamedControls(*dialog), "");
        dialog->hide();
        ++dialogs;
    }
    EXPECT_GE(dialogs, 15);
    // The section editor, each of its pages in turn.
    Doc(*form).data.i_NumSections = 1;
    form->RunCommand("DataXsectionDialog1");
    ASSERT_NE(form->Windows().SectionEditor(), nullptr);
    QTabWidget& pages = form->Windows().SectionEditor()->Pages();
    // The visible pages depend on the section type, so three types are walked through to bring up
    // different sets of pages.
    for (int type : {SectionType::CasedShaftWithCore, SectionType::RoundPrestressed, SectionType::NonlinearEI}) {
        // SectionGroupClick takes the position of the radio button, not the type's own code, hence
        // the conversion.
        form->Windows().SectionEditor()->TypePage().SectionGroupClick(SectionTypeToRadioIndex(type));
        for (int page = 0; page < pages.count(); ++page) {
            // A page hidden for this type cannot be reached by the user and keeps its tab
            // position, so it is skipped and not counted as a failure.
            if (!pages.isTabVisible(page))
                continue;
            SCOPED_TRACE("section type " + std::to_string(type) + ", page " +
                         pages.widget(page)->objectName().toStdString());
            pages.setCurrentIndex(page);
            QCoreApplication::processEvents();
            // The whole main window is checked, not the editor: the editor is a child window, and
            // its controls report the main window as their window().
            EXPECT_EQ(UnnamedControls(*form), "");
        }
    }
    // Read-only notes and reports are named by what they hold, not by a label beside them or the title.
    const std::pair<QWidget*, const char*> notes[] = {
        {form->findChild<QDialog*>("Batter2Dlg"), "Notes on embedment and pile-head loads"},
        {form->findChild<QDialog*>("Shift_Pile_Elevation_Dlg"), "Elevations Report"},
        {form->findChild<QDialog*>("LoadTestDataDlg"), "Notes on load test data"},
    };
    for (const auto& [dialog, name] : notes) {
        ASSERT_NE(dialog, nullptr) << name;
        auto* note = dialog->findChild<QPlainTextEdit*>("Memo1");
        ASSERT_NE(note, nullptr) << name;
        EXPECT_EQ(nameOf(note), name);
    }
    EXPECT_EQ(nameOf(form->Windows().SectionEditor()->findChild<QPlainTextEdit*>("CageMemo")),
              "Bar spacing and percentage of steel");
    EXPECT_EQ(nameOf(form->Windows().SectionEditor()->findChild<QPlainTextEdit*>("ShapeMemo")),
              "Description of the shape");
    // Messages raised while going through dialogs and section types are not under test, so the
    // record is emptied before the end.
    services.messages.Clear();
}

// Follows one session through the save question's three answers, Save As, the recent list and a
// restart. The steps build on each other, so the order of the recent files matters later on.
TEST_F(MainFormFixture, FileCommandsSaveQuestionAndRecentFiles)
{
    auto form = Form();
    const std::string a = File("a.kn10d"), b = File("b.kn10d");

    OpenAnswer(a, 1);
    // The same command is reached here through the menu and below through its toolbar button,
    // which checks that both are wired.
    form->Frame().Action("FileOpen")->trigger();
    EXPECT_EQ(form->windowTitle(), "Kalno 2018.10.04 - a.kn10d");
    EXPECT_TRUE(form->Frame().RecentFileAction(0)->isVisible());
    EXPECT_EQ(form->Frame().RecentFileAction(0)->text().toStdString(), a);
    EXPECT_TRUE(form->Frame().Action("Comp_View_Input_File")->isEnabled());

    // An edit in a table, then New: Cancel keeps everything.
    Doc(*form).tablesChanged = true;
    Answer({MessageAnswer::Cancel});
    form->Frame().Action("FileNew")->trigger();
    EXPECT_EQ(form->windowTitle(), "Kalno 2018.10.04 - a.kn10d");
    // Cancel has to leave the changed mark in place as well as the file, or the next command would
    // drop the edits without asking.
    EXPECT_TRUE(form->Controller().DataChanged());

    // No: the edits are dropped.
    Answer({MessageAnswer::No});
    OpenAnswer(b, 1);
    form->Frame().Button("FileOpenSpeedButton")->click();
    EXPECT_EQ(form->windowTitle(), "Kalno 2018.10.04 - b.kn10d");

    // Yes: the edits are saved first.
    Doc(*form).tablesChanged = true;
    Doc(*form).data.Title1 = "edited b";
    Answer({MessageAnswer::Yes});
    form->Frame().Action("FileNew")->trigger();
    {
        // The stream lives in its own block, so the file is closed again before the following
        // commands.
        std::ifstream in(b);
        std::string first, second;
        std::getline(in, first);
        std::getline(in, second);
        // getline removes only the line feed, so the carriage return of the file's "\r\n" is still
        // there. The first line is the header and the second the title.
        EXPECT_EQ(second, "edited b\r");
    }
    EXPECT_EQ(form->windowTitle(), "Kalno 2018.10.04 - New Kalno (USCS units).kn10d");
    EXPECT_FALSE(form->Controller().DataChanged());

    // Save As of new data, then the recent list reopens a file.
    SaveAsAnswer(temp.filePath("c.kn10d").toStdString());
    form->Frame().Button("FileSaveAsSpeedButton")->click();
    EXPECT_EQ(form->windowTitle(), "Kalno 2018.10.04 - c.kn10d");
    EXPECT_EQ(form->Frame().RecentFileAction(0)->text(), temp.filePath("c.kn10d"));
    // Newest first: after opening a and b and saving c, the list reads c, b, a, which puts a at
    // index 2.
    EXPECT_EQ(form->Frame().RecentFileAction(2)->text().toStdString(), a);
    form->Frame().RecentFileAction(2)->trigger();
    EXPECT_EQ(form->windowTitle(), "Kalno 2018.10.04 - a.kn10d");
    // Reopening an entry moves it to the front and does not add it twice: c, b, a becomes a, c, b.
    // That is the order expected after the restart below.
    EXPECT_EQ(form->Frame().RecentFileAction(0)->text().toStdString(), a);

    // The recent list and the user's settings survive a restart.
    form->close();
    // Closing the window writes the settings; a new object then reads them back from the file, so
    // nothing here comes from memory.
    Restart();
    auto next = Form();
    // With name and company stored, neither start may ask for the user.
    EXPECT_TRUE(modal.shown.empty());
    EXPECT_EQ(next->Controller().Settings().userName, "Ann");
    EXPECT_EQ(next->Frame().RecentFileAction(0)->text().toStdString(), a);
    EXPECT_EQ(next->Frame().RecentFileAction(1)->text(), temp.filePath("c.kn10d"));
    EXPECT_EQ(next->Frame().RecentFileAction(2)->text().toStdString(), b);
}

TEST_F(MainFormFixture, YesInTheSaveQuestionWritesTheFile)
{
    auto form = Form();
    // The file starts with one line, "old", so the second line read at the end can only come from
    // the save.
    const std::string a = File("a.kn10d", "old");
    OpenAnswer(a, 1);
    form->FileOpenClick();
    Doc(*form).tablesChanged = true;
    Doc(*form).data.Title1 = "edited";
    Answer({MessageAnswer::Yes});
    form->FileNewClick();
    std::ifstream in(a);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(second, "edited\r");
}

// A failed Open must leave the window as it was. The title and the recent list are compared with
// their state after the earlier successful Open.
TEST_F(MainFormFixture, AnUnreadableFileShowsOneMessageAndChangesNothing)
{
    auto form = Form();
    const std::string a = File("a.kn10d");
    OpenAnswer(a, 1);
    form->FileOpenClick();
    const QString title = form->windowTitle();

    // This content is what makes the fake document's reading fail; the file itself exists.
    OpenAnswer(File("bad.kn10d", "unreadable"), 1);
        form->FileOpenClick();
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(form->windowTitle(), title);
    EXPECT_EQ(form->Frame().RecentFileAction(0)->text().toStdString(), a);
    // The list still holds the single good file, so a file that could not be read is not offered
    // again.
    EXPECT_FALSE(form->Frame().RecentFileAction(1)->isVisible());
}

TEST_F(MainFormFixture, CommandLineFileAndDrop)
{
    const std::string pile = File("pile.kn10d");
    // The argument has no extension, yet pile.kn10d is opened: the program adds it.
    auto form = Form({temp.filePath("pile").toStdString()});
    EXPECT_EQ(form->windowTitle(), "Kalno 2018.10.04 - pile.kn10d");
    form->show();

    const std::string other = File("other.kn10d"), third = File("third.kn10d");
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(other)), QUrl::fromLocalFile(QString::fromStdString(third))});
    // The drop event is made by hand and carries two files, of which the first is to be opened.
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // QWidget declares event() protected, while QObject's is public. The cast allows the call, and
    // the virtual function of the window still runs.
    static_cast<QObject*>(form.get())->event(&drop);
    EXPECT_EQ(form->windowTitle(), "Kalno 2018.10.04 - other.kn10d");
    // Two reads: the command-line file and the first dropped one. A third would mean the second
    // dropped file was opened as well.
    EXPECT_EQ(documents.reads.size(), 2u);
}

// Cancel must stop the close itself, not just the saving; with No the window closes and drops the
// edits.
TEST_F(MainFormFixture, CloseCanBeCancelledAndWritesSettings)
{
    auto form = Form();
    form->show();
    Doc(*form).tablesChanged = true;
    Answer({MessageAnswer::Cancel});
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    Answer({MessageAnswer::No});
    EXPECT_TRUE(form->close());
    Restart();
    // The values are read as text from the file, so these lines pin the stored form. An unused
    // place in the recent list reads as an empty string.
    EXPECT_EQ(settings->ReadValue(UserSettingsKey, "EngrUnits"), "1");
    EXPECT_EQ(settings->ReadValue(UserSettingsKey, "MRUitem7"), "");
    EXPECT_EQ(settings->ReadValue(UserSettingsKey, "ShowUpdateQuery"), "0");
}

TEST_F(MainFormFixture, UpdateQuestionDoNotShowAgainIsKept)
{
    // The question comes up at start only when this setting is on, so it is turned on before the
    // window is made.
    settings->WriteBool(UserSettingsKey, "ShowUpdateQuery", true);
    modal.script.push_back([](QDialog& dialog) {
        auto* box = dialog.findChild<QCheckBox*>("DoNotShowQueryDlgAgainCheckBox");
        EXPECT_FALSE(box->isChecked());
        box->setChecked(true);
        dialog.findChild<QPushButton*>("NoButton")->click();
        return dialog.result();
    });
    auto form = Form();
    EXPECT_EQ(modal.shown, (std::vector<std::string>{"UpdateProgramQueryForm"}));
    // Answering No must not open anything outside the program.
    EXPECT_TRUE(services.shell.Calls().empty());
    form->close();
    Restart();
    // The tick in the box counts whatever the answer was: it was set together with No and is
    // written when the window closes.
    EXPECT_EQ(settings->ReadValue(UserSettingsKey, "ShowUpdateQuery"), "0");
}

// Without an external editor chosen, ViewFile shows the file in the program's own viewer and does
// not hand it to the shell.
TEST_F(MainFormFixture, ChartTablesShowTheirFileInTheTextViewerWithoutAnEditor)
{
    auto form = Form();
    const std::string values = File("values.txt", "1 2\r\n3 4\r\n");
    // Remembers which dialog the runner was given, so that its address can be compared with the
    // window's own viewer.
    QDialog* shown = nullptr;
    modal.script.push_back([&shown](QDialog& d) {
        shown = &d;
        return QDialog::Accepted;
    });
    ASSERT_TRUE(TableChartEditor::ExternalEditor().empty());
    EXPECT_TRUE(TableChartEditor::ViewFile(values));
    EXPECT_EQ(shown, &form->Windows().TextViewer());
    // The viewer's text has plain line feeds and no trailing empty line, whatever line ends the
    // file had.
    EXPECT_EQ(form->Windows().TextViewer().Text(), "1 2\n3 4");
    EXPECT_TRUE(services.shell.Calls().empty());
}

TEST_F(MainFormFixture, TextViewerKeepsItsTextWhenAFileIsMissing)
{
    auto form = Form();
    const std::string input = File("shown.kn10d", "line one\r\nline two\r\n");
    // The document is given just the file's name. The input viewer reads the file from disk, so
    // the document's data need not match it.
    Doc(*form).data.FileName = input;
    Doc(*form).internalViewer = true;
    modal.script.push_back([](QDialog& d) { return QDialog::Accepted; });
    form->Comp_View_Input_FileClick();
    TextViewerDialog& viewer = form->Windows().TextViewer();
    EXPECT_EQ(viewer.Text(), "line one\nline two");
    EXPECT_EQ(viewer.windowTitle(), "shown.kn10d");

        // The viewer still opens when its file is missing: this step has to be used up or TearDown
        // fails. It shows the earlier text under the earlier title.
        modal.script.push_back([](QDialog& d) { return QDialog::Accepted; });
    form->TextViewer1Click();
    EXPECT_EQ(Shown().back().text, "No output file exists for viewing.");
    EXPECT_EQ(viewer.Text(), "line one\nline two");
    EXPECT_EQ(viewer.windowTitle(), "shown.kn10d");

    auto* sizes = viewer.findChild<QComboBox*>("ComboBox1");
    auto* memo = viewer.findChild<QPlainTextEdit*>("Memo1");
    EXPECT_EQ(sizes->currentText(), "10");
    // The first and last entries are the ends of the size range, 8 and 24 points; the viewer
    // starts at 10.
    sizes->setCurrentIndex(0);
    EXPECT_EQ(memo->font().pointSize(), 8);
    sizes->setCurrentIndex(sizes->count() - 1);
    EXPECT_EQ(memo->font().pointSize(), 24);
}

// The engine writes a report whose text Windows-1252 cannot hold after the UTF-8 mark, in the text's own bytes:
// the viewer shows that text, not the mark and the bytes as Windows-1252 characters.
TEST_F(MainFormFixture, TextViewerShowsAReportInTheEncodingItIsMarkedWith)
{
    auto form = Form();
    // The input can be empty, because only its name matters: the report is found beside it under
    // the same stem.
    Doc(*form).data.FileName = File("pile.kn10d", "");
    // EF BB BF is the UTF-8 byte order mark, and E6 A1 A9 and C3 A9 are one character each. Read
    // as Windows-1252, C3 A9 would show as two characters, which the comparison below would catch.
    File("pile.kn10o", "\xEF\xBB\xBFInput file: /piles/\xE6\xA1\xA9.kn10d\r\nCaf\xC3\xA9\r\n");
    Doc(*form).internalViewer = true;
    modal.script.push_back([](QDialog&) { return QDialog::Accepted; });
    form->TextViewer1Click();
    EXPECT_EQ(form->Windows().TextViewer().Text(), QString::fromUtf8("Input file: /piles/\xE6\xA1\xA9.kn10d\nCaf\xC3\xA9"));
}

// Every item of a menu has an access key, of its own as far as the menu's texts have letters to go round: the
// Graphics menu has more items than letters, and the items left over share a key the menu steps through.
TEST_F(MainFormFixture, EveryMenuItemHasAnAccessKeyOfItsOwnWhereLettersGoRound)
{
    auto form = Form();
    // The entries of the menu bar share keys among themselves just as items do. This menu gathers
    // them so that AccessKeysOf can check them too; adding an action does not take it over from
    // its owner.
    QMenu bar;
    std::vector<QMenu*> menus;
    for (QAction* top : form->menuBar()->actions())
        if (top->menu()) {
            bar.addAction(top);
            menus.push_back(top->menu());
        }
    // The list grows while it is walked, which is why it goes by index: push_back may move the
    // elements and would break an iterator. Submenus found on the way are searched in their turn.
    for (std::size_t i = 0; i < menus.size(); ++i)
        for (QAction* item : menus[i]->actions())
            if (item->menu())
                menus.push_back(item->menu());
    // Seven menus of the bar and three submenus. The gathered bar is added only after this count.
    ASSERT_EQ(menus.size(), 10u);
    menus.push_back(&bar);
    for (const QMenu* menu : menus) {
        const MenuAccessKeys keys = AccessKeysOf(*menu);
        SCOPED_TRACE(menu->title().toStdString());
        EXPECT_EQ(keys.keyed, keys.items);
        // `attainable` is the most different keys the texts allow, so a menu short of letters
        // passes once it uses as many as it can.
        EXPECT_EQ(keys.distinct, keys.attainable);
        if (keys.attainable == keys.items) {
            // The text after << is evaluated only when the check fails, so front() is not reached
            // while the list is empty.
            EXPECT_TRUE(keys.problems.empty()) << keys.problems.front();
        }
    }
    // The items that marked no key keep their words.
    EXPECT_EQ(ShownMenuText(form->Frame().Action("ExportGraphstoExcel1")->text()), "Export Graphs to Excel");
    EXPECT_EQ(QKeySequence::mnemonic(form->Frame().Action("SaveLRFDCombos1")->text()), QKeySequence(Qt::ALT | Qt::Key_L));
    for (const QAction* item : form->findChild<QMenu*>("DataMenu")->actions())
        if (!item->isSeparator()) {
            EXPECT_FALSE(QKeySequence::mnemonic(item->text()).isEmpty()) << item->text().toStdString();
        }
}

TEST_F(MainFormFixture, CalculatorDecimalsRewriteTheDisplay)
{
    // Fixes the decimal sign, so the expected "0.667" does not depend on the machine's regional
    // settings.
    SetDecimalSeparator('.');
    auto form = Form();
    form->Frame().Action("ToolsMenuSimpleCalculator1")->trigger();
    CalculatorDialog& calc = form->Windows().Calculator();
    EXPECT_TRUE(calc.isVisible());
    EXPECT_EQ(calc.windowTitle(), "Simple Calculator");
    EXPECT_EQ(calc.findChild<QLabel*>("Label1")->text(), "Num. Decimals = 3");
    for (const char* key : {"Key_2", "Key_/", "Key_3", "Key_="})
        calc.findChild<QPushButton*>(key)->click();
    auto* display = calc.findChild<QLineEdit*>("Display");
    // 2 / 3 = 0.6667 shows as 0.667 with three decimals. Setting the decimals to 0 rewrites the
    // same display as 1, without another key press.
    EXPECT_EQ(display->text(), "0.667");
    calc.findChild<QSpinBox*>("UpDown1")->setValue(0);
    EXPECT_EQ(display->text(), "1");
    EXPECT_EQ(calc.findChild<QLabel*>("Label1")->text(), "Num. Decimals = 0");

        for (const char* key : {"Key_/", "Key_0", "Key_="})
        calc.findChild<QPushButton*>(key)->click();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, "Floating point division by zero");
    // A division by zero gives one message and a display back at 0, not a leftover value.
    EXPECT_EQ(display->text(), "0");

    // C clears from the keyboard; Escape closes the window, as Close does.
    QKeyEvent seven(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
    // The events go straight to the calculator widget, so they do not depend on which window has
    // the focus.
    QApplication::sendEvent(&calc.Calculator(), &seven);
    EXPECT_EQ(display->text(), "7");
    QKeyEvent clear(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "c");
    QApplication::sendEvent(&calc.Calculator(), &clear);
    EXPECT_EQ(display->text(), "0");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&calc.Calculator(), &escape);
    EXPECT_FALSE(calc.isVisible());
}

TEST_F(MainFormFixture, WindowMenuListsChildWindows)
{
    auto form = Form();
    // One window more than the menu lists: 51 are made, child 0 to child 50, and 50 are expected.
    for (int i = 0; i < 51; ++i)
        form->MdiArea()->addSubWindow(new QWidget)->setWindowTitle(QString("child %1").arg(i));
    form->ArrangeMenuClick();
    QMenu* menu = form->findChild<QMenu*>("ArrangeMenu");
    int visible = 0;
    for (QAction* a : menu->actions())
        if (a->isVisible() && a->text().startsWith("child"))
            ++visible;
    EXPECT_EQ(visible, 50);
    // The index counts from zero, so 3 stands for the fourth window, titled "child 3".
    form->WindowClick(3);
    EXPECT_EQ(form->MdiArea()->activeSubWindow()->windowTitle(), "child 3");
}

// A '&' in a file name or a window title is shown as itself in the menus that list them, and gives its item
// no access key.
TEST_F(MainFormFixture, AnAmpersandInARecentFileOrAWindowTitleStandsForItself)
{
    auto form = Form();
    const QString file = "/piles/Sand & Clay/R&D.kn10d";
    // The path goes straight into the list, since only its display matters; the file need not
    // exist. FormActivate then brings the menu items up to date.
    form->Controller().Settings().recentFiles.Add(file.toStdString(), 1);
    form->FormActivate();
    QAction* recent = form->Frame().RecentFileAction(0);
    // Qt takes a single '&' in a menu text as the mark of an access key, so the text set on the
    // action has to differ from the path. ShownMenuText gives the words as a user sees them.
    EXPECT_EQ(ShownMenuText(recent->text()).toStdString(), file.toStdString());
    EXPECT_TRUE(QKeySequence::mnemonic(recent->text()).isEmpty());

    form->MdiArea()->addSubWindow(new QWidget)->setWindowTitle("Piles & Walls");
    form->ArrangeMenuClick();
    int listed = 0;
    for (QAction* a : form->findChild<QMenu*>("ArrangeMenu")->actions())
        if (a->isVisible() && ShownMenuText(a->text()) == "Piles & Walls") {
            ++listed;
            EXPECT_TRUE(QKeySequence::mnemonic(a->text()).isEmpty());
        }
    EXPECT_EQ(listed, 1);
}

} // namespace

namespace {

// Opening an input also loads the plot file beside it, and that decides which result commands are
// enabled. The second half opens an input whose plot file cannot be parsed.
TEST_F(MainFormFixture, ResultsBesideTheOpenedFileEnableTheResultCommands)
{
    auto form = Form();
    OpenAnswer(InputWithResults("run.kn10d", "run.kn10p"), 1);
    form->FileOpenClick();
    EXPECT_TRUE(form->Controller().ShowOutput());
    EXPECT_TRUE(form->Results().Plots().pltDef.HasSomethingToDraw());
    EXPECT_TRUE(form->Frame().Button("SpeedButtonViewOutput")->isEnabled());
    EXPECT_TRUE(form->Controller().State().ResultsAvailable());
    EXPECT_FALSE(form->Controller().State().plotsWithLines.empty());

    // A broken plot file shows no results, and one message tells why.
    const std::string other = File("broken.kn10d");
    // The last test state had results, so this also shows that a failed load clears those of the
    // file opened before.
    const std::string plot = File("broken.kn10p", "3 1 1\nnot a number\n");
    OpenAnswer(other, 1);
    form->FileOpenClick();
    EXPECT_FALSE(form->Controller().ShowOutput());
    ASSERT_EQ(Shown().size(), 1u);
    // Only the start of the message is fixed; what follows may describe the error in more detail.
    EXPECT_TRUE(Shown()[0].text.starts_with("The results of the last analysis in " + plot +
                                            " could not be read.\r\rAn error occurred when reading the graphics"))
        << Shown()[0].text;
    EXPECT_FALSE(form->Controller().State().ResultsAvailable());
}

} // namespace

namespace {

// The dialog runs over loaded results and its choice must outlast it. The shared font switch must
// survive the dialog, yet be reset by opening another file.
TEST_F(MainFormFixture, PresentationChartsOpenOverTheResultsAndANewDataModelTurnsTheFontsOff)
{
    auto form = Form();
    OpenAnswer(InputWithResults("run.kn10d", "run.kn10p"), 1);
    form->FileOpenClick();
    form->GraphFonts().ApplyFontsToAllGraphs = true;
    modal.script.push_back([](QDialog& dialog) {
        // Casting to a reference throws when another dialog turns up, so the step cannot go on
        // with the wrong type.
        auto& window = dynamic_cast<TPresentation_Chart_Form&>(dialog);
        QComboBox* list = window.TypeList(TPresentation_Chart_Form::Left);
        // The chart is found by its caption, so the order of the list may change without breaking
        // the test.
        list->setCurrentIndex(list->findText("Moment M vs. Depth"));
        EXPECT_EQ(window.Description(TPresentation_Chart_Form::Left).Series.size(), 2u);
        EXPECT_EQ(window.Description(TPresentation_Chart_Form::Left).Footer, ApplicationTitle);
        return QDialog::Accepted;
    });
    ASSERT_TRUE(form->Frame().Action("DepthChart1")->isEnabled());
    form->Frame().Action("DepthChart1")->trigger();
    EXPECT_EQ(modal.shown, (std::vector<std::string>{"Presentation_Chart_Form"}));
    // Read after the dialog has ended: the choice made in it is kept in the window's presentation
    // settings for the next time.
    EXPECT_EQ(form->Presentation().LeftCode, 2);
    EXPECT_FALSE(form->Presentation().WindowOpen);
    EXPECT_TRUE(form->GraphFonts().ApplyFontsToAllGraphs);

    OpenAnswer(File("other.kn10d"), 1);
    form->FileOpenClick();
    EXPECT_FALSE(form->GraphFonts().ApplyFontsToAllGraphs);
}

// A change of units converts the input, not the results of the last run: the result windows go on naming the
// units the results were computed in (the golden results are of a USCS run).
TEST_F(MainFormFixture, ResultWindowsNameTheUnitsOfTheRunAfterAChangeOfUnits)
{
    auto form = Form();
    OpenAnswer(InputWithResults("run.kn10d", "run.kn10p"), 1);
    form->FileOpenClick();
    // The units change after the results were loaded, which puts data and results in different
    // unit systems for the rest of the test.
    Doc(*form).SetUnits(SIUnits);

    form->Windows().ShowResultsWindow(false);
    auto* summary = form->findChild<TSummary_Graph_Form*>();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->Description(1).Axis(ChartAxisId::Top).Caption, "Deflection, inches");
    EXPECT_EQ(summary->Description(1).Axis(ChartAxisId::Left).Caption, "Depth, ft");
    summary->hide();
    // The choice of charts is the run's too: options switched since choose nothing.
    const SummarySlots ran = summary->Slots();
    // The option is flipped, not set, so it differs from before whatever its starting value was.
    Doc(*form).data.b_UseLRFD = !Doc(*form).data.b_UseLRFD;
    Doc(*form).data.b_ComputePushoverAnalysis = true;
    form->Windows().ShowResultsWindow(false);
    EXPECT_EQ(summary->Slots(), ran);
    summary->hide();

    form->Windows().ShowStiffness(2);
    auto* stiffness = form->findChild<TStiffness_2Graph_Form*>();
    ASSERT_NE(stiffness, nullptr);
    EXPECT_EQ(stiffness->Description(1).Axis(ChartAxisId::Left).Caption, "K22, lb/inch");
    EXPECT_EQ(stiffness->Description(1).Axis(ChartAxisId::Bottom).Caption, "Pile-head Deflection, inches");
    stiffness->hide();

    modal.script.push_back([](QDialog& dialog) {
        auto& window = dynamic_cast<TPresentation_Chart_Form&>(dialog);
        QComboBox* list = window.TypeList(TPresentation_Chart_Form::Left);
        list->setCurrentIndex(list->findText("Deflection y vs. Depth"));
        EXPECT_EQ(window.Description(TPresentation_Chart_Form::Left).Axis(ChartAxisId::Top).Caption,
                  "Deflection, in.");
        return QDialog::Accepted;
    });
    // Counted relative to here, so messages of the earlier steps do not matter.
    const std::size_t before = Shown().size();
    form->Frame().Action("DepthChart1")->trigger();
    // The user is told once that the results are not of the data in their units.
    ASSERT_EQ(Shown().size(), before + 1);
    EXPECT_NE(Shown().back().text.find("were computed in USCS units, and the data are now in SI units"), std::string::npos);
    form->Frame().Action("GraphicsDeflection")->trigger();
    // A second plot command over the same results adds no message: the notice is given once, not
    // for each window.
    EXPECT_EQ(Shown().size(), before + 1);
}

// A hidden menu item reads as disabled, so its visibility must follow the rule, not its own state.
TEST_F(MainFormFixture, SaveLrfdCombosAppearsWhenLrfdDataWithCombinationsFollows)
{
    auto form = Form();
    QAction* combos = form->Frame().Action("SaveLRFDCombos1");
    form->FileMenuClick();
    EXPECT_FALSE(combos->isVisible());
    Doc(*form).data.b_UseLRFD = true;
    // Two rows of combinations together with LRFD make the item appear. With the count back at 1
    // it must go again, although LRFD is still on.
    Doc(*form).SetTableRowCount("LoadCombosGridTable", 2);
    form->FileMenuClick();
    EXPECT_TRUE(combos->isVisible());
    EXPECT_TRUE(combos->isEnabled());
    Doc(*form).SetTableRowCount("LoadCombosGridTable", 1);
    form->FileMenuClick();
    EXPECT_FALSE(combos->isVisible());
}

// Each command must reach the editor of its own table. The fake document records the names asked
// for, in order, and opens nothing.
TEST_F(MainFormFixture, DataMenuItemsOpenTheirTableEditors)
{
    auto form = Form();
    Doc(*form).data.b_UsePYMod = true;
    Doc(*form).data.b_UseLRFD = true;
    // Setting the flags directly does not update the menu; this handler, run as the Data menu
    // opens, works out the enabled states anew.
    form->DataMenuClick();
    for (const char* item : {"DataSoilLayer", "DataPYMod", "UnfactoredLoadsforLRFD1", "LoadandResistanceCases1"}) {
        ASSERT_TRUE(form->Frame().Action(item)->isEnabled()) << item;
        form->Frame().Action(item)->trigger();
    }
    EXPECT_EQ(Doc(*form).editorsShown,
              (std::vector<std::string>{"SoilLayer", "PYMultipliers", "LoadTypesGridTable", "LoadCombosGridTable"}));
    EXPECT_FALSE(form->Frame().Action("DataBoundCond")->isEnabled());
    form->Frame().Button("SpeedButtonSoilLayer")->click();
    EXPECT_EQ(Doc(*form).editorsShown.back(), "SoilLayer");
}

// One long session over the golden results: opening plots, the Window menu, cascading, a refused
// plot, the section selector and window icons. The count of three child windows is carried from
// step to step.
TEST_F(MainFormFixture, GraphicsCommandsOpenThePlotsOfTheResults)
{
    auto form = Form();
    OpenAnswer(InputWithResults("run.kn10d", "run.kn10p"), 1);
    form->FileOpenClick();
    ResultPlots& plots = form->Results().Plots();
    PlotWindows& windows = form->PlotWindowList();

    ASSERT_TRUE(form->Frame().Action("GraphicsDeflection")->isEnabled());
    form->Frame().Action("GraphicsDeflection")->trigger();
    form->Frame().Button("PlotMomentSpeedButton")->click();
    form->Frame().Action("GraphicsPYCurves")->trigger();
    EXPECT_TRUE(windows.FormExists(plots.pltDef));
    EXPECT_TRUE(windows.FormExists(plots.pltMom));
    EXPECT_TRUE(windows.FormExists(plots.pltPY));
    EXPECT_EQ(form->MdiArea()->subWindowList().size(), 3);

    // The Window menu names each plot window by its plot, whatever its title shows of the pointer.
    form->MdiArea()->subWindowList()[0]->setWindowTitle("Deflection vs. Depth X: 1 Y: 2");
    form->ArrangeMenuClick();
    QStringList entries;
    for (QAction* a : form->findChild<QMenu*>("ArrangeMenu")->actions())
        if (a->isVisible() && a->property("windowIndex").isValid())
            entries << a->text();
    EXPECT_EQ(entries, (QStringList{"Deflection vs. Depth", "Moment vs. Depth", "p-y Curves"}));

    // Cascade: every window readable and each one a step further in.
    form->resize(1200, 900);
    form->show();
    form->RunCommand("WindowCascade");
    const QSize area = form->MdiArea()->viewport()->size();
    // Starts left of and above the corner, so a first window at 0, 0 passes the strict
    // comparisons.
    QPoint previous(-1, -1);
    for (QMdiSubWindow* child : form->MdiArea()->subWindowList(QMdiArea::CreationOrder)) {
        EXPECT_FALSE(child->isMaximized());
        // Each window has to cover at least 60 percent of the area: in an area of 1000 by 800 that
        // is 480000 square pixels.
        EXPECT_GE(child->width() * child->height(), area.width() * area.height() * 6 / 10);
        EXPECT_GT(child->x(), previous.x());
        EXPECT_GT(child->y(), previous.y());
        EXPECT_LE(child->geometry().bottom(), area.height());
        previous = child->pos();
    }
    form->hide();

    // A plot whose depth range is empty is refused with the message.
    for (int i = 0; i < plots.pltShear.LineCount(); ++i)
        for (int j = 0; j < plots.pltShear.Lines(i).Count(); ++j)
            plots.pltShear.Data(i, j).y = 5;
    // Each point of the shear plot now has the depth 5, so its range runs from 5 to 5 and leaves
    // no axis to draw.
    form->Frame().Action("GraphicsShearForce")->trigger();
    EXPECT_FALSE(windows.FormExists(plots.pltShear));
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].kind, MessageKind::Error);

    // The golden results hold two sections: the selector decides, and cancelling it shows nothing.
    modal.script.push_back([](QDialog& dialog) {
        dialog.findChild<QPushButton*>("CancelButton")->click();
        return dialog.result();
    });
    form->Frame().Action("CompMomCurv")->trigger();
    // Still the three windows from before: cancelling the selector opened none.
    EXPECT_EQ(form->MdiArea()->subWindowList().size(), 3);
    modal.script.push_back([](QDialog& dialog) {
        auto* combo = dialog.findChild<QComboBox*>("SelectSectionComboBox");
        combo->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand to end the dialog.
        emit combo->activated(1);
        return dialog.result();
    });
    form->Frame().Action("CompMomCurv")->trigger();
    EXPECT_TRUE(windows.FormExists(plots.pltMomCurv_All_Sections));

    // Each plot window carries the picture of the command that opened it.
    auto picture = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
    for (QMdiSubWindow* child : form->MdiArea()->subWindowList()) {
        const bool deflection = child->widget() == windows.Form(plots.pltDef);
        const bool moment = child->widget() == windows.Form(plots.pltMom);
        if (deflection || moment) {
            EXPECT_EQ(picture(child->windowIcon()),
                      picture(CommandIcon(deflection ? "GraphicsDeflection" : "GraphicsMoment")));
        }
    }

    // Runs only when KALNO_PLOT_SNAPSHOTS names a folder and checks nothing; it leaves a picture
    // there to look at.
    if (const char* folder = std::getenv("KALNO_PLOT_SNAPSHOTS")) {
        form->resize(1280, 900);
        windows.Show(plots.pltDef);
        form->grab().save(QString("%1/main-window-deflection.png").arg(folder));
    }
}

} // namespace

namespace {

// The counter shows whether the opener was reached, so a refusal is seen both by its message and
// by the count standing still at 1.
TEST_F(MainFormFixture, SectionEditorIsRefusedWhileAPlotWindowIsOpen)
{
    auto form = Form();
    // The program's own editor serves the command until an opener takes its place.
    EXPECT_TRUE(form->Frame().Action("DataXsectionDialog1")->isEnabled());
    int opened = 0;
    form->SetSectionEditorOpener([&] { ++opened; });
    ASSERT_TRUE(form->Frame().Action("DataXsectionDialog1")->isEnabled());
    form->Frame().Action("DataXsectionDialog1")->trigger();
    EXPECT_EQ(opened, 1);

    TGraphPlot& plot = form->Results().Plots().pltDef;
    // Shown directly, without loaded results: the rule asks whether a plot window is open, not
    // what it draws.
    form->PlotWindowList().Show(plot);
    form->Frame().Button("SpeedButtonPileProps")->click();
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].kind, MessageKind::Warning);
    EXPECT_EQ(Shown()[0].text, "You must close the graph window before opening the Section Properties dialog");

    form->PlotWindowList().Hide(plot);
    form->Frame().Action("DataXsectionDialog1")->trigger();
    // Hiding the plot is enough to lift the refusal, and no second warning comes.
    EXPECT_EQ(opened, 2);
}

TEST_F(MainFormFixture, SectionEditsMakeTheDocumentChangedAndAreAskedForBeforeItIsReplaced)
{
    auto form = Form();
    // Raised by one on each pass, to 41, 42 and 43, so that each pass makes a real change and a
    // value left from an earlier one cannot be mistaken for it.
    int diameter = 40;
    auto openWithEdit = [&] {
        TProgramData& data = Doc(*form).data;
        data.i_NumSections = 1;
        // Sections count from 1 here, so this is the first. The values below describe a whole
        // section, so that only the diameter typed into the editor changes afterwards.
        SectionRec& shaft = data.SectionData[1];
        shaft.i_SectionType = 1;
        shaft.SectLength = 30;
        shaft.SectFpc = 4000;
        shaft.b_SectRebarInCircle = true;
        shaft.i_SectNumBars = 6;
        shaft.SectBarArea = 1;
        shaft.SectFyBar = 60000;
        shaft.SectRebarModulus = 29e6;
        form->RunCommand("DataXsectionDialog1");
        // A failed ASSERT inside a lambda leaves only the lambda; the test itself goes on after
        // the call.
        ASSERT_NE(form->Windows().SectionEditor(), nullptr);
        form->Windows().SectionEditor()->findChild<TDataEdit*>("XsectDiamDataEdit")->setText(QString::number(++diameter));
    };

    // OK commits the edit and the document says so: New asks the save question.
    openWithEdit();
    form->Windows().SectionEditor()->OKButtonClick();
    EXPECT_EQ(Doc(*form).data.SectionData[1].SectWidthDiameter, 41);
    EXPECT_TRUE(form->Controller().DataChanged());
    Answer({MessageAnswer::Cancel});
    form->FileNewClick();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, "Do you want to save the edited changes to the data?");
    // Each pass starts with an empty record, no changed mark and the old editor gone, so what it
    // finds is its own doing.
    services.messages.Clear();
    form->Controller().SetDataChanged(false);
    // A closed editor waits to be deleted, and processEvents alone does not carry out such
    // deletions when no event loop runs. Asking for this event type does, before the next editor
    // is opened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // With the editor open, New ends its pass first and then asks about the document that holds the edit.
    openWithEdit();
    FakeDocument* before = &Doc(*form);
    // Two questions in order: Yes keeps the section edit, and Cancel at the save question then
    // stops New.
    Answer({MessageAnswer::Yes, MessageAnswer::Cancel});
    form->FileNewClick();
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[0].text, "Keep the changes made to the pile sections?");
    EXPECT_EQ(Shown()[1].text, "Do you want to save the edited changes to the data?");
    // The same address means New did not replace the document, although the editor had already
    // closed and handed over its edit.
    EXPECT_EQ(&Doc(*form), before);
    EXPECT_EQ(Doc(*form).data.SectionData[1].SectWidthDiameter, 42);
    EXPECT_EQ(form->Windows().SectionEditor(), nullptr);
    EXPECT_TRUE(form->Controller().DataChanged());
    services.messages.Clear();
    form->Controller().SetDataChanged(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Exit the same way: the kept edit is offered for saving.
    form->show();
    openWithEdit();
    // Closing the program asks in the same order, and Cancel at the second question keeps the
    // window open.
    Answer({MessageAnswer::Yes, MessageAnswer::Cancel});
    EXPECT_FALSE(form->close());
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[1].text, "Do you want to save the edited changes to the data?");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MainFormFixture, AWindowOpenedInFrontOfAMaximisedPlotKeepsItsOwnSizeAndTitleBar)
{
    auto form = Form();
    form->resize(1280, 800);
    form->show();
    QMdiSubWindow* plot = form->MdiArea()->addSubWindow(new QWidget);
    plot->showMaximized();
    QMdiSubWindow* table = form->MdiArea()->addSubWindow(new QWidget);
    table->resize(400, 300);
    table->show();
    // By default QMdiArea carries the maximised state over to the window activated next. This
    // activation would enlarge the table and hide its title bar if that were left in force.
    form->MdiArea()->setActiveSubWindow(table);
    QCoreApplication::processEvents();
    EXPECT_FALSE(table->isMaximized());
    EXPECT_EQ(table->size(), QSize(400, 300));
    // The plot behind must keep its own state: keeping the table small may not be bought by
    // restoring the plot.
    EXPECT_TRUE(plot->isMaximized());
    form->hide();
}

TEST_F(MainFormFixture, TheSectionCommandOpensOneEditorOverTheDocumentsData)
{
    auto form = Form();
    form->resize(1280, 800);
    form->show();
    form->RunCommand("DataXsectionDialog1");
    // The command is given twice, by name and by button, with the first editor still open; the
    // second must not make another.
    form->Frame().Button("SpeedButtonPileProps")->click();
    ASSERT_EQ(1, form->MdiArea()->subWindowList().size());
    // It opens within the child area, OK and Cancel in view.
    EXPECT_LE(form->MdiArea()->subWindowList()[0]->geometry().bottom(), form->MdiArea()->viewport()->height());
    TXsectionDlg* editor = form->Windows().SectionEditor();
    ASSERT_NE(editor, nullptr);
    // Addresses are compared: the editor works on the document's own data and not on a copy.
    EXPECT_EQ(&editor->Data(), &form->Controller().Document().Data());
    EXPECT_EQ(editor, form->MdiArea()->subWindowList()[0]->widget());

    editor->CancelButtonClick();
    // The child window goes only when its pending deletion is carried out, so this must come
    // before the list is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form->MdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(form->Windows().SectionEditor(), nullptr);
}

// A keyboard user goes on in the main window after its last child window closes: the focus stands on one
// of its controls, never on the closed window or nowhere, where a key would reach no control.
TEST_F(MainFormFixture, TheFocusStaysInTheMainWindowWhenItsLastChildWindowCloses)
{
    auto form = Form();
    form->resize(1280, 800);
    form->show();
    form->activateWindow();
    // QApplication reports a focused widget only while one of its windows is active, so the test
    // cannot go on without this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Three ways for the editor to go: its own button, a key sent to whichever control has the
    // focus, and a command of the main window. Each runs against a freshly opened editor.
    const std::pair<const char*, std::function<void()>> closings[] = {
        {"Cancel in the section editor", [&] { form->Windows().SectionEditor()->CancelButtonClick(); }},
        {"Ctrl+W", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier); }},
        {"File New", [&] { form->Frame().Action("FileNew")->trigger(); }},
    };
    for (const auto& [closing, close] : closings) {
        SCOPED_TRACE(closing);
        form->RunCommand("DataXsectionDialog1");
        ASSERT_NE(form->Windows().SectionEditor(), nullptr);
        auto* box = form->Windows().SectionEditor()->findChild<QComboBox*>("SectionNumberComboBox");
        ASSERT_NE(box, nullptr);
        // The focus is placed inside the editor and checked, so that closing it really takes the
        // focused control away.
        box->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), box);
        close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The deletion above can move the focus, and the events this causes are handled before the
        // focus is read.
        QCoreApplication::processEvents();
        ASSERT_TRUE(form->MdiArea()->subWindowList().isEmpty());
        const QWidget* focus = QApplication::focusWidget();
        // All three must hold: some control has the focus, it can be seen, and it belongs to the
        // main window.
        EXPECT_TRUE(focus && focus->isVisible() && focus->window() == form.get());
    }
    form->hide();
}

} // namespace
