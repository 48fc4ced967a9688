// A creature sprite (32 x 32 or 64 x 64) at size 256 (inverse scale
// 65536 / 257 = 255), turned, beside the same sprite drawn by the unrotated
// scaled copy.
#include <benchmark/benchmark.h>

#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"
#include "gfx/rotated_draw.h"
#include "gfx/vexel.h"

namespace {
struct Scene {
    VEXEL v{};
    int sprite = -1;
    int side = 0;
    explicit Scene(int size) : side(size) {
        VexelInitEx(&v, 0);
        VexelSize(&v, 400, 550, -1, nullptr);
        DrawTarget t;
        sprite = PatAlloc2(&t, -1, side, side, nullptr, 0, 0);
        const int half = side / 2, radius = half - 2;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const int dx = x - half, dy = y - half;   // a round blob with a transparent surround
                t.base[t.offset + y * t.step + x] =
                    dx * dx + dy * dy < radius * radius ? static_cast<uint8_t>(24 + (x ^ y) % 200) : 0;
            }
        PatFinish(&t, sprite);
    }
    ~Scene() {
        VexelEnd(&v);
        PatFreeFrom(0);
    }
};

void BM_RotatedDraw(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(1)));
    const int angle = static_cast<int>(state.range(0)), half = scene.side / 2;
    for (auto _ : state) {
        VexelPatDrawRotated(&scene.v, 200, 200, scene.sprite, half, half, angle, 65536 / 257);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RotatedDraw)->ArgsProduct({{0, 37}, {32, 64}});

// Creatures far back or young: a 64 x 64 sprite drawn some ten pixels across,
// as most of a tank's rotated draws are.
void BM_RotatedDrawSmall(benchmark::State& state) {
    Scene scene(64);
    for (auto _ : state) {
        VexelPatDrawRotated(&scene.v, 200, 200, scene.sprite, 32, 32, 37, 65536 / 40);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RotatedDrawSmall);

void BM_UnrotatedScaledDraw(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(1)));
    PatternDraw d{};
    d.flags = DrawScaledCopy;
    d.pattern = scene.sprite;
    d.x = 200 - scene.side / 2, d.y = 200 - scene.side / 2;
    d.xScale = d.yScale = static_cast<int>(state.range(0));
    for (auto _ : state) {
        DrawTarget t;
        VexelTarget(&t, &scene.v);
        PatDraw(&t, &d);
        ScreenUnlock(&scene.v);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UnrotatedScaledDraw)->ArgsProduct({{256, 257}, {32, 64}});
}  // namespace
