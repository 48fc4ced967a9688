// One whole frame of the tank view (update and drawing into the back buffer)
// for a typical tank and for the fullest the tables allow, beside memcpy of
// the back buffer's bytes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "bench_world.h"
#include "sim/creature.h"
#include "sim/particles.h"
#include "sim/plants.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "sim/sprite_ids.h"
#include "sim/tank_clock.h"
#include "sim/tank_floor.h"
#include "sim/tank_scenery.h"
#include "views/tank_view.h"
#include "views/view_state.h"

namespace {
VEXEL screen;

void MakeWorld(bool fullest) {
    static bool archive = false;
    if (!archive) {
        StartBenchWorld(&screen);
        archive = true;
    }
    SubstanceTables& t = sim.substances;
    TankScenery& s = sim.scenery;
    s.plantCount = 0;
    s.stoneCount = 0;
    int plants = fullest ? kMaxPlants : 10;
    for (int i = 0; i < plants; ++i) {
        Plant& p = s.plants[i];
        p = s.plantTemplates[i % kPlantTemplates];
        p.x = 20 + (i * 37) % 360;
        p.z = 20 + (i * 53) % 360;
        p.plantTime = TankClockNow() - 100000;
        p.plantMaxSize = 256;
        ++s.plantCount;
    }
    PlacePlantsOnFloor();
    int stones = fullest ? kMaxStones : 5;
    for (int i = 0; i < stones; ++i) {
        Stone& st = s.stones[i];
        st = Stone{};
        st.x = 30 + (i * 41) % 340;
        st.z = 30 + (i * 29) % 340;
        st.y = 380;
        st.pattern = 469 + (i % 6);
        st.scale = 256;
        st.angle = (i * 17) & 255;
        ++s.stoneCount;
    }
    for (int k = 0; k < kSubstanceCount; ++k) t.particleCount[k] = 0;
    int perSubstance = fullest ? kParticlesPerSubstance : 40;
    for (int k = 0; k < kSubstanceCount; ++k)
        for (int j = 0; j < perSubstance; ++j) {
            Particle& p = t.particles[k][j];
            p.x = r() % 400; p.y = r() % 400; p.z = r() % 400;
            DrawDriftVelocity(p);
            p.sprite = sprite::SubstanceIcon(k);
            p.holder = kFloating;
            ++t.particleCount[k];
        }
    t.pelletCount = 0;
    int pellets = fullest ? kMaxPellets : 20;
    for (int j = 0; j < pellets; ++j) {
        FoodPellet& p = t.pellets[j];
        p.x = r() % 400; p.y = r() % 400; p.z = r() % 400;
        DrawDriftVelocity(p);
        p.recipe = j % 10;
        p.active = 1;
        ++t.pelletCount;
    }
    t.showSubstances = fullest;
    // Grown creatures, so that their bodies are drawn at a size one sees.
    for (int i = 0; i < sim.creatures.creatureCount; ++i) {
        Creature& c = sim.creatures.creatures[i];
        c.birthTime = TankClockNow() - 4000;
        c.vitality = 1e6f;   // nobody dies during the measurement
    }
}

void RunFrames(benchmark::State& state, bool fullest) {
    MakeWorld(fullest);
    int now = TankClockNow();
    for (auto _ : state) {
        TankStep(&screen, now);
        benchmark::ClobberMemory();
    }
}

void BM_TankFrameTypical(benchmark::State& state) { RunFrames(state, false); }
void BM_TankFrameFullest(benchmark::State& state) { RunFrames(state, true); }

// The bytes of one back buffer, as the yardstick for what a frame writes.
void BM_MemcpyBackBuffer(benchmark::State& state) {
    std::vector<uint8_t> a(400 * 550), b(400 * 550, 1);
    for (auto _ : state) {
        std::memcpy(a.data(), b.data(), a.size());
        benchmark::DoNotOptimize(a.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)a.size());
}
}  // namespace

BENCHMARK(BM_TankFrameTypical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemcpyBackBuffer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TankFrameFullest)->Unit(benchmark::kMillisecond);
// A fixed number of frames, for instruction counts under callgrind.
BENCHMARK(BM_TankFrameTypical)->Name("TankFrameTypical/100frames")->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TankFrameFullest)->Name("TankFrameFullest/5frames")->Iterations(5)->Unit(benchmark::kMillisecond);

namespace {
// Frames as the window runs them: a sleep of the rest of the 10 ms period
// between frames, during which other programs take the caches, and only the
// frame itself timed. The hot loop above hides that cost.
constexpr auto kPeriod = std::chrono::milliseconds(10);

template <class Body>
void Paced(benchmark::State& state, Body&& body) {
    for (auto _ : state) {
        std::this_thread::sleep_for(kPeriod - std::chrono::milliseconds(1));
        const auto start = std::chrono::steady_clock::now();
        body();
        benchmark::ClobberMemory();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

void BM_TankFrameTypicalPaced(benchmark::State& state) {
    MakeWorld(false);
    const int now = TankClockNow();
    Paced(state, [now] { TankStep(&screen, now); });
}

// The back buffer's bytes copied after the same sleep, as the yardstick.
void BM_MemcpyBackBufferPaced(benchmark::State& state) {
    std::vector<uint8_t> a(400 * 550), b(400 * 550, 1);
    Paced(state, [&] {
        std::memcpy(a.data(), b.data(), a.size());
        benchmark::DoNotOptimize(a.data());
    });
    state.SetBytesProcessed(state.iterations() * (int64_t)a.size());
}
}  // namespace
BENCHMARK(BM_TankFrameTypicalPaced)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemcpyBackBufferPaced)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

namespace {
// The whole view dispatcher, as the program runs it every frame: the tank
// step and the blinking new-tank message.
void BM_RunViewTypical(benchmark::State& state) {
    MakeWorld(false);
    for (auto _ : state) {
        RunView(&screen);
        benchmark::ClobberMemory();
    }
}
}  // namespace
BENCHMARK(BM_RunViewTypical)->Unit(benchmark::kMicrosecond);
