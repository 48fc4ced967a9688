// The population graph and the aquarium's page of it: the lines where their
// values put them, a refusal that leaves the buffer alone, and the page
// drawn from the frames the aquarium recorded.
#include <string>

#include "files/stats_csv.h"
#include "gfx/vexel.h"
#include "views/population_graph.h"
#include "views/population_page.h"
#include "views/tank_view.h"
#include "views/view_state.h"
#include "world_fixture.h"

namespace {
constexpr int kLeft = 34, kRight = 389;          // the plot's columns
constexpr int kUpperTop = 30, kUpperBottom = 236;
constexpr int kLowerTop = 300, kLowerBottom = 496;

struct PopulationGraph : WorldFixture {
    static int CountInRow(int y, int colour) {
        const std::vector<uint8_t> p = Pixels();
        int n = 0;
        for (int x = kLeft; x <= kRight; ++x) n += p[(size_t)y * 400 + x] == colour;
        return n;
    }
    static StatsColumns Flat(float population, float growth) {
        StatsColumns c = EmptyStatsColumns();
        PopulationSample s;
        s.population = (int)population;
        s.genes[GeneGrowth].mean = growth;
        AppendSample(c, 0, s);
        AppendSample(c, 360000, s);
        return c;
    }
};

TEST_F(PopulationGraph, PutsEachLineWhereItsValueFallsOnItsScale) {
    std::string error;
    const int white = CubeColour(250, 250, 250), yellow = CubeColour(250, 250, 0);
    ASSERT_TRUE(DrawPopulationGraph(&screen(), Flat(50, 100.1f), "full", &error)) << error;
    // A full tank runs along the top of the upper panel; the highest growth
    // along the top of the lower one.
    EXPECT_EQ(CountInRow(kUpperTop, white), kRight - kLeft + 1);
    EXPECT_EQ(CountInRow(kUpperBottom, white), 0);
    EXPECT_EQ(CountInRow(kLowerTop, yellow), kRight - kLeft + 1);

    // (Growth a quarter up its range: the middle is where the means of
    // adaptability and taste, 0 here, run.)
    ASSERT_TRUE(DrawPopulationGraph(&screen(), Flat(25, 25.1f), "half", &error)) << error;
    const int middleUpper = (kUpperTop + kUpperBottom) / 2, middleLower = kLowerBottom - (kLowerBottom - kLowerTop) / 4;
    EXPECT_EQ(CountInRow(middleUpper, white), kRight - kLeft + 1);
    EXPECT_EQ(CountInRow(kUpperTop, white), 0);
    EXPECT_EQ(CountInRow(middleLower, yellow), kRight - kLeft + 1);
}

TEST_F(PopulationGraph, RefusesSamplesItCannotShowAndLeavesTheBufferAlone) {
    VexelClear(&screen(), 7);
    const std::vector<uint8_t> before = Pixels();
    std::string error;
    StatsColumns missing;
    missing.names = {"frame", "population"};
    missing.values = {{0, 1}, {50, 40}};
    EXPECT_FALSE(DrawPopulationGraph(&screen(), missing, "t", &error));
    EXPECT_EQ(error, "no column named muddiness");
    EXPECT_FALSE(DrawPopulationGraph(&screen(), EmptyStatsColumns(), "t", &error));
    EXPECT_EQ(error, "no samples");
    EXPECT_TRUE(Pixels() == before);
}

TEST_F(PopulationGraph, ThePageShowsTheTankStepsTheAquariumRecorded) {
    const int white = CubeColour(250, 250, 250);
    ResetPopulationHistory();
    DrawPopulationPage(&screen());
    EXPECT_EQ(CountInRow(kUpperTop, white), 0) << "a graph before any step";

    // Frames of another view step no tank and add nothing.
    viewState.viewMode = View::CreatureList;
    for (int k = 0; k < 300; ++k) RunView(&screen());
    DrawPopulationPage(&screen());
    EXPECT_EQ(CountInRow(kUpperTop, white), 0);

    viewState.viewMode = View::Tank;
    for (int k = 0; k < 101; ++k) RunView(&screen());
    DrawPopulationPage(&screen());
    // The new world's 50 creatures all lived through the first second.
    EXPECT_EQ(CountInRow(kUpperTop, white), kRight - kLeft + 1);
}

// The page is drawn again only when its history has a new sample: in between
// it is the same picture whatever the frame drew beneath it.
TEST_F(PopulationGraph, ThePageStaysTheGraphOfItsHistoryBetweenSamples) {
    auto graph = [&] {
        std::string error;
        VexelClear(&screen(), 3);
        EXPECT_TRUE(DrawPopulationGraph(&screen(), viewState.population.samples, "Population of this world (G closes)", &error));
        return Pixels();
    };
    auto page = [&](int under) {
        VexelClear(&screen(), under);
        DrawPopulationPage(&screen());
        return Pixels();
    };
    ResetPopulationHistory();
    viewState.viewMode = View::Tank;
    viewState.showPopulation = true;
    for (int k = 0; k < 101; ++k) RunView(&screen());
    // The tank stepped beneath the page, which its frames showed.
    EXPECT_EQ(viewState.population.steps, 101);
    const std::vector<uint8_t> shown = Pixels();
    const std::vector<uint8_t> first = graph();
    EXPECT_TRUE(shown == first);
    EXPECT_TRUE(page(5) == first);
    EXPECT_TRUE(page(9) == first);

    // Steps with deaths in them, short of the next sample and then into it.
    TankPassCounts deaths;
    deaths.died = 3;
    for (int k = 0; k < 99; ++k) RecordPopulationStep(deaths);
    EXPECT_TRUE(page(5) == first);
    RecordPopulationStep(deaths);
    const std::vector<uint8_t> second = graph();
    EXPECT_FALSE(second == first);
    EXPECT_TRUE(page(5) == second);

    // A new history shows no graph, though the last one was kept.
    viewState.showPopulation = false;
    ResetPopulationHistory();
    page(5);
    EXPECT_EQ(CountInRow(kUpperTop, CubeColour(250, 250, 250)), 0);
}
}  // namespace
