/*
 * Exercises the batch window: collecting input files, running them one after another, and saving
 * the log and the file list. The fixture places the test engine in a program folder and opens a
 * main form; each input gets a folder of its own with the engine's outcome beside it. Answers to
 * message boxes and file dialogs are queued before the click that needs them. The tests then
 * compare the boxes shown, the log lines and the files on disc, including saves in which a file
 * call is made to fail.
 */
#include "app/EngineLibrary.h"
#include "app/UserSettings.h"
#include "app/ui/AnalysisRunWindow.h"
#include "app/ui/BatchRunWindow.h"
#include "app/ui/ChildWindows.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainWindowFrame.h"
#include "app/ui/ModalRunner.h"
#include "components/ui/DataEdit.h"
#include "platform/DecimalSeparator.h"
#include "platform/TestServices.h"
#include "tests/support/FailingSaves.h"
#include "tests/support/TempFolder.h"

#include "../app/AppFakes.h"
#include "MainWindowTestSupport.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {


class BatchWindowFixture : public ::testing::Test {
protected:
    // The program folder has to exist before the engine is copied into it, and the user's name and
    // company are stored before the form is shown. Unlike a test that opens its own form, each
    // test here starts with one already running.
    BatchWindowFixture()
    {
        fs::create_directories(temp.Path() / "program");
        fs::copy_file(KALNO_TEST_ENGINE, temp.Path() / "program" / EngineLibraryFileName);
        services.settings.WriteValue(UserSettingsKey, "Name", "Ann");
        services.settings.WriteValue(UserSettingsKey, "Company", "Office");
        SetDecimalSeparator('.');
        original_ = fs::current_path();
        form = std::make_unique<MainForm>(MainForm::Context{documents, modal}, (temp.Path() / "program").string());
        form->FormShow({});
    }
    // A batch works in several folders, and the working folder is shared by the whole process, so
    // it is put back for the next test.
    ~BatchWindowFixture() override { fs::current_path(original_); }

    // An input file in a folder of its own, beside the test engine's control file for its outcome.
    std::string Input(const std::string& name, const std::string& text, const std::string& engine)
    {
        // The control file has a fixed name, so two inputs in one folder would share one outcome.
        // With a folder each, one batch can mix success and failure.
        fs::create_directories(temp.Path() / name);
        temp.WriteBytes(name + "/testengine.ctl", engine);
        return temp.WriteBytes(name + "/" + name + ".kn10d", text).string();
    }
    // Reads the lines from the text box, as the user sees them, not from the list behind it.
    // Splitting an empty text gives one empty line, so an empty log has size 1, not 0.
    std::vector<std::string> Log() const
    {
        const QString text = form->Windows().BatchForm().findChild<QPlainTextEdit*>("RunMessagesMemo")->toPlainText();
        std::vector<std::string> lines;
        for (const QString& line : text.split('\n'))
            lines.push_back(line.toStdString());
        return lines;
    }

    TempFolder temp;
    TestServices services;
    FakeDocuments documents;
    NoModal modal;
    // Declared after the services, documents and modal runner it works with, so it is destroyed
    // before them.
    std::unique_ptr<MainForm> form;

private:
    fs::path original_;
};

