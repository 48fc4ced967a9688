/*
 * Copies what the picture needs from the live tables into sim.sights. Each function clears its own
 * part before filling it, so a call replaces the previous step's record, and later changes to the
 * tables don't reach the copies.
 */
#include "sim/tank_sights.h"

#include "sim/sim_state.h"
#include "sim/tank_grid.h"

void SightDoors() {
    for (int d = 0; d < kWalls; ++d) {
        int& door = sim.sights.doors[d];
        int gx, gy, gz;
        // Set first, so that both early exits below leave the wall marked as having no door.
        door = kNoDoor;
        if (!NeighbourCell(d, &gx, &gy, &gz)) continue;
        if (!sim.grid.tankExists[CellIndex(gx, gy, gz)]) continue;
        door = WallOpen(d) ? 1 : 0;
    }
}

void SightSubstances() {
    TankSights& seen = sim.sights;
    const SubstanceTables& t = sim.substances;
    seen.particleCount = seen.pelletCount = 0;
    seen.activeAtSubstances = 0;
    // Counted before the early return, so the number is right even while the substances are
    // hidden.
    for (int i = 0; i < sim.creatures.creatureCount; ++i)
        seen.activeAtSubstances += sim.creatures.creatures[i].state == kCreatureActive;
    if (!t.showSubstances) return;
    for (int s = 0; s < kSubstanceCount; ++s)
        for (int j = 0; j < t.particleCount[s]; ++j) {
            const Particle& p = t.particles[s][j];
            if (p.holder == kFloating) seen.particles[seen.particleCount++] = {p.sprite, p.x, p.y, p.z};
        }
    for (int k = 0; k < t.pelletCount; ++k) {
        const FoodPellet& p = t.pellets[k];
        if (p.active) seen.pellets[seen.pelletCount++] = {p.recipe, p.x, p.y, p.z};
    }
}

void SightCreatures() {
    TankSights& seen = sim.sights;
    const CreatureTables& t = sim.creatures;
    seen.creatureCount = 0;
    for (int i = 0; i < t.creatureCount; ++i) {
        const Creature& c = t.creatures[i];
        if (c.state != kCreatureActive) continue;
        // Inactive creatures leave no gap, so an index here need not match the creature table's.
        seen.creatures[seen.creatureCount++] = {c.patternSlot, c.size, {c.pos[0], c.pos[1], c.pos[2]}, c.heading};
    }
}
