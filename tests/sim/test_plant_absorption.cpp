// Plants take in floating particles. The grid search must absorb exactly
// what testing every particle against every plant absorbs, in the same order.
#include <memory>

#include "sim/held_tally.h"
#include "sim/plant_absorption.h"
#include "sim/plants.h"
#include "sim/sim_state.h"
#include "support/sim_world.h"

namespace {
// Stocks the shared tank with plants and particles and holds the grid pass to two references: the
// pass that tries every pair, and absorption followed by a separate drift. Both ways start from
// the same saved copy of sim.substances, which is put back between them, and the results are
// compared byte for byte. The order in the tables counts as much as the totals, because a removal
// shifts later particles and so decides which one is tested next. Many particles carry a running
// number in sprite, so a survivor can be told by name.
struct PlantAbsorption : SimWorld {
    void SetUp() override {
        // PlantAt copies from plantTemplates, so the templates must be there before a test body
        // runs.
        SimWorld::SetUp();
        MakePlantTemplates();
    }
    Plant& PlantAt(int x, int y, int z, int plantTime, int templateIndex = 0) {
        Plant& p = sim.scenery.plants[sim.scenery.plantCount++];
        // The whole template is copied first; position and time set earlier would be overwritten
        // by it.
        p = sim.scenery.plantTemplates[templateIndex];
        p.x = x;
        p.y = y;
        p.z = z;
        p.plantTime = plantTime;
        return p;
    }
    // 40 plants, some long grown, and 6000 particles of every substance, an
    // eighth held, with runs of neighbours in the same spot, so that freed
    // places are refilled by particles inside.
    void StockCrowdedTank(int now) {
        // A fixed seed gives the same tank on every run, so a failing frame can be met again.
        SeedRandom(2024);
        for (int k = 0; k < 40; ++k)
            PlantAt(rnd(420) - 10, 400 - rnd(200), rnd(420) - 10, now - rnd(3000) - (k % 4 == 0 ? 20000 : 0), k % 24);
        for (int s = 0; s < kSubstanceCount; ++s) {
            for (int k = 0; k < 6000; ++k) {
                // Positions run from -1 to 401, which takes in the one step outside each wall that
                // a drifting particle can reach.
                Particle& p = AddParticle(s, rnd(403) - 1, rnd(403) - 1, rnd(403) - 1, rnd(8) == 0 ? rnd(50) : kFloating);
                p.sprite = k;
                DrawDriftVelocity(p);
                // The twin uses up a number of its own through ++k, and the check on k + 1 keeps
                // it under 6000, so a substance ends with 6000 particles numbered 0 to 5999.
                if (rnd(4) == 0 && k + 1 < 6000) {
                    Particle& q = AddParticle(s, p.x, p.y, p.z, kFloating);
                    q.sprite = ++k;
                    DrawDriftVelocity(q);
                }
            }
        }
    }
    std::vector<int> Left(int s) {
        std::vector<int> left;
        for (int j = 0; j < sim.substances.particleCount[s]; ++j) left.push_back(sim.substances.particles[s][j].sprite);
        return left;
    }
};

// One plant takes 0, and 1 slides into place 0 unseen; place 1 now has 2, which goes, and 3 slides
// in; place 2 has 4, which goes, and 5 slides in. That leaves 1, 3, 5. A second plant starts over
// on those: it takes 1, passes over 3, takes 5 and leaves 3.
TEST_F(PlantAbsorption, TheParticleMovingIntoAFreedPlaceIsPassedOver) {
    // Places 0 to 5 all inside the plants; 3 is held. Sprites name the places.
    auto fill = [&] {
        ResetSubstances();
        for (int k = 0; k < 6; ++k) AddParticle(0, 150, 250, 100, k == 3 ? 0 : kFloating).sprite = k;
    };
    struct Case { int plants; std::vector<int> left; };
    const Case cases[] = {{1, {1, 3, 5}}, {2, {3}}};
    for (const Case& c : cases) {
        // Both passes must give the listed result, so an error they share would show here, though
        // not in a comparison of one with the other.
        for (int (*absorb)(int64_t) : {PlainPlantAbsorption, PlantAbsorptionPass}) {
            sim.scenery.plantCount = 0;
            for (int k = 0; k < c.plants; ++k) PlantAt(100, 300, 50, 0);
            fill();
            absorb(1000000);   // long grown
            EXPECT_EQ(Left(0), c.left) << c.plants << " plants";
        }
    }
}

// The plant's corner is at (100, 300, 50) and it reaches to larger x, smaller y and larger z.
// Particles 0, 2 and 3 each lie exactly on one of those three edges and stay; particle 1 is one
// step inside and goes.
TEST_F(PlantAbsorption, AParticleOnTheLeftEdgeStaysInTheWater) {
    PlantAt(100, 300, 50, 0);
    AddParticle(2, 100, 250, 100).sprite = 0;
    AddParticle(2, 101, 250, 100).sprite = 1;
    AddParticle(2, 150, 250, 50).sprite = 2;
    AddParticle(2, 150, 300, 100).sprite = 3;
    EXPECT_EQ(PlantAbsorptionPass(1000000), 1);
    EXPECT_EQ(Left(2), (std::vector<int>{0, 2, 3}));
}

TEST_F(PlantAbsorption, AYoungPlantAbsorbsLittleAndAPlantFromTheFutureNothing) {
    const int now = 1000000;
    PlantAt(100, 300, 50, now);   // planted just now: size 0
    PlantAt(100, 300, 50, now + 500);
    // The particles run diagonally inward from one step off the corner, the first place where a
    // plant of some size would take them.
    for (int k = 0; k < 50; ++k) AddParticle(1, 101 + k, 299 - k, 51 + k);
    EXPECT_EQ(PlantAbsorptionPass(now), 0);
    // The size is the time since planting times the growth, with no floor at zero: 500 before
    // planting gives a negative size, which must absorb nothing.
    EXPECT_EQ(sim.scenery.plants[1].plantSize, -500 * sim.scenery.plants[1].plantGrowth);
}

TEST_F(PlantAbsorption, TheGridAbsorbsWhatEveryPairAbsorbsFrameAfterFrame) {
    const int now = 1000000;
    StockCrowdedTank(now);
    auto start = std::make_unique<SubstanceTables>();
    auto grid = std::make_unique<SubstanceTables>();
    int total = 0;
    for (int frame = 0; frame < 60; ++frame) {
        *start = sim.substances;
        const int byGrid = PlantAbsorptionPass(now + frame * 7);
        *grid = sim.substances;
        // The second run needs the tables as they were before the first, and the same time, since
        // the time sets the plants' sizes.
        sim.substances = *start;
        const int byPairs = PlainPlantAbsorption(now + frame * 7);
        ASSERT_EQ(byGrid, byPairs) << "frame " << frame;
        for (int s = 0; s < kSubstanceCount; ++s) {
            ASSERT_EQ(grid->particleCount[s], sim.substances.particleCount[s]) << "frame " << frame;
            // The comparison ends at the count; what lies in the places behind it is left open.
            ASSERT_EQ(std::memcmp(grid->particles[s], sim.substances.particles[s],
                                  sizeof(Particle) * sim.substances.particleCount[s]),
                      0)
                << "frame " << frame << " substance " << s;
        }
        total += byPairs;
        // Drift brings new particles into the plants, so later frames have something to absorb.
        MoveParticlesAndPellets();
    }
    EXPECT_GT(total, 1000);   // the plants did absorb, with many refilled places
}
TEST_F(PlantAbsorption, OnePassAbsorbsDriftsAndCountsTheHeldAsTheSeparatePassesDo) {
    const int now = 1000000;
    StockCrowdedTank(now);
    // Holders were drawn from 0 to 49, so the creature count must cover them.
    sim.creatures.creatureCount = 50;
    for (int k = 0; k < 300; ++k) ASSERT_EQ(Feed(), 1);
    sim.substances.pellets[7].active = 0;
    auto start = std::make_unique<SubstanceTables>();
    auto separate = std::make_unique<SubstanceTables>();
    int absorbed = 0;
    for (int frame = 0; frame < 30; ++frame) {
        *start = sim.substances;
        const int byPass = PlantAbsorptionPass(now + frame * 7);
        const int floating = MoveParticlesAndPellets();
        *separate = sim.substances;
        sim.substances = *start;
        const AbsorptionAndDrift done = PlantAbsorptionAndDrift(now + frame * 7);
        ASSERT_EQ(done.absorbed, byPass) << "frame " << frame;
        ASSERT_EQ(done.floating, floating) << "frame " << frame;
        for (int s = 0; s < kSubstanceCount; ++s) {
            ASSERT_EQ(sim.substances.particleCount[s], separate->particleCount[s]);
            ASSERT_EQ(std::memcmp(sim.substances.particles[s], separate->particles[s],
                                  sizeof(Particle) * separate->particleCount[s]), 0) << "frame " << frame;
        }
        ASSERT_EQ(std::memcmp(sim.substances.pellets, separate->pellets, sizeof(FoodPellet) * 300), 0);
        // The counts handed over are what a scan of the tables finds.
        OpenHeldTally();
        for (int i = 0; i < kMaxCreatures; ++i) {
            int sum = 0;
            for (int s = 0; s < kSubstanceCount; ++s) {
                // Read once with the tally open and once closed, the same count comes from the
                // handed-over figures and from the tables. The tally is opened again for the next
                // substance and for the total below.
                const int handedOver = CarriedCount(i, s);
                CloseHeldTally();
                ASSERT_EQ(handedOver, CarriedCount(i, s)) << "creature " << i << " substance " << s;
                OpenHeldTally();
                sum += handedOver;
            }
            ASSERT_EQ(CarriedTotal(i), sum) << "creature " << i;
        }
        CloseHeldTally();
        absorbed += byPass;
    }
    EXPECT_GT(absorbed, 500);
    // A change after a pass drops what it handed over, the one-pass count
    // as much as the counts a pass leaves fresh at its end.
    PlantAbsorptionAndDrift(now + 300);
    int j = 0;
    while (sim.substances.particles[4][j].holder != kFloating) ++j;
    Particle& p = sim.substances.particles[4][j];
    const int before = CarriedCount(3, 4), totalBefore = CarriedTotal(3);
    p.holder = 3;
    // The holder was written straight into the table, so the counts kept from the pass are stale
    // until this call drops them.
    ParticlesChanged();
    OpenHeldTally();
    EXPECT_EQ(CarriedTotal(3), totalBefore + 1);
    EXPECT_EQ(CarriedCount(3, 4), before + 1);
    CloseHeldTally();
    EXPECT_EQ(CarriedTotal(3), totalBefore + 1);
    p.holder = kFloating;
    ParticlesChanged();
    OpenHeldTally();
    EXPECT_EQ(CarriedCount(3, 4), before);
    CloseHeldTally();
}
}  // namespace
