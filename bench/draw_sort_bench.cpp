// Sorting the tank's draw list by depth: the fullest list (every place taken,
// depths as the particles and pellets spread them over the tank) and a
// typical one (creatures, plants, stones, floor strips and doors).
#include <benchmark/benchmark.h>

#include <cstring>

#include "sim/random.h"
#include "views/draw_list.h"

namespace {
DrawList unsorted, list;

void Fill(int count) {
    SeedRandom(5);
    unsorted.count = 0;
    for (int k = 0; k < count; ++k) {
        // The floor strips sit at 32 fixed depths; everything else anywhere.
        const int depth = k % 16 == 0 ? (int)((k / 16 % 32) * 12.5) : r() % 401;
        unsorted.Add(565 + k % 10, 96.0f, r() % 400, r() % 400, depth, k & 1, k & 255);
    }
}

void SortList(benchmark::State& state) {
    Fill((int)state.range(0));
    // A short list is copied back inside the timing: pausing the timer would
    // cost more than the copy of a few kilobytes.
    const bool pause = unsorted.count > 1000;
    for (auto _ : state) {
        if (pause) state.PauseTiming();
        std::memcpy(list.items, unsorted.items, sizeof(DrawItem) * (size_t)unsorted.count);
        list.count = unsorted.count;
        if (pause) state.ResumeTiming();
        SortDrawItems(list.items, 0, list.count - 1);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * unsorted.count);
}
}  // namespace

BENCHMARK(SortList)->Name("BM_DrawSortTypical")->Arg(120)->Unit(benchmark::kMicrosecond);
BENCHMARK(SortList)->Name("BM_DrawSortFullest")->Arg(kDrawListSize)->Unit(benchmark::kMillisecond);
