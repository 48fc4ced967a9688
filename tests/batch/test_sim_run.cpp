// kelvora-sim lives the same frames as the window: same world, same seed,
// same files; the same command line writes the same CSV; a world passes
// through a run of no frames unchanged.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "views/new_world.h"
#include "batch/sim_run_fixture.h"
#include "files/files_state.h"
#include "files/stats_csv.h"
#include "files/world_file.h"
#include "gfx/vexel.h"
#include "platform/fault_point.h"
#include "platform/platform.h"
#include "sim/particles.h"
#include "sim/creature.h"
#include "sim/random.h"
#include "sim/world_start.h"
#include "views/tank_view.h"
#include "views/view_state.h"

namespace {
constexpr int kFrames = 1500;
const FeedPlan kFeeding = {0, 4, 300};

// The window's way: the view draws every frame, the panel and the
// substances shown, pellets dropped between frames as the feed command does.
void RunInWindow(uint32_t seed, int frames, const std::string& base) {
    SimRunFixture::FreshProcess();
    static VEXEL screen;
    VexelInitEx(&screen, 1);
    VexelSize(&screen, 400, 550, 0, nullptr);
    headless::SetWallSeconds(SimRunFixture::kWallStart);
    filesState = FilesState{};
    SeedRandom(seed);
    BuildNewWorld();
    sim.substances.showSubstances = true;
    for (int frame = 0; frame < frames; ++frame) {
        if (frame % kFeeding.every == 0) {
            sim.substances.currentRecipe = kFeeding.mix;
            for (int k = 0; k < kFeeding.count; ++k) Feed();
            sim.substances.currentRecipe = 0;
        }
        RunView(&screen);
        VexelPresent(&screen, 1, 0, 0);
        plat::Sleep(10);
    }
    ASSERT_EQ(SaveAllData(base.c_str()), 1);
    VexelEnd(&screen);
}

SimOptions Options(uint32_t seed, int64_t frames) {
    SimOptions o;
    o.seed = seed;
    o.frames = frames;
    o.feeds = {kFeeding};
    return o;
}

using SimRun = SimRunFixture;

TEST_F(SimRun, LivesTheSameFramesAsTheWindowAndSavesTheSameFiles) {
    const std::string window = TestTempBase("window"), batch = TestTempBase("batch");
    RunInWindow(9, kFrames, window);
    SimOptions o = Options(9, kFrames);
    o.save = batch + ".qvr";   // the extension may be given or not
    ASSERT_EQ(Run(o), 0);
    ExpectSameWorld(window, batch);
    // And the run did something: the clock moved on and creatures changed.
    EXPECT_NE(ReadFile(window + "_4_4_4.env").find("1700000015, 1700000000"), std::string::npos);
}

TEST_F(SimRun, TheSameCommandLineWritesTheSameCsvWhoseCountsAddUp) {
    // A world of grown creatures, some near their end, so that the run sees
    // births and deaths.
    const std::string base = TestTempBase();
    FreshProcess();
    headless::SetWallSeconds(kWallStart);
    SeedRandom(4);
    StartNewWorld(kWindowSwimBounds);
    for (int i = 0; i < sim.creatures.creatureCount; ++i) {
        Creature& c = sim.creatures.creatures[i];
        c.birthTime = (int)kWallStart - 20000;
        if (i % 2) c.vitality = 1 + i * 0.2f;
    }
    ASSERT_EQ(SaveAllData((base + "_grown").c_str()), 1);
    SimOptions o = Options(4, 2000);
    o.seedGiven = false;
    o.load = base + "_grown.qvr";
    o.every = 150;
    o.csv = base + "_a.csv";
    ASSERT_EQ(Run(o), 0);
    o.csv = base + "_b.csv";
    ASSERT_EQ(Run(o), 0);
    const std::string a = ReadFile(base + "_a.csv");
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == ReadFile(base + "_b.csv"));
    EXPECT_EQ(a.rfind("frame,population,births,deaths,eaten,left,", 0), 0u);

    StatsColumns c;
    std::string error;
    ASSERT_TRUE(ReadStatsCsv((base + "_a.csv").c_str(), &c, &error)) << error;
    // A line at frame 0, every 150 frames, and one at the last frame.
    const std::vector<float>& frame = *c.Column("frame");
    ASSERT_EQ(frame.size(), 1u + 2000 / 150 + 1);
    EXPECT_EQ(frame[1], 150);
    EXPECT_EQ(frame.back(), 2000);
    // Every change of the population is a birth, a death, a meal or a leaving.
    const auto& pop = *c.Column("population");
    int changes = 0;
    for (size_t k = 1; k < frame.size(); ++k) {
        const float births = (*c.Column("births"))[k], losses = (*c.Column("deaths"))[k] +
                                                            (*c.Column("eaten"))[k] + (*c.Column("left"))[k];
        EXPECT_EQ(pop[k] - pop[k - 1], births - losses) << "at frame " << frame[k];
        changes += births + losses > 0;
    }
    EXPECT_GT(changes, 0) << "nothing happened in the run";
}

TEST_F(SimRun, AWorldLoadedAndSavedWithNoFramesComesBackTheSame) {
    const std::string first = TestTempBase("first"), again = TestTempBase("again");
    SimOptions o = Options(2, 600);
    o.save = first;
    ASSERT_EQ(Run(o), 0);
    SimOptions reload;
    reload.load = first + ".qvr";
    reload.save = again;
    ASSERT_EQ(Run(reload), 0);
    ExpectSameWorld(first, again);
}

