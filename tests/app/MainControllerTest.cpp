/*
 * Drives the main controller through start, the file commands, viewing and close, with fakes for
 * the documents, the window, the message boxes, the file dialogs, the shell and the settings. A
 * test queues the answers a user would give before it calls the command that asks, then looks at
 * the result, the recorded messages and the files in a folder of its own. Several controllers may
 * run over one settings store, which stands for starting the program again. The messages and shell
 * calls stay recorded through a test, so later checks count from what is already there.
 */
#include "app/MainController.h"

#include "AppFakes.h"
#include "app/FileNames.h"
#include "components/files/TextFile.h"
#include "model/UnitSystem.h"
#include "platform/TestServices.h"
#include "tests/support/PlantedFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

class Controller : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep tests that run side by side in separate folders;
        // what an earlier run left under the same name is removed first.
        dir = fs::temp_directory_path() / ("kalno_app_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        startFolder = fs::current_path();
        // Names given without a folder, such as "bare.kn10d", are looked up in the current folder,
        // so it has to be the test's own.
        fs::current_path(dir);
        // A stored name keeps Start from asking for the user. The tests of that question delete it
        // first.
        store.WriteString(UserSettingsKey, "Name", "Ann");
        store.WriteString(UserSettingsKey, "Company", "Office");
    }
    void TearDown() override
    {
        EXPECT_TRUE(services.messages.Unexpected().empty());
        // An answer that nothing asked for fails the test, so a command that skips an expected
        // question or dialog is noticed even when its result looks right.
        EXPECT_EQ(services.messages.PendingAnswers(), 0u);
        EXPECT_EQ(services.fileDialogs.PendingAnswers(), 0u);
        // The process has to leave the folder before it is removed, or it would stand in one that
        // no longer exists.
        fs::current_path(startFolder);
        fs::remove_all(dir);
    }
    // Writes in binary, so CR LF reaches the disk as given, and replaces a file of the same name.
    // The tests pass the text "unreadable" for a file whose opening has to fail. The full path
    // returned is the form in which the recent list and the messages are compared.
    std::string File(const std::string& name, const std::string& text = "KALNOP10\r\n")
    {
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    MainController& Started(std::vector<std::string> args = {})
    {
        controller.Start(args);
        return controller;
    }
    // New and a successful open put another document in place, so a reference kept across them
    // must not be used; the tests call this again, or keep the old address only to compare it.
    FakeDocument& Doc() { return static_cast<FakeDocument&>(controller.Document()); }
    std::vector<std::string> Recent()
    {
        std::vector<std::string> out;
        // Slots without a caption are skipped, so an unused list equals an empty vector.
        for (int i = 0; i < RecentFiles::Count(); ++i)
            if (!controller.Settings().recentFiles.Slot(i).caption.empty())
                out.push_back(controller.Settings().recentFiles.Slot(i).caption);
        return out;
    }

    void Answer(std::initializer_list<MessageAnswer> answers)
    {
        for (auto a : answers)
            services.messages.Answer(a);
    }
    // The filter counts from 1 in the dialog's list: 1 is the current format and 2 is version 9.
    void OpenAnswer(const std::string& file, int filter) { services.fileDialogs.AnswerOpen(FileDialogChoice{file, filter}); }
    // No file stands for a dialog the user cancelled.
    void SaveAsAnswer(std::optional<std::string> file)
    {
        services.fileDialogs.AnswerSaveAs(file ? std::make_optional(FileDialogChoice{*file, 1}) : std::nullopt);
    }
    const std::vector<RecordedMessage>& Shown() { return services.messages.Messages(); }
    // The notice that the results shown are of other data, empty when none is shown.
    std::string ToldOfOtherData()
    {
        // Earlier messages stay recorded, so only a grown count shows that this call said
        // something.
        const std::size_t before = Shown().size();
        controller.TellIfResultsAreOfOtherData();
        if (Shown().size() == before)
            return {};
        EXPECT_EQ(Shown().back().kind, MessageKind::Information);
        return Shown().back().text;
    }
    static constexpr const char* RunAgain = " Run the analysis again for results of the data as they are now.";
    std::vector<std::string> ShellTargets(RecordedShellCall::Kind kind)
    {
        std::vector<std::string> out;
        for (const auto& c : services.shell.Calls())
            if (c.kind == kind)
                out.push_back(c.target);
        return out;
    }

    fs::path dir, startFolder;
    TestServices services;
    MemorySettings& store = services.settings;
    FakeDocuments documents;
    RecordingWindow window;
    // Declared last, so it is built after the services, documents and window it works with and
    // destroyed before them. The window is passed twice because it serves two parameters. The last
    // argument is the folder in which the manuals are looked for.
    MainController controller{documents, window, window, "/opt/kalno"};
};

TEST_F(Controller, FirstStartAsksForTheUserAndMakesNewUSCSData)
{
    // Only the name is missing: the company that SetUp stored does not stop the question, and the
    // answer replaces it.
    store.DeleteValue(UserSettingsKey, "Name");
    Started();
    EXPECT_EQ(window.userQuestions, 1);
    EXPECT_EQ(controller.Settings().userName, "Ann Example");
    // Stored at once: a program that ends without closing, as when the engine fails inside it, does not ask
    // again.
    EXPECT_EQ(store.ReadValue(UserSettingsKey, "Name"), "Ann Example");
    EXPECT_EQ(store.ReadValue(UserSettingsKey, "Company"), "Example Office");
    EXPECT_EQ(controller.Caption(), "Kalno 2018.10.04 - New Kalno (USCS units).kn10d");
    EXPECT_TRUE(Recent().empty());
    EXPECT_EQ(window.updateQuestions, 0);
    controller.EnsureUnitsApplied();
    EXPECT_EQ(controller.UnitsStatusText(), "USCS Units");
    EXPECT_EQ(controller.LoadingStatusText(), "Static Loading");
    EXPECT_EQ(Doc().data.ConvergenceTolerance, 1.0e-5L);
}

