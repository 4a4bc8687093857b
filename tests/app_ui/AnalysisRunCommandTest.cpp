/*
 * Drives the run command of the main window from an opened input file to the finished or failed
 * analysis. The fixture builds a program folder and a data folder, opens a form on an input file,
 * and tells the test engine through a control file which code and plot text to produce. The tests
 * then check messages, plots, leftover files, the working folder and the cursor. One test swaps
 * the engine for a function that records what the window shows during the call, and the last one
 * closes result windows by keyboard.
 */
#include "app/EngineLibrary.h"
#include "app/UserSettings.h"
#include "app/ui/AnalysisRunWindow.h"
#include "app/ui/ChildWindows.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainWindowFrame.h"
#include "app/ui/ModalRunner.h"
#include "platform/DecimalSeparator.h"
#include "platform/TestServices.h"
#include "tests/support/TempFolder.h"

#include "../app/AppFakes.h"
#include "MainWindowTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {


// A main window over a program folder and an input file in a folder of its own.
class RunCommandFixture : public ::testing::Test {
protected:
    // The user's name and company are stored before a form is made, and the engine log of the
    // successful run is expected to contain both. The working folder is noted here for the
    // destructor.
    RunCommandFixture() : program(temp.Path() / "program"), data(temp.Path() / "data")
    {
        fs::create_directories(program);
        fs::create_directories(data);
        services.settings.WriteValue(UserSettingsKey, "Name", "Ann");
        services.settings.WriteValue(UserSettingsKey, "Company", "Office");
        SetDecimalSeparator('.');
        original_ = fs::current_path();
    }
    // The working folder belongs to the whole process, so a test that left it changed would affect
    // the next. This body runs before temp and the other members are destroyed.
    ~RunCommandFixture() override { fs::current_path(original_); }

    // The dialog answer must be queued before FileOpenClick, which asks for the file at once.
    // Tests that need the engine or an older plot file in place create them before calling this.
    std::unique_ptr<MainForm> OpenForm()
    {
        auto form = std::make_unique<MainForm>(MainForm::Context{documents, modal}, program.string());
        form->FormShow({});
        input = temp.WriteBytes("data/run.kn10d", "KALNOP10\r\n").string();
        services.fileDialogs.AnswerOpen(FileDialogChoice{input, 1});
        form->FileOpenClick();
        return form;
    }
    void InstallTestEngine() { fs::copy_file(KALNO_TEST_ENGINE, program / EngineLibraryFileName); }
    // The first line is the return code and the rest the plot text, so Engine(157, "") writes
    // "157" and a line end. It must be called before the run it is meant for.
    void Engine(int code, const std::string& plotText)
    {
        temp.WriteBytes("data/testengine.ctl", std::to_string(code) + "\n" + plotText);
    }

    // Members are initialised in the order they are declared, and program and data are built from
    // temp.Path(), so temp has to stay above them.
    TempFolder temp;
    fs::path program;
    fs::path data;
    std::string input;
    TestServices services;
    FakeDocuments documents;
    NoModal modal;

private:
    fs::path original_;
};

