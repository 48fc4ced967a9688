/*
 * Keeps the counts of all tanks in the grid and hands creatures over between neighbours. A
 * creature in an open door is copied into that wall's migrant list, and the neighbour's arrivals
 * count rises with it; population plus arrivals then decides whether doors are open and how much
 * breeding room is left. Neighbours are reckoned from the current tank's coordinates in sim.grid,
 * so a wall number means another cell once EnterTank has run.
 */
#include "sim/tank_grid.h"

#include <algorithm>
#include <cmath>

#include "sim/sim_state.h"
#include "sim/creature.h"
#include "sim/particles.h"
#include "sim/tank_scenery.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

// A wall number outside 0 to 5 leaves the outputs untouched, but a neighbour off the grid is still
// written, so use them as a cell only after a true result.
bool NeighbourCell(int d, int* gx, int* gy, int* gz) {
    static const int step[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    if (d < 0 || d > 5) return false;
    *gx = sim.grid.tankX + step[d][0];
    *gy = sim.grid.tankY + step[d][1];
    *gz = sim.grid.tankZ + step[d][2];
    return *gx >= 0 && *gx < kGridSize && *gy >= 0 && *gy < kGridSize && *gz >= 0 && *gz < kGridSize;
}

bool WallOpen(int d) {
    int gx, gy, gz;
    if (!NeighbourCell(d, &gx, &gy, &gz)) return false;
    const int cell = CellIndex(gx, gy, gz);
    return sim.grid.tankExists[cell] && sim.grid.tankPopulation[cell] + sim.grid.arrivals[cell] < kMaxCreatures;
}

void TakeGrid(const TankGrid& grid) { sim.grid = grid; }

int CurrentCell() { return CellIndex(sim.grid.tankX, sim.grid.tankY, sim.grid.tankZ); }

void EnterTank(int gx, int gy, int gz) {
    sim.grid.tankX = gx;
    sim.grid.tankY = gy;
    sim.grid.tankZ = gz;
}

void OpenNewTank(int cell) {
    sim.grid.tankExists[cell] = 1;
    sim.grid.newTankCredit -= 1;
}

void AddArrivals(int cell, int n) {
    int& awaited = sim.grid.arrivals[cell];
    awaited = std::clamp(awaited + n, 0, kMaxCreatures);
}

void SetArrivals(int cell, int count) { sim.grid.arrivals[cell] = std::clamp(count, 0, kMaxCreatures); }

void ArrivalsFollowMigrants(const int before[kWalls]) {
    for (int d = 0; d < kWalls; ++d) {
        int gx, gy, gz;
        // A list cut from 5 migrants to 2 passes -3, which takes those creatures off the cell's
        // count.
        if (NeighbourCell(d, &gx, &gy, &gz)) AddArrivals(CellIndex(gx, gy, gz), sim.creatures.migrantCount[d] - before[d]);
    }
}

// Can go below 0, as doors admit migrants beyond the breeding limit: 35 living and 8 arriving give
// -3, which also lowers the sum in RoomCount.
int TankRoom(int cell) { return kTankRoom - sim.grid.tankPopulation[cell] - sim.grid.arrivals[cell]; }

int RoomCount() {
    // A new tank is offered while the world still has this much room spare.
    constexpr int kRoomKeptSpare = 25;
    int room = 0;
    for (int cell = 0; cell < kGridCells; ++cell)
        if (sim.grid.tankExists[cell]) room += TankRoom(cell);
    // Two tanks with 12 and 20 creatures and no arrivals have 28 + 20 = 48 places, shown as 23.
    return std::max(room - kRoomKeptSpare, 0);
}

int GrantNewTankCredit() {
    const int room = RoomCount();
    if (room == 0) sim.grid.newTankCredit = 1;
    return room;
}

namespace {
// Where a creature must be to pass through each wall's door, and how it
// arrives in the next tank.
bool InDoor(int d, int px, int py, int pz, int floorHeight) {
    auto mid = [](int v) { return 180 < v && v < 220; };
    switch (d) {
        case 0: return px > 320 && mid(py) && mid(pz);
        case 1: return px < 80 && mid(py) && mid(pz);
        // Positions grow downward while the grid's y grows upward, so wall 2 (+y) is the top, at
        // small py.
        case 2: return py < 80 && mid(px) && mid(pz);
        case 3: return py > 320 - floorHeight && mid(px) && mid(pz);
        case 4: return pz > 320 && mid(px) && mid(py);
        default: return pz < 80 && mid(px) && mid(py);
    }
}
// Indexed by the wall left through: going out by +x (wall 0) means coming in at x 100 with a push
// of +20, further into the tank. The other two coordinates are kept.
const int kArrivalAxis[6] = {0, 0, 1, 1, 2, 2};
const float kArrivalAt[6] = {100, 300, 300, 100, 100, 300};
const float kArrivalImpulse[6] = {20, -20, -20, 20, 20, -20};
}  // namespace

bool WallExit(int i) {
    CreatureTables& t = sim.creatures;
    if (i < 0 || i >= t.creatureCount) return false;
    const Creature& c = t.creatures[i];
    int px = (int)std::floor(c.pos[0]), py = (int)std::floor(c.pos[1]), pz = (int)std::floor(c.pos[2]);
    // The bottom door lies around x and z 200, which is floor cell 40 on both axes.
    int floorHeight = sim.scenery.terrain[40][40];
    for (int d = 0; d < 6; ++d) {
        if (!InDoor(d, px, py, pz, floorHeight) || !WallOpen(d)) continue;
        // Tested before anything changes, so a full list leaves the creature and the arrivals
        // count as they were.
        if (t.migrantCount[d] >= kMaxCreatures) return false;
        int gx, gy, gz;
        NeighbourCell(d, &gx, &gy, &gz);
        AddArrivals(CellIndex(gx, gy, gz), 1);
        Creature& m = t.migrants[d][t.migrantCount[d]];
        CopyCreature(m, c);
        m.pos[kArrivalAxis[d]] = kArrivalAt[d];
        for (float& v : m.impulse) v = 0;
        m.impulse[kArrivalAxis[d]] = kArrivalImpulse[d];
        m.impulseFrames = 20;
        // What the creature carries travels in its stomach.
        SubstanceTables& st = sim.substances;
        for (int s = 0; s < kSubstanceCount; ++s) {
            int j = 0;
            // The particles are gathered before RemoveCreature, while i still names their holder.
            // After a removal j stays put, since the next particle to test is then at that same
            // place.
            while (j < st.particleCount[s]) {
                if (st.particles[s][j].holder == i) {
                    m.stomach[s] += 1;
                    RemoveParticle(s, j);
                } else {
                    ++j;
                }
            }
        }
        t.migrantCount[d] += 1;
        RemoveCreature(i);
        SoundPlay(sounds::kNextTank, 0);
        return true;
    }
    return false;
}
