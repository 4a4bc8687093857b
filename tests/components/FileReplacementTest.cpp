#include "components/BackgroundClose.h"
#include "components/Exceptions.h"
#include "components/files/FileReplacement.h"
#include "components/files/TextFile.h"
#include "tests/support/FailingSaves.h"
#include "tests/support/PlantedFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Names(const TempFolder& folder) { return Names(folder.Path()); }

mode_t ModeOf(const fs::path& path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

std::string Message(const std::vector<FileReplacement>& files)
{
    try {
        ReplaceFiles(files);
    } catch (const EInOutError& e) {
        return e.what();
    }
    return {};
}

} // namespace

// When one file of a set cannot be written (here a folder has its name) no file of the set is replaced,
// the message names that file, and no temporary file is left.
TEST(FileReplacement, ASetIsReplacedWholeOrNotAtAll)
{
    TempFolder folder;
    folder.WriteBytes("pile.kn10d", "old input");
    fs::create_directory(folder / "pile.kn10t");
    const std::string message = Message({{folder / "pile.kn10d", "new input"}, {folder / "pile.kn10t", "titles"}});
    EXPECT_EQ(message, "Cannot create file \"" + (folder / "pile.kn10t").string() + "\": it is not a plain file");
    EXPECT_EQ(folder.ReadBytes("pile.kn10d"), "old input");
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"pile.kn10d", "pile.kn10t"}));

    fs::remove(folder / "pile.kn10t");
    ReplaceFiles({{folder / "pile.kn10d", "new input"}, {folder / "pile.kn10t", "titles"}});
    EXPECT_EQ(folder.ReadBytes("pile.kn10d"), "new input");
    EXPECT_EQ(folder.ReadBytes("pile.kn10t"), "titles");
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"pile.kn10d", "pile.kn10t"}));
}

// A save of a pair fails at each of its system calls in turn (a full disc): the message names the file that
// was not saved, and no old file changes, unless the last replacement failed after the other file took its
// place, which the message then says. No temporary file is left. Files that need not be durable (the engine's
// outputs) do the same without the flush.
TEST(FileReplacement, EveryFailingSystemCallLeavesTheOldFilesOrSaysWhichWereSaved)
{
    struct Case {
        bool durable;
        // Create, mode, write, (flush,) close.
        int callsPerFile;
    };
    for (const Case& c : {Case{true, 5}, Case{false, 4}}) {
        SCOPED_TRACE(c.durable);
        TempFolder folder;
        const fs::path input = folder / "pile.kn10d";
        const fs::path titles = folder / "pile.kn10t";
        const auto writeOld = [&] {
            folder.WriteBytes("pile.kn10d", "old input");
            folder.WriteBytes("pile.kn10t", "old titles");
        };
        const auto named = [](const fs::path& file) { return "Cannot create file \"" + file.string() + "\": "; };
        writeOld();
        ::chmod(titles.c_str(), 0600);
        const int all = 2 * c.callsPerFile + 2;
        std::string message;
        const int calls = ForEachFailingFileCall(
            [&] { message = Message({{input, "new input", c.durable}, {titles, "new titles", c.durable}}); },
            [&](int n) {
                SCOPED_TRACE(n);
                EXPECT_NE(message.find("No space left on device"), std::string::npos) << message;
                EXPECT_EQ(Names(folder), (std::vector<std::string>{"pile.kn10d", "pile.kn10t"}));
                EXPECT_EQ(folder.ReadBytes("pile.kn10d"), "old input");
                const bool lastReplacement = n == all;
                EXPECT_EQ(folder.ReadBytes("pile.kn10t"), lastReplacement ? "new titles" : "old titles");
                // The calls of each file, then the replacements, the first file last.
                const bool inputNamed = n <= c.callsPerFile || lastReplacement;
                EXPECT_EQ(message.rfind(named(inputNamed ? input : titles), 0), 0u) << message;
                EXPECT_EQ(message.find("The other files were saved: \"" + titles.string() + "\"") != std::string::npos,
                          lastReplacement)
                    << message;
                writeOld();
            });
        EXPECT_EQ(calls, all);
        EXPECT_EQ(Names(folder), (std::vector<std::string>{"pile.kn10d", "pile.kn10t"}));
        EXPECT_EQ(folder.ReadBytes("pile.kn10d"), "new input");
        EXPECT_EQ(folder.ReadBytes("pile.kn10t"), "new titles");
        EXPECT_EQ(ModeOf(titles), 0600u);
    }
}

