// Feeding 5000 pellets of a mix in one frame into an empty pellet table, as
// the window's feed command and kelvora-sim's --feed do, against the same
// pellets fed by 5000 single feeds that each look through the whole table.
#include <benchmark/benchmark.h>

#include "sim/particles.h"
#include "sim/random.h"
#include "sim/sim_state.h"

namespace {
template <bool kOneFeeder>
void BM_Feed5000Pellets(benchmark::State& state) {
    ResetSubstances();
    for (int& amount : sim.substances.foodRecipe[0]) amount = 1;
    for (auto _ : state) {
        state.PauseTiming();
        sim.substances.pelletCount = 0;
        SeedRandom(7);
        state.ResumeTiming();
        int fed = 0;
        if (kOneFeeder) {
            PelletFeeder feeder;
            for (int k = 0; k < kMaxPellets; ++k) fed += feeder.Feed();
        } else {
            for (int k = 0; k < kMaxPellets; ++k) fed += Feed();
        }
        if (fed != kMaxPellets) state.SkipWithError("not every pellet was fed");
    }
}
}  // namespace

BENCHMARK_TEMPLATE(BM_Feed5000Pellets, true)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Feed5000Pellets, false)->Unit(benchmark::kMillisecond);
