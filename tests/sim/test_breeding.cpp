// Breeding: the crossing of genes, the litter and its limits, the children.
#include <cmath>
#include <set>
#include <string>

#include "sim/breeding.h"
#include "sim/sim_state.h"
#include "sim_world.h"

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

TEST_F(Breeding, CrossingStaysInsideTheBitWidthAndSometimesMutates) {
    // 5 = 101 and 3 = 011: without a mutation the cut gives 1, 3, 5 or 7.
    std::set<int> seen;
    int mutated = 0;
    for (uint32_t seed = 0; seed < 20000; ++seed) {
        SeedRandom(seed);
        const int v = CrossInt(5, 3);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 7);
        seen.insert(v);
        mutated += v % 2 == 0;
    }
    EXPECT_EQ(seen.count(1) + seen.count(3) + seen.count(5) + seen.count(7), 4u);
    EXPECT_GT(mutated, 0);
    EXPECT_LT(mutated, 60);   // about one in a thousand, and only some flips show as even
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

TEST_F(Breeding, ChildrenOfEqualParentsCarryTheirGenesAndNewNames) {
    Parents(2, 6);
    Creature& a = sim.creatures.creatures[0];
    CopyCreature(sim.creatures.creatures[1], a);
    sim.creatures.creatures[1].patternSlot = sim.creatures.creatures[0].patternSlot + 1;
    a.stomach[3] = 9;
    sim.creatures.nameCounter = 70;
    const Creature parent = a;
    Breed(0, 1, 2);
    ASSERT_EQ(sim.creatures.creatureCount, 4);
    EXPECT_EQ(sim.creatures.nameCounter, 72);
    for (int k = 2; k < 4; ++k) {
        const Creature& child = sim.creatures.creatures[k];
        EXPECT_EQ(std::string(child.name), "NoName_" + std::to_string(68 + k));
        EXPECT_EQ(child.age, 0);
        EXPECT_EQ(child.stomach[3], 0);
        EXPECT_EQ(child.maxSize, parent.maxSize);
        EXPECT_EQ(child.patternSlot, sim.creatures.creatures[k].patternSlot);
        EXPECT_NE(child.patternSlot, parent.patternSlot);
        for (int d = 0; d < 3; ++d) EXPECT_NEAR(child.pos[d], parent.pos[d], 10.0f);
        // Every crossed real is the parent's, quantised to 1/500; allow the
        // rare mutation.
        int differ = 0;
        auto same = [&](float got, float want) {
            const float q = (float)(std::floor(std::fabs((double)want) * 500) / 500 * (want < 0 ? -1 : 1));
            differ += got != q;
        };
        same(child.growthRate, parent.growthRate);
        for (int g = 0; g < 19; ++g) same(child.swimGene[g], parent.swimGene[g]);
        for (int g = 0; g < 12; ++g) same(child.bodyGene[g], parent.bodyGene[g]);
        for (int g = 18; g < 36; ++g) same(child.bodyGene[g], parent.bodyGene[g]);
        for (int s = 0; s < 10; ++s) {
            same(child.adaptability[s], parent.adaptability[s]);
            same(child.taste[s], parent.taste[s]);
        }
        same(child.meatEating, parent.meatEating);
        EXPECT_LE(differ, 1);
        for (int g = 12; g < 18; ++g) EXPECT_EQ(child.bodyGene[g], parent.bodyGene[g]);   // not crossed
        EXPECT_EQ(child.colour[0], parent.colour[0]);
        EXPECT_EQ(child.litterSize, parent.litterSize);
    }
}
}  // namespace