// A replaced file keeps its permissions; a new one gets the ordinary ones of a created file.
TEST(FileReplacement, PermissionsOfTheReplacedFileAreKept)
{
    TempFolder folder;
    const fs::path secret = folder.WriteBytes("secret.kn10d", "old");
    ::chmod(secret.c_str(), 0600);
    WriteWholeFile(secret, "new");
    EXPECT_EQ(ModeOf(secret), 0600u);
    EXPECT_EQ(folder.ReadBytes("secret.kn10d"), "new");

    const mode_t mask = ::umask(022);
    WriteWholeFile(folder / "fresh.kn10d", "text");
    ::umask(mask);
    EXPECT_EQ(ModeOf(folder / "fresh.kn10d"), 0644u);
}

// Saving the input through a symbolic link writes the file it points to and leaves the link; a link planted
// where a temporary file of a fixed name would have gone is not followed.
TEST(FileReplacement, LinksAreWrittenThroughAndNeverFollowedForTheTemporaryFile)
{
    TempFolder folder;
    fs::create_directory(folder / "real");
    folder.WriteBytes("real/pile.kn10d", "old");
    fs::create_symlink("real/pile.kn10d", folder / "link.kn10d");
    ReplaceFiles({{folder / "link.kn10d", "through the link", true, LinkHandling::WriteThrough}});
    EXPECT_TRUE(fs::is_symlink(folder / "link.kn10d"));
    EXPECT_EQ(folder.ReadBytes("real/pile.kn10d"), "through the link");

    const fs::path victim = folder.WriteBytes("victim", "precious");
    fs::create_symlink(victim, folder / "out.txt.~tmp");
    WriteWholeFile(folder / "out.txt", "text");
    EXPECT_EQ(folder.ReadBytes("victim"), "precious");
    EXPECT_EQ(folder.ReadBytes("out.txt"), "text");
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"link.kn10d", "out.txt", "out.txt.~tmp", "real", "victim"}));
}

// A durable file waits for the disk, which an empty one has nothing to give: it makes the calls of a file
// that need not be durable, and a file with bytes makes one more.
TEST(FileReplacement, OnlyFilesWithBytesWaitForTheDisk)
{
    TempFolder folder;
    auto calls = [&](const char* name, std::string_view bytes, bool durable) {
        FailingFileCall counting(1000);
        ReplaceFiles({{folder / name, bytes, durable}});
        EXPECT_EQ(folder.ReadBytes(name), bytes);
        return counting.Calls();
    };
    EXPECT_EQ(calls("empty.kn10t", "", true), calls("empty2.kn10t", "", false));
    EXPECT_EQ(calls("full.kn10t", "titles", true), calls("full2.kn10t", "titles", false) + 1);
}

