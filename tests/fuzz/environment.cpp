// Environment files from outside bytes: whatever passes the checks is taken
// into a world of a few creatures, and the simulation then runs over the
// loaded tables as it would in the next frames.
#include <cstddef>
#include <cstdint>

#include "files/environment_file.h"
#include "files/text_reader.h"
#include "fuzz_tank.h"
#include "sim/particles.h"
#include "sim/plants.h"
#include "sim/tank_clock.h"
#include "sim/tank_passes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const CreatureTables& madeCreatures = MakeFuzzTank(false);
    TextReader in;
    in.Use(data, size);
    const std::unique_ptr<EnvironmentStage> stage = ParseEnvironment(in, kFuzzTankCreatures);
    if (!stage) return 0;
    sim.creatures = madeCreatures;
    SeedRandom(1);
    CommitEnvironment(*stage);
    RunTankPasses(TankClockNow(), 0, nullptr);
    CleanWater();
    return 0;
}