TEST_F(Controller, SettingsSurviveARestartWithSIData)
{
    Started();
    const std::string a = File("a.kn10d");
    OpenAnswer(a, 1);
    ASSERT_TRUE(controller.FileOpenClick());
    // The units in use at the close carry over: the next controller starts its new data in SI
    // although no file is named.
    Doc().SetUnits(2);
    ASSERT_TRUE(controller.CloseQuery());
    controller.Close();

    // A second controller over the same store sees what a program started again would see. The
    // file opened before is only in its recent list, not open.
    MainController next{documents, window, window, "/opt/kalno"};
    next.Start({});
    EXPECT_EQ(window.userQuestions, 0);
    EXPECT_EQ(next.Settings().recentFiles.Slot(0).caption, a);
    EXPECT_EQ(next.Caption(), "Kalno 2018.10.04 - New Kalno (SI units).kn10d");
    next.EnsureUnitsApplied();
    // These are the USCS values as lengths in metres: 1.0e-5 inch * 0.0254 = 2.54e-7, and a limit
    // of 2.54 is 100 inches.
    EXPECT_EQ(next.Document().Data().ConvergenceTolerance, 2.54e-7L);
    EXPECT_EQ(next.Document().Data().MaximumDeflectionLimit, 2.54L);
    EXPECT_EQ(next.UnitsStatusText(), "SI Units");
    EXPECT_EQ(next.DefaultNewFileName(), "New Kalno (SI units).kn10d");
}

TEST_F(Controller, CommandLineNames)
{
    const std::string pile = File("pile.kn10d");
    // The name comes without its extension, and the start adds .kn10d before it reads the file and
    // lists it.
    Started({(dir / "pile").string()});
    EXPECT_EQ(controller.Caption(), "Kalno 2018.10.04 - pile.kn10d");
    EXPECT_EQ(Recent(), (std::vector<std::string>{pile}));
    EXPECT_EQ(fs::current_path(), dir);
    ASSERT_EQ(documents.reads.size(), 1u);
    EXPECT_EQ(documents.reads[0].version, TKalnoVersion::KNvKalno10);
}

TEST_F(Controller, CommandLineFileMissingOrUnreadable)
{
    Started({(dir / "missing").string()});
    EXPECT_EQ(controller.Caption(), "Kalno 2018.10.04 - New Kalno (USCS units).kn10d");
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, "The file " + (dir / "missing.kn10d").string() + " was not found. New data are started.");
    // The controllers of this test share one record of messages. Without clearing it, each later
    // count of 1 would include the messages of the cases before.
    services.messages.Clear();

    // A folder of an input file's name is said to be a folder, not missing.
    fs::create_directories(dir / "x.kn10d");
    MainController folder{documents, window, window, "/opt/kalno"};
    folder.Start({(dir / "x.kn10d").string()});
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, (dir / "x.kn10d").string() + " is a folder, not an input file. New data are started.");
    EXPECT_EQ(folder.Caption(), "Kalno 2018.10.04 - New Kalno (USCS units).kn10d");
    services.messages.Clear();

    MainController second{documents, window, window, "/opt/kalno"};
    second.Start({File("bad.kn10d", "unreadable")});
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(second.Caption(), "Kalno 2018.10.04 - New Kalno (USCS units).kn10d");
}

// Asked to end while the user's names are asked for: the names are kept, the file named is not looked for,
// the update question is not asked, and the close finds new data to close.
TEST_F(Controller, AnEndRequestedDuringTheUserQuestionAsksNothingMore)
{
    store.DeleteValue(UserSettingsKey, "Name");
    store.WriteBool(UserSettingsKey, "ShowUpdateQuery", true);
    // Runs inside Start while the window is being asked for the user, so the request to end
    // arrives before the named file and the update question get their turn.
    window.whileAskingUser = [this] { controller.RequestEndAtStart(); };
    Started({(dir / "missing").string()});
    EXPECT_TRUE(controller.EndRequested());
    EXPECT_EQ(window.userQuestions, 1);
    EXPECT_EQ(store.ReadValue(UserSettingsKey, "Name"), "Ann Example");
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(window.updateQuestions, 0);
    EXPECT_EQ(controller.Caption(), "Kalno 2018.10.04 - New Kalno (USCS units).kn10d");
    EXPECT_TRUE(controller.CloseQuery());
    controller.Close();
}

TEST_F(Controller, ABareCommandLineNameStaysBare)
{
    fs::create_directories(dir / "other");
    File("bare.kn10d");
    Started({"bare.kn10d"});
    EXPECT_EQ(Doc().data.FileName, "bare.kn10d");
    // The recent list holds it in full, as the files opened by the dialog, so that it opens from any folder.
    EXPECT_EQ(Recent(), (std::vector<std::string>{(dir / "bare.kn10d").string()}));
    EXPECT_EQ(fs::current_path(), dir);
}

TEST_F(Controller, OpenFailureKeepsDataCaptionAndRecentList)
{
    Started();
    const std::string good = File("good.kn10d");
    OpenAnswer(good, 1);
    ASSERT_TRUE(controller.FileOpenClick());
    // The address is kept because a failed open has to leave this very document in place, not an
    // equal one read again.
    FakeDocument* before = &Doc();

    OpenAnswer(File("bad.kn10d", "unreadable"), 1);
    EXPECT_FALSE(controller.FileOpenClick());
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].kind, MessageKind::Error);
    EXPECT_EQ(&Doc(), before);
    EXPECT_EQ(controller.Caption(), "Kalno 2018.10.04 - good.kn10d");
    EXPECT_EQ(Recent(), (std::vector<std::string>{good}));
}

// The open data keep their name when their file goes bad and cannot be opened again; Save (and so Run
// Analysis) then asks for a name instead of writing over the file the program could not read.
TEST_F(Controller, AFileThatCouldNotBeReadIsSavedOverOnlyThroughSaveAs)
{
    Started();
    const std::string pile = File("pile.kn10d");
    OpenAnswer(pile, 1);
    ASSERT_TRUE(controller.FileOpenClick());
    // The same path is rewritten, so the open that fails next is of the file whose name the open
    // data still carry.
    File("pile.kn10d", "unreadable");
    OpenAnswer(pile, 1);
    EXPECT_FALSE(controller.FileOpenClick());
    services.messages.Clear();

    SaveAsAnswer(std::nullopt);
    EXPECT_FALSE(controller.FileSaveClick());
    EXPECT_EQ(Doc().saves, 0);
    SaveAsAnswer(pile);
    EXPECT_TRUE(controller.FileSaveClick());
    EXPECT_EQ(Doc().saves, 1);
    EXPECT_TRUE(controller.FileSaveClick());
    EXPECT_EQ(Doc().saves, 2);
    // Two dialogs to open and two for Save As. The last save needed none: once Save As had written
    // the file, plain Save was free to write to it again.
    EXPECT_EQ(services.fileDialogs.Dialogs().size(), 4u);
}

