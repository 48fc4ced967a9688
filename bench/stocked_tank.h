// A tank stocked for the file benchmarks: creatures, plants, stones, mixes,
// particles (every fifth one held) and pellets, drawn from a seeded generator.
#pragma once
#include "gfx/pattern_table.h"
#include "platform/headless/headless.h"
#include "sim/creature.h"
#include "sim/mix_icons.h"
#include "sim/particles.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "sim/sprite_ids.h"
#include "sim/tank_floor.h"
#include "sim/tank_scenery.h"

// Fills the global sim with a tank of the asked size for benchmarks that save, load or leave it.
// The caller gives the counts; the tables are reset first, then filled in a fixed order from one
// seeded generator, so equal counts draw the same numbers. Counts are not checked here against the
// table sizes, so the caller must keep within them.
struct TankStock {
    int creatures, plants, stones, particlesPerSubstance, pellets, mixes;
};

inline void StockTank(const TankStock& stock) {
    headless::Reset();
    // The plants' times below are counted back from this same second, so the two numbers must
    // change together.
    headless::SetWallSeconds(1000000);
    PatFreeFrom(0);
    SeedRandom(7);
    sim.creatures = CreatureTables();
    // The count is set after the tables are replaced, which would clear it, and before
    // ResetCreatures runs.
    sim.creatures.creatureCount = stock.creatures;
    ResetCreatures(false, kWindowSwimBounds);
    for (int k = 0; k < kMaxCreatures; ++k) sim.creatures.creatureSlots[k] = sim.creatures.creatures[k].patternSlot;
    ResetSubstances();
    sim.scenery = TankScenery();
    ResetTank(false);
    TankScenery& t = sim.scenery;
    for (int k = 0; k < stock.plants; ++k) {
        Plant& p = t.plants[t.plantCount++];
        p = t.plantTemplates[k % kPlantTemplates];
        p.x = rnd(400);
        p.z = rnd(400);
        p.plantTime = 1000000 - rnd(6000);
    }
    for (int k = 0; k < stock.stones; ++k)
        t.stones[t.stoneCount++] = {rnd(400), 300 + rnd(100), rnd(400), 469 + 24 * rnd(4) + rnd(6), 128 + rnd(512), rnd(256), {}};
    BuildFloor(true);
    SubstanceTables& st = sim.substances;
    st.mixCount = stock.mixes;
    for (int m = 0; m < stock.mixes; ++m) {
        // The amounts are drawn before the icon of the same mix is built.
        for (int& amount : st.foodRecipe[m]) amount = rnd(4);
        BuildMixIcon(&st.mixIcon[m], m);
    }
    for (int s = 0; s < kSubstanceCount; ++s)
        for (int k = 0; k < stock.particlesPerSubstance; ++k) {
            Particle& p = st.particles[s][st.particleCount[s]++];
            p.x = rnd(400), p.y = rnd(400), p.z = rnd(400);
            DrawDriftVelocity(p);
            p.sprite = sprite::SubstanceIcon(s);
            // Multiples of five are held: 50 particles make 10 held and 40 floating. The holder is
            // a creature's index, so stocked particles need at least one creature.
            p.holder = k % 5 ? kFloating : rnd(stock.creatures);
        }
    for (int k = 0; k < stock.pellets; ++k) {
        FoodPellet& p = st.pellets[st.pelletCount++];
        p.x = rnd(400), p.y = rnd(400), p.z = rnd(400);
        DrawDriftVelocity(p);
        // The recipe indexes the mixes made above, so pellets need at least one mix.
        p.recipe = rnd(stock.mixes);
        p.active = 1;
    }
}
