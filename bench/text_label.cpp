// The cost of one panel label as the views draw it every frame: measuring,
// re-making the text pattern at the label's size, rendering and drawing it.
#include <benchmark/benchmark.h>

#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"
#include "gfx/text_draw.h"
#include "gfx/text_font.h"
#include "gfx/vexel.h"

#include <cstring>
#include <vector>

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

// Measuring and painting a creature's name as the list draws it, without the
// label cache: a name in ASCII (0), one with Latin-1 letters in UTF-8 (1) and
// one with letters beyond Latin-1 (2), each decoded a character at a time.
void BM_PaintName(benchmark::State& state) {
    const char* names[] = {"Blue_Fin_the_Third", "M\xC3\xBCller_\xC3\xA9t\xC3\xA9_K\xC3\xBCste",
                           "\xE2\x82\xAC" "uro_\xCE\xB1\xCE\xB2\xCE\xB3_\xD0\xB4\xD0\xB0"};
    const char* name = names[state.range(0)];
    const int length = static_cast<int>(std::strlen(name));
    TextSize* size = TextSizeFor(10);
    std::vector<uint8_t> pixels(200 * 20);
    const DrawTarget target{200, 20, pixels.data(), 0, 200, 0, 0, 200, 20};
    int cx = 0, cy = 0;
    TextPaint(size, name, length, target, 0, 0, 83);   // the glyphs are rendered once
    for (auto _ : state) {
        TextExtent(size, name, length, &cx, &cy);
        TextPaint(size, name, length, target, 0, 0, 83);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_PaintName)->Arg(0)->Arg(1)->Arg(2);
}  // namespace