TEST_F(Controller, OpenUsesTheChosenFilterAndReadsResultsBesideTheFile)
{
    Started();
    const std::string file = File("old.kn10d");
    File("old.kn10p");
    // Filter 2 makes this a version 9 file in spite of its .kn10d name. The filter is kept as the
    // tag of the recent entry, which is how the reopening further down finds the same format
    // again.
    OpenAnswer(file, 2);
    ASSERT_TRUE(controller.FileOpenClick());
    EXPECT_EQ(documents.reads.back().version, TKalnoVersion::KNvKalno9);
    EXPECT_EQ(controller.Settings().recentFiles.Slot(0).tag, 2);
    ASSERT_EQ(services.fileDialogs.Dialogs().size(), 1u);
    const FileDialogOptions& open = services.fileDialogs.Dialogs()[0].options;
    EXPECT_EQ(open.caption, "Open Kalno Data File");
    EXPECT_EQ(open.fileName, "*.kn10d");
    ASSERT_EQ(open.filters.size(), 6u);
    EXPECT_EQ(open.filters[5], (FileFilter{"Kalno Plus 5 (*.knd)", "*.knd"}));
    EXPECT_TRUE(controller.ShowOutput());
    EXPECT_FALSE(Doc().data.b_CaptionValid);  // no title file
    EXPECT_TRUE(controller.State().ResultsAvailable());

    // The recent file is read again with the format it was opened with.
    controller.FileNewClick();
    EXPECT_FALSE(controller.ShowOutput());
    ASSERT_TRUE(controller.FileMRUClick(0));
    EXPECT_EQ(documents.reads.back().version, TKalnoVersion::KNvKalno9);
}

// An analysis run empties the results before the engine is called and reads the plot file it wrote: the
// results count as shown when that file reads without error, and a damaged one shows no box of its own.
TEST_F(Controller, ARunsResultsCountAsShownWhenItsPlotFileReads)
{
    Started();
    const std::string file = File("pile.kn10d");
    const std::string plot = File("pile.kn10p");
    OpenAnswer(file, 1);
    ASSERT_TRUE(controller.FileOpenClick());
    ASSERT_TRUE(controller.ShowOutput());

    // Drops the calls made by the opening, so that the list compared below holds only the two
    // steps of a run: the results are emptied, then the plot file is read.
    window.calls.clear();
    controller.ClearRunResults();
    EXPECT_FALSE(controller.ShowOutput());
    EXPECT_FALSE(controller.State().ResultsAvailable());
    EXPECT_TRUE(controller.ReadRunResults(plot));
    EXPECT_TRUE(controller.ShowOutput());
    EXPECT_TRUE(controller.State().ResultsAvailable());
    EXPECT_EQ(window.calls, (std::vector<std::string>{"InitPlotData", "ReadPlotData " + plot}));

    // A failed read is told by the return value alone: the results stay hidden and no message
    // appears.
    window.plotReadsOk = false;
    controller.ClearRunResults();
    EXPECT_FALSE(controller.ReadRunResults(plot));
    EXPECT_FALSE(controller.ShowOutput());
    EXPECT_TRUE(Shown().empty());
}

// Results opened beside their input are drawn with the input in the plot file's units, and the user learns
// once when they are no longer those of the data: other units, data changed, an input saved after them.
TEST_F(Controller, ResultsOfOtherDataAreSaidToBeSoOnce)
{
    Started();
    const std::string file = File("pile.kn10d");
    const fs::path plot = dir / "pile.kn10p";
    // The second number in the plot file's header is the unit system of the analysis, 1 for USCS
    // and 2 for SI. The file times are set five seconds apart by hand, because two files written
    // in quick succession could carry the same time. Opening the input then brings in the plot
    // file beside it.
    const auto plotWritten = [&](const std::string& header, bool inputSavedLater) {
        File("pile.kn10p", header + "\r\n");
        const auto now = fs::last_write_time(plot);
        fs::last_write_time(file, inputSavedLater ? now + std::chrono::seconds(5) : now - std::chrono::seconds(5));
        OpenAnswer(file, 1);
        EXPECT_TRUE(controller.FileOpenClick());
        EXPECT_TRUE(controller.ShowOutput());
    };
    const auto told = [&] { return ToldOfOtherData(); };
    const std::string again = RunAgain;

    plotWritten("3 2 0", false);
    EXPECT_EQ(Doc().filledInUnits, std::vector<int>{SIUnits});
    EXPECT_EQ(told(), "The results in " + plot.string() + " were computed in SI units, and the data are now in USCS "
                      "units: the result windows show the results and their input in the units of the analysis." + again);
    // Asking again says nothing, as the notice has been given for these results. The next opening
    // starts afresh, so the later cases can be told again.
    EXPECT_EQ(told(), "");

    plotWritten("3 1 0", false);
    EXPECT_EQ(Doc().filledInUnits, std::vector<int>{USCSUnits});
    EXPECT_EQ(told(), "");
    // Only the open data change here, not the file on disk, and that alone makes the results those
    // of other data.
    Doc().data.Title1 = "Project Name: another pile";
    EXPECT_EQ(told(), "The data have changed since the results in " + plot.string() +
                          " were computed: the result windows show the results of the data as they were analysed." + again);
    EXPECT_EQ(told(), "");

    plotWritten("3 1 0", true);
    EXPECT_EQ(told(), "The input file was saved after the results in " + plot.string() +
                          " were computed: the result windows show the results of the analysis, which may be of other "
                          "data." + again);

    // Results that are not shown are not spoken of.
    plotWritten("3 2 0", false);
    // SI results beside USCS data would be worth a notice, but New takes the results away before
    // anyone asks.
    controller.FileNewClick();
    EXPECT_EQ(told(), "");
}

