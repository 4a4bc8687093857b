/*
 * Holds an exclusive flock on an open folder descriptor; closing that descriptor in the destructor
 * gives the turn back.
 */
#include "components/files/FolderTurn.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

FolderTurn::FolderTurn(const std::filesystem::path& folder)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
}

FolderTurn::~FolderTurn()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool FolderTurn::TryTake()
{
    if (held_)
        return true;
    if (fd_ < 0) {
        held_ = true;
        return true;
    }
    int result;
    do
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    // Only EWOULDBLOCK, a lock held elsewhere, refuses the turn; another error counts as taken.
    held_ = result == 0 || errno != EWOULDBLOCK;
    return held_;
}