// The save question comes once before the batch; the file that cannot be read shows its box and the run goes
// on; the engine's outcomes are log lines; the closing box names the file that was not processed.
TEST_F(BatchWindowFixture, ThreeFilesRunToTheEndAndTheUnreadableOneIsNamed)
{
    // The control file of "bad" asks for success, so its failure can only come from reading the
    // input. "failing" can be read, and its error comes from the engine.
    const std::string bad = Input("bad", "KALNOP10\r\nunreadable\r\n", "0\n");
    const std::string failing = Input("failing", "KALNOP10\r\n", "150\n");
    const std::string good = Input("good", "KALNOP10\r\n", "0\n" + FixtureText("golden.kn10p"));
    // Only changed data brings up the save question, so the change is set by hand.
    form->Controller().SetDataChanged(true);

    form->Frame().Action("ToolsMenuBatchRunControls1")->trigger();
    TBatch_Mode_Controls_Form& batch = form->Windows().BatchForm();
    EXPECT_TRUE(batch.isVisible());
    services.fileDialogs.AnswerOpenFiles({bad, failing, good});
    batch.findChild<QPushButton*>("Add_File_BitBtn")->click();
    EXPECT_EQ(batch.findChild<QPlainTextEdit*>("File_List_Memo")->toPlainText().toStdString(),
              "File 1 : " + bad + "\nFile 2 : " + failing + "\nFile 3 : " + good);

    // The answer is queued before the click because the whole batch runs inside that click.
    services.messages.Answer(MessageAnswer::No); // the save question, once, before the batch
    batch.findChild<QPushButton*>("Run_All_BitBtn")->click();

    const auto& shown = services.messages.Messages();
    // The three boxes are the save question, the read error and the closing summary. The engine's
    // error for the second file gets a log line but no box of its own.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].kind, MessageKind::Confirmation);
    EXPECT_EQ(shown[1].kind, MessageKind::Error);
    EXPECT_NE(shown[1].text.find(bad), std::string::npos) << shown[1].text;
    // An engine error still counts as processed: "failing" and "good" make the 2, and only the
    // file that could not be read is listed.
    EXPECT_EQ(shown[2].text, "2 of 3 data files have been processed.\r\rThese files were not processed:\rFile 1 : " + bad);
    const std::vector<std::string> log = Log();
    // One line for each of the three files and one for the whole batch.
    ASSERT_EQ(log.size(), 4u);
    // The line of the file that did not run says why, as its box did.
    EXPECT_EQ(log[0], "File 1: " + LogLineText(shown[1].text));
    // As for a single run, the message number is the return code less 100: 150 becomes No. 50.
    EXPECT_EQ(log[1], "File 2 generated Input Error Message No. 50");
    // The time differs from run to run, so only the text before it is compared. The batch line is
    // matched by a pattern asking for three decimals.
    EXPECT_TRUE(log[2].starts_with("File 3 was processed without errors in ")) << log[2];
    EXPECT_TRUE(std::regex_match(log[3], std::regex(R"(2 of 3 data files have been processed in \d+\.\d{3} seconds\.)")));

    // The data loaded is the last file's, and the caption names it.
    EXPECT_FALSE(form->Windows().AnalysisRun().Batch().BatchRunActive);
    EXPECT_EQ(form->Controller().Document().Data().FileName, good);
    EXPECT_NE(form->windowTitle().toStdString().find("good.kn10d"), std::string::npos);
    EXPECT_TRUE(form->Results().Plots().pltDef.HasSomethingToDraw());
    // Batch files are not recent files.
    EXPECT_TRUE(form->Controller().Settings().recentFiles.Slot(0).caption.empty());
}

// A batch cancelled at the save question runs nothing and leaves the log of the batch before it.
TEST_F(BatchWindowFixture, CancelledSaveQuestionRunsNothingAndKeepsTheLastLog)
{
    const std::string good = Input("good", "KALNOP10\r\n", "0\n");
    form->Windows().BatchForm().FileList().Add({good});
    // The data is unchanged in this first batch, so no save question comes and one answer is
    // enough.
    services.messages.Answer(MessageAnswer::Ok); // the closing box
    form->Windows().BatchForm().Run_All_BitBtnClick();
    const std::vector<std::string> before = Log();
    // A file line and the closing line. With fewer, the comparison after the cancelled batch would
    // prove little.
    ASSERT_GE(before.size(), 2u);
    // The count of reads shows whether the cancelled batch touched an input file, which the log
    // alone could not tell.
    const std::size_t reads = documents.reads.size();

    form->Controller().SetDataChanged(true);
    services.messages.Clear();
    services.messages.Answer(MessageAnswer::Cancel);
    form->Windows().BatchForm().Run_All_BitBtnClick();
    EXPECT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_EQ(documents.reads.size(), reads);
    EXPECT_EQ(Log(), before);
    // The list behind the window must be kept too, not just the text in the box.
    EXPECT_EQ(form->Windows().AnalysisRun().Batch().RunMessagesMemo.size(), before.size());
}

