#pragma once

#include "components/files/TemporaryNames.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

extern char** environ;

// Everything in a folder and below it, each entry by its path in the folder: its kind, its permissions, what
// a link points to and what a file holds. Two snapshots are equal when nothing in the folder changed.
inline std::map<std::string, std::string> FolderSnapshot(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        struct stat st {};
        ::lstat(entry.path().c_str(), &st);
        std::string text = std::to_string(st.st_mode) + " ";
        if (S_ISLNK(st.st_mode)) {
            text += "-> " + fs::read_symlink(entry.path()).string();
        } else if (S_ISREG(st.st_mode)) {
            std::ifstream in(entry.path(), std::ios::binary);
            text += std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        }
        entries[fs::relative(entry.path(), folder).string()] = text;
    }
    return entries;
}

// A process started from a program on the path, ended by the test through its id.
inline pid_t StartProgram(const char* program, const char* argument)
{
    pid_t pid = -1;
    char* const arguments[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};
    EXPECT_EQ(::posix_spawnp(&pid, program, nullptr, nullptr, arguments, environ), 0);
    return pid;
}

// The id of a process that ran and has ended, as a killed save's process has.
inline pid_t EndedProcessId()
{
    const pid_t pid = StartProgram("true", nullptr);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return pid;
}

// A temporary file's name beside `target` as the process `pid` of this machine makes it.
inline std::filesystem::path TemporaryNameOf(const std::filesystem::path& target, pid_t pid)
{
    std::string name = TemporaryNameBeside(target).string();
    const std::string own = "-" + std::to_string(::getpid()) + "-";
    const std::size_t at = name.rfind(own);
    EXPECT_NE(at, std::string::npos) << name;
    if (at != std::string::npos)
        name.replace(at, own.size(), "-" + std::to_string(pid) + "-");
    return name;
}

// Ends the test binary when a read waits longer than `seconds` (a reader blocked on a pipe), so that a reader
// that blocks fails instead of holding the test run.
class ReadDeadline {
public:
    explicit ReadDeadline(unsigned seconds) { ::alarm(seconds); }
    ~ReadDeadline() { ::alarm(0); }
    ReadDeadline(const ReadDeadline&) = delete;
    ReadDeadline& operator=(const ReadDeadline&) = delete;
};

// What a reader meets at a file's name besides a plain file: a pipe no one writes, an endless device behind a
// link, a folder and a link to one. Each is made at `name` by `Plant`.
struct SpecialFile {
    const char* kind;
    void (*plant)(const std::filesystem::path& name);
};

inline const std::vector<SpecialFile>& SpecialFiles()
{
    static const std::vector<SpecialFile> files = {
        {"pipe", [](const std::filesystem::path& name) { ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); }},
        {"link to /dev/zero", [](const std::filesystem::path& name) { std::filesystem::create_symlink("/dev/zero", name); }},
        {"folder", [](const std::filesystem::path& name) { std::filesystem::create_directory(name); }},
        {"link to a folder", [](const std::filesystem::path& name) { std::filesystem::create_symlink("/", name); }},
    };
    return files;
}

// Runs `check` once for each special file in a fresh folder, under a deadline.
inline void ForEachSpecialFile(const std::function<void(const SpecialFile&, const TempFolder&)>& check)
{
    const ReadDeadline deadline(20);
    for (const SpecialFile& special : SpecialFiles()) {
        SCOPED_TRACE(special.kind);
        TempFolder folder;
        check(special, folder);
    }
}
