/*
 * Supplies the file steps for replacing a file through a temporary one. CreateTemporary opens a
 * new file beside the target, WriteAndClose fills it, FlushToDisk brings the contents to the disk,
 * RenameOver puts it in place and SyncFolderOf makes the rename last. The flush must come before
 * the rename, or a crash could leave the final name on incomplete contents. FolderLock makes
 * cooperating programs take turns in a folder. Failures are returned, several with a reason built
 * from errno, so errno has to be read before another call changes it.
 */
#include "platform/own_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/fault_point.h"

namespace plat {
namespace {
std::string Reason(const std::string& name, int error) { return name + ": " + std::strerror(error); }

// Six characters that no other saver, before or after, is likely to pick;
// the exclusive creation settles the rare collision.
std::string RandomSuffix() {
    static unsigned long long state = 0;
    // Zero means not yet seeded; the shifts below never turn a nonzero state into zero. The
    // process number keeps two programs started at the same moment apart. The state is shared
    // without a lock, so calls must not overlap.
    if (state == 0)
        state = (unsigned long long)std::chrono::steady_clock::now().time_since_epoch().count() ^
                ((unsigned long long)getpid() << 32) ^ 0x9E3779B97F4A7C15ull;
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix;
    for (int k = 0; k < 6; ++k) {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        suffix += kLetters[state % (sizeof kLetters - 1)];
    }
    return suffix;
}
}  // namespace

std::string ReplaceRefusal(const std::string& path) {
    struct stat st;
    // lstat looks at the name itself, so a link is reported as a link and not as its target.
    if (lstat(path.c_str(), &st) != 0) return errno == ENOENT ? "" : Reason(path, errno);
    if (S_ISLNK(st.st_mode)) return path + " is a symbolic link, which is not replaced";
    if (S_ISDIR(st.st_mode)) return path + " is a folder";
    if (!S_ISREG(st.st_mode)) return path + " is not a regular file";
    if (st.st_uid != geteuid()) return path + " belongs to another user";
    // This has to be asked explicitly, because a rename needs write permission on the folder, not
    // on the file it replaces.
    if ((st.st_mode & S_IWUSR) == 0) return path + " is read-only";
    return "";
}

int CreateTemporary(const std::string& near, std::string* made, std::string* why) {
    mode_t mode = 0666;   // less the umask
    struct stat st;
    // A link or a folder at that name lends no permissions.
    const bool keepMode = lstat(near.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    for (int attempt = 0; attempt < 100; ++attempt) {
        *made = near + ".part-" + RandomSuffix();
        const int fd = open(made->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            // open takes the umask off the mode, so the old file's exact permissions are set
            // afterwards.
            if (keepMode) fchmod(fd, st.st_mode & 07777);
            return fd;
        }
        // Only a name already taken is worth another suffix; other errors would come back each
        // time.
        if (errno != EEXIST) break;
    }
    *why = Reason(near, errno);
    made->clear();
    return -1;
}

// Takes over fd and closes it on failure too. A true FaultPoint counts as a failed write, reported
// with the errno it leaves. Size 0 writes nothing and succeeds.
bool WriteAndClose(int fd, const void* bytes, size_t size, const std::string& name, std::string* why) {
    const char* at = static_cast<const char*>(bytes);
    bool ok = !FaultPoint();
    while (ok && size > 0) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped.
        const ssize_t n = write(fd, at, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so one is supplied for the message.
            if (n == 0) errno = EIO;
            ok = false;
            break;
        }
        at += n, size -= (size_t)n;
    }
    const int error = errno;
    // close can report a delayed write error, which counts if all went well until then. After an
    // earlier failure the saved errno is put back, so the first cause is the one reported.
    if (close(fd) != 0 && ok) ok = false;
    else errno = error;
    if (!ok) *why = Reason(name, errno);
    return ok;
}

// Needs one name for each path. After a failure the remaining files are still flushed, and the
// first failure in list order is reported.
bool FlushToDisk(const std::vector<std::string>& paths, const std::vector<std::string>& names, std::string* why) {
    std::vector<int> errors(paths.size(), 0);
    // Each thread writes only its own element of errors, so no lock is needed.
    auto flush = [&](size_t k) {
        const int fd = open(paths[k].c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 || fdatasync(fd) != 0) errors[k] = errno ? errno : EIO;
        if (fd >= 0) close(fd);
    };
    // The fault points are passed in order, before the flushes run.
    for (size_t k = 0; k < paths.size(); ++k)
        if (FaultPoint()) errors[k] = errno;
    constexpr size_t kAtOnce = 8;
    // Works in groups of eight, each joined before the next starts: 20 files go as 8, 8 and 4.
    for (size_t first = 0; first < paths.size(); first += kAtOnce) {
        std::vector<std::thread> flushers;
        for (size_t k = first; k < paths.size() && k < first + kAtOnce; ++k)
            if (errors[k] == 0) flushers.emplace_back(flush, k);
        for (std::thread& t : flushers) t.join();
    }
    for (size_t k = 0; k < paths.size(); ++k)
        if (errors[k] != 0) {
            *why = Reason(names[k], errors[k]);
            return false;
        }
    return true;
}

bool RenameOver(const std::string& from, const std::string& to, std::string* why) {
    *why = ReplaceRefusal(to);
    if (!why->empty()) return false;
    // A true FaultPoint skips the rename and leaves the target as it was.
    if (FaultPoint() || std::rename(from.c_str(), to.c_str()) != 0) {
        *why = Reason(to, errno);
        return false;
    }
    return true;
}

// "a/w" gives "a/" and "/w" gives "/". For a bare name the result is empty, which callers that
// open the folder turn into ".".
std::string FolderPart(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Works on the text alone and resolves no links: from /home/u, "saves/../w" becomes "/home/u/w". A
// working folder too long for the buffer also gives an empty result.
std::string AbsolutePath(const std::string& path) {
    std::string whole = path;
    if (path.empty() || path[0] != '/') {
        char here[4096];
        if (!getcwd(here, sizeof here)) return "";
        whole = std::string(here) + "/" + path;
    }
    // "a/./b" and "a/c/../b" are the same file as "a/b", remembered once.
    return std::filesystem::path(whole).lexically_normal().string();
}

bool MakePrivateFolders(const std::string& path) {
    // The search starts at 1 to pass over a leading slash: "/a/b" makes "/a", then "/a/b". Folders
    // that exist keep their mode.
    for (size_t slash = path.find('/', 1); ; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    // mkdir also says EEXIST for a plain file, so the result is checked; stat follows links, so a
    // link to a folder will do.
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A rename changes the folder, not the file's data, so the folder needs a flush of its own.
bool SyncFolderOf(const std::string& path) {
    const std::string folder = FolderPart(path);
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
}

bool IsOwnRegularFile(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid();
}

// A missing file gives false, as does a link or another user's file.
bool RemoveOwnFile(const std::string& path) {
    if (!IsOwnRegularFile(path)) return false;
    return unlink(path.c_str()) == 0;
}

// The list is unfiltered: it holds "." and ".." and folders as well as files.
std::vector<std::string> NamesBeside(const std::string& path) {
    std::vector<std::string> names;
    const std::string folder = FolderPart(path);
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = readdir(dir)) names.emplace_back(entry->d_name);
    closedir(dir);
    return names;
}

// Exclusive creation tests and takes the name in one step. The empty file stays until the caller
// replaces or removes it.
bool ReserveName(const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    close(fd);
    return true;
}

bool FolderLock::Acquire(const std::string& path, std::string* why) {
    // Dropping a lock already held keeps its descriptor from being lost when fd is overwritten.
    Release();
    const std::string folder = FolderPart(path).empty() ? "." : FolderPart(path);
    fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *why = Reason(folder, errno);
        return false;
    }
    // A save takes milliseconds; a holder that keeps the lock for seconds is
    // stuck, and we give up rather than hang.
    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    // The lock belongs to this opening of the folder, so a second FolderLock on it in the same
    // process waits as well. Asking without blocking is what makes the time limit possible.
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // A busy lock or an interrupting signal is tried again until the limit; other errors end
        // the wait at once.
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= giveUp) {
            *why = errno == EWOULDBLOCK ? folder + " is held by another program saving a world there"
                                        : Reason(folder, errno);
            Release();
            return false;
        }
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

void FolderLock::Release() {
    // Makes a second call harmless, as when the destructor follows an explicit Release.
    if (fd < 0) return;
    close(fd);   // drops the lock with it
    fd = -1;
}
}  // namespace plat
