// Plants and stones put straight into the current tank, for tests that need
// a furnished tank without going through the editor.
#pragma once
#include "sim/tank_floor.h"
#include "sim/tank_scenery.h"
#include "sim/sim_state.h"

// A copy of plant template k standing at (x, z) with `maxSize`.
inline void AddTemplatePlant(int k, int x, int z, int maxSize) {
    TankScenery& t = sim.scenery;
    Plant& p = t.plants[t.plantCount++] = t.plantTemplates[k];
    p.x = x;
    p.z = z;
    p.plantMaxSize = maxSize;
    PlacePlantsOnFloor();
}
// A stone of the first stone picture at (x, z).
inline void AddStone(int x, int z, int scale) {
    TankScenery& t = sim.scenery;
    t.stones[t.stoneCount++] = Stone{x, 300, z, 469, scale, 0, {}};
}