// A run records what it read, so that the input file saved since without a change, at whatever time, leaves
// the results its own, and an edit saved after the run makes them those of other data, until the file holds
// what was run again. A plot file written since by no recorded run falls back on the files' times.
TEST_F(Controller, ResultsAreOfOtherDataOnlyWhenTheInputFileHoldsOtherData)
{
    Started();
    const std::string ran = "KALNOP10\r\nPile as it was run\r\n";
    const std::string file = File("pile.kn10d", ran);
    const fs::path plot = dir / "pile.kn10p";
    File("pile.kn10p", "3 1 0\r\n");
    OpenAnswer(file, 1);
    ASSERT_TRUE(controller.FileOpenClick());
    // This stands for a run and records what the input held. In the test before, results are only
    // opened, so there the times of the files have to decide.
    ASSERT_TRUE(controller.ReadRunResults(plot.string()));
    const auto savedLater = [&](const std::string& text) {
        File("pile.kn10d", text);
        // The input is made later than the plot file every time. By the times alone each call
        // would give a notice, so an empty answer shows that the recorded content decided.
        fs::last_write_time(file, fs::last_write_time(plot) + std::chrono::seconds(5));
        OpenAnswer(file, 1);
        EXPECT_TRUE(controller.FileOpenClick());
        EXPECT_TRUE(controller.ShowOutput());
        return ToldOfOtherData();
    };
    const std::string changed = "The data have changed since the results in " + plot.string() +
                                " were computed: the result windows show the results of the data as they were analysed." +
                                RunAgain;

    EXPECT_EQ(savedLater(ran), "");
    EXPECT_EQ(savedLater("KALNOP10\r\nPile edited after the run\r\n"), changed);
    // Going back to the text that was run ends the notice, so reading the edited file in between
    // has not disturbed the record.
    EXPECT_EQ(savedLater(ran), "");

    // The record outlives the program's window.
    MainController next{documents, window, window, "/opt/kalno"};
    next.Start({});
    OpenAnswer(file, 1);
    ASSERT_TRUE(next.FileOpenClick());
    ASSERT_TRUE(next.ShowOutput());
    // Counted here by hand because ToldOfOtherData asks the fixture's controller and not this new
    // one.
    const std::size_t before = Shown().size();
    next.TellIfResultsAreOfOtherData();
    EXPECT_EQ(Shown().size(), before);

    // One more blank line makes this a different plot file from the one the run was recorded with,
    // so the record no longer applies, though the input is the one that was run.
    File("pile.kn10p", "3 1 0\r\n\r\n");
    EXPECT_EQ(savedLater(ran), "The input file was saved after the results in " + plot.string() +
                                   " were computed: the result windows show the results of the analysis, which may be "
                                   "of other data." + RunAgain);
}

TEST_F(Controller, SaveQuestionAnswers)
{
    struct Case {
        const char* name;
        bool changed;
        std::deque<MessageAnswer> answers;
        bool hasFile;
        bool saveAsGiven;
        bool expected;
        int saves;
    };
    // The result tells whether the command may go on. No gives up the changes and still returns
    // true; false comes from Cancel, or from a Save As cancelled after Yes.
    const std::vector<Case> cases = {
        {"unchanged", false, {}, true, false, true, 0},
        {"yes", true, {MessageAnswer::Yes}, true, false, true, 1},
        {"no", true, {MessageAnswer::No}, true, false, true, 0},
        {"cancel", true, {MessageAnswer::Cancel}, true, false, false, 0},
        {"yes on new data, save as cancelled", true, {MessageAnswer::Yes}, false, false, false, 0},
        {"yes on new data, saved as", true, {MessageAnswer::Yes}, false, true, true, 1},
    };
    for (const auto& c : cases) {
        MainController ctl{documents, window, window, "/opt/kalno"};
        ctl.Start({});
        auto& doc = static_cast<FakeDocument&>(ctl.Document());
        // A name with a folder stands for data that have a file. Without it, Yes leads to the Save
        // As dialog.
        if (c.hasFile)
            doc.data.FileName = (dir / "has.kn10d").string();
        doc.tablesChanged = c.changed;
        for (auto a : c.answers)
            services.messages.Answer(a);
        // A dialog answer is queued only for the rows that reach the dialog, since one left over
        // would fail the check at the end of the loop.
        if (c.saveAsGiven)
            SaveAsAnswer((dir / "given.kn10d").string());
        else if (!c.hasFile && c.changed)
            SaveAsAnswer(std::nullopt);
        EXPECT_EQ(ctl.QuerySaveChanges(), c.expected) << c.name;
        EXPECT_EQ(doc.saves, c.saves) << c.name;
        EXPECT_TRUE(ctl.CustomBarsFileRead()) << c.name;
        EXPECT_EQ(services.messages.PendingAnswers(), 0u) << c.name;
        EXPECT_EQ(services.fileDialogs.PendingAnswers(), 0u) << c.name;
    }
}

TEST_F(Controller, CancelOnNewKeepsDataAndClosingCanBeCancelled)
{
    Started();
    Doc().tablesChanged = true;
    FakeDocument* before = &Doc();
    // One answer is for New and the other for the question at the close. Both times the changes
    // are still there to ask about, since Cancel gives up nothing.
    Answer({MessageAnswer::Cancel, MessageAnswer::Cancel});
    controller.FileNewClick();
    EXPECT_EQ(&Doc(), before);
    EXPECT_TRUE(controller.DataChanged());
    EXPECT_FALSE(controller.CloseQuery());
    EXPECT_FALSE(store.ValueExists(UserSettingsKey, "MRUitem0"));
}

// What the windows still edit of the data is settled before the save question and before Save As writes;
// the windows of the data file go once its data are about to be replaced, or go on under another name, and
// not when the user keeps the data.
TEST_F(Controller, TheDataFileIsToldChangingBeforeTheQuestionOrTheSaveAndClosingAsItGoes)
{
    Started();
    std::size_t shownWhenChanging = 0;
    int savesWhenChanging = 0;
    const DataDocument* closedDocument = nullptr;
    // The first function is called when edits have to be settled, the second when the windows of
    // the data file have to go. Both add to the window's own list of calls, so their order against
    // Deactivate can be compared.
    controller.SetDataFileEvents({[&] {
                                      window.calls.push_back("changing");
                                      // The counts are taken inside the call, since afterwards the
                                      // question has been shown and the file written.
                                      shownWhenChanging = Shown().size();
                                      savesWhenChanging = Doc().saves;
                                  },
                                  [&] {
                                      window.calls.push_back("closing");
                                      closedDocument = &controller.Document();
                                  }});
    Doc().tablesChanged = true;
    FakeDocument* before = &Doc();

    window.calls.clear();
    Answer({MessageAnswer::Cancel});
    controller.FileNewClick();
    EXPECT_EQ(window.calls, (std::vector<std::string>{"changing", "Deactivate"}));
    EXPECT_EQ(shownWhenChanging, 0u);
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(&Doc(), before);

    window.calls.clear();
    Answer({MessageAnswer::No});
    controller.FileNewClick();
    EXPECT_EQ(window.calls, (std::vector<std::string>{"changing", "Deactivate", "closing"}));
    // The one message counted is the question of the first New, so the second New had not asked
    // yet when it told of the change.
    EXPECT_EQ(shownWhenChanging, 1u);
    // The old document is still the controller's while its windows close, so they can reach their
    // data until they are gone.
    EXPECT_EQ(closedDocument, before);
    EXPECT_NE(&Doc(), before);

    window.calls.clear();
    const int saves = Doc().saves;
    SaveAsAnswer((dir / "other.kn10d").string());
    ASSERT_TRUE(controller.FileSaveAsClick());
    // Here Deactivate comes before the edits are settled, the reverse of New. They are still
    // settled ahead of the write: the call saw the old number of saves.
    EXPECT_EQ(window.calls, (std::vector<std::string>{"Deactivate", "changing", "closing"}));
    EXPECT_EQ(savesWhenChanging, saves);
    EXPECT_EQ(Doc().saves, saves + 1);
}

