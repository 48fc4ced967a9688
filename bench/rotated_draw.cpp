// One 64 x 64 creature sprite at size 256 (inverse scale 65536 / 257 = 255),
// turned, beside the same sprite drawn by the unrotated scaled copy.
#include <benchmark/benchmark.h>

#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"
#include "gfx/rotated_draw.h"
#include "gfx/vexel.h"

namespace {
// Times two ways of drawing one sprite into a back buffer: the rotated draw at two angles and the
// plain scaled copy at two sizes. Each benchmark builds its own Scene before the timed loop. The
// destructor frees patterns from slot 0 up, not just its own sprite, so two Scenes must not be
// alive at once.
struct Scene {
    VEXEL v{};
    int sprite = -1;
    Scene() {
        VexelInitEx(&v, 0);
        VexelSize(&v, 400, 550, -1, nullptr);
        DrawTarget t;
        sprite = PatAlloc2(&t, -1, 64, 64, nullptr, 0, 0);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const int dx = x - 32, dy = y - 32;   // a round blob with a transparent surround
                // x ^ y stays below 64, so the blob's bytes run from 24 to 87 and none of them is
                // the transparent 0.
                t.base[t.offset + y * t.step + x] = dx * dx + dy * dy < 30 * 30 ? static_cast<uint8_t>(24 + (x ^ y) % 200) : 0;
            }
        PatFinish(&t, sprite);
    }
    ~Scene() {
        VexelEnd(&v);
        PatFreeFrom(0);
    }
};

void BM_RotatedDraw(benchmark::State& state) {
    Scene scene;
    const int angle = static_cast<int>(state.range(0));
    for (auto _ : state) {
        VexelPatDrawRotated(&scene.v, 200, 200, scene.sprite, 32, 32, angle, 65536 / 257);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RotatedDraw)->Arg(0)->Arg(37);

void BM_UnrotatedScaledDraw(benchmark::State& state) {
    Scene scene;
    PatternDraw d{};
    d.flags = DrawScaledCopy;
    d.pattern = scene.sprite;
    // 200 - 32 = 168 centres the 64-pixel sprite on 200, where the rotated draw has its pivot.
    d.x = 200 - 32, d.y = 200 - 32;
    d.xScale = d.yScale = static_cast<int>(state.range(0));
    for (auto _ : state) {
        DrawTarget t;
        VexelTarget(&t, &scene.v);
        PatDraw(&t, &d);
        ScreenUnlock(&scene.v);
        benchmark::ClobberMemory();
    }
}
// 256 keeps the 64 pixels as they are; 257 is the scale behind the rotated draw's 65536 / 257.
BENCHMARK(BM_UnrotatedScaledDraw)->Arg(256)->Arg(257);
}  // namespace
