// The all-data file: the index's exact layout, a whole world that comes back
// from its four files, damaged or missing files that change nothing, saves
// that fail without touching the old files, and base paths too long for the
// tank files' names.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "files/files_state.h"
#include "files/load_refusal.h"
#include "files/state_snapshot.h"
#include "files/world_file.h"
#include "files/world_save.h"
#include "gfx/pattern_table.h"
#include "platform/headless/headless.h"
#include "sim/creature.h"
#include "sim/mix_icons.h"
#include "sim/tank_clock.h"
#include "sim/tank_floor.h"
#include "support/test_folder.h"
#include "world_fixture.h"

namespace {
// Lines of the index, counted from 0: the five header lines, two per cell,
// then the mix count and eleven lines per mix (its icon number first).
constexpr size_t kFirstCellLine = 5;
constexpr size_t kMixCountLine = kFirstCellLine + 2 * kGridCells;
size_t CellLine(int gx, int gy, int gz) { return kFirstCellLine + 2 * (size_t)CellIndex(gx, gy, gz); }
size_t MixLine(int m) { return kMixCountLine + 1 + 11 * (size_t)m; }

// The icon numbers are where this program happened to draw the icons; the
// rest of the index must match.
std::string WithoutIcons(const std::string& index) {
    std::vector<std::string> lines = Lines(index);
    for (size_t i = kMixCountLine + 1; i < lines.size(); i += 11) lines[i] = "icon";
    return Joined(lines);
}


TEST_F(WorldFile, SavingWritesTheIndexAndTheThreeFilesOfTheCurrentTank) {
    Populate(50);
    for (int k = 0; k < kMaxCreatures; ++k) sim.creatures.creatureSlots[k] = sim.creatures.creatures[k].patternSlot;
    TankGrid& g = sim.grid;
    g.tankExists[CellIndex(4, 4, 4)] = 1;
    g.tankPopulation[CellIndex(4, 4, 4)] = 50;
    Mixes(10);
    sim.creatures.nameCounter = 9;
    const std::string world = TestTempBase("world");
    ASSERT_EQ(SaveAllData(world.c_str()), 1) << LastSaveFailure();
    for (const char* suffix : {".qvr", "_4_4_4.dna", "_4_4_4.env", "_4_4_4.kvr"})
        EXPECT_TRUE(std::filesystem::is_regular_file(world + suffix)) << suffix;
    EXPECT_STREQ(filesState.basePath, world.c_str());
    EXPECT_STREQ(filesState.documentName, world.c_str());
    EXPECT_EQ(filesState.dnaPath, world + "_4_4_4.dna");
    EXPECT_EQ(filesState.environmentPath, world + "_4_4_4.env");
    EXPECT_EQ(filesState.tankPath, world + "_4_4_4.kvr");

    const std::vector<std::string> lines = Lines(ReadFile(world + ".qvr"));
    ASSERT_EQ(lines.size(), kMixCountLine + 1 + 11 * 10);
    EXPECT_EQ(Joined({lines.begin(), lines.begin() + kFirstCellLine}), "-1000\n0\n0\n4 4 4\n9\n");
    int tanks = 0;
    for (size_t i = kFirstCellLine; i < kMixCountLine; i += 2) {
        tanks += lines[i] != "0 0";
        if (i != CellLine(4, 4, 4)) {
            EXPECT_EQ(lines[i], "0 0") << i;
        }
        EXPECT_EQ(lines[i + 1], "0") << i;
    }
    EXPECT_EQ(tanks, 1);
    EXPECT_EQ(lines[CellLine(4, 4, 4)], "1 50");
    EXPECT_EQ(lines[kMixCountLine], "10");
    // Mix 3: its icon's number, then (3 + s) % 4 for s = 0 to 9.
    EXPECT_EQ(lines[MixLine(3)], std::to_string(sim.substances.mixIcon[3]));
    EXPECT_EQ(Joined({lines.begin() + MixLine(3) + 1, lines.begin() + MixLine(4)}), "3\n0\n1\n2\n3\n0\n1\n2\n3\n0\n");
}

// Saved, replaced by another world, loaded, saved again: the second save
// must write the same four files, so every stored field came back.
TEST_F(WorldFile, AWholeWorldComesBackFromItsFilesInEitherLineEnd) {
    BuildWorld();
    const int savedMixIcon = sim.substances.mixIcon[12];
    const std::vector<uint8_t> icon12 = SlotPixels(savedMixIcon);
    sim.clock.timeOffset = -1000;
    ASSERT_EQ(SaveAllData(base.c_str()), 1);
    const int savedClock = sim.clock.savedClock;
    ASSERT_EQ(savedClock, 1000000 - 1000);
    std::vector<std::string> saved;
    for (const std::string& f : Files()) saved.push_back(ReadFile(f));

    for (bool crlf : {false, true}) {
        SCOPED_TRACE(crlf ? "CRLF" : "LF");
        for (size_t k = 0; k < saved.size(); ++k) WriteFile(Files()[k], crlf ? WithCrlf(saved[k]) : saved[k]);
        OtherWorld();
        const int keptIcon = sim.substances.mixIcon[4];
        headless::SetWallSeconds(2000000);   // time passes while the program is closed
        ASSERT_EQ(LoadAllData(base.c_str()), 1);
        EXPECT_STREQ(filesState.basePath, base.c_str());
        EXPECT_STREQ(filesState.documentName, base.c_str());
        EXPECT_EQ(filesState.tankPath, Kvr());
        EXPECT_EQ(filesState.reserved, -42);
        EXPECT_EQ(sim.grid.tankPopulation[CellIndex(4, 5, 7)], 20);
        EXPECT_EQ(sim.grid.arrivals[CellIndex(3, 5, 6)], 1);
        EXPECT_EQ(sim.creatures.creatureCount, 3);
        EXPECT_EQ(sim.creatures.migrantCount[0], 2);
        // No time passed in the tank while it was closed.
        EXPECT_EQ(sim.clock.clockBase, 2000000);
        EXPECT_EQ(TankClockNow(), savedClock);
        // A mix that had an icon keeps its slot; the others get new ones,
        // drawn from the loaded amounts.
        EXPECT_EQ(sim.substances.mixIcon[4], keptIcon);
        EXPECT_EQ(SlotPixels(sim.substances.mixIcon[12]), icon12);

        const std::string again = base + "2";
        ASSERT_EQ(SaveAllData(again.c_str()), 1);
        EXPECT_EQ(WithoutIcons(ReadFile(again + ".qvr")), WithoutIcons(saved[0]));
        EXPECT_EQ(ReadFile(again + "_3_5_7.dna"), saved[1]);
        EXPECT_EQ(ReadFile(again + "_3_5_7.env"), saved[2]);
        EXPECT_EQ(ReadFile(again + "_3_5_7.kvr"), saved[3]);
        for (const char* suffix : {".qvr", "_3_5_7.dna", "_3_5_7.env", "_3_5_7.kvr"}) std::remove((again + suffix).c_str());
        headless::SetWallSeconds(1000000);
        sim.clock.timeOffset = -1000;
    }
}

// Each case spoils one line of one file (or cuts or removes the file); the
// load must be refused before anything changes. Lines count from 0.
TEST_F(WorldFile, AnyMissingOrDamagedFileRefusesTheWholeLoad) {
    BuildWorld();
    ASSERT_EQ(SaveAllData(base.c_str()), 1);
    std::vector<std::string> good;
    for (const std::string& f : Files()) good.push_back(ReadFile(f));
    const std::vector<std::string> env = Lines(good[2]);
    const size_t heldBy2 = 8, livePellet = env.size() - 4;
    ASSERT_EQ(env[heldBy2], "2, 565");
    ASSERT_EQ(env[livePellet], "12, 1");

    enum { kIndex, kDna, kEnv, kTank };
    // An index listing 1000 cells: the cells past the grid's 729 stand where
    // the mixes belong.
    std::string surplusCells;
    for (int cell = kGridCells; cell < 1000; ++cell) surplusCells += "0 0\n0\n";
    surplusCells += Lines(good[kIndex])[kMixCountLine];
    auto lastLineAnd = [&](int file, const char* more) { return Lines(good[file]).back() + more; };
    const std::string leftOver[] = {lastLineAnd(kIndex, "\n0"), lastLineAnd(kDna, "\n0"), lastLineAnd(kEnv, "\n0"),
                                    lastLineAnd(kTank, "\n0")};
    auto lastLine = [&](int file) { return Lines(good[file]).size() - 1; };
    struct Case { const char* what; int file; size_t line; const char* text; };
    const Case cases[] = {
        {"an index of 1000 cells", kIndex, kMixCountLine, surplusCells.c_str()},
        {"a line left over in the index", kIndex, lastLine(kIndex), leftOver[kIndex].c_str()},
        {"a line left over in the creature file", kDna, lastLine(kDna), leftOver[kDna].c_str()},
        {"a line left over in the environment", kEnv, lastLine(kEnv), leftOver[kEnv].c_str()},
        {"a line left over in the tank file", kTank, lastLine(kTank), leftOver[kTank].c_str()},
        {"index missing", kIndex, 0, nullptr},
        {"creature file missing", kDna, 0, nullptr},
        {"environment missing", kEnv, 0, nullptr},
        {"tank file missing", kTank, 0, nullptr},
        {"wrong tag", kIndex, 0, "-1001"},
        {"credit negative", kIndex, 2, "-1"},
        {"coordinate 9", kIndex, 3, "3 5 9"},
        {"coordinate negative", kIndex, 3, "-1 5 7"},
        {"coordinate missing", kIndex, 3, "3 5"},
        {"name counter negative", kIndex, 4, "-5"},
        {"tank flag 2", kIndex, CellLine(4, 5, 7), "2 20"},
        {"population 51", kIndex, CellLine(4, 5, 7), "1 51"},
        {"arrivals 51", kIndex, CellLine(4, 5, 7) + 1, "51"},
        {"arrivals negative", kIndex, CellLine(4, 5, 7) + 1, "-1"},
        {"the current cell has no tank", kIndex, CellLine(3, 5, 7), "0 3"},
        {"101 mixes", kIndex, kMixCountLine, "101"},
        {"more mixes than the file holds", kIndex, kMixCountLine, "14"},
        {"mix amount negative", kIndex, MixLine(2) + 4, "-1"},
        {"mix amount past a particle table", kIndex, MixLine(2) + 4, "10001"},
        {"mix amount not a number", kIndex, MixLine(2) + 4, "nan"},
        {"mix amount too big for an int", kIndex, MixLine(2) + 4, "99999999999"},
        {"a real in an int", kIndex, 2, "1.5"},
        {"a pellet of a mix the world lacks", kEnv, livePellet, "13, 1"},
        {"a particle held by a creature the file lacks", kEnv, heldBy2, "3, 565"},
        {"creature file tag", kDna, 0, "-999"},
        {"creature file: a free slot not a number", kDna, 3, "nan"},
        {"environment tag", kEnv, 0, "-1001"},
        {"tank tag", kTank, 0, "-1002"},
    };
    Populate(10);   // the live tank has more creatures than the file names
    const StateSnapshot before = StateSnapshot::Take();
    auto restore = [&] {
        for (size_t k = 0; k < good.size(); ++k) WriteFile(Files()[k], good[k]);
    };
    for (const Case& c : cases) {
        restore();
        const std::string file = Files()[c.file];
        if (!c.text) {
            std::remove(file.c_str());
        } else {
            std::vector<std::string> lines = Lines(good[c.file]);
            ASSERT_LT(c.line, lines.size()) << c.what;
            lines[c.line] = c.text;
            WriteFile(file, Joined(lines));
        }
        EXPECT_EQ(LoadAllData(base.c_str()), 0) << c.what;
        EXPECT_TRUE(StateSnapshot::Take() == before) << c.what;
    }
    // Every file cut short, at its middle and just before its last line.
    for (int f = kIndex; f <= kTank; ++f)
        for (size_t keep : {good[f].size() / 2, good[f].rfind('\n', good[f].size() - 2)}) {
            restore();
            WriteFile(Files()[f], good[f].substr(0, keep));
            EXPECT_EQ(LoadAllData(base.c_str()), 0) << Files()[f] << " cut at " << keep;
            EXPECT_TRUE(StateSnapshot::Take() == before) << Files()[f] << " cut at " << keep;
        }
    restore();
    EXPECT_EQ(LoadAllData(base.c_str()), 1) << "the good files load";
}

TEST_F(WorldFile, ASaveThatCannotWriteAnyOneFileKeepsEveryOldFile) {
    BuildWorld();
    ASSERT_EQ(SaveAllData(base.c_str()), 1);
    std::vector<std::string> old;
    for (const std::string& f : Files()) old.push_back(ReadFile(f));
    // A changed world that would write different files.
    sim.grid.tankPopulation[CellIndex(4, 5, 7)] = 21;
    sim.creatures.creatureCount = 2;
    sim.substances.pelletCount = 0;
    sim.scenery.stoneCount = 1;
    sim.clock.timeOffset = -5;
    filesState = FilesState();
    const StateSnapshot before = StateSnapshot::Take();
    for (const std::string& blocked : Files()) {
        const std::string part = blocked + ".part";
        ASSERT_TRUE(std::filesystem::create_directory(part));
        EXPECT_EQ(SaveAllData(base.c_str()), 0) << blocked;
        std::filesystem::remove(part);
        for (size_t k = 0; k < old.size(); ++k) EXPECT_EQ(ReadFile(Files()[k]), old[k]) << blocked << " blocked";
        EXPECT_TRUE(StateSnapshot::Take() == before) << blocked << " blocked";
    }
}

TEST_F(WorldFile, ABasePathTooLongForTheTankFilesIsRefused) {
    BuildWorld();
    ASSERT_TRUE(FormTankPaths("w", 3, 5, 7));
    EXPECT_STREQ(filesState.tankPath, "w_3_5_7.kvr");
    // 250 characters: the index name fits in 260, the tank files' do not.
    const std::string tooLong = ::testing::TempDir() + std::string(250 - ::testing::TempDir().size(), 'w');
    const StateSnapshot before = StateSnapshot::Take();
    EXPECT_FALSE(FormTankPaths(tooLong.c_str(), 3, 5, 7));
    EXPECT_EQ(SaveAllData(tooLong.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(tooLong + ".qvr"));
    EXPECT_EQ(SaveAllData(""), 0);
    EXPECT_EQ(SaveAllData(nullptr), 0);
    EXPECT_EQ(LoadAllData(nullptr), 0);
    EXPECT_TRUE(StateSnapshot::Take() == before);
}
}  // namespace

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// The bytes of address space this process takes now.
size_t AddressSpaceInUse() {
    FILE* f = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    if (f) {
        if (std::fscanf(f, "%lu", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    return (size_t)pages * (size_t)sysconf(_SC_PAGESIZE);
}

// A load that cannot get the memory for its stages is refused like a damaged
// file, with its reason, instead of aborting the program. The load runs in a
// child whose address space is capped a little above what it already holds.
TEST_F(WorldFile, ALoadWithoutTheMemoryItNeedsIsRefused) {
    if (kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer reserves more address space than any cap leaves";
    BuildWorld();
    // Saved by another process: the memory a save uses and frees would stay
    // in this one's heap for the load to take.
    std::fflush(nullptr);
    const pid_t saver = fork();
    if (saver == 0) _exit(SaveAllData(base.c_str()) == 1 ? 0 : 1);
    int saved = 0;
    ASSERT_EQ(waitpid(saver, &saved, 0), saver);
    ASSERT_TRUE(WIFEXITED(saved) && WEXITSTATUS(saved) == 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const size_t cap = AddressSpaceInUse() + (1u << 20);
        const rlimit limit = {cap, cap};
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(3);
        try {
            const int loaded = LoadAllData(base.c_str());
            const bool saysWhy = std::string(LastLoadRefusal()).find("not enough memory") != std::string::npos;
            _exit(loaded ? 1 : saysWhy ? 0 : 2);
        } catch (...) {
            _exit(4);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the load died of signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: it loaded all the same, 2: refused without naming memory, 3: no cap, 4: it threw";
    EXPECT_EQ(LoadAllData(base.c_str()), 1) << "with memory enough it loads";
}
}  // namespace
