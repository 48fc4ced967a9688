// The environment file: its exact layout, a faithful round trip together
// with the tank file, held particles that the file does not name are freed,
// and damaged files or failed saves that change nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "files/environment_file.h"
#include "files/state_snapshot.h"
#include "files/tank_file.h"
#include "platform/fault_steps.h"
#include "platform/headless/headless.h"
#include "sim/tank_clock.h"
#include "tank_world.h"

namespace {
// Saves a furnished, stocked tank through SaveEnvironment, changes the live state or the bytes on
// disk, then loads or saves again and compares. The fixture furnishes the scenery before it stocks
// the substances, so a test starts with two plants, three stones, four particles and two pellets.
// One call covers two files: the environment goes to environmentPath and the tank to tankPath, and
// a load takes both or neither. The tests edit by line number, so a changed layout moves their
// indices too.
struct EnvironmentFile : TankWorld {
    void SetUp() override {
        TankWorld::SetUp();
        Furnish();
        Stock();
    }
};

// Stock() makes these tables; the clock line is what SaveEnvironment sets.
const char* const kStockedTables =
    "2\n10, 20, 30\n1, 0, 0\n-1, 565\n401, 0, 399\n1, 0, 0\n2, 565\n"
    "0\n0\n0\n"
    "1\n200, 200, 200\n1, 0, 0\n0, 569\n"
    "0\n0\n0\n0\n"
    "1\n-1, 400, 7\n1, 0, 0\n-1, 574\n"
    "2\n5, 6, 7\n1, -1, 0\n12, 1\n300, 2, 99\n0, 0, 1\n99, 0\n";

TEST_F(EnvironmentFile, IsWrittenLineByLineWithTheTankClock) {
    // The offset leaves the tank clock at 600000, the first number of the clock line; the second
    // is the world's start, 5000000000, which does not fit 32 bits.
    sim.clock.timeOffset = -400000;
    ASSERT_EQ(SaveEnvironment(environmentPath.c_str()), 1);
    EXPECT_EQ(sim.clock.savedClock, TankClockNow());
    EXPECT_EQ(ReadFile(environmentPath), std::string("-1000\n600000, 5000000000\n") + kStockedTables);
    EXPECT_STREQ(filesState.environmentPath, environmentPath.c_str());
    EXPECT_EQ(Lines(ReadFile(tankPath))[0], "-1001") << "the tank file is saved with it";
}

TEST_F(EnvironmentFile, LoadsBackWhatWasSavedInEitherLineEnd) {
    ASSERT_EQ(SaveEnvironment(environmentPath.c_str()), 1);
    const std::string saved = ReadFile(environmentPath);
    // A reference, so after a load it shows the new tables. What is compared later must be copied
    // out here, before the resets empty them.
    const SubstanceTables& t = sim.substances;
    std::vector<Particle> particles;
    for (int s = 0; s < kSubstanceCount; ++s) particles.insert(particles.end(), t.particles[s], t.particles[s] + t.particleCount[s]);
    const std::vector<FoodPellet> pellets(t.pellets, t.pellets + t.pelletCount);
    const int savedClock = sim.clock.savedClock;

    std::string crlf;
    for (char c : saved) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const std::string& bytes : {saved, crlf}) {
        // Emptying substances, scenery and clock first means that a load which returned 1 without
        // filling them would fail below.
        ResetSubstances();
        ResetTank(true);
        sim.clock.savedClock = 0;
        sim.clock.worldStart = 0;
        WriteFile(environmentPath, bytes);
        ASSERT_EQ(LoadEnvironment(environmentPath.c_str()), 1);
        EXPECT_EQ(sim.clock.savedClock, savedClock);
        EXPECT_EQ(sim.clock.worldStart, 5000000000LL);
        std::vector<Particle> loaded;
        for (int s = 0; s < kSubstanceCount; ++s) loaded.insert(loaded.end(), t.particles[s], t.particles[s] + t.particleCount[s]);
        // The sizes must agree before memcmp, which would otherwise read past the shorter list.
        ASSERT_EQ(loaded.size(), particles.size());
        EXPECT_EQ(std::memcmp(loaded.data(), particles.data(), loaded.size() * sizeof(Particle)), 0);
        ASSERT_EQ(t.pelletCount, 2);
        EXPECT_EQ(std::memcmp(t.pellets, pellets.data(), 2 * sizeof(FoodPellet)), 0);
        EXPECT_EQ(sim.scenery.plantCount, 2) << "the tank file comes with it";
        EXPECT_EQ(sim.scenery.stoneCount, 3);
    }
}

TEST_F(EnvironmentFile, LoadingFreesEveryParticleTheFileDoesNotGiveToACreature) {
    ASSERT_EQ(SaveEnvironment(environmentPath.c_str()), 1);
    // Creature 1 picks up particles after the save; the file names only
    // creatures 0 and 2 as holders.
    for (int k = 0; k < 5; ++k) AddParticle(3, 50, 50, 50, 1);
    // The file has this particle floating, with holder -1, so the load must take it from creature
    // 1 again.
    sim.substances.particles[0][0].holder = 1;
    ASSERT_EQ(LoadEnvironment(environmentPath.c_str()), 1);
    std::vector<int> holders;
    for (int s = 0; s < kSubstanceCount; ++s)
        for (int j = 0; j < sim.substances.particleCount[s]; ++j) holders.push_back(sim.substances.particles[s][j].holder);
    // Read in substance order: substance 0 gives -1 and 2, substance 4 gives 0 and substance 9
    // gives -1. The five particles added to substance 3 are gone, since the load replaces the
    // tables instead of adding to them.
    EXPECT_EQ(holders, (std::vector<int>{-1, 2, 0, -1}));
    EXPECT_EQ(sim.substances.particleCount[3], 0);
}

