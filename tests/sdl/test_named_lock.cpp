// The named lock between instances: kept in a folder only we can write, never
// opened through a planted link, and never waited for without end.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "platform/platform.h"
#include "platform/sdl/sdl_lock.h"
#include "support/scoped_env.h"
#include "support/test_folder.h"

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

class NamedLock : public ::testing::Test {
protected:
    // Run again by a test for each of its cases: the two folders made
    // afresh, and the variables (given back their own values at the end)
    // pointing at them.
    void SetUp() override {
        for (const auto& entry : fs::directory_iterator(base)) fs::remove_all(entry.path());
        ASSERT_EQ(mkdir(runtime.c_str(), 0700), 0);
        ASSERT_EQ(mkdir(tmp.c_str(), 0777), 0);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        setenv("TMPDIR", tmp.c_str(), 1);
    }
    static std::string Folder(const std::string& path) { return path.empty() ? "" : fs::path(path).parent_path(); }
    const std::string base = TestFolder(), runtime = base + "/runtime", tmp = base + "/tmp",
                      own = tmp + "/kelvora-" + std::to_string(geteuid());
    const ScopedEnv runtimeHome{"XDG_RUNTIME_DIR", runtime}, tmpHome{"TMPDIR", tmp};
};

TEST_F(NamedLock, TheFolderIsOursAlone) {
    enum Where { InRuntime, InOwn, Nowhere };
    struct Case {
        const char* what;
        std::function<void()> setUp;
        Where where;
    } cases[] = {
        {"a private runtime folder", [] {}, InRuntime},
        {"a runtime folder others may write", [this] { chmod(runtime.c_str(), 0777); }, InOwn},
        {"a runtime folder that is a link",
         [this] {
             // The folder behind the link is still private, so the link alone is the reason to
             // turn it down.
             fs::rename(runtime, base + "/real");
             fs::create_directory_symlink(base + "/real", runtime);
         },
         InOwn},
        {"no runtime folder", [] { unsetenv("XDG_RUNTIME_DIR"); }, InOwn},
        {"our own folder planted as a link",
         [this] {
             unsetenv("XDG_RUNTIME_DIR");
             // The link leads to a private folder of ours, so a check that followed it would find
             // nothing wrong.
             fs::create_directory_symlink(runtime, own);
         },
         Nowhere},
        {"our own folder open to others",
         [this] {
             unsetenv("XDG_RUNTIME_DIR");
             mkdir(own.c_str(), 0700);
             // mkdir's mode is cut by the umask; chmod sets the open mode exactly.
             chmod(own.c_str(), 0777);
         },
         Nowhere},
        {"our own folder planted as a file",
         [this] {
             unsetenv("XDG_RUNTIME_DIR");
             fs::copy_file("/proc/self/cmdline", own);
         },
         Nowhere},
    };
    for (const Case& c : cases) {
        // Each case changes folders and variables, so it starts from a new base. The fixture's own
        // TearDown clears up after the last one.
        TearDown();
        SetUp();
        c.setUp();
        std::string path = plat::sdl::NamedLockPath("Vexel(-1-0)");
        EXPECT_EQ(Folder(path), c.where == InRuntime ? runtime : c.where == InOwn ? own : "") << c.what;
        int handle = plat::NamedLockAcquire("Vexel(-1-0)");
        EXPECT_EQ(handle >= 0, c.where != Nowhere) << c.what;
        // Also reached with -1 in the Nowhere cases, so a release must accept a handle that was
        // not obtained.
        plat::NamedLockRelease(handle);
        if (c.where == InOwn) {
            struct stat st{};
            // lstat looks at the entry itself and would not follow a link put there.
            EXPECT_EQ(lstat(own.c_str(), &st), 0) << c.what << ": our folder is made";
            EXPECT_EQ(st.st_mode & 0777, 0700u) << c.what << ": our folder is made private";
        }
    }
    // As root a folder of someone else's can be planted too.
    if (geteuid() == 0) {
        TearDown();
        SetUp();
        unsetenv("XDG_RUNTIME_DIR");
        ASSERT_EQ(mkdir(own.c_str(), 0700), 0);
        // Giving a folder to another user takes root, hence the check above.
        ASSERT_EQ(chown(own.c_str(), 65534, 65534), 0);
        EXPECT_EQ(plat::sdl::NamedLockPath("x"), "") << "a folder owned by another user";
        EXPECT_EQ(plat::NamedLockAcquire("x"), -1);
    }
}

TEST_F(NamedLock, ALinkPlantedAsTheLockFileIsNotFollowed) {
    std::string path = plat::sdl::NamedLockPath("Vexel(-1-0)");
    ASSERT_EQ(Folder(path), runtime);
    // The target does not exist, so an open that followed the link would create it; that is what
    // the last check looks for.
    std::string victim = base + "/victim";
    fs::create_symlink(victim, path);
    EXPECT_EQ(plat::NamedLockAcquire("Vexel(-1-0)"), -1);
    EXPECT_FALSE(fs::exists(victim)) << "the lock made a file through the link";
}

TEST_F(NamedLock, AHeldLockIsWaitedForBrieflyAndTakenWhenFreed) {
    int holder = plat::NamedLockAcquire("busy");
    ASSERT_GE(holder, 0);
    // flock holds per open file, so a second acquire in this process competes
    // like another instance would.
    auto second = std::async(std::launch::async, [] { return plat::NamedLockAcquire("busy"); });
    // The future from std::async waits in its destructor, so leaving the test with the acquire
    // still stuck would hang it. The holder is released first for that reason.
    if (second.wait_for(20s) != std::future_status::ready) {
        plat::NamedLockRelease(holder);   // lets the waiting acquire end
        plat::NamedLockRelease(second.get());
        FAIL() << "the acquire waits for a held lock without end";
    }
    EXPECT_EQ(second.get(), -1) << "no lock while another holds it";

    // Freed during the wait: the retries take it.
    std::thread release([holder] {
        // Long enough for the acquire below to meet the held lock, and short enough to fall within
        // its wait.
        std::this_thread::sleep_for(100ms);
        plat::NamedLockRelease(holder);
    });
    int taken = plat::NamedLockAcquire("busy");
    // Joined before the test can end, since destroying a joinable thread terminates the program.
    release.join();
    EXPECT_GE(taken, 0);
    plat::NamedLockRelease(taken);
}
}  // namespace
