#include "app/MainController.h"

#include "AppFakes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class Controller : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("kalno_app_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        startFolder = fs::current_path();
        fs::current_path(dir);
        store.WriteString("Name", "Ann");
        store.WriteString("Company", "Office");
    }
    void TearDown() override
    {
        fs::current_path(startFolder);
        fs::remove_all(dir);
    }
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
    FakeDocument& Doc() { return static_cast<FakeDocument&>(controller.Document()); }
    std::vector<std::string> Recent()
    {
        std::vector<std::string> out;
        for (int i = 0; i < RecentFiles::Count(); ++i)
            if (!controller.Settings().recentFiles.Slot(i).caption.empty())
                out.push_back(controller.Settings().recentFiles.Slot(i).caption);
        return out;
    }

    fs::path dir, startFolder;
    ScriptedMessages messages;
    ScriptedFileDialogs dialogs;
    RecordingShell shell;
    MemorySettingsStore store;
    FakeDocuments documents;
    RecordingWindow window;
    MainController controller{{messages, dialogs, shell, store, documents, window}, "/opt/kalno"};
};

TEST_F(Controller, FirstStartAsksForTheUserAndMakesNewUSCSData)
{
    store.values.clear();
    Started();
    EXPECT_EQ(window.userQuestions, 1);
    EXPECT_EQ(controller.Settings().userName, "Ann Example");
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
    dialogs.openAnswer = OpenFileAnswer{a, 1};
    ASSERT_TRUE(controller.FileOpenClick());
    Doc().SetUnits(2);
    ASSERT_TRUE(controller.CloseQuery());
    controller.Close();

    MainController next{{messages, dialogs, shell, store, documents, window}, "/opt/kalno"};
    next.Start({});
    EXPECT_EQ(window.userQuestions, 0);
    EXPECT_EQ(next.Settings().recentFiles.Slot(0).caption, a);
    EXPECT_EQ(next.Caption(), "Kalno 2018.10.04 - New Kalno (SI units).kn10d");
    next.EnsureUnitsApplied();
    EXPECT_EQ(next.Document().Data().ConvergenceTolerance, 2.54e-7L);
    EXPECT_EQ(next.Document().Data().MaximumDeflectionLimit, 2.54L);
    EXPECT_EQ(next.UnitsStatusText(), "SI Units");
    EXPECT_EQ(next.DefaultNewFileName(), "New Kalno (SI units).kn10d");
}

TEST_F(Controller, CommandLineNames)
{
    const std::string pile = File("pile.kn10d");
    Started({(dir / "pile").string()});
    EXPECT_EQ(controller.Caption(), "Kalno 2018.10.04 - pile.kn10d");
    EXPECT_EQ(Recent(), (std::vector<std::string>{pile}));
    EXPECT_EQ(fs::current_path(), dir);
    ASSERT_EQ(documents.reads.size(), 1u);
    EXPECT_EQ(documents.reads[0].version, TKalnoVersion::KNvKalno10);
}

TEST_F(Controller, CommandLineFileMissingOrUnreadable)
{
    Started({(dir / "missing.kn10d").string()});
    EXPECT_EQ(controller.Caption(), "Kalno 2018.10.04 - New Kalno (USCS units).kn10d");
    EXPECT_TRUE(messages.shown.empty());

    MainController second{{messages, dialogs, shell, store, documents, window}, "/opt/kalno"};
    messages.answers = {MessageAnswer::Ok};
    second.Start({File("bad.kn10d", "unreadable")});
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(second.Caption(), "Kalno 2018.10.04 - New Kalno (USCS units).kn10d");
}

TEST_F(Controller, ABareCommandLineNameStaysBare)
{
    fs::create_directories(dir / "other");
    File("bare.kn10d");
    Started({"bare.kn10d"});
    EXPECT_EQ(Doc().data.FileName, "bare.kn10d");
    EXPECT_EQ(Recent(), (std::vector<std::string>{"bare.kn10d"}));
    EXPECT_EQ(fs::current_path(), dir);
}