TEST_F(Controller, ARefusedTableEntryStopsTheFileCommandsBeforeTheyAskOrWrite)
{
    const std::string file = File("a.kn10d");
    Started({file});
    Doc().SetUnits(1);
    // With the data marked as changed, New, Open and the close would each ask about saving if the
    // refused entry did not stop them first. No answers are queued, and neither a message nor a
    // dialog may appear.
    controller.SetDataChanged(true);
    window.refusedEntry = true;
    const int saves = Doc().saves;
    EXPECT_FALSE(controller.FileSaveClick());
    EXPECT_FALSE(controller.FileSaveAsClick());
    controller.FileNewClick();
    EXPECT_FALSE(controller.FileOpenClick());
    EXPECT_FALSE(controller.CloseQuery());
    EXPECT_EQ(Doc().saves, saves);
    EXPECT_EQ(Doc().data.FileName, file);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(services.fileDialogs.Dialogs().empty());

    // Once the entry is accepted, the same save goes through, so the refusals have left nothing
    // blocked.
    window.refusedEntry = false;
    EXPECT_TRUE(controller.FileSaveClick());
    EXPECT_EQ(Doc().saves, saves + 1);
}

TEST_F(Controller, DataChangedCombinesTheFlagAndTheTables)
{
    Started();
    EXPECT_FALSE(controller.DataChanged());
    Doc().tablesChanged = true;
    EXPECT_TRUE(controller.DataChanged());
    // Clearing reaches the controller's flag and the tables alike, while setting touches the flag
    // only, as the last two checks show.
    controller.SetDataChanged(false);
    EXPECT_FALSE(Doc().tablesChanged);
    controller.SetDataChanged(true);
    EXPECT_TRUE(controller.DataChanged());
    EXPECT_FALSE(Doc().tablesChanged);
}

TEST_F(Controller, SaveOfNeverSavedDataRunsSaveAs)
{
    Started();
    SaveAsAnswer((dir / "first.kn10d").string());
    ASSERT_TRUE(controller.FileSaveClick());
    ASSERT_EQ(services.fileDialogs.Dialogs().size(), 1u);
    // The caption names the file in full, while the proposed name leaves the extension to
    // defaultExtension.
    const FileDialogOptions& save = services.fileDialogs.Dialogs()[0].options;
    EXPECT_EQ(save.caption, "Save New Kalno (USCS units).kn10d As");
    EXPECT_EQ(save.fileName, "New Kalno (USCS units)");
    EXPECT_EQ(save.folder, dir);
    EXPECT_EQ(save.defaultExtension, "kn10d");
    EXPECT_TRUE(fs::exists(dir / "first.kn10d"));
    EXPECT_EQ(controller.Caption(), "Kalno 2018.10.04 - first.kn10d");
    EXPECT_EQ(Recent(), (std::vector<std::string>{(dir / "first.kn10d").string()}));
}

TEST_F(Controller, FailedSaveAsKeepsTheOldName)
{
    Started();
    Doc().data.FileName = (dir / "kept.kn10d").string();
    Doc().tablesChanged = true;
    // The save fails after the new name has been chosen. The data must then be as before under the
    // old name, still changed, and the name that was never written must not enter the recent list.
    Doc().failSave = true;
    SaveAsAnswer((dir / "other.kn10d").string());
    EXPECT_FALSE(controller.FileSaveAsClick());
    EXPECT_EQ(Shown().at(0).kind, MessageKind::Error);
    EXPECT_EQ(Doc().data.FileName, (dir / "kept.kn10d").string());
    EXPECT_TRUE(Recent().empty());
    EXPECT_TRUE(controller.DataChanged());
}

// Save As takes any name whose report, plot file, run notes and graph titles can stand beside it, up to the
// longest name a folder takes; a name whose files beside it would be longer is refused before anything is
// written, and the data keep their name.
TEST_F(Controller, SaveAsRefusesANameWhoseFilesBesideItCannotExist)
{
    Started();
    Doc().data.FileName = (dir / "kept.kn10d").string();
    // 249 characters and the six of ".kn10d" make 255 bytes, the longest name allowed here.
    const std::string longest = (dir / (std::string(249, 'p') + ".kn10d")).string();
    SaveAsAnswer(longest);
    EXPECT_TRUE(controller.FileSaveAsClick());
    EXPECT_TRUE(fs::exists(longest));
    // Removed so that the check at the end can show that the refused save left nothing at all in
    // the folder.
    fs::remove(longest);

    // This name has only 254 bytes, but its report would end in .kn10o instead of .d and need 252
    // + 6 = 258.
    const std::string shortExtension = (dir / (std::string(252, 'q') + ".d")).string();
    SaveAsAnswer(shortExtension);
    EXPECT_FALSE(controller.FileSaveAsClick());
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].kind, MessageKind::Error);
    EXPECT_NE(Shown()[0].text.find(std::string(252, 'q') + ".kn10o"), std::string::npos) << Shown()[0].text;
    EXPECT_NE(Shown()[0].text.find("longer than the 255 bytes"), std::string::npos) << Shown()[0].text;
    EXPECT_EQ(Doc().data.FileName, longest);
    EXPECT_TRUE(fs::is_empty(dir));
}