// Line numbers count from 0: 0 tag, 1 clock, 2 count of substance 0, 3-5
// its first particle, 6-8 its second, 9 count of substance 1.
TEST_F(EnvironmentFile, DamagedFilesAreRefusedWithNothingChanged) {
    ASSERT_EQ(SaveEnvironment(environmentPath.c_str()), 1);
    const std::vector<std::string> good = Lines(ReadFile(environmentPath));
    // The pellet table ends the file: a count line and three lines for each of two pellets, 1 + 2
    // * 3 = 7. So pellets + 3 is the first pellet's recipe line.
    const size_t pellets = good.size() - 7;
    ASSERT_EQ(good[pellets], "2");
    const std::string leftOver = good.back() + "\n0";
    struct Case { const char* what; size_t line; const char* text; };
    // Some cases sit just past a value that loads: 401 is a saved place and 402 is refused, holder
    // 2 loads and 3 is refused. A velocity part is -1, 0 or 1, and not all three may be 0.
    // Substance s uses sprite 565 + s, so 566 under substance 0 is wrong.
    const Case cases[] = {
        {"tank tag", 0, "-1001"},
        {"saved clock past the tank clock's range", 1, "2305843009213693953, 0"},
        {"saved clock below the tank clock's range", 1, "-2305843009213693953, 0"},
        {"clock with one value", 1, "600000"},
        {"too many particles", 2, "10001"},
        {"negative particle count", 2, "-1"},
        {"count of another substance too large", 9, "10001"},
        {"place far outside the tank", 3, "10, 20, 402"},
        {"velocity of two", 4, "2, 0, 0"},
        {"a particle standing still", 4, "0, 0, 0"},
        {"a pellet standing still", pellets + 2, "0, 0, 0"},
        {"a line left over", good.size() - 1, leftOver.c_str()},
        {"holder past the creatures", 5, "3, 565"},
        {"holder below floating", 5, "-2, 565"},
        {"sprite of another substance", 5, "-1, 566"},
        {"text for a holder", 5, "one, 565"},
        {"NaN for a place", 3, "nan, 20, 30"},
        {"too many pellets", pellets, "5001"},
        {"negative pellet count", pellets, "-1"},
        {"recipe past the mixes", pellets + 3, "100, 1"},
        {"negative recipe", pellets + 3, "-1, 1"},
        {"pellet neither active nor eaten", pellets + 3, "12, 2"},
    };
    for (const Case& c : cases) {
        // A fresh copy each time, so one case's damage does not carry into the next.
        std::vector<std::string> lines = good;
        lines[c.line] = c.text;
        WriteFile(environmentPath, Joined(lines, lines.size()));
        ExpectRefusedUnchanged([&] { return LoadEnvironment(environmentPath.c_str()); }, c.what);
    }
    for (size_t kept = 0; kept < good.size(); ++kept) {
        WriteFile(environmentPath, Joined(good, kept));
        ExpectRefusedUnchanged([&] { return LoadEnvironment(environmentPath.c_str()); },
                               "cut after " + std::to_string(kept) + " lines");
    }
}

TEST_F(EnvironmentFile, ADamagedTankFileRefusesTheEnvironmentToo) {
    ASSERT_EQ(SaveEnvironment(environmentPath.c_str()), 1);
    WriteFile(tankPath, ReadFile(tankPath).substr(0, 200));
    // The good environment file still holds two pellets. Were it taken before the tank file is
    // checked, they would come back and the snapshots would differ.
    sim.substances.pelletCount = 0;
    const StateSnapshot before = StateSnapshot::Take();
    EXPECT_EQ(LoadEnvironment(environmentPath.c_str()), 0);
    EXPECT_TRUE(StateSnapshot::Take() == before);
}

// Both files are written and flushed before either is renamed; only a
// failure of the very last rename (the tank file's) leaves the new
// environment beside the old tank file.
TEST_F(EnvironmentFile, ASaveThatCannotBeWrittenKeepsBothOldFiles) {
    ASSERT_EQ(SaveEnvironment(environmentPath.c_str()), 1);
    const std::string oldEnvironment = ReadFile(environmentPath), oldTank = ReadFile(tankPath);
    sim.substances.particleCount[0] = 0;
    sim.scenery.stoneCount = 0;
    std::vector<int> changed;
    const int steps = FailAtEachStep([&] { return SaveEnvironment(environmentPath.c_str()) == 1; },
                                     [&](int step, bool ok) {
                                         EXPECT_FALSE(ok) << step;
                                         EXPECT_EQ(ReadFile(tankPath), oldTank) << step;
                                         if (ReadFile(environmentPath) != oldEnvironment) changed.push_back(step);
                                         // Puts the old file back, so that the next failing step
                                         // is judged by its own effect and not by this one's.
                                         WriteFile(environmentPath, oldEnvironment);
                                         EXPECT_EQ(TemporariesBeside(environmentPath), 0) << step;
                                         EXPECT_EQ(TemporariesBeside(tankPath), 0) << step;
                                     });
    // Just one step, the last, may change the environment file. steps is the number of steps, so
    // the list must hold that number once.
    EXPECT_EQ(changed, std::vector<int>{steps});
    EXPECT_NE(ReadFile(tankPath), oldTank);
}
}  // namespace