TEST_F(Controller, OpenFailureKeepsDataCaptionAndRecentList)
{
    Started();
    const std::string good = File("good.kn10d");
    dialogs.openAnswer = OpenFileAnswer{good, 1};
    ASSERT_TRUE(controller.FileOpenClick());
    FakeDocument* before = &Doc();

    dialogs.openAnswer = OpenFileAnswer{File("bad.kn10d", "unreadable"), 1};
    messages.answers = {MessageAnswer::Ok};
    EXPECT_FALSE(controller.FileOpenClick());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(&Doc(), before);
    EXPECT_EQ(controller.Caption(), "Kalno 2018.10.04 - good.kn10d");
    EXPECT_EQ(Recent(), (std::vector<std::string>{good}));
}

TEST_F(Controller, OpenUsesTheChosenFilterAndReadsResultsBesideTheFile)
{
    Started();
    const std::string file = File("old.kn10d");
    File("old.kn10p");
    dialogs.openAnswer = OpenFileAnswer{file, 2};
    ASSERT_TRUE(controller.FileOpenClick());
    EXPECT_EQ(documents.reads.back().version, TKalnoVersion::KNvKalno9);
    EXPECT_EQ(controller.Settings().recentFiles.Slot(0).tag, 2);
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_EQ(dialogs.openRequests[0].title, "Open Kalno Data File");
    EXPECT_EQ(dialogs.openRequests[0].initialName, "*.kn10d");
    EXPECT_EQ(dialogs.openRequests[0].filters.size(), 6u);
    EXPECT_TRUE(controller.ShowOutput());
    EXPECT_FALSE(Doc().data.b_CaptionValid);  // no title file
    EXPECT_TRUE(controller.State().ResultsAvailable());

    // The recent file is read again with the format it was opened with.
    controller.FileNewClick();
    EXPECT_FALSE(controller.ShowOutput());
    ASSERT_TRUE(controller.FileMRUClick(0));
    EXPECT_EQ(documents.reads.back().version, TKalnoVersion::KNvKalno9);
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
    const std::vector<Case> cases = {
        {"unchanged", false, {}, true, false, true, 0},
        {"yes", true, {MessageAnswer::Yes}, true, false, true, 1},
        {"no", true, {MessageAnswer::No}, true, false, true, 0},
        {"cancel", true, {MessageAnswer::Cancel}, true, false, false, 0},
        {"yes on new data, save as cancelled", true, {MessageAnswer::Yes}, false, false, false, 0},
        {"yes on new data, saved as", true, {MessageAnswer::Yes}, false, true, true, 1},
    };
    for (const auto& c : cases) {
        MainController ctl{{messages, dialogs, shell, store, documents, window}, "/opt/kalno"};
        ctl.Start({});
        auto& doc = static_cast<FakeDocument&>(ctl.Document());
        if (c.hasFile)
            doc.data.FileName = (dir / "has.kn10d").string();
        doc.tablesChanged = c.changed;
        messages.answers = c.answers;
        if (c.saveAsGiven)
            dialogs.saveAnswer = (dir / "given.kn10d").string();
        EXPECT_EQ(ctl.QuerySaveChanges(), c.expected) << c.name;
        EXPECT_EQ(doc.saves, c.saves) << c.name;
        EXPECT_TRUE(ctl.CustomBarsFileRead()) << c.name;
        EXPECT_TRUE(messages.answers.empty()) << c.name;
    }
}

TEST_F(Controller, CancelOnNewKeepsDataAndClosingCanBeCancelled)
{
    Started();
    Doc().tablesChanged = true;
    FakeDocument* before = &Doc();
    messages.answers = {MessageAnswer::Cancel, MessageAnswer::Cancel};
    controller.FileNewClick();
    EXPECT_EQ(&Doc(), before);
    EXPECT_TRUE(controller.DataChanged());
    EXPECT_FALSE(controller.CloseQuery());
    EXPECT_TRUE(store.values.count("MRUitem0") == 0);
}

