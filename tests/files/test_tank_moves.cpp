// Moving between tanks: the migrants that come along, the clocks of the two
// tanks, new tanks, and the automatic tour.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <sys/stat.h>

#include "files/dna_file.h"
#include "files/text_lines.h"
#include "files/text_reader.h"

#include "files/files_state.h"
#include "files/state_snapshot.h"
#include "files/tank_moves.h"
#include "files/world_file.h"
#include "files/world_save.h"
#include "sim/random.h"
#include "sim/tank_clock.h"
#include "sim/plants.h"
#include "sim/tank_floor.h"
#include "sim/tank_grid.h"
#include "support/sim_world.h"
#include "support/test_folder.h"

namespace {
constexpr int64_t kStart = 1000000;
const int kA = CellIndex(4, 4, 4);
const int kB = CellIndex(5, 4, 4);   // across the right wall (0) of A

bool FileExists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

struct TankMoves : SimWorld {
    std::string base;
    Creature sample;   // a creature to copy into tanks and migrant lists

    void SetUp() override {
        SimWorld::SetUp();
        filesState = FilesState();
        MakePlantTemplates();
        BuildFloor(false);
        base = TestTempBase();
        Populate(10);
        for (int i = 0; i < kMaxCreatures; ++i) sim.creatures.creatureSlots[i] = sim.creatures.creatures[i].patternSlot;
        CopyCreature(sample, sim.creatures.creatures[kMaxCreatures - 1]);
        sim.grid.tankExists[kA] = 1;
        sim.grid.tankPopulation[kA] = 10;
        sim.clock.clockBase = sim.clock.worldStart = kStart;
    }

    void Name() {
        std::snprintf(filesState.basePath, sizeof filesState.basePath, "%s", base.c_str());
        std::snprintf(filesState.documentName, sizeof filesState.documentName, "%s", base.c_str());
    }
    std::string TankFile(int gx, const char* ext) const { return base + "_" + std::to_string(gx) + "_4_4" + ext; }
    bool In(int gx, int gy, int gz) const {
        return sim.grid.tankX == gx && sim.grid.tankY == gy && sim.grid.tankZ == gz;
    }

    // A named world of two tanks: A at (4, 4, 4) with ten creatures, saved,
    // and the new tank B across A's right wall, current and empty.
    void TwoTanks() {
        Name();
        sim.grid.newTankCredit = 1;
        ASSERT_EQ(CreateNewTank(0), 1) << LastSaveFailure();
        ASSERT_TRUE(In(5, 4, 4));
    }

    // The current tank filled up to n creatures on the free slots.
    void Fill(int n) {
        while (sim.creatures.creatureCount < n && sim.creatures.freeSlotTop > 0) PlaceNewCreature(sample);
    }
    // A creature `age` seconds old on the current tank's clock, waiting at
    // wall d for the tank across it.
    Creature& Migrant(int d, int age) {
        CreatureTables& t = sim.creatures;
        Creature& m = t.migrants[d][t.migrantCount[d]++];
        CopyCreature(m, sample);
        m.birthTime = TankClockNow() - age;
        int gx, gy, gz;
        NeighbourCell(d, &gx, &gy, &gz);
        sim.grid.arrivals[CellIndex(gx, gy, gz)] += 1;
        return m;
    }

    static void AdvanceWall(int64_t seconds) { headless::SetWallSeconds(plat::WallSeconds() + seconds); }

