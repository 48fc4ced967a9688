// A world of three tanks for the all-data tests: the current tank furnished
// and stocked at (3, 5, 7) with migrants, thirteen mixes, and the names of
// its four files under a base path of the test's own.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "files/files_state.h"
#include "gfx/pattern_table.h"
#include "sim/creature.h"
#include "sim/mix_icons.h"
#include "sim/tank_floor.h"
#include "support/test_folder.h"
#include "tank_world.h"

struct WorldFile : TankWorld {
    std::string base;

    void SetUp() override {
        TankWorld::SetUp();
        base = TestTempBase();
        filesState = FilesState();
    }
    std::string Name(const char* suffix) const { return base + suffix; }
    std::string Dna() const { return Name("_3_5_7.dna"); }
    std::string Env() const { return Name("_3_5_7.env"); }
    std::string Kvr() const { return Name("_3_5_7.kvr"); }
    std::vector<std::string> Files() const { return {Name(".qvr"), Dna(), Env(), Kvr()}; }

    void Mixes(int count) {
        SubstanceTables& t = sim.substances;
        t.mixCount = count;
        for (int m = 0; m < count; ++m) {
            for (int s = 0; s < kSubstanceCount; ++s) t.foodRecipe[m][s] = (m + s) % 4;
            BuildMixIcon(&t.mixIcon[m], m);
        }
    }

    // Three tanks of the grid, the current one at (3, 5, 7) with migrants at
    // two walls, and thirteen mixes (Stock's live pellet is of mix 12).
    void BuildWorld() {
        Furnish();
        Stock();
        TankGrid& g = sim.grid;
        g.tankX = 3, g.tankY = 5, g.tankZ = 7;
        g.tankExists[CellIndex(3, 5, 7)] = 1, g.tankPopulation[CellIndex(3, 5, 7)] = 3;
        g.tankExists[CellIndex(4, 5, 7)] = 1, g.tankPopulation[CellIndex(4, 5, 7)] = 20;
        g.arrivals[CellIndex(4, 5, 7)] = 2;
        g.tankExists[CellIndex(3, 5, 6)] = 1, g.arrivals[CellIndex(3, 5, 6)] = 1;
        g.tankPopulation[CellIndex(8, 8, 8)] = 50;   // a population without a tank is kept as it is
        g.newTankCredit = 1;
        CreatureTables& c = sim.creatures;
        for (int k = 0; k < kMaxCreatures; ++k) c.creatureSlots[k] = c.creatures[k].patternSlot;
        c.nameCounter = 77;
        CopyCreature(c.migrants[0][0], c.creatures[1]);
        CopyCreature(c.migrants[0][1], c.creatures[2]);
        CopyCreature(c.migrants[5][0], c.creatures[0]);
        c.migrantCount[0] = 2, c.migrantCount[5] = 1;
        filesState.reserved = -42;
        Mixes(13);
        sim.substances.foodRecipe[12][9] = 10000;   // the most of a substance that can ever be fed
    }

    // Another world in the same program, which keeps its creature sprite
    // slots and plant templates: what a load must replace.
    void OtherWorld() {
        int slots[kMaxCreatures];
        std::copy(std::begin(sim.creatures.creatureSlots), std::end(sim.creatures.creatureSlots), slots);
        auto scenery = std::make_unique<TankScenery>(sim.scenery);
        ResetSimState();
        std::copy(std::begin(scenery->plantTemplates), std::end(scenery->plantTemplates), sim.scenery.plantTemplates);
        std::copy(std::begin(scenery->floorStrips), std::end(scenery->floorStrips), sim.scenery.floorStrips);
        BuildFloor(true);
        CreatureTables& c = sim.creatures;
        for (int k = 0; k < kMaxCreatures; ++k) c.creatureSlots[k] = c.creatures[k].patternSlot = slots[k];
        c.creatureCount = 20;
        ResetCreatures(true, kWindowSwimBounds);
        sim.grid.tankExists[CellIndex(4, 4, 4)] = 1;
        Mixes(5);
        filesState = FilesState();
    }
};
