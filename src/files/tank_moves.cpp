#include "files/tank_moves.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "files/file_dialogs.h"
#include "files/files_state.h"
#include "files/tank_stage.h"
#include "files/world_file.h"
#include "files/world_save.h"
#include "platform/platform.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "sim/tank_clock.h"
#include "sim/tank_grid.h"
#include "sim/world_start.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace {
constexpr const char* kCaption = "Kelvora";

void Warn(const char* text) { plat::MessageBox(text, kCaption, plat::BoxOk, plat::IconWarning); }

void WarnNotSaved(const char* why) {
    char text[2 * kPathCapacity + 160];
    std::snprintf(text, sizeof text,
                  "The world could not be saved: %s.\nSave it under a name before moving to another tank.", why);
    Warn(text);
}

// Every move leaves the world saved behind it: the tank left is only kept in
// its files. A world without a name asks for one; cancelling the chooser is
// the user's answer and needs no box.
bool SaveWorld() {
    const char* path = filesState.basePath;
    if (!*path) {
        if (!AskWorldPath(true)) {
            if (plat::ChooseFileFailed()) WarnNotSaved("no file chooser could ask for its name");
            return false;
        }
        path = filesState.dialogPath;
    }
    if (SaveAllData(path)) return true;
    WarnNotSaved(LastSaveFailure());
    return false;
}

// The three files of the tank at (gx, gy, gz), read and checked against this
// world but not taken in. A tank that does not load is not entered, so its
// files are never replaced by a save of an empty stand-in; the box says which
// file failed and why. The tank's paths are left in filesState.
bool ReadNeighbour(int gx, int gy, int gz, TankFilesStage& stage) {
    char text[3 * kPathCapacity];
    TankFilesRefusal refusal;
    if (!FormTankPaths(filesState.basePath, gx, gy, gz)) {
        std::snprintf(text, sizeof text,
                      "The tank at (%d, %d, %d) was not entered: the world has no name to find its files by, or one "
                      "too long for them.",
                      gx, gy, gz);
    } else if (!StageTankFiles(filesState.dnaPath, filesState.environmentPath, filesState.tankPath,
                               sim.substances.mixCount, stage, refusal)) {
        std::snprintf(text, sizeof text,
                      "The tank at (%d, %d, %d) was not entered: its file\n%s\nwas not loaded: %s.\nYou stay in this "
                      "tank, and the files are left as they are.",
                      gx, gy, gz, refusal.path, refusal.why.c_str());
    } else {
        return true;
    }
    Warn(text);
    return false;
}

// The tank's clock stood still while it was not current; moving a birth by
// the difference of the two clocks keeps a migrant's age. A birth that would
// fall off the end of the clock's range stays at the end.
int64_t ShiftedBirth(int64_t birthTime, int64_t savedClock, int64_t clockBase, int64_t oldOffset) {
    return ClampClock(birthTime + savedClock - clockBase - oldOffset);
}

// Where the travellers of a move go, in list order: the first into the new
// tank as far as it has places and sprite slots; the next back into its list
// toward the tank they left, as far as that list holds and that tank may
// await (at most kMaxCreatures); the rest stay waiting where they were.
// None is ever dropped.
struct TravellerSplit {
    int placed, back, staying;
};

TravellerSplit SplitTravellers(int n, const DnaStage& next, int wallBack, int origin) {
    const int places = std::min(kMaxCreatures - next.creatureCount, next.freeSlotTop);
    const int placed = std::clamp(places, 0, n);
    const int backRoom =
        std::min(kMaxCreatures - next.migrantCount[wallBack], kMaxCreatures - sim.grid.arrivals[origin]);
    const int back = std::clamp(backRoom, 0, n - placed);
    return {placed, back, n - placed - back};
}

// Before the tank left is saved, the travellers that go leave its list and
// its neighbour's count of awaited creatures, so that the saved files and the
// index agree; those that stay keep their order at the front of the list.
void LetTravellersGo(int d, int cell, const Creature* travellers, const TravellerSplit& split) {
    const int going = split.placed + split.back;
    SetMigrants(d, travellers + going, split.staying);
    AddArrivals(cell, -going);
}

