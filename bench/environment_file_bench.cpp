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
#include "stocked_tank.h"

namespace {
const TankStock kTypical = {kMaxCreatures, 10, 5, 50, 100, 12};
const TankStock kFullest = {kMaxCreatures, kMaxPlants, kMaxStones, kParticlesPerSubstance, kMaxPellets, kRecipes};

std::string FilePath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

struct Files {
    std::string environment, tank;
};

Files Paths(const TankStock& shape) {
    const bool fullest = shape.plants == kMaxPlants;
    Files f{FilePath(fullest ? "kelvora_bench_fullest.env" : "kelvora_bench_typical.env"),
            FilePath(fullest ? "kelvora_bench_fullest.kvr" : "kelvora_bench_typical.kvr")};
    std::snprintf(filesState.tankPath, sizeof filesState.tankPath, "%s", f.tank.c_str());
    return f;
}

void Save(benchmark::State& state, const TankStock& shape) {
    StockTank(shape);
    const Files f = Paths(shape);
    for (auto _ : state) benchmark::DoNotOptimize(SaveEnvironment(f.environment.c_str()));
    state.counters["bytes"] = (double)(std::filesystem::file_size(f.environment) + std::filesystem::file_size(f.tank));
}

void Load(benchmark::State& state, const TankStock& shape) {
    StockTank(shape);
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
