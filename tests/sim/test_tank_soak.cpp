// A seeded tank of 50 creatures with food, plants and stones, run frame by
// frame for a long time; every table invariant is checked after each frame.
// The build sets how long: all the frames in the plain build, a tenth of them
// under the sanitizers (KV_SOAK_DIVISOR).
#include <algorithm>
#include <cmath>
#include <set>

#include "sim/creature_metabolism.h"
#include "sim/plants.h"
#include "sim/sim_state.h"
#include "sim/sprite_ids.h"
#include "sim/tank_floor.h"
#include "sim/tank_clock.h"
#include "sim/tank_passes.h"
#include "support/sim_world.h"

namespace {
constexpr int kLongRunFrames = 100000 / KV_SOAK_DIVISOR;
constexpr int kTallyFrames = 1500 / KV_SOAK_DIVISOR;

struct TankSoak : SimWorld {
    std::set<int> reservedSlots;

    void Furnish() {
        Populate(kMaxCreatures);
        // The table is full at this point, so these are all the slots that creatures and the free
        // list may share from now on.
        for (const Creature& c : sim.creatures.creatures) reservedSlots.insert(c.patternSlot);
        ResetTank(false);
        sim.scenery.floorSeed = 17;
        BuildFloor(true);
        const int now = TankClockNow();
        for (int k = 0; k < 10; ++k) {
            Plant& p = sim.scenery.plants[sim.scenery.plantCount++];
            p = sim.scenery.plantTemplates[k * 2];
            p.x = 20 + 36 * k;
            p.z = 400 - rnd(300);
            p.plantTime = now - rnd(4000);
        }
        // Only x and z were chosen above; the floor must already be built and the plants in the
        // table when they are placed on it.
        PlacePlantsOnFloor();
        // The braces evaluate the rnd calls from left to right, so the same seed gives the same
        // stones.
        for (int k = 0; k < 6; ++k)
            sim.scenery.stones[sim.scenery.stoneCount++] = {rnd(400), 300 + rnd(100), rnd(400), 24 + rnd(432),
                                                            128 + rnd(512), rnd(256), {}};
        for (int m = 0; m < 10; ++m)
            for (int s = 0; s < kSubstanceCount; ++s) sim.substances.foodRecipe[m][s] = rnd(6);
    }

    void FeedSome(int pellets) {
        for (int k = 0; k < pellets && sim.substances.pelletCount < kMaxPellets; ++k) {
            sim.substances.currentRecipe = rnd(10);
            // A refused pellet ends the round, so fewer than the requested number may be added.
            if (!Feed()) break;
        }
    }

