// The creature record: random genomes inside their ranges, names, growth, and
// the bookkeeping of sprite slots.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/headless/headless.h"
#include "sim/creature.h"
#include "sim/random.h"
#include "sim/sim_state.h"

namespace {
// Checks the creature record through the global sim tables. SetUp runs before each test, so the
// name counter, slot stack and creature count carry nothing over from one test to the next. The
// tests either seed the generator and build one loose Creature, or set creatureCount first and
// then call ResetCreatures, which works from that count. Results are read straight back from the
// record or from sim.creatures.
struct CreatureRecord : ::testing::Test {
    void SetUp() override {
        headless::Reset();
        sim.creatures = CreatureTables();
    }
};

TEST_F(CreatureRecord, EveryGeneStaysInsideItsRange) {
    struct Range { const char* what; int first, last; float low, high; };
    // The index ranges include both ends: 7 amplitudes, 6 frequencies and 6 phases, which fill
    // indexes 0 to 18 without a gap.
    const Range swim[] = {{"amplitude", 0, 6, -12, 12}, {"frequency", 7, 12, 0.2f, 0.8f}, {"phase", 13, 18, 0, 6}};
    Creature c;
    for (uint32_t seed = 0; seed < 400; ++seed) {
        SeedRandom(seed * 7919u);
        // The 700 comes back as patternSlot. Of the two extents, 400 bounds pos[0], while 350
        // bounds both pos[1] and pos[2].
        CreateRandomCreature(c, 2, 700, 400, 350);
        for (const Range& r : swim)
            for (int k = r.first; k <= r.last; ++k) {
                EXPECT_GE(c.swimGene[k], r.low) << r.what << " " << k;
                EXPECT_LE(c.swimGene[k], r.high) << r.what << " " << k;
            }
        EXPECT_GE(c.growthRate, 0.1f);
        // The bound is strict because a draw stays below 32768: a draw of 32767 gives 32767 * 100
        // / 32768 + 0.1, about 100.097.
        EXPECT_LT(c.growthRate, 100.1f);
        EXPECT_GE(c.heading, 0);
        EXPECT_LE(c.heading, 254);
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(c.colour[k], 0);
            EXPECT_LE(c.colour[k], 249);
            EXPECT_EQ(c.swimSign[k], -1);
        }
        EXPECT_GE(c.pos[0], 0); EXPECT_LT(c.pos[0], 400);
        EXPECT_GE(c.pos[1], 0); EXPECT_LT(c.pos[1], 350);
        EXPECT_GE(c.pos[2], 0); EXPECT_LT(c.pos[2], 350);
        EXPECT_GE(c.driftGene, 0); EXPECT_LT(c.driftGene, 0.004f);
        EXPECT_GE(c.bodyGene[0], 0); EXPECT_LT(c.bodyGene[0], 1);
        // Indexes 3, 6, 9, 12 and 15 are fractions below 1; the others here, 16 included, are
        // angles below a full turn.
        for (int k = 1; k <= 16; ++k) EXPECT_LT(c.bodyGene[k], (k % 3 == 0 && k < 16) ? 1.0f : 6.28318f) << k;
        for (int t = 0; t < 6; ++t) {
            // From index 17 on the genes come in six groups of three: an angle, a value from 32 up
            // to 64 and a factor from 0.5 up to 1. The last group, t = 5, takes indexes 32 to 34.
            EXPECT_LT(c.bodyGene[17 + 3 * t], 6.28318f);
            EXPECT_GE(c.bodyGene[18 + 3 * t], 32); EXPECT_LT(c.bodyGene[18 + 3 * t], 64);
            EXPECT_GE(c.bodyGene[19 + 3 * t], 0.5f); EXPECT_LT(c.bodyGene[19 + 3 * t], 1.0f);
        }
        EXPECT_GE(c.spareGene, 0); EXPECT_LE(c.spareGene, 30);
        EXPECT_GE(c.meatEating, 0); EXPECT_LT(c.meatEating, 1);
        EXPECT_GE(c.fertility, 0); EXPECT_LT(c.fertility, 0.1f);
        EXPECT_GE(c.litterSize, 0); EXPECT_LE(c.litterSize, 9);
        EXPECT_GE(c.maxSize, 128); EXPECT_LE(c.maxSize, 247);
        EXPECT_EQ(c.vitality, 200);
        for (int s = 0; s < kSubstanceCount; ++s) {
            EXPECT_GE(c.adaptability[s], -10); EXPECT_LT(c.adaptability[s], 10);
            EXPECT_GE(c.taste[s], -10); EXPECT_LT(c.taste[s], 10);
            EXPECT_EQ(c.stomach[s], 0);
        }
        EXPECT_EQ(c.state, 1);
        EXPECT_EQ(c.age, 0);
        EXPECT_EQ(c.patternSlot, 700);
    }
}

