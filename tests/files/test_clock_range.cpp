// Clocks and the name counter at the far ends of what the files accept: a
// world holding such values loads, runs thousands of frames with every age
// right, and saves files that load again. The sanitized build runs these to
// catch any sum or difference that overflows on the way.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "files/files_state.h"
#include "files/tank_moves.h"
#include "files/world_file.h"
#include "platform/headless/headless.h"
#include "sim/breeding.h"
#include "sim/creature.h"
#include "sim/mix_icons.h"
#include "sim/plants.h"
#include "sim/tank_clock.h"
#include "sim/tank_grid.h"
#include "sim/tank_passes.h"
#include "tank_world.h"

namespace {
constexpr int64_t kWall2038 = INT_MAX;   // 2038-01-19 03:14:07
const int kHere = CellIndex(4, 4, 4);

struct ClockRange : TankWorld {
    std::string base;

    void SetUp() override {
        TankWorld::SetUp();
        base = TestTempBase();
        filesState = FilesState();
    }
    std::string File(const char* suffix) const { return base + suffix; }

    // The furnished tank of TankWorld as the one tank of a world at (4, 4, 4).
    void BuildWorld() {
        Furnish();
        Stock();
        TankGrid& g = sim.grid;
        g.tankX = g.tankY = g.tankZ = 4;
        g.tankExists[kHere] = 1, g.tankPopulation[kHere] = 3;
        CreatureTables& c = sim.creatures;
        for (int k = 0; k < kMaxCreatures; ++k) c.creatureSlots[k] = c.creatures[k].patternSlot;
        SubstanceTables& t = sim.substances;
        t.mixCount = 13;   // Stock's live pellet is of mix 12
        for (int m = 0; m < t.mixCount; ++m) BuildMixIcon(&t.mixIcon[m], m);
    }
    bool Save() { return SaveAllData(base.c_str()) == 1; }
    bool Load() { return LoadAllData(base.c_str()) == 1; }
    // Line `line` (from 0) of one of the world's files replaced.
    void Patch(const char* suffix, size_t line, const std::string& text) {
        std::vector<std::string> lines = Lines(ReadFile(File(suffix)));
        ASSERT_LT(line, lines.size());
        lines[line] = text;
        WriteFile(File(suffix), Joined(lines));
    }
    static void Run(int frames) {
        for (int k = 0; k < frames; ++k) {
            headless::Advance(10);
            RunTankPasses(TankClockNow(), 0, nullptr, kWindowSwimBounds);
        }
    }
};

// What every creature and plant of the tank must show after a run, whatever
// its clock: its age is the exact difference of the clocks, and sizes stay
// within what creatures and plants can have.
void ExpectSaneAgesAndSizes(const char* what) {
    const int64_t now = TankClockNow();
    const CreatureTables& t = sim.creatures;
    for (int i = 0; i < t.creatureCount; ++i) {
        const Creature& c = t.creatures[i];
        if (c.state == kCreatureActive) {
            EXPECT_EQ((int64_t)c.age, now - (int64_t)c.birthTime) << what << ", creature " << i;
        }
        EXPECT_GE(GrownSize(c), 10) << what;
        EXPECT_LE(GrownSize(c), c.maxSize) << what;
    }
    const TankScenery& s = sim.scenery;
    for (int i = 0; i < s.plantCount; ++i) {
        const Plant& p = s.plants[i];
        EXPECT_GE(PlantGrownSize(p), 0) << what << ", plant " << i;
        EXPECT_LE(PlantGrownSize(p), p.plantMaxSize) << what << ", plant " << i;
        EXPECT_TRUE(p.box.left <= p.x && p.x <= p.box.right && p.box.top <= p.y && p.box.bottom == p.y)
            << what << ", plant " << i << " box " << p.box.left << " " << p.box.right << " " << p.box.top;
    }
}

// Birth and planting times anywhere in the range the files accept, on a
// clock that stands anywhere in it too: ages of billions of seconds either
// way, creatures and plants from the far future.
TEST_F(ClockRange, ExtremeBirthAndPlantingTimesRunAndSaveAgain) {
    struct Case {
        const char* what;
        int64_t clock;                 // the tank clock at the start
        int64_t birth[3], planted[2];  // of the three creatures and two plants
    };
    const int64_t far = kClockLimit;
    const Case cases[] = {
        {"ints' ends", 1000000, {INT_MIN, INT_MAX, 999000}, {INT_MIN, INT_MAX}},
        {"clock at the top", far - 100, {-far, far, far - 200}, {-far, far}},
        {"clock at the bottom", -far + 100, {far, -far, -far}, {far, -far}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        BuildWorld();
        sim.clock.timeOffset = k.clock - plat::WallSeconds();
        for (int i = 0; i < 3; ++i) sim.creatures.creatures[i].birthTime = k.birth[i];
        for (int i = 0; i < 2; ++i) sim.scenery.plants[i].plantTime = k.planted[i];
        ASSERT_TRUE(Save());
        ASSERT_TRUE(Load());
        EXPECT_EQ(sim.creatures.creatures[0].birthTime, k.birth[0]);
        EXPECT_EQ(sim.scenery.plants[1].plantTime, k.planted[1]);
        Run(3000);
        ExpectSaneAgesAndSizes(k.what);
        ASSERT_TRUE(Save());
        ASSERT_TRUE(Load());
        Run(10);
        ExpectSaneAgesAndSizes(k.what);
    }
}

// A world saved in January 2038 holds a clock near 2^31; the wall clock goes
// past it while the tank runs, and again when the world is loaded later.
TEST_F(ClockRange, ClocksGoOnPastTwoToTheThirtyFirst) {
    headless::SetWallSeconds(kWall2038 - 30);
    BuildWorld();
    sim.clock.clockBase = plat::WallSeconds();
    sim.clock.timeOffset = 0;
    for (int i = 0; i < 3; ++i) sim.creatures.creatures[i].birthTime = TankClockNow() - 100 * (i + 1);
    sim.scenery.plants[0].plantTime = TankClockNow() - 50;
    Run(10000);   // a hundred seconds
    EXPECT_EQ(TankClockNow(), kWall2038 - 30 + 100);
    ExpectSaneAgesAndSizes("2038, running");
    const int64_t clock = TankClockNow();
    ASSERT_TRUE(Save());
    headless::SetWallSeconds(plat::WallSeconds() + 86400);   // opened again the next day
    ASSERT_TRUE(Load());
    EXPECT_EQ(TankClockNow(), clock);
    EXPECT_EQ(TankClockNow() - sim.creatures.creatures[2].birthTime, 300 + 100);
    // An environment file whose clock is the largest int goes on past it.
    Patch("_4_4_4.env", 1, "2147483647, 5000000000");
    ASSERT_TRUE(Load());
    EXPECT_EQ(TankClockNow(), INT_MAX);
    Run(500);
    EXPECT_EQ(TankClockNow(), (int64_t)INT_MAX + 5);
    ExpectSaneAgesAndSizes("environment clock INT_MAX");
    ASSERT_TRUE(Save());
    ASSERT_TRUE(Load());
    EXPECT_EQ(TankClockNow(), (int64_t)INT_MAX + 5);
}

// A move between tanks after 2038 keeps both clocks and every migrant's age.
TEST_F(ClockRange, AMoveAfterTwentyThirtyEightKeepsClocksAndAges) {
    headless::SetWallSeconds(kWall2038 + 1000);
    BuildWorld();
    sim.clock.clockBase = plat::WallSeconds();
    sim.clock.timeOffset = 5000;   // this tank's clock runs ahead of the wall
    std::snprintf(filesState.basePath, sizeof filesState.basePath, "%s", base.c_str());
    std::snprintf(filesState.documentName, sizeof filesState.documentName, "%s", base.c_str());
    sim.grid.newTankCredit = 1;
    const int64_t clockOfA = TankClockNow();
    EXPECT_EQ(clockOfA, kWall2038 + 1000 + 5000);
    ASSERT_EQ(CreateNewTank(0), 1);   // B, across the right wall, starts on A's clock
    headless::SetWallSeconds(plat::WallSeconds() + 400);
    const int64_t clockOfB = TankClockNow();
    EXPECT_EQ(clockOfB, clockOfA + 400);
    Creature& m = sim.creatures.migrants[1][sim.creatures.migrantCount[1]++];
    CopyCreature(m, sim.creatures.creatures[kMaxCreatures - 1]);
    m.birthTime = clockOfB - 250;
    sim.grid.arrivals[kHere] = 1;
    ASSERT_EQ(MoveToTank(1), 1);   // back into A, which kept its clock
    EXPECT_EQ(TankClockNow(), kWall2038 + 1000 + 5000);
    const Creature& arrived = sim.creatures.creatures[sim.creatures.creatureCount - 1];
    EXPECT_EQ(TankClockNow() - arrived.birthTime, 250);
}

// The migrant's birth moved to the clock of the tank it enters stays a
// time the files accept, even from the two ends of the clock's range.
TEST_F(ClockRange, ArrivalsFromTheEndsOfTheClockKeepBirthsTheFilesAccept) {
    BuildWorld();
    Creature list[2];
    CopyCreature(list[0], sim.creatures.creatures[kMaxCreatures - 1]);
    CopyCreature(list[1], sim.creatures.creatures[kMaxCreatures - 2]);
    list[0].birthTime = -kClockLimit;   // born at the bottom, leaving a tank at the top
    list[1].birthTime = kClockLimit;
    const int64_t wall = plat::WallSeconds();
    // The new tank stands at the bottom of the range, the old one at the top.
    ASSERT_EQ(PlaceArrivals(2, list, -kClockLimit, wall, kClockLimit - wall), 2);
    sim.clock.timeOffset = -kClockLimit - wall;
    for (int i = 3; i < 5; ++i) {
        EXPECT_GE(sim.creatures.creatures[i].birthTime, -kClockLimit);
        EXPECT_LE(sim.creatures.creatures[i].birthTime, kClockLimit);
    }
    EXPECT_EQ(sim.creatures.creatures[4].birthTime, -kClockLimit);   // no age: it keeps none
    ASSERT_TRUE(Save());
    ASSERT_TRUE(Load());
}

// A plant size of any float, as a tank file may hold it, makes boxes that
// fit the plant, before and after the plant has grown by the clock.
TEST_F(ClockRange, APlantOfAnySizeInTheFileHasABoxThatFits) {
    BuildWorld();
    ASSERT_TRUE(Save());
    const std::vector<std::string> lines = Lines(ReadFile(File("_4_4_4.kvr")));
    size_t sizeLine = 0;   // the first plant's "size, time" line
    while (sizeLine < lines.size() && lines[sizeLine].find(", 999000") == std::string::npos) ++sizeLine;
    ASSERT_LT(sizeLine, lines.size());
    for (const char* size : {"-300000000000000000000000000000000000000.000000", "-1.000000",
                             "300000000000000000000000000000000000000.000000"}) {
        SCOPED_TRACE(size);
        Patch("_4_4_4.kvr", sizeLine, std::string(size) + ", 999000");
        ASSERT_TRUE(Load());
        ExpectSaneAgesAndSizes(size);
        Run(5);
        ExpectSaneAgesAndSizes(size);
    }
}

// The name counter at the top of what the index accepts: the next births
// take it and the counter goes on with a value the index accepts again.
TEST_F(ClockRange, TheNameCounterNeverWrapsIntoAValueTheIndexRefuses) {
    struct Case {
        const char* counter;
        const char* names[2];   // of the next two creatures born
    };
    const Case cases[] = {
        {"2147483647", {"NoName_2147483647", "NoName_2147483648"}},
        {"9223372036854775806", {"NoName_9223372036854775806", "NoName_9223372036854775807"}},
        {"9223372036854775807", {"NoName_9223372036854775807", "NoName_0"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.counter);
        BuildWorld();
        for (int i = 0; i < 2; ++i) sim.creatures.creatures[i].age = 100000;   // both mature
        ASSERT_TRUE(Save());
        Patch(".qvr", 4, k.counter);
        ASSERT_TRUE(Load());
        Breed(0, 1, 1);
        EXPECT_STREQ(sim.creatures.creatures[3].name, k.names[0]);
        ASSERT_TRUE(Save());
        ASSERT_TRUE(Load());
        Breed(0, 1, 1);
        EXPECT_STREQ(sim.creatures.creatures[4].name, k.names[1]);
        ASSERT_TRUE(Save());
        ASSERT_TRUE(Load());
    }
}
}  // namespace