// The bytes of a file given in parts arrive one part after the other, empty parts and all: a durable file's parts
// that cross the pieces of its write to the disk, and more parts than one system call takes. Parts cost no more
// calls than the same bytes whole while one call takes them all, and a failing call leaves the old file.
TEST(FileReplacement, PartsArriveInTheirOrder)
{
    TempFolder folder;
    const std::string large(700 * 1024, 'a');
    const std::string other(400 * 1024, 'b');
    std::vector<std::string> numbered;
    for (int i = 0; i < 3000; ++i)
        numbered.push_back(std::to_string(i) + (i % 7 == 0 ? "" : "\r\n"));
    const std::vector<std::string_view> manyParts(numbered.begin(), numbered.end());
    struct Case {
        const char* name;
        std::string_view bytes;
        std::vector<std::string_view> parts;
        bool durable;
    };
    for (const Case& c : std::vector<Case>{{"one.kn10p", "", {"plot"}, false},
                                           {"gaps.kn10p", "head\r\n", {"", "1 2\r\n", "", "3 4\r\n"}, false},
                                           {"durable.kn10p", "head", {large, "x", other, large}, true},
                                           {"large.kn10p", "", {large, other, large}, false},
                                           {"many.kn10p", "head", manyParts, false},
                                           {"manyDurable.kn10p", "", manyParts, true},
                                           {"none.kn10p", "", {}, true}}) {
        SCOPED_TRACE(c.name);
        std::string whole(c.bytes);
        for (const std::string_view part : c.parts)
            whole += part;
        const auto calls = [&](std::string_view bytes, std::span<const std::string_view> parts) {
            folder.WriteBytes(c.name, "old");
            FailingFileCall counting(1000000);
            ReplaceFiles({{folder / c.name, bytes, c.durable, LinkHandling::ReplaceLink,
                           StaleTemporarySweep::EachSave, parts}});
            EXPECT_EQ(folder.ReadBytes(c.name), whole);
            return counting.Calls();
        };
        const int inParts = calls(c.bytes, c.parts);
        if (c.parts.size() < 1000) {
            EXPECT_EQ(inParts, calls(whole, {}));
        }
        folder.WriteBytes(c.name, "old");
        const int all = ForEachFailingFileCall(
            [&] {
                Message({{folder / c.name, c.bytes, c.durable, LinkHandling::ReplaceLink, StaleTemporarySweep::EachSave,
                          c.parts}});
            },
            [&](int n) {
                SCOPED_TRACE(n);
                EXPECT_EQ(folder.ReadBytes(c.name), "old");
                EXPECT_EQ(Names(folder), std::vector<std::string>{c.name});
            });
        EXPECT_EQ(all, inParts);
        EXPECT_EQ(folder.ReadBytes(c.name), whole);
        fs::remove(folder / c.name);
    }
}

// A large replaced file is released after the save returns: every old file is closed in the end, however many
// saves replace one another, and a file larger than one part of a durable write arrives whole.
TEST(FileReplacement, ReplacedFilesAreAllReleased)
{
    const auto openFiles = [] {
        return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{});
    };
    TempFolder folder;
    std::string large(3 * 512 * 1024 + 17, 'a');
    for (std::size_t i = 0; i < large.size(); i += 4096)
        large[i] = static_cast<char>('0' + i / 4096 % 10);
    folder.WriteBytes("pile.kn10d", "old");
    folder.WriteBytes("pile.kn10o", "old");
    FinishBackgroundCloses();
    const auto before = openFiles();
    for (int i = 0; i < 20; ++i) {
        // Large and small texts in turn: old files of either size.
        large.back() = static_cast<char>('a' + i);
        const std::string text = i % 3 == 2 ? "save " + std::to_string(i) : large;
        ReplaceFiles({{folder / "pile.kn10d", text}, {folder / "pile.kn10o", text, false}});
        EXPECT_EQ(folder.ReadBytes("pile.kn10d"), text);
        EXPECT_EQ(folder.ReadBytes("pile.kn10o"), text);
    }
    FinishBackgroundCloses();
    EXPECT_EQ(openFiles(), before);
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"pile.kn10d", "pile.kn10o"}));
}

