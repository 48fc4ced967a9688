// Saving and loading a tank's environment and tank files together, as every
// move between tanks and every save of the world does: a typical tank, and
// the fullest the tables allow (10000 particles of every substance, 5000
// pellets, 100 plants, 100 stones). The counter "bytes" is the size of the
// two files.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "files/environment_file.h"
#include "files/files_state.h"
#include "gfx/pattern_table.h"
#include "platform/headless/headless.h"
#include "sim/creature.h"
#include "sim/particles.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "sim/tank_floor.h"
#include "sim/tank_scenery.h"

namespace {
struct TankShape {
    int plants, stones, particlesPerSubstance, pellets;
};
const TankShape kTypical = {10, 5, 50, 100};
const TankShape kFullest = {kMaxPlants, kMaxStones, kParticlesPerSubstance, kMaxPellets};

std::string FilePath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

void MakeTank(const TankShape& shape) {
    headless::Reset();
    headless::SetWallSeconds(1000000);
    PatFreeFrom(0);
    SeedRandom(7);
    sim.creatures = CreatureTables();
    ResetCreatures(false);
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
    for (int s = 0; s < kSubstanceCount; ++s) {
        for (int k = 0; k < shape.particlesPerSubstance; ++k) {
            Particle& p = st.particles[s][st.particleCount[s]++];
            p.x = rnd(400), p.y = rnd(400), p.z = rnd(400);
            DrawDriftVelocity(p);
            p.sprite = kSubstanceIcon + s;
            p.holder = k % 5 ? kFloating : rnd(kMaxCreatures);
        }
    }
    for (int k = 0; k < shape.pellets; ++k) {
        FoodPellet& p = st.pellets[st.pelletCount++];
        p.x = rnd(400), p.y = rnd(400), p.z = rnd(400);
        DrawDriftVelocity(p);
        p.recipe = rnd(kRecipes);
        p.active = 1;
    }
}

struct Files {
    std::string environment, tank;
};

Files Paths(const TankShape& shape) {
    const bool fullest = shape.plants == kMaxPlants;
    Files f{FilePath(fullest ? "kelvora_bench_fullest.env" : "kelvora_bench_typical.env"),
            FilePath(fullest ? "kelvora_bench_fullest.kvr" : "kelvora_bench_typical.kvr")};
    std::snprintf(filesState.tankPath, sizeof filesState.tankPath, "%s", f.tank.c_str());
    return f;
}

void Save(benchmark::State& state, const TankShape& shape) {
    MakeTank(shape);
    const Files f = Paths(shape);
    for (auto _ : state) benchmark::DoNotOptimize(SaveEnvironment(f.environment.c_str()));
    state.counters["bytes"] = (double)(std::filesystem::file_size(f.environment) + std::filesystem::file_size(f.tank));
}

void Load(benchmark::State& state, const TankShape& shape) {
    MakeTank(shape);
    const Files f = Paths(shape);
    if (!SaveEnvironment(f.environment.c_str())) state.SkipWithError("the files could not be saved");
    for (auto _ : state)
        if (!LoadEnvironment(f.environment.c_str())) state.SkipWithError("the saved files were refused");
    state.counters["bytes"] = (double)(std::filesystem::file_size(f.environment) + std::filesystem::file_size(f.tank));
}

void BM_EnvironmentSaveTypical(benchmark::State& state) { Save(state, kTypical); }
void BM_EnvironmentSaveFullest(benchmark::State& state) { Save(state, kFullest); }
void BM_EnvironmentLoadTypical(benchmark::State& state) { Load(state, kTypical); }
void BM_EnvironmentLoadFullest(benchmark::State& state) { Load(state, kFullest); }
}  // namespace

BENCHMARK(BM_EnvironmentSaveTypical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnvironmentSaveFullest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnvironmentLoadTypical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnvironmentLoadFullest)->Unit(benchmark::kMillisecond);
