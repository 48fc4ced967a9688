// One frame of the simulation passes (obstacle boxes, plant absorption,
// particles and pellets, statistics, metabolism, motion, interaction) for a
// typical tank and for the fullest one the tables allow; and the plant
// absorption alone against the plain every-plant-every-particle loop.
#include <benchmark/benchmark.h>

#include <memory>

#include "gfx/pattern_table.h"
#include "platform/headless/headless.h"
#include "sim/creature.h"
#include "sim/particles.h"
#include "sim/plant_absorption.h"
#include "sim/plants.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "sim/sprite_ids.h"
#include "sim/tank_clock.h"
#include "sim/tank_floor.h"
#include "sim/tank_passes.h"
#include "sim/tank_scenery.h"

namespace {
// The tables a frame starts from and the random generator's state beside them; with both put back,
// each iteration draws the same numbers over the same tank.
struct Snapshot {
    CreatureTables creatures;
    SubstanceTables substances;
    TankScenery scenery;
    uint32_t seed;
};

// How much to stock. Tank appends these counts without checking them against the table sizes, so a
// shape must fit: floating and held particles share one table per substance.
struct TankShape {
    int plants, stones, floatingPerSubstance, heldPerSubstance, pellets;
};

std::unique_ptr<Snapshot> made[2];   // typical, fullest

// Builds a seeded tank of 50 creatures once per shape and keeps it, so that
// every iteration starts from the same tables.
const Snapshot& Tank(const TankShape& shape) {
    // The plant count alone picks the slot: 10 plants give 0, kMaxPlants gives 1. Another shape on
    // the same side of 50 would be handed the tank already built there.
    const int which = shape.plants > 50;
    if (made[which]) return *made[which];
    headless::Reset();
    headless::SetWallSeconds(1000000);
    PatFreeFrom(0);
    SeedRandom(7);
    // Emptied first, because the loops below append at the running counts.
    sim.creatures = CreatureTables();
    ResetCreatures(false, kWindowSwimBounds);
    ResetSubstances();
    sim.scenery = TankScenery();
    ResetTank(false);
    const int64_t now = TankClockNow();
    for (int i = 0; i < kMaxCreatures; ++i) {
        Creature& c = sim.creatures.creatures[i];
        // Birth time and age are set as a pair, so that age stays now minus birthTime: a draw of
        // 30 gives a birth at now - 50 and an age of 50.
        c.birthTime = now - 20 - rnd(200);
        c.age = now - c.birthTime;
    }
    for (int k = 0; k < shape.plants; ++k) {
        Plant& p = sim.scenery.plants[sim.scenery.plantCount++];
        // The whole template is copied over the entry, so the place and time must be set after it.
        p = sim.scenery.plantTemplates[k % kPlantTemplates];
        p.x = rnd(400);
        p.z = rnd(400);
        p.plantTime = now - rnd(6000);
    }
    PlacePlantsOnFloor();
    for (int k = 0; k < shape.stones; ++k)
        sim.scenery.stones[sim.scenery.stoneCount++] = {rnd(400), 300 + rnd(100), rnd(400),
                                                        sim.scenery.plantTemplates[k % kPlantTemplates].patternSlot,
                                                        128 + rnd(512), rnd(256), {}};
    for (int s = 0; s < kSubstanceCount; ++s) {
        for (int k = 0; k < shape.floatingPerSubstance + shape.heldPerSubstance; ++k) {
            Particle& p = sim.substances.particles[s][sim.substances.particleCount[s]++];
            p.x = rnd(400);
            p.y = rnd(400);
            p.z = rnd(400);
            DrawDriftVelocity(p);
            p.sprite = sprite::SubstanceIcon(s);
            // The first particles float and the rest go to random creatures: in the typical tank k
            // = 0 to 29 float and 30 to 49 are held.
            p.holder = k < shape.floatingPerSubstance ? kFloating : rnd(kMaxCreatures);
        }
    }
    sim.substances.foodRecipe[0][2] = 0;   // pellets of an empty mix always fit
    for (int k = 0; k < shape.pellets; ++k) Feed();
    made[which] = std::make_unique<Snapshot>();
    made[which]->creatures = sim.creatures;
    made[which]->substances = sim.substances;
    made[which]->scenery = sim.scenery;
    // Taken after the stocking has used its random numbers, so the frames carry on from there and
    // not from seed 7.
    made[which]->seed = RandomState();
    return *made[which];
}

void Restore(const Snapshot& s) {
    sim.creatures = s.creatures;
    sim.substances = s.substances;
    sim.scenery = s.scenery;
    SeedRandom(s.seed);
}

const TankShape kTypical = {10, 5, 30, 20, 100};
// 9000 floating and 1000 held make the 10000 particles a substance's table holds.
const TankShape kFullest = {kMaxPlants, kMaxStones, 9000, 1000, kMaxPellets};

void RunFrames(benchmark::State& state, const TankShape& shape) {
    const Snapshot& tank = Tank(shape);
    // Read after Tank, which sets the headless clock when it first builds a shape.
    const int64_t now = TankClockNow();
    for (auto _ : state) {
        state.PauseTiming();
        // Without this each frame would run on what the last one left, and the load would drift
        // with the iteration count. The copying stays outside the timing.
        Restore(tank);
        state.ResumeTiming();
        TankPassCounts counts = RunTankPasses(now, 0, nullptr, kWindowSwimBounds);
        benchmark::DoNotOptimize(counts);
    }
}

void BM_SimPassesTypical(benchmark::State& state) { RunFrames(state, kTypical); }
void BM_SimPassesFullest(benchmark::State& state) { RunFrames(state, kFullest); }

// The pass is a template argument, so both versions run through the same loop from the same
// snapshot and their times compare directly.
template <int (*Absorb)(int64_t)>
void BM_AbsorptionFullest(benchmark::State& state) {
    const Snapshot& tank = Tank(kFullest);
    const int64_t now = TankClockNow();
    for (auto _ : state) {
        state.PauseTiming();
        Restore(tank);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Absorb(now));
    }
}
}  // namespace

BENCHMARK(BM_SimPassesTypical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimPassesFullest)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_AbsorptionFullest, PlantAbsorptionPass)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_AbsorptionFullest, PlainPlantAbsorption)->Unit(benchmark::kMillisecond);
