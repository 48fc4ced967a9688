/*
 * Starts a helper program with its standard input, and optionally its standard output, on pipes,
 * and waits a bounded time for it. RunHelper spawns it, Exchange moves the bytes both ways through
 * one poll loop, and WaitExit collects the status. Both of these work against the same deadline
 * and also stop on an end request. OnPath is a separate lookup that starts nothing.
 */
#include "platform/sdl/sdl_spawn.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/platform.h"

extern char** environ;

namespace plat {
namespace {
using Clock = std::chrono::steady_clock;

int MillisecondsLeft(Clock::time_point deadline) {
    // The cast drops fractions, so with 0.9 ms left this gives 0, which Exchange takes as the
    // deadline passed.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? (int)left : 0;
}

// Feeds the input and drains the output until both are done or the deadline
// passes, closing each end when it is done; how much of the input was taken.
size_t Exchange(int& toHelper, int& fromHelper, const std::vector<uint8_t>& input, std::string* output,
                size_t limit, Clock::time_point deadline) {
    size_t written = 0;
    char buffer[4096];
    while (toHelper >= 0 || fromHelper >= 0) {
        pollfd fds[2];
        int n = 0;
        // A closed end is -1 and is left out of the set, so fds holds one or two entries and the
        // loop below matches them by descriptor, not by index.
        if (toHelper >= 0) fds[n++] = {toHelper, POLLOUT, 0};
        if (fromHelper >= 0) fds[n++] = {fromHelper, POLLIN, 0};
        // A signal may land on another thread and leave poll asleep, so the
        // end request is looked at every tenth of a second.
        const int left = MillisecondsLeft(deadline);
        if (left == 0 || EndRequested() || (poll(fds, n, std::min(left, 100)) < 0 && errno != EINTR)) break;
        for (int i = 0; i < n; ++i) {
            if (!fds[i].revents) continue;
            if (fds[i].fd == toHelper) {
                ssize_t put = write(toHelper, input.data() + written, input.size() - written);
                if (put > 0) written += (size_t)put;
                if ((put < 0 && errno != EINTR && errno != EAGAIN) || written == input.size()) {
                    close(toHelper);   // a reader that stopped taking gets no more
                    toHelper = -1;
                }
            } else {
                ssize_t got = read(fromHelper, buffer, sizeof buffer);
                // Output past the limit is still read but dropped, so the helper doesn't stall on
                // a full pipe. With limit 10, 8 bytes held and 5 read, min(5, 11 - 8) appends 3;
                // at 11 bytes nothing more is added. The size test also keeps the subtraction from
                // wrapping.
                if (got > 0 && output->size() <= limit)
                    output->append(buffer, std::min((size_t)got, limit + 1 - output->size()));
                if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) {
                    close(fromHelper);
                    fromHelper = -1;
                }
            }
        }
    }
    return written;
}

// The exit status of the helper, or HelperTimedOut when it has not ended by
// the deadline.
int WaitExit(pid_t pid, Clock::time_point deadline) {
    for (;;) {
        int status = 0;
        pid_t got = waitpid(pid, &status, WNOHANG);
        // Asked before the deadline is looked at, so a helper that has already ended yields its
        // status even when Exchange used up the time.
        if (got == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        if (got < 0 && errno != EINTR) return 128;
        if (Clock::now() >= deadline || EndRequested()) return HelperTimedOut;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void CloseIfOpen(int fd) {
    if (fd >= 0) close(fd);
}
}  // namespace

bool OnPath(const char* program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string dirs = path;
    size_t start = 0;
    // The <= lets an empty last entry count: for "/bin:" start reaches 5, the length, and the
    // empty name is tried as the current folder.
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

int RunHelper(const std::vector<std::string>& args, const std::vector<uint8_t>& input, std::string* output,
              size_t outputLimit, int seconds) {
    if (args.empty()) return HelperNotStarted;
    int in[2] = {-1, -1}, out[2] = {-1, -1};
    // Without close-on-exec the helper would inherit the write end of its own input and never see
    // it end; the copies dup2 makes on 0 and 1 don't carry the flag.
    if (pipe2(in, O_CLOEXEC) != 0) return HelperNotStarted;
    if (output && pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return HelperNotStarted;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    if (output) posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);   // a group of its own, ended as one
    posix_spawnattr_setpgroup(&attributes, 0);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // The helper's ends must be closed here too: while out[1] stayed open in this process, reading
    // out[0] would never report the end.
    close(in[0]);
    CloseIfOpen(out[1]);
    if (spawned != 0) {
        close(in[1]);
        CloseIfOpen(out[0]);
        return HelperNotStarted;
    }
    int toHelper = in[1];
    if (input.empty()) {
        close(toHelper);
        toHelper = -1;
    } else {
        // Poll promises only some room, so a blocking write of a large input could hang past the
        // deadline.
        fcntl(toHelper, F_SETFL, O_NONBLOCK);
    }
    if (output) output->clear();

    // A reader that quits early must not end the program with SIGPIPE.
    sigset_t pipeSignal, old;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &old);
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    int fromHelper = out[0];
    const size_t taken = Exchange(toHelper, fromHelper, input, output, outputLimit, deadline);
    CloseIfOpen(toHelper);
    CloseIfOpen(fromHelper);
    timespec none{0, 0};
    // Takes a SIGPIPE left pending by a failed write; restoring the mask first would deliver it.
    while (sigtimedwait(&pipeSignal, nullptr, &none) > 0) {
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);

    int exitStatus = WaitExit(pid, deadline);
    if (exitStatus == HelperTimedOut) {
        // The group's id is the helper's pid, still unreaped after a timeout and so not reused.
        // The waitpid that follows leaves no zombie.
        kill(-pid, SIGKILL);
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    // Taken counts bytes accepted by the pipe. With 60 of 100 taken, exit status 0 becomes
    // HelperInputRefused, while status 1 is returned as it is.
    return exitStatus == 0 && taken < input.size() ? HelperInputRefused : exitStatus;
}

}  // namespace plat
