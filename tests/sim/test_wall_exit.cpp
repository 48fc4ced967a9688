// Leaving the tank through a door into a neighbouring tank.
#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "sim/creature.h"
#include "sim/particles.h"
#include "sim/random.h"
#include "sim/tank_grid.h"
#include "sim/tank_scenery.h"

namespace {
struct WallExitTest : ::testing::Test {
    void SetUp() override {
        headless::Reset();
        creatureTables = CreatureTables();
        tankGrid = TankGrid();
        ResetSubstances();
        SeedRandom(3);
        creatureTables.creatureCount = 3;
        ResetCreatures(false);
        tankGrid.tankExists[CellIndex(4, 4, 4)] = 1;
        for (int i = 0; i < 3; ++i) {
            Creature& c = creatureTables.creatures[i];
            c.pos[0] = c.pos[1] = c.pos[2] = 200;
        }
        creatureTables.creatures[1].pos[0] = 330;
    }
    void Hold(int substance, int holder) {
        Particle& p = substanceTables.particles[substance][substanceTables.particleCount[substance]++];
        p = Particle{};
        p.holder = holder;
        p.sprite = kSubstanceIcon + substance;
    }
};

TEST_F(WallExitTest, ADoorOpensOnlyOntoATankWithRoom) {
    const int right = CellIndex(5, 4, 4);
    EXPECT_FALSE(WallExit(1));                  // no tank there: it stays
    tankGrid.tankExists[right] = 1;
    tankGrid.tankPopulation[right] = 45;
    tankGrid.arrivals[right] = 5;               // 45 + 5 pending is full
    EXPECT_FALSE(WallExit(1));
    EXPECT_EQ(creatureTables.creatureCount, 3);
    tankGrid.arrivals[right] = 4;
    EXPECT_FALSE(WallExit(0));                  // in the middle of the tank: no door
    EXPECT_TRUE(WallExit(1));
    EXPECT_EQ(creatureTables.creatureCount, 2);
    EXPECT_EQ(tankGrid.arrivals[right], 5);
    ASSERT_EQ(creatureTables.migrantCount[0], 1);
    const Creature& m = creatureTables.migrants[0][0];
    EXPECT_EQ(m.pos[0], 100);                   // it arrives by the left side of the next tank
    EXPECT_EQ(m.pos[1], 200);
    EXPECT_EQ(m.impulse[0], 20);
    EXPECT_EQ(m.impulseFrames, 20);
    EXPECT_EQ(creatureTables.freeSlotTop, 50 - creatureTables.creatureCount);
}

TEST_F(WallExitTest, WhatTheCreatureCarriesTravelsInItsStomach) {
    tankGrid.tankExists[CellIndex(5, 4, 4)] = 1;
    Hold(2, 0);
    Hold(2, 1);
    Hold(2, 1);
    Hold(2, 1);
    Hold(2, 2);
    Hold(7, kFloating);
    const int before = creatureTables.creatures[1].stomach[2];
    ASSERT_TRUE(WallExit(1));
    EXPECT_EQ(creatureTables.migrants[0][0].stomach[2], before + 3);
    ASSERT_EQ(substanceTables.particleCount[2], 2);   // nothing of the leaver is left behind
    EXPECT_EQ(substanceTables.particles[2][0].holder, 0);
    EXPECT_EQ(substanceTables.particles[2][1].holder, 1);   // the former place 2 moved down
    EXPECT_EQ(substanceTables.particleCount[7], 1);
}
}  // namespace
