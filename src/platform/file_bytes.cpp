#include "platform/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace plat {
namespace {
bool Refuse(std::string* why, const std::string& reason) {
    *why = reason;
    return false;
}

// Reads to the end, at most limit + 1 bytes, so that a file grown past the
// limit while it is read is still found too large.
bool ReadAll(int fd, size_t limit, std::string* bytes, std::string* why) {
    char chunk[65536];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Refuse(why, std::string("it cannot be read (") + std::strerror(errno) + ")");
        if (n == 0) return true;
        if (bytes->size() + (size_t)n > limit) return Refuse(why, "it is larger than any world file");
        bytes->append(chunk, (size_t)n);
    }
}
}  // namespace

bool ReadRegularFile(const char* path, std::string* bytes, std::string* why, size_t limit) {
    bytes->clear();
    if (!path || !*path) return Refuse(why, "no file was named");
    // Without O_NONBLOCK, opening a FIFO waits until a writer opens it.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Refuse(why, std::string("it cannot be opened (") + std::strerror(errno) + ")");
    struct stat st;
    bool ok = false;
    if (fstat(fd, &st) != 0) Refuse(why, std::string("it cannot be examined (") + std::strerror(errno) + ")");
    else if (!S_ISREG(st.st_mode)) Refuse(why, "it is not a regular file");
    else if ((unsigned long long)st.st_size > limit) Refuse(why, "it is larger than any world file");
    else {
        try {
            bytes->reserve((size_t)st.st_size);
            ok = ReadAll(fd, limit, bytes, why);
        } catch (const std::bad_alloc&) {
            ok = Refuse(why, "there is not enough memory to read it");
        }
    }
    close(fd);
    if (!ok) bytes->clear();
    return ok;
}
}  // namespace plat