// A file the program derives from its input replaces whatever was planted at its name, a link to a file, a
// folder or a missing file outside, a hard link or a pipe, with a file of its own: nothing outside the
// folder changes, nothing is created there, and the new file takes none of the permissions found.
TEST(FileReplacement, DerivedFilesReplaceWhatIsPlantedAtTheirNames)
{
    struct Case {
        const char* name;
        void (*plant)(const fs::path& outside, const fs::path& name);
    };
    const Case cases[] = {
        {"link to a file", [](const fs::path& outside, const fs::path& name) { fs::create_symlink(outside / "victim", name); }},
        {"relative link", [](const fs::path&, const fs::path& name) { fs::create_symlink("../outside/victim", name); }},
        {"link to a missing file", [](const fs::path& outside, const fs::path& name) { fs::create_symlink(outside / "new", name); }},
        {"link to a folder", [](const fs::path& outside, const fs::path& name) { fs::create_symlink(outside, name); }},
        {"hard link", [](const fs::path& outside, const fs::path& name) { fs::create_hard_link(outside / "victim", name); }},
        {"pipe", [](const fs::path&, const fs::path& name) { ASSERT_EQ(::mkfifo(name.c_str(), 0666), 0); }},
    };
    for (const Case& c : cases)
        for (const bool durable : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (durable ? ", durable" : ""));
            TempFolder folder;
            const fs::path outside = folder / "outside";
            const fs::path project = folder / "project";
            fs::create_directories(outside);
            fs::create_directories(project);
            folder.WriteBytes("outside/victim", "precious");
            ::chmod((outside / "victim").c_str(), 0754);
            const auto before = FolderSnapshot(outside);
            const fs::path target = project / "pile.kn10o";
            c.plant(outside, target);

            const mode_t mask = ::umask(022);
            ReplaceFiles({{target, "report", durable}});
            ::umask(mask);

            EXPECT_EQ(FolderSnapshot(outside), before);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
            EXPECT_EQ(folder.ReadBytes("project/pile.kn10o"), "report");
            EXPECT_EQ(Names(project), std::vector<std::string>{"pile.kn10o"});
            if (std::string(c.name) != "hard link") {
                EXPECT_EQ(ModeOf(target), 0644u);
            }
        }
}

// What killed saves left in a target's folder goes with the next save there, durable or not: the temporary
// files of processes that ended, whichever target they were for. A save that still runs (another process, or
// this one) keeps its file, and so does whatever cannot be told to be a leftover: a name of another form, one
// that is not a plain file.
TEST(FileReplacement, TemporariesOfEndedSavesGoWithTheNextSave)
{
    TempFolder folder;
    const fs::path target = folder / "pile.kn10d";
    const pid_t live = StartProgram("sleep", "60");
    for (const bool durable : {true, false}) {
        SCOPED_TRACE(durable);
        folder.WriteBytes("pile.kn10d", "old");
        const fs::path ended = TemporaryNameOf(target, EndedProcessId());
        const fs::path ofAnother = TemporaryNameOf(folder / "other.kn10d", EndedProcessId());
        const fs::path running = TemporaryNameOf(target, live);
        const fs::path own = TemporaryNameBeside(target);
        const fs::path otherForm = folder / "pile.kn10d.~0123456789abcdef";
        const fs::path link = TemporaryNameOf(target, EndedProcessId());
        for (const fs::path& file : {ended, ofAnother, running, own, otherForm})
            folder.WriteBytes(file.filename().string(), "left");
        fs::create_symlink("pile.kn10d", link);

        ReplaceFiles({{target, "new", durable}});

        EXPECT_EQ(folder.ReadBytes("pile.kn10d"), "new");
        EXPECT_FALSE(fs::exists(fs::symlink_status(ended)));
        EXPECT_FALSE(fs::exists(fs::symlink_status(ofAnother)));
        for (const fs::path& kept : {running, own, otherForm, link})
            EXPECT_TRUE(fs::exists(fs::symlink_status(kept))) << kept;
        for (const fs::path& file : {running, own, otherForm, link})
            fs::remove(file);
    }
    ::kill(live, SIGKILL);
    ::waitpid(live, nullptr, 0);
}