// What stands at the data's path when Save writes is compared with what stood there when the file was
// opened. A file changed since (another program's version moved over it, or written in place), a file
// swapped for a link, and a read-only file are overwritten only after a question; Cancel leaves the file,
// where a link points, and the open data as they are. Yes never writes through a link that was not there
// when the file was opened. An unchanged file, and one opened through its link, save without a word.
TEST_F(Controller, SaveAsksBeforeWritingOverWhatChangedSinceTheFileWasOpened)
{
    Started();
    const std::string changed = " has changed on disk since it was opened. Overwrite it?";
    const std::string readOnly = " is read-only. Replace it?";
    struct Case {
        const char* what;
        std::function<void(const fs::path& pile)> meanwhile;
        std::string question;
        bool openedThroughLink = false;
    };
    // The file a link points to. Its text shows afterwards whether a save went through the link.
    const fs::path victim = dir / "elsewhere.kn10d";
    const Case cases[] = {
        {"unchanged", [](const fs::path&) {}, ""},
        {"another version moved over it",
         [&](const fs::path& pile) {
             std::ofstream(dir / "new.kn10d", std::ios::binary) << "KALNOP10\r\nother\r\n";
             fs::rename(dir / "new.kn10d", pile);
         },
         changed},
        {"written in place",
         [](const fs::path& pile) { std::ofstream(pile, std::ios::binary | std::ios::app) << "more\r\n"; }, changed},
        {"swapped for a link",
         [&](const fs::path& pile) {
             fs::remove(pile);
             fs::create_symlink(victim, pile);
         },
         changed},
        {"made read-only", [](const fs::path& pile) { fs::permissions(pile, fs::perms(0444)); }, readOnly},
        {"opened through its link", [](const fs::path&) {}, "", true},
    };
    for (const Case& c : cases)
        for (const MessageAnswer answer : {MessageAnswer::Cancel, MessageAnswer::Yes}) {
            SCOPED_TRACE(std::string(c.what) + (answer == MessageAnswer::Yes ? ", Yes" : ", Cancel"));
            const fs::path pile = dir / "pile.kn10d";
            // Every round starts over, because the one before may have left a link or a replaced
            // file under this name. For a link this removes the link itself and not the file it
            // points to.
            fs::remove(pile);
            std::ofstream(victim, std::ios::binary) << "precious";
            if (c.openedThroughLink)
                fs::create_symlink(victim, pile);
            else
                File("pile.kn10d", "KALNOP10\r\nopened\r\n");
            // After a cancelled save the data still count as changed, and the opening below would
            // ask about them first.
            controller.SetDataChanged(false);
            OpenAnswer(pile.string(), 1);
            ASSERT_TRUE(controller.FileOpenClick());
            Doc().data.Title1 = "edited";
            Doc().tablesChanged = true;
            c.meanwhile(pile);
            // Taken after the outside change and just before the save, so that Cancel can be shown
            // to leave each file as the other program left it.
            const auto before = FolderSnapshot(dir);
            services.messages.Clear();
            // Rows without a question get no answer, and for them both rounds have to write.
            if (!c.question.empty())
                Answer({answer});

            const bool saved = controller.FileSaveClick();

            std::vector<std::string> questions;
            for (const RecordedMessage& m : Shown())
                questions.push_back(m.text);
            EXPECT_EQ(questions, c.question.empty() ? std::vector<std::string>{}
                                                    : std::vector<std::string>{pile.string() + c.question});
            const bool writes = c.question.empty() || answer == MessageAnswer::Yes;
            EXPECT_EQ(saved, writes);
            EXPECT_EQ(controller.DataChanged(), !writes);
            EXPECT_EQ(Doc().data.FileName, pile.string());
            if (!writes) {
                EXPECT_EQ(FolderSnapshot(dir), before);
                continue;
            }
            // A link that was there at the opening stays a link and the file behind it receives
            // the data. A link that appeared since is replaced by a plain file, and the file it
            // pointed to keeps its text.
            EXPECT_EQ(fs::is_symlink(pile), c.openedThroughLink);
            EXPECT_NE(ReadTextFile(pile).find("edited"), std::string::npos);
            EXPECT_EQ(ReadTextFile(victim) == "precious", !c.openedThroughLink);
            fs::permissions(pile, fs::perms(0644));
        }
}

TEST_F(Controller, SavingAnOlderFormat)
{
    Started();
    const std::string old = File("pile.kn9d");
    OpenAnswer(old, 2);
    ASSERT_TRUE(controller.FileOpenClick());

    // One answer for two messages: the first is a question, the second a notice that needs no
    // reply. After the save the data go on as the new file, in name, version, caption and recent
    // list.
    Answer({MessageAnswer::Ok});
    ASSERT_TRUE(controller.FileSaveClick());
    // The question names the file that is written.
    EXPECT_EQ(Shown()[0].text, "Saving " + (dir / "pile.kn10d").string() +
                                          " in Kalno Version 10 data file format.\r\rPress OK to save in Kalno "
                                          "Version 10 data file format.");
    EXPECT_EQ(Shown()[1].text, "The input data file was saved.");
    EXPECT_TRUE(fs::exists(dir / "pile.kn10d"));
    EXPECT_EQ(Doc().data.FileVersion, TKalnoVersion::KNvKalno10);
    EXPECT_EQ(controller.Caption(), "Kalno 2018.10.04 - pile.kn10d");
    EXPECT_EQ(Recent().front(), (dir / "pile.kn10d").string());
}

// The open dialog's default filter is the current format's; a name typed under it that names an earlier
// format is read in that format, and read so again from the recent files.
TEST_F(Controller, AnEarlierFormatsNameTypedUnderTheDefaultFilterIsReadInItsFormat)
{
    Started();
    // An extension of an earlier format decides, in capitals too and whichever filter is chosen:
    // .kn8d under filter 2 is still read as version 8. The filter decides for the current
    // extension, so .kn10d under filter 2 is version 9. An unknown one such as .dat follows the
    // default filter.
    const struct {
        const char* name;
        int filter;
        TKalnoVersion read;
    } cases[] = {
        {"pile.kn6d", 1, TKalnoVersion::KNvKalno6},  {"pile.knd", 1, TKalnoVersion::KNvKalno5},
        {"PILE.KN9D", 1, TKalnoVersion::KNvKalno9},  {"pile.kn8d", 2, TKalnoVersion::knvKalno8},
        {"pile.kn10d", 1, TKalnoVersion::KNvKalno10}, {"pile.kn10d", 2, TKalnoVersion::KNvKalno9},
        {"pile.dat", 1, TKalnoVersion::KNvKalno10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenAnswer(File(c.name), c.filter);
        ASSERT_TRUE(controller.FileOpenClick());
        EXPECT_EQ(documents.reads.back().version, c.read);
    }
    // An entry that an earlier release stored with the default filter's tag.
    store.WriteString(UserSettingsKey, "MRUitem0", File("stored.kn7d"));
    // Tag 1 by itself would mean version 10, but the .kn7d of the stored name decides here as it
    // does in the dialog.
    store.WriteInteger(UserSettingsKey, "MRUtag0", 1);
    MainController restarted{documents, window, window, "/opt/kalno"};
    restarted.Start({});
    ASSERT_TRUE(restarted.FileMRUClick(0));
    EXPECT_EQ(documents.reads.back().version, TKalnoVersion::KNvKalno7);
}

TEST_F(Controller, OlderFormatCancelOpensSaveAsAndAnExistingTargetIsNotReplacedSilently)
{
    Started();
    OpenAnswer(File("pile.kn9d"), 2);
    ASSERT_TRUE(controller.FileOpenClick());
    const std::string newer = File("pile.kn10d", "newer data");

    // Cancel refuses the conversion to the current format, not the saving: Save As opens, and only
    // its own Cancel ends the command.
    Answer({MessageAnswer::Cancel});
    SaveAsAnswer(std::nullopt);
    EXPECT_FALSE(controller.FileSaveClick());
    EXPECT_EQ(services.fileDialogs.Dialogs().size(), 2u);

    // Ok agrees to the conversion, and No refuses to replace the pile.kn10d that already stands
    // there. Save As then opens so that another name can be given, which makes three dialogs with
    // the first opening.
    Answer({MessageAnswer::Ok, MessageAnswer::No});
    SaveAsAnswer(std::nullopt);
    EXPECT_FALSE(controller.FileSaveClick());
    EXPECT_EQ(services.fileDialogs.Dialogs().size(), 3u);
    // Read from the disk, because the return value alone would not show whether the existing file
    // was overwritten.
    std::ifstream in(newer);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "newer data");
}

