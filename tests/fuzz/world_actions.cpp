// A user's actions from outside bytes: the same driver as the round-trip
// property test (support/world_actions.h), with the fuzzer choosing the
// seed world and every action; a broken promise is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "support/temp_folder.h"
#include "support/world_actions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempFolder folder("kelvora-fuzz-actions", InMemoryTempRoot());   // it goes as the process ends
    static const bool started = (StartWorldActions(folder.Path()), true);
    (void)started;
    const WorldRun run = RunWorldActions(data, size);
    if (!run.failure.empty()) {
        std::fprintf(stderr, "world_actions: %s\n", run.failure.c_str());
        std::fflush(stderr);
        std::abort();
    }
    return 0;
}