    // Free-slot count, the slots themselves, holders inside the table and
    // every count inside its limits.
    void CheckInvariants(int frame) {
        const CreatureTables& c = sim.creatures;
        ASSERT_GE(c.creatureCount, 0) << frame;
        ASSERT_LE(c.creatureCount, kMaxCreatures) << frame;
        ASSERT_EQ(c.freeSlotTop, kMaxCreatures - c.creatureCount) << frame;
        std::set<int> slots;
        for (int i = 0; i < c.creatureCount; ++i) slots.insert(c.creatures[i].patternSlot);
        for (int k = 0; k < c.freeSlotTop; ++k) slots.insert(c.freeSlots[k]);
        ASSERT_EQ(slots, reservedSlots) << frame;
        for (int i = 0; i < c.creatureCount; ++i) {
            const Creature& x = c.creatures[i];
            ASSERT_TRUE(std::isfinite(x.vitality) && std::isfinite(x.pos[0]) && std::isfinite(x.pos[1]) &&
                        std::isfinite(x.pos[2]))
                << frame;
        }
        const SubstanceTables& t = sim.substances;
        int strays = 0;
        for (int s = 0; s < kSubstanceCount; ++s) {
            ASSERT_GE(t.particleCount[s], 0);
            ASSERT_LE(t.particleCount[s], kParticlesPerSubstance);
            for (int j = 0; j < t.particleCount[s]; ++j) {
                const Particle& p = t.particles[s][j];
                strays += !(p.holder == kFloating || (p.holder >= 0 && p.holder < c.creatureCount)) ||
                          p.sprite != sprite::SubstanceIcon(s);
            }
        }
        ASSERT_EQ(strays, 0) << "frame " << frame;
        ASSERT_GE(t.pelletCount, 0);
        ASSERT_LE(t.pelletCount, kMaxPellets);
        ASSERT_LE(sim.scenery.plantCount, kMaxPlants);
        ASSERT_LE(sim.scenery.stoneCount, kMaxStones);
    }
};

TEST_F(TankSoak, ALongRunKeepsEveryTableConsistent) {
    SeedRandom(20240611);
    Furnish();
    FeedSome(200);
    CheckInvariants(-1);
    long births = 0, deaths = 0, absorbed = 0;
    int eatenPellets = 0, lowest = kMaxCreatures, extinctAt = -1, arrived = 0;
    for (int frame = 0; frame < kLongRunFrames; ++frame) {
        headless::Advance(10);
        const int before = sim.creatures.creatureCount;
        int activeBefore = 0;
        for (int p = 0; p < sim.substances.pelletCount; ++p) activeBefore += sim.substances.pellets[p].active;
        const TankPassCounts counts = RunTankPasses(TankClockNow(), 0, nullptr, kWindowSwimBounds);
        births += counts.born;
        absorbed += counts.absorbed;
        deaths += before + counts.born - sim.creatures.creatureCount;
        int activeAfter = 0;
        for (int p = 0; p < sim.substances.pelletCount; ++p) activeAfter += sim.substances.pellets[p].active;
        eatenPellets += activeBefore - activeAfter;
        lowest = std::min(lowest, sim.creatures.creatureCount);
        if (sim.creatures.creatureCount == 0 && extinctAt < 0) extinctAt = frame;
        CheckInvariants(frame);
        if (HasFatalFailure()) return;
        if (frame % 200 == 0) FeedSome(30);
        // A state flipped about eleven times, the water cleaned four times
        // (in the full run at every 9000th frame and every 25000th).
        if (frame % (kLongRunFrames * 9 / 100) == kLongRunFrames * 9 / 200) {
            const int i = rnd(std::max(sim.creatures.creatureCount, 1));
            if (i < sim.creatures.creatureCount) sim.creatures.creatures[i].state ^= 1;
        }
        if (frame % (kLongRunFrames / 4) == kLongRunFrames / 4 - 1) CleanWater();
        // Newcomers keep a thinned tank alive, as arrivals through a door would.
        if (sim.creatures.creatureCount < 10) {
            Creature newcomer;
            CreateRandomCreature(newcomer, 2, sim.creatures.freeSlots[sim.creatures.freeSlotTop - 1], 400, 350);
            PlaceNewCreature(newcomer);
            ++arrived;
        }
    }
    RecordProperty("births", (int)births);
    RecordProperty("deaths", (int)deaths);
    // The run did exercise the passes: food was eaten, children born,
    // creatures died or were eaten, plants absorbed.
    EXPECT_GT(eatenPellets, 0);
    EXPECT_GT(births, 0);
    EXPECT_GT(deaths, 0);
    EXPECT_GT(absorbed, 0);
    std::printf("births %ld, deaths %ld, pellets eaten %d, absorbed %ld, fewest creatures %d, last %d, extinct at %d, arrived %d\n",
                births, deaths, eatenPellets, absorbed, lowest, sim.creatures.creatureCount, extinctAt, arrived);
}
// At the end of every turn of the interaction pass: the counts the pass
// works with are the counts in the tables.
int tallyMismatches = 0;
bool CompareTallies(int) {
    for (int i = 0; i < sim.creatures.creatureCount; ++i)
        for (int s = 0; s < kSubstanceCount; ++s) {
            int scanned = sim.creatures.creatures[i].stomach[s];
            for (int j = 0; j < sim.substances.particleCount[s]; ++j) scanned += sim.substances.particles[s][j].holder == i;
            tallyMismatches += HeldCount(i, s) != scanned;
        }
    return false;
}

TEST_F(TankSoak, CarriedCountsInsideThePassesMatchTheTables) {
    SeedRandom(99);
    Furnish();
    FeedSome(300);
    tallyMismatches = 0;
    int held = 0;
    for (int frame = 0; frame < kTallyFrames; ++frame) {
        headless::Advance(10);
        RunTankPasses(TankClockNow(), 0, CompareTallies, kWindowSwimBounds);
        if (frame % 50 == 0) FeedSome(40);
    }
    for (int s = 0; s < kSubstanceCount; ++s)
        for (int j = 0; j < sim.substances.particleCount[s]; ++j) held += sim.substances.particles[s][j].holder >= 0;
    EXPECT_EQ(tallyMismatches, 0);
    EXPECT_GT(held, 0);
}
}  // namespace
