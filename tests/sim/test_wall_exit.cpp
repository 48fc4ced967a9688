// Leaving the tank through a door into a neighbouring tank.
#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "sim/creature.h"
#include "sim/particles.h"
#include "sim/random.h"
#include "sim/sim_state.h"
#include "sim/sprite_ids.h"
#include "sim/tank_grid.h"
#include "sim/tank_scenery.h"

namespace {
// Checks when WallExit lets a creature out of the tank and what goes with it. SetUp rebuilds the
// global sim with three creatures at 200 on every axis, except creature 1 at x 330, close enough
// to use the right-hand door. The tests open that door by making a tank exist at cell (5, 4, 4),
// then read the migrant list and what stays behind.
struct WallExitTest : ::testing::Test {
    void SetUp() override {
        headless::Reset();
        sim.creatures = CreatureTables();
        sim.grid = TankGrid();
        ResetSubstances();
        SeedRandom(3);
        sim.creatures.creatureCount = 3;
        // The count has to be set before this call, and the positions after it, so that they stand
        // whatever it wrote.
        ResetCreatures(false, kWindowSwimBounds);
        sim.grid.tankExists[CellIndex(4, 4, 4)] = 1;
        for (int i = 0; i < 3; ++i) {
            Creature& c = sim.creatures.creatures[i];
            c.pos[0] = c.pos[1] = c.pos[2] = 200;
        }
        sim.creatures.creatures[1].pos[0] = 330;
    }
    void Hold(int substance, int holder) {
        Particle& p = sim.substances.particles[substance][sim.substances.particleCount[substance]++];
        p = Particle{};
        p.holder = holder;
        p.sprite = sprite::SubstanceIcon(substance);
    }
};

TEST_F(WallExitTest, ADoorOpensOnlyOntoATankWithRoom) {
    const int right = CellIndex(5, 4, 4);
    EXPECT_FALSE(WallExit(1));                  // no tank there: it stays
    sim.grid.tankExists[right] = 1;
    sim.grid.tankPopulation[right] = 45;
    sim.grid.arrivals[right] = 5;               // 45 + 5 pending is full
    EXPECT_FALSE(WallExit(1));
    EXPECT_EQ(sim.creatures.creatureCount, 3);
    // 45 + 4 is 49, one short of full, so creature 1 may leave, and its own arrival brings the
    // pending count back to 5.
    sim.grid.arrivals[right] = 4;
    EXPECT_FALSE(WallExit(0));                  // in the middle of the tank: no door
    EXPECT_TRUE(WallExit(1));
    EXPECT_EQ(sim.creatures.creatureCount, 2);
    EXPECT_EQ(sim.grid.arrivals[right], 5);
    ASSERT_EQ(sim.creatures.migrantCount[0], 1);
    const Creature& m = sim.creatures.migrants[0][0];
    EXPECT_EQ(m.pos[0], 100);                   // it arrives by the left side of the next tank
    EXPECT_EQ(m.pos[1], 200);
    EXPECT_EQ(m.impulse[0], 20);
    EXPECT_EQ(m.impulseFrames, 20);
    // With two creatures left this is 48: the leaver's slot is free again.
    EXPECT_EQ(sim.creatures.freeSlotTop, 50 - sim.creatures.creatureCount);
}

TEST_F(WallExitTest, WhatTheCreatureCarriesTravelsInItsStomach) {
    sim.grid.tankExists[CellIndex(5, 4, 4)] = 1;
    Hold(2, 0);
    Hold(2, 1);
    Hold(2, 1);
    Hold(2, 1);
    Hold(2, 2);
    Hold(7, kFloating);
    // Read beforehand, so that the check is on the gain of 3, whatever the stomach started with.
    const int before = sim.creatures.creatures[1].stomach[2];
    ASSERT_TRUE(WallExit(1));
    EXPECT_EQ(sim.creatures.migrants[0][0].stomach[2], before + 3);
    ASSERT_EQ(sim.substances.particleCount[2], 2);   // nothing of the leaver is left behind
    EXPECT_EQ(sim.substances.particles[2][0].holder, 0);
    EXPECT_EQ(sim.substances.particles[2][1].holder, 1);   // the former place 2 moved down
    EXPECT_EQ(sim.substances.particleCount[7], 1);
}
}  // namespace
