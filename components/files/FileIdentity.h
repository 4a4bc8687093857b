#pragma once

#include <sys/types.h>

#include <ctime>
#include <filesystem>

// What stood at a path when the program read or wrote the file there: whether the path itself was a symbolic
// link (and which), and the file it named, with its size, its time of last change and its permissions. A save
// compares what stands at the path then with what stood there when the file was opened, so that it writes over
// nothing the user has not seen and never through a link that was not there.
struct FileIdentity {
    bool exists = false;
    bool link = false;
    dev_t linkDevice = 0;
    ino_t linkInode = 0;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec changed{};
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
};

// What stands at the path now. A dangling link counts as no file.
FileIdentity IdentifyFile(const std::filesystem::path& path);

// Whether the path stands for the same file, unchanged: the same link where there was one, the same file with the
// same size and time of change.
bool SameFile(const FileIdentity& then, const FileIdentity& now);

// Whether the path is the same symbolic link that it was.
bool SameLink(const FileIdentity& then, const FileIdentity& now);

// Whether the file's permissions give this user no right to write it (a file marked read-only). The user's
// privileges are not counted: a read-only file is one its owner marked so.
bool IsReadOnly(const FileIdentity& file);
