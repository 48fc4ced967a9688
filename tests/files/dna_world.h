// A world for creature file tests: SimWorld's stand-in blobs, n creatures in
// the tank with the other places' slots on the free stack, the 50 slots
// recorded as the creature slots, and helpers that write and read files.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "files/dna_file.h"
#include "files/text_lines.h"
#include "platform/safe_file.h"
#include "support/sim_world.h"
#include "support/test_folder.h"

struct DnaWorld : SimWorld {
    std::string path;

    void SetUp() override {
        SimWorld::SetUp();
        path = TestTempBase() + ".dna";
    }

    void Tank(int n) {
        Populate(n);
        for (int k = 0; k < kMaxCreatures; ++k) sim.creatures.creatureSlots[k] = sim.creatures.creatures[k].patternSlot;
    }
    // A migrant at wall d copied from place `from`, which keeps its slot.
    void AddMigrant(int d, int from) {
        CreatureTables& t = sim.creatures;
        CopyCreature(t.migrants[d][t.migrantCount[d]++], t.creatures[from]);
    }

    // The current tank's creature file as WriteDna writes it.
    std::string Written() {
        plat::SafeFile out;
        EXPECT_TRUE(out.Open(path.c_str()));
        EXPECT_TRUE(WriteDna(out));
        EXPECT_TRUE(out.Commit());
        return ReadFile(path);
    }
    int LoadText(const std::string& text) {
        WriteFile(path, text);
        return LoadDna(path.c_str());
    }
};
