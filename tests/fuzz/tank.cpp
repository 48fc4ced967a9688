// Tank files from outside bytes: whatever passes the checks is taken in (the
// plants stood on a floor rebuilt in its own slots), and the simulation then
// runs a frame against the loaded plants and stones.
#include <cstddef>
#include <cstdint>

#include "files/tank_file.h"
#include "files/text_reader.h"
#include "fuzz_tank.h"
#include "sim/particles.h"
#include "sim/tank_clock.h"
#include "sim/tank_passes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const CreatureTables& madeCreatures = MakeFuzzTank(true);
    TextReader in;
    in.Use(data, size);
    const std::unique_ptr<TankStage> stage = ParseTank(in);
    if (!stage) return 0;
    sim.creatures = madeCreatures;
    SeedRandom(1);
    CommitTank(*stage);
    RunTankPasses(TankClockNow(), 0, nullptr);
    return 0;
}
