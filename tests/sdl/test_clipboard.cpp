// The clipboard helper is a program we start; stand-ins for it on PATH show
// what we make of one that works, one that fails and ones that hang.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "support/file_bytes.h"
#include "support/scoped_env.h"
#include "support/test_folder.h"

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// An 8-bit bitmap: the 40-byte header, 256 colours and the pixel rows.
std::vector<uint8_t> Dib(int width, int height) {
    std::vector<uint8_t> dib(40 + 256 * 4 + (size_t)width * height, 0x5A);
    auto put = [&](size_t at, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) dib[at + i] = (uint8_t)(v >> (8 * i));
    };
    put(0, 40, 4);
    put(4, (uint32_t)width, 4);
    put(8, (uint32_t)height, 4);
    put(12, 1, 2);
    put(14, 8, 2);
    put(16, 0, 4);
    put(32, 0, 4);   // colours used: 0 = all 256
    return dib;
}

// Still running: a process that is gone or only waits to be reaped is not.
bool Running(pid_t pid) {
    std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
    size_t close = stat.rfind(')');
    return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z' && stat[close + 2] != 'X';
}

class Clipboard : public ::testing::Test {
protected:
    // The stand-in notes its process id, so that the test can end it.
    void FakeXclip(const std::string& body) {
        ASSERT_TRUE(WriteScript(dir + "/xclip", "echo $$ > \"$KELVORA_TEST_DIR/helper\"\n" + body));
    }
    pid_t Noted(const char* file) { return (pid_t)std::atoi(ReadFile(dir + "/" + file).c_str()); }
    // The call on a thread of its own, so that a hang fails the test instead
    // of stopping it: after 20 s the stand-in is ended, which lets the call
    // return.
    bool Put(const std::vector<uint8_t>& dib, bool* returned) {
        auto call = std::async(std::launch::async, [&] { return plat::ClipboardPutDib(dib.data(), dib.size()); });
        *returned = call.wait_for(20s) == std::future_status::ready;
        if (!*returned) {
            for (const char* file : {"child", "helper"})
                if (Noted(file) > 0) kill(Noted(file), SIGKILL);
        }
        return call.get();
    }
    const std::string dir = TestFolder();
    const ScopedEnv searchPath{"PATH", PathWithFirst(dir)}, testDir{"KELVORA_TEST_DIR", dir};
};

TEST_F(Clipboard, AHelperThatTakesThePictureGetsItAsABmpFile) {
    FakeXclip("cat > \"$KELVORA_TEST_DIR/taken\"");
    std::vector<uint8_t> dib = Dib(4, 2);
    bool returned = false;
    EXPECT_TRUE(Put(dib, &returned));
    std::string taken = ReadFile(dir + "/taken");
    ASSERT_EQ(taken.size(), 14 + dib.size());
    EXPECT_EQ(taken.substr(0, 2), "BM");
    EXPECT_EQ(std::memcmp(taken.data() + 14, dib.data(), dib.size()), 0);
}

TEST_F(Clipboard, AHelperThatFailsOrHangsIsAFailure) {
    struct Case { const char* what; const char* script; int width; } cases[] = {
        {"ends with an error", "cat > /dev/null; exit 1", 4},
        {"takes the picture and never ends",
         "cat > /dev/null; sleep 60 & echo $! > \"$KELVORA_TEST_DIR/child\"; wait", 4},
        // More than a pipe holds, so the writing itself would wait for ever.
        {"never reads", "sleep 60 & echo $! > \"$KELVORA_TEST_DIR/child\"; wait", 1024},
    };
    for (const Case& c : cases) {
        fs::remove(dir + "/child");
        fs::remove(dir + "/helper");
        FakeXclip(c.script);
        bool returned = false;
        EXPECT_FALSE(Put(Dib(c.width, 1024), &returned)) << c.what;
        EXPECT_TRUE(returned) << c.what << ": the helper was waited for without end";
        // The helper and what it started are ended.
        for (const char* file : {"helper", "child"}) {
            pid_t pid = Noted(file);
            if (pid <= 0) continue;
            for (int i = 0; i < 100 && Running(pid); ++i) std::this_thread::sleep_for(50ms);
            EXPECT_FALSE(Running(pid)) << c.what << ": the " << file << " process still runs";
        }
    }
}
}  // namespace