TEST_F(BatchWindowFixture, DeleteByNumberAndSaveTheLog)
{
    TBatch_Mode_Controls_Form& batch = form->Windows().BatchForm();
    batch.FileList().Add({"a.kn10d", "b.kn10d"});
    // With two files listed, 5 is out of range. The message gives the current length of the list
    // as the limit.
    batch.FileNumberDataEdit()->setText("5");
    services.messages.Answer(MessageAnswer::Ok);
    batch.Delete_File_BitBtnClick();
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_EQ(services.messages.Messages()[0].text, "The file number to delete must be 2 or less.");
    // File numbers start at 1, so this removes a.kn10d and leaves b.kn10d.
    batch.FileNumberDataEdit()->setText("1");
    batch.Delete_File_BitBtnClick();
    EXPECT_EQ(batch.FileList().Files(), std::vector<std::string>{"b.kn10d"});

    // The log is set directly, since saving it needs no batch to have run. Each line, the last one
    // included, must end with CR LF in the file.
    form->Windows().AnalysisRun().Batch().RunMessagesMemo = {"File 1 was processed", "1 data files have been processed"};
    services.fileDialogs.AnswerSaveAs(FileDialogChoice{temp / "log.txt", 1});
    batch.Save_Log_File_ButtonClick();
    EXPECT_EQ(temp.ReadBytes("log.txt"), "File 1 was processed\r\n1 data files have been processed\r\n");
}

// The log and the file list, written when a write fails at any system call (a full disc): the old file stays,
// and the error names it.
TEST_F(BatchWindowFixture, AFailingWriteOfTheLogOrListKeepsTheOldFile)
{
    TBatch_Mode_Controls_Form& batch = form->Windows().BatchForm();
    batch.FileList().Add({"a.kn10d"});
    form->Windows().AnalysisRun().Batch().RunMessagesMemo = {"File 1 was processed"};
    // Both save commands share one course, so a member function pointer stands for each and the
    // loop below tests them alike.
    const std::vector<std::pair<std::string, void (TBatch_Mode_Controls_Form::*)()>> savers = {
        {"log.txt", &TBatch_Mode_Controls_Form::Save_Log_File_ButtonClick},
        {"list.txt", &TBatch_Mode_Controls_Form::Save_File_List_BitBtnClick}};
    for (const auto& [name, save] : savers) {
        SCOPED_TRACE(name);
        temp.WriteBytes(name, "old");
        ForEachFailingFileCall(
            [&, save = save, name = name] {
                // Every attempt opens the save dialog again and uses up one answer, so the answer
                // is queued inside the action.
                services.fileDialogs.AnswerSaveAs(FileDialogChoice{temp / name, 1});
                (batch.*save)();
            },
            [&, name = name](int n) {
                SCOPED_TRACE(n);
                EXPECT_EQ(temp.ReadBytes(name), "old");
                // A failing ASSERT leaves only this lambda, not the test, and so protects the two
                // lines that index the first message.
                ASSERT_EQ(services.messages.Messages().size(), 1u);
                EXPECT_EQ(services.messages.Messages()[0].kind, MessageKind::Error);
                EXPECT_NE(services.messages.Messages()[0].text.find((temp / name).string()), std::string::npos);
                // The next failing call must again find exactly one message.
                services.messages.Clear();
            });
        // After the failing rounds the last save has gone through: no error is left and the old
        // content is gone.
        EXPECT_TRUE(services.messages.Messages().empty());
        EXPECT_NE(temp.ReadBytes(name), "old");
    }
}

} // namespace
