// The process may end through exit() from anywhere (a library's fatal error
// handler does): the audio thread must stop before the destructors free
// what it reads, and exit must not wait for a lock the program holds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/platform.h"

namespace {
std::atomic<bool> destroyed{false};

// Stands for the sound slots' samples: made before the device opens, as
// every process-wide table is.
struct Samples {
    ~Samples() {
        destroyed = true;
        // A teardown that takes a while: an audio thread still running
        // would come by meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
};

void Pull(void*, int16_t* stereo, int frames) {
    std::memset(stereo, 0, (size_t)frames * 4);
    if (destroyed) _exit(3);   // read after it was freed
}

void OpenAndExit(bool holdLock) {
    static Samples samples;
    if (!plat::AudioOpen(22050, Pull, nullptr)) _exit(4);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));   // the device is pulling
    if (holdLock) plat::AudioLock();
    std::exit(0);
}

TEST(AudioAtExit, TheDeviceStopsBeforeTheDestructorsAndExitNeverWaitsOnItsLock) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(OpenAndExit(false), ::testing::ExitedWithCode(0), "") << "the audio thread read freed samples";
    EXPECT_EXIT(OpenAndExit(true), ::testing::ExitedWithCode(0), "");
}
}  // namespace
