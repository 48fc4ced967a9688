// Tank files from outside bytes: whatever passes the checks is taken in (the
// plants stood on a floor rebuilt in its own slots), and the simulation then
// runs a frame against the loaded plants and stones.
#include <cstddef>
#include <cstdint>

#include "files/tank_file.h"
#include "files/text_reader.h"
#include "gfx/pattern_table.h"
#include "platform/headless/headless.h"
#include "sim/creature.h"
#include "sim/particles.h"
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
    for (int s = 0; s < kSubstanceCount; ++s)
        for (int k = 0; k < 20; ++k)
            sim.substances.particles[s][sim.substances.particleCount[s]++] = {
                {k * 20, 390 - k, 400 - k * 20, 1, 1, -1}, kSubstanceIcon + s, kFloating};
    madeCreatures = new CreatureTables(sim.creatures);
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool made = MakeWorld();
    (void)made;
    TextReader in;
    in.Use(data, size);
    const std::unique_ptr<TankStage> stage = ParseTank(in);
    if (!stage) return 0;
    sim.creatures = *madeCreatures;
    SeedRandom(1);
    CommitTank(*stage);
    RunTankPasses(TankClockNow(), 0, nullptr);
    return 0;
}
