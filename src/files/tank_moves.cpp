#include "files/tank_moves.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "files/dna_file.h"
#include "files/environment_file.h"
#include "files/files_state.h"
#include "files/world_file.h"
#include "platform/platform.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "sim/tank_clock.h"
#include "sim/tank_grid.h"
#include "sim/tank_scenery.h"
#include "sound/sound.h"

namespace {
constexpr int kNewTankSound = 22;
constexpr const char* kCaption = "Kelvora";

void EnterCell(int gx, int gy, int gz) {
    sim.grid.tankX = gx;
    sim.grid.tankY = gy;
    sim.grid.tankZ = gz;
}

// Every move leaves the world saved behind it: the tank left is only kept in
// its files.
bool SaveWorld() {
    if (SaveAllData(filesState.basePath)) return true;
    plat::MessageBox("The world could not be saved.\nSave it under a name before moving to another tank.", kCaption,
                     plat::BoxOk, plat::IconWarning);
    return false;
}

// The tank's clock stood still while it was not current; moving a birth by
// the difference of the two clocks keeps a migrant's age.
int ShiftedBirth(int birthTime, int savedClock, int clockBase, int oldOffset) {
    return (int)((int64_t)birthTime + savedClock - clockBase - oldOffset);
}

// Migrants the new tank has no room for turn back at its door: they wait at
// the opposite wall to go back into the tank they came from, in the
// place and with the push of a creature leaving that way. They are no longer
// on their way here, whether that wall's list still has room for them or not.
void TurnBack(int d, const Creature* list, int n, int originCell, int savedClock, int clockBase, int oldOffset) {
    CreatureTables& t = sim.creatures;
    const int wall = d ^ 1;
    const int axis = d / 2;
    for (int k = 0; k < n; ++k) {
        sim.grid.arrivals[CurrentCell()] -= 1;
        if (t.migrantCount[wall] >= kMaxCreatures) continue;
        Creature& m = t.migrants[wall][t.migrantCount[wall]++];
        CopyCreature(m, list[k]);
        m.pos[axis] = 400 - m.pos[axis];
        m.impulse[axis] = -m.impulse[axis];
        m.birthTime = ShiftedBirth(m.birthTime, savedClock, clockBase, oldOffset);
        sim.grid.arrivals[originCell] += 1;
    }
}

bool InnerCell(int gx, int gy, int gz) {
    auto inner = [](int v) { return v >= 1 && v <= kGridSize - 2; };
    return inner(gx) && inner(gy) && inner(gz);
}
}  // namespace

int CountTanks() {
    return (int)std::count(std::begin(sim.grid.tankExists), std::end(sim.grid.tankExists), 1);
}

int PlaceArrivals(int gx, int gy, int gz, int n, const Creature* list, int savedClock, int clockBase, int oldOffset) {
    CreatureTables& t = sim.creatures;
    int placed = 0;
    while (placed < n && t.creatureCount < kMaxCreatures && t.freeSlotTop > 0) {
        PlaceNewCreature(list[placed]);
        Creature& c = t.creatures[t.creatureCount - 1];
        c.birthTime = ShiftedBirth(c.birthTime, savedClock, clockBase, oldOffset);
        sim.grid.arrivals[CellIndex(gx, gy, gz)] -= 1;
        ++placed;
    }
    return placed;
}

void MakeEmptyTank() {
    CreatureTables& t = sim.creatures;
    std::copy(std::begin(t.creatureSlots), std::end(t.creatureSlots), t.freeSlots);
    t.freeSlotTop = kMaxCreatures;
    t.creatureCount = 0;
    for (int& count : t.migrantCount) count = 0;
    sim.substances.pelletCount = 0;
    ResetTank(true);
}

int MoveToTank(int d) {
    int gx, gy, gz;
    if (!NeighbourCell(d, &gx, &gy, &gz) || !sim.grid.tankExists[CellIndex(gx, gy, gz)]) return 0;
    CreatureTables& t = sim.creatures;
    // The travellers are out of the tank while it is saved.
    const int n = t.migrantCount[d];
    auto travellers = std::make_unique<Creature[]>(kMaxCreatures);
    for (int k = 0; k < n; ++k) CopyCreature(travellers[k], t.migrants[d][k]);
    t.migrantCount[d] = 0;
    if (!SaveWorld()) {
        t.migrantCount[d] = n;
        return 0;
    }
    const int oldOffset = sim.clock.timeOffset;
    const int origin = CurrentCell();
    EnterCell(gx, gy, gz);
    FormTankPaths();
    if (!LoadDna(filesState.dnaPath) || !LoadEnvironment(filesState.environmentPath)) {
        // Its clock goes on from the tank just left, as a new tank's does.
        MakeEmptyTank();
        plat::MessageBox("The files of this tank could not be read, so it is entered as an empty tank.", kCaption,
                         plat::BoxOk, plat::IconWarning);
    }
    sim.clock.clockBase = plat::WallSeconds();
    const int base = (int)sim.clock.clockBase;
    const int placed = PlaceArrivals(gx, gy, gz, n, travellers.get(), sim.clock.savedClock, base, oldOffset);
    TurnBack(d, travellers.get() + placed, n - placed, origin, sim.clock.savedClock, base, oldOffset);
    sim.clock.timeOffset = sim.clock.savedClock - base;
    sim.clock.lastMoveTime = plat::WallSeconds();
    return 1;
}

int CreateNewTank(int d) {
    TankGrid& grid = sim.grid;
    int gx, gy, gz;
    if (!NeighbourCell(d, &gx, &gy, &gz) || grid.newTankCredit <= 0) return 0;
    const int cell = CellIndex(gx, gy, gz);
    if (grid.tankExists[cell]) return 0;
    grid.tankExists[cell] = 1;
    grid.newTankCredit -= 1;
    const int waiting = sim.creatures.migrantCount[d];
    sim.creatures.migrantCount[d] = 0;
    if (!SaveWorld()) {
        grid.tankExists[cell] = 0;
        grid.newTankCredit += 1;
        sim.creatures.migrantCount[d] = waiting;
        return 0;
    }
    EnterCell(gx, gy, gz);
    MakeEmptyTank();
    SoundPlay(kNewTankSound, 0);
    return 1;
}

int ChooseTourWall() {
    const TankClockState& clock = sim.clock;
    if (clock.autoMove != 1 || CountTanks() <= 1) return -1;
    if (plat::WallSeconds() - clock.lastMoveTime <= (int64_t)clock.autoMoveMinutes * 60) return -1;
    const int d = rnd(6);
    int gx, gy, gz;
    if (!NeighbourCell(d, &gx, &gy, &gz) || !InnerCell(gx, gy, gz)) return -1;
    const int cell = CellIndex(gx, gy, gz);
    if (!sim.grid.tankExists[cell] || sim.grid.tankPopulation[cell] + sim.grid.arrivals[cell] <= 0) return -1;
    return d;
}

void AutoTour() {
    const int d = ChooseTourWall();
    if (d < 0) return;
    MoveToTank(d);
    // A move that could not be made waits for the next turn of the tour too,
    // so a world that cannot be saved is not tried again every frame.
    sim.clock.lastMoveTime = plat::WallSeconds();
}
