// PatDraw against memcpy of the same number of destination bytes, both timed
// in the same run; the ratio is reported as a counter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "gfx/pattern_table.h"

namespace {
constexpr int kScreenWidth = 400, kScreenHeight = 550;

struct Scene {
    std::vector<uint8_t> screen = std::vector<uint8_t>(kScreenWidth * kScreenHeight);
    // Bottom-up like the window's back buffer, the clip all of it.
    DrawTarget target{kScreenWidth, kScreenHeight, screen.data(), (kScreenHeight - 1) * kScreenWidth, -kScreenWidth,
                      0, 0, kScreenWidth, kScreenHeight};
    int opaque = -1, transparent = -1, background = -1;

    static int Make(int w, int h, bool disc) {
        DrawTarget t;
        int n = PatAlloc2(&t, -1, w, h, nullptr, 0, 0);
        uint32_t seed = 5;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                seed = seed * 1664525u + 1013904223u;
                int dx = 2 * x - w + 1, dy = 2 * y - h + 1;
                bool inside = !disc || dx * dx + dy * dy <= w * w;
                t.base[t.offset + y * t.step + x] = inside ? (uint8_t)(1 + (seed >> 24) % 250) : 0;
            }
        PatFinish(&t, n);
        return n;
    }
    Scene() {
        opaque = Make(32, 32, false);
        transparent = Make(32, 32, true);
        background = Make(400, 400, false);
    }
};
Scene& TheScene() {
    static Scene scene;
    return scene;
}

// The next left edge for an image `placed` pixels wide: a different place each
// time, as sprites are drawn, but always wholly on the screen, so that the
// draw writes every byte it is measured against and the row copies below stay
// inside their rows.
int NextLeft(int x, int placed) { return (x + 37) % std::min(300, kScreenWidth - placed + 1); }

// Nanoseconds per memcpy of `bytes`, measured here so both figures share the run.
double MemcpyNanoseconds(size_t bytes) {
    // One block for both ends, the destination a cache line past a page
    // multiple, so the copy pays no 4K-aliasing penalty that PatDraw does not.
    std::vector<uint8_t> block(2 * bytes + 8192, 7);
    uint8_t* from = block.data();
    uint8_t* to = block.data() + ((bytes + 4095) & ~(size_t)4095) + 64;
    const int reps = (int)(200000000 / (bytes + 64)) + 100;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < reps; ++i) {
        benchmark::DoNotOptimize(from);
        std::memcpy(to, from, bytes);
        benchmark::ClobberMemory();
    }
    auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(end - start).count() / reps;
}

// Nanoseconds per copy of `rows` rows of `bytes` each into the scene's back
// buffer at the places the draws go to: the same bytes as the draw writes,
// row by row, which a sprite cannot beat however it is drawn.
double RowsMemcpyNanoseconds(size_t bytes, int rows) {
    Scene& s = TheScene();
    std::vector<uint8_t> from(bytes * rows + 64, 7);
    const int reps = (int)(50000000 / (bytes * rows + 64)) + 100;
    // Through a pointer the compiler cannot see through: left to itself it
    // copies each short row with `rep movsq`, whose start-up costs more than
    // the row, and a sprite draw then beats its own yardstick.
    void* (*volatile copy)(void*, const void*, size_t) = std::memcpy;
    int x = 0;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < reps; ++i) {
        x = NextLeft(x, (int)bytes);
        uint8_t* row = s.target.base + s.target.offset + x;
        benchmark::DoNotOptimize(from.data());
        for (int r = 0; r < rows; ++r) copy(row + (ptrdiff_t)r * s.target.step, &from[r * bytes], bytes);
        benchmark::ClobberMemory();
    }
    auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(end - start).count() / reps;
}

void Run(benchmark::State& state, int which, uint32_t flags, int scale, int placed) {
    Scene& s = TheScene();
    const int pattern = which == 0 ? s.opaque : which == 1 ? s.transparent : s.background;
    PatternDraw d{};
    d.flags = flags;
    d.pattern = pattern;
    d.x = 0;
    d.y = 0;
    d.xScale = d.yScale = scale;
    d.stipple = 0xFFFFFFFF;
    const size_t bytes = (size_t)placed * placed;
    const double copy = MemcpyNanoseconds(bytes);
    const double rows = RowsMemcpyNanoseconds((size_t)placed, placed);
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        d.x = NextLeft(d.x, placed);
        PatDraw(&s.target, &d);
        benchmark::ClobberMemory();
    }
    auto end = std::chrono::steady_clock::now();
    const double draw = std::chrono::duration<double, std::nano>(end - start).count() / state.iterations();
    state.counters["memcpy_ns"] = copy;
    state.counters["patdraw_ns"] = draw;
    state.counters["ratio"] = draw / copy;
    state.counters["rows_memcpy_ns"] = rows;
    state.counters["ratio_rows"] = draw / rows;
    state.SetBytesProcessed((int64_t)state.iterations() * bytes);
}
}  // namespace

BENCHMARK_CAPTURE(Run, opaque_32x32, 0, 0u, 256, 32);
BENCHMARK_CAPTURE(Run, transparent_32x32, 1, 0u, 256, 32);
BENCHMARK_CAPTURE(Run, opaque_32x32_half, 0, (uint32_t)DrawScaledCopy, 128, 16);
BENCHMARK_CAPTURE(Run, transparent_32x32_half, 1, (uint32_t)DrawScaledCopy, 128, 16);
BENCHMARK_CAPTURE(Run, opaque_32x32_double, 0, (uint32_t)DrawScaledCopy, 512, 64);
BENCHMARK_CAPTURE(Run, transparent_32x32_double, 1, (uint32_t)DrawScaledCopy, 512, 64);
BENCHMARK_CAPTURE(Run, opaque_400x400, 2, 0u, 256, 400);
// The sizes a full tank draws most: particles (pattern 32 x 32 at 96 x depth,
// 6 to 12 pixels), pellets (128 x depth) and whole scales.
BENCHMARK_CAPTURE(Run, transparent_32x32_particle_far, 1, (uint32_t)DrawScaledCopy, 48, 6);
BENCHMARK_CAPTURE(Run, transparent_32x32_particle_near, 1, (uint32_t)DrawScaledCopy, 96, 12);
BENCHMARK_CAPTURE(Run, opaque_32x32_triple, 0, (uint32_t)DrawScaledCopy, 768, 96);
