// The creature file of the fullest tank the tables hold: 50 creatures and 50
// migrants waiting at each of the six walls. Saving writes and commits the
// file; loading reads, checks and takes it in, rebuilding the 50 sprites.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench_world.h"
#include "files/dna_file.h"
#include "sim/creature.h"
#include "sim/sim_state.h"

namespace {
VEXEL screen;

std::string FullestTankFile() {
    static bool built = false;
    const std::string path = (std::filesystem::temp_directory_path() / "kelvora_dna_bench.dna").string();
    if (!built) {
        StartBenchWorld(&screen);
        CreatureTables& t = sim.creatures;
        for (int d = 0; d < kWalls; ++d) {
            for (int i = 0; i < kMaxCreatures; ++i) CopyCreature(t.migrants[d][i], t.creatures[(i + d) % kMaxCreatures]);
            t.migrantCount[d] = kMaxCreatures;
        }
        built = true;
    }
    return path;
}

void BM_SaveDnaFullestTank(benchmark::State& state) {
    const std::string path = FullestTankFile();
    for (auto _ : state) benchmark::DoNotOptimize(SaveDna(path.c_str()));
    state.counters["bytes"] = (double)std::filesystem::file_size(path);
}
BENCHMARK(BM_SaveDnaFullestTank)->Unit(benchmark::kMillisecond);

void BM_LoadDnaFullestTank(benchmark::State& state) {
    const std::string path = FullestTankFile();
    if (!SaveDna(path.c_str())) state.SkipWithError("the file could not be saved");
    for (auto _ : state)
        if (!LoadDna(path.c_str())) state.SkipWithError("the file was refused");
    state.counters["bytes"] = (double)std::filesystem::file_size(path);
}
BENCHMARK(BM_LoadDnaFullestTank)->Unit(benchmark::kMillisecond);
}  // namespace
