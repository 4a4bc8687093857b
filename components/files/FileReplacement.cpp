#include "components/files/FileReplacement.h"

#include "components/BackgroundClose.h"
#include "components/Exceptions.h"
#include "components/files/TemporaryNames.h"
#include "platform/FileWriteFaults.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

[[noreturn]] void CannotCreate(const fs::path& fileName, const std::string& reason, int error = 0)
{
    throw EFileWriteError("Cannot create file " + Quoted(fileName) + (reason.empty() ? "" : ": " + reason), error);
}

[[noreturn]] void CannotCreate(const fs::path& fileName, int error)
{
    CannotCreate(fileName, error ? std::strerror(error) : "", error);
}

// The file a name finally stands for: symbolic links followed, a dangling last link to where it points.
fs::path FinalTarget(const fs::path& fileName)
{
    fs::path path = fileName;
    std::error_code error;
    for (int hops = 0; fs::is_symlink(fs::symlink_status(path, error)); ++hops) {
        if (hops == 40)
            CannotCreate(fileName, "too many levels of symbolic links");
        const fs::path next = fs::read_symlink(path, error);
        if (error)
            CannotCreate(fileName, error.message());
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

// A durable file is written in parts of this size, each handed to the disk as soon as it is written.
constexpr std::size_t DurableChunk = 512 * 1024;

// The size from which a replaced file is released on the background thread.
constexpr off_t ReleasedLaterFrom = 256 * 1024;

// The system calls of a save, each of which a test can make fail (FileWriteFaults.h).
bool Faulted()
{
    const int error = FileWriteFault();
    if (error != 0)
        errno = error;
    return error != 0;
}

int OpenNew(const char* path) { return Faulted() ? -1 : ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666); }
int ChangeMode(int fd, mode_t mode) { return Faulted() ? -1 : ::fchmod(fd, mode); }
ssize_t WriteSome(int fd, const iovec* parts, std::size_t count)
{
    return Faulted() ? -1 : ::writev(fd, parts, static_cast<int>(count));
}
int Flush(int fd) { return Faulted() ? -1 : ::fsync(fd); }
int Close(int fd)
{
    const bool faulted = Faulted();
    const int failure = errno;
    if (::close(fd) != 0)
        return -1;
    errno = failure;
    return faulted ? -1 : 0;
}
int Rename(const char* from, const char* to) { return Faulted() ? -1 : ::rename(from, to); }
int Exchange(const char* a, const char* b)
{
    return Faulted() ? -1 : ::renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_EXCHANGE);
}

// One file of the set, from its temporary file to its place.
class PendingFile {
public:
    PendingFile(const fs::path& fileName, LinkHandling links)
        : requested_(fileName), target_(links == LinkHandling::WriteThrough ? FinalTarget(fileName) : fileName),
          links_(links)
    {
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    PendingFile(PendingFile&& other) noexcept
        : requested_(std::move(other.requested_)), target_(std::move(other.target_)),
          temporary_(std::move(other.temporary_)), links_(other.links_), durable_(other.durable_), exists_(other.exists_),
          releaseLater_(other.releaseLater_)
    {
        other.temporary_.clear();
    }
    ~PendingFile()
    {
        if (!temporary_.empty())
            ::unlink(temporary_.c_str());
    }

    const fs::path& Requested() const { return requested_; }

    void Write(std::string_view bytes, std::span<const std::string_view> parts, bool durable, StaleTemporarySweep sweep)
    {
        durable_ = durable;
        if (sweep == StaleTemporarySweep::OncePerProcess)
            RemoveStaleTemporariesOnce(target_);
        else
            RemoveStaleTemporaries(target_);
        struct stat existing {};
        // A name that is replaced is looked at itself; one written through, where its links lead.
        const bool exists = (links_ == LinkHandling::WriteThrough ? ::stat(target_.c_str(), &existing)
                                                                  : ::lstat(target_.c_str(), &existing)) == 0;
        const bool plain = exists && S_ISREG(existing.st_mode);
        exists_ = exists;
        releaseLater_ = plain && existing.st_size >= ReleasedLaterFrom;
        // Checked now, so that a folder of the name fails the set before any file is replaced. A link, a pipe or
        // a device at the name of a file that replaces what it finds goes as a name alone, and nothing of it
        // passes to the new file.
        if (exists && (links_ == LinkHandling::WriteThrough ? !plain : S_ISDIR(existing.st_mode)))
            CannotCreate(requested_, "it is not a plain file");
        int fd = -1;
        for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
            temporary_ = TemporaryNameBeside(target_);
            fd = OpenNew(temporary_.c_str());
            if (fd < 0 && errno != EEXIST) {
                const int failure = errno;
                temporary_.clear();
                CannotCreate(requested_, failure);
            }
        }
        if (fd < 0) {
            temporary_.clear();
            CannotCreate(requested_, "no temporary file could be created beside it");
        }
        bool ok = !plain || ChangeMode(fd, existing.st_mode & 07777) == 0;
        std::vector<iovec> left;
        left.reserve(1 + parts.size());
        std::size_t total = 0;
        for (std::size_t p = 0; p <= parts.size(); ++p) {
            const std::string_view part = p == 0 ? bytes : parts[p - 1];
            if (!part.empty())
                left.push_back({const_cast<char*>(part.data()), part.size()});
            total += part.size();
        }
        std::size_t next = 0; // the first part not written whole
        std::size_t done = 0;
        std::size_t started = 0;
        while (ok && next < left.size()) {
            // The parts of one call, a durable file's up to DurableChunk bytes, the last of them cut short there.
            const std::size_t count = std::min<std::size_t>(left.size() - next, IOV_MAX);
            std::vector<iovec> call(left.begin() + static_cast<std::ptrdiff_t>(next),
                                    left.begin() + static_cast<std::ptrdiff_t>(next + count));
            std::size_t asked = 0;
            std::size_t used = 0;
            while (used < call.size() && (!durable || asked < DurableChunk)) {
                if (durable)
                    call[used].iov_len = std::min(call[used].iov_len, DurableChunk - asked);
                asked += call[used++].iov_len;
            }
            const ssize_t written = WriteSome(fd, call.data(), used);
            if (written < 0 && errno == EINTR)
                continue;
            ok = written > 0;
            if (ok) {
                done += static_cast<std::size_t>(written);
                for (auto rest = static_cast<std::size_t>(written); rest > 0;) {
                    const std::size_t taken = std::min(rest, left[next].iov_len);
                    left[next].iov_base = static_cast<char*>(left[next].iov_base) + taken;
                    left[next].iov_len -= taken;
                    rest -= taken;
                    next += left[next].iov_len == 0 ? 1 : 0;
                }
                // The disk starts on what is written while the rest is copied, so that the flush below waits
                // for the last part only. A request the system refuses changes nothing: the flush still
                // writes all and reports what fails.
                if (durable && done < total) {
                    ::sync_file_range(fd, static_cast<off_t>(started), static_cast<off_t>(done - started),
                                      SYNC_FILE_RANGE_WRITE);
                    started = done;
                }
            }
        }
        int failure = ok ? 0 : errno;
        // A file of no bytes has nothing to flush: after a crash its name gives the old file or an empty one,
        // with the flush as without it, and the wait for the disk is the longest part of a save.
        if (ok && durable && total != 0 && Flush(fd) != 0) {
            ok = false;
            failure = errno;
        }
        if (Close(fd) != 0 && ok) {
            ok = false;
            failure = errno;
        }
        if (!ok)
            CannotCreate(requested_, failure);
    }

