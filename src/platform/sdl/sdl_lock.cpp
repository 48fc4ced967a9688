// The named lock between instances: a file held with flock, which the system
// drops when the holder dies. Another user must not be able to hang us or make
// us write through a link they planted, so the file lives in a folder of our
// own, is never opened through a symbolic link, and is waited for only
// briefly: without the lock the caller carries on.
#include "platform/sdl/sdl_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/platform.h"

namespace plat::sdl {
namespace {
bool Private(const std::string& dir) {
    struct stat st;
    return lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
           (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::string LockFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && Private(runtime)) return runtime;
    const char* tmp = std::getenv("TMPDIR");
    std::string own = std::string(tmp && *tmp ? tmp : "/tmp") + "/kelvora-" + std::to_string(geteuid());
    // An existing folder of that name may be someone else's: it is checked
    // like one we made.
    if (mkdir(own.c_str(), 0700) != 0 && errno != EEXIST) return "";
    return Private(own) ? own : "";
}
}  // namespace

std::string NamedLockPath(const char* name) {
    std::string path = LockFolder();
    if (path.empty()) return "";
    path += "/kelvora-lock-";
    // The name becomes part of a file name: keep only harmless characters.
    for (const char* p = name ? name : ""; *p; ++p) path += std::isalnum((unsigned char)*p) ? *p : '_';
    return path;
}
}  // namespace plat::sdl

namespace plat {
int NamedLockAcquire(const char* name) {
    std::string path = sdl::NamedLockPath(name);
    if (path.empty()) return -1;
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    // A holder that never lets go costs us a second, not the start.
    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + 1s;
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= giveUp) {
            close(fd);
            return -1;
        }
        std::this_thread::sleep_for(10ms);
    }
    return fd;
}

void NamedLockRelease(int handle) {
    if (handle < 0) return;
    flock(handle, LOCK_UN);
    close(handle);
}
}  // namespace plat