// A loaded world's clock goes on from its saved value, 10 ms a frame,
// whatever the wall clock says.
TEST_F(SimRun, ALoadedWorldsClockGoesOnFromWhereItWasSaved) {
    const std::string first = TestTempBase("first"), later = TestTempBase("later");
    SimOptions o = Options(2, 0);
    o.save = first;
    ASSERT_EQ(Run(o), 0);
    SimOptions reload;
    reload.load = first;
    reload.frames = 250;
    reload.save = later;
    FreshProcess();
    ASSERT_EQ(RunSimulation(reload, kWallStart + 5000), 0);
    EXPECT_EQ(ReadFile(later + "_4_4_4.env").rfind("-1000\n1700000002, 1700000000\n", 0), 0u)
        << ReadFile(later + "_4_4_4.env").substr(0, 40);
}

TEST_F(SimRun, RefusesWhatItCannotRunWithAnError) {
    SimOptions missing;
    missing.load = TestTempBase() + "_nowhere.qvr";
    EXPECT_EQ(Run(missing), 1);

    SimOptions badMix = Options(1, 10);
    badMix.feeds = {{10, 1, 5}};   // a new world has mixes 0 to 9
    EXPECT_EQ(Run(badMix), 1);

    SimOptions badCsv = Options(1, 10);
    badCsv.csv = "/nonexistent-folder/x.csv";
    EXPECT_EQ(Run(badCsv), 1);

    SimOptions badSave = Options(1, 10);
    badSave.save = "/nonexistent-folder/world";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run(badSave), 1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("/nonexistent-folder/: No such file or directory"), std::string::npos) << said;
}

TEST(SimWorldBase, TakesTheExtensionOffOnlyWhenItIsThere) {
    EXPECT_EQ(WorldBase("runs/w.qvr"), "runs/w");
    EXPECT_EQ(WorldBase("runs/w"), "runs/w");
    EXPECT_EQ(WorldBase(".qvr"), ".qvr");
    EXPECT_EQ(WorldBase("w.qvr.qvr"), "w.qvr");
}
}  // namespace

namespace {
// The backend's 32-bit millisecond count would wrap after 49 days of tank
// time; the run moves whole seconds into the wall clock's base first.
TEST_F(SimRun, TheFrameClockRunsOnPastTheMillisecondCounter) {
    FreshProcess();
    headless::SetWallSeconds(kWallStart);
    headless::SetMilliseconds((1u << 31) - 5);
    SeedRandom(1);
    StartNewWorld(kWindowSwimBounds);
    const int64_t wall = plat::WallSeconds();
    for (int f = 0; f < 300; ++f) RunBatchFrame(f, SimOptions{});
    EXPECT_EQ(plat::WallSeconds(), wall + 3);
    EXPECT_LT(plat::Milliseconds(), 4000u);
}

TEST_F(SimRun, DrawsAGraphOfACsvAndRefusesADamagedOne) {
    const std::string base = TestTempBase();
    SimOptions run = Options(3, 400);
    run.csv = base + ".csv";
    run.every = 50;
    ASSERT_EQ(Run(run), 0);
    SimOptions graph;
    graph.graph = base + ".csv";
    graph.out = base + ".png";
    ASSERT_EQ(DrawGraphFile(graph), 0);
    const std::string png = ReadFile(base + ".png");
    ASSERT_GT(png.size(), 1000u);
    EXPECT_EQ(png.substr(1, 3), "PNG");

    ASSERT_TRUE(WriteFile(base + "_bad.csv", "frame,population\n0,50\n10,4x\n"));
    graph.graph = base + "_bad.csv";
    graph.out = base + "_bad.png";
    EXPECT_EQ(DrawGraphFile(graph), 1);
    EXPECT_TRUE(ReadFile(base + "_bad.png").empty());
    graph.graph = base + "_nowhere.csv";
    EXPECT_EQ(DrawGraphFile(graph), 1);
    // A CSV of some other program's columns.
    ASSERT_TRUE(WriteFile(base + "_other.csv", "frame,population\n0,50\n10,40\n"));
    graph.graph = base + "_other.csv";
    EXPECT_EQ(DrawGraphFile(graph), 1);
    EXPECT_TRUE(ReadFile(base + "_bad.png").empty());

    // A picture goes only where a regular file may be replaced, and a write
    // that fails is an error.
    graph.graph = base + ".csv";
    graph.out = base + "_fifo.png";
    ASSERT_EQ(mkfifo(graph.out.c_str(), 0600), 0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(DrawGraphFile(graph), 1);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(graph.out + " is not a regular file"), std::string::npos) << said;
    EXPECT_TRUE(std::filesystem::is_fifo(graph.out));
    std::remove(graph.out.c_str());
    graph.out = base + ".png";
    plat::ArmFault(1, plat::Fault::Fail, ENOSPC);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(DrawGraphFile(graph), 1);
    said = ::testing::internal::GetCapturedStderr();
    plat::ArmFault(0, plat::Fault::Fail);
    EXPECT_NE(said.find(std::strerror(ENOSPC)), std::string::npos) << said;
    EXPECT_EQ(ReadFile(base + ".png"), png) << "the old picture stays";
}
}  // namespace
