// The clipboard: a device-independent bitmap goes to the desktop's clipboard as
// a BMP file through xclip, started directly (never through a shell).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"

extern char** environ;

namespace plat {
namespace {
// How long the helper may take to read the picture and end.
constexpr int kHelperSeconds = 3;

bool OnPath(const char* program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string dirs = path;
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        std::string file = (dir.empty() ? "." : dir) + "/" + program;
        if (access(file.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = (uint8_t)(v >> (8 * i));
}

// A BMP file is the bitmap with a 14-byte file header in front.
std::vector<uint8_t> BmpFile(const uint8_t* dib, size_t size) {
    std::vector<uint8_t> file(14 + size);
    uint32_t headerSize, coloursUsed;
    uint16_t bits;
    std::memcpy(&headerSize, dib, 4);
    std::memcpy(&bits, dib + 14, 2);
    std::memcpy(&coloursUsed, dib + 32, 4);
    uint32_t colours = bits <= 8 ? (coloursUsed ? coloursUsed : 1u << bits) : 0;
    file[0] = 'B';
    file[1] = 'M';
    Put32(file, 2, (uint32_t)file.size());
    Put32(file, 6, 0);
    Put32(file, 10, 14 + headerSize + colours * 4);
    std::memcpy(file.data() + 14, dib, size);
    return file;
}

using Clock = std::chrono::steady_clock;

int MillisecondsLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? (int)left : 0;
}

// Writes everything before the deadline; false on an error or when the
// reader stops taking.
bool WriteAll(int fd, const uint8_t* data, size_t size, Clock::time_point deadline) {
    // A reader that quits early must not end the program with SIGPIPE.
    sigset_t pipe, old;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, &old);
    bool ok = true;
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            pollfd writable{fd, POLLOUT, 0};
            if (errno == EAGAIN && poll(&writable, 1, MillisecondsLeft(deadline)) > 0) continue;
            ok = false;
            break;
        }
        data += n;
        size -= (size_t)n;
    }
    timespec none{0, 0};
    while (sigtimedwait(&pipe, nullptr, &none) > 0) {
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return ok;
}

// The exit status of the helper, or -1 when it has not ended by the deadline.
int WaitExit(pid_t pid, Clock::time_point deadline) {
    for (;;) {
        int status = 0;
        pid_t got = waitpid(pid, &status, WNOHANG);
        if (got == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        if (got < 0 && errno != EINTR) return 128;
        if (Clock::now() >= deadline) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
}  // namespace

// xclip takes the picture and leaves a process of its own behind to serve
// the clipboard, so it ends at once. One that hangs is given a few seconds,
// then ended with the processes it started.
bool ClipboardPutDib(const uint8_t* dib, size_t size) {
    if (!dib || size < 40 || !OnPath("xclip")) return false;
    std::vector<uint8_t> file = BmpFile(dib, size);
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);   // a group of its own, ended as one
    posix_spawnattr_setpgroup(&attributes, 0);
    char* argv[] = {(char*)"xclip", (char*)"-t", (char*)"image/bmp", (char*)"-selection", (char*)"clipboard", nullptr};
    pid_t pid;
    int spawned = posix_spawnp(&pid, "xclip", &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[0]);
    if (spawned != 0) {
        close(fds[1]);
        return false;
    }
    const auto deadline = Clock::now() + std::chrono::seconds(kHelperSeconds);
    fcntl(fds[1], F_SETFL, O_NONBLOCK);
    bool written = WriteAll(fds[1], file.data(), file.size(), deadline);
    close(fds[1]);
    int exitStatus = WaitExit(pid, deadline);
    if (exitStatus < 0) {
        kill(-pid, SIGKILL);
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    return written && exitStatus == 0;
}
}  // namespace plat