TEST_F(CreatureRecord, TheSwimGenesTakeTheirDrawsInTheGivenOrder) {
    // Index 6 is written last by an amplitude draw and index 12 by a frequency
    // draw: over many seeds both show their own range, not the other's.
    Creature c;
    bool amplitudeBelowZero = false;
    for (uint32_t seed = 1; seed < 200 && !amplitudeBelowZero; ++seed) {
        SeedRandom(seed);
        CreateRandomCreature(c, 2, 700, 400, 350);
        // A frequency is at least 0.2, so a negative value here can only come from an amplitude
        // draw. One such seed is proof enough and ends the loop.
        amplitudeBelowZero = c.swimGene[6] < 0;
        EXPECT_LE(c.swimGene[12], 0.8f);
    }
    EXPECT_TRUE(amplitudeBelowZero);
    // Draws 0-7 are growth, heading, colours and position; then 27 swim draws.
    SeedRandom(42);
    int draws[40];
    for (int& d : draws) d = r();
    // Seeding again replays the recorded numbers, so each gene can be checked against the draw at
    // its position. Adding, dropping or moving a draw in CreateRandomCreature shifts the later
    // positions and fails the checks below.
    SeedRandom(42);
    CreateRandomCreature(c, 2, 700, 400, 350);
    EXPECT_FLOAT_EQ(c.growthRate, draws[0] * 100.0f / 32768 + 0.1f);
    EXPECT_EQ(c.heading, draws[1] % 255);
    EXPECT_EQ(c.colour[2], draws[4] % 250);
    EXPECT_FLOAT_EQ(c.pos[2], draws[7] * 350.0f / 32768);
    EXPECT_FLOAT_EQ(c.swimGene[0], draws[8] * 24.0f / 32768 - 12);
    // The last three swim draws, 32, 33 and 34, set the last amplitude, frequency and phase. A
    // draw of 16384 would give an amplitude of 0, a frequency of (0.15 + 0.1) * 2 = 0.5 and a
    // phase of 3.
    EXPECT_FLOAT_EQ(c.swimGene[6], draws[8 + 18 + 6] * 24.0f / 32768 - 12);
    EXPECT_FLOAT_EQ(c.swimGene[12], (draws[8 + 18 + 7] * 0.3f / 32768 + 0.1f) * 2);
    EXPECT_FLOAT_EQ(c.swimGene[18], draws[8 + 18 + 8] * 6.0f / 32768);
    // Position 35 is 8 + 27, the first draw after the swim genes, so this also pins how many draws
    // those take.
    EXPECT_FLOAT_EQ(c.driftGene, draws[35] * 0.004f / 32768);
}

TEST_F(CreatureRecord, NamesAreUniqueAndCountUp) {
    sim.creatures.creatureCount = 50;
    ResetCreatures(false, kWindowSwimBounds);
    std::set<std::string> names;
    for (int i = 0; i < kMaxCreatures; ++i) {
        EXPECT_EQ(std::string(sim.creatures.creatures[i].name), "NoName_" + std::to_string(i));
        names.insert(sim.creatures.creatures[i].name);
    }
    EXPECT_EQ(names.size(), 50u);
    EXPECT_EQ(sim.creatures.nameCounter, 50);
}

TEST_F(CreatureRecord, GrownSizeEdgeCases) {
    Creature c;
    c.growthRate = 100;
    c.maxSize = 247;
    // At growth rate 100 the last step, from 246 to 247, falls between ages 6946 and 6947. Age 0
    // shows the lower limit of 10, and age 1000000 shows that maxSize caps the result.
    struct Case { int age; int size; } cases[] = {{0, 10}, {6946, 246}, {6947, 247}, {1000000, 247}};
    for (auto& k : cases) {
        c.age = k.age;
        EXPECT_EQ(GrownSize(c), k.size) << k.age;
    }
    c.age = 29;
    EXPECT_FALSE(IsMature(c));
    c.age = 30;
    EXPECT_TRUE(IsMature(c));
    c.growthRate = 0.1f;
    c.age = 3;
    EXPECT_EQ(GrownSize(c), 10);  // never below 10
}

