// Particles, pellets and food: feeding and its refusal, drift and bounce,
// muddiness, cleaning the water.
#include <algorithm>
#include <memory>

#include "sim/sim_state.h"
#include "support/sim_world.h"

namespace {
// Sets up small particle and pellet tables in the shared sim.substances, runs one operation on
// them and checks places, counts and holders. The tables outlast a case, so loops over cases begin
// with ResetSubstances. Feeding draws random numbers; where two ways of feeding are compared, the
// seed is put back together with the tables.
struct Substances : SimWorld {};

TEST_F(Substances, MuddinessCountsOnlyFloatingParticles) {
    struct Case { int floating, held; float muddiness; };
    // The first 500 floating particles make no mud, and each one after that adds 1 / 5000: 501
    // gives 0.0002, 3000 gives 2500 / 5000 = 0.5, and 5500 gives 1.
    const Case cases[] = {{0, 0, 0}, {500, 4000, 0}, {501, 0, 0.0002f}, {3000, 10, 0.5f}, {5500, 0, 1.0f}};
    for (const Case& c : cases) {
        ResetSubstances();
        for (int k = 0; k < c.floating; ++k) AddParticle(k % 10, 1, 1, 1);
        for (int k = 0; k < c.held; ++k) AddParticle(k % 10, 1, 1, 1, 0);
        sim.substances.pelletCount = 1;   // pellets make no mud either
        sim.substances.pellets[0] = {};
        sim.substances.pellets[0].active = 1;
        // The active pellet is of mix 0, so these 900 units count in the total though no particle
        // stands for them.
        sim.substances.foodRecipe[0][3] = 900;
        UpdateSubstanceStats();
        EXPECT_FLOAT_EQ(sim.substances.muddiness, c.muddiness) << c.floating << " floating";
        EXPECT_EQ(sim.substances.stats.floating, c.floating);
        EXPECT_EQ(sim.substances.stats.totalSubstance, c.floating + c.held + 900);
    }
}

// With nothing in the mix no substance can overflow, so the size of the pellet table is what ends
// the loop.
TEST_F(Substances, AnEmptyRecipeFillsThePelletTableAndNothingElse) {
    int fed = 0;
    while (Feed()) ++fed;
    EXPECT_EQ(fed, kMaxPellets);
    EXPECT_EQ(sim.substances.pelletCount, kMaxPellets);
    UpdateSubstanceStats();
    EXPECT_EQ(sim.substances.stats.totalSubstance, 0);
    EXPECT_EQ(sim.substances.stats.activePellets, kMaxPellets);
}

TEST_F(Substances, FeedingReusesAnEatenPlaceBeforeGrowing) {
    for (int k = 0; k < 4; ++k) ASSERT_EQ(Feed(), 1);
    sim.substances.pellets[1].active = 0;
    // The refilled place must take the mix chosen now and not keep that of the eaten pellet.
    sim.substances.currentRecipe = 7;
    ASSERT_EQ(Feed(), 1);
    EXPECT_EQ(sim.substances.pelletCount, 4);
    EXPECT_EQ(sim.substances.pellets[1].active, 1);
    EXPECT_EQ(sim.substances.pellets[1].recipe, 7);
    ASSERT_EQ(Feed(), 1);
    EXPECT_EQ(sim.substances.pelletCount, 5);
}

TEST_F(Substances, FedPelletsStartInsideTheTankAndAlwaysMove) {
    for (int k = 0; k < 2000; ++k) ASSERT_EQ(Feed(), 1);
    for (int k = 0; k < 2000; ++k) {
        const FoodPellet& p = sim.substances.pellets[k];
        EXPECT_TRUE(p.x >= 0 && p.x < 400 && p.y >= 0 && p.y < 400 && p.z >= 0 && p.z < 400);
        // A pellet with no velocity would hang still for good. Were the three drawn freely from
        // -1, 0 and 1, about one in 27 would do so, some 74 of these 2000.
        EXPECT_FALSE(p.vx == 0 && p.vy == 0 && p.vz == 0);
        EXPECT_TRUE(p.vx >= -1 && p.vx <= 1 && p.vy >= -1 && p.vy <= 1 && p.vz >= -1 && p.vz <= 1);
    }
}

TEST_F(Substances, FeedRefusesBeforeAnyChange) {
    // Substance 3: 9990 particles, one pellet of 4 in the water, and the new
    // pellet would bring 7 more: 10001 > 10000.
    sim.substances.foodRecipe[0][3] = 4;
    ASSERT_EQ(Feed(), 1);
    // Half of the particles are held. They take up places in the table like floating ones and
    // count towards the limit.
    for (int k = 0; k < 9990; ++k) AddParticle(3, 5, 5, 5, k % 2 ? kFloating : 0);
    sim.substances.foodRecipe[1][3] = 7;
    // The pellet already in the water is still charged at the 4 units of its own mix, whatever mix
    // is chosen now.
    sim.substances.currentRecipe = 1;
    const uint32_t before = RandomState();
    EXPECT_EQ(Feed(), 0);
    // A refused feed must not draw random numbers either, or everything drawn after it would
    // change.
    EXPECT_EQ(RandomState(), before);
    EXPECT_EQ(sim.substances.pelletCount, 1);
    // Exactly 10000 still fits.
    sim.substances.foodRecipe[1][3] = 6;
    EXPECT_EQ(Feed(), 1);
}

TEST_F(Substances, AFeederFeedsAsThatManySingleFeedsWould) {
    // 40 pellets of 2 units of substance 3, three of them eaten (the last
    // place too), and 9800 particles of it: 126 units are left for pellets.
    struct Case { int mix, amount, pellets, fed; };
    // 10000 less 9800 particles and 37 pellets of 2 leaves 126 units. Pellets of 5 fit 25 times,
    // with 1 unit over; pellets of 2 fit 63 times. Pellets of nothing are stopped by the table:
    // 5000 places less 37 is 4963.
    const Case cases[] = {
        {1, 5, 30, 25},        // then the substance would overflow
        {1, 0, 5000, 4963},    // the eaten places are filled first, then the table
        {-1, 0, 3, 0},         // no such mix
        {0, 2, 70, 63},        // the last one fits exactly
    };
    for (const Case& c : cases) {
        ResetSubstances();
        sim.substances.foodRecipe[0][3] = 2;
        for (int k = 0; k < 40; ++k) ASSERT_EQ(Feed(), 1);
        for (int eaten : {3, 17, 39}) sim.substances.pellets[eaten].active = 0;
        for (int k = 0; k < 9800; ++k) AddParticle(3, 5, 5, 5, k % 3 ? kFloating : 0);
        sim.substances.foodRecipe[1][3] = c.amount;
        sim.substances.currentRecipe = c.mix;
        const auto before = std::make_unique<SubstanceTables>(sim.substances);
        const uint32_t seed = RandomState();

        std::vector<int> single, batched;
        // Feeding goes on after a refusal, so the lists also show that both ways refuse at the
        // same attempts.
        for (int k = 0; k < c.pellets; ++k) single.push_back(Feed());
        const auto fedOneByOne = std::make_unique<SubstanceTables>(sim.substances);
        const uint32_t seedOneByOne = RandomState();
        sim.substances = *before;
        // With the tables and the seed both put back, the feeder meets the same free places and
        // draws the same numbers. It is made after that, so it starts from the restored tables.
        SeedRandom(seed);
        PelletFeeder feeder;
        for (int k = 0; k < c.pellets; ++k) batched.push_back(feeder.Feed());

        EXPECT_EQ(std::count(single.begin(), single.end(), 1), c.fed) << c.amount;
        EXPECT_EQ(batched, single) << c.amount;
        EXPECT_EQ(RandomState(), seedOneByOne);
        ASSERT_EQ(sim.substances.pelletCount, fedOneByOne->pelletCount);
        EXPECT_EQ(std::memcmp(sim.substances.pellets, fedOneByOne->pellets,
                              sizeof(FoodPellet) * fedOneByOne->pelletCount), 0) << c.amount;
    }
}

// The batch runner feeds the mixes of its plan without choosing them: the
// pellet is of the mix asked for, its overflow check reads that mix, and the
// user's choice stays.
TEST_F(Substances, FeedingAGivenMixLeavesTheChoiceAlone) {
    sim.substances.currentRecipe = 2;
    sim.substances.foodRecipe[5][4] = 3;
    ASSERT_EQ(PelletFeeder(5).Feed(), 1);
    EXPECT_EQ(sim.substances.pellets[0].recipe, 5);
    EXPECT_EQ(sim.substances.currentRecipe, 2);
    // With the 3 units of the pellet in the water, this leaves 2 units free, one too few for
    // another pellet of this mix.
    for (int k = 0; k < kParticlesPerSubstance - 5; ++k) AddParticle(4, 5, 5, 5);
    EXPECT_EQ(PelletFeeder(5).Feed(), 0) << "3 pending and 3 more would pass the table";
    EXPECT_EQ(Feed(), 1) << "the chosen mix holds none of substance 4";
    // Mix numbers run from 0 to kRecipes - 1; the numbers just outside on both sides are refused
    // and add no pellet.
    EXPECT_EQ(PelletFeeder(-1).Feed(), 0);
    EXPECT_EQ(PelletFeeder(kRecipes).Feed(), 0);
    EXPECT_EQ(sim.substances.pelletCount, 2);
}

// The point moves first and turns afterwards, and 0 and 400 still count as inside. From 400 with
// velocity 1 it reaches 401, where the velocity becomes -1, and the next step brings it back to
// 400. From 399 it passes 400 unturned and turns at 401. The last case does this on three axes at
// once.
TEST_F(Substances, APointBouncesOffEveryWallOneStepOutside) {
    struct Case { BouncePoint start, once, twice; };
    const Case cases[] = {
        {{400, 5, 5, 1, 0, 0}, {401, 5, 5, -1, 0, 0}, {400, 5, 5, -1, 0, 0}},
        {{5, 0, 5, 0, -1, 0}, {5, -1, 5, 0, 1, 0}, {5, 0, 5, 0, 1, 0}},
        {{5, 5, 399, 0, 0, 1}, {5, 5, 400, 0, 0, 1}, {5, 5, 401, 0, 0, -1}},
        {{0, 400, 0, -1, 1, -1}, {-1, 401, -1, 1, -1, 1}, {0, 400, 0, 1, -1, 1}},
    };
    for (const Case& c : cases) {
        BouncePoint p = c.start;
        p.Step();
        EXPECT_EQ(std::memcmp(&p, &c.once, sizeof p), 0) << p.x << " " << p.y << " " << p.z;
        p.Step();
        EXPECT_EQ(std::memcmp(&p, &c.twice, sizeof p), 0) << p.x << " " << p.y << " " << p.z;
    }
}

TEST_F(Substances, OnlyFloatingParticlesAndActivePelletsDrift) {
    AddParticle(2, 10, 10, 10);
    AddParticle(2, 20, 20, 20, 0);
    ASSERT_EQ(Feed(), 1);
    ASSERT_EQ(Feed(), 1);
    // Both pellets are copied before the move: one to show that an eaten pellet keeps its place,
    // the other because a bounce during the move may turn the velocity the expected place is
    // worked out from.
    FoodPellet eaten = sim.substances.pellets[1];
    sim.substances.pellets[1].active = 0;
    const FoodPellet active = sim.substances.pellets[0];
    MoveParticlesAndPellets();
    EXPECT_EQ(sim.substances.particles[2][0].x, 11);
    EXPECT_EQ(sim.substances.particles[2][1].x, 20);
    EXPECT_EQ(sim.substances.pellets[0].x, active.x + active.vx);
    EXPECT_EQ(sim.substances.pellets[1].x, eaten.x);
}

// Taking one of two floating particles leaves a single one, and cleaning ends there. A lone
// particle has no such removal before it and goes. Held ones are passed over, so with two of them
// left no floating one remains.
TEST_F(Substances, CleaningStopsWhenOneParticleIsLeft) {
    struct Case { std::vector<int> holders; std::vector<int> left; };
    const Case cases[] = {
        {{-1, -1}, {-1}},                 // two floating: one stays
        {{-1}, {}},                       // a lone floating one goes
        {{0, -1, 1, -1, -1}, {0, 1}},     // held ones always stay
        {{-1, -1, -1, 0}, {0}},
        {{0, -1}, {0}},
        {{3}, {3}},
    };
    for (const Case& c : cases) {
        ResetSubstances();
        for (int h : c.holders) AddParticle(4, 1, 2, 3, h);
        // Three floating particles of another substance come down to one as well, so the stop goes
        // by the count of one substance and not by the total.
        AddParticle(6, 1, 1, 1);
        AddParticle(6, 1, 1, 1);
        AddParticle(6, 1, 1, 1);
        CleanWater();
        std::vector<int> left;
        for (int j = 0; j < sim.substances.particleCount[4]; ++j) left.push_back(sim.substances.particles[4][j].holder);
        EXPECT_EQ(left, c.left) << c.holders.size() << " particles";
        EXPECT_EQ(sim.substances.particleCount[6], 1);
    }
}

// Later particles move down one place instead of the last filling the gap. After place 1 is
// removed, the x values are 0, 2, 3, 4, so place 3 now has the 4; once that is gone the count is 3
// and place 3 no longer exists.
TEST_F(Substances, RemovingAParticleKeepsTheOthersInOrder) {
    for (int k = 0; k < 5; ++k) AddParticle(1, k, 0, 0);
    RemoveParticle(1, 1);
    RemoveParticle(1, 3);   // the former place 4
    RemoveParticle(1, 3);   // beyond the count: nothing
    ASSERT_EQ(sim.substances.particleCount[1], 3);
    EXPECT_EQ(sim.substances.particles[1][0].x, 0);
    EXPECT_EQ(sim.substances.particles[1][1].x, 2);
    EXPECT_EQ(sim.substances.particles[1][2].x, 3);
}
}  // namespace
