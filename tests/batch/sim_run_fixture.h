// Batch runs in the test process: every run starts from a process as fresh
// as kelvora-sim's own (the clock, the pattern slots and the simulation
// reset, the archive entered again), since slot numbers reach the files.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "batch/sim_run.h"
#include "gfx/pattern_table.h"
#include "platform/headless/headless.h"
#include "sim/sprite_archive.h"
#include "sim/sim_state.h"
#include "support/file_bytes.h"
#include "support/test_folder.h"

struct SimRunFixture : ::testing::Test {
    static constexpr int64_t kWallStart = 1700000000;

    static void FreshProcess() {
        headless::Reset();
        PatFreeFrom(0);
        ResetSimState();
        ASSERT_TRUE(EnterSpriteArchive(nullptr));
    }
    // The four files of a one-tank world saved under `base`, by extension.
    static void ExpectSameWorld(const std::string& a, const std::string& b) {
        for (const char* suffix : {".qvr", "_4_4_4.dna", "_4_4_4.env", "_4_4_4.kvr"}) {
            const std::string x = ReadFile(a + suffix), y = ReadFile(b + suffix);
            EXPECT_FALSE(x.empty()) << a + suffix;
            EXPECT_TRUE(x == y) << a + suffix << " and " << b + suffix << " differ";
        }
    }
    static int Run(SimOptions o) {
        FreshProcess();
        return RunSimulation(o, kWallStart);
    }
};
