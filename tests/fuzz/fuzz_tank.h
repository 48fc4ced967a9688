// The tank the environment and tank fuzz targets load into, made once (the
// plant templates and the floor take a while to draw): three creatures, the
// templates, a floor, and optionally some floating particles. Returns the
// creature tables as made, which a target restores before every input, since
// the simulation's passes kill and breed.
#pragma once
#include "gfx/pattern_table.h"
#include "platform/headless/headless.h"
#include "sim/creature.h"
#include "sim/particles.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "sim/tank_floor.h"

constexpr int kFuzzTankCreatures = 3;

inline const CreatureTables& MakeFuzzTank(bool withParticles) {
    headless::Reset();
    headless::SetWallSeconds(1000000);
    PatFreeFrom(0);
    ResetSimState();
    SeedRandom(1);
    sim.creatures.creatureCount = kFuzzTankCreatures;
    ResetCreatures(false);
    ResetTank(false);
    BuildFloor(true);
    if (withParticles)
        for (int s = 0; s < kSubstanceCount; ++s)
            for (int k = 0; k < 20; ++k)
                sim.substances.particles[s][sim.substances.particleCount[s]++] = {
                    {k * 20, 390 - k, 400 - k * 20, 1, 1, -1}, kSubstanceIcon + s, kFloating};
    return *new CreatureTables(sim.creatures);
}
