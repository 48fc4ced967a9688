#include "sim/world_start.h"

#include <algorithm>
#include <iterator>

#include "gfx/pattern_table.h"
#include "gfx/text_draw.h"
#include "platform/platform.h"
#include "sim/mix_icons.h"
#include "sim/particles.h"
#include "sim/sim_state.h"
#include "sim/sprite_ids.h"
#include "sim/tank_clock.h"
#include "sim/tank_grid.h"
#include "sim/tank_scenery.h"

namespace {
// The control panel is drawn whole from its 5 x 13 tiles once per world.
int BuildTileSheet() {
    DrawTarget target;
    int slot = PatAlloc2(&target, -1, 416, 160, PatColours(sprite::kPalette), 0, -1);
    if (slot < 0) return -1;
    PatternDraw d{};
    d.flags = DrawScaledCopy;
    d.xScale = d.yScale = 256;
    for (int r = 0; r < sprite::kPanelTileRows; ++r)
        for (int c = 0; c < sprite::kPanelTileColumns; ++c) {
            d.pattern = sprite::PanelTile(r, c);
            d.x = 32 * c;
            d.y = 32 * r;
            PatDraw(&target, &d);
        }
    PatFinish(&target, slot);
    return slot;
}

const int kInitialMixes[10][kSubstanceCount] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 0, 1, 0, 1, 0, 1, 0, 1, 0}, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1},
    {0, 1, 2, 3, 0, 1, 2, 3, 0, 1}, {1, 2, 3, 0, 1, 2, 3, 0, 1, 2}, {2, 3, 0, 1, 2, 3, 0, 1, 2, 3},
    {3, 0, 1, 2, 3, 0, 1, 2, 3, 0}, {0, 1, 2, 3, 2, 1, 0, 1, 2, 3}, {1, 2, 3, 2, 1, 0, 1, 2, 3, 2},
    {2, 3, 2, 1, 0, 1, 2, 3, 2, 1},
};
}  // namespace

int StartNewWorld(SwimBounds bounds) {
    // The world's pictures take the slots right after the archive, whatever
    // words were drawn before (the start-up sequence's): the files name
    // creature and plant pictures by slot, so every run and every batch run
    // must lay them out alike for a world saved by one to open in another.
    FreeTextPattern();
    sim.clock.clockBase = sim.clock.worldStart = plat::WallSeconds();
    sim.clock.timeOffset = 0;
    sim.clock.autoMove = false;
    sim.clock.autoMoveMinutes = 1;
    sim.clock.lastMoveTime = 0;
    sim.care = CareState{};   // a new world is cared for only once the user asks
    const int panel = BuildTileSheet();
    CreatureTables& t = sim.creatures;
    for (int& n : t.migrantCount) n = 0;
    t.nameCounter = 0;
    t.creatureCount = kMaxCreatures;
    sim.substances.pelletCount = 0;
    ResetCreatures(false, bounds);
    for (int i = 0; i < kMaxCreatures; ++i) t.creatureSlots[i] = t.creatures[i].patternSlot;
    sim.grid.tankX = sim.grid.tankY = sim.grid.tankZ = 4;
    ResetTank(false);
    sim.substances.currentRecipe = 0;
    for (int cell = 0; cell < kGridCells; ++cell) {
        sim.grid.arrivals[cell] = 0;
        sim.grid.tankExists[cell] = 0;
        sim.grid.tankPopulation[cell] = 0;
    }
    sim.grid.tankExists[CellIndex(4, 4, 4)] = 1;
    sim.grid.tankPopulation[CellIndex(4, 4, 4)] = 50;
    sim.grid.newTankCredit = 0;
    for (int m = 0; m < 10; ++m)
        for (int s = 0; s < kSubstanceCount; ++s) sim.substances.foodRecipe[m][s] = kInitialMixes[m][s];
    sim.substances.mixCount = 10;
    for (int& icon : sim.substances.mixIcon) icon = -1;
    for (int m = 0; m < 10; ++m) RenewMixIcon(m);
    return panel;
}

void StartEmptyTank() {
    CreatureTables& t = sim.creatures;
    std::copy(std::begin(t.creatureSlots), std::end(t.creatureSlots), t.freeSlots);
    t.freeSlotTop = kMaxCreatures;
    t.creatureCount = 0;
    for (int& count : t.migrantCount) count = 0;
    sim.substances.pelletCount = 0;
    ResetTank(true);
}
