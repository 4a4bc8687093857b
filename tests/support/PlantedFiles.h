#pragma once

#include "components/TemporaryNames.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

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