TEST_F(CreatureRecord, ResettingKeepsTheFreeSlotInvariant) {
    sim.creatures.creatureCount = 50;
    // This first reset covers all 50 places, so each has a slot to compare with after the second
    // one, which passes true and must keep them.
    ResetCreatures(false, kWindowSwimBounds);
    int slots[50];
    for (int i = 0; i < 50; ++i) slots[i] = sim.creatures.creatures[i].patternSlot;
    sim.creatures.creatureCount = 10;
    ResetCreatures(true, kWindowSwimBounds);
    EXPECT_EQ(sim.creatures.freeSlotTop, 40);
    // A set drops duplicates, so a size of 40 means no slot was stacked twice.
    std::set<int> stacked(sim.creatures.freeSlots, sim.creatures.freeSlots + 40);
    EXPECT_EQ(stacked.size(), 40u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(sim.creatures.creatures[i].patternSlot, slots[i]);  // kept
        if (i >= 10) {
            // The stack follows place order: freeSlots[0] is the slot of place 10 and
            // freeSlots[39] that of place 49.
            EXPECT_EQ(sim.creatures.freeSlots[i - 10], slots[i]);
        }
    }
}

// Removal leaves a stale copy of the last creature past the count, so a reset
// that trusted those places' slots would hand one slot out twice.
TEST_F(CreatureRecord, ResettingAfterRemovalsHoldsEachSlotOnceWithTheFreeStackInPlaceOrder) {
    CreatureTables& t = sim.creatures;
    t.creatureCount = 50;
    ResetCreatures(false, kWindowSwimBounds);
    std::set<int> all;
    for (const Creature& c : t.creatures) all.insert(c.patternSlot);
    ASSERT_EQ(all.size(), 50u);
    // Rounds 0, 3 and 6 remove the first creature, which shifts the rest down; the other four
    // remove the last. That leaves 50 - 7 = 43.
    for (int k = 0; k < 7; ++k) RemoveCreature(k % 3 == 0 ? 0 : t.creatureCount - 1);
    ASSERT_EQ(t.creatureCount, 43);
    ResetCreatures(true, kWindowSwimBounds);
    // A multiset keeps repeats, so a slot held both by a creature and by the free stack makes the
    // comparison fail instead of vanishing.
    std::multiset<int> held;
    for (int i = 0; i < t.creatureCount; ++i) held.insert(t.creatures[i].patternSlot);
    for (int k = 0; k < t.freeSlotTop; ++k) held.insert(t.freeSlots[k]);
    EXPECT_EQ(held, std::multiset<int>(all.begin(), all.end()));
    ASSERT_EQ(t.freeSlotTop, 7);
    for (int i = t.creatureCount; i < 50; ++i) EXPECT_EQ(t.freeSlots[i - t.creatureCount], t.creatures[i].patternSlot);
}

TEST_F(CreatureRecord, RemovalShiftsLaterCreaturesAndFreesTheSlot) {
    sim.creatures.creatureCount = 50;
    ResetCreatures(false, kWindowSwimBounds);
    sim.creatures.creatureCount = 3;
    ResetCreatures(true, kWindowSwimBounds);
    int slot0 = sim.creatures.creatures[0].patternSlot;
    // The name is copied out because the removal moves records within the table.
    std::string name2 = sim.creatures.creatures[2].name;
    RemoveCreature(0);
    EXPECT_EQ(sim.creatures.creatureCount, 2);
    EXPECT_EQ(std::string(sim.creatures.creatures[1].name), name2);
    EXPECT_EQ(sim.creatures.freeSlotTop, 48);
    // With 3 creatures the stack held 47 slots, at indexes 0 to 46, so the freed slot lands on top
    // at index 47.
    EXPECT_EQ(sim.creatures.freeSlots[47], slot0);
    EXPECT_EQ(sim.creatures.freeSlotTop, 50 - sim.creatures.creatureCount);
    RemoveCreature(5);  // outside the table: nothing happens
    EXPECT_EQ(sim.creatures.creatureCount, 2);
}
}  // namespace
