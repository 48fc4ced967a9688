// Saving and loading the whole world (the index and the current tank's
// three files), as the save and open commands and every move between tanks
// do: a typical world, and the fullest the tables allow (50 creatures, every
// particle and pellet place, 100 plants, 100 stones, 100 mixes). The counter
// "bytes" is the size of the four files. A world of ten tanks is saved under
// its name, under a new one (which copies the nine tanks on disk) and loaded,
// and left for a neighbour and entered again.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "files/tank_moves.h"
#include "files/world_file.h"
#include "sim/tank_grid.h"
#include "stocked_tank.h"

namespace {
struct WorldShape {
    const char* name;
    TankStock stock;
    int tanks;
};
const WorldShape kTypical = {"typical", {30, 10, 5, 50, 100, 12}, 4};
const WorldShape kFullest = {"fullest", {kMaxCreatures, kMaxPlants, kMaxStones, kParticlesPerSubstance, kMaxPellets, kRecipes},
                             kGridCells};

void MakeWorld(const WorldShape& shape) {
    StockTank(shape.stock);
    TankGrid& g = sim.grid;
    g = TankGrid();
    for (int cell = 0; cell < shape.tanks; ++cell) {
        g.tankExists[cell] = 1;
        g.tankPopulation[cell] = rnd(40);
    }
    g.tankExists[CellIndex(4, 4, 4)] = 1;
}

std::string Base(const WorldShape& shape) {
    return (std::filesystem::temp_directory_path() / (std::string("kelvora_bench_world_") + shape.name)).string();
}

double FileBytes(const std::string& base) {
    double bytes = 0;
    for (const char* suffix : {".qvr", "_4_4_4.dna", "_4_4_4.env", "_4_4_4.kvr"})
        bytes += (double)std::filesystem::file_size(base + suffix);
    return bytes;
}

void Save(benchmark::State& state, const WorldShape& shape) {
    MakeWorld(shape);
    const std::string base = Base(shape);
    for (auto _ : state)
        if (!SaveAllData(base.c_str())) state.SkipWithError("the world could not be saved");
    state.counters["bytes"] = FileBytes(base);
}

void Load(benchmark::State& state, const WorldShape& shape) {
    MakeWorld(shape);
    const std::string base = Base(shape);
    if (!SaveAllData(base.c_str())) state.SkipWithError("the world could not be saved");
    for (auto _ : state)
        if (!LoadAllData(base.c_str())) state.SkipWithError("the saved world was refused");
    state.counters["bytes"] = FileBytes(base);
}

// A world of ten tanks: the current one the fullest, the nine others
// typical and only on disk, as after a tour through them.
constexpr int kOtherTanks = 9;
// The nine others in a row at (4, 4, 0) to (4, 4, 8), the current one at
// (4, 5, 4) beside them (k = kOtherTanks).
void TenTankGrid(int k) {
    TankGrid& g = sim.grid;
    g = TankGrid();
    for (int z = 0; z < kOtherTanks; ++z) g.tankExists[CellIndex(4, 4, z)] = 1;
    g.tankExists[CellIndex(4, 5, 4)] = 1;
    g.tankX = 4, g.tankY = k < kOtherTanks ? 4 : 5, g.tankZ = k < kOtherTanks ? k : 4;
}

std::string TenTankWorld() {
    const std::string base = Base(kFullest) + "_ten";
    for (int k = 0; k < kOtherTanks; ++k) {
        StockTank(kTypical.stock);
        TenTankGrid(k);
        if (!SaveAllData(base.c_str())) return "";
    }
    StockTank(kFullest.stock);
    TenTankGrid(kOtherTanks);
    return SaveAllData(base.c_str()) ? base : "";
}

void BM_TenTankWorldSave(benchmark::State& state) {
    const std::string base = TenTankWorld();
    if (base.empty()) state.SkipWithError("the world could not be made");
    for (auto _ : state)
        if (!SaveAllData(base.c_str())) state.SkipWithError("the world could not be saved");
}

// Under a new name every other tank's three files are copied along.
void BM_TenTankWorldSaveAs(benchmark::State& state) {
    const std::string base = TenTankWorld();
    if (base.empty()) state.SkipWithError("the world could not be made");
    const std::string names[2] = {base + "_as", base};
    int next = 0;
    for (auto _ : state) {
        if (!SaveAllData(names[next].c_str())) state.SkipWithError("the world could not be saved");
        next ^= 1;
    }
}

void BM_TenTankWorldLoad(benchmark::State& state) {
    const std::string base = TenTankWorld();
    if (base.empty()) state.SkipWithError("the world could not be made");
    for (auto _ : state)
        if (!LoadAllData(base.c_str())) state.SkipWithError("the saved world was refused");
}

// A move between tanks: the world saved, the neighbour's files read and
// checked, its tank taken in and the migrants placed. Out of the fullest
// tank (with ten migrants at that wall) into a typical one, and from a
// typical one into the fullest; the world is laid out again, untimed,
// before each move.
constexpr int kWallDown = 3, kWallUp = 2;   // (4, 5, 4) to (4, 4, 4) and back
// The world's mixes are the fullest tank's hundred, whose pellets need them.
constexpr TankStock kTypicalOfTheWorld = {30, 10, 5, 50, 100, kRecipes};

void FullestWithMigrants() {
    StockTank(kFullest.stock);
    TenTankGrid(kOtherTanks);
    CreatureTables& t = sim.creatures;
    t.migrantCount[kWallDown] = 10;
    for (int k = 0; k < 10; ++k) {
        CopyCreature(t.migrants[kWallDown][k], t.creatures[k]);
        t.migrants[kWallDown][k].patternSlot = -1;
    }
    sim.grid.arrivals[CellIndex(4, 4, 4)] = 10;
}

void BM_MoveOutOfFullestTank(benchmark::State& state) {
    const std::string base = TenTankWorld();
    if (base.empty()) state.SkipWithError("the world could not be made");
    for (auto _ : state) {
        state.PauseTiming();
        // The typical tank's files as the world had them, then the fullest.
        StockTank(kTypicalOfTheWorld);
        TenTankGrid(4);
        const bool made = SaveAllData(base.c_str());
        FullestWithMigrants();
        state.ResumeTiming();
        if (!made || !MoveToTank(kWallDown) || sim.creatures.creatureCount != kTypicalOfTheWorld.creatures + 10)
            state.SkipWithError("the move was refused");
    }
}

void BM_MoveIntoFullestTank(benchmark::State& state) {
    const std::string base = TenTankWorld();
    if (base.empty()) state.SkipWithError("the world could not be made");
    for (auto _ : state) {
        state.PauseTiming();
        StockTank(kTypicalOfTheWorld);
        TenTankGrid(4);
        state.ResumeTiming();
        if (!MoveToTank(kWallUp) || sim.creatures.creatureCount != kMaxCreatures)
            state.SkipWithError("the move was refused");
    }
}

void BM_WorldSaveTypical(benchmark::State& state) { Save(state, kTypical); }
void BM_WorldSaveFullest(benchmark::State& state) { Save(state, kFullest); }
void BM_WorldLoadTypical(benchmark::State& state) { Load(state, kTypical); }
void BM_WorldLoadFullest(benchmark::State& state) { Load(state, kFullest); }
}  // namespace

BENCHMARK(BM_WorldSaveTypical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldSaveFullest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldLoadTypical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldLoadFullest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenTankWorldSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenTankWorldSaveAs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenTankWorldLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveOutOfFullestTank)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveIntoFullestTank)->Unit(benchmark::kMillisecond);