TEST_F(Controller, DataChangedCombinesTheFlagAndTheTables)
{
    Started();
    EXPECT_FALSE(controller.DataChanged());
    Doc().tablesChanged = true;
    EXPECT_TRUE(controller.DataChanged());
    controller.SetDataChanged(false);
    EXPECT_FALSE(Doc().tablesChanged);
    controller.SetDataChanged(true);
    EXPECT_TRUE(controller.DataChanged());
    EXPECT_FALSE(Doc().tablesChanged);
}

TEST_F(Controller, SaveOfNeverSavedDataRunsSaveAs)
{
    Started();
    dialogs.saveAnswer = (dir / "first.kn10d").string();
    ASSERT_TRUE(controller.FileSaveClick());
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(dialogs.saveRequests[0].title, "Save New Kalno (USCS units).kn10d As");
    EXPECT_EQ(dialogs.saveRequests[0].initialName, "New Kalno (USCS units)");
    EXPECT_EQ(dialogs.saveRequests[0].initialFolder, dir.string());
    EXPECT_TRUE(fs::exists(dir / "first.kn10d"));
    EXPECT_EQ(controller.Caption(), "Kalno 2018.10.04 - first.kn10d");
    EXPECT_EQ(Recent(), (std::vector<std::string>{(dir / "first.kn10d").string()}));
}

TEST_F(Controller, FailedSaveAsKeepsTheOldName)
{
    Started();
    Doc().data.FileName = (dir / "kept.kn10d").string();
    Doc().tablesChanged = true;
    Doc().failSave = true;
    dialogs.saveAnswer = (dir / "other.kn10d").string();
    messages.answers = {MessageAnswer::Ok};
    EXPECT_FALSE(controller.FileSaveAsClick());
    EXPECT_EQ(messages.shown.at(0).kind, MessageKind::Error);
    EXPECT_EQ(Doc().data.FileName, (dir / "kept.kn10d").string());
    EXPECT_TRUE(Recent().empty());
    EXPECT_TRUE(controller.DataChanged());
}

TEST_F(Controller, SavingAnOlderFormat)
{
    Started();
    const std::string old = File("pile.kn9d");
    dialogs.openAnswer = OpenFileAnswer{old, 2};
    ASSERT_TRUE(controller.FileOpenClick());

    messages.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
    ASSERT_TRUE(controller.FileSaveClick());
    EXPECT_EQ(messages.shown[0].text, "Saving " + old +
                                          " in Kalno Version 10 data file format.\r\rPress OK to save in Kalno "
                                          "Version 10 data file format.");
    EXPECT_EQ(messages.shown[1].text, "The input data file was saved.");
    EXPECT_TRUE(fs::exists(dir / "pile.kn10d"));
    EXPECT_EQ(Doc().data.FileVersion, TKalnoVersion::KNvKalno10);
    EXPECT_EQ(controller.Caption(), "Kalno 2018.10.04 - pile.kn10d");
    EXPECT_EQ(Recent().front(), (dir / "pile.kn10d").string());
}

TEST_F(Controller, OlderFormatCancelOpensSaveAsAndAnExistingTargetIsNotReplacedSilently)
{
    Started();
    dialogs.openAnswer = OpenFileAnswer{File("pile.kn9d"), 2};
    ASSERT_TRUE(controller.FileOpenClick());
    const std::string newer = File("pile.kn10d", "newer data");

    messages.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(controller.FileSaveClick());
    EXPECT_EQ(dialogs.saveRequests.size(), 1u);

    messages.answers = {MessageAnswer::Ok, MessageAnswer::No};
    EXPECT_FALSE(controller.FileSaveClick());
    EXPECT_EQ(dialogs.saveRequests.size(), 2u);
    std::ifstream in(newer);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "newer data");
}

