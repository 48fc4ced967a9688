// All-data index files from outside bytes: whatever passes the checks is
// taken in (every mix's icon redrawn in its own slot), then the grid's room
// is counted and one pellet of every mix is fed, which the mix amounts must
// allow without passing a particle table.
#include <cstddef>
#include <cstdint>

#include "files/text_reader.h"
#include "files/world_file.h"
#include "gfx/pattern_table.h"
#include "platform/headless/headless.h"
#include "sim/particles.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "sim/tank_grid.h"

namespace {
bool MakeWorld() {
    headless::Reset();
    headless::SetWallSeconds(1000000);
    PatFreeFrom(0);
    ResetSimState();
    SeedRandom(1);
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool made = MakeWorld();
    (void)made;
    TextReader in;
    in.Use(data, size);
    const std::unique_ptr<IndexStage> stage = ParseIndex(in);
    if (!stage) return 0;
    CommitIndex(*stage);
    SubstanceTables& t = sim.substances;
    if (!sim.grid.tankExists[CellIndex(sim.grid.tankX, sim.grid.tankY, sim.grid.tankZ)]) __builtin_trap();
    (void)RoomCount();
    GrantNewTankCredit();
    t.pelletCount = 0;
    for (int m = 0; m < t.mixCount; ++m) {
        if (t.mixIcon[m] < 0) __builtin_trap();   // every mix can be drawn as a pellet
        t.currentRecipe = m;
        if (!Feed()) __builtin_trap();             // nothing is in the water yet
        t.pelletCount = 0;
    }
    return 0;
}