TEST_F(RunCommandFixture, SuccessfulRunFillsTheResultPlotsAndEnablesTheResultCommands)
{
    InstallTestEngine();
    auto form = OpenForm();
    ASSERT_TRUE(form->Frame().Button("RunAnalysisSpeedButton")->isEnabled());
    // There are no results yet, so the true value after the run can only come from the run.
    EXPECT_FALSE(form->Controller().ShowOutput());
    Engine(0, FixtureText("golden.kn10p"));
    const fs::path before = fs::current_path();

    form->Frame().Button("RunAnalysisSpeedButton")->click();

    EXPECT_TRUE(services.messages.Messages().empty());
    EXPECT_EQ(documents.last->saves, 1);
    EXPECT_TRUE(form->Controller().ShowOutput());
    EXPECT_TRUE(form->Results().Plots().pltDef.HasSomethingToDraw());
    EXPECT_TRUE(form->Frame().Button("SpeedButtonViewOutput")->isEnabled());
    EXPECT_TRUE(form->Controller().State().ResultsAvailable());
    // Name and company as the last lines before "end" show that both reached the engine. The run
    // must also leave no NAMES.DAT behind and return to the working folder it started from.
    EXPECT_NE(temp.ReadBytes("data/testengine.log").find("\r\nAnn\r\nOffice\r\nend\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(data / "NAMES.DAT"));
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_FALSE(form->Windows().AnalysisRun().PleaseWaitPanel()->isVisible());
    // Qt keeps override cursors on a stack, so a null pointer means that every cursor set for the
    // run was taken off again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The fixture's second load case carries no response.
    EXPECT_EQ(form->Frame().StatusPanel(0)->text(), "Analysis completed: 2 of 3 load cases converged");
}

TEST_F(RunCommandFixture, InputErrorEmptiesThePlotsAndShowsItsMessage)
{
    InstallTestEngine();
    // The older plot file is written before the form opens, so that the opened input already has
    // results which the failed run must take away, on screen and on disc.
    temp.WriteBytes("data/run.kn10p", FixtureText("golden.kn10p"));
    auto form = OpenForm();
    ASSERT_TRUE(form->Controller().ShowOutput());
    // The message number is the return code less 100: 157 is reported as No. 57.
    Engine(157, "");
    form->RunCommand("CompRun");
    ASSERT_EQ(services.messages.Texts().size(), 1u);
    EXPECT_TRUE(services.messages.Texts()[0].starts_with("Input Data Error No. 57 \r\r"));
    EXPECT_FALSE(form->Controller().ShowOutput());
    EXPECT_FALSE(form->Results().Plots().pltDef.HasSomethingToDraw());
    EXPECT_FALSE(fs::exists(data / "run.kn10p"));
    EXPECT_EQ(form->Frame().StatusPanel(0)->text(), "Ready for Input");
}

TEST_F(RunCommandFixture, MissingEngineBesideTheProgramIsReported)
{
    // A library of the engine's name in the input's folder is never loaded.
    fs::copy_file(KALNO_TEST_ENGINE, data / EngineLibraryFileName);
    auto form = OpenForm();
    Engine(0, "");
    form->RunCommand("CompRun");
    EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{"Failure to load library libKalno10CE.so"});
    // Without a log the copy in the data folder never ran, and the run stopped before leaving a
    // NAMES.DAT there.
    EXPECT_FALSE(fs::exists(data / "testengine.log"));
    EXPECT_FALSE(fs::exists(data / "NAMES.DAT"));
}

struct CallObservation {
    QLabel* panel = nullptr;
    bool panelVisible = false;
    bool busyCursor = false;
    int separator = 0;
};
// The engine entry is a plain function pointer and cannot capture anything, so its findings go
// through this global. A test must reset it before use.
CallObservation observation;

std::int32_t ObservingKgo(std::int32_t, std::int32_t separator)
{
    observation.panelVisible = observation.panel->isVisible();
    // The pointer is tested first because overrideCursor() returns null when no cursor is set.
    observation.busyCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    observation.separator = separator;
    return 0;
}

TEST_F(RunCommandFixture, WaitPanelAndBusyCursorDuringTheCall)
{
    services.UseFakeLibraries();
    services.libraries.AddLibrary(fs::absolute(program) / EngineLibraryFileName,
                                  {{"KGO", reinterpret_cast<void*>(&ObservingKgo)}});
    auto form = OpenForm();
    form->show();
    // The reset also clears the panel pointer, so the panel is assigned after it. ObservingKgo
    // dereferences it without a check.
    observation = {};
    observation.panel = form->Windows().AnalysisRun().PleaseWaitPanel();
    // The comma must reach the engine as separator code 2. The point is restored right after the
    // run, before the checks, so that later tests do not inherit the comma.
    SetDecimalSeparator(',');
    form->RunCommand("CompRun");
    SetDecimalSeparator('.');
    EXPECT_TRUE(observation.panelVisible);
    EXPECT_TRUE(observation.busyCursor);
    EXPECT_EQ(observation.separator, 2);
    EXPECT_EQ(observation.panel->text(), "Please wait for computations to be completed");
    EXPECT_FALSE(observation.panel->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(services.libraries.OpenCount(), 0);
}

} // namespace

// The keys that close the active child window of the workspace, as they reach the program: at the control
// that has the focus, or at the main window when no control of a child window takes it, as in a plot.
void PressInActiveWindow(QWidget& mainWindow, const QKeySequence& key)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &mainWindow;
    QTest::keyClick(target, static_cast<Qt::Key>(key[0].key()), key[0].keyboardModifiers());
    // An object released with deleteLater lives on until an event loop deletes it. Delivering the
    // pending deletions here lets the caller check the window list straight away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(RunCommandFixture, EveryChildWindowClosesByCtrlWAndCtrlF4)
{
    InstallTestEngine();
    auto form = OpenForm();
    Engine(0, FixtureText("golden.kn10p"));
    form->Frame().Button("RunAnalysisSpeedButton")->click();
    ASSERT_TRUE(form->Controller().State().ResultsAvailable());
    form->show();
    form->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, and the key
    // would then go to the main window instead of the focused control.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const char* windows[] = {"CompLD", "CompLM", "CompMD", "GraphicsDeflection"};
    for (const char* key : {"Ctrl+W", "Ctrl+F4"}) {
        for (const char* command : windows) {
            SCOPED_TRACE(std::string(command) + " " + key);
            QAction* action = form->Frame().Action(command);
            ASSERT_TRUE(action->isEnabled());
            action->trigger();
            QCoreApplication::processEvents();
            ASSERT_EQ(form->MdiArea()->subWindowList().size(), 1);
            PressInActiveWindow(*form, QKeySequence(key));
            EXPECT_TRUE(form->MdiArea()->subWindowList().isEmpty());
            // This matters only when the check above failed: a window left open would make the
            // next round count two windows.
            for (QMdiSubWindow* left : form->MdiArea()->subWindowList())
                left->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}
