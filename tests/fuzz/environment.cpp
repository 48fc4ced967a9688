// Environment files from outside bytes: whatever passes the checks is taken
// into a world of a few creatures, and the simulation then runs over the
// loaded tables as it would in the next frames.
#include <cstddef>
#include <cstdint>

#include "files/environment_file.h"
#include "files/text_reader.h"
#include "gfx/pattern_table.h"
#include "platform/headless/headless.h"
#include "sim/creature.h"
#include "sim/particles.h"
#include "sim/plants.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "sim/tank_clock.h"
#include "sim/tank_floor.h"
#include "sim/tank_passes.h"

namespace {
constexpr int kCreatures = 3;
CreatureTables* madeCreatures;   // restored before every input: the passes kill and breed

// The world is made once: plant templates and the floor take a while to draw.
bool MakeWorld() {
    headless::Reset();
    headless::SetWallSeconds(1000000);
    PatFreeFrom(0);
    ResetSimState();
    SeedRandom(1);
    sim.creatures.creatureCount = kCreatures;
    ResetCreatures(false);
    ResetTank(false);
    BuildFloor(true);
    madeCreatures = new CreatureTables(sim.creatures);
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool made = MakeWorld();
    (void)made;
    TextReader in;
    in.Use(data, size);
    const std::unique_ptr<EnvironmentStage> stage = ParseEnvironment(in, kCreatures);
    if (!stage) return 0;
    sim.creatures = *madeCreatures;
    SeedRandom(1);
    CommitEnvironment(*stage);
    RunTankPasses(TankClockNow(), 0, nullptr);
    CleanWater();
    return 0;
}
