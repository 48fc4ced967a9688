// The named lock between instances: a file in the user's runtime folder held
// with flock, which the system drops when the holder dies.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/platform.h"

namespace plat {
int NamedLockAcquire(const char* name) {
    const char* dir = std::getenv("XDG_RUNTIME_DIR");
    std::string path = dir && *dir ? dir : "/tmp";
    path += "/kelvora-lock-";
    if (!dir || !*dir) path += std::to_string(getuid()) + "-";
    // The name becomes part of a file name: keep only harmless characters.
    for (const char* p = name ? name : ""; *p; ++p) path += std::isalnum((unsigned char)*p) ? *p : '_';
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    if (flock(fd, LOCK_EX) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}
void NamedLockRelease(int handle) {
    if (handle < 0) return;
    flock(handle, LOCK_UN);
    close(handle);
}
}  // namespace plat
