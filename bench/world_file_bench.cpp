// Saving and loading the whole world (the index and the current tank's
// three files), as the save and open commands and every move between tanks
// do: a typical world, and the fullest the tables allow (50 creatures, every
// particle and pellet place, 100 plants, 100 stones, 100 mixes). The counter
// "bytes" is the size of the four files.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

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

void BM_WorldSaveTypical(benchmark::State& state) { Save(state, kTypical); }
void BM_WorldSaveFullest(benchmark::State& state) { Save(state, kFullest); }
void BM_WorldLoadTypical(benchmark::State& state) { Load(state, kTypical); }
void BM_WorldLoadFullest(benchmark::State& state) { Load(state, kFullest); }
}  // namespace

BENCHMARK(BM_WorldSaveTypical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldSaveFullest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldLoadTypical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldLoadFullest)->Unit(benchmark::kMillisecond);
