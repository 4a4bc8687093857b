#include "components/files/TemporaryNames.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Prefix = ".kalno~";
constexpr std::size_t SpaceDigits = 8;
constexpr std::size_t RandomDigits = 16;

std::string RandomDigitsText()
{
    thread_local std::random_device device;
    std::uniform_int_distribution<unsigned long long> digits;
    char text[RandomDigits + 1];
    std::snprintf(text, sizeof text, "%016llx", digits(device));
    return text;
}

// The process space of this process: a pid names the same process only within one boot and one pid
// namespace. Nothing where the system does not say, and then no temporary is ever taken for stale.
std::optional<std::string> ProcessSpace()
{
    std::string boot;
    std::ifstream("/proc/sys/kernel/random/boot_id") >> boot;
    char space[256];
    const ssize_t length = ::readlink("/proc/self/ns/pid", space, sizeof space);
    if (boot.empty() || length <= 0)
        return std::nullopt;
    std::uint32_t hash = 2166136261u;
    for (const char c : boot + std::string(space, static_cast<std::size_t>(length))) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    char text[SpaceDigits + 1];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(hash));
    return std::string(text);
}

const std::optional<std::string>& ThisSpace()
{
    static const std::optional<std::string> space = ProcessSpace();
    return space;
}

std::string_view SpaceText() { return ThisSpace() ? std::string_view(*ThisSpace()) : "00000000"; }

bool AllOf(std::string_view text, std::string_view digits)
{
    return !text.empty() && text.find_first_not_of(digits) == std::string_view::npos;
}

// The process that made a temporary of the long form, when the name is one of this space.
std::optional<pid_t> MakerInThisSpace(std::string_view rest)
{
    if (!ThisSpace() || rest.size() < SpaceDigits + 2 + RandomDigits + 1)
        return std::nullopt;
    const std::string_view space = rest.substr(0, SpaceDigits);
    const std::string_view random = rest.substr(rest.size() - RandomDigits);
    const std::string_view pid = rest.substr(SpaceDigits + 1, rest.size() - SpaceDigits - RandomDigits - 2);
    if (space != *ThisSpace() || rest[SpaceDigits] != '-' || rest[rest.size() - RandomDigits - 1] != '-' ||
        !AllOf(random, "0123456789abcdef") || !AllOf(pid, "0123456789") || pid.size() > 9 || pid.front() == '0')
        return std::nullopt;
    return static_cast<pid_t>(std::stol(std::string(pid)));
}

bool Runs(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH; }

fs::path FolderOf(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : fs::path("."); }

} // namespace

fs::path TemporaryNameBeside(const fs::path& target)
{
    const std::string name = std::string(Prefix) + std::string(SpaceText()) + "-" + std::to_string(::getpid()) + "-" +
                             RandomDigitsText();
    return target.has_parent_path() ? target.parent_path() / name : fs::path(name);
}

bool IsTemporaryName(std::string_view fileName)
{
    return fileName.size() > Prefix.size() && fileName.substr(0, Prefix.size()) == Prefix;
}

void RemoveStaleTemporaries(const fs::path& target)
{
    if (!ThisSpace())
        return;
    const fs::path folder = FolderOf(target);
    DIR* entries = ::opendir(folder.c_str());
    if (!entries)
        return;
    const int folderFd = ::dirfd(entries);
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (!IsTemporaryName(name))
            continue;
        const std::optional<pid_t> maker = MakerInThisSpace(name.substr(Prefix.size()));
        if (!maker || Runs(*maker))
            continue;
        struct stat file {};
        if (::fstatat(folderFd, entry->d_name, &file, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(file.st_mode) &&
            file.st_uid == ::geteuid())
            ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::closedir(entries);
}

void RemoveStaleTemporariesOnce(const fs::path& target)
{
    if (!ThisSpace())
        return;
    // The outputs of a run go to one folder, one after another: a thread that named the folder by the same
    // path at its last save has it swept already, and asks the system nothing.
    thread_local std::string lastFolder;
    const fs::path folderPath = FolderOf(target);
    if (!lastFolder.empty() && folderPath.native() == lastFolder)
        return;
    struct stat folder {};
    if (::stat(folderPath.c_str(), &folder) != 0)
        return;
    // Never destroyed, so that a save on another thread while the process exits still finds it.
    static std::mutex guard;
    static auto* const swept = new std::set<std::pair<dev_t, ino_t>>;
    bool first = false;
    {
        const std::lock_guard<std::mutex> lock(guard);
        first = swept->emplace(folder.st_dev, folder.st_ino).second;
    }
    if (first)
        RemoveStaleTemporaries(target);
    lastFolder = folderPath.native();
}