TEST_F(Controller, DropOpensTheFirstFileOnly)
{
    Started();
    const std::string a = File("a.kn8d"), b = File("b.kn10d");
    // There is no filter to go by, so the format comes from the extension of the first file.
    EXPECT_TRUE(controller.OpenDroppedFiles({a, b, b}));
    ASSERT_EQ(documents.reads.size(), 1u);
    EXPECT_EQ(documents.reads[0].fileName, a);
    EXPECT_EQ(documents.reads[0].version, TKalnoVersion::knvKalno8);

    // A drop replaces the data like an open does, so changed data are asked about first, and
    // Cancel leaves the new file unread.
    Doc().tablesChanged = true;
    Answer({MessageAnswer::Cancel});
    EXPECT_FALSE(controller.OpenDroppedFiles({b}));
    EXPECT_EQ(documents.reads.size(), 1u);
    EXPECT_EQ(controller.Caption(), "Kalno 2018.10.04 - a.kn8d");
}

TEST_F(Controller, UpdateQuestionAndCheck)
{
    store.WriteBool(UserSettingsKey, "ShowUpdateQuery", true);
    // Stored without a scheme, so https is put in front. In the query the semicolons between the
    // fields become %3B and the slashes %2F.
    store.WriteString(UserSettingsKey, "UpdateCheckAddress", "updates.example.org");
    window.wantUpdate = true;
    window.doNotShowAgain = true;
    Started();
    EXPECT_EQ(window.updateQuestions, 1);
    EXPECT_FALSE(controller.Settings().showUpdateQuery);
    EXPECT_EQ(ShellTargets(RecordedShellCall::Kind::Address),
              (std::vector<std::string>{
                  "https://updates.example.org/checkupdates/check/check.php?KALNO%3B2018.10.04%3B03%2F26%2F18"}));
    // The choice not to be asked again is in the settings at once; after Close it has to be in the
    // store, where the next start finds it.
    controller.Close();
    EXPECT_EQ(store.ReadValue(UserSettingsKey, "ShowUpdateQuery"), "0");
}

TEST_F(Controller, UpdateCheckWithoutAddressSaysSo)
{
    Started();
    controller.DownloadUpdate();
    EXPECT_TRUE(services.shell.Calls().empty());
    EXPECT_EQ(Shown().at(0).kind, MessageKind::Information);
    // An address with plain http gives no result at all. In the next check the blanks around the
    // address go and its closing slash is not doubled.
    EXPECT_FALSE(UpdateCheckUrl("http://plain.example.org"));
    EXPECT_EQ(*UpdateCheckUrl(" https://u.example.org/base/ "),
              "https://u.example.org/base/checkupdates/check/check.php?KALNO%3B2018.10.04%3B03%2F26%2F18");
}

TEST_F(Controller, ViewingTextFiles)
{
    Started();
    const std::string input = File("p.kn10d");
    Doc().data.FileName = input;

    // Without a chosen editor the program's viewer shows the input and the run notes: the desktop's program
    // for an input file is this program, and run notes have none.
    const std::string notes = File("p.kn10r", "notes");
    controller.ViewInputFile();
    controller.ViewRunNotes();
    EXPECT_TRUE(services.shell.Calls().empty());
    EXPECT_EQ(window.viewer, (std::vector<std::string>{input + " | No input file exists for viewing.",
                                                       notes + " | No processor-run notes file exists for viewing."}));
    window.viewer.clear();

    // The path holds a blank on purpose: it must reach the shell as one program name, with the
    // file as a separate argument.
    controller.Settings().wordProcessor = "/usr/bin/my editor";
    controller.ViewInputFile();
    EXPECT_EQ(services.shell.Calls().back().target, "/usr/bin/my editor");
    EXPECT_EQ(services.shell.Calls().back().arguments, (std::vector<std::string>{input}));

    const std::string viewed = (dir / "p.kn10o").string() + " | No output file exists for viewing.";
    // The shell's record is never cleared in this test, so the check below compares with the
    // number so far.
    const std::size_t calls = services.shell.Calls().size();
    controller.ViewOutputFile();  // no report: the editor is not started, the viewer tells
    EXPECT_EQ(services.shell.Calls().size(), calls);
    EXPECT_EQ(window.viewer.back(), viewed);
    // From here on, starting the editor fails. For the input file that gives an error box, while
    // the report further down goes to the viewer without one, so the number of boxes stays the
    // same.
    services.shell.SetResult(false);
    controller.ViewInputFile();
    EXPECT_EQ(Shown().back().text,
              "An error occurred in starting the Word Processor. \r\rThe path to the Word Processor may not be "
              "valid. You may check the path string under Options Menu - Control Options");

    // A report the chosen editor cannot open, or with no editor chosen, opens in the program's viewer.
    const std::string report = File("p.kn10o", "report");
    window.viewer.clear();
    const std::size_t boxes = Shown().size();
    controller.ViewOutputFile();
    EXPECT_EQ(services.shell.Calls().back().arguments, (std::vector<std::string>{report}));
    EXPECT_EQ(window.viewer, (std::vector<std::string>{viewed}));
    // The editor starts again, so the viewer gets nothing new and its count stays at 1. With the
    // editor's path emptied, the next call brings it to 2.
    services.shell.SetResult(true);
    controller.ViewOutputFile();
    EXPECT_EQ(window.viewer.size(), 1u);
    controller.Settings().wordProcessor.clear();
    controller.ViewOutputFile();
    EXPECT_EQ(window.viewer.size(), 2u);
    EXPECT_EQ(Shown().size(), boxes);

    Doc().internalViewer = true;
    controller.ViewOutputFile();
    EXPECT_EQ(window.viewer.back(), viewed);
}

