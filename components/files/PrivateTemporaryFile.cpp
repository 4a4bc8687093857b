/*
 * Creates one file in a fresh folder, rewrites it through a single open descriptor, and deletes
 * the folder with its contents on destruction. The constructor ends with a valid descriptor or
 * throws, so the other methods use it unchecked. No destructor runs after such a throw, so the
 * constructor removes the folder itself.
 */
#include "components/files/PrivateTemporaryFile.h"

#include "components/Exceptions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

PrivateTemporaryFile::PrivateTemporaryFile(const std::string& name)
{
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    std::string pattern = ((error ? fs::path("/tmp") : temporary) / "kalno-XXXXXX").string();
    // mkdtemp makes the folder with the permissions 0700.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw EInOutError("Cannot create a folder in " + fs::path(pattern).parent_path().string() + ": " +
                          std::strerror(errno));
    folder_ = pattern;
    path_ = folder_ / name;
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        // Removing the folder may change errno, so the reason open failed is kept first.
        const int failure = errno;
        ::rmdir(folder_.c_str());
        throw EInOutError("Cannot create file \"" + path_.string() + "\": " + std::strerror(failure));
    }
}

PrivateTemporaryFile::~PrivateTemporaryFile()
{
    ::close(fd_);
    // A writer given the path may have left files of its own beside it.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void PrivateTemporaryFile::Write(std::string_view bytes) const
{
    // Emptying the file first keeps a shorter text from leaving the tail of a longer earlier one.
    bool ok = ::ftruncate(fd_, 0) == 0;
    off_t offset = 0;
    while (ok && static_cast<std::size_t>(offset) < bytes.size()) {
        const ssize_t written = ::pwrite(fd_, bytes.data() + offset, bytes.size() - static_cast<std::size_t>(offset), offset);
        if (written < 0 && errno == EINTR)
            continue;
        ok = written > 0;
        // A partial write continues where it stopped: after 4096 of 10000 bytes, the next call
        // starts at offset 4096.
        offset += ok ? written : 0;
    }
    if (!ok)
        throw EInOutError("Cannot write file \"" + path_.string() + "\": " + std::strerror(errno));
}
