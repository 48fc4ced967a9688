// A user's actions from outside bytes: the same driver as the round-trip
// property test (support/world_actions.h), with the fuzzer choosing the
// seed world and every action; a broken promise is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/world_actions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = [] {
        const char* shm = "/dev/shm";
        const std::string root = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path().string();
        static const std::string folder = root + "/kelvora-fuzz-actions-" + std::to_string(getpid());
        StartWorldActions(folder);
        std::atexit([] { std::filesystem::remove_all(folder); });
        return true;
    }();
    (void)started;
    const WorldRun run = RunWorldActions(data, size);
    if (!run.failure.empty()) {
        std::fprintf(stderr, "world_actions: %s\n", run.failure.c_str());
        std::fflush(stderr);
        std::abort();
    }
    return 0;
}