TEST_F(Controller, ManualsOpenDocumentsOnly)
{
    MainController ctl{documents, window, window, dir.string()};
    ctl.Start({});
    EXPECT_FALSE(ctl.State().technicalManualExists);
    // Made after the start, so State has to look in the folder when it is called and not rely on
    // what the start found.
    File("Kalno2018Technical.pdf");
    // Only the manual the folder holds is offered.
    EXPECT_TRUE(ctl.State().technicalManualExists);
    EXPECT_FALSE(ctl.State().usersManualExists);
    ctl.OpenTechnicalManual();
    EXPECT_EQ(ShellTargets(RecordedShellCall::Kind::Document),
              (std::vector<std::string>{(dir / "Kalno2018Technical.pdf").string()}));
    // The missing manual gives an error box and does not reach the shell, whose single call is the
    // one for the technical manual.
    ctl.OpenUsersManual();
    EXPECT_EQ(services.shell.Calls().size(), 1u);
    EXPECT_EQ(Shown().at(0).kind, MessageKind::Error);
}

} // namespace

namespace {

TEST_F(Controller, SavingTheLRFDCombinations)
{
    Started();
    const std::string file = (dir / "combos.LRFD").string();
    services.fileDialogs.AnswerSaveAs(FileDialogChoice{file, 1});
    controller.SaveLRFDCombos1Click();
    EXPECT_TRUE(fs::exists(file));
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, "Saved LRFD Load Combination file for \r\r" + file);
    EXPECT_EQ(services.fileDialogs.Dialogs().at(0).options.defaultExtension, "LRFD");

    // The file of the first save still exists, so only the message can show that this save failed.
    Doc().failSave = true;
    services.fileDialogs.AnswerSaveAs(FileDialogChoice{file, 1});
    controller.SaveLRFDCombos1Click();
    EXPECT_EQ(Shown().back().kind, MessageKind::Error);

    services.fileDialogs.AnswerSaveAs(std::nullopt);
    controller.SaveLRFDCombos1Click();
    // The cancelled dialog adds no message: the two are the notice and the error of the saves
    // above.
    EXPECT_EQ(Shown().size(), 2u);
}

} // namespace

namespace {

// One load and one combination, whose factored force the report gives as 15.00.
void GiveLrfdRows(FakeDocument& document)
{
    document.runTables.lrfdLoads = {{1, 10, 100, 5}};
    LrfdComboRow combo;
    // The first factor belongs to load type 1, so the horizontal force is 1.5 * 10 = 15.
    combo.factors[0] = 1.5L;
    combo.name = "Dead";
    document.runTables.lrfdCombos = {combo};
}

TEST_F(Controller, LrfdSummaryIsWrittenBesideTheInputAndShownInTheViewer)
{
    Started();
    Doc().data.FileName = (dir / "bent.kn10d").string();
    Doc().data.Batter = 0;
    GiveLrfdRows(Doc());
    controller.ViewLRFDSummary();

    const fs::path report = dir / "bent.LRFD_Summary_Report";
    EXPECT_EQ(Doc().data.LRFDreportName, report.string());
    ASSERT_TRUE(fs::exists(report));
    // Opened in binary so that the CR LF searched for below is read as it stands in the file.
    std::ifstream in(report, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Factored Horizontal Force = 15.00\r\n"), std::string::npos);
    EXPECT_EQ(window.viewer, (std::vector<std::string>{report.string() + " | No LRFD summary report exists for viewing."}));

    // A folder that cannot take the file: the error reaches the caller and the viewer stays shut.
    Doc().data.FileName = (dir / "missing" / "bent.kn10d").string();
    // The folder in this name was never made. The viewer's count stays at the one report shown
    // before, so the writing has to succeed before anything is opened.
    EXPECT_ANY_THROW(controller.ViewLRFDSummary());
    EXPECT_EQ(window.viewer.size(), 1u);
}

TEST_F(Controller, LrfdSummaryOfNeverSavedDataIsShownFromAPrivateFileThatGoes)
{
    Started();
    ASSERT_EQ(Doc().data.FileName, "New Kalno (USCS units).kn10d");
    GiveLrfdRows(Doc());
    controller.ViewLRFDSummary();

    // Nothing in the current folder, which nobody chose for it; the viewer read the report all the same.
    EXPECT_TRUE(fs::is_empty(dir));
    ASSERT_EQ(window.viewer.size(), 1u);
    // The window records the path and the message for a missing file with " | " between them, so
    // the part before it is the path of the report.
    const std::string shown = window.viewer[0].substr(0, window.viewer[0].find(" | "));
    EXPECT_EQ(fs::path(shown).filename(), "New Kalno (USCS units).LRFD_Summary_Report");
    EXPECT_NE(fs::path(shown).parent_path(), dir);
    // The text was recorded while the viewer was being shown. It cannot be read here, because the
    // file is gone once the command returns, as the next check requires. The data keep no report
    // name either, since it would point to nothing.
    EXPECT_NE(window.viewerTexts[0].find("Factored Horizontal Force = 15.00\r\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(shown));
    EXPECT_TRUE(Doc().data.LRFDreportName.empty());
}

} // namespace

namespace {

TEST_F(Controller, BatchOpeningRunsAnEarlierFormatFromItsCurrentFormatTwin)
{
    Started();
    const std::string old = File("old.kn9d");
    // No answer is queued. Save asks before it converts an earlier format, but opening for a batch
    // does so by itself and only tells which file is run.
    ASSERT_TRUE(controller.OpenForBatch(old));
    EXPECT_EQ(Doc().data.FileName, (dir / "old.kn10d").string());
    EXPECT_EQ(Doc().data.FileVersion, CurrentFileVersion);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, old + " is of an earlier format: it is run from " + (dir / "old.kn10d").string() + ".");
    // Files opened for a batch stay out of the recent list, which the other openings fill.
    EXPECT_TRUE(Recent().empty());

    // A current-format file of that name is never replaced by the conversion.
    const std::string taken = File("taken.kn9d");
    File("taken.kn10d");
    EXPECT_FALSE(controller.OpenForBatch(taken));
    EXPECT_EQ(Shown().back().kind, MessageKind::Error);
}

} // namespace
