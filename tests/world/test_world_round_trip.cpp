// Whatever a user does, every world the program saves loads back in a fresh
// program, every tank of it, holding what the saver held; and no save or load
// of the program's own files is refused. Random sequences of actions through
// the window's dispatch, from seeded worlds (see support/world_actions.h).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/world_actions.h"

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSequences = 120;   // the sanitized build runs some eight times slower
#else
constexpr int kSequences = 1000;
#endif
// The sequences are dealt out to this many tests, which ctest runs side by
// side, each in a program of its own: sequence i goes to slice i % kSlices.
constexpr int kSlices = 8;

// The driver starts once per program, in a folder of the program's own; the
// folder is kept when a slice failed.
class WorldRoundTrip : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() {
        folder = ::testing::TempDir() + "kelvora_WorldRoundTrip_" + std::to_string(getpid());
        StartWorldActions(folder);
    }
    static void TearDownTestSuite() {
        if (!failed) std::filesystem::remove_all(folder);
    }
    static inline std::string folder;
    static inline bool failed = false;
};

// KELVORA_WORLD_SEED picks another run of sequences (KELVORA_WORLD_KEEP_GOING
// prints every failing one instead of stopping at the first); a failing sequence's
// bytes are written beside the temporary worlds, as an input for the fuzz
// target of the same driver.
TEST_P(WorldRoundTrip, EveryWorldTheProgramSavesLoadsBackWhole) {
    const int slice = GetParam();
    const char* seedText = std::getenv("KELVORA_WORLD_SEED");
    const unsigned seed = seedText ? (unsigned)std::strtoul(seedText, nullptr, 10) : 1;
    const bool keepGoing = std::getenv("KELVORA_WORLD_KEEP_GOING") != nullptr;   // to survey what fails
    std::mt19937 random(seed);
    int sequences = 0, actions = 0, saves = 0, loads = 0;
    for (int i = 0; i < kSequences; ++i) {
        std::vector<uint8_t> bytes(16 + random() % 160);
        for (uint8_t& b : bytes) b = (uint8_t)random();
        if (i % kSlices != slice) continue;
        ++sequences;
        const WorldRun run = RunWorldActions(bytes.data(), bytes.size());
        actions += run.actions;
        saves += run.savesChecked;
        loads += run.loads;
        if (!run.failure.empty() && keepGoing) {
            std::printf("sequence %d: %s\n\n", i, run.failure.c_str());
            continue;
        }
        if (!run.failure.empty()) {
            failed = true;
            const std::string input = folder + "/failing-input";
            WriteFile(input, bytes);
            FAIL() << "sequence " << i << " of seed " << seed << " (its bytes in " << input << "):\n" << run.failure;
        }
    }
    // The driver must reach what it is there to check.
    EXPECT_GT(saves, sequences / 4);
    EXPECT_GT(loads, sequences / 4);
    std::printf("%d sequences, %d actions, %d saves loaded back and compared, %d loads\n", sequences, actions, saves,
                loads);
}
INSTANTIATE_TEST_SUITE_P(Slice, WorldRoundTrip, ::testing::Range(0, kSlices));
}  // namespace
