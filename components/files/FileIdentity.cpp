/*
 * Takes a snapshot of what a path names and compares two such snapshots. IdentifyFile looks first
 * at the path itself, then through a link at its target. SameFile and IsReadOnly use the stored
 * fields without going back to the disk, so their answers are as old as the snapshots.
 */
#include "components/files/FileIdentity.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

FileIdentity IdentifyFile(const std::filesystem::path& path)
{
    FileIdentity identity;
    struct stat own {};
    if (::lstat(path.c_str(), &own) != 0)
        return identity;
    identity.link = S_ISLNK(own.st_mode);
    if (identity.link) {
        identity.linkDevice = own.st_dev;
        identity.linkInode = own.st_ino;
    }
    struct stat file = own;
    // A dangling link leaves here with its link fields set but exists false, so SameFile still
    // tells it from a free name.
    if (identity.link && ::stat(path.c_str(), &file) != 0)
        return identity;
    identity.exists = true;
    identity.device = file.st_dev;
    identity.inode = file.st_ino;
    identity.size = file.st_size;
    identity.changed = file.st_mtim;
    identity.mode = file.st_mode;
    identity.owner = file.st_uid;
    identity.group = file.st_gid;
    return identity;
}

bool SameLink(const FileIdentity& then, const FileIdentity& now)
{
    return then.link && now.link && then.linkDevice == now.linkDevice && then.linkInode == now.linkInode;
}

bool SameFile(const FileIdentity& then, const FileIdentity& now)
{
    // Mode and owner are not compared: a chmod alone leaves the file the same.
    return then.exists == now.exists && then.link == now.link && (!then.link || SameLink(then, now)) &&
           then.device == now.device && then.inode == now.inode && then.size == now.size &&
           then.changed.tv_sec == now.changed.tv_sec && then.changed.tv_nsec == now.changed.tv_nsec;
}

bool IsReadOnly(const FileIdentity& file)
{
    if (!file.exists)
        return false;
    // The owner's bit alone decides for the owner: mode 0464 is read-only to them though the group
    // may write.
    if (file.owner == ::geteuid())
        return (file.mode & S_IWUSR) == 0;
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    const int count = ::getgroups(static_cast<int>(groups.size()), groups.data());
    bool member = file.group == ::getegid();
    for (int i = 0; i < count && !member; ++i)
        member = groups[static_cast<std::size_t>(i)] == file.group;
    return (file.mode & (member ? S_IWGRP : S_IWOTH)) == 0;
}
