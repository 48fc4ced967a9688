// kelvora-sim's frames a second on one core: the batch frame (feeding,
// cleaning, the tank view's step without drawing, the clock) for a typical
// fed 50-creature world, for a world under the care of a day-long run (about
// 40 creatures, which it keeps) and for the fullest world the tables allow.
// Each iteration runs 1000 frames from the same saved world (a tenth of them,
// and of the worlds' feeding before, in the sanitized build).
#include <benchmark/benchmark.h>

#include <memory>

#include "views/new_world.h"
#include "files/files_state.h"
#include "batch/sim_options.h"
#include "batch/sim_run.h"
#include "gfx/gfx_state.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "sim/particles.h"
#include "sim/plants.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "sim/sprite_archive.h"
#include "sim/sprite_ids.h"
#include "sim/tank_clock.h"
#include "sim/tank_floor.h"
#include "sim/tank_scenery.h"
#include "sim/world_start.h"

namespace {
constexpr int kBatch = 1000 / KV_BENCH_FRAME_DIVISOR;

// The feeding of the fed runs in the README and docs/.
SimOptions FedRun() {
    SimOptions o;
    o.feeds = {{0, 2, 100}};
    o.cleanEvery = 2000;
    return o;
}

void NewWorld(uint32_t seed) {
    if (gfx.patterns.slotCount < sprite::kCount) EnterSpriteArchive(nullptr);
    headless::SetWallSeconds(1700000000);
    headless::SetMilliseconds(0);
    SeedRandom(seed);
    BuildNewWorld();
}

// A new world fed for 20000 frames (over three minutes of tank time): grown
// a little, pellets and particles in the water, a few births and deaths.
std::unique_ptr<SimState> TypicalWorld() {
    NewWorld(1);
    const SimOptions o = FedRun();
    for (int64_t f = 0; f < 20000 / KV_BENCH_FRAME_DIVISOR; ++f) RunBatchFrame(f, o);
    return std::make_unique<SimState>(sim);
}

// The care of the day-long run, --feed 0:60@6000 --clean 6000.
SimOptions CaredForRun() {
    SimOptions o;
    o.feeds = {{0, 60, 6000}};
    o.cleanEvery = 6000;
    return o;
}

// The new world of kelvora-sim --seed 1, built as it builds it, under that
// care for 120000 frames, by when its population has settled at about 40; and
// the clock at its end: the tank clock of a world this old must go on from
// there, or its creatures would be 20 minutes younger than born. Its figure
// holds for a run of this benchmark alone (--benchmark_filter=CaredFor): a
// world built after another benchmark's world in the same program starts
// from something of that one that no reset here clears, and dies out.
struct ClockedWorld {
    std::unique_ptr<SimState> world;
    uint32_t milliseconds;
};

ClockedWorld CaredForWorld() {
    if (gfx.patterns.slotCount < sprite::kCount) EnterSpriteArchive(nullptr);
    headless::SetWallSeconds(1700000000);
    headless::SetMilliseconds(0);
    filesState = FilesState{};
    SeedRandom(1);
    StartNewWorld(kWindowSwimBounds);
    const SimOptions o = CaredForRun();
    for (int64_t f = 0; f < 120000 / KV_BENCH_FRAME_DIVISOR; ++f) RunBatchFrame(f, o);
    return {std::make_unique<SimState>(sim), plat::Milliseconds()};
}

// 50 grown creatures, 100 plants, 100 stones, 9000 floating and 1000 held
// particles of every substance, 5000 pellets.
std::unique_ptr<SimState> FullestWorld() {
    NewWorld(2);
    const int now = TankClockNow();
    TankScenery& s = sim.scenery;
    for (int i = s.plantCount; i < kMaxPlants; ++i) {
        s.plants[i] = s.plantTemplates[i % kPlantTemplates];
        s.plants[i].x = rnd(400);
        s.plants[i].z = rnd(400);
        s.plants[i].plantTime = now - rnd(6000);
    }
    s.plantCount = kMaxPlants;
    PlacePlantsOnFloor();
    for (int i = s.stoneCount; i < kMaxStones; ++i)
        s.stones[i] = {rnd(400), 300 + rnd(100), rnd(400), 469 + rnd(6), 128 + rnd(512), rnd(256), {}};
    s.stoneCount = kMaxStones;
    for (int i = 0; i < sim.creatures.creatureCount; ++i) sim.creatures.creatures[i].birthTime = now - 20000;
    SubstanceTables& t = sim.substances;
    for (int sub = 0; sub < kSubstanceCount; ++sub)
        for (int k = t.particleCount[sub]; k < 10000; ++k) {
            Particle& p = t.particles[sub][t.particleCount[sub]++];
            p.x = rnd(400), p.y = rnd(400), p.z = rnd(400);
            DrawDriftVelocity(p);
            p.sprite = sprite::SubstanceIcon(sub);
            p.holder = k < 9000 ? kFloating : rnd(sim.creatures.creatureCount);
        }
    for (int k = t.pelletCount; k < kMaxPellets; ++k) {
        FoodPellet& p = t.pellets[t.pelletCount++];
        p.x = rnd(400), p.y = rnd(400), p.z = rnd(400);
        DrawDriftVelocity(p);
        p.recipe = rnd(t.mixCount);
        p.active = 1;
    }
    return std::make_unique<SimState>(sim);
}

void RunBatches(benchmark::State& state, const SimState& world, const SimOptions& o, uint32_t milliseconds = 0) {
    for (auto _ : state) {
        state.PauseTiming();
        sim = world;
        headless::SetMilliseconds(milliseconds);
        state.ResumeTiming();
        for (int f = 0; f < kBatch; ++f) benchmark::DoNotOptimize(RunBatchFrame(f, o));
    }
    state.SetItemsProcessed(state.iterations() * kBatch);   // items/s = frames a second
}

void BM_SimRunTypicalFed(benchmark::State& state) {
    static const std::unique_ptr<SimState> world = TypicalWorld();
    RunBatches(state, *world, FedRun());
}

void BM_SimRunCaredFor(benchmark::State& state) {
    static const ClockedWorld cared = CaredForWorld();
    RunBatches(state, *cared.world, CaredForRun(), cared.milliseconds);
}

void BM_SimRunFullest(benchmark::State& state) {
    static const std::unique_ptr<SimState> world = FullestWorld();
    RunBatches(state, *world, SimOptions{});
}
}  // namespace

BENCHMARK(BM_SimRunTypicalFed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimRunCaredFor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimRunFullest)->Unit(benchmark::kMillisecond)->Iterations(3);
