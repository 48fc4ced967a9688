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
#include "gfx/pattern_table.h"
#include "platform/headless/headless.h"
#include "sim/creature.h"
#include "sim/mix_icons.h"
#include "sim/particles.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "sim/tank_floor.h"
#include "sim/tank_grid.h"
#include "sim/tank_scenery.h"

namespace {
struct WorldShape {
    const char* name;
    int creatures, plants, stones, particlesPerSubstance, pellets, mixes, tanks;
};
const WorldShape kTypical = {"typical", 30, 10, 5, 50, 100, 12, 4};
const WorldShape kFullest = {"fullest", kMaxCreatures, kMaxPlants, kMaxStones, kParticlesPerSubstance, kMaxPellets,
                             kRecipes, kGridCells};

void MakeWorld(const WorldShape& shape) {
    headless::Reset();
    headless::SetWallSeconds(1000000);
    PatFreeFrom(0);
    SeedRandom(7);
    sim.creatures = CreatureTables();
    sim.creatures.creatureCount = shape.creatures;
    ResetCreatures(false);
    for (int k = 0; k < kMaxCreatures; ++k) sim.creatures.creatureSlots[k] = sim.creatures.creatures[k].patternSlot;
    ResetSubstances();
    sim.scenery = TankScenery();
    ResetTank(false);
    TankScenery& t = sim.scenery;
    for (int k = 0; k < shape.plants; ++k) {
        Plant& p = t.plants[t.plantCount++];
        p = t.plantTemplates[k % kPlantTemplates];
        p.x = rnd(400);
        p.z = rnd(400);
        p.plantTime = 1000000 - rnd(6000);
    }
    for (int k = 0; k < shape.stones; ++k)
        t.stones[t.stoneCount++] = {rnd(400), 300 + rnd(100), rnd(400), 469 + 24 * rnd(4) + rnd(6), 128 + rnd(512), rnd(256), {}};
    BuildFloor(true);
    SubstanceTables& st = sim.substances;
    st.mixCount = shape.mixes;
    for (int m = 0; m < shape.mixes; ++m) {
        for (int& amount : st.foodRecipe[m]) amount = rnd(4);
        BuildMixIcon(&st.mixIcon[m], m);
    }
    for (int s = 0; s < kSubstanceCount; ++s)
        for (int k = 0; k < shape.particlesPerSubstance; ++k) {
            Particle& p = st.particles[s][st.particleCount[s]++];
            p.x = rnd(400), p.y = rnd(400), p.z = rnd(400);
            DrawDriftVelocity(p);
            p.sprite = kSubstanceIcon + s;
            p.holder = k % 5 ? kFloating : rnd(shape.creatures);
        }
    for (int k = 0; k < shape.pellets; ++k) {
        FoodPellet& p = st.pellets[st.pelletCount++];
        p.x = rnd(400), p.y = rnd(400), p.z = rnd(400);
        DrawDriftVelocity(p);
        p.recipe = rnd(shape.mixes);
        p.active = 1;
    }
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
