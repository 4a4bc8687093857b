#pragma once

#include "app/AnalysisRun.h"
#include "app/EngineLibrary.h"
#include "components/files/TextFile.h"
#include "model/ProgramData.h"
#include "platform/DecimalSeparator.h"
#include "platform/TestServices.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Recorders of what the run asks of the program around it. All of them write to one event list, so a
// test sees the order of the steps.
struct RunEvents {
    std::vector<std::string> list;
    void Add(std::string event) { list.push_back(std::move(event)); }
};

class FakeRunDocument : public RunDocument {
public:
    explicit FakeRunDocument(RunEvents& events) : events_(events) {}

    TProgramData& Data() override { return data; }
    RunTableValues TableValues() const override { return tables; }
    bool FileSaveClick() override
    {
        events_.Add("save");
        if (data.FileName == DefaultUSCSFileName) {
            if (!saveAsName)
                return false;
            data.FileName = *saveAsName;
        }
        WriteWholeFile(data.FileName, "input data\r\n");
        ++saves;
        return true;
    }
    std::string DefaultNewFileName() const override { return DefaultUSCSFileName; }
    std::string UserName() const override { return userName; }
    std::string UserCompany() const override { return userCompany; }
    void SetDataChanged() override { changed = true; }

    TProgramData data;
    RunTableValues tables;
    std::optional<std::string> saveAsName; // the name the save dialog gives new data; none: cancelled
    std::string userName = "Jo Engineer";
    std::string userCompany = "Pile Works";
    int saves = 0;
    bool changed = false;

private:
    RunEvents& events_;
};

class FakeRunResults : public RunResults {
public:
    explicit FakeRunResults(RunEvents& events) : events_(events) {}
    void InitPlotData() override { events_.Add("init plots"); }
    bool ReadPlotData(const std::string& plotFile) override
    {
        events_.Add("read plots");
        readFile = plotFile;
        readText = std::filesystem::exists(plotFile) ? ReadWholeFile(plotFile) : std::string();
        return readSucceeds;
    }

    bool readSucceeds = true;
    std::string readFile;
    std::string readText;

private:
    RunEvents& events_;
};

class FakeRunWindow : public RunWindow {
public:
    explicit FakeRunWindow(RunEvents& events) : events_(events) {}
    void HideAll() override { events_.Add("hide all"); }
    bool DeactivateActiveMDIChild() override
    {
        events_.Add("deactivate child");
        return !refusedEntry;
    }
    bool refusedEntry = false;
    void BeginWait() override { events_.Add("begin wait"); }
    void BeginWaitForTurn() override
    {
        events_.Add("wait for turn");
        if (onWaitForTurn)
            onWaitForTurn();
    }
    std::function<void()> onWaitForTurn;
    void KeepPainted() override {}
    void EndWait() override { events_.Add("end wait"); }
    void RunEnded() override { events_.Add("run ended"); }
    void ShowResultsWindow(bool stiffness) override { events_.Add(stiffness ? "stiffness window" : "summary window"); }

private:
    RunEvents& events_;
};

// One input file in a folder of its own, run from another current folder with the test engine.
class AnalysisRunFixture : public ::testing::Test {
protected:
    AnalysisRunFixture()
        : dataFolder(temp.Path() / "data"), elsewhere(temp.Path() / "elsewhere"), document(events), results(events),
          window(events), context{document, results, window, services.messages, batch, KALNO_TEST_ENGINE}
    {
        std::filesystem::create_directories(dataFolder);
        std::filesystem::create_directories(elsewhere);
        original_ = std::filesystem::current_path();
        std::filesystem::current_path(elsewhere);
        document.data.FileName = (dataFolder / "pile.kn10d").string();
        document.tables.pileHeadLoads = {{1, 10, 0, 100}};
        SetDecimalSeparator('.');
    }
    ~AnalysisRunFixture() override
    {
        SetDecimalSeparator('.');
        std::filesystem::current_path(original_);
    }

    // The engine's return code and the plot file it writes (no lines: none).
    void Engine(int code, const std::vector<std::string>& plotLines = {"2 1 0"})
    {
        std::string text = std::to_string(code) + "\n";
        for (const std::string& line : plotLines)
            text += line + "\n";
        temp.WriteBytes("data/testengine.ctl", text);
    }
    std::string EngineLog() const { return temp.ReadBytes("data/testengine.log"); }
    std::filesystem::path PlotFile() const { return dataFolder / "pile.kn10p"; }
    bool NamesFileExists() const { return std::filesystem::exists(dataFolder / NamesFileName); }

    // A second run in the data folder, in a process of its own: it runs other.kn10d with the test engine, which
    // holds the run until ReleaseSecondRun. Returns when that engine call has begun.
    pid_t StartSecondRun()
    {
        temp.WriteBytes("data/testengine.hold", "");
        const pid_t child = ::fork();
        if (child == 0) {
            document.data.FileName = (dataFolder / "other.kn10d").string();
            CompRunClick(context);
            const bool ranItsOwn = results.readFile == (dataFolder / "other.kn10p").string() &&
                                   services.messages.Messages().empty();
            ::_exit(ranItsOwn ? 0 : 1);
        }
        for (int i = 0; i < 1000 && !std::filesystem::exists(dataFolder / "testengine.started"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(std::filesystem::exists(dataFolder / "testengine.started"));
        return child;
    }
    void ReleaseSecondRun() { std::filesystem::remove(dataFolder / "testengine.hold"); }
    // 0 when the second run ended having run its own input and shown nothing.
    static int SecondRunOutcome(pid_t child)
    {
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The state every path of the run must leave behind.
    void ExpectCleanedUp() const
    {
        EXPECT_FALSE(NamesFileExists());
        EXPECT_EQ(std::filesystem::current_path(), elsewhere);
    }

    TempFolder temp;
    std::filesystem::path dataFolder;
    std::filesystem::path elsewhere;
    TestServices services;
    RunEvents events;
    FakeRunDocument document;
    FakeRunResults results;
    FakeRunWindow window;
    BatchRunState batch;
    AnalysisRunContext context;

private:
    std::filesystem::path original_;
};
