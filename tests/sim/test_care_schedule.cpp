// The care schedule: what falls due in a span of frames, and the window's
// care counted on the tank clock.
#include <gtest/gtest.h>

#include "sim/care_schedule.h"
#include "support/sim_world.h"

namespace {
struct CareSchedule : SimWorld {
    void SetUp() override {
        SimWorld::SetUp();
        sim.substances.mixCount = 10;
        for (int m = 0; m < 10; ++m) sim.substances.foodRecipe[m][m] = 1;
        sim.substances.currentRecipe = 4;
    }
    static int Pellets(int mix) {
        int n = 0;
        const SubstanceTables& t = sim.substances;
        for (int p = 0; p < t.pelletCount; ++p) n += t.pellets[p].active && t.pellets[p].recipe == mix;
        return n;
    }
    void Float(int count) {
        for (int k = 0; k < count; ++k) AddParticle(2, 10, 10, 10);
    }
    static CareState Care(int mix, int count, int every, int clean) {
        CareState c;
        c.configured = c.on = true;
        c.mix = mix, c.count = count, c.everyMinutes = every, c.cleanMinutes = clean;
        return c;
    }
};

TEST_F(CareSchedule, ASpanFeedsOnceWhenItHoldsAMultipleOfThePeriod) {
    struct Case { int64_t from, to; int fed; };
    const Case cases[] = {
        {0, 1, 3},        // time 0 feeds
        {1, 100, 0},      // no multiple of 100 inside
        {99, 101, 3},     // 100 inside
        {100, 100, 0},    // an empty span
        {150, 450, 3},    // three multiples, one feeding
    };
    for (const Case& c : cases) {
        ResetSimState();
        SetUp();
        const CareFeed feed = {7, 3, 100};
        RunCareFrames(&feed, 1, 0, c.from, c.to, kWindowSwimBounds);
        EXPECT_EQ(Pellets(7), c.fed) << c.from << ".." << c.to;
        EXPECT_EQ(sim.substances.currentRecipe, 4) << "the selected mix is left as it was";
    }
}

// The creatures swim with their centres 32 px from the walls of a 400 x 400
// box and touch a pellet at a distance d with d * d <= radius + 100: 10 px
// for the largest radius here, 20 (11 * 11 is 121).
TEST_F(CareSchedule, CleaningTakesOutThePelletsNoCreatureCanEverReach) {
    sim.creatures.creatureCount = 2;
    sim.creatures.creatures[0].radius = 5;
    sim.creatures.creatures[1].radius = 20;
    ASSERT_EQ(LongestTouch(), 10);
    struct Case { int x, y, z, vx, vy, vz; bool stranded; const char* why; };
    const Case cases[] = {
        {10, 200, 200, 0, 1, 1, true, "still on x beside the left wall"},
        {200, 390, 200, 1, 0, 1, true, "still on y below the creatures"},
        {200, 200, 379, 1, 1, 0, true, "still on z just beyond the reach"},
        {21, 200, 200, 0, 1, 1, true, "still on x, just beyond the reach of a creature at the wall"},
        {200, 200, 378, 1, 1, 0, false, "still on z just within the reach"},
        {22, 200, 200, 0, 1, 1, false, "still on x, within the reach of a creature at the wall"},
        {10, 10, 10, 1, 1, 1, false, "beyond the reach now but drifting on every axis"},
        {200, 200, 200, 0, 0, 1, false, "still on two axes in the middle"},
    };
    SubstanceTables& t = sim.substances;
    t.pelletCount = 0;
    for (const Case& c : cases) {
        FoodPellet& p = t.pellets[t.pelletCount++];
        p.x = c.x, p.y = c.y, p.z = c.z, p.vx = c.vx, p.vy = c.vy, p.vz = c.vz;
        p.recipe = 0, p.active = 1;
        EXPECT_EQ(PelletStranded(p, kWindowSwimBounds, LongestTouch()), c.stranded) << c.why;
    }
    RunCareFrames(nullptr, 0, 0, 0, 1000, kWindowSwimBounds);
    EXPECT_EQ(Pellets(0), 8) << "no cleaning, nothing taken out";
    RunCareFrames(nullptr, 0, 300, 0, 1, kWindowSwimBounds);
    for (int k = 0; k < t.pelletCount; ++k) EXPECT_EQ(t.pellets[k].active == 0, cases[k].stranded) << cases[k].why;
}

TEST_F(CareSchedule, CleansOnItsOwnPeriodAndNeverWithZero) {
    Float(5);
    RunCareFrames(nullptr, 0, 0, 0, 1000, kWindowSwimBounds);
    EXPECT_EQ(sim.substances.particleCount[2], 5) << "0 never cleans";
    RunCareFrames(nullptr, 0, 300, 1, 300, kWindowSwimBounds);
    EXPECT_EQ(sim.substances.particleCount[2], 5);
    RunCareFrames(nullptr, 0, 300, 1, 301, kWindowSwimBounds);
    EXPECT_LE(sim.substances.particleCount[2], 1);
}

TEST_F(CareSchedule, FeedsEveryPeriodOfTankTimeWhateverTheFrameRate) {
    sim.care = Care(2, 3, 1, 0);
    RestartCare(sim.care);
    // Three minutes of a tank clock read 7 times a second: at once, then
    // at each minute.
    int64_t clock = 5000;
    for (int second = 0; second <= 180; ++second, ++clock)
        for (int frame = 0; frame < 7; ++frame) TickCare(sim.care, clock, kWindowSwimBounds);
    EXPECT_EQ(Pellets(2), 4 * 3);
    EXPECT_FALSE(sim.care.stopped);
}

TEST_F(CareSchedule, AJumpOfTheClockIsPassedOverAndARestartFeedsAtOnce) {
    sim.care = Care(1, 2, 1, 0);
    RestartCare(sim.care);
    TickCare(sim.care, 100, kWindowSwimBounds);
    ASSERT_EQ(Pellets(1), 2);
    for (int64_t t = 101; t <= 130; ++t) TickCare(sim.care, t, kWindowSwimBounds);
    // Another tank's clock, far ahead, then one far behind: neither counts.
    TickCare(sim.care, 900000, kWindowSwimBounds);
    TickCare(sim.care, 900001, kWindowSwimBounds);
    TickCare(sim.care, 20, kWindowSwimBounds);
    EXPECT_EQ(Pellets(1), 2) << "31 s of tank time counted, no feeding due yet";
    for (int64_t t = 21; t <= 48; ++t) TickCare(sim.care, t, kWindowSwimBounds);
    EXPECT_EQ(Pellets(1), 2) << "59 s counted";
    TickCare(sim.care, 49, kWindowSwimBounds);
    EXPECT_EQ(Pellets(1), 4) << "the minute is full";
    // A load starts the schedule again: it feeds on the next frame.
    RestartCare(sim.care);
    TickCare(sim.care, 7, kWindowSwimBounds);
    EXPECT_EQ(Pellets(1), 6);
}

TEST_F(CareSchedule, AMixTheWorldNoLongerHasStopsCare) {
    sim.care = Care(12, 5, 1, 1);
    Float(5);
    RestartCare(sim.care);
    for (int64_t t = 0; t < 200; ++t) TickCare(sim.care, t, kWindowSwimBounds);
    EXPECT_TRUE(sim.care.stopped);
    EXPECT_EQ(sim.substances.pelletCount, 0);
    EXPECT_EQ(sim.substances.particleCount[2], 5) << "stopped care does not clean either";
    // Set again with a mix that exists, it runs.
    sim.care.mix = 9;
    RestartCare(sim.care);
    TickCare(sim.care, 200, kWindowSwimBounds);
    EXPECT_EQ(Pellets(9), 5);
    EXPECT_LE(sim.substances.particleCount[2], 1);
}

TEST_F(CareSchedule, CareOffDoesNothing) {
    sim.care = Care(1, 5, 1, 1);
    sim.care.on = false;
    Float(3);
    for (int64_t t = 0; t < 200; ++t) TickCare(sim.care, t, kWindowSwimBounds);
    EXPECT_EQ(sim.substances.pelletCount, 0);
    EXPECT_EQ(sim.substances.particleCount[2], 3);
}
}  // namespace
