#include "app/BatchRun.h"

#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/TestServices.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

BatchFileList ListOf(std::vector<std::string> names)
{
    BatchFileList list;
    list.Add(names);
    return list;
}

TEST(BatchFileList, DeleteFileNo)
{
    struct Case {
        std::vector<std::string> files;
        Real number;
        std::vector<std::string> after;
        std::string message;
    };
    const Case cases[] = {
        {{"a", "b", "c"}, 3, {"a", "b"}, ""},
        {{"a", "b", "c"}, 1, {"b", "c"}, ""},
        {{"a", "b", "c"}, 2.5L, {"a", "c"}, ""}, // halves round to even
        {{"a", "b", "c"}, 4, {"a", "b", "c"}, "The file number to delete must be 3 or less."},
        {{}, 1, {}, "The file number to delete must be 0 or less."},
    };
    for (const Case& c : cases) {
        BatchFileList list = ListOf(c.files);
        const auto message = list.DeleteFileNo(c.number);
        EXPECT_EQ(list.Files(), c.after);
        EXPECT_EQ(message.value_or(""), c.message);
    }
}

TEST(BatchFileList, ListFilesDisplayAndCapacity)
{
    TempFolder temp;
    BatchFileList list;
    EXPECT_EQ(list.ReadListFile(temp.WriteBytes("list.txt", "/p/a.kn10d\r\n/p/b c.kn10d\n\n")), 0);
    EXPECT_EQ(list.Files(), (std::vector<std::string>{"/p/a.kn10d", "/p/b c.kn10d", ""})); // a last empty line is an entry
    EXPECT_EQ(list.DisplayLines(), (std::vector<std::string>{"File 1 : /p/a.kn10d", "File 2 : /p/b c.kn10d", "File 3 : "}));
    EXPECT_EQ(list.CountLabel(), "Number of files = 3");
    list.SaveListFile(temp / "saved.txt");
    EXPECT_EQ(temp.ReadBytes("saved.txt"), "/p/a.kn10d\r\n/p/b c.kn10d\r\n\r\n");
    EXPECT_EQ(list.ReadListFile(temp.WriteBytes("empty.txt", "")), 0);
    EXPECT_EQ(list.BatchFileCount(), 0);

    EXPECT_EQ(list.Add(std::vector<std::string>(105, "x")), 5);
    EXPECT_EQ(list.BatchFileCount(), MaxBatchFiles);
}

// A host whose files are named for what happens to them.
class FakeHost : public BatchRunHost {
public:
    explicit FakeHost(BatchRunState& batch) : batch_(batch) {}
    bool OpenForBatch(const std::string& fileName) override
    {
        opened.push_back(fileName);
        current = fileName;
        if (fileName == "unreadable") {
            Services::Messages().Error("INPUT DATA ERROR\rin unreadable");
            return false;
        }
        return true;
    }
    void RunAnalysis() override
    {
        activeDuringRun.push_back(batch_.BatchRunActive);
        if (current == "throws")
            throw std::runtime_error("engine exploded");
        // A question of the run is answered as a closed box would answer it.
        answers.push_back(Services::Messages().Confirm("Continue?", MessageButtons::YesNo));
        batch_.RunMessagesMemo.push_back("File " + std::to_string(batch_.BatchFileNumber) + " ran " + current);
    }

    std::vector<std::string> opened;
    std::vector<bool> activeDuringRun;
    std::vector<MessageAnswer> answers;
    std::vector<int> progress;
    std::string current;

private:
    BatchRunState& batch_;
};

// Runs every file of the list as the batch window does, the files done counted after each.
std::string RunEveryFile(const BatchFileList& list, BatchRunState& batch, FakeHost& host)
{
    BatchRun run(list, batch, host);
    while (run.RunNextFile())
        host.progress.push_back(run.FilesDone());
    return run.Finish();
}

// Every file is run whatever the one before it did; the boxes of a file that cannot be opened, of a failed
// run and of a question appear and wait, the log keeps a line of each, and the closing text counts the
// files processed and names those that were not.
TEST(BatchRun, EveryFileIsRunAndThoseNotProcessedAreNamed)
{
    TestServices services;
    BatchRunState batch;
    batch.RunMessagesMemo = {"old line"};
    FakeHost host(batch);
    services.messages.Answer(MessageAnswer::Yes);
    const std::string done = RunEveryFile(ListOf({"unreadable", "throws", "good"}), batch, host);

    ASSERT_EQ(services.messages.Messages().size(), 3u);
    EXPECT_EQ(services.messages.Messages()[0].text, "INPUT DATA ERROR\rin unreadable");
    EXPECT_EQ(services.messages.Messages()[1].kind, MessageKind::Error);
    EXPECT_EQ(services.messages.Messages()[1].text, "engine exploded");
    EXPECT_EQ(services.messages.Messages()[2].text, "Continue?");
    EXPECT_EQ(done, "1 of 3 data files have been processed.\r\rThese files were not processed:\r"
                    "File 1 : unreadable\rFile 2 : throws");
    EXPECT_EQ(host.opened, (std::vector<std::string>{"unreadable", "throws", "good"}));
    EXPECT_EQ(host.activeDuringRun, (std::vector<bool>{true, true}));
    EXPECT_EQ(host.answers, (std::vector<MessageAnswer>{MessageAnswer::Yes}));
    EXPECT_EQ(host.progress, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(batch.BatchRunActive);
    ASSERT_EQ(batch.RunMessagesMemo.size(), 4u);
    EXPECT_EQ(batch.RunMessagesMemo[0], "File 1: INPUT DATA ERROR in unreadable"); // the words of its box
    EXPECT_EQ(batch.RunMessagesMemo[1], "File 2: engine exploded");
    EXPECT_EQ(batch.RunMessagesMemo[2], "File 3 ran good");
    EXPECT_TRUE(std::regex_match(batch.RunMessagesMemo[3],
                                 std::regex(R"(1 of 3 data files have been processed in \d+\.\d{3} seconds\.)")))
        << batch.RunMessagesMemo[3];

    // With every file opened and run, the text says all were processed.
    services.messages.Answer(MessageAnswer::No);
    EXPECT_EQ(RunEveryFile(ListOf({"good"}), batch, host), "All 1 data files have been processed.");
    EXPECT_TRUE(std::regex_match(batch.RunMessagesMemo.back(),
                                 std::regex(R"(1 data files have been processed in \d+\.\d{3} seconds\.)")));
}

TEST(BatchRun, AnEmptyListRunsNothingAndClearsTheLog)
{
    TestServices services;
    BatchRunState batch;
    batch.RunMessagesMemo = {"old line"};
    FakeHost host(batch);
    EXPECT_EQ(RunEveryFile(BatchFileList{}, batch, host), "");
    EXPECT_TRUE(batch.RunMessagesMemo.empty());
    EXPECT_TRUE(host.opened.empty());
}

} // namespace
