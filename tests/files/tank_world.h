// A furnished tank for the environment and tank file tests: plant templates
// drawn, three creatures, plants, stones, particles (floating and held) and
// pellets, and scratch file names of the test's own.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "files/files_state.h"
#include "files/text_lines.h"
#include "sim/plants.h"
#include "sim/tank_floor.h"
#include "support/sim_world.h"
#include "support/test_folder.h"

struct TankWorld : SimWorld {
    std::string environmentPath, tankPath;

    void SetUp() override {
        SimWorld::SetUp();
        MakePlantTemplates();
        BuildFloor(false);
        const std::string base = TestTempBase();
        environmentPath = base + ".env";
        tankPath = base + ".kvr";
        std::snprintf(filesState.tankPath, sizeof filesState.tankPath, "%s", tankPath.c_str());
    }

    // Two plants from templates 3 and 7, three stones, the floor of seed 17
    // in one colour of the cube.
    void Furnish() {
        TankScenery& t = sim.scenery;
        std::snprintf(t.tankName, sizeof t.tankName, "Reef_North");
        t.floorSeed = 17;
        t.floorColour[0] = 150, t.floorColour[1] = 100, t.floorColour[2] = 50;
        const int places[2][2] = {{40, 300}, {390, 12}};
        for (int i = 0; i < 2; ++i) {
            Plant& p = t.plants[i];
            p = t.plantTemplates[3 + 4 * i];
            p.x = places[i][0];
            p.z = places[i][1];
            p.plantTime = 999000 + i;
            p.plantMaxSize = 300 + i;
            p.plantSize = 200;
        }
        t.plantCount = 2;
        for (int i = 0; i < 3; ++i) {
            Stone& s = t.stones[i];
            s.x = 100 * i + 5, s.y = 390, s.z = 50 + i;
            s.pattern = 469 + 24 * i + 5;
            s.scale = 200 + i;
            s.angle = 64 * i;
        }
        t.stoneCount = 3;
        BuildFloor(true);
    }

    // Three creatures, particles of three substances (some held), two pellets.
    void Stock() {
        Populate(3);
        AddParticle(0, 10, 20, 30);
        AddParticle(0, 401, 0, 399, 2);
        AddParticle(4, 200, 200, 200, 0);
        AddParticle(9, -1, 400, 7);
        sim.substances.pellets[0] = {{5, 6, 7, 1, -1, 0}, 12, 1};
        sim.substances.pellets[1] = {{300, 2, 99, 0, 0, 1}, 99, 0};
        sim.substances.pelletCount = 2;
        sim.clock.savedClock = 123456;
        sim.clock.worldStart = 5000000000LL;
    }

};