    // Takes the target's place; false when the system refuses. A large old file is held open meanwhile, so that
    // losing its name does not free its storage in this call (BackgroundClose.h); a small one frees quicker
    // than the hand-over to another thread takes.
    bool Replace()
    {
        const int old = releaseLater_ ? ::open(target_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC) : -1;
        const bool replaced = !durable_ && exists_ ? ReplaceAside() : Rename(temporary_.c_str(), target_.c_str()) == 0;
        const int failure = errno;
        if (replaced)
            CloseInBackground(old);
        else if (old >= 0)
            ::close(old);
        if (!replaced) {
            errno = failure;
            return false;
        }
        temporary_.clear();
        return true;
    }

private:
    // A file system may flush the new text to the disk when it replaces an existing file by a rename, which is
    // the wait a file that need not be durable skips: the new file and the old one swap names in one step, and
    // the old one goes. Where the system cannot swap, the old file moves aside first, the new one takes a free
    // name, and the old one goes; should the second step fail, the old file comes back.
    bool ReplaceAside()
    {
        if (Exchange(temporary_.c_str(), target_.c_str()) == 0) {
            ::unlink(temporary_.c_str());
            return true;
        }
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
            return false;
        const fs::path aside = TemporaryNameBeside(target_);
        if (Rename(target_.c_str(), aside.c_str()) != 0)
            return false;
        if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
            const int failure = errno;
            ::rename(aside.c_str(), target_.c_str());
            errno = failure;
            return false;
        }
        ::unlink(aside.c_str());
        return true;
    }

    fs::path requested_;
    fs::path target_;
    fs::path temporary_;
    LinkHandling links_;
    bool durable_ = true;
    bool exists_ = false;
    bool releaseLater_ = false;
};

} // namespace

void ReplaceFiles(const std::vector<FileReplacement>& files)
{
    std::vector<PendingFile> pending;
    pending.reserve(files.size());
    for (const FileReplacement& file : files) {
        pending.emplace_back(file.fileName, file.links);
        pending.back().Write(file.bytes, file.parts, file.durable, file.sweep);
    }
    std::string saved;
    for (std::size_t i = pending.size(); i-- > 0;) {
        if (!pending[i].Replace()) {
            const int failure = errno;
            std::string message =
                "Cannot create file " + Quoted(pending[i].Requested()) + ": " + std::strerror(failure);
            if (!saved.empty())
                message += ". The other files were saved: " + saved;
            throw EFileWriteError(message, failure);
        }
        saved += (saved.empty() ? "" : ", ") + Quoted(pending[i].Requested());
    }
}
