// Breeding: the crossing of genes, the litter and its limits, the children.
#include <cmath>
#include <set>
#include <string>

#include "sim/breeding.h"
#include "sim/sim_state.h"
#include "sim/tank_clock.h"
#include "support/sim_world.h"

namespace {
struct Breeding : SimWorld {
    // Two mature, always fertile creatures touching at the same place.
    void Parents(int count, int litterSize) {
        Populate(count);
        for (int i = 0; i < 2; ++i) {
            Creature& c = sim.creatures.creatures[i];
            c.age = 100;
            c.growthRate = 50;   // 5000: mature
            c.fertility = 1;
            c.litterSize = litterSize;
        }
    }
    // A seed whose litter draw, after the fertility draw, gives n.
    uint32_t SeedForLitter(int n, int litterSize) {
        for (uint32_t seed = 1;; ++seed) {
            SeedRandom(seed);
            r();
            if (rnd(litterSize) == n) return seed;
        }
    }
};

TEST_F(Breeding, ZeroGenesHaveNoBitsToCrossOrFlip) {
    for (uint32_t seed = 0; seed < 20000; ++seed) {
        SeedRandom(seed);
        ASSERT_EQ(CrossInt(0, 0), 0);
        ASSERT_EQ(CrossReal(0, 0), 0.0f);
    }
}

TEST_F(Breeding, CrossingTakesTheTopBitsFromOneParentAndTheRestFromTheOther) {
    // 45 = 101101 and 18 = 010010: six bits. Each seed's draws give the swap
    // (floor(r * 10 / 32768) > 5 swaps), the cut c and the mutation draw.
    struct Case { uint32_t seed; int want; };
    const Case cases[] = {
        {15, 18},      // no swap, cut 0: every bit from 18
        {1, 42},       // no swap, cut 3: 101 from 45, 010 from 18
        {2, 44},       // no swap, cut 5: 10110 from 45, 0 from 18
        {16396, 29},   // swapped, cut 2: 01 from 18, 1101 from 45
        {57386, 17},   // swapped, cut 4: 0100 from 18, 01 from 45
        {41, 62},      // no swap, cut 4: 101110, then bit 4 mutates
    };
    for (const Case& c : cases) {
        SeedRandom(c.seed);
        EXPECT_EQ(CrossInt(45, 18), c.want) << "seed " << c.seed;
    }
}

TEST_F(Breeding, ARealGeneIsCrossedInFiveHundredthsWithTheSignOfItsTopBits) {
    // -0.75 and 0.25 are 375 = 101110111 and 125 = 001111101 in 1/500.
    struct Case { uint32_t seed; float want; };
    const Case cases[] = {
        {24, 0.25f},      // cut 0: all of 0.25, and its sign
        {1, -0.762f},     // cut 5: 10111 from -0.75, 1101 from 0.25: 381
        {2, -0.75f},      // cut 8: 10111011 and 1
        {36891, -0.75f},  // swapped, cut 0: all of -0.75
        {8198, 0.238f},   // swapped, cut 2: 00 from 0.25, so positive; 1110111 from -0.75: 119
        {57386, 0.254f},  // swapped, cut 6: 001111 and 111: 127
        {41, -1.002f},    // cut 6: 373, then bit 7 mutates: 501
    };
    for (const Case& c : cases) {
        SeedRandom(c.seed);
        EXPECT_FLOAT_EQ(CrossReal(-0.75f, 0.25f), c.want) << "seed " << c.seed;
    }
}

TEST_F(Breeding, AboutOneGeneInAThousandMutatesByOneBitInsideItsWidth) {
    // Equal parents change only by a mutation.
    SeedRandom(2024);
    int mutated = 0;
    for (int k = 0; k < 100000; ++k) {
        const int v = CrossInt(45, 45);
        if (v == 45) continue;
        ++mutated;
        const int flip = v ^ 45;
        ASSERT_TRUE(flip < 64 && (flip & (flip - 1)) == 0) << v;
    }
    EXPECT_GT(mutated, 70);    // 100 expected; a spread of 10
    EXPECT_LT(mutated, 130);
}

TEST_F(Breeding, EqualRealGenesComeBackUnlessTheyMutate) {
    int mutations = 0;
    for (uint32_t seed = 0; seed < 20000; ++seed) {
        SeedRandom(seed);
        const float v = CrossReal(0.3f, 0.3f);
        if (v == 0.3f) continue;
        ++mutations;
        // 150 / 500 with one bit of the 8-bit field flipped.
        const int fixed = (int)std::lround(v * 500);
        const int flip = fixed ^ 150;
        EXPECT_TRUE(flip > 0 && flip < 256 && (flip & (flip - 1)) == 0) << v;
    }
    EXPECT_GT(mutations, 0);
    EXPECT_LT(mutations, 60);
}

TEST_F(Breeding, TheSignComesWithTheTopBits) {
    // -0.75 and 0.25: a child is one of them or a mix; a mix whose top bits
    // came from -0.75 is negative.
    for (uint32_t seed = 0; seed < 2000; ++seed) {
        SeedRandom(seed);
        const float v = CrossReal(-0.75f, 0.25f);
        EXPECT_LE(std::fabs(v), 511 / 500.0f);
        if (v == -0.75f || v == 0.25f) continue;
        const int fixed = (int)std::lround(std::fabs(v) * 500);
        if (fixed >= 256) {
            EXPECT_LT(v, 0) << v;   // bit 8 only -0.75 (375) has
        }
    }
}

TEST_F(Breeding, TheTanksRoomCutsTheLitter) {
    struct Case { int n, count, arriving, litter; };
    const Case cases[] = {{5, 38, 1, 1}, {5, 30, 0, 5}, {5, 40, 0, 0}, {3, 50, 0, -10}, {2, 20, 18, 2}, {3, 20, 18, 2}};
    for (const Case& c : cases) EXPECT_EQ(LitterAfterRoom(c.n, c.count, c.arriving), c.litter);
}

TEST_F(Breeding, TheTwentiethBirthOfAFrameIsRefused) {
    struct Case { int litter, bornBefore; bool accepted; };
    const Case cases[] = {{5, 15, false}, {4, 15, true}, {5, 14, true}, {1, 19, false}};
    for (const Case& c : cases) {
        SetUp();
        Parents(10, 6);
        SeedRandom(SeedForLitter(c.litter, 6));
        int born = c.bornBefore;
        EXPECT_EQ(TryBreeding(0, 1, 0, born), c.accepted) << c.litter << " after " << c.bornBefore;
        EXPECT_EQ(sim.creatures.creatureCount, 10 + (c.accepted ? c.litter : 0));
        EXPECT_EQ(born, c.bornBefore + (c.accepted ? c.litter : 0));
        EXPECT_EQ(sim.creatures.freeSlotTop, kMaxCreatures - sim.creatures.creatureCount);
    }
}

TEST_F(Breeding, ALitterOfFiveIsCutToOneWithThirtyEightInTheTankAndOneArriving) {
    Parents(38, 6);
    SeedRandom(SeedForLitter(5, 6));
    int born = 0;
    EXPECT_TRUE(TryBreeding(0, 1, 1, born));
    EXPECT_EQ(born, 1);
    EXPECT_EQ(sim.creatures.creatureCount, 39);
}

TEST_F(Breeding, ImmatureOrUnluckyPartnersDoNotBreed) {
    Parents(10, 6);
    sim.creatures.creatures[1].age = 59;   // 59 * 50 = 2950: not yet mature
    for (int k = 0; k < 100; ++k) EXPECT_FALSE(CanBreed(0, 1));
    sim.creatures.creatures[1].age = 60;
    EXPECT_TRUE(CanBreed(0, 1));
    sim.creatures.creatures[0].fertility = 0;
    for (int k = 0; k < 100; ++k) EXPECT_FALSE(CanBreed(0, 1));
}

TEST_F(Breeding, AChildLandsNearTheMidpointAndKeepsTheFirstParentsUncrossedGenes) {
    Parents(2, 6);
    Creature& a = sim.creatures.creatures[0];
    Creature& b = sim.creatures.creatures[1];
    a.pos[0] = 100, a.pos[1] = 200, a.pos[2] = 300;
    b.pos[0] = 140, b.pos[1] = 100, b.pos[2] = 51;
    for (int g = 12; g < 18; ++g) {
        a.bodyGene[g] = 1.5f;
        b.bodyGene[g] = 4.5f;
    }
    b.maxSize = a.maxSize + 7;
    a.stomach[3] = 9;
    a.impulseFrames = 12;
    a.swimClock = 40;
    for (float& g : a.swimGene) g = 2;   // 1000 = 1111101000 in 1/500
    for (float& g : b.swimGene) g = 0;
    sim.creatures.nameCounter = 70;
    headless::SetWallSeconds(1000500);
    const Creature first = a;
    SeedRandom(777);   // position draws 2575, 3391, 8067
    Breed(0, 1, 3);
    ASSERT_EQ(sim.creatures.creatureCount, 5);
    // Midpoint (120, 150, 175.5), less 10, plus r * 20 / 32768 per axis.
    const Creature& child = sim.creatures.creatures[2];
    EXPECT_FLOAT_EQ(child.pos[0], 110 + 2575 * 20 / 32768.0f);
    EXPECT_FLOAT_EQ(child.pos[1], 140 + 3391 * 20 / 32768.0f);
    EXPECT_FLOAT_EQ(child.pos[2], 165.5f + 8067 * 20 / 32768.0f);
    EXPECT_EQ(sim.creatures.nameCounter, 73);
    int crossedAway = 0;
    for (int k = 2; k < 5; ++k) {
        const Creature& c = sim.creatures.creatures[k];
        for (int d = 0; d < 3; ++d) {
            EXPECT_GE(c.pos[d], (a.pos[d] + b.pos[d]) / 2 - 10);
            EXPECT_LT(c.pos[d], (a.pos[d] + b.pos[d]) / 2 + 10);
        }
        EXPECT_EQ(std::string(c.name), "NoName_" + std::to_string(68 + k));
        EXPECT_EQ(c.birthTime, TankClockNow());
        EXPECT_EQ(c.age, 0);
        EXPECT_EQ(c.stomach[3], 0);
        EXPECT_EQ(c.impulseFrames, 0);
        EXPECT_EQ(c.swimClock, 0);
        EXPECT_EQ(c.maxSize, first.maxSize);
        for (int g = 12; g < 18; ++g) EXPECT_EQ(c.bodyGene[g], 1.5f);   // not crossed
        EXPECT_NE(c.patternSlot, first.patternSlot);
        // Against a parent of 0, every crossed bit comes from 1000's bits.
        for (float g : c.swimGene) {
            const int fixed = (int)std::lround(g * 500);
            EXPECT_EQ(fixed & ~1000, 0) << g;
            crossedAway += fixed != 1000;
        }
    }
    EXPECT_GT(crossedAway, 0);   // the genes are crossed, not copied
}
}  // namespace