TEST_F(Controller, DropOpensTheFirstFileOnly)
{
    Started();
    const std::string a = File("a.kn8d"), b = File("b.kn10d");
    EXPECT_TRUE(controller.OpenDroppedFiles({a, b, b}));
    ASSERT_EQ(documents.reads.size(), 1u);
    EXPECT_EQ(documents.reads[0].fileName, a);
    EXPECT_EQ(documents.reads[0].version, TKalnoVersion::knvKalno8);

    Doc().tablesChanged = true;
    messages.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(controller.OpenDroppedFiles({b}));
    EXPECT_EQ(documents.reads.size(), 1u);
    EXPECT_EQ(controller.Caption(), "Kalno 2018.10.04 - a.kn8d");
}

TEST_F(Controller, UpdateQuestionAndCheck)
{
    store.WriteBool("ShowUpdateQuery", true);
    store.WriteString("UpdateCheckAddress", "updates.example.org");
    window.wantUpdate = true;
    window.doNotShowAgain = true;
    Started();
    EXPECT_EQ(window.updateQuestions, 1);
    EXPECT_FALSE(controller.Settings().showUpdateQuery);
    ASSERT_EQ(shell.urls.size(), 1u);
    EXPECT_EQ(shell.urls[0], "https://updates.example.org/checkupdates/check/check.php?KALNO%3B2018.10.04%3B03%2F26%2F18");
    controller.Close();
    EXPECT_FALSE(std::get<bool>(store.values.at("ShowUpdateQuery")));
}

TEST_F(Controller, UpdateCheckWithoutAddressSaysSo)
{
    Started();
    messages.answers = {MessageAnswer::Ok};
    controller.DownloadUpdate();
    EXPECT_TRUE(shell.urls.empty());
    EXPECT_EQ(messages.shown.at(0).kind, MessageKind::Information);
    EXPECT_FALSE(UpdateCheckUrl("http://plain.example.org"));
    EXPECT_EQ(*UpdateCheckUrl(" https://u.example.org/base/ "),
              "https://u.example.org/base/checkupdates/check/check.php?KALNO%3B2018.10.04%3B03%2F26%2F18");
}

TEST_F(Controller, ViewingTextFiles)
{
    Started();
    const std::string input = File("p.kn10d");
    Doc().data.FileName = input;

    controller.ViewInputFile();  // the system's program for the file
    EXPECT_EQ(shell.documents, (std::vector<std::string>{input}));

    controller.Settings().wordProcessor = "/usr/bin/my editor";
    controller.ViewInputFile();
    EXPECT_EQ(shell.programs.back(), "/usr/bin/my editor");
    EXPECT_EQ(shell.programArguments.back(), (std::vector<std::string>{input}));

    messages.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
    controller.ViewOutputFile();  // no report: the editor is not started
    EXPECT_EQ(messages.shown.back().text, "No output file exists for viewing.");
    shell.succeed = false;
    controller.ViewInputFile();
    EXPECT_EQ(messages.shown.back().text,
              "An error occurred in starting the Word Processor. \r\rThe path to the Word Processor may not be "
              "valid. You may check the path string under Options Menu - Control Options");

    Doc().internalViewer = true;
    controller.ViewOutputFile();
    EXPECT_EQ(window.viewer.back(), (dir / "p.kn10o").string() + " | No output file exists for viewing.");
}

TEST_F(Controller, ManualsOpenDocumentsOnly)
{
    MainController ctl{{messages, dialogs, shell, store, documents, window}, dir.string()};
    ctl.Start({});
    File("Kalno2018Technical.pdf");
    ctl.OpenTechnicalManual();
    EXPECT_EQ(shell.documents, (std::vector<std::string>{(dir / "Kalno2018Technical.pdf").string()}));
    messages.answers = {MessageAnswer::Ok};
    ctl.OpenUsersManual();
    EXPECT_EQ(shell.documents.size(), 1u);
    EXPECT_EQ(messages.shown.at(0).kind, MessageKind::Error);
}

} // namespace
