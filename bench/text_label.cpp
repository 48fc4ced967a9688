// The cost of one panel label as the views draw it every frame: measuring,
// re-making the text pattern at the label's size, rendering and drawing it.
#include <benchmark/benchmark.h>

#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"
#include "gfx/text_draw.h"
#include "gfx/vexel.h"

namespace {
void BM_DrawTextLabel(benchmark::State& state) {
    const int height = static_cast<int>(state.range(0));
    VEXEL v{};
    VexelInitEx(&v, 0);
    VexelSize(&v, 400, 550, -1, nullptr);
    const char* label = "Creatures: 50 Foods:";   // 20 characters
    DrawTextLabel(&v, 10, 400, label, height, 83);  // the size and its glyphs are made once
    for (auto _ : state) {
        DrawTextLabel(&v, 10, 400, label, height, 83);
        benchmark::ClobberMemory();
    }
    VexelEnd(&v);
    PatFreeFrom(0);
    gfx.text = TextState{};
}
BENCHMARK(BM_DrawTextLabel)->Arg(11)->Arg(64);
}  // namespace
