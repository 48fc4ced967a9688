// The automatic tour runs from the view dispatcher, and only while the tank
// view shows.
#include <cstdio>
#include <string>

#include "files/files_state.h"
#include "files/world_file.h"
#include "sim/sim_state.h"
#include "support/test_folder.h"
#include "views/tank_view.h"
#include "views/view_state.h"
#include "world_fixture.h"

namespace {
struct TourInView : WorldFixture {};

TEST_F(TourInView, TheTourMovesFromTheTankViewOnly) {
    const std::string base = TestTempBase();
    std::snprintf(filesState.basePath, sizeof filesState.basePath, "%s", base.c_str());
    // A tank with creatures behind every wall, so that any wall drawn will do;
    // each is saved as a copy of this one, since a tank enters only from its files.
    const int around[6][3] = {{5, 4, 4}, {3, 4, 4}, {4, 5, 4}, {4, 3, 4}, {4, 4, 5}, {4, 4, 3}};
    for (const auto& c : around) {
        sim.grid.tankExists[CellIndex(c[0], c[1], c[2])] = 1;
        sim.grid.tankPopulation[CellIndex(c[0], c[1], c[2])] = 5;
        sim.grid.tankX = c[0], sim.grid.tankY = c[1], sim.grid.tankZ = c[2];
        ASSERT_EQ(SaveAllData(base.c_str()), 1);
    }
    sim.grid.tankX = sim.grid.tankY = sim.grid.tankZ = 4;
    sim.clock.autoMove = true;
    sim.clock.lastMoveTime = plat::WallSeconds() - 61;
    auto stayed = [] { return sim.grid.tankX == 4 && sim.grid.tankY == 4 && sim.grid.tankZ == 4; };

    viewState.viewMode = View::FoodList;
    RunView(&screen());
    EXPECT_TRUE(stayed());
    viewState.viewMode = View::Tank;
    RunView(&screen());
    EXPECT_FALSE(stayed());
    EXPECT_EQ(sim.clock.lastMoveTime, plat::WallSeconds());
}
}  // namespace