// Files saved again and again (the engine's outputs) look for leftovers at the first save of this process into
// a folder: what an ended process left there goes then, though several threads make their first saves into
// several folders at once. A folder once swept, by whatever path it is named, is not read again by such saves;
// a save of the other kind still sweeps it.
TEST(FileReplacement, SavesOncePerProcessSweepEachFolderAtTheFirstSaveThere)
{
    std::vector<TempFolder> folders(4);
    std::vector<fs::path> ended;
    for (const TempFolder& folder : folders) {
        ended.push_back(TemporaryNameOf(folder / "pile.kn10o", EndedProcessId()));
        folder.WriteBytes(ended.back().filename().string(), "left");
    }
    std::vector<std::thread> savers;
    for (const TempFolder& folder : folders)
        savers.emplace_back([&folder] {
            for (const char* name : {"pile.kn10o", "pile.kn10p", "pile.kn10r"})
                ReplaceFiles({{folder / name, name, false, LinkHandling::ReplaceLink, StaleTemporarySweep::OncePerProcess}});
        });
    for (std::thread& saver : savers)
        saver.join();
    for (std::size_t i = 0; i < folders.size(); ++i) {
        EXPECT_EQ(Names(folders[i]), (std::vector<std::string>{"pile.kn10o", "pile.kn10p", "pile.kn10r"})) << i;
        EXPECT_EQ(folders[i].ReadBytes("pile.kn10p"), "pile.kn10p");
    }

    const fs::path later = TemporaryNameOf(folders[0] / "pile.kn10o", EndedProcessId());
    folders[0].WriteBytes(later.filename().string(), "left");
    ReplaceFiles({{folders[0].Path() / "." / "pile.kn10o", "again", false, LinkHandling::ReplaceLink,
                   StaleTemporarySweep::OncePerProcess}});
    EXPECT_TRUE(fs::exists(later));
    ReplaceFiles({{folders[0] / "pile.kn10o", "saved", false}});
    EXPECT_FALSE(fs::exists(later));
    EXPECT_EQ(folders[0].ReadBytes("pile.kn10o"), "saved");
}

// A save killed while it writes leaves its temporary file; the next save of the same target removes it.
TEST(FileReplacement, TheTemporaryOfAKilledSaveGoesWithTheNextSave)
{
    TempFolder folder;
    folder.WriteBytes("pile.kn10d", "old");
    const ReadDeadline deadline(30);
    const pid_t save = ::fork();
    ASSERT_GE(save, 0);
    if (save == 0) {
        ::alarm(10);
        SetFileWriteFaultHook([calls = 0]() mutable {
            if (++calls == 3)
                ::raise(SIGKILL);
            return 0;
        });
        ReplaceFiles({{folder / "pile.kn10d", std::string(1 << 20, 'n')}});
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(save, &status, 0), save);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_EQ(Names(folder).size(), 2u);
    EXPECT_EQ(folder.ReadBytes("pile.kn10d"), "old");

    ReplaceFiles({{folder / "pile.kn10d", "new"}});
    EXPECT_EQ(Names(folder), std::vector<std::string>{"pile.kn10d"});
    EXPECT_EQ(folder.ReadBytes("pile.kn10d"), "new");
}

// The temporary file's name says which process made it and stays unpredictable, and its length does not
// depend on the target's: a target of any name the folder takes, up to the longest, saves.
TEST(FileReplacement, TemporaryNamesCarryTheProcessAndARandomPart)
{
    TempFolder folder;
    const fs::path target = folder / "pile.kn10d";
    const fs::path first = TemporaryNameBeside(target);
    const std::string second = TemporaryNameBeside(target).filename().string();
    EXPECT_NE(first.filename().string(), second);
    EXPECT_EQ(first.parent_path(), folder.Path());
    EXPECT_TRUE(IsTemporaryName(first.filename().string())) << first;
    EXPECT_NE(first.filename().string().find("-" + std::to_string(::getpid()) + "-"), std::string::npos) << first;

    for (const std::size_t length : {230u, 237u, 238u, 250u, 255u}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'p');
        EXPECT_EQ(TemporaryNameBeside(folder / name).filename().string().size(), first.filename().string().size());
        folder.WriteBytes(name, "old");
        ReplaceFiles({{folder / name, "new", true}, {folder / (name.substr(0, length - 1) + "t"), "titles", false}});
        EXPECT_EQ(folder.ReadBytes(name), "new");
        ReplaceFiles({{folder / name, "again", false}});
        EXPECT_EQ(folder.ReadBytes(name), "again");
        fs::remove(folder / name);
        fs::remove(folder / (name.substr(0, length - 1) + "t"));
        EXPECT_TRUE(Names(folder).empty());
    }
}