// Migrants the new tank has no room for turn back at its door: they wait at
// the opposite wall to go back into the tank they came from, in the place and
// with the push of a creature leaving that way, ageing on this tank's clock.
void TurnBack(int d, const Creature* list, int n, int originCell, int64_t savedClock, int64_t clockBase, int64_t oldOffset) {
    const int wall = d ^ 1;
    const int axis = d / 2;
    Creature m;
    for (int k = 0; k < n; ++k) {
        CopyCreature(m, list[k]);
        m.pos[axis] = 400 - m.pos[axis];
        m.impulse[axis] = -m.impulse[axis];
        m.birthTime = ShiftedBirth(m.birthTime, savedClock, clockBase, oldOffset);
        AddMigrant(wall, m);
    }
    AddArrivals(originCell, n);
}

bool InnerCell(int gx, int gy, int gz) {
    auto inner = [](int v) { return v >= 1 && v <= kGridSize - 2; };
    return inner(gx) && inner(gy) && inner(gz);
}
}  // namespace

int CountTanks() {
    return (int)std::count(std::begin(sim.grid.tankExists), std::end(sim.grid.tankExists), 1);
}

int PlaceArrivals(int n, const Creature* list, int64_t savedClock, int64_t clockBase, int64_t oldOffset) {
    const CreatureTables& t = sim.creatures;
    int placed = 0;
    Creature arriving;
    while (placed < n && t.creatureCount < kMaxCreatures && t.freeSlotTop > 0) {
        CopyCreature(arriving, list[placed]);
        arriving.birthTime = ShiftedBirth(arriving.birthTime, savedClock, clockBase, oldOffset);
        PlaceNewCreature(arriving);
        ++placed;
    }
    return placed;
}

int MoveToTank(int d) {
    int gx, gy, gz;
    if (!NeighbourCell(d, &gx, &gy, &gz) || !sim.grid.tankExists[CellIndex(gx, gy, gz)]) return 0;
    // Nothing changes until the neighbour's files have passed and the world
    // is saved; a move that fails on the way puts back what it touched.
    const FilesState kept = filesState;
    TankFilesStage next;
    if (!ReadNeighbour(gx, gy, gz, next)) {
        filesState = kept;
        return 0;
    }
    const CreatureTables& t = sim.creatures;
    const int origin = CurrentCell();
    const int cell = CellIndex(gx, gy, gz);
    const int n = t.migrantCount[d];
    const int awaitedBefore = sim.grid.arrivals[cell];
    const TravellerSplit split = SplitTravellers(n, *next.dna, d ^ 1, origin);
    auto travellers = std::make_unique<Creature[]>(kMaxCreatures);
    for (int k = 0; k < n; ++k) CopyCreature(travellers[k], t.migrants[d][k]);
    LetTravellersGo(d, cell, travellers.get(), split);
    if (!SaveWorld()) {
        SetMigrants(d, travellers.get(), n);
        SetArrivals(cell, awaitedBefore);
        filesState = kept;
        return 0;
    }
    const int64_t oldOffset = sim.clock.timeOffset;
    EnterTank(gx, gy, gz);
    FormTankPaths();
    CommitTankFiles(next);
    const int64_t base = RestartTankClock();
    PlaceArrivals(split.placed, travellers.get(), sim.clock.savedClock, base, oldOffset);
    TurnBack(d, travellers.get() + split.placed, split.back, origin, sim.clock.savedClock, base, oldOffset);
    RestartTourWait();
    return 1;
}

int CreateNewTank(int d) {
    const TankGrid& grid = sim.grid;
    int gx, gy, gz;
    if (!NeighbourCell(d, &gx, &gy, &gz) || grid.newTankCredit <= 0) return 0;
    const int cell = CellIndex(gx, gy, gz);
    if (grid.tankExists[cell]) return 0;
    // The world is saved as it stands first, and again from inside the new
    // tank: an index on disk never names a tank whose files are not there.
    // Creatures already waiting at that wall (only a loaded creature file
    // puts them there) stay in the list, counted, and arrive with the next
    // move through it.
    if (!SaveWorld()) return 0;
    OpenNewTank(cell);
    EnterTank(gx, gy, gz);
    StartEmptyTank();
    // Should this save fail, the files hold the world before the new tank,
    // whole, and the next save of the world takes the new tank in.
    if (!SaveAllData(filesState.basePath)) WarnNotSaved(LastSaveFailure());
    SoundPlay(sounds::kBackToTank, 0);
    return 1;
}

int ChooseTourWall() {
    const TankClockState& clock = sim.clock;
    if (!clock.autoMove || CountTanks() <= 1) return -1;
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
    RestartTourWait();
}