    // The current tank brought to n creatures, each on a slot of its own.
    void Keep(int n) {
        while (sim.creatures.creatureCount > n) RemoveCreature(sim.creatures.creatureCount - 1);
        Fill(n);
    }
    // A named world of two tanks on disk with A current: B holds `inB`
    // creatures and `backToA` waiting at its left wall; A holds ten, and
    // `travellers` wait at its right wall, named Traveller_0 onward.
    void TwoTanksOnDisk(int inB, int backToA, int travellers) {
        Name();
        sim.grid.tankExists[kB] = 1;
        sim.grid.tankX = 5;
        Keep(inB);
        sim.grid.tankPopulation[kB] = inB;
        for (int k = 0; k < backToA; ++k) Migrant(1, k);
        ASSERT_EQ(SaveAllData(base.c_str()), 1);
        sim.grid.tankX = 4;
        sim.creatures.migrantCount[1] = 0;   // they live on in B's file
        Keep(10);
        sim.grid.tankPopulation[kA] = 10;
        for (int k = 0; k < travellers; ++k)
            std::snprintf(Migrant(0, 20 + k).name, sizeof sample.name, "Traveller_%d", k);
    }
    // A creature file on disk, parsed.
    static std::unique_ptr<DnaStage> ReadDna(const std::string& path) {
        TextReader in;
        if (!in.Open(path.c_str())) return nullptr;
        return ParseDna(in);
    }
};

TEST_F(TankMoves, PlaceArrivalsKeepsEveryAgeWhateverTheClocksOfTheTwoTanks) {
    // (saved clock of the new tank, wall clock now, offset of the old tank)
    const int clocks[][3] = {{1000000, 1000000, 0}, {400, 1700000000, -5000}, {1700009999, 1700000000, 123456}};
    for (const auto& c : clocks) {
        Creature list[2];
        const int oldClock = c[1] + c[2];   // the old tank's clock at the move
        for (int k = 0; k < 2; ++k) {
            CopyCreature(list[k], sample);
            list[k].birthTime = oldClock - 100 * (k + 1);
        }
        ASSERT_EQ(PlaceArrivals(2, list, c[0], c[1], c[2]), 2);
        ASSERT_EQ(sim.creatures.creatureCount, 12);
        for (int k = 0; k < 2; ++k)   // the new tank's clock stands at its saved value
            EXPECT_EQ(c[0] - sim.creatures.creatures[10 + k].birthTime, 100 * (k + 1)) << c[1];
        RemoveCreature(11);
        RemoveCreature(10);
    }
}

TEST_F(TankMoves, PlaceArrivalsAdmitsOnlyWhatFitsAndTheCallerKeepsTheRest) {
    Fill(47);
    Creature list[5];
    for (int k = 0; k < 5; ++k) {
        CopyCreature(list[k], sample);
        std::snprintf(list[k].name, sizeof list[k].name, "Traveller_%d", k);
    }
    EXPECT_EQ(PlaceArrivals(5, list, 0, 0, 0), 3);
    EXPECT_EQ(sim.creatures.creatureCount, 50);
    EXPECT_EQ(sim.creatures.freeSlotTop, 0);
    EXPECT_STREQ(sim.creatures.creatures[49].name, "Traveller_2");
    // Each arrival took a slot of its own, none taken twice.
    for (int i = 0; i < 50; ++i)
        for (int j = i + 1; j < 50; ++j)
            EXPECT_NE(sim.creatures.creatures[i].patternSlot, sim.creatures.creatures[j].patternSlot);
}

TEST_F(TankMoves, ANewTankIsRefusedWithoutCreditOrAFreeCellInTheGrid) {
    struct Case { const char* what; int credit, tankX, wall; bool taken; };
    const Case cases[] = {
        {"no credit", 0, 4, 0, false},
        {"the cell is taken", 1, 4, 0, true},
        {"outside the grid", 1, 8, 0, false},
        {"outside the grid, left", 1, 0, 1, false},
    };
    Name();
    for (const Case& c : cases) {
        sim.grid.newTankCredit = c.credit;
        sim.grid.tankX = c.tankX;
        sim.grid.tankExists[kB] = c.taken;
        const StateSnapshot before = StateSnapshot::Take();
        EXPECT_EQ(CreateNewTank(c.wall), 0) << c.what;
        EXPECT_TRUE(StateSnapshot::Take() == before) << c.what;
    }
    EXPECT_FALSE(FileExists(base + ".qvr"));
}

// The world has no name, so the file chooser asks for one: a cancel says
// nothing, a chooser that cannot be shown is said once.
TEST_F(TankMoves, ANewTankWhoseWorldCannotBeSavedIsUndone) {
    struct Case { const char* what; bool chooserMissing; size_t boxes; };
    const Case cases[] = {{"cancelled", false, 0}, {"no chooser", true, 1}};
    for (const Case& c : cases) {
        headless::Reset();
        headless::SetFileChooserMissing(c.chooserMissing);
        sim.grid.newTankCredit = 1;
        sim.creatures.migrantCount[0] = 0;
        Migrant(0, 3);
        const StateSnapshot before = StateSnapshot::Take();
        EXPECT_EQ(CreateNewTank(0), 0) << c.what;
        EXPECT_TRUE(StateSnapshot::Take().simBytes == before.simBytes) << c.what;
        EXPECT_EQ(headless::Boxes().size(), c.boxes) << c.what;
        sim.grid.arrivals[kB] = 0;
    }
}

TEST_F(TankMoves, ANewTankIsEmptyWithEveryCreatureSlotFree) {
    sim.scenery.plants[0] = sim.scenery.plants[1] = sim.scenery.plantTemplates[0];
    sim.scenery.plantCount = 2;
    sim.scenery.floorSeed = 17;
    for (int k = 0; k < 3; ++k) sim.substances.pellets[k].vx = 1;
    sim.substances.pelletCount = 3;
    for (int k = 0; k < 5; ++k) AddParticle(4, 10 * k, 20, 30);
    CopyCreature(sim.creatures.migrants[2][0], sample);
    sim.creatures.migrantCount[2] = 1;
    TwoTanks();
    EXPECT_EQ(sim.grid.tankExists[kB], 1);
    EXPECT_EQ(sim.grid.newTankCredit, 0);
    const CreatureTables& t = sim.creatures;
    EXPECT_EQ(t.creatureCount, 0);
    ASSERT_EQ(t.freeSlotTop, 50);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(t.freeSlots[i], t.creatureSlots[i]);
    for (int d = 0; d < 6; ++d) EXPECT_EQ(t.migrantCount[d], 0);
    EXPECT_EQ(sim.scenery.plantCount, 0);
    EXPECT_EQ(sim.scenery.floorSeed, 0);
    EXPECT_EQ(sim.scenery.floorColour[1], 150);
    EXPECT_EQ(sim.substances.pelletCount, 0);
    EXPECT_EQ(sim.substances.particleCount[4], 0);
    EXPECT_STREQ(sim.scenery.tankName, "NoName");
    // The tank left was saved on the way out.
    EXPECT_TRUE(FileExists(TankFile(4, ".dna")));
    EXPECT_TRUE(FileExists(TankFile(4, ".env")));
    EXPECT_TRUE(headless::Boxes().empty());
}

// B has room for two of the five: the list is split for the save and must
// come back whole when the save fails.
TEST_F(TankMoves, AMoveThatCannotSaveTheWorldStaysAndKeepsItsMigrants) {
    TwoTanksOnDisk(48, 0, 5);
    const std::string dnaOfA = TankFile(4, ".dna");
    std::remove(dnaOfA.c_str());
    ASSERT_EQ(mkdir(dnaOfA.c_str(), 0700), 0);   // nothing can be saved in its place
    const std::string filesOfB = ReadFile(TankFile(5, ".dna")) + ReadFile(TankFile(5, ".env"));
    const StateSnapshot before = StateSnapshot::Take();
    EXPECT_EQ(MoveToTank(0), 0);
    EXPECT_TRUE(StateSnapshot::Take() == before);
    EXPECT_EQ(sim.creatures.migrantCount[0], 5);
    ASSERT_EQ(headless::Boxes().size(), 1u);
    EXPECT_EQ(headless::Boxes()[0].buttons, plat::BoxOk);
    EXPECT_TRUE(ReadFile(TankFile(5, ".dna")) + ReadFile(TankFile(5, ".env")) == filesOfB);
    rmdir(dnaOfA.c_str());
}

// Each way one of B's three files can fail to load keeps the user in A with
// nothing changed, says which file and why, and leaves the files as they are.
TEST_F(TankMoves, ANeighbourWhoseFilesDoNotLoadIsNotEntered) {
    TwoTanks();
    ASSERT_EQ(MoveToTank(1), 1);   // back in A, B's files on disk
    Migrant(0, 30);
    Migrant(0, 31);
    AdvanceWall(50);
    const std::string dna = TankFile(5, ".dna"), env = TankFile(5, ".env"), kvr = TankFile(5, ".kvr");
    auto withPellet = [](const std::string& text) {   // a pellet of mix 0, in a world of no mixes
        std::vector<std::string> lines = Lines(text);
        lines.back() = "1\n200, 200, 200\n0, 1, 0\n0, 1";
        return Joined(lines);
    };
    auto retagged = [](const std::string& text) { return "-999" + text.substr(text.find('\n')); };
    struct Case { const char* what; std::string path; std::function<std::string(const std::string&)> damage; const char* reason; };
    const Case cases[] = {
        {"no creature file", dna, nullptr, "cannot be opened"},
        {"a creature file of another tag", dna, retagged, "-1000"},
        {"a short creature file", dna, [](const std::string& t) { return t.substr(0, t.size() / 2); }, "ends early"},
        {"a short environment file", env, [](const std::string& t) { return t.substr(0, 10); }, "ends early"},
        {"a pellet of a mix the world lacks", env, withPellet, "mix"},
        {"no tank file", kvr, nullptr, "cannot be opened"},
        {"a tank file of another tag", kvr, retagged, "-1001"},
    };
    for (const Case& c : cases) {
        const std::string good = ReadFile(c.path);
        if (c.damage) WriteFile(c.path, c.damage(good));
        else std::remove(c.path.c_str());
        const std::string onDisk = ReadFile(dna) + ReadFile(env) + ReadFile(kvr) + ReadFile(base + ".qvr") +
                                   ReadFile(TankFile(4, ".dna")) + ReadFile(TankFile(4, ".env"));
        const size_t boxes = headless::Boxes().size();
        const StateSnapshot before = StateSnapshot::Take();
        EXPECT_EQ(MoveToTank(0), 0) << c.what;
        EXPECT_TRUE(StateSnapshot::Take() == before) << c.what;
        EXPECT_TRUE(ReadFile(dna) + ReadFile(env) + ReadFile(kvr) + ReadFile(base + ".qvr") +
                        ReadFile(TankFile(4, ".dna")) + ReadFile(TankFile(4, ".env")) ==
                    onDisk)
            << c.what;
        ASSERT_EQ(headless::Boxes().size(), boxes + 1) << c.what;
        const std::string text = headless::Boxes().back().text;
        EXPECT_NE(text.find(c.path), std::string::npos) << c.what << ": " << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << c.what << ": " << text;
        WriteFile(c.path, good);
    }
    // Mended, the same move goes through.
    ASSERT_EQ(MoveToTank(0), 1);
    EXPECT_EQ(sim.creatures.creatureCount, 2);
}

// The whole journey: a creature leaves A through its right door holding three
// particles, B's clock ran on while A waited, and the move brings the
// creature into B with its age and its load kept.
TEST_F(TankMoves, AMigrantArrivesAsOldAsItLeftWithWhatItCarried) {
    TwoTanks();
    AdvanceWall(5000);   // five thousand seconds pass in B
    const int clockOfB = TankClockNow();
    Fill(4);
    ASSERT_EQ(MoveToTank(1), 1);   // back into A, which kept its clock
    ASSERT_TRUE(In(4, 4, 4));
    EXPECT_EQ(TankClockNow(), (int)kStart);
    ASSERT_EQ(sim.creatures.creatureCount, 10);

    Creature& c = sim.creatures.creatures[3];
    c.pos[0] = 330, c.pos[1] = 200, c.pos[2] = 200;
    c.birthTime = TankClockNow() - 100;
    const int stomach = c.stomach[6];
    for (int k = 0; k < 3; ++k) AddParticle(6, 1, 2, 3, 3);
    AddParticle(6, 1, 2, 3, 4);
    sim.grid.tankPopulation[kB] = 4;
    ASSERT_TRUE(WallExit(3));
    EXPECT_EQ(sim.grid.arrivals[kB], 1);
    AdvanceWall(777);   // A runs on: the traveller waits at the door, ageing in A

    ASSERT_EQ(MoveToTank(0), 1);
    ASSERT_TRUE(In(5, 4, 4));
    EXPECT_EQ(TankClockNow(), clockOfB);   // B resumes where it stopped
    ASSERT_EQ(sim.creatures.creatureCount, 5);
    const Creature& m = sim.creatures.creatures[4];
    EXPECT_EQ(TankClockNow() - m.birthTime, 100 + 777);
    EXPECT_EQ(m.stomach[6], stomach + 3);
    EXPECT_EQ(m.pos[0], 100);
    EXPECT_EQ(m.impulseFrames, 20);
    EXPECT_EQ(sim.substances.particleCount[6], 0);   // A's particles stayed in A
    EXPECT_EQ(sim.grid.arrivals[kB], 0);
    EXPECT_TRUE(headless::Boxes().empty());
}

TEST_F(TankMoves, MovingIntoATankAndBackLeavesBothClocksWhereTheyWere) {
    TwoTanks();
    AdvanceWall(300);
    const int clockOfB = TankClockNow();
    ASSERT_EQ(MoveToTank(1), 1);
    EXPECT_EQ(TankClockNow(), (int)kStart);   // A stood still while B ran
    AdvanceWall(86400);
    const int clockOfA = TankClockNow();
    ASSERT_EQ(MoveToTank(0), 1);
    EXPECT_EQ(TankClockNow(), clockOfB);
    ASSERT_EQ(MoveToTank(1), 1);
    EXPECT_EQ(TankClockNow(), clockOfA);
    ASSERT_EQ(MoveToTank(0), 1);
    EXPECT_EQ(TankClockNow(), clockOfB);
    EXPECT_EQ(sim.clock.lastMoveTime, plat::WallSeconds());
}

TEST_F(TankMoves, MigrantsATankHasNoRoomForWaitToGoBack) {
    TwoTanks();
    Fill(48);   // B fills up while A's migrants wait
    AdvanceWall(1000);   // and its clock runs ahead of A's
    ASSERT_EQ(MoveToTank(1), 1);
    for (int k = 0; k < 5; ++k) {
        Creature& m = Migrant(0, 10 + k);
        m.pos[0] = 100;   // as they went through A's right door
        m.impulse[0] = 20;
    }
    ASSERT_EQ(MoveToTank(0), 1);
    EXPECT_EQ(sim.creatures.creatureCount, 50);
    ASSERT_EQ(sim.creatures.migrantCount[1], 3);   // back toward A
    const Creature& back = sim.creatures.migrants[1][0];
    EXPECT_EQ(back.pos[0], 300);
    EXPECT_LT(back.impulse[0], 0);
    EXPECT_EQ(TankClockNow() - back.birthTime, 12);
    EXPECT_EQ(sim.grid.arrivals[kB], 0);
    EXPECT_EQ(sim.grid.arrivals[kA], 3);
}

// The travellers B cannot take turn back into B's list toward A, as far as
// that list and A's count of awaited creatures (at most 50) allow; the rest
// are never dropped: they wait on in A's list, saved in A's file.
TEST_F(TankMoves, TravellersThatCanNeitherEnterNorTurnBackWaitWhereTheyWere) {
    struct Case { int inB, backToA, awaitedElsewhere, travellers, placed, back, staying; };
    const Case cases[] = {
        {48, 0, 0, 5, 2, 3, 0},    // room for two, the rest turn back
        {50, 50, 0, 3, 0, 0, 3},   // B full and its list toward A full
        {50, 0, 48, 5, 0, 2, 3},   // A awaits 48 from other tanks: two more at most
        {45, 49, 0, 10, 5, 1, 4},
    };
    for (const Case& c : cases) {
        SetUp();
        TwoTanksOnDisk(c.inB, c.backToA, c.travellers);
        sim.grid.arrivals[kA] += c.awaitedElsewhere;   // lists of tanks elsewhere in the grid
        const std::string what = "case " + std::to_string(c.inB) + "/" + std::to_string(c.backToA);
        ASSERT_EQ(MoveToTank(0), 1) << what;
        ASSERT_TRUE(In(5, 4, 4));
        const CreatureTables& t = sim.creatures;
        EXPECT_EQ(t.creatureCount, c.inB + c.placed) << what;
        EXPECT_EQ(t.migrantCount[1], c.backToA + c.back) << what;
        EXPECT_EQ(sim.grid.arrivals[kA], c.awaitedElsewhere + c.backToA + c.back) << what;
        EXPECT_EQ(sim.grid.arrivals[kB], c.staying) << what;
        if (c.placed > 0) {
            EXPECT_STREQ(t.creatures[c.inB].name, "Traveller_0") << what;
        }
        const auto leftBehind = ReadDna(TankFile(4, ".dna"));
        ASSERT_TRUE(leftBehind) << what;
        ASSERT_EQ(leftBehind->migrantCount[0], c.staying) << what;
        for (int k = 0; k < c.staying; ++k)   // the last of the list, in its order
            EXPECT_EQ(std::string(leftBehind->migrants[0][k].name),
                      "Traveller_" + std::to_string(c.placed + c.back + k))
                << what;
        TearDown();
    }
}

// Loading a creature file replaces the tank's migrant lists, and the tanks
// they wait for count the change: never below 0 nor above 50.
TEST_F(TankMoves, LoadedMigrantsAreCountedByTheTanksTheyAwait) {
    TwoTanks();
    ASSERT_EQ(MoveToTank(1), 1);
    const int above = CellIndex(4, 5, 4), left = CellIndex(3, 4, 4);
    for (int k = 0; k < 3; ++k) Migrant(0, k);
    Migrant(1, 9);
    Migrant(1, 8);
    const std::string saved = base + "_saved.dna";
    ASSERT_EQ(SaveDna(saved.c_str()), 1);   // three toward B, two toward the left
    sim.creatures.migrantCount[0] = sim.creatures.migrantCount[1] = 0;
    sim.grid.arrivals[kB] = sim.grid.arrivals[left] = 0;
    for (int k = 0; k < 5; ++k) Migrant(0, k);
    Migrant(2, 1);
    sim.grid.arrivals[left] = 49;   // awaited from other tanks too
    ASSERT_EQ(LoadDna(saved.c_str()), 1);
    EXPECT_EQ(sim.grid.arrivals[kB], 3);
    EXPECT_EQ(sim.grid.arrivals[above], 0);
    EXPECT_EQ(sim.grid.arrivals[left], 50);
    // A count already short of its list (a world saved before lists were
    // counted) stops at 0 when the list arrives.
    sim.grid.arrivals[kB] = 1;
    ASSERT_EQ(MoveToTank(0), 1);
    EXPECT_EQ(sim.creatures.creatureCount, 3);
    EXPECT_EQ(sim.grid.arrivals[kB], 0);
    std::remove(saved.c_str());
}

// A seed whose first draw of the tour picks wall d.
void SeedForWall(int d) {
    for (uint32_t seed = 1;; ++seed) {
        SeedRandom(seed);
        if (rnd(6) == d) {
            SeedRandom(seed);
            return;
        }
    }
}

TEST_F(TankMoves, TheTourGoesOnlyIntoAnInnerTankThatHoldsOrAwaitsCreatures) {
    struct Case { const char* what; int tankX, tankY, wall, population, arrivals; bool exists; int expected; };
    const Case cases[] = {
        {"a tank with creatures", 4, 4, 0, 3, 0, true, 0},
        {"an empty tank with arrivals", 4, 4, 0, 0, 2, true, 0},
        {"an empty tank", 4, 4, 0, 0, 0, true, -1},
        {"no tank there", 4, 4, 0, 3, 0, false, -1},
        {"onto the shell, right", 7, 4, 0, 3, 0, true, -1},
        {"onto the shell, left", 1, 4, 1, 3, 0, true, -1},
        {"along the bottom shell", 4, 0, 0, 3, 0, true, -1},
        {"in from the shell", 0, 4, 0, 3, 0, true, 0},
    };
    sim.clock.autoMove = true;
    for (const Case& c : cases) {
        sim.grid = TankGrid();
        sim.grid.tankX = c.tankX;
        sim.grid.tankY = c.tankY;
        sim.grid.tankExists[CellIndex(c.tankX, c.tankY, 4)] = 1;
        const int across = CellIndex(c.tankX + (c.wall == 0 ? 1 : -1), c.tankY, 4);
        sim.grid.tankExists[across] = c.exists;
        sim.grid.tankPopulation[across] = c.population;
        sim.grid.arrivals[across] = c.arrivals;
        sim.grid.tankExists[CellIndex(4, 6, 4)] = 1;   // tanks elsewhere, the tour is on
        SeedForWall(c.wall);
        EXPECT_EQ(ChooseTourWall(), c.expected) << c.what;
    }
}

TEST_F(TankMoves, TheTourWaitsItsMinutes) {
    struct Case { bool autoMove; int minutes, waited; bool otherTank; int expected; };
    const Case cases[] = {
        {true, 1, 60, true, -1}, {true, 1, 61, true, 0}, {true, 3, 180, true, -1}, {true, 3, 181, true, 0},
        {false, 1, 600, true, -1},    // the tour is off
        {true, 1, 600, false, -1},    // the only tank
    };
    for (const Case& c : cases) {
        sim.grid.tankExists[kB] = c.otherTank;
        sim.grid.tankPopulation[kB] = 5;
        sim.clock.autoMove = c.autoMove;
        sim.clock.autoMoveMinutes = c.minutes;
        sim.clock.lastMoveTime = plat::WallSeconds() - c.waited;
        SeedForWall(0);
        EXPECT_EQ(ChooseTourWall(), c.expected) << c.minutes << " " << c.waited;
    }
}

TEST_F(TankMoves, TheTourMovesOnceItsTimeHasCome) {
    TwoTanks();
    ASSERT_EQ(MoveToTank(1), 1);
    sim.grid.tankPopulation[kB] = 0;
    Migrant(0, 1);   // B awaits one creature
    sim.clock.autoMove = true;
    SeedForWall(0);
    AutoTour();
    EXPECT_TRUE(In(4, 4, 4));   // not a minute yet since the last move
    AdvanceWall(61);
    SeedForWall(0);
    AutoTour();
    EXPECT_TRUE(In(5, 4, 4));
    EXPECT_EQ(sim.creatures.creatureCount, 1);
    EXPECT_EQ(sim.clock.lastMoveTime, plat::WallSeconds());
}

TEST_F(TankMoves, ATourThatCannotSaveTriesAgainOnlyAfterItsMinutes) {
    sim.grid.tankExists[kB] = 1;
    sim.grid.tankPopulation[kB] = 5;
    sim.clock.autoMove = true;
    AdvanceWall(61);
    for (int frame = 0; frame < 20; ++frame) {
        SeedForWall(0);
        AutoTour();
    }
    EXPECT_TRUE(In(4, 4, 4));
    EXPECT_EQ(headless::Boxes().size(), 1u);
}
}  // namespace
